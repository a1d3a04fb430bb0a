/*
 * Wraps one minimiser run in two calls, planMinimise before the process and finishMinimise after
 * it, with the MinimisePlan carried from the first to the second. The plan records whether the
 * table got a temporary PLA name and what its modified flag was, so finishMinimise can delete the
 * temporary files and give the table back its empty name and old flag. Only a plan of Kind::Run
 * carries a command: NoHighs and Constant hold their result directly, and SaveFailed holds its
 * messages. resultLines then turns the terms into text through sumOfProducts.
 */
#include "stellune/model/minimise_run.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace stellune {

namespace fs = std::filesystem;

namespace {

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

void removeFile(const std::string& path) {
    std::error_code ec;
    if (!path.empty()) fs::remove(path, ec);
}

}  // namespace

TemporaryNames systemTemporaryNames(const std::string& folder) {
    TemporaryNames names;
    names.folder = folder;
    names.exists = exists;
    // The tick advances at least by one on each call, so a taken name is never asked for twice.
    names.tick = [last = std::uint64_t{0}]() mutable {
        // Two calls in the same millisecond, both reading 5000, return 5000 and then max(5001,
        // 5000) = 5001.
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count();
        last = std::max(last + 1, static_cast<std::uint64_t>(now));
        return last;
    };
    return names;
}

MinimisePlan planMinimise(MultiTruthTable& table, const std::string& programFolder,
                          const TemporaryNames& names) {
    MinimisePlan plan;
    // The highs check comes first, so a table with no inputs and no 1 anywhere gives NoHighs
    // rather than Constant.
    if (!table.hasHigh()) {
        plan.kind = MinimisePlan::Kind::NoHighs;
        plan.result = noHighResult();
        return plan;
    }
    if (table.inputCount <= 0) {
        plan.kind = MinimisePlan::Kind::Constant;
        PlaTerm one;
        // With no inputs there is only row 0. A don't care (3) there counts as 0, so only outputs
        // holding 1 get the flag.
        for (int k = 0; k < std::clamp(table.outputCount, 0, kMaxMultiOutputs); ++k)
            one.outputs[static_cast<std::size_t>(k)] = table.value(k + 1, 0) == 1 ? 1 : 0;
        plan.result = {one};
        return plan;
    }
    // The flag is kept before the save because saveMultiPla clears it on success. A table that
    // already has a name is saved over its own file and keeps the cleared flag.
    if (table.fileName.empty()) {
        table.fileName = corvessa::minimiser::temporaryPlaPath(names.folder, names.exists, names.tick);
        plan.temporary = true;
        plan.savedModified = table.modified;
    }
    plan.plaPath = table.fileName;
    plan.resultPath = corvessa::minimiser::resultPath(plan.plaPath);
    const std::string saveError = saveMultiPla(table, plan.plaPath);
    if (!saveError.empty() || plan.plaPath.size() < 3) {
        plan.kind = MinimisePlan::Kind::SaveFailed;
        if (!saveError.empty()) plan.messages.push_back(saveError);
        plan.messages.emplace_back(corvessa::minimiser::kSaveFailed);
        // A failed save gives back the empty name and the old flag, as finishMinimise does after a
        // run.
        if (plan.temporary) {
            table.fileName.clear();
            table.modified = plan.savedModified;
        }
        return plan;
    }
    // Any older result is removed before the run, so finishMinimise can only find a file written
    // by this run. A missing file then means the run wrote none.
    removeFile(plan.resultPath);
    plan.command = corvessa::minimiser::command(programFolder, plan.plaPath);
    return plan;
}

MinimiseFinish finishMinimise(MultiTruthTable& table, const MinimisePlan& plan,
                              const corvessa::RunOutcome& outcome) {
    MinimiseFinish finish;
    if (outcome.code < 0) {
        finish.messages.push_back(outcome.message);
    } else if (exists(plan.resultPath)) {
        ReadOutputResult read = readOutput(plan.resultPath, table.inputCount, table.outputCount);
        if (read.ok()) {
            finish.result = std::move(read.document);
        } else {
            finish.messages.push_back(read.message);
            // planMinimise saved the table to plaPath, so reading it back restores the saved
            // state. The table takes the reloaded document even when the reload fails.
            auto reload = openMultiPlaFile(table, plan.plaPath);
            table = std::move(reload.document);
            if (!reload.ok()) finish.messages.push_back(reload.message);
            finish.reloaded = true;
        }
    } else {
        finish.messages.push_back(corvessa::minimiser::resultMissingMessage(plan.resultPath));
    }
    // The clean-up comes after the reload, which still needs the temporary PLA file.
    if (plan.temporary) {
        removeFile(plan.resultPath);
        removeFile(plan.plaPath);
        table.fileName.clear();
        table.modified = plan.savedModified;
    }
    return finish;
}

std::string sumOfProducts(const std::vector<PlaTerm>& terms, const MultiTruthTable& table, int output) {
    const int n = std::clamp(table.inputCount, 0, kMaxMultiInputs);
    std::string sum;
    for (const PlaTerm& t : terms) {
        // An output outside 0..7 matches no term and gives "0". Output counts from 0 here, while
        // table.value counts from 1.
        if (output < 0 || output >= kMaxMultiOutputs || t.outputs[static_cast<std::size_t>(output)] != 1)
            continue;
        std::string product;
        for (int i = 0; i < n; ++i) {
            const std::uint8_t literal = t.literals[static_cast<std::size_t>(i)];
            if (literal != 0 && literal != 1) continue;
            // literals[0] is the most significant input, named last: with n = 3 and literals {1,
            // 0, 3}, the product is "C*[B]", and the absent literal is skipped.
            const char name = table.inputNames[static_cast<std::size_t>(n - 1 - i)];
            if (!product.empty()) product += '*';
            if (literal == 0)
                product += std::string("[") + name + "]";
            else
                product += name;
        }
        if (!sum.empty()) sum += " + ";
        sum += product.empty() ? "1" : product;
    }
    return sum.empty() ? "0" : sum;
}

std::vector<std::string> resultLines(const std::vector<PlaTerm>& terms, const MultiTruthTable& table) {
    std::vector<std::string> lines;
    for (int k = 0; k < std::clamp(table.outputCount, 0, kMaxMultiOutputs); ++k)
        lines.push_back(std::string(1, table.outputNames[static_cast<std::size_t>(k)]) + " = " +
                        sumOfProducts(terms, table, k));
    return lines;
}

}  // namespace stellune

/*
 * Holds the front end's truth table as one flat array of 8 x 4096 cells and moves it to and from
 * text. multiPlaText and saveMultiPla write rows 0..2^n-1 as PLA lines. openMultiPla parses such a
 * file through readMultiPla, and importTruthFile reads a single-output truth-table file into
 * output 1. Each reader calls initTruth, so rowCount follows the inputCount it set, unless the
 * file could not be read at all. fillMultiTable writes all 4096 rows of one column or of all
 * columns, whatever the input count.
 */
#include "stellune/model/multi_table.h"

#include "common/model/line_file.h"
#include "pelicor/core/pla_file.h"
#include "pelicor/core/truth_table.h"

#include <algorithm>

namespace stellune {

using pelicor::plaKeyword;
using pelicor::plaOutputStart;
using pelicor::PlaTermLines;
using pelicor::plaValue;

// All cells start at 0. Inputs are named A..L, and outputs take the eight characters of the list,
// Z first.
MultiTruthTable::MultiTruthTable() : values(static_cast<std::size_t>(kMaxMultiOutputs) * kMultiRows, 0) {
    for (int i = 0; i < kMaxMultiInputs; ++i)
        inputNames[static_cast<std::size_t>(i)] = static_cast<char>('A' + i);
    const char outputs[] = "ZYXWVUTS";
    std::copy(outputs, outputs + kMaxMultiOutputs, outputNames.begin());
}

void MultiTruthTable::clearTruth() {
    std::fill(values.begin(), values.end(), std::uint8_t{0});
}

bool MultiTruthTable::hasHigh() const {
    // Only outputs up to outputCount and rows below 2^inputCount are checked, so values a fill
    // left beyond them do not count.
    for (int k = 1; k <= outputCount; ++k)
        for (int r = 0; r < (1 << inputCount); ++r)
            if (value(k, r) == 1) return true;
    return false;
}

std::string multiPlaText(const MultiTruthTable& table) {
    const int n = table.inputCount;
    const int rows = 1 << n;
    std::string out = ".i " + std::to_string(n) + "\r\n.o " + std::to_string(table.outputCount) + "\r\n.p " +
                      std::to_string(rows) + "\r\n.type fr\r\n";
    for (int r = 0; r < rows; ++r) {
        // Input bits are written most significant first: with n = 3, row 5 gives "101".
        for (int b = n - 1; b >= 0; --b) out += ((r >> b) & 1) ? '1' : '0';
        out += ' ';
        for (int k = 1; k <= table.outputCount; ++k) {
            const std::uint8_t v = table.value(k, r);
            // Any value other than 0 and 1, such as 3, is written as the PLA don't care "-".
            out += v == 0 ? '0' : v == 1 ? '1' : '-';
        }
        out += "\r\n";
    }
    out += ".e\r\n";
    return out;
}

std::string saveMultiPla(MultiTruthTable& table, const std::string& path) {
    // A non-empty text from writeFileAtomic counts as a failure. The modified flag is cleared only
    // after a successful write.
    if (!corvessa::writeFileAtomic(path, multiPlaText(table)).empty())
        return "Unable to Save to " + path +
               "\rThe file or disk may be read only!\rSave file to a New name, or to another disk drive.";
    table.modified = false;
    return {};
}

namespace {

// The reader's steps; returns the reason of the first failed check, or "" when the file is read.
std::string readMultiPla(MultiTruthTable& table, const std::vector<std::string>& lines) {
    if (lines.empty()) return "File is Empty!";
    const auto inputs = plaKeyword(lines, "i");
    if (!inputs.value || *inputs.value < 0 || *inputs.value > kMaxMultiInputs)
        return "Error in read of number of inputs.";
    const int n = static_cast<int>(*inputs.value);
    const auto outputs = plaKeyword(lines, "o");
    if (!outputs.value || *outputs.value < 0 || *outputs.value > kMaxMultiOutputs)
        return "Error in read of number of outputs.";
    const int m = static_cast<int>(*outputs.value);
    const auto terms = plaKeyword(lines, "p");
    if (!terms.value || *terms.value < 0 || *terms.value > kMultiRows)
        return "Error in read of number of terms.";
    const int p = static_cast<int>(*terms.value);
    // The counts are set before any term is checked, so they stand during a failed read until
    // failed() overwrites them with 4 and 1.
    table.inputCount = n;
    table.outputCount = m;

    PlaTermLines termLines(lines);
    // The input columns of a term line are never read, so the row number comes only from the
    // line's position. Rows from p upward keep their earlier values.
    for (int row = 0; row < p; ++row) {
        const std::string* line = termLines.next();
        const std::size_t at = line ? plaOutputStart(*line, n) : 0;
        if (!line || line->size() < static_cast<std::size_t>(n + 1 + m) ||
            line->size() < at + static_cast<std::size_t>(m)) {
            // A bad first line reports the whole term count; a later one reports its 1-based
            // number, so a failure at row 2 gives "input number: 3".
            if (row == 0) return "Error in read in of " + std::to_string(p) + " Terms.";
            return "Error in read of input number: " + std::to_string(row + 1);
        }
        // Only columns 1..m are written; the other output columns keep what they held.
        for (int k = 1; k <= m; ++k)
            table.setValue(k, row, plaValue((*line)[at + static_cast<std::size_t>(k - 1)]));
    }
    return {};
}

// The table after a failed read: four inputs, one output, the values as they are.
MultiReadResult failed(MultiTruthTable table, std::string message) {
    table.inputCount = 4;
    table.outputCount = 1;
    table.modified = false;
    table.initTruth();
    return MultiReadResult::failure(std::move(table), std::move(message));
}

}  // namespace

MultiReadResult openMultiPla(MultiTruthTable before, const std::string& path, const std::string& bytes) {
    MultiTruthTable table = std::move(before);
    const std::string reason = readMultiPla(table, corvessa::splitLines(bytes));
    if (!reason.empty())
        return failed(std::move(table), corvessa::incorrectFormatMessage(path) + "\r" + reason);
    table.modified = false;
    table.initTruth();
    return MultiReadResult::success(std::move(table));
}

MultiReadResult openMultiPlaFile(MultiTruthTable before, const std::string& path) {
    const auto file = corvessa::readFileBytes(path);
    // A file that cannot be read returns the table untouched, without the reset that failed()
    // applies.
    if (!file.ok) return MultiReadResult::failure(std::move(before), corvessa::couldNotBeReadMessage(path));
    return openMultiPla(std::move(before), path, file.bytes);
}

MultiReadResult importTruthFile(MultiTruthTable before, const std::string& path, const std::string& bytes) {
    MultiTruthTable table = std::move(before);
    table.fileName.clear();
    corvessa::TextReader in(bytes);
    std::optional<long long> n;
    std::string codes;
    // Header, count and codes must be three consecutive lines. If the input ends after the header
    // or after the count, n stays empty and the file is refused.
    if (in.readLine() == pelicor::kTruthHeader && !in.eof()) {
        const std::string count = in.readLine();
        if (!in.eof()) {
            n = corvessa::parseDecimal(count);
            codes = in.readLine();
        }
    }
    // At least 2^n codes are needed: n = 3 takes 8 characters and ignores any more. Fewer than 2
    // inputs are refused.
    if (!n || *n < 2 || *n > kMaxMultiInputs || codes.size() < (std::size_t{1} << *n))
        return failed(std::move(table), corvessa::incorrectFormatMessage(path));
    table.inputCount = static_cast<int>(*n);
    table.outputCount = 1;
    // A code other than 0 and 1 is a don't care: the table holds no other value.
    for (int r = 0; r < (1 << *n); ++r) table.setValue(1, r, plaValue(codes[static_cast<std::size_t>(r)]));
    table.modified = false;
    table.initTruth();
    return MultiReadResult::success(std::move(table));
}

MultiReadResult importTruthFileFromDisk(MultiTruthTable before, const std::string& path) {
    const auto file = corvessa::readFileBytes(path);
    if (!file.ok) {
        // The name is cleared here too, just as importTruthFile clears it on its own paths.
        before.fileName.clear();
        return MultiReadResult::failure(std::move(before), corvessa::couldNotBeReadMessage(path));
    }
    return importTruthFile(std::move(before), path, file.bytes);
}

void fillMultiTable(MultiTruthTable& table, MultiFill fill, int currentOutput,
                    corvessa::RandomSource& random) {
    const int tag = static_cast<int>(fill);
    // Tags 7..11 map back to kinds 1..5, so 7 gives zero and 11 gives random with X. Kind 6,
    // alternate, exists only for a single column.
    const bool all = tag >= 7;
    const int kind =
        all ? tag - 6 : tag;  // 1 zero, 2 one, 3 don't care, 4 random, 5 random with X, 6 alternate
    const int first = all ? 1 : std::clamp(currentOutput, 1, kMaxMultiOutputs);
    const int last = all ? kMaxMultiOutputs : first;
    for (int k = first; k <= last; ++k)
        for (int r = 0; r < kMultiRows; ++r) {
            int v = 0;
            switch (kind) {
                case 1:
                    v = 0;
                    break;
                case 2:
                    v = 1;
                    break;
                case 3:
                    v = 3;
                    break;
                case 4:
                    // A first draw of 2 is replaced by a draw from below(2), so 2 is never
                    // written. For kind 5, the range of 4 also lets 3, a don't care, through.
                    v = random.below(3);
                    if (v == 2) v = random.below(2);
                    break;
                case 5:
                    v = random.below(4);
                    if (v == 2) v = random.below(2);
                    break;
                default:
                    // Alternate writes 0 on even rows and 1 on odd ones.
                    v = r % 2;
                    break;
            }
            table.setValue(k, r, static_cast<std::uint8_t>(v));
        }
    table.modified = true;
}

}  // namespace stellune

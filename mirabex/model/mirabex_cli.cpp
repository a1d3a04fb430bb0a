/*
 * Command-line entry for the tutor with one subcommand, judge. It parses --values and --loops,
 * checks each loop code and calls the quiz's judgeLoops. It then prints the judgement's lines, the
 * verdict and the program's own loops. Exit codes separate usage errors, correct loops and
 * incorrect loops.
 */
#include "mirabex/model/mirabex_cli.h"

#include "mirabex/model/quiz.h"

#include <algorithm>
#include <ostream>

namespace mirabex {

namespace {

constexpr const char* kJudgeUsage = "judge --values 16CODES --loops L1,L2,...";

std::vector<std::string> splitList(const std::string& list) {
    std::vector<std::string> items;
    // An empty list gives no loops. Otherwise empty items are kept: "0-1-," yields a second, empty
    // code, which fails the length check.
    if (list.empty()) return items;
    std::string item;
    for (const char c : list) {
        if (c == ',') {
            items.push_back(item);
            item.clear();
        } else {
            item += c;
        }
    }
    items.push_back(item);
    return items;
}

bool validLoopCode(std::string& code) {
    if (code.size() != 4) return false;
    // Each character is checked on its own; a lowercase e is upcased in place, so the judged code
    // uses E.
    for (char& c : code) {
        if (c == 'e') c = 'E';
        if (c != '0' && c != '1' && c != '-' && c != 'E') return false;
    }
    return true;
}

}  // namespace

int usageError(std::ostream& err, const std::string& usage) {
    err << "usage: mirabex " << usage << "\n";
    return corvessa::kExitUsage;
}

std::optional<std::map<std::string, std::string>> parseOptions(const std::vector<std::string>& args,
                                                               const std::vector<std::string>& names,
                                                               const std::string& usage, std::ostream& err) {
    std::map<std::string, std::string> options;
    // Arguments come in name/value pairs. An unknown name, a name with no value after it or a
    // repeated name fails the whole parse after printing the usage.
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& name = args[i];
        if (std::find(names.begin(), names.end(), name) == names.end() || i + 1 >= args.size() ||
            options.count(name)) {
            usageError(err, usage);
            return std::nullopt;
        }
        options[name] = args[i + 1];
    }
    return options;
}

int judgeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto options = parseOptions(args, {"--values", "--loops"}, kJudgeUsage, err);
    if (!options) return corvessa::kExitUsage;
    // --values is required; --loops may be left out, which judges an empty set of loops.
    if (!options->count("--values")) return usageError(err, kJudgeUsage);
    const TestModeEntry entry = testModeValues(options->at("--values"));
    // The values failed to parse; the entry's message explains why.
    if (!entry.values) {
        err << corvessa::batchMessage(entry.message) << "\n";
        return corvessa::kExitUsage;
    }
    std::vector<std::string> codes = splitList(options->count("--loops") ? options->at("--loops") : "");
    for (std::string& code : codes) {
        if (!validLoopCode(code)) {
            err << "mirabex: a loop is four codes over D, C, B, A (0, 1, -), or EEEE for an error loop: \""
                << code << "\"\n";
            return corvessa::kExitUsage;
        }
    }
    const Judgement j = judgeLoops(*entry.values, codes);
    for (const auto& line : j.lines) out << line << "\n";
    out << (j.correct() ? kCorrectText : kIncorrectText) << "\n";
    for (const Term& t : j.solution.loops) out << "solution " << t.text() << "\n";
    // A judged answer exits with kExitOk or kExitIncorrect, apart from the kExitUsage returns
    // above.
    return j.correct() ? corvessa::kExitOk : kExitIncorrect;
}

corvessa::ProgramCli mirabexCli() {
    corvessa::ProgramCli cli;
    cli.name = "mirabex";
    cli.title = "the Karnaugh Map and Quine-McCluskey Tutor";
    // Each entry gives the name, the argument synopsis, the help text and the handler.
    cli.subcommands = {
        {"judge", "--values 16CODES --loops L1,L2,...",
         "judge loops on a map as the quiz's check does: the text area's lines, Correct! or InCorrect!, "
         "then the program's solution, one line per loop; exit 0 when correct, 3 when not",
         judgeCommand},
    };
    return cli;
}

}  // namespace mirabex

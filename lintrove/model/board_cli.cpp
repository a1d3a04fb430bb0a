/*
 * Implements the board subcommands. Each one parses its arguments, reads the diagram, hands it to
 * the checker, the table and equation writers or the step runner, and prints their lines on out
 * and any error on err. check, table and equations share boardFor for their single file argument,
 * while run parses its own options. Each outcome is an exit code: the usage code for bad
 * arguments, kExitFailed for an unreadable or unsupported board.
 */
#include "lintrove/model/board_cli.h"

#include "common/model/line_file.h"
#include "common/model/text_reader.h"
#include "lintrove/model/board_check.h"
#include "lintrove/model/board_report.h"
#include "lintrove/model/lintrove_cli.h"

#include <iostream>
#include <iterator>
#include <optional>

namespace lintrove {

namespace {

// Returns the usage code so that a caller can return it directly.
int usage(std::ostream& err, const char* line) {
    err << "usage: lintrove " << line << "\n";
    return corvessa::kExitUsage;
}

bool isFileArgument(const std::string& a) {
    // Any argument not starting with '-' counts as a file. An empty argument and a lone "-" do
    // not.
    return !a.empty() && a[0] != '-';
}

// The one FILE.wir a command takes, read; nothing when the usage is wrong or the file unreadable
// (the exit code is left in code).
std::optional<Diagram> boardFor(const std::vector<std::string>& args, const char* usageLine,
                                std::ostream& err, int& code) {
    if (args.size() != 1 || !isFileArgument(args[0])) {
        code = usage(err, usageLine);
        return std::nullopt;
    }
    Diagram d;
    // readDiagramFor writes its own message to err, so only the exit code is set here.
    if (!readDiagramFor(args[0], d, err)) {
        code = corvessa::kExitFailed;
        return std::nullopt;
    }
    return d;
}

void printLines(std::ostream& out, const std::vector<std::string>& lines) {
    for (const std::string& l : lines) out << l << "\n";
}

}  // namespace

int checkCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    int code = 0;
    const auto d = boardFor(args, kCheckUsage, err, code);
    if (!d) return code;
    const std::vector<Finding> findings = checkBoard(*d);
    for (const Finding& f : findings) out << f.text << "\n";
    // The findings go to out even though the exit code then reports failure.
    return findings.empty() ? corvessa::kExitOk : kExitFindings;
}

int tableCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    int code = 0;
    const auto d = boardFor(args, kTableUsage, err, code);
    if (!d) return code;
    const BoardSim board(*d);
    // tableRefusal gives the reason when the board cannot be tabulated, and the command then
    // prints nothing on out.
    if (const auto why = tableRefusal(board)) {
        err << *why << "\n";
        return corvessa::kExitFailed;
    }
    printLines(out, truthTableLines(board));
    return corvessa::kExitOk;
}

int equationsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    int code = 0;
    const auto d = boardFor(args, kEquationsUsage, err, code);
    if (!d) return code;
    const BoardSim board(*d);
    if (const auto why = tableRefusal(board)) {
        err << *why << "\n";
        return corvessa::kExitFailed;
    }
    printLines(out, equationLines(board));
    return corvessa::kExitOk;
}

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string file, steps;
    bool haveFile = false, haveSteps = false;
    // Options may come in any order. A second file, an unknown option, or "--steps" as the last
    // argument is a usage error.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--steps" && i + 1 < args.size() && !haveSteps) {
            steps = args[++i];
            // An empty value leaves haveSteps false, which ends in the usage message unless a
            // later "--steps" gives a value.
            haveSteps = !steps.empty();
        } else if (isFileArgument(args[i]) && !haveFile) {
            file = args[i];
            haveFile = true;
        } else {
            return usage(err, kRunUsage);
        }
    }
    if (!haveFile || !haveSteps) return usage(err, kRunUsage);
    Diagram d;
    if (!readDiagramFor(file, d, err)) return corvessa::kExitFailed;
    std::string text;
    if (steps == "-") {
        // All of standard input is read before the board is even built.
        text.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
        const corvessa::FileBytes bytes = corvessa::readFileBytes(steps);
        if (!bytes.ok) {
            err << corvessa::batchMessage(corvessa::couldNotBeReadMessage(steps)) << "\n";
            return corvessa::kExitFailed;
        }
        text = bytes.bytes;
    }
    const BoardSim board(d);
    // The board is refused before the steps are parsed, and a parse error is reported before
    // anything goes to out.
    if (const auto why = runRefusal(board)) {
        err << *why << "\n";
        return corvessa::kExitFailed;
    }
    const auto parsed = parseSteps(text, board);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        err << *error << "\n";
        return corvessa::kExitFailed;
    }
    printLines(out, runLines(board, std::get<std::vector<Step>>(parsed)));
    return corvessa::kExitOk;
}

std::vector<corvessa::Subcommand> boardSubcommands() {
    // Each entry is name, usage arguments, description and handler.
    return {
        {"check", "FILE.wir", "list the wiring's faults, one a line (exit 3 when there are any)",
         checkCommand},
        {"table", "FILE.wir", "print the truth table the wired board computes", tableCommand},
        {"equations", "FILE.wir", "print each output's minimal sum of products", equationsCommand},
        {"run", "FILE.wir --steps STEPS", "run the board over the input steps of STEPS and print its outputs",
         runCommand},
    };
}

}  // namespace lintrove

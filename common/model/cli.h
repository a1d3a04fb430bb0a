#pragma once
// The command line shared by every program, read completely before any window or display exists:
// `--help`, `--version`, the program's subcommands (run headless), the toolkit's own options, and
// for programs that declare it one document path. Anything else is a usage error. Exit codes: 0
// success, 1 the document or the command failed, 2 a usage error. Output goes to `out`, messages
// to `err`.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace corvessa {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

struct Subcommand {
    std::string name;
    std::string usage;    // arguments after the name, e.g. "FILE.FSM"
    std::string summary;  // one line for --help
    std::function<int(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)> run;
};

// An option of the program's own for its windows, which the program reads before dispatchCli;
// listed by --help.
struct WindowOption {
    std::string usage;    // e.g. "--then PROGRAM [DOCUMENT]"
    std::string summary;  // what it does, for --help
};

struct ProgramCli {
    std::string name;   // executable name
    std::string title;  // what the program is
    std::vector<Subcommand> subcommands;
    bool takesDocument = false;  // the windows may be given one document path
    // Where set, only a word it accepts is taken as the document; any other stays an unknown
    // command (or unexpected argument), so a mistyped command opens no window.
    std::function<bool(const std::string&)> namesDocument = {};
    std::vector<WindowOption> windowOptions = {};
    // The splash window's title lines, CR between lines (the about box's); empty: the program's
    // title over the suite's name.
    std::string splashLines = {};
};

// What the windows are started with: the toolkit options that matter before the display is
// opened, and the document path where the program takes one.
struct WindowArguments {
    std::string platform;  // -platform NAME ("" when not given)
    std::string display;   // -display NAME ("" when not given)
    std::optional<std::string> document;
};

struct CliOutcome {
    bool handled = false;  // true: the program ends with exitCode; false: start the windows
    int exitCode = 0;
    WindowArguments windows;
};

// Reads the arguments (without the program name). A subcommand is only recognised as the first
// argument; the rest of the line belongs to it.
CliOutcome dispatchCli(const ProgramCli& program, const std::vector<std::string>& args, std::ostream& out,
                       std::ostream& err);
CliOutcome dispatchCli(const ProgramCli& program, int argc, char** argv);

// The usage lines that --help and a usage error print.
void printUsage(const ProgramCli& program, std::ostream& out);

// A message box text as a batch message: a CR inside becomes a new line.
std::string batchMessage(const std::string& boxText);

}  // namespace corvessa

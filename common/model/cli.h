#pragma once
// Batch mode shared by every program: `--help`, `--version` and subcommands, dispatched before
// the start-up protocol so that they run headless. Exit codes: 0 success, 1 the document or the
// command failed, 2 a usage error. Output goes to `out`, messages to `err`.

#include <functional>
#include <iosfwd>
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

struct ProgramCli {
    std::string name;   // executable name
    std::string title;  // what the program is
    std::vector<Subcommand> subcommands;
};

struct CliOutcome {
    bool handled = false;  // false: no batch request, start the windows
    int exitCode = 0;
};

// Looks at the arguments. No argument, or only options that start with '-' other than --help and
// --version (the toolkit's own options), means the windows start.
CliOutcome dispatchCli(const ProgramCli& program, const std::vector<std::string>& args,
                       std::ostream& out, std::ostream& err);
CliOutcome dispatchCli(const ProgramCli& program, int argc, char** argv);

// A message box text as a batch message: a CR inside becomes a new line.
std::string batchMessage(const std::string& boxText);

}  // namespace corvessa

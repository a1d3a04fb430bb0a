#pragma once
// The launcher's command line: the shared options, and "--then PROGRAM [DOCUMENT]", by which a
// program of the suite that was started without the launcher has itself started again, with the
// document it was given, once the launcher's window is up.

#include "common/model/cli.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

// A program to start once the window is up: one of the suite's six by its executable name, and an
// absolute document path ("" for none).
struct ThenRequest {
    std::string program;
    std::string document;
};

struct LauncherCommandLine {
    corvessa::CliOutcome cli;  // handled: the launcher ends with cli.exitCode
    std::optional<ThenRequest> then;
};

corvessa::ProgramCli launcherCli();

// Reads the arguments (without the program name). "--then" ends the options: it takes the program
// and at most one document after it. A name that is not one of the suite's programs, a relative
// document or more arguments are usage errors.
LauncherCommandLine readLauncherCommandLine(const std::vector<std::string>& args, std::ostream& out,
                                            std::ostream& err);
LauncherCommandLine readLauncherCommandLine(int argc, char** argv);

}  // namespace tessaly

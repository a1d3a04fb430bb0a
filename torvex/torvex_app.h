#pragma once
// The command line of the minimiser: `torvex [--exact] [--stats] IN OUT` and
// `torvex --verify IN OUT`.

#include <iosfwd>
#include <string>
#include <vector>

namespace torvex {

// Runs one command; returns the exit code (0 done, 1 failed, 2 wrong usage).
int runTorvex(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Makes SIGTERM and SIGINT end the program at once; the result file is only ever written whole.
void installStopHandlers();

}  // namespace torvex

#pragma once
// The batch commands that grade a wired board: `check` (the findings, one a line; exit 3 when
// there are any), `table` (the truth table, tab-separated under a heading of terminal names),
// `equations` ("NAME = SUM" per output) and `run FILE.wir --steps STEPS` (the outputs after each
// step of the STEPS file; "-" reads the steps from standard input). An unreadable diagram prints
// the reader's message on standard error and exits 1, as does a board the command cannot handle.

#include "common/model/cli.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace lintrove {

inline constexpr int kExitFindings = 3;

inline constexpr const char* kCheckUsage = "check FILE.wir";
inline constexpr const char* kTableUsage = "table FILE.wir";
inline constexpr const char* kEquationsUsage = "equations FILE.wir";
inline constexpr const char* kRunUsage = "run FILE.wir --steps STEPS";

int checkCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int tableCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int equationsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The four commands as the program registers them.
std::vector<corvessa::Subcommand> boardSubcommands();

}  // namespace lintrove

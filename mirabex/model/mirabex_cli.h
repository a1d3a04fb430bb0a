#pragma once
// Batch mode: "judge" (the quiz's check on given loops) headless; the picture commands ("render",
// "worksheet") are added by the windows' side, which owns the picture files.

#include "common/model/cli.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mirabex {

inline constexpr int kExitIncorrect = 3;  // judge: the loops are not correct

// "--name value" pairs; nothing (and a message on err) when an argument is not one of names or a
// value is missing.
std::optional<std::map<std::string, std::string>> parseOptions(const std::vector<std::string>& args,
                                                               const std::vector<std::string>& names,
                                                               const std::string& usage, std::ostream& err);
int usageError(std::ostream& err, const std::string& usage);

int judgeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

corvessa::ProgramCli mirabexCli();

}  // namespace mirabex

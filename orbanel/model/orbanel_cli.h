#pragma once
// Batch mode: "table", "check" and "run" on .FSM files, headless.

#include "common/model/cli.h"

namespace orbanel {

inline constexpr int kExitRunMessage = 3;  // a run (or its check) ended with a message

corvessa::ProgramCli orbanelCli();

}  // namespace orbanel

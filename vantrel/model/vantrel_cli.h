#pragma once
// Batch mode: "run", "test" and "info" on .SIM files, headless.

#include "common/model/cli.h"

#include <string>

namespace vantrel {

// The batch commands, and the windows' circuit named on the command line (`namesCircuit`).
corvessa::ProgramCli vantrelCli();

// An argument names a circuit when it ends in ".sim" (any case) or is an existing file; any other
// word stays what it was, an unknown command.
bool namesCircuit(const std::string& argument);

}  // namespace vantrel

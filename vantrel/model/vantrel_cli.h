#pragma once
// Batch mode: "run", "test" and "info" on .SIM files, headless.

#include "common/model/cli.h"

#include <string>
#include <vector>

namespace vantrel {

corvessa::ProgramCli vantrelCli();

// The windows take a circuit named on the command line. An argument names one when it ends in
// ".sim" (any case) or is an existing file; any other word stays what it was, an unknown command.
bool namesCircuit(const std::string& argument);
// Whether the command line (without the program name) is read with a document: when its first
// argument that is not an option names a circuit, or when it has none.
bool takesCircuit(const std::vector<std::string>& args);

}  // namespace vantrel

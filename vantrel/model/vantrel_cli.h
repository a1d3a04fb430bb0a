#pragma once
// Batch mode: "run", "test" and "info" on .SIM files, headless.

#include "common/model/cli.h"

namespace vantrel {

corvessa::ProgramCli vantrelCli();

}  // namespace vantrel

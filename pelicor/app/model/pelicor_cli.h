#pragma once
// Batch mode of the Boolean Evaluator: "table" prints a truth table as the truth-table window copies
// it as text, "minimise" prints its prime implicants, the chosen cover and the K-map equation.

#include "common/model/cli.h"

namespace pelicor {

corvessa::ProgramCli pelicorCli();

}  // namespace pelicor

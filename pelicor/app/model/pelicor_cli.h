#pragma once
// Batch mode of the Boolean Evaluator: "table" prints a truth table as the truth-table window copies
// it as text, "minimise" prints its prime implicants, the chosen cover and the K-map equation;
// "function" prints a circuit's function string and function lines, "check" its wrong gates.

#include "common/model/cli.h"

namespace pelicor {

corvessa::ProgramCli pelicorCli();

}  // namespace pelicor

#pragma once
// Batch mode of the multi-output front end: "minimise" prints the minimised sum of products of
// every output, "render" writes the table view or an output's AND or NAND circuit to a picture file.
// Both read a file as the window's "&Open ..." does and run the minimiser as the window does.

#include "common/model/cli.h"

namespace stellune {

corvessa::ProgramCli stelluneCli();

}  // namespace stellune

#pragma once
// "Copy &Truth table as text" of the truth-table window.

#include "pelicor/core/truth_table.h"

#include <string>

namespace pelicor {

// The table as tab-separated CR LF lines: two heading lines, then one line per row 0..2^n-1.
std::string truthTableText(const TTruthTable& table);

}  // namespace pelicor

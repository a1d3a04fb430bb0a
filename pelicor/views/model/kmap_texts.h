#pragma once
// The texts the Karnaugh map window puts on the clipboard: the equation of the solution, the truth
// table and the output row. names: the four input names, index 0 the least significant; output:
// the output name.

#include "pelicor/core/kmap_solver.h"

#include <string>

namespace pelicor {

// "Copy &Equation" / "As &Text": the output name, "  = ", the selected terms joined by " + ", each
// the present literals (most significant first) joined by "*", a complemented one in "[" "]". A
// constant result gives the output name followed by "   =   0" or "   =   1", as under the map.
std::string kmapEquationText(const KMapSolution& solution, const std::string& names, char output);

// Solves and returns the "Copy &Equation" / "As &Text" text in one call (for batch use).
std::string solveKMapEquationText(const std::string& values, int n, const std::string& names, char output);

// "Copy &Truth Table" / "As &Text": header line, then one CR LF line per row 0..2^n-1.
std::string kmapTruthTableText(const std::string& values, int n, const std::string& names, char output);

// "Copy &Truth Table" / "As Text (&Output only)": "Z = " and the row values (0, 1, X), no line end.
std::string kmapOutputOnlyText(const std::string& values, int n, char output);

}  // namespace pelicor

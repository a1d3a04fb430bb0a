/*
 * Builds the Karnaugh map window's clipboard texts, either from a solved KMapSolution or from the
 * raw output string. The equation text walks the solution's cover and each prime's literals. The
 * two table texts take their per-row codes from kmapRowValues after clamping n to 2..4, so they
 * never read past the 16 rows.
 */
#include "pelicor/views/model/kmap_texts.h"

#include <algorithm>
#include <array>

namespace pelicor {

namespace {

// A variable index past the end of names yields '?' instead of reading out of range.
char nameOf(const std::string& names, int variable) {
    return variable < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(variable)] : '?';
}

}  // namespace

std::string kmapEquationText(const KMapSolution& solution, const std::string& names, char output) {
    if (solution.constant == KMapConstant::Zero) return std::string(1, output) + "   =   0";
    if (solution.constant == KMapConstant::One) return std::string(1, output) + "   =   1";
    std::string text = std::string(1, output) + "  = ";
    bool firstTerm = true;
    for (const auto& prime : solution.cover()) {
        if (!firstTerm) text += " + ";
        firstTerm = false;
        bool firstLiteral = true;
        // Literal index i counts from the most significant variable, while names starts at the
        // least significant.
        for (int i = 0; i < solution.n; ++i) {
            const int literal = prime.literals[static_cast<std::size_t>(i)];
            // Positions the prime does not constrain are skipped, and firstLiteral keeps "*" only
            // between the literals actually written.
            if (literal == kKMapAbsent) continue;
            if (!firstLiteral) text += "*";
            firstLiteral = false;
            // Hence n-1-i: with n = 4, i = 0 takes names[3] and i = 3 takes names[0].
            const char name = nameOf(names, solution.n - 1 - i);
            text += literal == 0 ? std::string("[") + name + "]" : std::string(1, name);
        }
    }
    return text;
}

std::string solveKMapEquationText(const std::string& values, int n, const std::string& names, char output) {
    return kmapEquationText(solveKMap(values, n), names, output);
}

std::string kmapTruthTableText(const std::string& values, int n, const std::string& names, char output) {
    // Clamping keeps 1 << n within the 16 rows kmapRowValues returns.
    n = std::clamp(n, 2, 4);
    const std::array<int, 16> value = kmapRowValues(values, n);
    std::string text = "   ";
    for (int v = n - 1; v >= 0; --v) text += std::string(1, nameOf(names, v)) + " ";
    text += " ";
    text += output;
    text += "\r\n";
    for (int r = 0; r < (1 << n); ++r) {
        // The row number is one hex digit, valid because r stays below 16 once n is at most 4.
        text += "0123456789ABCDEF"[r];
        text += "  ";
        for (int v = n - 1; v >= 0; --v) {
            text += ((r >> v) & 1) ? '1' : '0';
            text += ' ';
        }
        const int code = value[static_cast<std::size_t>(r)];
        text += code == kKMapAbsent ? std::string("X") : code == 1 ? std::string(" 1") : std::string(" 0");
        text += "\r\n";
    }
    return text;
}

std::string kmapOutputOnlyText(const std::string& values, int n, char output) {
    n = std::clamp(n, 2, 4);
    const std::array<int, 16> value = kmapRowValues(values, n);
    std::string text = std::string(1, output) + " = ";
    for (int r = 0; r < (1 << n); ++r) {
        const int code = value[static_cast<std::size_t>(r)];
        text += code == kKMapAbsent ? 'X' : code == 1 ? '1' : '0';
    }
    return text;
}

}  // namespace pelicor

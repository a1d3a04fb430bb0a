#pragma once
// The Karnaugh map window's own minimiser ("Solve!"): prime implicants by combination tables,
// essential primes, greedy completion with a queue of equal alternatives, and the best cover by
// terms then literals. Qt-free.

#include <array>
#include <string>
#include <vector>

namespace pelicor {

// A literal value of a K-map prime: 0 complemented, 1 plain, kKMapAbsent not in the term.
inline constexpr int kKMapAbsent = 3;

// One prime implicant of the map. literals[0] is the most significant variable (names[n-1]) ...
// literals[n-1] the least significant (names[0]); entries from n on are unused.
struct KMapPrime {
    std::array<int, 4> literals{kKMapAbsent, kKMapAbsent, kKMapAbsent, kKMapAbsent};
    bool selected = false;
    int literalCount(int n) const;
    friend bool operator==(const KMapPrime&, const KMapPrime&) = default;
};

enum class KMapConstant { None, Zero, One };

// What "Solve!" leaves: the prime list with the chosen cover marked, and the constant-result state.
struct KMapSolution {
    int n = 4;
    std::vector<KMapPrime> primes;  // in list order: single rows first, then pairs, fours, ...
    KMapConstant constant = KMapConstant::None;
    int terms = 0;     // selected primes of the best cover
    int literals = 0;  // present literals over the selected primes
    // The selected primes in list order (empty for a constant result).
    std::vector<KMapPrime> cover() const;
};

// The output value of each row as the window holds it: 0, 1 or don't care (kKMapAbsent).
// values: 16 characters, "0" is 0, "1" is 1, anything else a don't care; rows from 2^n on ignored.
std::array<int, 16> kmapRowValues(const std::string& values, int n);

// Minimises as "Solve!" does. n is 2..4 (clamped).
KMapSolution solveKMap(const std::string& values, int n);

// Bits of a row as the map's product terms order them: index 0 = most significant variable.
bool kmapPrimeCovers(const KMapPrime& prime, int row, int n);

}  // namespace pelicor

#pragma once
// The loops the Karnaugh map tutor shows: the prime implicants of the table by the combining of the
// Boolean core, two cover selections on them (columns and primes scanned forwards, then backwards),
// the one keeping fewer primes, and its primes as loops, the largest first.

#include "mirabex/model/tutor_values.h"

#include <array>
#include <vector>

namespace mirabex {

inline constexpr int kAbsent = 3;  // a variable the term does not hold

// One product term over D, C, B, A (codes[0] is D): 0 complemented, 1 plain, kAbsent absent.
struct Term {
    std::array<int, 4> codes{kAbsent, kAbsent, kAbsent, kAbsent};
    // Number of absent variables: 4 = block of 16, 3 = of 8, 2 = of 4, 1 = pair, 0 = single cell.
    int size() const;
    bool covers(int row) const;
    // "0", "1", "-" per variable, D first.
    std::string text() const;
    friend bool operator==(const Term&, const Term&) = default;
};

// The prime implicants of the values (rows of value 1 or don't care combined), single cells first,
// then pairs, blocks of 4, 8 and 16.
std::vector<Term> primeTerms(const TutorValues& values);

// One cover selection: essential primes column by column, then repeatedly the prime covering the
// most remaining columns. forwards: columns from the first and primes scanned from the first (the
// last among equals wins); otherwise both from the last (the first among equals wins).
std::vector<bool> selectCover(const std::vector<Term>& primes, const TutorValues& values, bool forwards);

struct KMapLoops {
    std::vector<Term> primes;
    std::vector<bool> selected;  // the selection used
    std::vector<Term> loops;     // the selected primes from the last in the list to the first
    bool noPrime() const { return primes.empty(); }
    bool firstIsWholeMap() const { return !loops.empty() && loops.front().size() == 4; }
};

// Selection 2 when it keeps strictly fewer primes than selection 1, else selection 1.
KMapLoops computeKMapLoops(const TutorValues& values);

}  // namespace mirabex

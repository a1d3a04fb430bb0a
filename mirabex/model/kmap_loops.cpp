/*
 * Finds the loops shown on the map. primeTerms turns each prime implicant from the Quine-McCluskey
 * steps into four per-variable codes. selectCover picks a cover of the value-1 rows twice, once
 * scanning forwards and once backwards. computeKMapLoops keeps the selection with fewer primes and
 * lists its primes as loops. Term's size, covers and text all read the same four codes, in which
 * kAbsent marks a variable the term leaves out.
 */
#include "mirabex/model/kmap_loops.h"

#include "pelicor/core/quine_mccluskey.h"

#include <algorithm>

namespace mirabex {

int Term::size() const {
    // Each absent variable doubles the block, so a term with two kAbsent codes covers 4 cells.
    return static_cast<int>(std::count(codes.begin(), codes.end(), kAbsent));
}

bool Term::covers(int row) const {
    for (int v = 1; v <= 4; ++v) {
        const int c = codes[static_cast<std::size_t>(v - 1)];
        // An absent variable matches either bit, so only the held variables must agree with the
        // row's bit for that variable.
        if (c != kAbsent && c != variableBit(v, row)) return false;
    }
    return true;
}

std::string Term::text() const {
    std::string s;
    for (const int c : codes) s += c == kAbsent ? '-' : static_cast<char>('0' + c);
    return s;
}

std::vector<Term> primeTerms(const TutorValues& values) {
    // The result keeps the order of steps.primes, and computeKMapLoops relies on that order when
    // it reverses it.
    const pelicor::QmSteps steps = pelicor::quineMcCluskeySteps(4, values);
    std::vector<Term> primes;
    for (const auto& p : steps.primes) {
        Term t;
        for (int position = 1; position <= 4; ++position)
            t.codes[static_cast<std::size_t>(position - 1)] = p.code(position, 4);
        primes.push_back(t);
    }
    return primes;
}

std::vector<bool> selectCover(const std::vector<Term>& primes, const TutorValues& values, bool forwards) {
    // Only rows of value kHigh must be covered; don't-care rows may lie inside a prime but never
    // count as columns.
    std::vector<int> columns;
    for (int r = 0; r < kRows; ++r)
        if (values[static_cast<std::size_t>(r)] == kHigh) columns.push_back(r);
    std::vector<bool> remaining(columns.size(), true);
    std::vector<bool> selected(primes.size(), false);
    const auto take = [&](std::size_t p) {
        selected[p] = true;
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (primes[p].covers(columns[c])) remaining[c] = false;
    };

    // Essential pass: a still-uncovered column with exactly one covering prime forces that prime;
    // columns already covered by an earlier take are skipped.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::size_t c = forwards ? i : columns.size() - 1 - i;
        if (!remaining[c]) continue;
        int count = 0;
        std::size_t only = 0;
        for (std::size_t p = 0; p < primes.size(); ++p)
            if (primes[p].covers(columns[c])) {
                ++count;
                only = p;
            }
        if (count == 1) take(only);
    }

    // Greedy pass: repeat until no prime covers a remaining column. Forwards with primes 0 and 2
    // each covering 2 columns, prime 2 is taken.
    for (;;) {
        int best = 0;
        std::size_t bestPrime = 0;
        for (std::size_t i = 0; i < primes.size(); ++i) {
            const std::size_t p = forwards ? i : primes.size() - 1 - i;
            int count = 0;
            for (std::size_t c = 0; c < columns.size(); ++c)
                if (remaining[c] && primes[p].covers(columns[c])) ++count;
            // Reaching the best so far is enough: the later prime in the scan wins among equals.
            if (count > 0 && count >= best) {
                best = count;
                bestPrime = p;
            }
        }
        if (best == 0) break;
        take(bestPrime);
    }
    return selected;
}

KMapLoops computeKMapLoops(const TutorValues& values) {
    KMapLoops out;
    out.primes = primeTerms(values);
    const auto first = selectCover(out.primes, values, true);
    const auto second = selectCover(out.primes, values, false);
    const auto count = [](const std::vector<bool>& s) { return std::count(s.begin(), s.end(), true); };
    // On a tie the forwards selection is kept.
    out.selected = count(second) < count(first) ? second : first;
    for (std::size_t i = out.primes.size(); i-- > 0;)
        if (out.selected[i]) out.loops.push_back(out.primes[i]);
    return out;
}

}  // namespace mirabex

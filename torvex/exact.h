#pragma once
// Exact minimisation: every prime implicant, then a minimum cover of the ON-set found by branch
// and bound with reductions (essential columns, row and column dominance).

#include "torvex/pla.h"
#include "torvex/points.h"

namespace torvex {

// Past this many pairs of primes of the two halves of an input split, the prime generator finds
// the primes free in that input from the halves' product cover instead of from the meets of all
// pairs.
constexpr std::size_t kPairwiseMeets = 4096;

// All primes of the ON-set with the don't cares (multi-output primes).
Cover allPrimes(const Space& s, const Cover& onAndDc, std::size_t pairwiseLimit = kPairwiseMeets);

struct ExactResult {
    Cover cover;
    bool proven = false;  // false when the search was cut short and the best cover found is returned
};

// A cover with the fewest cubes (ties: fewest literals among those tried).
ExactResult minimiseExact(const Problem& p);

}  // namespace torvex

namespace torvex {

// A cover drawn from `columns` with fewer cubes than f when the covering search finds one within
// `seconds` and, unless it is negative, `maxWork` (matrix entries visited; see solveMinimumCover),
// else f (problems small enough to list their points only). `fixed`: cubes of f every cover needs,
// which the search leaves out.
Cover coverSubset(const Problem& p, const Cover& columns, const Cover& f, const Cover& fixed, double seconds,
                  long maxWork = -1);

// f, or a cover with fewer cubes drawn from all primes when the covering search finds one within
// `seconds` and, unless it is negative, `maxWork` (problems with at most primeLimit primes that are
// small enough to list their points). `fixed`: cubes of f every cover needs.
Cover improveByCovering(const Problem& p, const Cover& f, const Cover& fixed, std::size_t primeLimit,
                        double seconds, long maxWork = -1);

}  // namespace torvex

#pragma once
// The rows of the covering problem over all primes, found without listing points: the space is
// split along the primes' boundaries until every prime meeting a region holds all of it. Each such
// region that has care ON points gives one row, the primes holding it; regions whose holders
// include a row already found are dropped on the way, so mostly the minimal rows are listed.

#include "torvex/cube.h"
#include "torvex/exact_cover.h"

#include <chrono>

namespace torvex {

// `on` and `dontCare`: the ON cubes (which may overlap the don't cares) and the don't cares.
// Fills `matrix` (one column per prime, tie values their literals). False when the deadline
// passes, the search opens more than `maxNodes` regions or the rows would exceed `maxEntries` entries in all:
// `matrix` then holds the rows found so far, a part of the problem.
bool regionRows(const Space& s, const Cover& primes, const Cover& on, const Cover& dontCare,
                std::chrono::steady_clock::time_point deadline, std::size_t maxEntries, long maxNodes,
                CoverMatrix& matrix);

// For each cube of `cover` with a care point no other cube of it holds, the row of one such point:
// a cover of the function with as few cubes as `cover` needs a prime for each of those rows.
std::vector<std::vector<int>> ownRows(const Space& s, const Cover& primes, const Cover& cover,
                                      const Cover& dontCare);

// For each ON cube with a care point `cover` misses, the row of one such point (the primes holding
// it): what a cover chosen from rows listed so far must also satisfy.
std::vector<std::vector<int>> missedRows(const Space& s, const Cover& primes, const Cover& on,
                                         const Cover& dontCare, const Cover& cover);

}  // namespace torvex

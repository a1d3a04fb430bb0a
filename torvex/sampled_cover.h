#pragma once
// A covering search for problems too large to list their points. The rows of the covering matrix
// are ON points: one per ON cube to begin with, then more wherever a candidate cover turns out to
// miss some. The columns are primes: the cover's own, those met by the heuristic loop, and primes
// grown from the points that only one column holds, since those points tie that column into every
// cover the columns allow.

#include "torvex/expand.h"
#include "torvex/pla.h"

namespace torvex {

struct SampledCoverLimits {
    int growRounds = 6;               // rounds of new columns, each followed by new searches
    int searchesPerRound = 5;         // searches per round (the rows a candidate misses are added)
    std::size_t seeds = 128;          // points grown into primes per round, at most
    std::size_t seedWork = 65536;     // ... and at most this many over the number of OFF cubes
    std::size_t towardsPairs = 4096;  // points times rows up to which points grow towards the rows
    long nodesPerSearch = 50;         // branch-and-bound nodes each search may open
};

// f, or a cover of the problem with fewer cubes drawn from f, `pool` (primes of the problem) and
// the primes grown on the way. Every limit counts work, not time: the result does not depend on
// the machine.
Cover improveBySampledCovering(const Problem& p, const Cover& f, const Cover& pool, OffOracle& off,
                               const SampledCoverLimits& limits = {});

}  // namespace torvex

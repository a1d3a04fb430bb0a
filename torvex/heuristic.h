#pragma once
// The heuristic two-level minimisation loop: EXPAND, IRREDUNDANT, REDUCE and LAST_GASP repeated
// while the cover shrinks.

#include "torvex/pla.h"

namespace torvex {

struct CoverCost {
    std::size_t cubes = 0;
    long literals = 0;
    bool operator<(const CoverCost& o) const {
        return cubes != o.cubes ? cubes < o.cubes : literals < o.literals;
    }
};

CoverCost coverCost(const Space& s, const Cover& f);

// Each cube grown to a prime that avoids the OFF-set, growing towards other cubes so that as
// many as possible are covered; covered cubes are dropped.
Cover expand(const Space& s, const Cover& f, const Cover& off);

// Drops cubes until none is covered by the others and the don't cares.
Cover irredundant(const Space& s, const Cover& f, const Cover& dc);

// Each cube shrunk, one after another, to the smallest cube that keeps the cover whole. Two cube
// orders are used in turn (`alternate`), so that successive passes reshape the cover differently.
Cover reduce(const Space& s, const Cover& f, const Cover& dc, bool alternate = false);

// Removes output connections no minterm needs, then widens the inputs again: fewer literals.
Cover makeSparse(const Space& s, const Cover& f, const Cover& dc, const Cover& off);

// The whole loop; returns a prime and irredundant cover of the problem.
Cover minimiseHeuristic(const Problem& p);

}  // namespace torvex

#pragma once
// The orders in which the heuristic steps take the cubes of a cover.

#include "torvex/cube.h"

#include <vector>

namespace torvex {

// Indices of the cubes by weight (over its parts, how many cubes of f share the part), the
// heaviest or the lightest first. Light cubes are unusual ones that other cubes are unlikely to
// cover.
std::vector<std::size_t> byWeight(const Space& s, const Cover& f, bool heaviestFirst);

// The largest cube first, then the others by their distance from it, nearest first.
std::vector<std::size_t> aroundLargest(const Space& s, const Cover& f);

// The order REDUCE takes the cubes in: mode 0 by weight, heaviest first; mode 1 around the largest
// cube; other modes shuffled, each mode its own fixed shuffle.
std::vector<std::size_t> reduceOrder(const Space& s, const Cover& f, int mode);

}  // namespace torvex

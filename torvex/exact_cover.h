#pragma once
// Minimum unate covering (every row needs one chosen column; fewest columns wins), solved exactly by
// branch and bound over a sparse matrix.

#include <chrono>
#include <cstddef>
#include <vector>

namespace torvex {

// A covering problem: each row lists the columns that cover it. Every column costs one; `tie`
// (one value per column, or empty) only decides between columns covering the same rows.
struct CoverMatrix {
    std::size_t columns = 0;
    std::vector<std::vector<int>> rows;
    std::vector<int> tie;
};

struct CoverSearch {
    bool found = false;     // a cover with fewer columns than the bound asked for was found
    bool complete = false;  // the search ran to its end: `columns` (or the bound) is a minimum
    std::vector<int> columns;
};

// Where a search stops. The node and work limits stop it at the same place on any machine and
// under any load; the deadline does not.
struct SearchLimits {
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    long maxNodes = -1;  // nodes opened; -1: no limit
    long maxWork = -1;   // about this many matrix entries visited; -1: no limit
    int nodeSteps = 40;  // subgradient steps for the bound at each node below the root
};

// A minimum cover among those with fewer than `bound` columns. When none exists and the search
// completes, found is false and complete is true: the caller's cover of `bound` columns is minimum.
CoverSearch solveMinimumCover(const CoverMatrix& m, std::size_t bound, const SearchLimits& limits);

inline CoverSearch solveMinimumCover(const CoverMatrix& m, std::size_t bound,
                                     std::chrono::steady_clock::time_point deadline, long maxNodes = -1) {
    SearchLimits limits;
    limits.deadline = deadline;
    limits.maxNodes = maxNodes;
    return solveMinimumCover(m, bound, limits);
}

}  // namespace torvex

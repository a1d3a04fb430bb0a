#pragma once
// A list of cubes filed by the input values each cannot take and by its outputs, one bit per cube:
// which cubes may meet a cube, or lie at distance one from it, is then a few word operations for
// each of its literals and outputs instead of a test of every cube. The answers are supersets of
// the exact ones (a cube empty in some input is never left out); callers test each candidate.

#include "torvex/cube.h"

#include <bit>
#include <cstddef>
#include <vector>

namespace torvex {

class CubeIndex {
public:
    CubeIndex(const Space& s, std::size_t cubes);

    // Files cube k as c (on) or takes its filing as c away (off).
    void file(std::size_t k, const Word* c, bool on);

    // Words of a set of cubes (bit k of word k / 64 for cube k).
    std::size_t words() const { return words_; }

    // The cubes that may meet c.
    void mayMeet(const Word* c, std::vector<Word>& out) const;

    // The cubes that may lie at distance 0 or 1 from c (disjoint from it in at most one input, or
    // in the outputs alone).
    void mayBeNear(const Word* c, std::vector<Word>& out) const;

private:
    const Word* withoutValue(int v, unsigned value) const {
        return &literal_[(2 * static_cast<std::size_t>(v) + value) * words_];
    }
    void sharingAnOutput(const Word* c, std::vector<Word>& out) const;

    const Space& s_;
    std::size_t cubes_;
    std::size_t words_;
    std::vector<Word> literal_;  // row 2v: cubes that cannot take 0 at input v; row 2v + 1: nor 1
    std::vector<Word> output_;   // row j: cubes feeding output j
    mutable std::vector<Word> scratch_;
};

// Calls fn(k) for each cube k of the set, in increasing order.
template <class Fn>
void forEachInSet(const std::vector<Word>& set, Fn&& fn) {
    for (std::size_t wd = 0; wd < set.size(); ++wd)
        for (Word bits = set[wd]; bits; bits &= bits - 1)
            fn(wd * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
}

}  // namespace torvex

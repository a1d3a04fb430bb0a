#pragma once
// Sets of (input point, output) pairs as bitmaps, for problems small enough to list their points:
// whether a cube meets such a set costs a few word operations per 64 points instead of a pass over
// a list of cubes.

#include "torvex/cube.h"

#include <cstdint>
#include <vector>

namespace torvex {

// Whether a problem is small enough to be handled point by point (at most 2^21 pairs).
inline bool smallEnoughForPoints(const Space& s) {
    return s.inputs() <= 16 &&
           (std::size_t{1} << s.inputs()) * static_cast<std::size_t>(s.outputs()) <= (std::size_t{1} << 21);
}

// The bitmap layout of one space: point x (bit i of x = value of input i) of output j is bit x % 64
// of word (x / 64) * outputs + j.
class PointGrid {
public:
    explicit PointGrid(const Space& s);

    const Space& space() const { return s_; }
    // Words of one bitmap holding every point of every output.
    std::size_t size() const { return rows_ * static_cast<std::size_t>(s_.outputs()); }
    std::vector<Word> emptySet() const { return std::vector<Word>(size(), 0); }
    // The pairs of the space not in the set.
    std::vector<Word> complement(const std::vector<Word>& set) const;
    // A cover of the set: disjoint cubes per output, then cubes with equal inputs merged into one.
    Cover toCover(const std::vector<Word>& set) const;

    // Adds every (point, output) of cube c to the set.
    void add(std::vector<Word>& set, const Word* c) const;
    std::vector<Word> rasterise(const Cover& f) const;

    // Whether cube c has a (point, output) in the set.
    bool meets(const std::vector<Word>& set, const Word* c) const;

    // Clears in `free` the parts of c (not yet raised in c) whose raising alone would make c meet
    // the set; c itself must miss it. Inputs missing only one value and outputs are looked at; parts
    // already clear in `free` are not.
    void pinParts(const std::vector<Word>& set, const Word* c, Word* free) const;

    // Clears in `free` the inputs (missing only one value in c) whose raising would make c's points
    // meet the set in output j: what raising output j adds to pinParts() when c's other free parts
    // are known.
    void pinInputsByOutput(const std::vector<Word>& set, const Word* c, int j, Word* free) const;

    // Calls fn(word index of the first output, pattern) for each group of 64 points c's input part
    // covers; the pattern selects c's points within the group.
    template <class Fn>
    void forEachRow(const Word* c, Fn&& fn) const {
        Word pat = lowMask_;
        std::uint32_t fixedMask = 0, fixedValue = 0;
        // Only the inputs with a literal matter: they are found a word at a time.
        for (int k = 0; k < s_.inputWords(); ++k) {
            Word x = c[k];
            Word low = s_.low(k);
            if (((x | (x >> 1)) & low) != low) return;  // empty in some input
            for (Word lits = (x & (x >> 1) & low) ^ low; lits; lits &= lits - 1) {
                int at = std::countr_zero(lits);
                int i = k * 32 + at / 2;
                bool one = (x >> (at + 1)) & 1U;
                if (i < 6) {
                    pat &= one ? ~kLow0[i] : kLow0[i];
                } else {
                    std::uint32_t bit = std::uint32_t{1} << (i - 6);
                    fixedMask |= bit;
                    if (one) fixedValue |= bit;
                }
            }
        }
        std::uint32_t freeMask = highMask_ & ~fixedMask;
        std::uint32_t sub = 0;
        do {
            if (fn(static_cast<std::size_t>(fixedValue | sub) * static_cast<std::size_t>(s_.outputs()), pat))
                return;
            sub = (sub - freeMask) & freeMask;
        } while (sub != 0);
    }

    // For input v < 6: the points of a 64-point group with input v at 0.
    static Word lowZero(int v) { return kLow0[v]; }

private:
    static constexpr Word kLow0[6] = {0x5555555555555555ULL, 0x3333333333333333ULL, 0x0F0F0F0F0F0F0F0FULL,
                                      0x00FF00FF00FF00FFULL, 0x0000FFFF0000FFFFULL, 0x00000000FFFFFFFFULL};
    Space s_;
    std::size_t rows_ = 1;
    Word lowMask_ = ~Word{0};
    std::uint32_t highMask_ = 0;
};

// How many cubes of a cover hold each (point, output), beside a fixed set of don't-care pairs: the
// questions IRREDUNDANT and REDUCE ask of a cover, answered by counting instead of by tautology.
class PointCounts {
public:
    PointCounts(const PointGrid& grid, const std::vector<Word>& dontCare);

    void add(const Word* c, int delta);
    void add(const Cover& f) {
        for (std::size_t i = 0; i < f.size(); ++i) add(f[i], 1);
    }
    // Whether every pair of c is a don't care or held at least `need` times.
    bool coveredAtLeast(const Word* c, int need) const;
    // The smallest cube holding the pairs of c that are not don't cares and held at most `most`
    // times, written to out; false when there are none.
    bool supercubeOfThin(const Word* c, int most, Word* out) const;
    // Calls fn(pair index) for each pair of c that is not a don't care and held exactly `times`
    // times. A pair's index is (64-point group word index + output) * 64 + bit.
    template <class Fn>
    void forEachPairHeld(const Word* c, int times, Fn&& fn) const {
        std::vector<int> outs = outputsOf(c);
        g_.forEachRow(c, [&](std::size_t base, Word pat) {
            for (int j : outs) {
                std::size_t word = base + static_cast<std::size_t>(j);
                Word bits = pat & ~dc_[word];
                while (bits) {
                    std::size_t pair = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                    if (count_[pair] == times) fn(pair);
                    bits &= bits - 1;
                }
            }
            return false;
        });
    }

private:
    std::vector<int> outputsOf(const Word* c) const;
    // The same in a buffer kept from call to call (for the steps that call nothing back).
    const std::vector<int>& outputsOfScratch(const Word* c) const;

    const PointGrid& g_;
    const std::vector<Word>& dc_;
    std::vector<int> count_;
};

}  // namespace torvex

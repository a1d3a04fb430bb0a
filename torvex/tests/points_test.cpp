// The point bitmaps checked against plain point-by-point answers, on spaces where inputs spill into
// several 64-point groups and the output count is not a power of two.

#include "torvex/points.h"
#include "torvex/cover_algebra.h"
#include "torvex/cube_index.h"
#include "torvex/heuristic.h"

#include <gtest/gtest.h>

#include <random>

using namespace torvex;

namespace {

struct Shape {
    int inputs;
    int outputs;
};
// Three inputs give one partial 64-point group, nine give 8 groups and ten give 16, and output
// counts of 3 and 5 are not powers of two.
constexpr Shape kShapes[] = {{3, 1}, {5, 3}, {7, 3}, {9, 5}, {10, 1}};

// A random cube: each input 0, 1 or "-" (mostly "-" when `wide`), each output with probability 1/2
// (at least one).
std::vector<Word> randomCube(const Space& s, std::mt19937& rng, bool wide) {
    std::vector<Word> c(static_cast<std::size_t>(s.words()), 0);
    for (int i = 0; i < s.inputs(); ++i) {
        // With `wide`, r runs 0 to 5 and four of the six values give "-"; otherwise 0, 1 and "-"
        // each have chance 1/3.
        unsigned r = rng() % (wide ? 6 : 3);
        // Input codes as holds reads them: 1 admits the value 0, 2 admits 1, and 3 admits both.
        Space::setInputBits(c.data(), i, r == 0 ? 1U : r == 1 ? 2U : 3U);
    }
    for (int j = 0; j < s.outputs(); ++j)
        if (rng() % 2) s.setOutput(c.data(), j, true);
    // A cube with no output holds no pair, so one random output is switched on.
    if (s.outputCount(c.data()) == 0) s.setOutput(c.data(), static_cast<int>(rng() % s.outputs()), true);
    return c;
}

// True when cube c holds input point `point` (input i is bit i) for output j: every input code
// must include 2 for a 1 or 1 for a 0.
bool holds(const Space& s, const Word* c, unsigned point, int j) {
    if (!s.hasOutput(c, j)) return false;
    for (int i = 0; i < s.inputs(); ++i)
        if (!(Space::inputBits(c, i) & (((point >> i) & 1U) ? 2U : 1U))) return false;
    return true;
}

// Bitmap layout: each group of 64 points has one word per output, and the bit is the point's place
// in its group. With 3 outputs, point 70 at output 2 is word 1*3+2 = 5, bit 6.
bool inSet(const Space& s, const std::vector<Word>& set, unsigned point, int j) {
    std::size_t word = (point / 64) * static_cast<std::size_t>(s.outputs()) + static_cast<std::size_t>(j);
    return (set[word] >> (point % 64)) & 1U;
}

// Reference for meets: it scans all 2^inputs points and every output, and is true at the first
// pair that both c and the set hold.
bool meetsByPoints(const Space& s, const std::vector<Word>& set, const Word* c) {
    for (unsigned x = 0; x < (1U << s.inputs()); ++x)
        for (int j = 0; j < s.outputs(); ++j)
            if (holds(s, c, x, j) && inSet(s, set, x, j)) return true;
    return false;
}

Cover randomCover(const Space& s, std::mt19937& rng, int cubes, bool wide) {
    Cover f(s.words());
    for (int k = 0; k < cubes; ++k) f.push(randomCube(s, rng, wide).data());
    return f;
}

}  // namespace

// For every pair, the rasterised set must hold it exactly when some cube of f does, its complement
// exactly when none does, and the cover from toCover exactly when f does.
TEST(PointGrid, SetsCoversAndTestsAgreeWithThePoints) {
    std::mt19937 rng(7);
    for (Shape shape : kShapes) {
        Space s(shape.inputs, shape.outputs);
        PointGrid grid(s);
        for (int trial = 0; trial < 20; ++trial) {
            Cover f = randomCover(s, rng, 1 + trial % 5, true);
            std::vector<Word> set = grid.rasterise(f);
            std::vector<Word> rest = grid.complement(set);
            Cover back = grid.toCover(set);
            for (unsigned x = 0; x < (1U << s.inputs()); ++x)
                for (int j = 0; j < s.outputs(); ++j) {
                    bool want = false;
                    for (std::size_t t = 0; t < f.size(); ++t) want |= holds(s, f[t], x, j);
                    ASSERT_EQ(inSet(s, set, x, j), want);
                    ASSERT_EQ(inSet(s, rest, x, j), !want);
                    bool got = false;
                    for (std::size_t t = 0; t < back.size(); ++t) got |= holds(s, back[t], x, j);
                    ASSERT_EQ(got, want) << shape.inputs << "x" << shape.outputs;
                }
            // Probes are narrow cubes, which hold fewer points and can miss the set.
            for (int probe = 0; probe < 20; ++probe) {
                std::vector<Word> c = randomCube(s, rng, false);
                ASSERT_EQ(grid.meets(set, c.data()), meetsByPoints(s, set, c.data()));
            }
        }
    }
}

// After pinParts, a part outside c must still be set in free exactly when raising c by that part
// alone keeps it clear of off.
TEST(PointGrid, PinsExactlyThePartsWhoseRaisingMeetsTheSet) {
    std::mt19937 rng(11);
    for (Shape shape : kShapes) {
        Space s(shape.inputs, shape.outputs);
        PointGrid grid(s);
        for (int trial = 0; trial < 40; ++trial) {
            std::vector<Word> off = grid.rasterise(randomCover(s, rng, 2 + trial % 6, false));
            std::vector<Word> c = randomCube(s, rng, false);
            // pinParts is only tried on cubes that already avoid off.
            if (grid.meets(off, c.data())) continue;
            // free starts as every valid part that c lacks.
            std::vector<Word> free(static_cast<std::size_t>(s.words()));
            for (int k = 0; k < s.words(); ++k)
                free[static_cast<std::size_t>(k)] = s.full()[k] & ~c[static_cast<std::size_t>(k)];
            grid.pinParts(off, c.data(), free.data());
            for (int k = 0; k < s.words(); ++k)
                for (int b = 0; b < 64; ++b) {
                    Word bit = Word{1} << b;
                    // Bits outside full() and parts that c already has are not candidates.
                    if (!(s.full()[k] & bit) || (c[static_cast<std::size_t>(k)] & bit)) continue;
                    std::vector<Word> raised = c;
                    raised[static_cast<std::size_t>(k)] |= bit;
                    ASSERT_EQ((free[static_cast<std::size_t>(k)] & bit) != 0,
                              !meetsByPoints(s, off, raised.data()))
                        << shape.inputs << "x" << shape.outputs << " word " << k << " bit " << b;
                }
        }
    }
}

TEST(PointCounts, CountsAndThinSupercubeAgreeWithThePoints) {
    std::mt19937 rng(5);
    for (Shape shape : kShapes) {
        Space s(shape.inputs, shape.outputs);
        PointGrid grid(s);
        for (int trial = 0; trial < 20; ++trial) {
            Cover f = randomCover(s, rng, 2 + trial % 6, true);
            std::vector<Word> dc = grid.rasterise(randomCover(s, rng, 1, false));
            PointCounts counts(grid, dc);
            counts.add(f);
            // The count includes f[i] itself, so a count below 2 means f[i] is the pair's only
            // holder.
            auto heldBy = [&](unsigned x, int j) {
                int n = 0;
                for (std::size_t t = 0; t < f.size(); ++t) n += holds(s, f[t], x, j) ? 1 : 0;
                return n;
            };
            for (std::size_t i = 0; i < f.size(); ++i) {
                // Covered twice: every pair of the cube is a don't care or held by another cube too.
                bool twice = true;
                std::vector<Word> want(static_cast<std::size_t>(s.words()), 0);
                bool any = false;
                for (unsigned x = 0; x < (1U << s.inputs()); ++x)
                    for (int j = 0; j < s.outputs(); ++j) {
                        if (!holds(s, f[i], x, j) || inSet(s, dc, x, j)) continue;
                        if (heldBy(x, j) < 2) {
                            twice = false;
                            any = true;
                            // The expected supercube ORs in each thin point's input codes and
                            // switches on its output. Thin points 00 and 01 (input 0 first) give
                            // codes 1 and 1|2 = 3, which is the cube "0-".
                            for (int v = 0; v < s.inputs(); ++v) {
                                unsigned bits =
                                    Space::inputBits(want.data(), v) | (((x >> v) & 1U) ? 2U : 1U);
                                Space::setInputBits(want.data(), v, bits);
                            }
                            s.setOutput(want.data(), j, true);
                        }
                    }
                // A cube wholly inside the don't-care set also counts as covered twice, since no
                // pair is left to fail.
                ASSERT_EQ(counts.coveredAtLeast(f[i], 2), twice);
                std::vector<Word> got(static_cast<std::size_t>(s.words()), 0);
                // supercubeOfThin with threshold 1 must report whether f[i] holds any pair alone;
                // got is compared only when it does.
                ASSERT_EQ(counts.supercubeOfThin(f[i], 1, got.data()), any);
                if (any) {
                    ASSERT_TRUE(s.equal(got.data(), want.data())) << shape.inputs << "x" << shape.outputs;
                }
            }
        }
    }
}

TEST(CoverAlgebra, RemoveContainedKeepsExactlyTheMaximalCubesOnce) {
    std::mt19937 rng(3);
    for (int trial = 0; trial < 40; ++trial) {
        Space s(6 + trial % 5, 1 + trial % 3);
        // Sizes on both sides of the switch from pairwise tests to the splitting finder.
        Cover f = randomCover(s, rng, 20 + trial * 30, true);
        // Each duplicate must be collapsed with its original.
        for (int d = 0; d < 5; ++d) f.push(f[rng() % f.size()]);  // duplicates
        Cover g = f;
        removeContained(s, g);
        // Kept: each cube no other cube strictly contains, once.
        for (std::size_t i = 0; i < f.size(); ++i) {
            bool maximal = true;
            for (std::size_t j = 0; j < f.size() && maximal; ++j)
                if (s.contains(f[j], f[i]) && !s.equal(f[j], f[i])) maximal = false;
            int copies = 0;
            for (std::size_t k = 0; k < g.size(); ++k) copies += s.equal(g[k], f[i]) ? 1 : 0;
            ASSERT_EQ(copies, maximal ? 1 : 0) << "trial " << trial << " cube " << i;
        }
        // This also rules out two equal cubes surviving at different indices.
        for (std::size_t a = 0; a < g.size(); ++a)
            for (std::size_t b = 0; b < g.size(); ++b)
                if (a != b) {
                    ASSERT_FALSE(s.contains(g[a], g[b]));
                }
    }
}

TEST(CoverAlgebra, UncoveredPointFoundOnlyWhereThereIsOne) {
    // Against the points: a cube with a point outside g is shown uncovered given steps enough, a
    // covered one never is, and with no steps nothing is shown.
    std::mt19937 rng(7);
    int shown = 0;
    for (int trial = 0; trial < 60; ++trial) {
        Space s(5 + trial % 4, 1 + trial % 3);
        Cover g = randomCover(s, rng, 6 + trial % 9, true);
        std::vector<Word> c = randomCube(s, rng, true);
        // By brute force, hole is set when some pair of c lies in no cube of g.
        bool hole = false;
        for (unsigned x = 0; x < (1U << s.inputs()) && !hole; ++x)
            for (int j = 0; j < s.outputs() && !hole; ++j)
                if (holds(s, c.data(), x, j)) {
                    bool inG = false;
                    for (std::size_t k = 0; k < g.size() && !inG; ++k) inG = holds(s, g[k], x, j);
                    hole = !inG;
                }
        // A limit of 1 << 20 steps is taken to decide every case here. With a limit of 0 the
        // answer must be false, even for a cube with a hole.
        ASSERT_EQ(uncoveredPointFound(s, c.data(), g, 1 << 20), hole) << "trial " << trial;
        ASSERT_FALSE(uncoveredPointFound(s, c.data(), g, 0)) << "trial " << trial;
        shown += hole ? 1 : 0;
    }
    // Bounds on the number of holes seen make sure both answers were exercised.
    EXPECT_GT(shown, 10);
    EXPECT_LT(shown, 50);
}

TEST(CubeIndex, CandidatesHoldEveryCubeThatMeetsOrIsNear) {
    // The index's answers are supersets of the exact ones, and no wider than the cubes filed; a
    // cube taken out of the index is no longer offered.
    std::mt19937 rng(11);
    std::vector<Word> may, near;
    for (int trial = 0; trial < 40; ++trial) {
        // Up to 42 inputs and 70 outputs, so cubes span several words.
        Space s(3 + trial % 40, 1 + trial % 70);  // several input and output words
        Cover f = randomCover(s, rng, 1 + trial * 4, trial % 2 == 0);
        CubeIndex index(s, f.size());
        // Cube 0 is filed again with false, which must take it out of the index.
        for (std::size_t k = 0; k < f.size(); ++k) index.file(k, f[k], true);
        index.file(0, f[0], false);
        for (int q = 0; q < 20; ++q) {
            std::vector<Word> c = randomCube(s, rng, q % 2 == 0);
            index.mayMeet(c.data(), may);
            index.mayBeNear(c.data(), near);
            for (std::size_t k = 0; k < f.size(); ++k) {
                // Cube k is bit k%64 of word k/64; for example, cube 70 is bit 6 of word 1.
                bool inMay = (may[k / 64] >> (k % 64)) & 1U;
                bool inNear = (near[k / 64] >> (k % 64)) & 1U;
                if (k == 0) {
                    ASSERT_FALSE(inMay);
                    continue;
                }
                if (s.intersects(f[k], c.data())) {
                    ASSERT_TRUE(inMay) << trial << " " << k;
                }
                if (s.distance(f[k], c.data()) <= 1) {
                    ASSERT_TRUE(inNear) << trial << " " << k;
                }
            }
            // Bits past the last cube, up to the end of the last word, must stay clear.
            for (std::size_t k = f.size(); k < may.size() * 64; ++k) {
                ASSERT_FALSE((may[k / 64] >> (k % 64)) & 1U);
                ASSERT_FALSE((near[k / 64] >> (k % 64)) & 1U);
            }
        }
    }
}

TEST(Expand, GivesPrimesNoneInsideAnother) {
    // Over the points (9 inputs) and over cube lists (18 inputs): every cube EXPAND returns stays
    // off the OFF-set, cannot grow by any part, and lies inside no other.
    std::mt19937 rng(13);
    for (int trial = 0; trial < 16; ++trial) {
        Space s(trial % 2 == 0 ? 9 : 18, 1 + trial % 3);
        Cover on = randomCover(s, rng, 10 + trial * 3, trial % 4 < 2);
        // The OFF-set is the complement of on as a cube list, and expand grows the cubes against
        // it.
        Cover off = complement(s, on);
        Cover e = expand(s, on, off);
        std::vector<Word> grown(static_cast<std::size_t>(s.words()));
        auto meetsOff = [&](const Word* c) {
            for (std::size_t k = 0; k < off.size(); ++k)
                if (s.intersects(c, off[k])) return true;
            return false;
        };
        for (std::size_t i = 0; i < e.size(); ++i) {
            ASSERT_FALSE(meetsOff(e[i])) << trial;
            for (int k = 0; k < s.words(); ++k)
                for (Word bits = s.full()[k] & ~e[i][k]; bits; bits &= bits - 1) {
                    std::copy_n(e[i], s.words(), grown.data());
                    grown[static_cast<std::size_t>(k)] |= Word{1} << std::countr_zero(bits);
                    ASSERT_TRUE(meetsOff(grown.data())) << "trial " << trial << " cube " << i << " can grow";
                }
            for (std::size_t j = 0; j < e.size(); ++j)
                if (j != i) {
                    ASSERT_FALSE(s.contains(e[j], e[i])) << "trial " << trial;
                }
        }
        // And the cover still holds the ON-set.
        for (std::size_t i = 0; i < on.size(); ++i) ASSERT_TRUE(coveredBy(s, on[i], e)) << trial;
    }
}

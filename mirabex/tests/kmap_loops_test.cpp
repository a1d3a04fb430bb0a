// The tutor's loops: the prime implicants, the two cover selections and the order the loops are
// shown in.

#include "mirabex/model/kmap_loops.h"
#include "mirabex/tests/mirabex_test_util.h"

#include <gtest/gtest.h>

namespace mirabex {
namespace {

using namespace testing;

std::vector<std::string> loopTexts(const TutorValues& v) {
    std::vector<std::string> out;
    for (const Term& t : computeKMapLoops(v).loops) out.push_back(t.text());
    return out;
}

TEST(KMapLoops, EdgeTables) {
    EXPECT_TRUE(computeKMapLoops(rows({})).noPrime());
    EXPECT_EQ(loopTexts(codes("1X11111X11111111")), std::vector<std::string>{"----"});
    // Don't cares and zeros: primes, but nothing to cover.
    const KMapLoops dc = computeKMapLoops(codes("X00X0X00000X000X"));
    EXPECT_FALSE(dc.noPrime());
    EXPECT_TRUE(dc.loops.empty());
    // The four corners: one block of 4 with D and B absent.
    EXPECT_EQ(loopTexts(rows({0, 2, 8, 10})), std::vector<std::string>{"-0-0"});
    // The checkerboard: eight single cells.
    EXPECT_EQ(loopTexts(rows({1, 2, 4, 7, 8, 11, 13, 14})).size(), 8u);
}

TEST(KMapLoops, LargestFirstAndLaterDiscoveriesFirstAmongEquals) {
    // 1s at rows 0..3 and 5, 13: the block 00-- first, then the pair -101.
    EXPECT_EQ(loopTexts(rows({0, 1, 2, 3, 5, 13})), (std::vector<std::string>{"00--", "-101"}));
    // Two blocks of 4 found in the order 0-0- then -0-1... shown the other way round.
    const auto loops = loopTexts(codes("1101X1100X11000X"));
    ASSERT_EQ(loops.size(), 4u);
    EXPECT_EQ(loops[0], "-0-1");
    EXPECT_EQ(loops[1], "0-0-");
    for (std::size_t i = 1; i < loops.size(); ++i) {
        const auto dashes = [](const std::string& s) { return std::count(s.begin(), s.end(), '-'); };
        EXPECT_GE(dashes(loops[i - 1]), dashes(loops[i]));
    }
}

TEST(KMapLoops, SecondSelectionOnlyWhenItKeepsFewer) {
    const TutorValues v = codes("X1XX1101X0X1XXXX");
    const auto primes = primeTerms(v);
    const auto first = selectCover(primes, v, true);
    const auto second = selectCover(primes, v, false);
    EXPECT_EQ(std::count(first.begin(), first.end(), true), 3);
    EXPECT_EQ(std::count(second.begin(), second.end(), true), 2);
    EXPECT_EQ(computeKMapLoops(v).selected, second);
    // The cyclic cover: both selections keep three, so the first is used.
    const TutorValues cyclic = rows({0, 1, 2, 5, 6, 7});
    const auto p = primeTerms(cyclic);
    EXPECT_EQ(computeKMapLoops(cyclic).selected, selectCover(p, cyclic, true));
}

TEST(KMapLoops, EverySelectionCoversExactlyTheOnes) {
    corvessa::RandomSource random(5);
    for (int i = 0; i < 300; ++i) {
        const TutorValues v = randomTutorValues(random);
        const KMapLoops l = computeKMapLoops(v);
        for (int r = 0; r < kRows; ++r) {
            const bool covered =
                std::any_of(l.loops.begin(), l.loops.end(), [r](const Term& t) { return t.covers(r); });
            const auto value = v[static_cast<std::size_t>(r)];
            if (value != kDontCare) {
                EXPECT_EQ(covered, value == kHigh) << valuesCodes(v) << " row " << r;
            }
        }
    }
}

}  // namespace
}  // namespace mirabex

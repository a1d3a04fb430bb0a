#include "pelicor/core/kmap_solver.h"

#include "pelicor/core/tests/kmap_test_util.h"

#include <gtest/gtest.h>

#include <random>

namespace pelicor {
namespace {

using testing::prime;
using testing::rows;

constexpr int X = kKMapAbsent;

TEST(KMapSolve, PrimesAreListedSinglesFirstThenLargerGroups) {
    // Rows 0, 1 and 3 of a three-input map: pairs 00X and 0X1... combined in table order.
    const KMapSolution s = solveKMap(rows({0, 1, 5}), 3);
    ASSERT_EQ(s.primes.size(), 2u);
    EXPECT_EQ(s.primes[0].literals, prime({0, 0, X}).literals);
    EXPECT_EQ(s.primes[1].literals, prime({X, 0, 1}).literals);
    EXPECT_TRUE(s.primes[0].selected && s.primes[1].selected);
    EXPECT_EQ(s.terms, 2);
    EXPECT_EQ(s.literals, 4);

    // A row that combines with nothing stays a single-row prime ahead of the pairs.
    const KMapSolution t = solveKMap(rows({0, 1, 6}), 3);
    ASSERT_EQ(t.primes.size(), 2u);
    EXPECT_EQ(t.primes[0].literals, prime({1, 1, 0}).literals);
    EXPECT_EQ(t.primes[1].literals, prime({0, 0, X}).literals);
}

TEST(KMapSolve, CyclicCoverPrefersFewerLiteralsAmongEqualTermCounts) {
    // Rows 0,1,2,5,6,7 of three inputs: six two-literal primes, any three-term cover has six literals.
    const KMapSolution s = solveKMap(rows({0, 1, 2, 5, 6, 7}), 3);
    EXPECT_EQ(s.primes.size(), 6u);
    EXPECT_EQ(s.terms, 3);
    EXPECT_EQ(s.literals, 6);
}

// The cover must reproduce every 1 and no 0 of the table.
void expectCoverMatches(const std::string& values, int n) {
    const KMapSolution s = solveKMap(values, n);
    const auto value = kmapRowValues(values, n);
    const auto cover = s.cover();
    for (int r = 0; r < (1 << n); ++r) {
        bool covered = s.constant == KMapConstant::One;
        for (const auto& p : cover) covered = covered || kmapPrimeCovers(p, r, n);
        const int v = value[static_cast<std::size_t>(r)];
        if (v == 1) {
            ASSERT_TRUE(covered) << values << " n=" << n << " row " << r;
        }
        if (v == 0) {
            ASSERT_FALSE(covered) << values << " n=" << n << " row " << r;
        }
    }
    if (s.constant == KMapConstant::None) {
        ASSERT_EQ(s.terms, static_cast<int>(cover.size()));
        int literals = 0;
        for (const auto& p : cover) literals += p.literalCount(n);
        ASSERT_EQ(s.literals, literals);
    }
}

TEST(KMapSolve, EveryFourInputFunctionIsReproduced) {
    for (int f = 0; f < (1 << 16); ++f) {
        std::string v(16, '0');
        for (int r = 0; r < 16; ++r)
            if ((f >> r) & 1) v[static_cast<std::size_t>(r)] = '1';
        expectCoverMatches(v, 4);
    }
}

TEST(KMapSolve, EveryThreeInputFunctionWithDontCaresIsReproduced) {
    for (int f = 0; f < 6561; ++f) {
        std::string v(16, '0');
        int code = f;
        for (int r = 0; r < 8; ++r, code /= 3) v[static_cast<std::size_t>(r)] = "01X"[code % 3];
        expectCoverMatches(v, 3);
    }
}

TEST(KMapSolve, RandomFourInputFunctionsWithDontCaresAreReproduced) {
    std::mt19937 rng(7);
    for (int i = 0; i < 3000; ++i) {
        std::string v(16, '0');
        for (auto& ch : v) ch = "01X"[rng() % 3];
        expectCoverMatches(v, 4);
    }
}

TEST(KMapSolve, CoverTestStaysWithinTheFourLiterals) {
    // A prime holds four literals; a larger variable count must not read past them.
    const KMapPrime p = prime({1, X, X, 0});
    EXPECT_TRUE(kmapPrimeCovers(p, 8, 4));
    EXPECT_FALSE(kmapPrimeCovers(p, 9, 4));
    EXPECT_TRUE(kmapPrimeCovers(p, 8, 9));
}

}  // namespace
}  // namespace pelicor

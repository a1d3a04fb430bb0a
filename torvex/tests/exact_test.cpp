#include "torvex/exact.h"
#include "torvex/exact_cover.h"
#include "torvex/exact_rows.h"
#include "torvex/pla.h"
#include "torvex/verify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <random>
#include <sstream>
#include <tuple>

using namespace torvex;

namespace {

auto noLimit() {
    return std::chrono::steady_clock::now() + std::chrono::hours(1);
}

// Whether the chosen columns cover every row.
bool covers(const CoverMatrix& m, const std::vector<int>& chosen) {
    for (const auto& row : m.rows) {
        bool hit = false;
        for (int c : row)
            if (std::find(chosen.begin(), chosen.end(), c) != chosen.end()) hit = true;
        if (!hit) return false;
    }
    return true;
}

// The fewest columns covering every row, by trying every subset (matrices of up to 16 columns).
std::size_t bruteForceMinimum(const CoverMatrix& m) {
    std::size_t best = m.columns + 1;
    for (std::uint32_t set = 0; set < (1U << m.columns); ++set) {
        bool all = true;
        for (const auto& row : m.rows) {
            bool hit = false;
            for (int c : row)
                if ((set >> c) & 1U) hit = true;
            if (!hit) {
                all = false;
                break;
            }
        }
        if (all) best = std::min<std::size_t>(best, static_cast<std::size_t>(std::popcount(set)));
    }
    return best;
}

// A function of n inputs and m outputs given point by point: '1', '0' or '-' per (point, output).
struct Table {
    int n = 0;
    int m = 0;
    std::vector<std::string> value;  // value[point][output]

    std::string pla() const {
        std::ostringstream out;
        out << ".i " << n << "\n.o " << m << "\n.type fr\n";
        for (unsigned x = 0; x < (1U << n); ++x) {
            for (int i = 0; i < n; ++i) out << (((x >> i) & 1U) ? '1' : '0');
            out << ' ' << value[x] << "\n";
        }
        return out.str() + ".e\n";
    }
};

// A table of random values: '-' with a share drawn at random below 30 %, the rest '1' or '0'
// evenly.
Table randomTable(std::mt19937& rng, int n, int m) {
    Table t;
    t.n = n;
    t.m = m;
    int dc = static_cast<int>(rng() % 30);
    for (unsigned x = 0; x < (1U << n); ++x) {
        std::string row;
        for (int j = 0; j < m; ++j) {
            int v = static_cast<int>(rng() % 100);
            row.push_back(v < dc ? '-' : v < dc + (100 - dc) / 2 ? '1' : '0');
        }
        t.value.push_back(row);
    }
    return t;
}

// An input cube with a set of outputs, as bit masks over at most 32 inputs and outputs.
struct Term {
    std::uint32_t careMask = 0;  // inputs with a literal
    std::uint32_t careValue = 0;
    std::uint32_t outputs = 0;
    bool operator<(const Term& o) const {
        return std::tie(careMask, careValue, outputs) < std::tie(o.careMask, o.careValue, o.outputs);
    }
    bool operator==(const Term& o) const = default;
};

bool inside(const Term& c, unsigned x) {
    return (x & c.careMask) == c.careValue;
}

// Every prime of a table, found without any cube algebra: each input cube with every output it
// may drive, kept where no other such term contains it.
std::vector<Term> bruteForcePrimes(const Table& t) {
    int n = t.n;
    std::size_t cubes = 1;
    for (int i = 0; i < n; ++i) cubes *= 3;
    std::vector<Term> all;
    for (std::size_t k = 0; k < cubes; ++k) {
        Term c;
        std::size_t d = k;
        for (int i = 0; i < n; ++i, d /= 3) {
            if (d % 3 == 2) continue;
            c.careMask |= 1U << i;
            if (d % 3 == 1) c.careValue |= 1U << i;
        }
        for (int j = 0; j < t.m; ++j) {
            bool ok = true;
            for (unsigned x = 0; x < (1U << n) && ok; ++x)
                if (inside(c, x) && t.value[x][static_cast<std::size_t>(j)] == '0') ok = false;
            if (ok) c.outputs |= 1U << j;
        }
        if (c.outputs) all.push_back(c);
    }
    std::vector<Term> primes;
    for (const Term& a : all) {
        bool contained = false;
        for (const Term& b : all) {
            bool wider = (b.careMask & a.careMask) == b.careMask && (a.careValue & b.careMask) == b.careValue;
            bool moreOutputs = (a.outputs & ~b.outputs) == 0;
            if (wider && moreOutputs && (b.careMask != a.careMask || b.outputs != a.outputs))
                contained = true;
        }
        if (!contained) primes.push_back(a);
    }
    return primes;
}

// The fewest terms implementing a table, found without any covering machinery: the primes listed
// above, then the smallest set of them covering every ON pair, by iterative deepening over the
// candidates of the first uncovered pair.
std::size_t bruteForceTerms(const Table& t) {
    int n = t.n;
    std::vector<Term> primes = bruteForcePrimes(t);
    std::vector<std::pair<unsigned, int>> need;
    for (unsigned x = 0; x < (1U << n); ++x)
        for (int j = 0; j < t.m; ++j)
            if (t.value[x][static_cast<std::size_t>(j)] == '1') need.emplace_back(x, j);
    std::vector<int> times(need.size(), 0);
    auto holds = [&](const Term& c, std::size_t i) {
        return inside(c, need[i].first) && ((c.outputs >> need[i].second) & 1U);
    };
    auto fits = [&](auto&& self, int depth) -> bool {
        std::size_t open = need.size();
        for (std::size_t i = 0; i < need.size() && open == need.size(); ++i)
            if (times[i] == 0) open = i;
        if (open == need.size()) return true;
        if (depth == 0) return false;
        for (const Term& c : primes) {
            if (!holds(c, open)) continue;
            for (std::size_t i = 0; i < need.size(); ++i) times[i] += holds(c, i) ? 1 : 0;
            bool ok = self(self, depth - 1);
            for (std::size_t i = 0; i < need.size(); ++i) times[i] -= holds(c, i) ? 1 : 0;
            if (ok) return true;
        }
        return false;
    };
    for (int k = 0;; ++k)
        if (fits(fits, k)) return static_cast<std::size_t>(k);
}

}  // namespace

// ---- The covering search ----

TEST(MinimumCover, RandomMatricesMatchExhaustiveSearch) {
    std::mt19937 rng(2024);
    for (int trial = 0; trial < 400; ++trial) {
        CoverMatrix m;
        m.columns = 4 + rng() % 11;
        std::size_t rows = 3 + rng() % 25;
        int density = 15 + static_cast<int>(rng() % 40);  // percent
        for (std::size_t r = 0; r < rows; ++r) {
            std::vector<int> row;
            for (std::size_t c = 0; c < m.columns; ++c)
                if (static_cast<int>(rng() % 100) < density) row.push_back(static_cast<int>(c));
            if (row.empty()) row.push_back(static_cast<int>(rng() % m.columns));
            m.rows.push_back(row);
        }
        for (std::size_t c = 0; c < m.columns; ++c) m.tie.push_back(static_cast<int>(rng() % 3));
        std::size_t want = bruteForceMinimum(m);
        CoverSearch s = solveMinimumCover(m, m.columns + 1, noLimit());
        ASSERT_TRUE(s.complete);
        ASSERT_TRUE(s.found) << "trial " << trial;
        EXPECT_EQ(s.columns.size(), want) << "trial " << trial;
        EXPECT_TRUE(covers(m, s.columns)) << "trial " << trial;
        // Asked to beat the minimum itself, the search proves that it cannot.
        CoverSearch none = solveMinimumCover(m, want, noLimit());
        EXPECT_TRUE(none.complete);
        EXPECT_FALSE(none.found) << "trial " << trial;
    }
}

TEST(MinimumCover, IndependentBlocksAndImpossibleRows) {
    // Two copies of the cyclic 6-row, 6-column ring (each needs 3) that share no column.
    CoverMatrix ring;
    ring.columns = 12;
    for (int b = 0; b < 2; ++b)
        for (int r = 0; r < 6; ++r) ring.rows.push_back({b * 6 + r, b * 6 + (r + 1) % 6});
    CoverSearch s = solveMinimumCover(ring, 13, noLimit());
    ASSERT_TRUE(s.found && s.complete);
    EXPECT_EQ(s.columns.size(), 6U);
    EXPECT_TRUE(covers(ring, s.columns));

    CoverMatrix impossible;
    impossible.columns = 2;
    impossible.rows = {{0}, {}, {1}};
    CoverSearch t = solveMinimumCover(impossible, 3, noLimit());
    EXPECT_FALSE(t.found);
    EXPECT_TRUE(t.complete);
}

TEST(MinimumCover, ReportsASearchCutShort) {
    CoverMatrix ring;
    ring.columns = 7;
    for (int r = 0; r < 7; ++r) ring.rows.push_back({r, (r + 1) % 7});
    CoverSearch s = solveMinimumCover(ring, 8, std::chrono::steady_clock::now() - std::chrono::seconds(1));
    EXPECT_FALSE(s.complete);
}

TEST(MinimumCover, AWorkBudgetEndsTheSearchAtTheSamePlaceEveryTime) {
    std::mt19937 rng(5);
    CoverMatrix m;
    m.columns = 60;
    for (int r = 0; r < 120; ++r) {
        std::vector<int> row;
        for (int c = 0; c < 60; ++c)
            if (rng() % 100 < 8) row.push_back(c);
        if (row.empty()) row.push_back(static_cast<int>(rng() % 60));
        m.rows.push_back(row);
    }
    SearchLimits unlimited;
    CoverSearch full = solveMinimumCover(m, m.columns + 1, unlimited);
    ASSERT_TRUE(full.found && full.complete);
    for (long work : {0L, 20000L, 200000L}) {
        SearchLimits limits;
        limits.maxWork = work;
        limits.nodeSteps = 5;
        CoverSearch a = solveMinimumCover(m, m.columns + 1, limits);
        CoverSearch b = solveMinimumCover(m, m.columns + 1, limits);
        EXPECT_EQ(a.found, b.found) << work;
        EXPECT_EQ(a.columns, b.columns) << work;
        EXPECT_EQ(a.complete, b.complete) << work;
        if (a.found) {
            EXPECT_TRUE(covers(m, a.columns)) << work;
            EXPECT_GE(a.columns.size(), full.columns.size()) << work;
        }
    }
    SearchLimits none;
    none.maxWork = 0;
    EXPECT_FALSE(solveMinimumCover(m, m.columns + 1, none).complete);
    SearchLimits ample;
    ample.maxWork = 1L << 40;
    CoverSearch enough = solveMinimumCover(m, m.columns + 1, ample);
    EXPECT_TRUE(enough.complete);
    EXPECT_EQ(enough.columns.size(), full.columns.size());
}

// ---- Exact minimisation ----

TEST(ExactMinimum, RandomFunctionsMatchExhaustiveSearch) {
    std::mt19937 rng(77);
    for (int trial = 0; trial < 300; ++trial) {
        Table t = randomTable(rng, 2 + trial % 3, 1 + trial % 3);
        PlaReadResult r = parsePla(t.pla());
        ASSERT_TRUE(r.ok) << r.error;
        ExactResult e = minimiseExact(makeProblem(r.pla));
        EXPECT_TRUE(e.proven);
        EXPECT_EQ(e.cover.size(), bruteForceTerms(t)) << "trial " << trial << "\n" << t.pla();
        EXPECT_TRUE(verifyCover(r.pla, e.cover).ok) << "trial " << trial;
    }
}

TEST(ExactMinimum, AllPrimesMatchEveryMaximalTerm) {
    // Random tables, and tables made of a few cubes with plain literals only (unate in every
    // input, so the search also splits on the outputs), against the primes listed term by term.
    std::mt19937 rng(5);
    for (int trial = 0; trial < 200; ++trial) {
        Table t;
        if (trial % 2 == 0) {
            t = randomTable(rng, 2 + trial % 4, 1 + trial % 4);
        } else {
            t.n = 2 + trial % 4;
            t.m = 1 + trial % 4;
            t.value.assign(1U << t.n, std::string(static_cast<std::size_t>(t.m), '0'));
            for (int k = 0; k < 1 + trial % 5; ++k) {
                std::uint32_t care = static_cast<std::uint32_t>(rng()) & ((1U << t.n) - 1);
                std::uint32_t outs = 1U + static_cast<std::uint32_t>(rng() % ((1U << t.m) - 1));
                for (unsigned x = 0; x < (1U << t.n); ++x)
                    if ((x & care) == care)
                        for (int j = 0; j < t.m; ++j)
                            if ((outs >> j) & 1U) t.value[x][static_cast<std::size_t>(j)] = '1';
            }
        }
        PlaReadResult r = parsePla(t.pla());
        ASSERT_TRUE(r.ok) << r.error;
        Problem p = makeProblem(r.pla);
        Cover onAndDc = p.on;
        onAndDc.append(p.dontCare);
        std::vector<Term> want = bruteForcePrimes(t);
        std::sort(want.begin(), want.end());
        // Free primes of an input split from the meets of the halves' primes, and (limit 0) from
        // the primes of the halves' product.
        for (std::size_t pairwise : {kPairwiseMeets, std::size_t{0}}) {
            Cover primes = allPrimes(p.space, onAndDc, pairwise);
            std::vector<Term> got;
            for (std::size_t i = 0; i < primes.size(); ++i) {
                Term c;
                for (int v = 0; v < t.n; ++v) {
                    unsigned b = Space::inputBits(primes[i], v);
                    if (b == 3) continue;
                    c.careMask |= 1U << v;
                    if (b == 2) c.careValue |= 1U << v;
                }
                for (int j = 0; j < t.m; ++j)
                    if (p.space.hasOutput(primes[i], j)) c.outputs |= 1U << j;
                got.push_back(c);
            }
            std::sort(got.begin(), got.end());
            EXPECT_EQ(got, want) << "trial " << trial << " pairwise " << pairwise << "\n" << t.pla();
        }
    }
}

TEST(ExactMinimum, ProvenOnProblemsTooWideToListPoints) {
    // A random table over inputs 0..3 with 16 more inputs it does not depend on: too many points
    // to list, so the covering rows come from splitting the ON cubes along the primes.
    std::mt19937 rng(31);
    for (int trial = 0; trial < 40; ++trial) {
        Table t = randomTable(rng, 3 + trial % 2, 1 + trial % 3);
        std::ostringstream text;
        text << ".i " << t.n + 16 << "\n.o " << t.m << "\n.type fr\n";
        for (unsigned x = 0; x < (1U << t.n); ++x) {
            for (int i = 0; i < t.n; ++i) text << (((x >> i) & 1U) ? '1' : '0');
            text << std::string(16, '-') << ' ' << t.value[x] << "\n";
        }
        PlaReadResult r = parsePla(text.str() + ".e\n");
        ASSERT_TRUE(r.ok) << r.error;
        ExactResult e = minimiseExact(makeProblem(r.pla));
        EXPECT_TRUE(e.proven) << "trial " << trial;
        EXPECT_EQ(e.cover.size(), bruteForceTerms(t)) << "trial " << trial << "\n" << t.pla();
        EXPECT_TRUE(verifyCover(r.pla, e.cover).ok) << "trial " << trial;
    }
}

// A function's primes and a cover of some of them named by their input parts, for the tests of the
// rows: a row is read back as the sorted texts of the primes it lists.
struct RowFixture {
    Problem p;
    Cover primes;
    Cover cover;

    RowFixture(const char* pla, const std::vector<const char*>& names) {
        PlaReadResult r = parsePla(pla);
        EXPECT_TRUE(r.ok) << r.error;
        p = makeProblem(r.pla);
        Cover onAndDc = p.on;
        onAndDc.append(p.dontCare);
        primes = allPrimes(p.space, onAndDc);
        cover = Cover(p.space.words());
        for (const char* want : names)
            for (std::size_t i = 0; i < primes.size(); ++i)
                if (text(primes[i]) == want) cover.push(primes[i]);
        EXPECT_EQ(cover.size(), names.size()) << pla;
    }
    std::string text(const Word* cube) const {
        std::string out;
        for (int v = 0; v < p.space.inputs(); ++v) out += "01-"[Space::inputBits(cube, v) - 1];
        return out;
    }
    std::vector<std::vector<std::string>> texts(const std::vector<std::vector<int>>& rows) const {
        std::vector<std::vector<std::string>> out;
        for (const auto& row : rows) {
            std::vector<std::string> names;
            for (int col : row) names.push_back(text(primes[static_cast<std::size_t>(col)]));
            std::sort(names.begin(), names.end());
            out.push_back(names);
        }
        return out;
    }
};

struct RowCase {
    const char* pla;
    std::vector<const char*> cover;
    std::vector<std::vector<std::string>> rows;  // the rows expected, in order
};

TEST(ExactMinimum, OwnRowsListThePrimesOfAPointOnlyOneCubeHolds) {
    // One row for each cube of the cover with a care point no other cube of it holds.
    const RowCase cases[] = {
        {".i 3\n.o 1\n1-- 1\n-1- 1\n.e\n", {"1--", "-1-"}, {{"1--"}, {"-1-"}}},
        // Majority: each prime holds one point alone.
        {".i 3\n.o 1\n11- 1\n1-1 1\n-11 1\n.e\n", {"11-", "1-1", "-11"}, {{"11-"}, {"1-1"}, {"-11"}}},
        // The points only 1-- holds are don't cares: it gives no row.
        {".i 3\n.o 1\n1-- 1\n-1- 1\n10- -\n.e\n", {"1--", "-1-"}, {{"-1-"}}},
    };
    for (const RowCase& c : cases) {
        RowFixture f(c.pla, c.cover);
        EXPECT_EQ(f.texts(ownRows(f.p.space, f.primes, f.cover, f.p.dontCare)), c.rows) << c.pla;
    }
}

TEST(ExactMinimum, MissedRowsListThePrimesOfAPointTheCoverLeaves) {
    // One row for each ON cube with a care point the cover misses.
    const RowCase cases[] = {
        {".i 3\n.o 1\n1-- 1\n-1- 1\n.e\n", {}, {{"1--"}, {"-1-"}}},
        {".i 3\n.o 1\n1-- 1\n-1- 1\n.e\n", {"1--"}, {{"-1-"}}},
        {".i 3\n.o 1\n1-- 1\n-1- 1\n.e\n", {"1--", "-1-"}, {}},
        // The point the cover leaves is a don't care: nothing is missed.
        {".i 3\n.o 1\n1-- 1\n-1- 1\n01- -\n.e\n", {"1--"}, {}},
    };
    for (const RowCase& c : cases) {
        RowFixture f(c.pla, c.cover);
        EXPECT_EQ(f.texts(missedRows(f.p.space, f.primes, f.p.on, f.p.dontCare, f.cover)), c.rows) << c.pla;
    }
}

TEST(ExactMinimum, KnownMinimaOfSymmetricFunctions) {
    struct Case {
        int n;
        int low;
        int high;  // the function is 1 where the number of ones lies in [low, high]
        std::size_t minimum;
    };
    // Each prime fixes `low` ones and n - high zeros; for 3 <= ones <= 6 of nine inputs, the points
    // with three ones need one prime each (C(9,3) = 84) and 84 suffice.
    const Case cases[] = {{9, 3, 6, 84}, {4, 1, 3, 4}, {5, 2, 3, 10}};
    for (const Case& c : cases) {
        Table t;
        t.n = c.n;
        t.m = 1;
        for (unsigned x = 0; x < (1U << c.n); ++x) {
            int ones = std::popcount(x);
            t.value.emplace_back(ones >= c.low && ones <= c.high ? "1" : "0");
        }
        PlaReadResult r = parsePla(t.pla());
        ASSERT_TRUE(r.ok);
        ExactResult e = minimiseExact(makeProblem(r.pla));
        EXPECT_TRUE(e.proven) << c.n;
        EXPECT_EQ(e.cover.size(), c.minimum) << c.n << " inputs, " << c.low << ".." << c.high;
        EXPECT_TRUE(verifyCover(r.pla, e.cover).ok);
    }
}

TEST(ExactMinimum, OutputNamesLineDoesNotSwallowTerms) {
    // Fewer output names than outputs: the names end with their line, the terms after it stay
    // terms. (Read past the line end, the two terms below would become names and the function
    // would lose them.)
    const char* text = ".i 2\n.o 2\n.ob x\n.p 3\n10 10\n01 01\n11 11\n.e\n";
    PlaReadResult r = parsePla(text);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.pla.on.size(), 3U);
    ExactResult e = minimiseExact(makeProblem(r.pla));
    EXPECT_TRUE(e.proven);
    EXPECT_EQ(e.cover.size(), 2U);
    EXPECT_TRUE(verifyCover(r.pla, e.cover).ok);

    // The benchmark file with this shape (.o 23, 15 names): its minimum with all 43 terms is 41.
    std::string path = std::string(CORVESSA_SOURCE_DIR) + "/torvex/tests/data/examples/newxcpla1";
    PlaReadResult file = readPlaFile(path);
    ASSERT_TRUE(file.ok) << file.error;
    ExactResult f = minimiseExact(makeProblem(file.pla));
    EXPECT_TRUE(f.proven);
    EXPECT_EQ(f.cover.size(), 41U);
    EXPECT_TRUE(verifyCover(file.pla, f.cover).ok);
}

/*
 * Tests the Quine–McCluskey minimiser in call order. initPrime sorts a table's ON and don't-care
 * rows into groups by count of ones and combines neighbouring groups into further lists. initMini
 * then gathers the primes, and chooseCover takes essential primes followed by greedy passes whose
 * result minimalCover returns. The helpers render lists and covers as text for direct comparison.
 * One random test rebuilds the lists and the cover through a literal pairwise scan and demands
 * identical order and flags. Another drives the progress callbacks to check stopping, a nested
 * request and the reported figures.
 */
#include "pelicor/core/quine_mccluskey.h"

#include "common/model/random_source.h"
#include "pelicor/core/truth_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace pelicor;

namespace {

// Builds a table of n inputs from one digit per row, row 0 first; initTruth prepares the table
// before the codes are set.
TTruthTable tableOf(int n, const std::string& codes) {
    TTruthTable t;
    t.inputCount = n;
    t.initTruth();
    for (std::size_t r = 0; r < codes.size(); ++r)
        t.setCode(static_cast<int>(r), static_cast<std::uint8_t>(codes[r] - '0'));
    return t;
}

std::vector<std::string> texts(const std::vector<TImplicant>& terms, int n) {
    std::vector<std::string> out;
    for (const auto& t : terms) out.push_back(t.text(n));
    return out;
}

// Lists as text: one string per list, groups separated by "|", terms by blanks, combined ones marked "'".
std::vector<std::string> listsText(const QuineMcCluskey& qm) {
    std::vector<std::string> out;
    for (const auto& list : qm.lists()) {
        if (list.empty()) continue;
        std::string s;
        for (std::size_t g = 0; g < list.size(); ++g) {
            if (g) s += " |";
            for (const auto& t : list[g]) s += " " + t.text(qm.inputCount()) + (t.combined ? "'" : "");
        }
        out.push_back(s.substr(1));
    }
    return out;
}

std::vector<std::string> coverTexts(const QuineMcCluskey& qm) {
    return texts(qm.minimalCover(), qm.inputCount());
}

// The cover reproduces the table: every ON row covered, no OFF row covered.
void expectCoverMatches(const QuineMcCluskey& qm, const TTruthTable& t) {
    const auto cover = qm.minimalCover();
    for (int r = 0; r < (1 << t.inputCount); ++r) {
        const bool covered =
            std::any_of(cover.begin(), cover.end(), [&](const TImplicant& p) { return p.covers(r); });
        if (t.code(r) == 1) {
            EXPECT_TRUE(covered) << "row " << r;
        } else if (t.code(r) == 0) {
            EXPECT_FALSE(covered) << "row " << r;
        }
    }
}

}  // namespace

TEST(QuineMcCluskey, TwoInputRowsOneToThree) {
    const auto t = tableOf(2, "0111");
    QuineMcCluskey qm;
    ASSERT_EQ(qm.initPrime(t), PrimeOutcome::Done);
    EXPECT_EQ(listsText(qm), (std::vector<std::string>{"01' 10' | 11'", "-1 1-"}));
    // Terms from single rows keep their row number: the first term of list 1 is row 1.
    EXPECT_EQ(qm.lists()[0][0][0].rowNumber, 1);
    qm.initMini();
    EXPECT_EQ(texts(qm.primes(), 2), (std::vector<std::string>{"-1", "1-"}));
    const auto chart = qm.chooseCover();
    // Columns are the ON rows only. Row 3 lies under both -1 and 1-, so its count is 2, and
    // cover() lists the indices of the chosen primes.
    EXPECT_EQ(chart.minterms, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(chart.coverCount, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(chart.cover(), (std::vector<int>{0, 1}));
    // Column 1 (row 1) has only -1 and column 2 (row 2) only 1-; each covers one column left open.
    EXPECT_EQ(chart.choices, (std::vector<QmChoice>{{0, true, 0, 2}, {1, true, 1, 1}}));
}

TEST(QuineMcCluskey, CyclicCaseTakesTheLastOfTheBestOnEachPass) {
    // Rows 0, 1, 2, 5, 6, 7 of three inputs.
    TTruthTable c = tableOf(3, "11100111");
    QuineMcCluskey qm;
    ASSERT_EQ(qm.initPrime(c), PrimeOutcome::Done);
    EXPECT_EQ(listsText(qm), (std::vector<std::string>{"000' | 001' 010' | 101' 110' | 111'",
                                                       "00- 0-0 | -01 -10 | 1-1 11-"}));
    qm.initMini();
    EXPECT_EQ(qm.primes().size(), 6u);
    const auto chart = qm.chooseCover();
    // Each column is covered by exactly two primes, so none is essential and every prime comes
    // from a greedy pass.
    EXPECT_TRUE(std::none_of(chart.choices.begin(), chart.choices.end(),
                             [](const QmChoice& choice) { return choice.essential; }));
    // Pass 1: all cover two; the last, 11-, wins. Pass 2: 00- 0-0 -01 cover two; -01 wins. Pass 3: 0-0.
    EXPECT_EQ(coverTexts(qm), (std::vector<std::string>{"11-", "-01", "0-0"}));
    expectCoverMatches(qm, c);
}

TEST(QuineMcCluskey, AllOnesGiveTheConstantOne) {
    const auto t = tableOf(3, "11111111");
    QuineMcCluskey qm;
    ASSERT_EQ(qm.initPrime(t), PrimeOutcome::Done);
    qm.initMini();
    // All eight rows merge into a single all-dash prime, which is also the whole cover.
    EXPECT_EQ(texts(qm.primes(), 3), (std::vector<std::string>{"---"}));
    EXPECT_EQ(coverTexts(qm), (std::vector<std::string>{"---"}));
}

TEST(QuineMcCluskey, DontCaresWidenThePrimesButAreNoColumns) {
    // Row 3 is the only 1; rows 1, 2 and 0 are don't cares; a file's code 9 counts as one too.
    const auto t = tableOf(2, "9331");
    QuineMcCluskey qm;
    ASSERT_EQ(qm.initPrime(t), PrimeOutcome::Done);
    // The code-9 row keeps its row number 0 and is flagged as a don't care.
    EXPECT_EQ(qm.lists()[0][0][0].rowNumber, 0);
    EXPECT_TRUE(qm.lists()[0][0][0].dontCare);
    // The first term of list 1 group 2 (row 1, code 3) carries -1 instead of a row number.
    EXPECT_EQ(qm.lists()[0][1][0].rowNumber, -1);
    qm.initMini();
    EXPECT_EQ(texts(qm.primes(), 2), (std::vector<std::string>{"--"}));
    const auto chart = qm.chooseCover();
    // Don't-care rows help form the "--" prime, but only row 3 becomes a column.
    EXPECT_EQ(chart.minterms, (std::vector<int>{3}));
    EXPECT_EQ(coverTexts(qm), (std::vector<std::string>{"--"}));
}

TEST(QuineMcCluskey, NoOnRowAndNoTerms) {
    EXPECT_EQ(noLogicHighMessage('F'), "No Logic High Values!\rOutput F = 0\rCircuit is connected to 0V");
    // A table of zeros and don't cares has no ON row.
    EXPECT_FALSE(tableOf(2, "0330").hasOnRow());
    QuineMcCluskey qm;
    // An all-zero table gives NoTerms, leaves the minimiser failed and idle, and later calls
    // return empty results.
    EXPECT_EQ(qm.initPrime(tableOf(2, "0000")), PrimeOutcome::NoTerms);
    EXPECT_TRUE(qm.failed());
    EXPECT_FALSE(qm.computing());
    qm.initMini();
    EXPECT_TRUE(qm.primes().empty());
    EXPECT_TRUE(qm.chooseCover().choices.empty());
}

TEST(QuineMcCluskey, SamePairMakingOneTermTwiceKeepsOneCopy) {
    // Rows 0..3: list 3 gets "0--" from 00- with 01- and again from 0-0 with 0-1; one copy stays.
    const auto t = tableOf(3, "11110000");
    QuineMcCluskey qm;
    ASSERT_EQ(qm.initPrime(t), PrimeOutcome::Done);
    // The second "0--" made in list 3 is dropped, so list 3 holds a single term.
    EXPECT_EQ(listsText(qm),
              (std::vector<std::string>{"000' | 001' 010' | 011'", "00-' 0-0' | 0-1' 01-'", "0--"}));
}

TEST(QuineMcCluskey, GroupsOpenOnlyForPairsThatCombine) {
    // Rows 0 and 3 (ones counts 0 and 2) are neighbouring groups of list 1 but cannot combine;
    // 3 and 7 can, and their term opens group 1 of list 2.
    const auto t = tableOf(3, "10010001");
    QuineMcCluskey qm;
    ASSERT_EQ(qm.initPrime(t), PrimeOutcome::Done);
    // Row 0 combines with nothing, stays unmarked, and survives as a prime next to -11.
    EXPECT_EQ(listsText(qm), (std::vector<std::string>{"000 | 011' | 111'", "-11"}));
    qm.initMini();
    EXPECT_EQ(texts(qm.primes(), 3), (std::vector<std::string>{"000", "-11"}));
}

TEST(QuineMcCluskey, StopRequestAndProgressFigures) {
    // Six inputs with all 64 rows on, which triggers the combination callbacks checked below.
    TTruthTable t = tableOf(6, std::string(64, '1'));
    std::vector<int> bars;
    int calls = 0;
    QmProgress progress;
    progress.listBar = [&](int p) { bars.push_back(p); };
    // Returns false on its third call, which asks the run to stop.
    progress.combineBar = [&](int) { return ++calls < 3; };
    QuineMcCluskey qm;
    EXPECT_EQ(qm.initPrime(t, progress), PrimeOutcome::Stopped);
    EXPECT_TRUE(qm.failed());
    EXPECT_FALSE(qm.computing());
    EXPECT_EQ(calls, 3);
    // Ones counts 0 to 6 give list 1 seven groups, so the first figure is 20 / 7 = 2 in integer
    // division.
    EXPECT_EQ(bars.front(), 20 / 7);  // list 1 has 7 groups; pair 1

    // A second request while the events run during the combining is ignored.
    PrimeOutcome nested = PrimeOutcome::Done;
    // Calls initPrime from inside a running initPrime; the inner call returns Busy and the outer
    // run still finishes.
    progress.combineBar = [&](int) {
        nested = qm.initPrime(t);
        return true;
    };
    EXPECT_EQ(qm.initPrime(t, progress), PrimeOutcome::Done);
    EXPECT_EQ(nested, PrimeOutcome::Busy);
    EXPECT_FALSE(qm.failed());

    // Below six inputs no combination check is made.
    progress.combineBar = [&](int) { return ++calls < 3; };
    calls = 0;
    EXPECT_EQ(qm.initPrime(tableOf(5, std::string(32, '1')), progress), PrimeOutcome::Done);
    EXPECT_EQ(calls, 0);
}

TEST(QuineMcCluskey, MatchesPairwiseScanOnRandomTables) {
    // A slow, literal pairwise scan of the lists gives the same lists in the same order.
    corvessa::RandomSource random(42);
    for (int trial = 0; trial < 30; ++trial) {
        // Sizes cycle through 2 to 8 inputs. Code 1 is drawn twice as often as 0 or 3.
        const int n = 2 + trial % 7;
        TTruthTable t;
        t.inputCount = n;
        for (int r = 0; r < (1 << n); ++r)
            t.setCode(r, static_cast<std::uint8_t>(
                             std::array{0, 1, 1, 3}[static_cast<std::size_t>(random.below(4))]));
        QuineMcCluskey qm;
        // Tables with no ON or don't-care row give NoTerms and are skipped.
        if (qm.initPrime(t) != PrimeOutcome::Done) continue;

        // Thirteen lists, the same count the minimiser holds, as asserted below.
        std::vector<QmList> ref(13);
        std::vector<QmGroup> byOnes(static_cast<std::size_t>(n + 1));
        for (int r = 0; r < (1 << n); ++r)
            if (t.code(r) != 0) {
                TImplicant x;
                x.value = static_cast<std::uint16_t>(r);
                byOnes[static_cast<std::size_t>(onesCount(r))].push_back(x);
            }
        // Empty ones-count groups are left out, so neighbouring groups in a list may differ by
        // more than one in ones count.
        for (auto& g : byOnes)
            if (!g.empty()) ref[0].push_back(g);
        // A list with fewer than two groups has no pairs to combine, which ends the scan.
        for (int j = 0; j < 12 && ref[static_cast<std::size_t>(j)].size() >= 2; ++j) {
            auto& list = ref[static_cast<std::size_t>(j)];
            for (std::size_t l = 0; l + 1 < list.size(); ++l) {
                // A group opens in the next list only when this pair of groups yields its first
                // combination.
                bool opened = false;
                for (auto& s : list[l])
                    for (auto& u : list[l + 1]) {
                        int diff = 0, at = 0;
                        // Positions run 1 to n; a pair combines only when exactly one position
                        // differs.
                        for (int i = 1; i <= n; ++i)
                            if (s.code(i, n) != u.code(i, n)) ++diff, at = i;
                        if (diff != 1) continue;
                        s.combined = u.combined = 1;
                        TImplicant x;
                        x.value = s.value;
                        // Position i maps to bit n - i, so with n = 3 a difference at position 3
                        // sets dash bit 0.
                        x.dashes = static_cast<std::uint16_t>(s.dashes | (1u << (n - at)));
                        // The value bits under the dashes are cleared, so equal terms compare
                        // equal regardless of which pair made them.
                        x.value = static_cast<std::uint16_t>(x.value & ~x.dashes);
                        auto& next = ref[static_cast<std::size_t>(j + 1)];
                        if (!opened) next.emplace_back(), opened = true;
                        // A term already in the open group is not added again, as in the duplicate
                        // case above.
                        if (std::find(next.back().begin(), next.back().end(), x) == next.back().end())
                            next.back().push_back(x);
                    }
            }
        }
        ASSERT_EQ(qm.lists().size(), ref.size());
        for (std::size_t j = 0; j < ref.size(); ++j) {
            ASSERT_EQ(qm.lists()[j].size(), ref[j].size()) << "list " << j + 1;
            for (std::size_t g = 0; g < ref[j].size(); ++g) {
                ASSERT_EQ(qm.lists()[j][g].size(), ref[j][g].size());
                for (std::size_t k = 0; k < ref[j][g].size(); ++k) {
                    EXPECT_EQ(qm.lists()[j][g][k], ref[j][g][k]);
                    EXPECT_EQ(qm.lists()[j][g][k].combined, ref[j][g][k].combined);
                }
            }
        }
        qm.initMini();
        expectCoverMatches(qm, t);

        // The cover by the chart's rules, walked literally: essentials by column, then the prime whose
        // running count reaches or passes the best so far.
        const auto& primes = qm.primes();
        const auto& cols = qm.onMinterms();
        std::vector<bool> covered(cols.size(), false);
        std::vector<int> expected;
        auto take = [&](std::size_t p) {
            expected.push_back(static_cast<int>(p));
            for (std::size_t c = 0; c < cols.size(); ++c)
                if (primes[p].covers(cols[c])) covered[c] = true;
        };
        // A column covered by exactly one prime takes that prime as essential, unless an earlier
        // essential already covers it.
        for (std::size_t c = 0; c < cols.size(); ++c) {
            int count = 0;
            std::size_t first = 0;
            for (std::size_t p = 0; p < primes.size(); ++p)
                if (primes[p].covers(cols[c]) && count++ == 0) first = p;
            if (!covered[c] && count == 1) take(first);
        }
        for (;;) {
            int bestCount = 0;
            std::size_t best = 0;
            for (std::size_t p = 0; p < primes.size(); ++p) {
                int running = 0;
                for (std::size_t c = 0; c < cols.size(); ++c)
                    if (!covered[c] && primes[p].covers(cols[c]) && ++running >= bestCount)
                        best = p, bestCount = running;
            }
            // The loop stops once no prime covers an open column.
            if (bestCount == 0) break;
            take(best);
        }
        EXPECT_EQ(qm.chooseCover().cover(), expected);
    }
}

TEST(QuineMcCluskey, TwelveInputsAllOnesKeepTheAllDashPrime) {
    // Twelve inputs with all 4096 rows on must reduce to the single all-dash prime.
    std::vector<std::uint8_t> codes(4096, 1);
    QuineMcCluskey qm;
    ASSERT_EQ(qm.initPrime(12, codes), PrimeOutcome::Done);
    qm.initMini();
    EXPECT_EQ(texts(qm.primes(), 12), (std::vector<std::string>{"------------"}));
}

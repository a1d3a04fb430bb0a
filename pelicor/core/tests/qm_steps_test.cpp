// The minimiser's steps as text, on the tables whose steps are worth pinning line by line.

#include "pelicor/core/quine_mccluskey.h"

#include <gtest/gtest.h>

using namespace pelicor;

namespace {

struct StepsCase {
    const char* name;
    int n;
    std::string codes;  // digits, row 0 first
    std::string text;
};

// The edge cases of the method: rows 1..3 of two inputs (two essential primes); the cyclic case
// (no essential prime, the last of the best taken on each pass); all ones (the constant 1); one ON
// row widened by don't cares (one column, two primes through the don't-care rows, the later taken);
// only don't cares (primes but no column); no term at all; two pairs of one pair of groups making
// the same term (the second copy dropped).
const StepsCase kCases[] = {
    {"TwoInputRowsOneToThree", 2, "0111", R"(inputs 2
list 1 group 1: 01' 10'
list 1 group 2: 11'
list 2 group 1: -1 1-
combine list 1 groups 1 and 2: 01 + 11 = -1 in list 2 group 1
combine list 1 groups 1 and 2: 10 + 11 = 1- in list 2 group 1
primes: -1 1-
columns: 1 2 3
cover counts: 1 1 2
first covers: -1 1- -1
essential -1 for column 1, covers 2
essential 1- for column 2, covers 1
cover: -1 1-
)"},
    {"ThreeInputCyclic", 3, "11100111", R"(inputs 3
list 1 group 1: 000'
list 1 group 2: 001' 010'
list 1 group 3: 101' 110'
list 1 group 4: 111'
list 2 group 1: 00- 0-0
list 2 group 2: -01 -10
list 2 group 3: 1-1 11-
combine list 1 groups 1 and 2: 000 + 001 = 00- in list 2 group 1
combine list 1 groups 1 and 2: 000 + 010 = 0-0 in list 2 group 1
combine list 1 groups 2 and 3: 001 + 101 = -01 in list 2 group 2
combine list 1 groups 2 and 3: 010 + 110 = -10 in list 2 group 2
combine list 1 groups 3 and 4: 101 + 111 = 1-1 in list 2 group 3
combine list 1 groups 3 and 4: 110 + 111 = 11- in list 2 group 3
primes: 00- 0-0 -01 -10 1-1 11-
columns: 0 1 2 5 6 7
cover counts: 2 2 2 2 2 2
first covers: 00- 00- 0-0 -01 -10 1-1
pass 1: 11-, covers 2
pass 2: -01, covers 2
pass 3: 0-0, covers 2
cover: 11- -01 0-0
)"},
    {"AllOnes", 2, "1111", R"(inputs 2
list 1 group 1: 00'
list 1 group 2: 01' 10'
list 1 group 3: 11'
list 2 group 1: 0-' -0'
list 2 group 2: -1' 1-'
list 3 group 1: --
combine list 1 groups 1 and 2: 00 + 01 = 0- in list 2 group 1
combine list 1 groups 1 and 2: 00 + 10 = -0 in list 2 group 1
combine list 1 groups 2 and 3: 01 + 11 = -1 in list 2 group 2
combine list 1 groups 2 and 3: 10 + 11 = 1- in list 2 group 2
combine list 2 groups 1 and 2: 0- + 1- = -- in list 3 group 1
combine list 2 groups 1 and 2: -0 + -1 = -- in list 3 group 1, duplicate dropped
primes: --
columns: 0 1 2 3
cover counts: 1 1 1 1
first covers: -- -- -- --
essential -- for column 0, covers 4
cover: --
)"},
    {"OneRowWithDontCares", 3, "00030031", R"(inputs 3
list 1 group 1: 011*' 110*'
list 1 group 2: 111'
list 2 group 1: -11 11-
combine list 1 groups 1 and 2: 011 + 111 = -11 in list 2 group 1
combine list 1 groups 1 and 2: 110 + 111 = 11- in list 2 group 1
primes: -11 11-
columns: 7
cover counts: 2
first covers: -11
pass 1: 11-, covers 1
cover: 11-
)"},
    {"OnlyDontCares", 2, "0330", R"(inputs 2
list 1 group 1: 01* 10*
primes: 01 10
columns:
cover counts:
first covers:
cover:
)"},
    {"NoTerms", 2, "0000", R"(inputs 2
no terms
)"},
    {"DuplicateCombinations", 3, "11110000", R"(inputs 3
list 1 group 1: 000'
list 1 group 2: 001' 010'
list 1 group 3: 011'
list 2 group 1: 00-' 0-0'
list 2 group 2: 0-1' 01-'
list 3 group 1: 0--
combine list 1 groups 1 and 2: 000 + 001 = 00- in list 2 group 1
combine list 1 groups 1 and 2: 000 + 010 = 0-0 in list 2 group 1
combine list 1 groups 2 and 3: 001 + 011 = 0-1 in list 2 group 2
combine list 1 groups 2 and 3: 010 + 011 = 01- in list 2 group 2
combine list 2 groups 1 and 2: 00- + 01- = 0-- in list 3 group 1
combine list 2 groups 1 and 2: 0-0 + 0-1 = 0-- in list 3 group 1, duplicate dropped
primes: 0--
columns: 0 1 2 3
cover counts: 1 1 1 1
first covers: 0-- 0-- 0-- 0--
essential 0-- for column 0, covers 4
cover: 0--
)"},
};

class QmStepsText : public ::testing::TestWithParam<StepsCase> {};

TEST_P(QmStepsText, MatchesTheGoldenText) {
    const StepsCase& c = GetParam();
    std::vector<std::uint8_t> codes;
    for (char d : c.codes) codes.push_back(static_cast<std::uint8_t>(d - '0'));
    EXPECT_EQ(qmStepsText(quineMcCluskeySteps(c.n, codes)), c.text);
}

INSTANTIATE_TEST_SUITE_P(Tables, QmStepsText, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(QmSteps, CombinationsNameTheirTermsByPlace) {
    // Rows 0..3 of three inputs: in list 2, 0-0 (group 1, second term) with 0-1 (group 2, first term)
    // makes 0-- again; the dropped copy points at the first one, made by 00- and 01-.
    const std::vector<std::uint8_t> codes{1, 1, 1, 1, 0, 0, 0, 0};
    const QmSteps steps = quineMcCluskeySteps(3, codes);
    ASSERT_EQ(steps.combinations.size(), 6u);
    const QmCombination& first = steps.combinations[4];
    EXPECT_EQ(first.first, (QmPlace{2, 1, 0}));
    EXPECT_EQ(first.second, (QmPlace{2, 2, 1}));
    EXPECT_EQ(first.made, (QmPlace{3, 1, 0}));
    EXPECT_TRUE(first.kept);
    const QmCombination& again = steps.combinations[5];
    EXPECT_EQ(again.first, (QmPlace{2, 1, 1}));
    EXPECT_EQ(again.second, (QmPlace{2, 2, 0}));
    EXPECT_EQ(again.made, first.made);
    EXPECT_EQ(again.term, first.term);
    EXPECT_FALSE(again.kept);

    // Without recording the same run keeps no combinations and builds the same lists.
    QuineMcCluskey qm;
    ASSERT_EQ(qm.initPrime(3, codes), PrimeOutcome::Done);
    EXPECT_TRUE(qm.combinations().empty());
    ASSERT_EQ(qm.lists().size(), steps.lists.size());
    for (std::size_t j = 0; j < steps.lists.size(); ++j) EXPECT_EQ(qm.lists()[j], steps.lists[j]);
}

}  // namespace

#include "common/model/name_rules.h"

#include <gtest/gtest.h>

using namespace corvessa;

TEST(NameRules, KeysBecomeOneUpperCaseLetterOrNothing) {
    const std::pair<char32_t, char> cases[] = {{U'b', 'B'}, {U'B', 'B'},    {U'z', 'Z'},
                                               {U'a', 'A'}, {U'3', 0},      {U' ', 0},
                                               {U'\b', 0},  {U'\u00e9', 0}, {U'[', 0}};
    for (auto [key, letter] : cases) EXPECT_EQ(nameBoxKey(key), letter) << static_cast<int>(key);
}

TEST(NameRules, BoxesSettleToALetter) {
    // Four-input dialog: anything but a letter becomes "A"; eight-input dialog: the old name.
    EXPECT_EQ(settleNameBox(U"", EmptyNamePolicy::SubstituteA, 'Q'), 'A');
    EXPECT_EQ(settleNameBox(U"3", EmptyNamePolicy::SubstituteA, 'Q'), 'A');
    EXPECT_EQ(settleNameBox(U"", EmptyNamePolicy::RestorePrevious, 'Q'), 'Q');
    EXPECT_EQ(settleNameBox(U"AB", EmptyNamePolicy::RestorePrevious, 'Q'), 'Q');
    EXPECT_EQ(settleNameBox(U"c", EmptyNamePolicy::RestorePrevious, 'Q'), 'C');
    EXPECT_EQ(settleNameBox(U"D", EmptyNamePolicy::SubstituteA, 'Q'), 'D');
}

TEST(NameRules, EveryBoxOfAnEqualPairIsRed) {
    EXPECT_EQ(duplicateNames({'A', 'B', 'C', 'A', 'Z'}),
              (std::vector<bool>{true, false, false, true, false}));
    EXPECT_EQ(duplicateNames({'A', 'A', 'A'}), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(duplicateNames({0, 0, 'B'}), (std::vector<bool>{false, false, false}));
}

TEST(NameRules, FourInputMessagesInPairOrder) {
    EXPECT_TRUE(altVarNConflicts({'A', 'B', 'C', 'D'}, 'Z').empty());
    EXPECT_EQ(altVarNConflicts({'A', 'B', 'C', 'A'}, 'Z'),
              (std::vector<std::string>{"Character [ A ] is currently used by \rVariable 1 and Variable 4"}));
    // All equal: the ten pairs in their fixed order.
    const auto all = altVarNConflicts({'X', 'X', 'X', 'X'}, 'X');
    const char* expected[] = {"Variable 1 and Variable 2",          "Variable 1 and Variable 3",
                              "Variable 1 and Variable 4",          "Variable 1 and the Output Variable",
                              "Variable 2 and Variable 3",          "Variable 2 and Variable 4",
                              "Variable 2 and the Output Variable", "Variable 3 and Variable 4",
                              "Variable 3 and the Output Variable", "Variable 4 and the Output Variable"};
    ASSERT_EQ(all.size(), 10u);
    for (std::size_t k = 0; k < 10; ++k)
        EXPECT_EQ(all[k], std::string("Character [ X ] is currently used by \r") + expected[k]);
}

TEST(NameRules, EightInputMessagesEndEachInputWithTheOutput) {
    EXPECT_EQ(altVarQConflicts({'A', 'B', 'C', 'D', 'E', 'F', 'G', 'Z'}, 'Z'),
              (std::vector<std::string>{
                  "Character [ Z ] is currently used by Variable 8 and the Output Variable"}));
    EXPECT_EQ(altVarQConflicts({'A', 'B', 'A', 'D', 'E', 'B', 'G', 'H'}, 'A'),
              (std::vector<std::string>{
                  "Character [ A ] is currently used by Variable 1 and Variable 3",
                  "Character [ A ] is currently used by Variable 1 and the Output Variable",
                  "Character [ B ] is currently used by Variable 2 and Variable 6",
                  "Character [ A ] is currently used by Variable 3 and the Output Variable"}));
    EXPECT_TRUE(altVarQConflicts({'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, 'Z').empty());
}

TEST(NameRules, InputCountStaysWithinTwoToEight) {
    const std::tuple<int, int, int> cases[] = {{8, +1, 8}, {2, -1, 2}, {4, +1, 5},
                                               {4, -1, 3}, {7, +1, 8}, {3, -1, 2}};
    for (auto [from, step, to] : cases) EXPECT_EQ(stepInputCount(from, step), to) << from << " " << step;
}

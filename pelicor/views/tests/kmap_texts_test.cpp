/*
 * Checks the K-map solver and the texts built on it. Each parameter case solves a 16-character row
 * string for n inputs, then compares the constant kind, the equation text, the cover size and the
 * text from the one-call solveKMapEquationText, so the two routes to the text must agree. The last
 * test covers the truth table and output-only texts.
 */
#include "pelicor/views/model/kmap_texts.h"

#include "pelicor/core/tests/kmap_test_util.h"

#include <gtest/gtest.h>

namespace pelicor {
namespace {

using testing::prime;
using testing::rows;

const std::string kNames = "ABCD";

// One solver case: name becomes the test suffix, values holds one character per row, and terms is
// the expected cover size.
struct SolveCase {
    std::string name;
    std::string values;
    int n;
    KMapConstant constant;
    std::string text;
    int terms;
};

class KMapSolveTest : public ::testing::TestWithParam<SolveCase> {};

TEST_P(KMapSolveTest, SolvesAsSolveDoes) {
    const SolveCase& c = GetParam();
    const KMapSolution s = solveKMap(c.values, c.n);
    EXPECT_EQ(s.constant, c.constant);
    EXPECT_EQ(kmapEquationText(s, kNames, 'Z'), c.text);
    EXPECT_EQ(static_cast<int>(s.cover().size()), c.terms);
    EXPECT_EQ(solveKMapEquationText(c.values, c.n, kNames, 'Z'), c.text);
}

// Don't cares alone count as Zero, while ones mixed only with don't cares give One. A constant
// prints with three spaces on each side of the equals sign, and an equation with two spaces before
// it and one after.
INSTANTIATE_TEST_SUITE_P(
    Functions, KMapSolveTest,
    ::testing::Values(
        SolveCase{"AllZero", std::string(16, '0'), 4, KMapConstant::Zero, "Z   =   0", 0},
        SolveCase{"AllDontCare", std::string(16, 'X'), 4, KMapConstant::Zero, "Z   =   0", 0},
        SolveCase{"ZerosAndDontCares", "0X0X0X0X0X0X0X0X", 4, KMapConstant::Zero, "Z   =   0", 0},
        SolveCase{"AllOneOrDontCare", "1XX1XXXXXXXXXXX1", 4, KMapConstant::One, "Z   =   1", 0},
        // Rows at and above 2^n are ignored.
        SolveCase{"TwoInputsAllOne", rows({0, 1, 2, 3}), 2, KMapConstant::One, "Z   =   1", 0},
        SolveCase{"TwoInputsOr", rows({1, 2, 3}), 2, KMapConstant::None, "Z  = A + B", 2},
        SolveCase{"Corners", rows({0, 2, 8, 10}), 4, KMapConstant::None, "Z  = [C]*[A]", 1},
        SolveCase{"ThreeInputCorners", rows({0, 2}), 3, KMapConstant::None, "Z  = [C]*[A]", 1},
        SolveCase{"DontCaresWiden", "1XXX000000000000", 4, KMapConstant::None, "Z  = [D]*[C]", 1},
        SolveCase{"SingleLiteral", rows({1, 3, 5, 7, 9, 11, 13, 15}), 4, KMapConstant::None, "Z  = A", 1},
        // No essential prime: the first cover found with three terms stays.
        SolveCase{"Cyclic", rows({0, 1, 2, 5, 6, 7}), 3, KMapConstant::None, "Z  = [C]*[B] + B*[A] + C*A", 3},
        SolveCase{"Checkerboard", rows({1, 2, 4, 7, 8, 11, 13, 14}), 4, KMapConstant::None,
                  "Z  = [D]*[C]*[B]*A + [D]*[C]*B*[A] + [D]*C*[B]*[A] + D*[C]*[B]*[A] + [D]*C*B*A + "
                  "D*[C]*B*A + D*C*[B]*A + D*C*B*[A]",
                  8}),
    [](const auto& param) { return param.param.name; });

TEST(KMapText, TruthTableAndOutputOnly) {
    // Columns run from the most significant input down. A digit output gets two spaces before it
    // but an X only one, and every line, the header included, ends in CR LF.
    EXPECT_EQ(kmapTruthTableText("01X1", 2, kNames, 'Z'),
              "   B A  Z\r\n"
              "0  0 0  0\r\n"
              "1  0 1  1\r\n"
              "2  1 0 X\r\n"
              "3  1 1  1\r\n");
    // Only the first 2^n characters are shown, here four of sixteen.
    EXPECT_EQ(kmapOutputOnlyText("01X1000000000000", 2, 'Z'), "Z = 01X1");
    // Characters other than 0 and 1, such as - and ?, print as X.
    EXPECT_EQ(kmapOutputOnlyText("0-1?", 2, 'Q'), "Q = 0X1X");
    const std::string t4 = kmapTruthTableText(std::string(16, '1'), 4, "PQRS", 'Y');
    EXPECT_EQ(t4.substr(0, 15), "   S R Q P  Y\r\n");
    EXPECT_EQ(t4.substr(t4.size() - 15), "F  1 1 1 1  1\r\n");
}

}  // namespace
}  // namespace pelicor

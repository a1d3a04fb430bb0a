// The quiz: loop codes from the loop's edges, placing, selecting and deleting loops, judging, the
// program's solution, the score and the test mode's table.

#include "mirabex/model/quiz.h"
#include "mirabex/tests/mirabex_test_util.h"

#include <gtest/gtest.h>

namespace mirabex {
namespace {

using namespace testing;
using corvessa::Point;

TEST(LoopCodes, EdgesGiveTheCodesOfTheTables) {
    const struct {
        int a, b;
        const char* column;
        const char* row;
    } cases[] = {
        {45, 141, "-0", "EE"},  {93, 141, "00", "EE"},  {93, 189, "0-", "EE"},  {93, 285, "--", "EE"},
        {141, 189, "01", "EE"}, {141, 237, "-1", "EE"}, {189, 237, "11", "EE"}, {189, 285, "1-", "EE"},
        {237, 285, "10", "EE"}, {237, 333, "-0", "EE"}, {93, 237, "EE", "EE"},  {104, 142, "EE", "10"},
        {104, 180, "EE", "-0"}, {142, 180, "EE", "00"}, {142, 218, "EE", "0-"}, {142, 294, "EE", "--"},
        {180, 218, "EE", "01"}, {180, 256, "EE", "-1"}, {218, 256, "EE", "11"}, {218, 294, "EE", "1-"},
        {256, 294, "EE", "10"}, {256, 332, "EE", "-0"}, {294, 332, "EE", "00"}, {142, 256, "EE", "EE"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(columnCode(c.a, c.b), c.column) << c.a << ".." << c.b;
        EXPECT_EQ(rowCode(c.a, c.b), c.row) << c.a << ".." << c.b;
    }
    EXPECT_EQ(loopCode({93, 142, 189, 218}), "0-0-");
}

SolveMapQuiz loopQuiz(const TutorValues& v = {}) {
    SolveMapQuiz q(v);
    q.setTool(QuizTool::Loop);
    return q;
}

bool place(SolveMapQuiz& q, Point from, Point to) {
    if (!q.press(from)) return false;
    q.drag(to);
    return q.release(to);
}

TEST(Placing, CornersSnapToTheGrid) {
    SolveMapQuiz q = loopQuiz();
    EXPECT_FALSE(q.checkEnabled());
    ASSERT_TRUE(place(q, {100, 150}, {180, 210}));
    EXPECT_EQ(q.loops().back(), (LoopRect{93, 142, 189, 218}));
    EXPECT_TRUE(q.checkEnabled());
    // Dragged up and left: the rectangle is normalised.
    ASSERT_TRUE(place(q, {280, 290}, {200, 230}));
    EXPECT_EQ(q.loops().back(), (LoopRect{189, 218, 285, 294}));
    // Halves go to the even neighbour: 24 of 48 pixels past a line rounds back to it.
    ASSERT_TRUE(place(q, {93 + 24, 142}, {93 + 72, 142 + 38}));
    EXPECT_EQ(q.loops().back().left, 93);
    EXPECT_EQ(q.loops().back().right, 189);
}

TEST(Placing, PressOutsideOrTooSmallIsDropped) {
    SolveMapQuiz q = loopQuiz();
    EXPECT_FALSE(q.press({90, 150}));
    EXPECT_FALSE(q.press({150, 294}));
    EXPECT_FALSE(place(q, {100, 150}, {110, 215}));  // no width after snapping
    EXPECT_TRUE(q.loops().empty());
    EXPECT_FALSE(q.checkEnabled());
    q.setTool(QuizTool::Select);
    EXPECT_FALSE(q.press({100, 150}));
}

TEST(Placing, LoopsPastAnEdgeComeBackAcross) {
    SolveMapQuiz q = loopQuiz();
    // From the last column to one cell past the right edge: the code "-0".
    ASSERT_TRUE(place(q, {240, 150}, {330, 215}));
    EXPECT_EQ(loopCode(q.loops().back()), "0--0");
    // One cell left of the map to the first column line: "-0" too.
    ASSERT_TRUE(place(q, {140, 150}, {50, 215}));
    EXPECT_EQ(loopCode(q.loops().back()), "0--0");
    // Both corners left of x = 95 move 193 to the right.
    ASSERT_TRUE(place(q, {93, 142}, {45, 218}));
    EXPECT_EQ(q.loops().back(), (LoopRect{238, 142, 286, 218}));
    // Both below y = 286 move 150 up.
    ASSERT_TRUE(place(q, {150, 290}, {240, 330}));
    EXPECT_EQ(q.loops().back().top, 144);
}

TEST(Selecting, RepeatedClicksCycleThroughOverlappingLoops) {
    SolveMapQuiz q = loopQuiz();
    ASSERT_TRUE(place(q, {93, 142}, {189, 218}));   // loop 1
    ASSERT_TRUE(place(q, {93, 142}, {285, 294}));   // loop 2, the whole map
    ASSERT_TRUE(place(q, {237, 142}, {333, 218}));  // loop 3, wrapping to the first column
    q.setTool(QuizTool::Select);
    EXPECT_TRUE(q.selectAt({120, 170}));
    EXPECT_EQ(q.selectedLoop(), 1);
    EXPECT_TRUE(q.deleteEnabled());
    EXPECT_TRUE(q.selectAt({120, 170}));
    EXPECT_EQ(q.selectedLoop(), 2);
    EXPECT_TRUE(q.selectAt({120, 170}));
    EXPECT_EQ(q.selectedLoop(), 3);  // through its copy shifted across
    EXPECT_TRUE(q.selectAt({120, 170}));
    EXPECT_EQ(q.selectedLoop(), 1);
    EXPECT_FALSE(q.selectAt({93, 142}));  // on the edge is not inside
}

TEST(Selecting, DeleteMovesTheLastLoopIntoThePlace) {
    SolveMapQuiz q = loopQuiz();
    ASSERT_TRUE(place(q, {93, 142}, {189, 218}));
    ASSERT_TRUE(place(q, {189, 218}, {285, 294}));
    ASSERT_TRUE(place(q, {93, 218}, {189, 294}));
    q.setTool(QuizTool::Select);
    ASSERT_TRUE(q.selectAt({120, 170}));
    ASSERT_TRUE(q.deleteSelected());
    ASSERT_EQ(q.loops().size(), 2u);
    EXPECT_EQ(q.loops()[0], (LoopRect{93, 218, 189, 294}));
    EXPECT_EQ(q.selectedLoop(), 0);
    EXPECT_FALSE(q.deleteEnabled());
    ASSERT_TRUE(q.selectAt({120, 250}));
    ASSERT_TRUE(q.deleteSelected());
    ASSERT_TRUE(q.selectAt({220, 250}));
    ASSERT_TRUE(q.deleteSelected());
    EXPECT_FALSE(q.checkEnabled());  // no loop left
}

struct JudgeCase {
    const char* name;
    const char* values;
    std::vector<std::string> loops;
    std::vector<std::string> lines;
    bool correct;
};

class Judging : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(Judging, LinesAndVerdict) {
    const Judgement j = judgeLoops(codes(GetParam().values), GetParam().loops);
    EXPECT_EQ(j.lines, GetParam().lines);
    EXPECT_EQ(j.correct(), GetParam().correct);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Judging,
    ::testing::Values(
        JudgeCase{"no_one_no_loop", "0X00X00000000000", {}, {}, true},
        JudgeCase{"no_one_a_loop", "0X00X00000000000", {"0-0-"}, {kCoverWrong, kNotMinimal}, false},
        JudgeCase{"right", "1100110000000000", {"0-0-"}, {}, true},
        JudgeCase{"error_loop_first_in_listing_order",
                  "1100110000000000",
                  {"EE0-", "0-0-", "EEEE"},
                  {errorLoopLine(3), errorLoopLine(1), kNotMinimal},
                  false},
        JudgeCase{"one_loop_too_many", "1100110000000000", {"0-0-", "000-"}, {kNotMinimal}, false},
        // A pair where a block of four is wanted: not covering, and no match in size either.
        JudgeCase{"misses_a_one", "1100110000000000", {"000-"}, {kCoverWrong, kNotMinimal}, false},
        JudgeCase{"misses_a_one_same_size", "11XX110000000000", {"00--"}, {kCoverWrong}, false},
        JudgeCase{"covers_a_zero", "1100110000000000", {"0---"}, {kCoverWrong, kNotMinimal}, false},
        // A loop over a don't care but no 0 is fine.
        JudgeCase{"dont_care_used", "110X110X00000000", {"0-0-"}, {}, true},
        JudgeCase{"whole_map", "1X11111111111111", {"----"}, {}, true},
        // Twelve loops: the twelfth, a size the solution lacks, is still judged.
        JudgeCase{
            "more_than_ten",
            "1111111111111111",
            {"0---", "1---", "-0--", "-1--", "--0-", "--1-", "---0", "---1", "00--", "11--", "----", "0000"},
            {kNotMinimal},
            false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Solution, FewestLoopsThenFewestVariablesInPrimeListOrder) {
    const QuizSolution s = solveQuiz(codes("1101X1100X11000X"));
    std::vector<std::string> loops;
    for (const Term& t : s.loops) loops.push_back(t.text());
    EXPECT_EQ(loops, (std::vector<std::string>{"01-0", "101-", "0-0-", "-0-1"}));
    EXPECT_EQ(s.loopCount, 4);
    EXPECT_EQ(s.literalCount, 3 + 3 + 2 + 2);
    EXPECT_TRUE(solveQuiz(codes("1X11111111111111")).wholeMap());
    EXPECT_TRUE(solveQuiz(rows({})).noPrime());
    EXPECT_TRUE(solveQuiz(rows({})).loops.empty());
}

TEST(Score, CheckAndNextQuestion) {
    SolveMapQuiz q = loopQuiz(codes("1100110000000000"));
    ASSERT_TRUE(place(q, {93, 142}, {189, 218}));
    q.check();
    EXPECT_TRUE(q.checked());
    EXPECT_EQ(q.scoreLabel(), "Correct 1 of 1");
    EXPECT_FALSE(q.checkEnabled());
    EXPECT_TRUE(q.nextQuestionEnabled());
    EXPECT_FALSE(q.press({100, 150}));  // the map is frozen
    q.nextQuestion(rows({}));
    EXPECT_EQ(q.questionLabel(), "Question 2");
    EXPECT_TRUE(q.loops().empty());
    // A later question can be checked without a loop: no 1 means no loop is the answer.
    EXPECT_TRUE(q.checkEnabled());
    q.check();
    EXPECT_EQ(q.scoreLabel(), "Correct 2 of 2");
}

TEST(TestMode, SixteenCodesAfterTheBlanks) {
    const TestModeEntry d = testModeValues(kTestModeDefault);
    ASSERT_TRUE(d.values);
    EXPECT_EQ(valuesCodes(*d.values), "0XXX0XX0XXXXXXXX");
    const TestModeEntry bad = testModeValues("0101 1");
    EXPECT_FALSE(bad.values);
    EXPECT_EQ(bad.message, "There must be 16 values in the Truth Table!\rZ = 0101 1");
}

TEST(QuizHints, SixTexts) {
    SolveMapQuiz q({});
    EXPECT_EQ(q.hintStep(), 1);
    q.hintPrevious();
    EXPECT_EQ(q.hintStep(), 1);
    for (int i = 0; i < 10; ++i) q.hintNext();
    EXPECT_EQ(q.hintStep(), 6);
    EXPECT_EQ(quizHintText(1).substr(0, 26), "Minimise the given Karnaug");
    EXPECT_NE(quizHintText(5).find("\"ONE POSSIBLE SOLUTION\""), std::string::npos);
}

}  // namespace
}  // namespace mirabex

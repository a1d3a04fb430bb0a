#include "pelicor/views/model/equation_drawing.h"
#include "common/model/recording_canvas.h"

#include <gtest/gtest.h>

namespace pelicor {
namespace {

using corvessa::DrawOp;
using corvessa::Point;
using corvessa::RecordingCanvas;
namespace colors = corvessa::colors;

// Recording canvas metrics at scale 1 (22 points = 29 pixels): cell width 14, line height 29,
// so the text line's top is at 58; at scale 3 (14 points = 19 pixels): cell 9, line 19.
EquationDrawing draw(RecordingCanvas& c, const std::string& text, int scale = 1, bool errors = true) {
    EquationDocument doc;
    doc.text = text;
    return drawEquation(c, doc, scale, errors);
}

std::vector<DrawOp> bars(const RecordingCanvas& c) {
    return c.ofKind(DrawOp::Kind::Line);
}

bool hasText(const RecordingCanvas& c, const std::string& text, Point at) {
    for (const auto& op : c.ofKind(DrawOp::Kind::Text))
        if (op.text == text && op.points[0] == at) return true;
    return false;
}

TEST(EquationDrawing, CellsAndCharacters) {
    RecordingCanvas c;
    const EquationDrawing d = draw(c, "A*B + (C@D)");
    EXPECT_EQ(d.cellWidth, 14);
    EXPECT_EQ(d.lineHeight, 29);
    EXPECT_EQ(c.ops()[0].kind, DrawOp::Kind::FillRect);
    EXPECT_EQ(c.ops()[0].rect, (corvessa::Rect{0, 0, 1024, 130}));
    EXPECT_TRUE(hasText(c, "Z =", {14, 58}));
    EXPECT_TRUE(hasText(c, "A", {42, 58}));     // cell 1 at (1 + 2) x 14
    EXPECT_TRUE(hasText(c, "\x95", {60, 58}));  // the dot at 14 x 4.25
    EXPECT_TRUE(hasText(c, "B", {70, 58}));
    EXPECT_TRUE(hasText(c, "+", {100, 58}));  // cell 5, 2 pixels right
    EXPECT_TRUE(hasText(c, "(", {133, 56}));  // cell 7, 7 right and 2 up
    EXPECT_TRUE(hasText(c, "C", {140, 58}));
    const DrawOp* plus = c.findText("\xC5");  // circled plus, Symbol font 4 points smaller
    ASSERT_NE(plus, nullptr);
    EXPECT_TRUE(plus->font.symbol);
    EXPECT_EQ(plus->font.pointSize, 18);
    EXPECT_EQ(plus->points[0].x, 154);
    EXPECT_TRUE(hasText(c, ")", {182, 56}));
    EXPECT_EQ(d.displayWidth, 11 + 1 + 2);
    EXPECT_EQ(d.scrollRange, (12 + 2) * 14 + 24);
    EXPECT_TRUE(d.checked);
    EXPECT_TRUE(d.check.ok());
}

TEST(EquationDrawing, OneBarOverAnInvertedPart) {
    RecordingCanvas c;
    const EquationDrawing d = draw(c, "[A+B]");
    ASSERT_EQ(bars(c).size(), 1u);
    EXPECT_EQ(bars(c)[0].points, (std::vector<Point>{{42, 58}, {84, 58}}));
    EXPECT_EQ(bars(c)[0].pen.color, colors::Red);
    EXPECT_EQ(bars(c)[0].pen.width, 2);
    EXPECT_EQ(d.barDepth, 1);
}

struct BarCase {
    int scale;
    int outerY;  // the outer bar of [[A]+B]; the inner one lies on the text top
    int innerY;
    int penWidth;
};

class EquationBarTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(EquationBarTest, NestedBarsStepUpBySpacing) {
    const BarCase& k = GetParam();
    RecordingCanvas c;
    const EquationDrawing d = draw(c, "[[A]+B]", k.scale);
    EXPECT_EQ(d.barDepth, 2);
    const auto lines = bars(c);
    ASSERT_EQ(lines.size(), 2u);
    const int cw = d.cellWidth;
    // The outer bar spans A+B (cells 1..3), the inner one A.
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{3 * cw, k.outerY}, {6 * cw, k.outerY}}));
    EXPECT_EQ(lines[1].points, (std::vector<Point>{{3 * cw, k.innerY}, {4 * cw, k.innerY}}));
    EXPECT_EQ(lines[0].pen.width, k.penWidth);
    // Copy area: from the top of the highest bar to the bottom of the text line.
    const corvessa::Rect area = d.copyArea();
    EXPECT_EQ(area.top, 2 * d.lineHeight - 2 * d.spacing);
    EXPECT_EQ(area.bottom, 3 * d.lineHeight);
    EXPECT_EQ(area.right, d.scrollRange);
}

INSTANTIATE_TEST_SUITE_P(Scales, EquationBarTest,
                         ::testing::Values(BarCase{1, 53, 58, 2},    // 22 points, spacing 5
                                           BarCase{2, 44, 48, 2},    // 18 points (24 pixels), spacing 4
                                           BarCase{3, 36, 38, 1}));  // 14 points, spacing 2, thin pen

TEST(EquationDrawing, AnOpenBarRunsToTheEndOfTheText) {
    RecordingCanvas c;
    draw(c, "[A+B", 1, false);
    ASSERT_EQ(bars(c).size(), 1u);
    EXPECT_EQ(bars(c)[0].points, (std::vector<Point>{{42, 58}, {84, 58}}));
}

TEST(EquationDrawing, ErrorMessageAndCaret) {
    RecordingCanvas c;
    const EquationDrawing d = draw(c, "AB");
    EXPECT_EQ(d.check.error, 2);
    const DrawOp* caret = c.findText("^");
    ASSERT_NE(caret, nullptr);
    // Under cell 2, in the bottom quarter of the text line, so that it points at the character
    // from below instead of covering it.
    EXPECT_EQ(caret->points[0], (Point{56, 58 + 3 * 29 / 4}));
    EXPECT_EQ(caret->font.color, colors::Red);
    const DrawOp* message = c.findText("Two characters without middle Operator <AB>");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->points[0], (Point{28, 97}));  // (2 x cell, 3 x line + 10)
    EXPECT_EQ(message->font.pointSize, 14);
    EXPECT_EQ(message->font.color, colors::Red);
}

TEST(EquationDrawing, CheckerOffDrawsNoMessage) {
    RecordingCanvas c;
    const EquationDrawing d = draw(c, "AB", 1, false);
    EXPECT_FALSE(d.checked);
    EXPECT_EQ(c.findText("^"), nullptr);
}

TEST(EquationDrawing, LongTextScrollsOverTheWholePicture) {
    RecordingCanvas c;
    EXPECT_EQ(draw(c, std::string(70, ' ')).scrollRange, 1024);  // (71 + 2) x 14 >= 1000
    EXPECT_EQ(draw(c, std::string(68, ' ')).scrollRange, 71 * 14 + 24);
}

TEST(EquationDrawing, CaretStaysUnderTheTextAtEveryScale) {
    for (int scale = 1; scale <= 3; ++scale) {
        RecordingCanvas c;
        const EquationDrawing d = draw(c, "A+B C", scale);
        const DrawOp* caret = c.findText("^");
        ASSERT_NE(caret, nullptr);
        const int top = 2 * d.lineHeight;
        EXPECT_GE(caret->points[0].y, top + 3 * d.lineHeight / 4) << scale;
        EXPECT_LT(caret->points[0].y, top + d.lineHeight) << scale;
        EXPECT_EQ(caret->points[0].x, (5 + 2) * d.cellWidth) << scale;  // C in cell 5
    }
}

TEST(EquationDrawing, AVeryLongTextWritesOnlyTheCellsInThePicture) {
    // A long text read from a file must not cost one text call per character far beyond the
    // picture's right edge; the measures still count every cell.
    std::string text;
    for (int i = 0; i < 50000; ++i) text += "A+";
    text += "B";
    RecordingCanvas c;
    const EquationDrawing d = draw(c, text, 3);
    EXPECT_EQ(d.displayWidth, 100001 + 1 + 2);
    EXPECT_EQ(d.scrollRange, 1024);
    const auto texts = c.ofKind(DrawOp::Kind::Text);
    EXPECT_LT(texts.size(), 1024u / 9 + 4);
    for (const auto& op : texts) EXPECT_LT(op.points[0].x, kEquationPictureWidth);
    // The error caret beyond the picture is not written either; the message is.
    EXPECT_EQ(d.check.error, kErrorTooManyTokens);
    EXPECT_NE(c.findText(kTooManyTokensMessage), nullptr);
}

TEST(EquationDrawing, TooManyInversionBarsStopsTheDrawing) {
    RecordingCanvas c;
    std::string text;
    for (int i = 0; i < 101; ++i) text += "[A]+";
    text += "A";
    const EquationDrawing d = draw(c, text);
    EXPECT_EQ(d.limitError, "Too many Inversion Bars in the Equation, (100 max)");
    EXPECT_FALSE(d.checked);
    EXPECT_EQ(bars(c).size(), 100u);
    std::string hundred;
    for (int i = 0; i < 100; ++i) hundred += "[A]+";
    RecordingCanvas c2;
    EXPECT_TRUE(draw(c2, hundred + "A").limitError.empty());
}

TEST(EquationDrawing, DisplayWidthWithoutDrawing) {
    std::string manyBars;
    for (int i = 0; i < 101; ++i) manyBars += "[A]+";
    for (const std::string text : {"", "A*B + (C@D)", "[[A]+B]", "[A+B", manyBars.c_str()}) {
        RecordingCanvas c;
        EXPECT_EQ(equationDisplayWidth(text), draw(c, text).displayWidth) << text;
        EXPECT_EQ(equationBarDepth(text), draw(c, text).barDepth) << text;
    }
}

TEST(EquationDrawing, OutputNameFromTheNames) {
    RecordingCanvas c;
    EquationDocument doc{"P+Q", "PQRSY"};
    drawEquation(c, doc, 2, true);
    EXPECT_NE(c.findText("Y ="), nullptr);
    EXPECT_EQ(c.findText("^"), nullptr);
}

}  // namespace
}  // namespace pelicor

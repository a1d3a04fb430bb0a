#include "pelicor/views/model/kmap_drawing.h"
#include "common/model/recording_canvas.h"

#include "pelicor/core/tests/kmap_test_util.h"

#include <gtest/gtest.h>

namespace pelicor {
namespace {

using testing::prime;
using testing::rows;

using corvessa::DrawOp;
using corvessa::Point;
using corvessa::RecordingCanvas;
using corvessa::Rect;
namespace colors = corvessa::colors;

constexpr int X = kKMapAbsent;

// Recording canvas: Times New Roman 16 bold is 21 pixels high and 11 wide per letter.
constexpr KMapUnits kUnits{11, 22};

TEST(KMapDrawing, Units) {
    RecordingCanvas c;
    const KMapUnits u = kmapUnits(c);
    EXPECT_EQ(u.w, 11);
    EXPECT_EQ(u.h, 22);
}

struct SpanCase {
    int high, low;
    KMapSpan span;
};

class KMapSpanTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(KMapSpanTest, TwoVariableSpans) {
    const SpanCase& k = GetParam();
    EXPECT_EQ(kmapSpan2(k.high, k.low), k.span);
}

INSTANTIATE_TEST_SUITE_P(GrayCode, KMapSpanTest,
                         ::testing::Values(SpanCase{0, 0, {0, 0, false}}, SpanCase{0, 1, {1, 1, false}},
                                           SpanCase{0, X, {0, 1, false}}, SpanCase{1, 0, {3, 3, false}},
                                           SpanCase{1, 1, {2, 2, false}}, SpanCase{1, X, {2, 3, false}},
                                           SpanCase{X, 0, {3, 0, true}}, SpanCase{X, 1, {1, 2, false}},
                                           SpanCase{X, X, {0, 3, false}}));

TEST(KMapDrawing, OneVariableSpans) {
    EXPECT_EQ(kmapSpan1(0), (KMapSpan{0, 0, false}));
    EXPECT_EQ(kmapSpan1(1), (KMapSpan{1, 1, false}));
    EXPECT_EQ(kmapSpan1(X), (KMapSpan{0, 1, false}));
}

TEST(KMapDrawing, LoopEllipses) {
    // n = 2, the cell of B = 1, A = 0: row 1, column 0.
    EXPECT_EQ(kmapLoopEllipses(prime({1, 0}), 2, kUnits), (std::vector<Rect>{{251, 70, 284, 103}}));
    // n = 4, D absent and C = 1 (rows 1..2), B and A absent (columns 0..3).
    EXPECT_EQ(kmapLoopEllipses(prime({X, 1, X, X}), 4, kUnits),
              (std::vector<Rect>{{251, 70, 284 + 99, 136}}));
    // n = 3, C = 0, A = 0 with B absent wraps on the columns: two half ellipses past the edges.
    EXPECT_EQ(kmapLoopEllipses(prime({0, X, 0}), 3, kUnits),
              (std::vector<Rect>{{218, 37, 284, 70}, {350, 37, 416, 70}}));
    // n = 4, the four corners: four ellipses.
    const auto corners = kmapLoopEllipses(prime({X, 0, X, 0}), 4, kUnits);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(corners[0], (Rect{218, 4, 284, 70}));
    EXPECT_EQ(corners[3], (Rect{350, 136, 416, 202}));
}

TEST(KMapDrawing, ClipRectangles) {
    EXPECT_EQ(kmapLoopClip(2, kUnits), (Rect{246, 31, 321, 111}));
    EXPECT_EQ(kmapLoopClip(3, kUnits), (Rect{246, 31, 387, 111}));
    EXPECT_EQ(kmapLoopClip(4, kUnits), (Rect{246, 31, 387, 177}));
}

TEST(KMapDrawing, CornersResultAndFourClippedLoops) {
    RecordingCanvas c;
    drawKMapResult(c, solveKMap(rows({0, 2, 8, 10}), 4), "ABCD", 'Z', kUnits);
    const DrawOp* eq = c.findText("Z   =");
    ASSERT_NE(eq, nullptr);
    EXPECT_EQ(eq->points[0], (Point{242, 189}));  // (22w, (7.5 + 1.1) h)
    EXPECT_EQ(eq->font.color, colors::Navy);
    EXPECT_EQ(c.findText("C")->points[0], (Point{286, 189}));
    EXPECT_EQ(c.findText("A")->points[0], (Point{308, 189}));
    EXPECT_TRUE(c.hasLine({286, 191}, {300, 191}));
    EXPECT_TRUE(c.hasLine({308, 191}, {322, 191}));
    const auto clips = c.ofKind(DrawOp::Kind::Clip);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].rect, kmapLoopClip(4, kUnits));
    const auto loops = c.ofKind(DrawOp::Kind::Ellipse);
    ASSERT_EQ(loops.size(), 4u);
    EXPECT_EQ(loops[0].pen.color, colors::Red);
    EXPECT_EQ(loops[0].pen.width, 2);
    EXPECT_FALSE(loops[0].brush.solid);
    EXPECT_EQ(c.ops().back().kind, DrawOp::Kind::ClearClip);
}

TEST(KMapDrawing, ThreeVariableLines) {
    RecordingCanvas c;
    drawKMapResult(c, solveKMap(rows({0, 1, 2, 5, 6, 7}), 3), "ABCD", 'Z', kUnits);
    EXPECT_EQ(c.findText("Z   =")->points[0], (Point{264, 132}));  // (24w, 6h)
    const auto texts = c.ofKind(DrawOp::Kind::Text);
    std::vector<Point> plus;
    for (const auto& t : texts)
        if (t.text == " +") plus.push_back(t.points[0]);
    EXPECT_EQ(plus, (std::vector<Point>{{286, 165}, {286, 198}}));  // (26w, (4.5 + 1.5t) h)
    EXPECT_EQ(c.ofKind(DrawOp::Kind::Ellipse).size(), 3u);
}

bool hasText(const RecordingCanvas& c, const std::string& text, Point at) {
    for (const auto& op : c.ofKind(DrawOp::Kind::Text))
        if (op.text == text && op.points[0] == at) return true;
    return false;
}

TEST(KMapDrawing, TruthTableBesideTheMap) {
    RecordingCanvas c;
    std::string values = rows({1, 2, 3});
    values[15] = 'X';
    drawKMapTruthTable(c, values, 4, "ABCD", 'Z', kUnits);
    EXPECT_TRUE(hasText(c, "INPUTS", {50, 1}));
    EXPECT_TRUE(hasText(c, "OUTPUT", {142, 1}));
    EXPECT_TRUE(hasText(c, "HEX", {19, 14}));
    EXPECT_TRUE(hasText(c, "D", {50, 10}));  // most significant column first, at (2c + 2.5)w
    EXPECT_TRUE(hasText(c, "A", {116, 10}));
    EXPECT_TRUE(hasText(c, "Z", {154, 10}));
    EXPECT_TRUE(hasText(c, "0", {29, 32}));    // row 0: its number centred on x = 34
    EXPECT_TRUE(hasText(c, "F", {29, 347}));   // row 15 at (15 + 2)(h - 1) - 10
    EXPECT_TRUE(hasText(c, "X", {155, 347}));  // a don't care one pixel left of a digit
    const DrawOp* zero = c.findText("0");
    EXPECT_EQ(zero->font.color, colors::Blue);
    EXPECT_TRUE(c.hasLine({58, 5}, {58, 385}));
    EXPECT_TRUE(c.hasLine({139, 5}, {139, 385}));
    std::vector<int> dashed;
    for (const auto& op : c.ofKind(DrawOp::Kind::Line))
        if (op.pen.style == corvessa::PenStyle::Dash) dashed.push_back(op.points[0].y);
    EXPECT_EQ(dashed, (std::vector<int>{32, 116, 200, 284}));
}

TEST(KMapDrawing, MapLabelsWithBarsAndCells) {
    RecordingCanvas c;
    std::string values = rows({2});
    values[8] = 'X';
    drawKMapMap(c, values, 4, "ABCD", 'Z', kUnits);
    // Row 0 is ~D~C: both letters barred; column 2 is BA: no bar.
    EXPECT_TRUE(hasText(c, "D", {223, 46}));
    EXPECT_TRUE(c.hasLine({223, 46}, {234, 46}));
    EXPECT_TRUE(hasText(c, "C", {234, 46}));
    EXPECT_TRUE(c.hasLine({234, 46}, {245, 46}));
    EXPECT_TRUE(hasText(c, "B", {325, 13}));
    EXPECT_FALSE(c.hasLine({325, 13}, {336, 13}));
    // Row 8 (D = 1, C = 0) lies in the last map row, first column; row 2 in the first row, last column.
    EXPECT_TRUE(hasText(c, "X", {264, 145}));
    EXPECT_TRUE(hasText(c, "1", {363, 46}));
    // The grid spans 4 x 4 cells of 3w by 1.5h from (22.8w, 1.7h).
    EXPECT_TRUE(c.hasLine({251, 37}, {251, 169}));
    EXPECT_TRUE(c.hasLine({251, 169}, {383, 169}));
}

TEST(KMapDrawing, ConstantResults) {
    RecordingCanvas zero;
    drawKMapResult(zero, solveKMap(std::string(16, '0'), 3), "ABCD", 'Q', kUnits);
    EXPECT_EQ(zero.findText("Q   =   0")->points[0], (Point{264, 132}));
    EXPECT_TRUE(zero.ofKind(DrawOp::Kind::Ellipse).empty());
    EXPECT_TRUE(zero.ofKind(DrawOp::Kind::Clip).empty());

    RecordingCanvas one;
    drawKMapResult(one, solveKMap(std::string(16, '1'), 4), "ABCD", 'Z', kUnits);
    EXPECT_EQ(one.findText("Z   =   1")->points[0], (Point{264, 189}));  // (24w, 8.6h)
    EXPECT_EQ(one.findText("Z   ="), nullptr);
    // The prime without literals is looped round the whole map.
    const auto loops = one.ofKind(DrawOp::Kind::Ellipse);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].rect, (Rect{251, 37, 383, 169}));
}

}  // namespace
}  // namespace pelicor

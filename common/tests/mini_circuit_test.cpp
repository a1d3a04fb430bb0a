#include "common/model/mini_circuit.h"
#include "common/model/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvessa {
namespace {

// With the recording canvas: U = 10 (Times New Roman 14 bold: 19 pixels, 9 + 1 per character),
// letter pitch q = 8 (10 points: 13 pixels, 6 per character, plus 2), K-map w = 11.
constexpr int U = 10;
int px(double units) {
    return static_cast<int>(std::lround(units * U));
}

MiniTerm term(std::vector<int> literals, std::vector<int> outputs = {}) {
    return {std::move(literals), std::move(outputs)};
}

MiniCircuit circuit(std::vector<MiniTerm> terms, int n = 4, std::string names = "ABCD") {
    MiniCircuit c;
    c.n = n;
    c.names = std::move(names);
    c.terms = std::move(terms);
    c.outputName = 'Z';
    return c;
}

struct Drawn {
    RecordingCanvas canvas;
    MiniCircuitResult result;
};

Drawn draw(MiniHost host, MiniForm form, const MiniCircuit& c, int visibleHeight = 400, int scroll = 0) {
    Drawn d;
    MiniView v;
    v.unit = host == MiniHost::KMap ? kmapUnit(d.canvas) : miniUnit(d.canvas);
    v.visibleHeight = visibleHeight;
    v.scroll = scroll;
    v.area = {0, 0, 600, visibleHeight};
    d.result = paintMiniCircuit(d.canvas, host, form, c, v);
    return d;
}

std::size_t count(const RecordingCanvas& c, DrawOp::Kind kind) {
    return c.ofKind(kind).size();
}

bool hasText(const RecordingCanvas& c, const std::string& text, Point at) {
    for (const auto& op : c.ofKind(DrawOp::Kind::Text))
        if (op.text == text && op.points[0] == at) return true;
    return false;
}

bool hasEllipse(const RecordingCanvas& c, Rect r) {
    for (const auto& op : c.ofKind(DrawOp::Kind::Ellipse))
        if (op.rect == r) return true;
    return false;
}

Pen penOfLine(const RecordingCanvas& c, Point a, Point b) {
    for (const auto& op : c.ofKind(DrawOp::Kind::Line))
        if ((op.points[0] == a && op.points[1] == b) || (op.points[0] == b && op.points[1] == a))
            return op.pen;
    return {};
}

TEST(MiniCircuit, UnitsFromTheFonts) {
    RecordingCanvas c;
    EXPECT_EQ(miniUnit(c), 10);
    EXPECT_EQ(kmapUnit(c), 11);
}

TEST(MiniCircuit, RailsNamesAndInverters) {
    const Drawn d =
        draw(MiniHost::Workspace, MiniForm::AndOr, circuit({term({1, 1, 2, 2}), term({2, 2, 0, 0})}));
    // Rail 1 is the most significant variable (D), rail 4 the least (A).
    EXPECT_TRUE(hasText(d.canvas, "D", {px(1) - 3, px(4.5)}));
    EXPECT_TRUE(hasText(d.canvas, "A", {px(7) - 3, px(4.5)}));
    EXPECT_EQ(penOfLine(d.canvas, {10, 56}, {10, 400}).color, colors::Navy);
    EXPECT_EQ(penOfLine(d.canvas, {20, 80}, {20, 400}).color, colors::Red);
    const auto polylines = d.canvas.ofKind(DrawOp::Kind::Polyline);
    ASSERT_FALSE(polylines.empty());
    EXPECT_EQ(polylines[0].points, (std::vector<Point>{{10, 60}, {20, 60}, {20, 65}}));
    const auto polygons = d.canvas.ofKind(DrawOp::Kind::Polygon);
    ASSERT_EQ(polygons.size(), 4u);
    EXPECT_EQ(polygons[0].points[0], (Point{16, 65}));
    EXPECT_EQ(polygons[0].points[2], (Point{20, 75}));
    EXPECT_TRUE(hasEllipse(d.canvas, {18, 75, 23, 80}));  // the inverter's bubble
}

TEST(MiniCircuit, SingleLiteralAndFormIsAWireToTheOutput) {
    const Drawn d = draw(MiniHost::Workspace, MiniForm::AndOr, circuit({term({2, 2, 2, 1})}));
    EXPECT_EQ(d.result.terms, 1);
    EXPECT_EQ(d.result.literalCounts, std::vector<int>{1});
    EXPECT_EQ(count(d.canvas, DrawOp::Kind::Arc), 0u);  // no gate at all
    EXPECT_TRUE(d.canvas.hasLine({70, 100}, {185, 100}));
    EXPECT_EQ(penOfLine(d.canvas, {70, 100}, {185, 100}).color, colors::Green);
    EXPECT_TRUE(d.canvas.hasLine({175, 100}, {255, 100}));
    EXPECT_TRUE(hasEllipse(d.canvas, {255, 97, 262, 104}));
    EXPECT_TRUE(hasText(d.canvas, "Z", {265, 95}));
    EXPECT_TRUE(hasText(d.canvas, "Z =", {8, 30}));
    EXPECT_TRUE(hasText(d.canvas, "A", {24, 30}));
}

TEST(MiniCircuit, SingleLiteralNandFormIsTwoTiedNands) {
    const Drawn d = draw(MiniHost::Workspace, MiniForm::NandNand, circuit({term({2, 2, 2, 1})}));
    EXPECT_EQ(count(d.canvas, DrawOp::Kind::Arc), 2u);  // the inverter NAND and the output NAND
    // The wire splits at 2n + 4 into both inputs of the first NAND.
    EXPECT_TRUE(d.canvas.hasLine({70, 100}, {120, 100}));
    EXPECT_TRUE(d.canvas.hasLine({120, 95}, {120, 105}));
    EXPECT_TRUE(d.canvas.hasLine({120, 95}, {130, 95}));
    EXPECT_TRUE(d.canvas.hasLine({120, 105}, {130, 105}));
    // The output NAND at 2n + 12 with both stubs (doubled) tied to the bus.
    EXPECT_TRUE(d.canvas.hasLine({185, 95}, {201, 95}));
    EXPECT_TRUE(d.canvas.hasLine({185, 96}, {201, 96}));
    EXPECT_TRUE(d.canvas.hasLine({185, 105}, {201, 105}));
    EXPECT_TRUE(d.canvas.hasLine({185, 95}, {185, 105}));
    EXPECT_TRUE(d.canvas.hasLine({200, 90}, {200, 110}));  // its flat input side
    EXPECT_TRUE(hasEllipse(d.canvas, {255, 97, 262, 104}));
    // Equation: the term's bar 3 pixels up and the whole right-hand side's bar 6 pixels up.
    EXPECT_EQ(penOfLine(d.canvas, {24, 27}, {31, 27}).width, 2);
    EXPECT_TRUE(d.canvas.hasLine({24, 24}, {31, 24}));
}

TEST(MiniCircuit, OneThreeLiteralTermHasNoOrGate) {
    const MiniCircuit c = circuit({term({1, 0, 1, 2})});
    const Drawn d = draw(MiniHost::Workspace, MiniForm::AndOr, c);
    EXPECT_EQ(d.result.literalCounts, std::vector<int>{3});
    EXPECT_EQ(count(d.canvas, DrawOp::Kind::Arc), 1u);
    // Wires 8 pixels apart, in rail order from the top: D true, C complemented, B true.
    EXPECT_TRUE(d.canvas.hasLine({10, 92}, {130, 92}));
    EXPECT_TRUE(d.canvas.hasLine({40, 100}, {130, 100}));
    EXPECT_TRUE(d.canvas.hasLine({50, 108}, {130, 108}));
    EXPECT_TRUE(d.canvas.hasLine({130, 90}, {130, 110}));
    const auto arcs = d.canvas.ofKind(DrawOp::Kind::Arc);
    EXPECT_EQ(arcs[0].rect, (Rect{136, 90, 156, 110}));
    EXPECT_TRUE(d.canvas.hasLine({156, 100}, {185, 100}));
    EXPECT_TRUE(d.canvas.hasLine({175, 100}, {255, 100}));
    // The equation: D, C with its bar, B.
    EXPECT_TRUE(hasText(d.canvas, "D", {24, 30}));
    EXPECT_TRUE(hasText(d.canvas, "C", {32, 30}));
    EXPECT_TRUE(d.canvas.hasLine({32, 30}, {39, 30}));
    EXPECT_TRUE(hasText(d.canvas, "B", {40, 30}));

    const Drawn n = draw(MiniHost::Workspace, MiniForm::NandNand, c);
    EXPECT_EQ(count(n.canvas, DrawOp::Kind::Arc), 2u);  // two NAND gates in series
    EXPECT_TRUE(n.canvas.hasLine({200, 90}, {200, 110}));
}

TEST(MiniCircuit, ThreeTermsFeedTheOrGateWithTheMiddleOneStraightIn) {
    const Drawn d = draw(MiniHost::Workspace, MiniForm::AndOr,
                         circuit({term({1, 1, 2, 2}), term({2, 0, 1, 2}), term({0, 2, 0, 1})}));
    EXPECT_EQ(d.result.terms, 3);
    // Gates in bands 9..11, 13..15, 17..19.
    EXPECT_TRUE(d.canvas.hasLine({130, 90}, {130, 110}));
    EXPECT_TRUE(d.canvas.hasLine({130, 170}, {130, 190}));
    // OR gate body 13..15 at 2n + 12; stubs at 13.5 and 14.5, doubled.
    EXPECT_TRUE(d.canvas.hasLine({185, 135}, {201, 135}));
    EXPECT_TRUE(d.canvas.hasLine({185, 136}, {201, 136}));
    EXPECT_TRUE(d.canvas.hasLine({185, 145}, {201, 145}));
    EXPECT_TRUE(d.canvas.hasLine({175, 140}, {205, 140}));  // the middle term, straight in
    // The double bus: down to the upper stub and up from the last term.
    EXPECT_TRUE(d.canvas.hasLine({185, 100}, {185, 135}));
    EXPECT_TRUE(d.canvas.hasLine({186, 100}, {186, 135}));
    EXPECT_TRUE(d.canvas.hasLine({185, 145}, {185, 180}));
    EXPECT_EQ(count(d.canvas, DrawOp::Kind::Polyline), 4u + 2u);  // four rail branches, two front arcs
    EXPECT_TRUE(hasEllipse(d.canvas, {255, 137, 262, 144}));
    EXPECT_TRUE(hasText(d.canvas, "Z", {265, 135}));
    // Equation: "DC +", "[C]B +", "[D][B]A".
    EXPECT_TRUE(hasText(d.canvas, " +", {42, 30}));
    EXPECT_TRUE(hasText(d.canvas, "C", {56, 30}));
    EXPECT_TRUE(d.canvas.hasLine({56, 30}, {63, 30}));
    EXPECT_TRUE(hasText(d.canvas, " +", {74, 30}));
    EXPECT_TRUE(hasText(d.canvas, "A", {104, 30}));
    EXPECT_EQ(d.result.equationLength, 16);
    EXPECT_EQ(d.result.termLastLetter, (std::vector<int>{4, 8, 13}));
    EXPECT_EQ(d.result.width, 280);
    EXPECT_EQ(d.result.height, 200);

    const Drawn n = draw(MiniHost::Workspace, MiniForm::NandNand,
                         circuit({term({1, 1, 2, 2}), term({2, 0, 1, 2}), term({0, 2, 0, 1})}));
    EXPECT_TRUE(hasText(n.canvas, "\x95", {46, 30}));
    // Each term's own overbar, 3 pixels up, from its first letter to its last letter + 7.
    EXPECT_TRUE(n.canvas.hasLine({24, 27}, {39, 27}));
    EXPECT_TRUE(n.canvas.hasLine({88, 27}, {111, 27}));
    EXPECT_EQ(penOfLine(n.canvas, {24, 27}, {39, 27}).color, colors::Red);
    EXPECT_EQ(penOfLine(n.canvas, {24, 27}, {39, 27}).width, 2);
    EXPECT_TRUE(n.canvas.hasLine({24, 24}, {111, 24}));  // over the whole right-hand side
}

TEST(MiniCircuit, TwelveLiteralTermSpreadsItsWiresAndExtendsTheInputSide) {
    const Drawn d = draw(MiniHost::Workspace, MiniForm::AndOr,
                         circuit({term(std::vector<int>(12, 1)), term({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0})},
                                 12, "ABCDEFGHIJKL"));
    // Wires 4 pixels apart over 44 pixels, about the middle line y = 100.
    EXPECT_TRUE(d.canvas.hasLine({10, 78}, {290, 78}));
    EXPECT_TRUE(d.canvas.hasLine({230, 122}, {290, 122}));
    // The input side is drawn from every wire up to the gate's top (y = 90).
    EXPECT_TRUE(d.canvas.hasLine({290, 78}, {290, 90}));
    EXPECT_TRUE(d.canvas.hasLine({290, 122}, {290, 90}));
    EXPECT_EQ(d.result.literalCounts, (std::vector<int>{12, 1}));
    // The 12 letters of the first term, then " +" and the second.
    EXPECT_TRUE(hasText(d.canvas, " +", {15 * 8 + 2, 30}));
    EXPECT_TRUE(hasText(d.canvas, "A", {17 * 8, 30}));
}

TEST(MiniCircuit, LetterIStaysCentred) {
    const Drawn d = draw(MiniHost::Workspace, MiniForm::AndOr, circuit({term({1, 2, 2, 0})}, 4, "ABCI"));
    EXPECT_TRUE(hasText(d.canvas, "I", {px(1) - 1, 45}));
    EXPECT_TRUE(hasText(d.canvas, "C", {px(3) - 3, 45}));
    EXPECT_TRUE(hasText(d.canvas, "I", {24 + 2, 30}));
    EXPECT_TRUE(hasText(d.canvas, "A", {32, 30}));
}

TEST(MiniCircuit, WorkspaceDrawsOnlyTheShownOutputsTerms) {
    MiniCircuit c =
        circuit({term({1, 1, 2, 2}, {1, 0}), term({2, 2, 0, 1}, {0, 1}), term({0, 0, 0, 0}, {3, 1})});
    c.output = 1;
    const Drawn d = draw(MiniHost::Workspace, MiniForm::AndOr, c);
    EXPECT_EQ(d.result.terms, 2);
    EXPECT_EQ(d.result.literalCounts, (std::vector<int>{2, 4}));
    // A result whose terms all lack the output's flag is the constant 0.
    c.terms = {term({0, 0, 0, 0}, {0, 0})};
    EXPECT_TRUE(draw(MiniHost::Workspace, MiniForm::AndOr, c).result.constantZero);
}

TEST(MiniCircuit, GatesOutsideTheVisibleAreaAreCulledButWiresStay) {
    const MiniCircuit c = circuit({term({1, 1, 2, 2}), term({2, 0, 1, 2}), term({0, 2, 0, 1})});
    const Drawn d = draw(MiniHost::Workspace, MiniForm::AndOr, c, 120);
    EXPECT_EQ(count(d.canvas, DrawOp::Kind::Arc), 1u);     // only the first AND gate
    EXPECT_TRUE(d.canvas.hasLine({20, 172}, {130, 172}));  // the third term's wires are still drawn
    // Scrolled by 4 units everything moves up by 40 pixels.
    const Drawn s = draw(MiniHost::Workspace, MiniForm::AndOr, c, 400, 4);
    EXPECT_TRUE(s.canvas.hasLine({130, 50}, {130, 70}));
    EXPECT_TRUE(hasText(s.canvas, "Z =", {8, -10}));
}

struct ConstantCase {
    std::string name;
    MiniHost host;
    bool one;
    std::string equation;  // the text after the output label (or the whole equation line)
    Point equationAt;
    std::string supply;
    Point supplyAt;
    Point lineFrom, lineTo;  // the supply line
    Point barFrom, barTo;
    Color barColor;
};

class MiniConstantTest : public ::testing::TestWithParam<ConstantCase> {};

TEST_P(MiniConstantTest, SupplyWiring) {
    const ConstantCase& k = GetParam();
    MiniCircuit c = circuit(k.one ? std::vector<MiniTerm>{term({2, 2, 2, 2})} : std::vector<MiniTerm>{});
    if (k.host == MiniHost::KMap) {
        c.terms = {term({1, 1, 0, 0})};  // ignored: the window's constant state decides
        c.constant = k.one ? MiniConstant::One : MiniConstant::Zero;
    }
    for (const MiniForm form : {MiniForm::AndOr, MiniForm::NandNand}) {
        const Drawn d = draw(k.host, form, c);
        EXPECT_TRUE(hasText(d.canvas, k.equation, k.equationAt)) << k.name;
        EXPECT_TRUE(hasText(d.canvas, k.supply, k.supplyAt)) << k.name;
        EXPECT_TRUE(d.canvas.hasLine(k.lineFrom, k.lineTo)) << k.name;
        const Pen bar = penOfLine(d.canvas, k.barFrom, k.barTo);
        EXPECT_EQ(bar.color, k.barColor) << k.name;
        EXPECT_EQ(bar.width, 2) << k.name;
        EXPECT_EQ(count(d.canvas, DrawOp::Kind::Arc), 0u) << k.name;
        EXPECT_EQ(d.result.constantOne, k.one) << k.name;
        EXPECT_EQ(d.result.constantZero, !k.one) << k.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Hosts, MiniConstantTest,
                         ::testing::Values(ConstantCase{"WorkspaceZero",
                                                        MiniHost::Workspace,
                                                        false,
                                                        " \"0\"",
                                                        {26, 30},
                                                        "0V",
                                                        {170, 142},
                                                        {175, 100},
                                                        {175, 140},
                                                        {165, 140},
                                                        {185, 140},
                                                        colors::Green},
                                           ConstantCase{"WorkspaceOne",
                                                        MiniHost::Workspace,
                                                        true,
                                                        " \"1\"",
                                                        {26, 30},
                                                        "5V",
                                                        {170, 48},
                                                        {175, 100},
                                                        {175, 60},
                                                        {165, 60},
                                                        {185, 60},
                                                        colors::Green},
                                           ConstantCase{"TruthTableOne",
                                                        MiniHost::TruthTable,
                                                        true,
                                                        "1",
                                                        {24, 30},
                                                        "5V",
                                                        {180, 48},
                                                        {185, 100},
                                                        {185, 60},
                                                        {175, 60},
                                                        {195, 60},
                                                        colors::Green},
                                           ConstantCase{"KMapZero",
                                                        MiniHost::KMap,
                                                        false,
                                                        "Z  =  0",
                                                        {8, 10},
                                                        "0V",
                                                        {198, 115},
                                                        {204, 73},
                                                        {204, 113},
                                                        {193, 113},
                                                        {215, 113},
                                                        colors::Navy},
                                           ConstantCase{"KMapOne",
                                                        MiniHost::KMap,
                                                        true,
                                                        "Z  =  1",
                                                        {8, 10},
                                                        "+5V",
                                                        {198, 21},
                                                        {204, 73},
                                                        {204, 33},
                                                        {193, 33},
                                                        {215, 33},
                                                        colors::Navy}),
                         [](const auto& param) { return param.param.name; });

TEST(MiniCircuit, TruthTableHostDrawsNothingForNoTerm) {
    const Drawn d = draw(MiniHost::TruthTable, MiniForm::AndOr, circuit({}));
    ASSERT_EQ(d.canvas.ops().size(), 1u);
    EXPECT_EQ(d.canvas.ops()[0].kind, DrawOp::Kind::FillRect);
    EXPECT_EQ(d.canvas.ops()[0].fill, colors::White);
}

TEST(MiniCircuit, TruthTableHostSitsOneUnitRight) {
    const Drawn d =
        draw(MiniHost::TruthTable, MiniForm::AndOr, circuit({term({1, 1, 2, 2}), term({2, 2, 0, 1})}));
    EXPECT_TRUE(hasText(d.canvas, "Z  =", {8, 30}));
    EXPECT_TRUE(d.canvas.hasLine({20, 56}, {20, 400}));       // rail 1 true at 2k
    EXPECT_TRUE(d.canvas.hasLine({140, 90}, {140, 110}));     // gates at 2n + 6
    EXPECT_TRUE(d.canvas.hasLine({195, 115}, {211, 115}));    // OR stubs from the bus at 2n + 11.5
    EXPECT_TRUE(hasEllipse(d.canvas, {265, 117, 272, 124}));  // terminal at 2n + 18.5
}

TEST(MiniCircuit, KMapHostLayout) {
    const MiniCircuit c = circuit({term({1, 1, 2, 2}), term({2, 0, 1, 2}), term({0, 2, 0, 1})});
    const Drawn d = draw(MiniHost::KMap, MiniForm::AndOr, c, 425);
    EXPECT_EQ(d.canvas.ops()[0].fill, colors::Silver);
    // Rails in fixed pixels: names at 30, true rails from 45, branch at 50, inverter at 55,
    // complement rails from 79; rail k true at 2k w.
    EXPECT_TRUE(hasText(d.canvas, "D", {19, 30}));
    EXPECT_TRUE(d.canvas.hasLine({22, 45}, {22, 425}));
    EXPECT_TRUE(d.canvas.hasLine({33, 79}, {33, 425}));
    EXPECT_EQ(d.canvas.ofKind(DrawOp::Kind::Polygon)[0].points[0], (Point{29, 55}));
    // Three terms: pitch 4, first gate top at 6 units of (w - 1) plus 3 pixels; flat side 2n + 6.4.
    EXPECT_TRUE(d.canvas.hasLine({158, 63}, {158, 83}));
    EXPECT_TRUE(d.canvas.hasLine({158, 103}, {158, 123}));
    // OR gate at 2n + 15, stubs 3.5 units long from the bus.
    EXPECT_TRUE(d.canvas.hasLine({215, 108}, {254, 108}));
    EXPECT_TRUE(d.canvas.hasLine({215, 118}, {254, 118}));
    EXPECT_TRUE(hasText(d.canvas, "Z  =", {8, 10}));
    // Equation overbars in maroon.
    EXPECT_EQ(penOfLine(d.canvas, {56, 10}, {63, 10}).color, colors::Maroon);

    // Eight terms: pitch 3 and the first gate top at 5 units.
    std::vector<MiniTerm> eight;
    for (int i = 0; i < 8; ++i) eight.push_back(term({i & 1, (i >> 1) & 1, (i >> 2) & 1, 1}));
    const Drawn e = draw(MiniHost::KMap, MiniForm::AndOr, circuit(eight), 425);
    EXPECT_TRUE(e.canvas.hasLine({158, 53}, {158, 73}));
    EXPECT_TRUE(e.canvas.hasLine({158, 263}, {158, 283}));
}

TEST(MiniCircuit, MeasureMatchesPaint) {
    const MiniCircuit c = circuit({term({1, 1, 2, 2}), term({2, 0, 1, 2})});
    RecordingCanvas r;
    MiniView v;
    v.unit = 10;
    const MiniCircuitResult m = measureMiniCircuit(r, MiniHost::Workspace, c, v);
    EXPECT_TRUE(r.ops().empty());
    const Drawn d = draw(MiniHost::Workspace, MiniForm::AndOr, c);
    EXPECT_EQ(m.width, d.result.width);
    EXPECT_EQ(m.height, d.result.height);
    EXPECT_EQ(m.equationLength, d.result.equationLength);
}

TEST(MiniCircuit, EquationScrollRange) {
    std::vector<MiniTerm> many(12, term({1, 0, 1, 0}));
    const Drawn d = draw(MiniHost::Workspace, MiniForm::AndOr, circuit(many));
    EXPECT_EQ(d.result.equationLength, 3 + 12 * 6);
    EXPECT_EQ(d.result.equationScrollRange, 3 + 12 * 6 - 57);
    EXPECT_EQ(
        draw(MiniHost::Workspace, MiniForm::AndOr, circuit({term({1, 0, 1, 0})})).result.equationScrollRange,
        0);
}

TEST(MiniCircuit, BuildUpShowsTheFirstGatesOnly) {
    const MiniCircuit c = circuit({term({1, 1, 2, 2}), term({2, 0, 1, 2}), term({0, 2, 0, 1})});
    RecordingCanvas r;
    MiniView v;
    v.unit = 10;
    v.visibleHeight = 400;
    v.shownTerms = 1;
    v.showOutputStage = false;
    paintMiniCircuit(r, MiniHost::KMap, MiniForm::AndOr, c, v);
    EXPECT_EQ(r.ofKind(DrawOp::Kind::Arc).size(), 1u);
    EXPECT_EQ(r.ofKind(DrawOp::Kind::Polyline).size(), 4u);  // rail branches only, no OR gate
}

}  // namespace
}  // namespace corvessa

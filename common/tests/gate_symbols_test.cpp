#include "common/model/gate_symbols.h"
#include "common/model/extent_canvas.h"
#include "common/model/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace corvessa {
namespace {

using Kind = DrawOp::Kind;

struct KindCase {
    GateKind kind;
    int number;
    bool inverts;
    GateBody body;
    GateInputs inputs;
    std::string label;  // the rectangular style's label, after the Symbol font's sign when sign is set
    bool sign;
};

const KindCase kKinds[] = {
    {GateKind::Not, 1, true, GateBody::Triangle, {1, 1, 1}, "1", false},
    {GateKind::And, 2, false, GateBody::And, {4, 2, 4}, "&", false},
    {GateKind::Or, 3, false, GateBody::Or, {4, 2, 4}, "1", true},
    {GateKind::Xor, 4, false, GateBody::Xor, {2, 2, 2}, "=1", false},
    {GateKind::Nand, 5, true, GateBody::And, {4, 2, 4}, "&", false},
    {GateKind::Nor, 6, true, GateBody::Or, {4, 2, 4}, "1", true},
    {GateKind::Xnor, 7, true, GateBody::Xor, {2, 2, 2}, "=1", false},
};

void PrintTo(const KindCase& k, std::ostream* os) {
    *os << "gate kind " << k.number;
}

std::string caseName(const ::testing::TestParamInfo<KindCase>& info) {
    return "Kind" + std::to_string(info.param.number);
}

// A frame whose origin is not a whole unit, so that rounding from the origin shows.
GateFrame frameAt(int unit) {
    return {7.5, unit, 3 * unit + 1, unit};
}

std::vector<DrawOp> drawn(GateKind kind, const GateFrame& frame, GateStyle style,
                          const GateMetrics& metrics = kCircuitGateMetrics) {
    RecordingCanvas canvas;
    canvas.setPen({colors::Navy, 1, PenStyle::Solid});
    canvas.setBrush({colors::White, false});
    drawGate(canvas, kind, frame, style, metrics);
    return canvas.ops();
}

std::vector<DrawOp> ofKind(const std::vector<DrawOp>& ops, Kind kind) {
    std::vector<DrawOp> out;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(out),
                 [&](const DrawOp& op) { return op.kind == kind; });
    return out;
}

class GateKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(GateKindTest, WhatTheGateIs) {
    const KindCase& k = GetParam();
    EXPECT_EQ(gateKindFromNumber(k.number), k.kind);
    EXPECT_EQ(invertsOutput(k.kind), k.inverts);
    EXPECT_EQ(gateBody(k.kind), k.body);
    EXPECT_EQ(gateInputs(k.kind), k.inputs);
    EXPECT_DOUBLE_EQ(outputOffset(k.kind), k.inverts ? 3.45 : 2.6);
    EXPECT_DOUBLE_EQ(outputOffset(k.kind, kDiagramGateMetrics), k.inverts ? 3.4 : 2.6);
}

TEST_P(GateKindTest, DistinctiveSymbol) {
    const KindCase& k = GetParam();
    for (const int unit : {6, 12, 24}) {
        for (const GateMetrics& metrics : {kCircuitGateMetrics, kDiagramGateMetrics}) {
            SCOPED_TRACE(unit);
            const GateFrame f = frameAt(unit);
            const std::vector<DrawOp> ops = drawn(k.kind, f, GateStyle::Distinctive, metrics);
            const Point out = gateOutputPoint(k.kind, f, metrics);
            EXPECT_EQ(out, (Point{f.x(k.inverts ? metrics.bubbleRight : 2.6), f.y(1)}));

            // The bubble spans from the body's tip to the output point.
            const auto ellipses = ofKind(ops, Kind::Ellipse);
            if (k.inverts) {
                ASSERT_EQ(ellipses.size(), 1u);
                EXPECT_EQ(ellipses[0].rect,
                          (Rect{f.x(2.6), f.y(metrics.bubbleTop), out.x, f.y(metrics.bubbleBottom)}));
            } else {
                EXPECT_TRUE(ellipses.empty());
            }

            const auto arcs = ofKind(ops, Kind::Arc);
            const auto curves = ofKind(ops, Kind::Polyline);
            switch (k.body) {
                case GateBody::Triangle: {
                    const auto polygons = ofKind(ops, Kind::Polygon);
                    ASSERT_EQ(polygons.size(), 1u);
                    const auto& pts = polygons[0].points;
                    EXPECT_EQ(pts.front().x, f.x(0));
                    EXPECT_NE(std::find(pts.begin(), pts.end(), Point{f.x(2.6), f.y(1)}), pts.end());
                    break;
                }
                case GateBody::And:
                    // Flat back on the input side, the round front out to the body's length.
                    EXPECT_EQ(ops[0].points, (std::vector<Point>{{f.x(0), f.y(0)}, {f.x(0), f.y(2)}}));
                    ASSERT_EQ(arcs.size(), 1u);
                    EXPECT_EQ(arcs[0].rect, (Rect{f.x(0.6), f.y(0), f.x(2.6), f.y(2)}));
                    break;
                case GateBody::Or:
                case GateBody::Xor: {
                    // The concave back (and the exclusive kinds' second arc behind it), and two front
                    // curves meeting on the middle line: past the output point under the output
                    // line, or at the bubble.
                    ASSERT_EQ(arcs.size(), k.body == GateBody::Xor ? 2u : 1u);
                    EXPECT_EQ(arcs.back().rect, (Rect{f.x(-0.4), f.y(0), f.x(0.4), f.y(2)}));
                    if (k.body == GateBody::Xor) {
                        EXPECT_LT(arcs[0].rect.right, arcs[1].rect.right);
                    }
                    ASSERT_EQ(curves.size(), 2u);
                    const Point tip{f.x(k.inverts ? 2.6 : 2.7), f.y(1)};
                    EXPECT_EQ(curves[0].points.back(), tip);
                    EXPECT_EQ(curves[1].points.back(), tip);
                    EXPECT_EQ(curves[0].points.front(), (Point{f.x(1), f.y(0)}));
                    EXPECT_EQ(curves[1].points.front(), (Point{f.x(1), f.y(2)}));
                    break;
                }
            }
            EXPECT_TRUE(ofKind(ops, Kind::Text).empty());
        }
    }
}

TEST_P(GateKindTest, RectangularSymbol) {
    const KindCase& k = GetParam();
    for (const int unit : {6, 12, 24}) {
        SCOPED_TRACE(unit);
        const GateFrame f = frameAt(unit);
        RecordingCanvas canvas;
        const Font before{"Courier New", 8, true, false, false, colors::Black};
        canvas.setFont(before);
        canvas.setPen({colors::Purple, 1, PenStyle::Solid});
        drawGate(canvas, k.kind, f, GateStyle::Rectangular);
        const auto& ops = canvas.ops();
        EXPECT_EQ(canvas.font(), before);

        const auto boxes = ofKind(ops, Kind::Rectangle);
        ASSERT_EQ(boxes.size(), 1u);
        // Outlined through the input side, the body's length and the top and bottom of the band.
        EXPECT_EQ(boxes[0].rect, (Rect{f.x(0), f.y(0), f.x(2.6) + 1, f.y(2) + 1}));

        // The label, centred in the box and written in the pen's colour; the OR sign in the Symbol
        // font.
        const auto texts = ofKind(ops, Kind::Text);
        ASSERT_EQ(texts.size(), k.sign ? 2u : 1u);
        if (k.sign) {
            EXPECT_EQ(texts[0].text, "\xB3");
            EXPECT_TRUE(texts[0].font.symbol);
        }
        EXPECT_EQ(texts.back().text, k.label);
        EXPECT_FALSE(texts.back().font.symbol);
        int left = texts.front().points[0].x;
        int right = 0;
        for (const DrawOp& t : texts) {
            EXPECT_EQ(t.font.color, colors::Purple);
            RecordingCanvas metrics;
            metrics.setFont(t.font);
            EXPECT_EQ(t.points[0].x, std::max(left, right));  // the sign and the label side by side
            right = t.points[0].x + metrics.textWidth(t.text);
            const int middle = t.points[0].y + metrics.textHeight(t.text) / 2;
            EXPECT_NEAR(middle, f.y(1), 1);
        }
        EXPECT_NEAR(left + right, f.x(0) + f.x(2.6) + 1, 1);

        // The inverting kinds: a slanted stroke from the box down to the output point.
        const auto strokes = ofKind(ops, Kind::Polyline);
        if (k.inverts) {
            ASSERT_EQ(strokes.size(), 1u);
            const auto& pts = strokes[0].points;
            EXPECT_EQ(pts[0].x, f.x(2.6));
            EXPECT_LT(pts[0].y, f.y(1));
            EXPECT_EQ(pts[1], gateOutputPoint(k.kind, f));
        } else {
            EXPECT_TRUE(strokes.empty());
        }
    }
}

// Whatever the kind and style, the symbol stays in its two-unit band (gates in neighbouring rows
// touch) and reaches its output point without a gap, so that the caller's output line meets it.
TEST_P(GateKindTest, SymbolFillsItsBandAndReachesItsOutput) {
    const KindCase& k = GetParam();
    for (const GateStyle style : {GateStyle::Distinctive, GateStyle::Rectangular}) {
        for (const int unit : {6, 12, 24}) {
            SCOPED_TRACE(unit);
            const GateFrame f = frameAt(unit);
            RecordingCanvas metrics;
            ExtentCanvas extent(metrics);
            drawGate(extent, k.kind, f, style);
            ASSERT_TRUE(extent.extent().has_value());
            const Rect box = *extent.extent();
            EXPECT_GE(box.top, f.y(0));
            EXPECT_LE(box.bottom, f.y(2) + 1);
            const int out = gateOutputPoint(k.kind, f).x;
            EXPECT_GE(box.right, out);
            EXPECT_LE(box.right, std::max(out, f.x(2.7)) + 1);  // the OR tip reaches 0.1 unit further
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, GateKindTest, ::testing::ValuesIn(kKinds), caseName);

TEST(GateSymbols, NumbersOutsideTheKindsAreNoGate) {
    EXPECT_FALSE(gateKindFromNumber(0).has_value());
    EXPECT_FALSE(gateKindFromNumber(8).has_value());
    EXPECT_FALSE(gateKindFromNumber(-1).has_value());
}

TEST(GateSymbols, FrameRoundsAbsoluteXAndRelativeY) {
    // x: (0.5 + 0.5) x 5 = 5, not round(2.5) + round(2.5) = 6; y: 7 + round(2.5) = 10.
    const GateFrame f{0.5, 5, 7, 5};
    EXPECT_EQ(f.x(0.5), 5);
    EXPECT_EQ(f.y(0.5), 10);
    EXPECT_EQ(gateOutputPoint(GateKind::Nand, {10, 10, 100, 12}, kDiagramGateMetrics), (Point{134, 112}));
}

TEST(GateSymbols, RailInverterPointsDownWithItsBubbleBelow) {
    RecordingCanvas canvas;
    drawRailInverter(canvas, {4, 10, 55, 11});
    const auto& ops = canvas.ops();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, Kind::Polygon);
    EXPECT_EQ(ops[0].points, (std::vector<Point>{{36, 55}, {44, 55}, {40, 66}, {36, 55}}));
    EXPECT_EQ(ops[1].kind, Kind::Ellipse);
    EXPECT_EQ(ops[1].rect, (Rect{38, 66, 43, 71}));  // half the triangle's 11 pixels, rounded down
}

}  // namespace
}  // namespace corvessa

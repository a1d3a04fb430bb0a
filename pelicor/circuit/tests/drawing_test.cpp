// Where the drawings put things, on a recording canvas with fixed text metrics: the circuit's
// gates, wires, grid and check labels at the three scales, the copy's area, the tracer's lights,
// the table's two styles, the timing rows, and the two function windows' text and bars.

#include "common/model/recording_canvas.h"
#include "pelicor/circuit/model/circuit_drawing.h"
#include "pelicor/circuit/model/function_drawing.h"
#include "pelicor/circuit/model/tracer_drawing.h"

#include "circuit_builder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelicor {
namespace {

using corvessa::DrawOp;
using corvessa::Point;
using corvessa::RecordingCanvas;
using namespace pelicor::test;
namespace colors = corvessa::colors;

enum Kind { NOT = 1, AND, OR, XOR, NAND, NOR, XNOR };

std::vector<const DrawOp*> textsOf(const RecordingCanvas& c, const std::string& text) {
    std::vector<const DrawOp*> out;
    for (const DrawOp& op : c.ops())
        if (op.kind == DrawOp::Kind::Text && op.text == text) out.push_back(&op);
    return out;
}

int linesInColour(const RecordingCanvas& c, corvessa::Color color) {
    int n = 0;
    for (const DrawOp& op : c.ops())
        if (op.kind == DrawOp::Kind::Line && op.pen.color == color) ++n;
    return n;
}

Circuit faulty() {
    CircuitBuilder b;
    const int g = b.gate(AND, 20, 10);
    b.feed(g, 1, kA);
    return b.c;
}

// ---- Circuit window --------------------------------------------------------------------------------

struct LabelCase {
    int tag;
    bool numbers;
    Point label;     // "Invalid Inputs"
    Point noOutput;  // "No Output!"
    int points;
};

class CheckLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(CheckLabels, SitAboveTheGateAndUnderTheOutput) {
    const LabelCase& lc = GetParam();
    CircuitView v;
    v.setScaleTag(lc.tag);
    CircuitLook look;
    look.showErrors = true;
    look.showNumbers = lc.numbers;
    RecordingCanvas canvas;
    const CircuitCheck check = drawCircuitWindow(canvas, faulty(), v, look, {}, 800, 600);
    EXPECT_FALSE(check.correct);
    const DrawOp* label = canvas.findText("Invalid Inputs");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->points[0], lc.label);
    EXPECT_EQ(label->font, (corvessa::Font{"Times New Roman", lc.points, true, false, false, colors::Red}));
    const DrawOp* none = canvas.findText("No Output!");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->points[0], lc.noOutput);
    EXPECT_EQ(textsOf(canvas, "1").size(), lc.numbers ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Scales, CheckLabels,
                         ::testing::Values(LabelCase{2, false, {240, 142}, {402, 226}, 10},
                                           LabelCase{2, true, {240, 136}, {402, 226}, 10},
                                           LabelCase{1, false, {120, 95}, {201, 137}, 8},
                                           LabelCase{4, true, {480, 223}, {804, 403}, 10}));

TEST(CircuitDrawing, WithoutTheCheckNoLabels) {
    RecordingCanvas canvas;
    const CircuitCheck check =
        drawCircuitWindow(canvas, faulty(), CircuitView{}, CircuitLook{}, {}, 800, 600);
    EXPECT_TRUE(check.faults.empty());
    EXPECT_FALSE(canvas.findText("Invalid Inputs"));
    EXPECT_FALSE(canvas.findText("No Output!"));
}

TEST(CircuitDrawing, GatesWiresRailsAndGrid) {
    RecordingCanvas canvas;
    CircuitView v;  // Normal, scrolled to row -3
    drawCircuitWindow(canvas, faulty(), v, CircuitLook{}, {}, 800, 600);
    // The AND gate's flat back on its grid position, in navy.
    EXPECT_TRUE(canvas.hasLine({240, 156}, {240, 180}));
    // The wire from input 1's rail (column 7) to slot 1, starting with a square on the rail.
    EXPECT_TRUE(std::any_of(canvas.ops().begin(), canvas.ops().end(), [](const DrawOp& op) {
        return op.kind == DrawOp::Kind::Polyline && op.pen.color == circuit_colors::Wire &&
               op.points == std::vector<Point>{{84, 159}, {240, 159}};
    }));
    EXPECT_TRUE(std::any_of(canvas.ops().begin(), canvas.ops().end(), [](const DrawOp& op) {
        return op.kind == DrawOp::Kind::FillRect && op.fill == circuit_colors::Wire && op.rect.left == 82;
    }));
    // Input 1's true rail from row 3.4 down, its name above it at row 1.75.
    EXPECT_TRUE(canvas.hasLine({84, 77}, {84, 600}));
    const DrawOp* a = canvas.findText("A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->points[0].y, 57);
    EXPECT_TRUE(canvas.findText("Z out"));
    EXPECT_GT(linesInColour(canvas, circuit_colors::GridLine), 50);
    EXPECT_GT(linesInColour(canvas, circuit_colors::GridTile), 10);

    RecordingCanvas plain;
    CircuitLook look;
    look.grid = false;
    look.style = corvessa::GateStyle::Rectangular;
    drawCircuitWindow(plain, faulty(), v, look, {}, 800, 600);
    EXPECT_EQ(linesInColour(plain, circuit_colors::GridLine), 0);
    EXPECT_TRUE(plain.findText("&"));
}

TEST(CircuitDrawing, OverlayShowsSelectionWireAndFlash) {
    CircuitOverlay o;
    o.selectedWire = 1;
    o.wirePoints = {{160, 100}, {300, 100}};
    o.bandEnd = Point{300, 200};
    o.flash = corvessa::Rect{390, 190, 480, 250};
    RecordingCanvas canvas;
    drawCircuitWindow(canvas, faulty(), CircuitView{}, CircuitLook{}, o, 800, 600);
    EXPECT_TRUE(std::any_of(canvas.ops().begin(), canvas.ops().end(), [](const DrawOp& op) {
        return op.kind == DrawOp::Kind::Polyline && op.pen.color == circuit_colors::Highlight;
    }));
    EXPECT_TRUE(canvas.hasLine({180, 96}, {180, 156}));  // the rubber band, in lime
    EXPECT_EQ(linesInColour(canvas, circuit_colors::Band), 1);
    EXPECT_TRUE(std::any_of(canvas.ops().begin(), canvas.ops().end(), [](const DrawOp& op) {
        return op.kind == DrawOp::Kind::Rectangle && op.pen.color == circuit_colors::Flash &&
               op.rect == corvessa::Rect{234, 150, 288, 186};
    }));
}

TEST(CircuitPictureArea, FromTheTopLeftWithTheTopCutOff) {
    RecordingCanvas metrics;
    const Circuit c = faulty();
    const CircuitPicture normal = circuitPictureSize(metrics, c, kNormalScale);
    EXPECT_EQ(normal.cutTop, 54);
    // The output's label is the rightmost thing: it ends in column 40, then two more.
    EXPECT_EQ(normal.width, 42 * 12);
    // "No Output!" ends near row 17; two more and four rows, from row -3.
    EXPECT_EQ(normal.height, (17 + 2 + 4 + 3) * 12 - 54);
    EXPECT_EQ(circuitPictureSize(metrics, c, kHalfScale).cutTop, 50);  // never into the names

    RecordingCanvas canvas;
    CircuitLook look;
    look.showErrors = true;
    drawCircuitPicture(canvas, c, kNormalScale, look);
    EXPECT_EQ(linesInColour(canvas, circuit_colors::GridLine), 0);
    EXPECT_EQ(canvas.findText("A")->points[0].y, 3);
    EXPECT_TRUE(canvas.findText("Invalid Inputs"));
}

// ---- Tracer ----------------------------------------------------------------------------------------

TEST(TracerDrawing, SwitchesAndLights) {
    CircuitBuilder b;
    const int g = b.gate(NAND, 10, 6);
    b.feed(g, 1, kA);
    b.feed(g, 2, kB);
    b.output(g);
    Tracer t(b.c);
    t.toggleInput(1);
    RecordingCanvas canvas;
    drawTracer(canvas, t, TracerView{}, 800, 600);
    const auto ellipses = canvas.ofKind(DrawOp::Kind::Ellipse);
    const auto colourAt = [&](Point centre) {
        for (const DrawOp& e : ellipses)
            if ((e.rect.left + e.rect.right) / 2 == centre.x && (e.rect.top + e.rect.bottom) / 2 == centre.y)
                return e.brush.color;
        return colors::Black;
    };
    // Input 1's switch over column 7 is on (green light), input 2's off (red).
    EXPECT_EQ(colourAt({98, 41}), colors::Green);
    EXPECT_EQ(colourAt({70, 41}), colors::Red);
    // The NAND's output light (pin at 10 + 3.45 units, row 7), lime for 1; the output's light green.
    EXPECT_EQ(colourAt({188 + 4, 98}), colors::Lime);
    EXPECT_EQ(colourAt({496, 210}), colors::Green);
    EXPECT_EQ(textsOf(canvas, "1").size(), 2u);  // input 1's switch and gate number 1
    EXPECT_TRUE(canvas.findText("Z OUT"));
    t.setShowNumbers(false);
    RecordingCanvas bare;
    drawTracer(bare, t, TracerView{}, 800, 600);
    EXPECT_FALSE(bare.findText("Z OUT"));
    EXPECT_FALSE(bare.findText("A"));
}

TEST(TracerDrawing, ScrollRangesReachTheWholePicture) {
    // Whole grid units past the view, rounded up; nothing to scroll when the picture fits.
    EXPECT_EQ(tracerScrollRanges({700, 420}, 700, 420), (PictureSize{0, 0}));
    EXPECT_EQ(tracerScrollRanges({700, 420}, 800, 500), (PictureSize{0, 0}));
    EXPECT_EQ(tracerScrollRanges({701, 448}, 700, 420), (PictureSize{1, 2}));
    EXPECT_EQ(tracerScrollRanges({700, 449}, 672, 420), (PictureSize{2, 3}));
}

TEST(TraceTableDrawing, LightsOrDigits) {
    CircuitBuilder b;
    const int g = b.gate(NOT, 10, 6);
    b.feed(g, 1, kA);
    b.output(g);
    const TraceStrings t = traceAllInputs(b.c);
    RecordingCanvas lights;
    drawTraceTable(lights, b.c, t, false);
    EXPECT_EQ(lights.ofKind(DrawOp::Kind::Ellipse).size(), 16u * 6u);
    EXPECT_TRUE(lights.findText("INPUTS"));
    EXPECT_TRUE(lights.findText("OUTPUTS"));
    EXPECT_TRUE(lights.findText("HEX"));
    EXPECT_TRUE(lights.findText("F"));  // row 15
    RecordingCanvas digits;
    drawTraceTable(digits, b.c, t, true);
    EXPECT_TRUE(digits.ofKind(DrawOp::Kind::Ellipse).empty());
    EXPECT_EQ(traceTablePictureSize(1), (PictureSize{12 + 7 * 26, 47 + 16 * 18 + 6}));
}

TEST(TimingDrawing, UncheckedSignalsCloseTheGap) {
    CircuitBuilder b;
    const int g = b.gate(NOT, 10, 6);
    b.feed(g, 1, kA);
    b.output(g);
    const TraceStrings t = traceAllInputs(b.c);
    std::vector<TimingSignal> signalList = timingSignals(1);
    RecordingCanvas all;
    drawTiming(all, signalList, t);
    const int rowA = all.findText("Input A")->points[0].y;
    const int rowB = all.findText("Input B")->points[0].y;
    RecordingCanvas metrics;
    const TimingLayout l = timingLayout(metrics);
    EXPECT_EQ(rowB - rowA, l.rowHeight);
    // Input A high in odd rows: its first step is low (red, at the row's bottom), the second high.
    const int x0 = 4 * l.w;
    EXPECT_TRUE(all.hasLine({x0, rowA + l.rowHeight - 3}, {x0 + 2 * l.w, rowA + l.rowHeight - 3}));
    EXPECT_TRUE(all.hasLine({x0 + 2 * l.w, rowA + 2}, {x0 + 4 * l.w, rowA + 2}));

    signalList[2].checked = false;  // "Input A"
    RecordingCanvas fewer;
    drawTiming(fewer, signalList, t);
    EXPECT_FALSE(fewer.findText("Input A"));
    EXPECT_EQ(fewer.findText("Input B")->points[0].y, rowA);
    EXPECT_EQ(timingPictureSize(metrics, signalList).height + l.rowHeight,
              timingPictureSize(metrics, timingSignals(1)).height);
}

// ---- Function windows --------------------------------------------------------------------------------

// Recording metrics: 18 points give W 12 and H 24; 14 points W 9 and H 19.
TEST(BooleanFunctionWindow, NamesDotPlusAndOneBar) {
    RecordingCanvas canvas;
    const FunctionDrawing d = drawBooleanFunction(canvas, "[A*B]+C", "PQRSF");
    EXPECT_EQ(d.cellWidth, 12);
    EXPECT_EQ(d.lineHeight, 24);
    EXPECT_EQ(canvas.findText("F  =")->points[0], (Point{12, 48}));
    EXPECT_EQ(canvas.findText("P")->points[0], (Point{48, 48}));
    EXPECT_EQ(canvas.findText("\x95")->points[0], (Point{63, 48}));
    EXPECT_EQ(canvas.findText("Q")->points[0], (Point{72, 48}));
    EXPECT_EQ(canvas.findText("+")->points[0], (Point{86, 49}));
    EXPECT_EQ(canvas.findText("R")->points[0], (Point{96, 48}));
    const auto bars = canvas.ofKind(DrawOp::Kind::Line);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].points, (std::vector<Point>{{48, 48}, {84, 48}}));  // P's left edge to the "+"'s
    EXPECT_EQ(bars[0].pen, (corvessa::Pen{colors::Red, 2}));
    EXPECT_EQ(d.end, 108);
    EXPECT_EQ(d.scrollRange, 132);
    EXPECT_EQ(booleanFunctionCopyText("[A*B]+C", "ABCDZ"), "Z = [A*B]+C");
}

TEST(BooleanFunctionWindow, NestedBarsStackOnScreenAndInTheCopy) {
    RecordingCanvas screen;
    drawBooleanFunction(screen, "[[A]+B]", "ABCDZ");
    EXPECT_TRUE(screen.hasLine({48, 48}, {60, 48}));  // the inner bar on the letters' top
    EXPECT_TRUE(screen.hasLine({48, 44}, {84, 44}));  // the outer one 4 pixels higher
    RecordingCanvas copy;
    const FunctionDrawing d = drawBooleanFunctionCopy(copy, "[[A]+B]", "ABCDZ");
    EXPECT_EQ(d.deepest, 2);
    EXPECT_TRUE(copy.hasLine({27, 6}, {34, 6}));
    EXPECT_TRUE(copy.hasLine({27, 3}, {52, 3}));
    EXPECT_EQ(copy.findText("Z =")->points[0], (Point{4, 6}));
    EXPECT_EQ(copy.findText("A")->font.color, colors::Black);
    EXPECT_EQ(booleanFunctionCopySize(copy, "[[A]+B]", "ABCDZ"), (PictureSize{54, 59}));
}

TEST(BooleanFunctionWindow, ALetterAloneAndAWideFunction) {
    RecordingCanvas canvas;
    drawBooleanFunction(canvas, "C", "ABCDZ");
    EXPECT_TRUE(canvas.ofKind(DrawOp::Kind::Line).empty());
    EXPECT_TRUE(canvas.findText("C"));
    std::string wide = "A";
    for (int i = 0; i < 40; ++i) wide += "+B";
    RecordingCanvas w;
    EXPECT_EQ(drawBooleanFunction(w, wide, "ABCDZ").scrollRange, 1024);
    std::string bars;
    for (int i = 0; i < 101; ++i) bars += "[A]";
    EXPECT_EQ(drawBooleanFunction(w, bars, "ABCDZ").error,
              "Too many Inversion Bars in the Equation, (100 max)");
}

TEST(GateFunctionsWindow, DigitsBlanksAndStackedBars) {
    CircuitFunctions f;
    f.outputLine = "Z= [[A*B]+C]";
    f.gateLines = {"1= [A*B]", "2= [1+C]  =  [[A*B]+C]"};
    RecordingCanvas canvas;
    const GateFunctionsDrawing d = drawGateFunctions(canvas, f, "ABCDF");
    EXPECT_EQ(d.widest, 17);
    // Gate 2 on line 5: y0 = 5H = 95; cells from 1 at p × W.
    const int y0 = 95;
    const auto at = [&](const std::string& text, int y) {
        for (const DrawOp* op : textsOf(canvas, text))
            if (op->points[0].y == y) return op->points[0].x;
        return -1;
    };
    EXPECT_EQ(at("2", y0), 9);
    EXPECT_EQ(at("=", y0 + 1), 20);
    EXPECT_EQ(at("1", y0), 36);
    EXPECT_EQ(at("F", 19), 9);                                  // "Z" is the output's name
    EXPECT_TRUE(canvas.hasLine({36, y0 - 3}, {63, y0 - 3}));    // over 1+C, a level below the deepest
    EXPECT_TRUE(canvas.hasLine({108, y0}, {135, y0}));          // over A*B
    EXPECT_TRUE(canvas.hasLine({108, y0 - 3}, {153, y0 - 3}));  // over the whole expansion
    EXPECT_EQ(d.scrollX, 9 * 17 + 10);
    EXPECT_EQ(d.scrollY, 6 * 19);
    EXPECT_EQ(d.copy, (PictureSize{163, 114}));
    EXPECT_EQ(gateFunctionsPictureSize(2), (PictureSize{1024, 126}));

    RecordingCanvas copy;
    drawGateFunctionsCopy(copy, f, "ABCDF");
    EXPECT_EQ(copy.ops().front().fill, colors::White);
    EXPECT_EQ(copy.ops().front().rect, (corvessa::Rect{0, 0, 163, 114}));
}

}  // namespace
}  // namespace pelicor

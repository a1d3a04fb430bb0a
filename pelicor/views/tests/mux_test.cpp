/*
 * Tests the multiplexer model, where data input k reads rows k (D = 0) and k + 8 (D = 1) of a
 * 16-character function text in which 3 marks a don't care. muxWiringFromFunction and
 * muxFunctionFromWiring convert between that text and an eight-entry wiring, and swapping reverses
 * the row index bits and the names. MuxDocument keeps either a design wiring or a solution built
 * from a hand-over. MuxEditor turns press, move, release and key events into wiring edits on the
 * document it was built over, using units set before the events, and the drawing functions paint
 * the design, solution and selection.
 */
#include "pelicor/views/model/mux.h"
#include "pelicor/views/model/mux_drawing.h"
#include "pelicor/views/model/mux_editor.h"

#include "common/model/recording_canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace pelicor {
namespace {

using corvessa::DrawOp;
using corvessa::MouseButton;
using corvessa::MouseEvent;
using corvessa::Point;
using corvessa::RecordingCanvas;
using corvessa::Rect;
namespace colors = corvessa::colors;

// One-letter aliases so that wirings read as rows of eight sources.
constexpr MuxSource V = MuxSource::Variable;
constexpr MuxSource I = MuxSource::Inverted;
constexpr MuxSource H = MuxSource::High;
constexpr MuxSource L = MuxSource::Low;
constexpr MuxSource U = MuxSource::Unconnected;

// A function text from the codes of rows 0..7 (D = 0) and rows 8..15 (D = 1).
std::string function(const std::string& low, const std::string& high) {
    // low holds rows 0 to 7 and high holds rows 8 to 15, so character k of each feeds data input
    // k.
    return low + high;
}

// A hand-over named XOR.EQU. A MuxDocument built from it starts in Solution mode.
FunctionHandOver handOver(const std::string& values, const std::string& names = "ABCD", char output = 'Z') {
    FunctionHandOver f;
    f.source = "XOR.EQU";
    f.values = values;
    f.inputNames = names;
    f.outputName = output;
    return f;
}

// u is row 5 with D = 0 and v is row 13 with D = 1; data input 5 reads both.
struct PairCase {
    char u, v;
    MuxSource source;
};

class MuxPairTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(MuxPairTest, DataInputFromItsTwoRows) {
    const PairCase& c = GetParam();
    std::string f(16, '0');
    f[5] = c.u;
    f[13] = c.v;
    EXPECT_EQ(muxWiringFromFunction(f)[5], c.source);
}

// 0 then 1 follows D, and 1 then 0 follows its complement. Equal digits tie the input low or high,
// a don't care takes the other row's value, and two don't cares go high.
INSTANTIATE_TEST_SUITE_P(EveryPair, MuxPairTest,
                         ::testing::Values(PairCase{'0', '0', L}, PairCase{'0', '1', V},
                                           PairCase{'1', '0', I}, PairCase{'1', '1', H},
                                           PairCase{'0', '3', L}, PairCase{'3', '0', L},
                                           PairCase{'1', '3', H}, PairCase{'3', '1', H},
                                           PairCase{'3', '3', H}));

TEST(Mux, EveryWiringRoundTripsThroughItsFunction) {
    const MuxSource sources[4] = {V, I, H, L};
    // Each of the 4^8 = 65536 wirings without unconnected inputs, two bits of code per input, must
    // come back unchanged.
    for (int code = 0; code < (1 << 16); ++code) {
        MuxWiring w;
        for (int k = 0; k < 8; ++k) w[static_cast<std::size_t>(k)] = sources[(code >> (2 * k)) & 3];
        ASSERT_EQ(muxWiringFromFunction(muxFunctionFromWiring(w)), w) << code;
    }
}

TEST(Mux, EveryFunctionWithoutDontCaresRoundTripsThroughItsWiring) {
    // Each of the 2^16 functions using only 0 and 1 must rebuild exactly. Don't cares are left out
    // because a pair of them becomes +5V, which comes back as two ones.
    for (int code = 0; code < (1 << 16); ++code) {
        std::string f(16, '0');
        for (int r = 0; r < 16; ++r)
            if ((code >> r) & 1) f[static_cast<std::size_t>(r)] = '1';
        ASSERT_EQ(muxFunctionFromWiring(muxWiringFromFunction(f)), f) << f;
    }
}

TEST(Mux, Functions) {
    // A xor D: the odd rows with D = 0, the even rows with D = 1.
    EXPECT_EQ(muxWiringFromFunction(function("01010101", "10101010")), (MuxWiring{V, I, V, I, V, I, V, I}));
    // 1 whenever D = 1, don't care otherwise: every input to +5V.
    EXPECT_EQ(muxWiringFromFunction(function("33333333", "11111111")), (MuxWiring{H, H, H, H, H, H, H, H}));
    // Only D0 wired to +5V: rows 0 and 8 are 1, the rest don't care.
    MuxWiring d0 = kUnwired;
    // Only D0 is wired, so rows 0 and 8 are 1, and every unconnected input leaves its two rows as
    // 3.
    d0[0] = H;
    EXPECT_EQ(muxFunctionFromWiring(d0), "1333333313333333");
    EXPECT_EQ(muxFunctionFromWiring(kUnwired), std::string(16, '3'));
}

TEST(Mux, SwapReversesTheRowBits) {
    std::string f(16, '0');
    f[1] = '1';   // A = 1 becomes D = 1: row 8
    f[6] = '3';   // rows 0, 6, 9 and 15 stay
    f[12] = '1';  // D C becomes A B: row 3
    const std::string swapped = swapMuxFunction(f);
    // Row r moves to the row whose four bits are r's in reverse: 1 goes to 8 and 12 goes to 3,
    // while 6 (0110) keeps its place.
    EXPECT_EQ(swapped, "0001003010000000");
    EXPECT_EQ(swapMuxFunction(swapped), f);
    EXPECT_EQ(swapMuxNames("PQRS"), "SRQP");
}

TEST(Mux, SolutionModeSwapsTwiceBackToItsStart) {
    MuxDocument doc(handOver(function("01010101", "10101010"), "PQRS", 'Y'));
    EXPECT_EQ(doc.mode(), MuxMode::Solution);
    EXPECT_EQ(doc.names(), "PQRS");
    EXPECT_EQ(doc.outputName(), 'Y');
    // In Solution mode, swap recomputes both the function and the wiring from the reversed rows.
    doc.swap();
    // P xor S is symmetric in its swapped variables; the names are reversed.
    EXPECT_EQ(doc.function(), function("01010101", "10101010"));
    EXPECT_EQ(doc.names(), "SRQP");
    doc.swap();
    EXPECT_EQ(doc.names(), "PQRS");

    MuxDocument b(handOver(function("01000000", "00000000")));  // A and not B, C, D: row 1
    // Row 1 moves to row 8, so input 0 reads 0 then 1 and follows D. Swapping back puts it on
    // input 1 as 1 then 0, which is the inverted source.
    b.swap();
    EXPECT_EQ(b.function(), function("00000000", "10000000"));
    EXPECT_EQ(b.wiring(), (MuxWiring{V, L, L, L, L, L, L, L}));
    b.swap();
    EXPECT_EQ(b.function(), function("01000000", "00000000"));
    EXPECT_EQ(b.wiring(), (MuxWiring{L, I, L, L, L, L, L, L}));
}

TEST(Mux, DesignModeSwapKeepsTheWiring) {
    MuxDocument doc;
    doc.wire(2, I);
    // A design document swaps only its names, here from ABCD. The wiring stays and no function
    // text is kept.
    doc.swap();
    EXPECT_EQ(doc.names(), "DCBA");
    EXPECT_EQ(doc.source(2), I);
    EXPECT_TRUE(doc.function().empty());
}

TEST(Mux, KMapHandOverTakesTheCaptionAfterItsPrefix) {
    MuxDocument doc;
    doc.wire(0, H);
    doc.setNames('Q', "WXYZ");
    // The caption's "Multiplexer: " prefix is cut to leave the source name, and the values come
    // from the wiring.
    const FunctionHandOver f = doc.kmapHandOver("Multiplexer: Noname3.MUX");
    EXPECT_EQ(f.source, "Noname3.MUX");
    EXPECT_EQ(f.values, "1333333313333333");
    EXPECT_EQ(f.inputNames, "WXYZ");
    EXPECT_EQ(f.outputName, 'Q');
    EXPECT_EQ(f.inputCount, 4);
    // A caption made of the prefix alone leaves an empty title.
    EXPECT_EQ(muxKMapTitle("Multiplexer: "), "");
}

TEST(Mux, CommandsByMode) {
    // Design mode enables the toolbar, the Solve menu, variable names and swap; Solution mode
    // keeps only swap.
    const MuxCommandEnabling design = muxCommandEnabling(MuxMode::Design);
    EXPECT_TRUE(design.toolBar && design.solveMenu && design.variableNames && design.swap);
    const MuxCommandEnabling solution = muxCommandEnabling(MuxMode::Solution);
    EXPECT_FALSE(solution.toolBar || solution.solveMenu || solution.variableNames);
    EXPECT_TRUE(solution.swap);
}

// The editor's events with w = 16 and h = 17 (Times New Roman 12 bold on the screen): data input k's
// row is at y = (k + 4) 17 + 60.
class MuxEditorTest : public ::testing::Test {
protected:
    // Units are set before any event because hit tests scale with them. For example, row(3) = 7 *
    // 17 + 60 = 179.
    MuxEditorTest() : editor(doc) { editor.units() = {16, 17}; }

    static MouseEvent at(int x, int y, MouseButton button = MouseButton::Left) {
        MouseEvent e;
        e.point = {x, y};
        e.button = button;
        // The left button counts as held only when it is the button pressed.
        e.leftHeld = button == MouseButton::Left;
        return e;
    }
    static int row(int k) { return (k + 4) * 17 + 60; }

    MuxDocument doc;
    MuxEditor editor;
};

struct SourceHitCase {
    int x;
    MuxSource source;
};

class MuxSourceHitTest : public ::testing::TestWithParam<SourceHitCase> {};

TEST_P(MuxSourceHitTest, RailByX) {
    // With w = 16 the rails are hit at x 0..28 for the variable, 29..48 for the inverted source,
    // 64..84 for +5V and 96..116 for 0V. The gaps and anything from 117 on give Unconnected.
    EXPECT_EQ(muxSourceHit(GetParam().x, {16, 18}), GetParam().source);
}

INSTANTIATE_TEST_SUITE_P(Rails, MuxSourceHitTest,
                         ::testing::Values(SourceHitCase{0, V}, SourceHitCase{28, V}, SourceHitCase{29, I},
                                           SourceHitCase{48, I}, SourceHitCase{49, U}, SourceHitCase{63, U},
                                           SourceHitCase{64, H}, SourceHitCase{84, H}, SourceHitCase{85, U},
                                           SourceHitCase{96, L}, SourceHitCase{116, L},
                                           SourceHitCase{117, U}));

TEST_F(MuxEditorTest, WireDraggedFromARailToADataInput) {
    ASSERT_FALSE(editor.setTool(MuxTool::Wire).beep);
    // x = 70 lies on the +5V rail, so a drag starts from that source.
    MuxOutcome o = editor.press(at(70, 150));
    EXPECT_FALSE(o.beep);
    ASSERT_TRUE(editor.drag().dragging);
    EXPECT_EQ(editor.drag().source, H);
    EXPECT_EQ(editor.drag().start, (Point{74, 150}));  // the +5V rail at 4w + 10 in the window
    // The band's end stays between 7h and 15h and left of 22w.
    editor.move(at(400, 20));
    // From (400, 20) the end is clamped to 22w = 352 and 7h = 119; from y = 400 it stops at 15h =
    // 255.
    EXPECT_EQ(editor.drag().end, (Point{352, 119}));
    editor.move(at(140, 400));
    EXPECT_EQ(editor.drag().end, (Point{140, 255}));
    // A release up to seven pixels above or below a row wires that data input.
    o = editor.release(at(140, row(3) + 7));
    EXPECT_TRUE(o.changed);
    EXPECT_FALSE(editor.drag().dragging);
    EXPECT_EQ(doc.source(3), H);
    // A second wire replaces the first.
    editor.press(at(40, 200));
    editor.release(at(156, row(3) - 7));
    EXPECT_EQ(doc.source(3), I);
}

struct ReleaseCase {
    const char* name;
    int x, y;
};

// Each case releases a wire dragged from the variable rail at a point that misses every data
// input.
class MuxReleaseTest : public MuxEditorTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(MuxReleaseTest, ReleasedOffADataInputBeepsAndWiresNothing) {
    editor.setTool(MuxTool::Wire);
    editor.press(at(20, 150));
    const MuxOutcome o = editor.release(at(GetParam().x, GetParam().y));
    EXPECT_TRUE(o.beep);
    EXPECT_FALSE(o.changed);
    EXPECT_FALSE(editor.drag().dragging);
    EXPECT_EQ(doc.wiring(), kUnwired);
}

// Eight pixels from a row falls outside its band, as do x = 135 left of the body and x = 157
// inside it.
INSTANTIATE_TEST_SUITE_P(Misses, MuxReleaseTest,
                         ::testing::Values(ReleaseCase{"BetweenTwoRows", 145, (4 + 4) * 17 + 60 + 8},
                                           ReleaseCase{"JustBelowARowsBand", 145, (4 + 4) * 17 + 60 + 9},
                                           ReleaseCase{"LeftOfTheBody", 135, (2 + 4) * 17 + 60},
                                           ReleaseCase{"InsideTheBody", 157, (2 + 4) * 17 + 60},
                                           ReleaseCase{"AboveD0", 145, 4 * 17 + 60 - 8},
                                           ReleaseCase{"BelowD7", 145, 11 * 17 + 60 + 8}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MuxEditorTest, WirePressedOffTheRailsBeepsWithoutDrag) {
    editor.setTool(MuxTool::Wire);
    const MuxOutcome o = editor.press(at(55, 150));
    EXPECT_TRUE(o.beep);
    EXPECT_FALSE(editor.drag().dragging);
    // With no drag under way the release does nothing and does not beep.
    EXPECT_FALSE(editor.release(at(145, row(0))).beep);
    EXPECT_EQ(doc.wiring(), kUnwired);
}

TEST_F(MuxEditorTest, ArrowSelectsAWiredInputAndDeleteUnconnectsIt) {
    doc.wire(1, V);
    doc.wire(5, L);
    // The arrow is the tool in use without setTool; a press within a wired input's band selects it
    // and asks for a repaint.
    EXPECT_TRUE(editor.press(at(100, row(5) + 7)).repaint);
    EXPECT_EQ(editor.selected(), 5);
    EXPECT_TRUE(editor.canDelete());
    EXPECT_EQ(editor.overlay().selected, 5);
    // An unconnected input, a point between bands and a point right of 10w select nothing.
    editor.press(at(100, row(2)));
    EXPECT_EQ(editor.selected(), -1);
    EXPECT_FALSE(editor.canDelete());
    editor.press(at(160, row(1)));
    EXPECT_EQ(editor.selected(), -1);
    // x = 159 still selects, while 160, which is 10w, does not.
    editor.press(at(159, row(1)));
    EXPECT_EQ(editor.selected(), 1);

    corvessa::KeyEvent del;
    del.key = corvessa::Key::Delete;
    // Delete unconnects only the selected input and clears the selection, so a second delete
    // changes nothing.
    EXPECT_TRUE(editor.key(del).changed);
    EXPECT_EQ(doc.source(1), U);
    EXPECT_EQ(doc.source(5), L);
    EXPECT_FALSE(editor.canDelete());
    EXPECT_FALSE(editor.deleteSelection().changed);
}

TEST_F(MuxEditorTest, ChoosingAToolDropsSelectionAndDrag) {
    doc.wire(0, H);
    editor.press(at(10, row(0)));
    ASSERT_TRUE(editor.canDelete());
    // Changing tool drops the selection, and switching back to the arrow cancels a drag under way.
    editor.setTool(MuxTool::Wire);
    EXPECT_FALSE(editor.canDelete());
    editor.press(at(20, 150));
    ASSERT_TRUE(editor.drag().dragging);
    editor.setTool(MuxTool::Arrow);
    EXPECT_FALSE(editor.drag().dragging);
    // The right button does not edit.
    editor.setTool(MuxTool::Wire);
    EXPECT_FALSE(editor.press(at(20, 150, MouseButton::Right)).repaint);
    EXPECT_FALSE(editor.drag().dragging);
}

TEST(MuxEditor, SolutionModeIsNotEdited) {
    // A document built from a hand-over is in Solution mode, where the editor neither selects nor
    // starts wires.
    MuxDocument doc(handOver(std::string(16, '1')));
    MuxEditor editor(doc);
    editor.units() = {16, 17};
    MouseEvent e;
    e.point = {10, 4 * 17 + 60};
    editor.press(e);
    EXPECT_EQ(editor.selected(), -1);
    editor.setTool(MuxTool::Wire);
    e.point = {20, 150};
    editor.press(e);
    EXPECT_FALSE(editor.drag().dragging);
}

// Recording canvas: Times New Roman 12 bold is 9 pixels wide per letter and 16 high, so w = 9, h = 16.
constexpr MuxUnits kUnits{9, 16};

// Line operations drawn with the given pen colour, in drawing order.
std::vector<DrawOp> linesIn(const RecordingCanvas& c, corvessa::Color color) {
    std::vector<DrawOp> out;
    for (const auto& op : c.ofKind(DrawOp::Kind::Line))
        if (op.pen.color == color) out.push_back(op);
    return out;
}

// True when some text operation draws exactly that text with its first point at the given place.
bool hasText(const RecordingCanvas& c, const std::string& text, Point at) {
    for (const auto& op : c.ofKind(DrawOp::Kind::Text))
        if (op.text == text && op.points[0] == at) return true;
    return false;
}

TEST(MuxDrawing, Units) {
    RecordingCanvas c;
    // On the recording canvas the measured units are 9 by 16, and the picture size is fixed at 560
    // by 294.
    EXPECT_EQ(muxUnits(c), kUnits);
    EXPECT_EQ(muxPictureSize(), (PictureSize{560, 294}));
}

TEST(MuxDrawing, DesignPictureWiresInTheirSourcesColours) {
    MuxDocument doc;
    doc.wire(0, V);
    doc.wire(1, I);
    doc.wire(2, H);
    doc.wire(3, L);
    RecordingCanvas c;
    drawMuxPicture(c, doc, kUnits);
    // The first operation clears the whole picture to white.
    EXPECT_EQ(c.ops().front().rect, (Rect{0, 0, 560, 294}));
    EXPECT_EQ(c.ops().front().fill, colors::White);
    // Body at 8.5w = 77 (rounded), rows at (k + 4)h.
    const int body = 77;
    // Each source's wire starts at its own x, 13, 22, 36 and 54 for variable, inverted, +5V and
    // 0V, and runs to the body at y = (k + 4)h.
    EXPECT_TRUE(c.hasLine({13, 64}, {body, 64}));
    EXPECT_TRUE(c.hasLine({22, 80}, {body, 80}));
    EXPECT_TRUE(c.hasLine({36, 96}, {body, 96}));
    EXPECT_TRUE(c.hasLine({54, 112}, {body, 112}));
    for (const auto& [y, color] : std::vector<std::pair<int, corvessa::Color>>{
             {64, colors::Navy}, {80, colors::Fuchsia}, {96, colors::Red}, {112, colors::Black}}) {
        bool found = false;
        for (const auto& op : c.ofKind(DrawOp::Kind::Line))
            if (op.points[0].y == y && op.points[1] == Point{body, y} && op.pen.color == color) found = true;
        EXPECT_TRUE(found) << y;
    }
    // The multiplexer body is the only rectangle, and it is filled aqua.
    const auto rects = c.ofKind(DrawOp::Kind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].brush.color, colors::Aqua);
    EXPECT_EQ(rects[0].rect.left, body);
    EXPECT_EQ(c.findText("D7")->points[0], (Point{body + 4, 11 * 16 - 8}));
    EXPECT_NE(c.findText("+5V"), nullptr);
    // The wiring table at (380, 50): its source column and outputs for D = 0 and D = 1.
    EXPECT_TRUE(hasText(c, "OUT", {380 + 36, 50}));
    EXPECT_NE(c.findText("D=0"), nullptr);
    // The design picture's table has no INPUT heading, while the solution picture has one.
    EXPECT_EQ(c.findText("INPUT"), nullptr);
    std::vector<std::string> silverX;
    for (const auto& op : c.ofKind(DrawOp::Kind::Text))
        if (op.text == "X" && op.font.color == colors::Silver) silverX.push_back(op.text);
    EXPECT_EQ(silverX.size(), 12u);  // four unconnected inputs: source, D = 0 and D = 1
}

TEST(MuxDrawing, SolutionPictureOfAXorD) {
    RecordingCanvas c;
    // Wire positions match the design picture's 9 by 16 units shifted right by 230.
    drawMuxSolutionPicture(c, handOver(function("01010101", "10101010")));
    const int x0 = 230;
    EXPECT_EQ(c.findText("D")->points[0], (Point{x0 + 8, 1}));
    EXPECT_TRUE(c.hasLine({x0 + 13, 64}, {x0 + 77, 64}));  // D0 from the variable
    EXPECT_TRUE(c.hasLine({x0 + 22, 80}, {x0 + 77, 80}));  // D1 from its complement
    EXPECT_NE(c.findText("INPUT"), nullptr);
    EXPECT_EQ(c.findText("OUT")->points[0].x, x0 + 77 + 50 - 27 - 4);  // inside, at the output side
    EXPECT_GE(linesIn(c, colors::Fuchsia).size(), 4u);

    RecordingCanvas swapped;
    // The true argument draws the swapped form, where P, the first name, labels the wired
    // variable.
    drawMuxSolutionPicture(swapped, handOver(function("01010101", "10101010"), "PQRS"), true);
    EXPECT_EQ(swapped.findText("P")->points[0], (Point{x0 + 8, 1}));  // P is now the wired variable
}

TEST(MuxDrawing, SelectionIsARedWireThreePixelsWide) {
    MuxDocument doc;
    doc.wire(6, L);
    RecordingCanvas c;
    // Selecting wired input 6 redraws its 0V wire, from 54 to the body at y = (6 + 4)16 = 160, in
    // red and three pixels wide.
    drawMuxSelection(c, doc, 6, kUnits);
    const auto red = linesIn(c, colors::Red);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].pen.width, 3);
    EXPECT_TRUE(c.hasLine({54, 160}, {77, 160}));
    RecordingCanvas none;
    // An unconnected input draws nothing when selected.
    drawMuxSelection(none, doc, 5, kUnits);
    EXPECT_TRUE(none.ops().empty());
}

}  // namespace
}  // namespace pelicor

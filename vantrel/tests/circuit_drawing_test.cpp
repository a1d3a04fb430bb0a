// The circuit drawing on a recording canvas: pins and bodies where the geometry puts them, the
// selected item again in red, the switches' values only while running, pin dots coloured by value,
// the options' grid, numbers and names, the circuit test's notes, the two layers of a run, and the
// copy picture's size.

#include "vantrel/model/circuit_drawing.h"
#include "common/model/recording_canvas.h"
#include "vantrel/model/engine.h"
#include "vantrel/tests/vantrel_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vantrel {
namespace {

using corvessa::DrawOp;
using corvessa::RecordingCanvas;
using namespace testing;

// input 1 -> NOT 1 -> output "Y".
Circuit smallCircuit() {
    Circuit c;
    c.inputs.push_back({1, 2, 10, kLow});
    SimGate g = gate(1, kNot, {fromInput(1, 1)});
    g.x = 10;
    g.y = 9;
    c.gates.push_back(g);
    c.outputs.push_back(output("Y", 1, fromGate(1, 2)));
    c.outputs[0].x = 20;
    c.outputs[0].y = 10;
    c.wires.push_back(
        {1, 1, kSrcInput, 1, kDstGate, {inputSwitchPin(c.inputs[0]), gateInputPin(c.gates[0], 1)}});
    c.wires.push_back({2, 1, kSrcGate, 1, kDstOutput, {gateOutputPin(c.gates[0]), outputPin(c.outputs[0])}});
    return c;
}

bool hasTextIn(const RecordingCanvas& c, const std::string& text, corvessa::Color color) {
    for (const DrawOp& op : c.ofKind(DrawOp::Kind::Text))
        if (op.text == text && op.font.color == color) return true;
    return false;
}

TEST(CircuitDrawing, WiresRunThroughTheirPointsInPixels) {
    const Circuit c = smallCircuit();
    RecordingCanvas rec;
    CircuitLook look;
    drawCircuit(rec, c, look);
    const corvessa::Point a = pixelOf(c.wires[0].points[0], look.view);
    const corvessa::Point b = pixelOf(c.wires[0].points[1], look.view);
    bool found = false;
    for (const DrawOp& op : rec.ofKind(DrawOp::Kind::Polyline))
        if (op.points == std::vector<corvessa::Point>{a, b} && op.pen.color == corvessa::colors::Navy)
            found = true;
    EXPECT_TRUE(found);
    // Cell (0, 0) of the unscrolled view sits right under the tool bar.
    EXPECT_EQ(pixelOfCell(0, 0, look.view), (corvessa::Point{6, 54}));
    EXPECT_EQ(mouseCell({6 + 12 * 3, 54 + 12 * 2 + 11}, look.view), (Cell{3, 2}));
}

TEST(CircuitDrawing, SwitchesShowXWhileEditingAndTheirValuesWhileRunning) {
    Circuit c = smallCircuit();
    c.inputs[0].value = kHigh;
    RecordingCanvas editing;
    drawCircuit(editing, c, CircuitLook{});
    EXPECT_NE(editing.findText("X"), nullptr);
    EXPECT_EQ(editing.findText("1"), nullptr);
    // No pin dots while editing.
    for (const DrawOp& op : editing.ofKind(DrawOp::Kind::FillRect))
        EXPECT_NE(op.fill, corvessa::colors::Lime);

    Engine engine;
    ASSERT_TRUE(engine.start(c, {kHigh, kUnknown, kUnknown}).empty());
    engine.tick();
    engine.publish();
    CircuitLook run;
    run.running = true;
    RecordingCanvas running;
    drawCircuit(running, c, run);
    EXPECT_NE(running.findText("1"), nullptr);  // the switch
    EXPECT_NE(running.findText("0"), nullptr);  // the output after the NOT
    // Pin dots at both ends of each wire: lime for the switch's 1, red for the gate's 0.
    auto dotsOf = [&](corvessa::Color colour) {
        std::vector<corvessa::Rect> dots;
        for (const DrawOp& op : running.ofKind(DrawOp::Kind::FillRect))
            if (op.fill == colour && op.rect.width() == 5 && op.rect.height() == 5) dots.push_back(op.rect);
        return dots;
    };
    EXPECT_EQ(dotsOf(corvessa::colors::Lime).size(), 2u);
    const auto red = dotsOf(corvessa::colors::Red);
    ASSERT_EQ(red.size(), 2u);
    const corvessa::Point pin = pixelOf(c.wires[1].points.back(), run.view);
    EXPECT_TRUE(std::any_of(red.begin(), red.end(), [&](const corvessa::Rect& r) {
        return r.left + 2 == pin.x && r.top + 2 == pin.y;
    }));
    engine.stop();
}

TEST(CircuitDrawing, TheLayersOfARunSplitStillAndMovingParts) {
    Circuit c = smallCircuit();
    CircuitLook look;
    look.running = true;
    look.layer = CircuitLook::Layer::Still;
    RecordingCanvas still;
    drawCircuit(still, c, look);
    EXPECT_FALSE(still.ofKind(DrawOp::Kind::Polyline).empty());
    for (const DrawOp& op : still.ofKind(DrawOp::Kind::FillRect))
        EXPECT_NE(op.fill, corvessa::colors::Silver);
    look.layer = CircuitLook::Layer::Moving;
    RecordingCanvas moving;
    drawCircuit(moving, c, look);
    EXPECT_TRUE(moving.ofKind(DrawOp::Kind::Polyline).empty());
    EXPECT_EQ(moving.findText("Y"), nullptr);  // the name stays still
    // The gate's unknown output: silver dots at both ends of its wire.
    int silver = 0;
    for (const DrawOp& op : moving.ofKind(DrawOp::Kind::FillRect))
        silver += op.fill == corvessa::colors::Silver;
    EXPECT_EQ(silver, 2);
}

TEST(CircuitDrawing, EveryMovingTextIsDrawnOnItsOwnGround) {
    // A tick redraws only the moving parts over the last frame, so a value must cover the one
    // before it: every text of that layer lies inside a fill drawn before it.
    Circuit c = smallCircuit();
    c.counter = HexCounter{};
    c.counter->x = 30;
    c.counter->y = 10;
    c.random = RandomGenerator{};
    c.random->x = 30;
    c.random->y = 30;
    c.portInput = PortInputDevice{};
    c.portInput->x = 10;
    c.portInput->y = 30;
    c.portOutput = PortOutputDevice{};
    c.portOutput->x = 50;
    c.portOutput->y = 30;
    c.hexDisplay = HexDisplay{};
    c.hexDisplay->x = 50;
    c.hexDisplay->y = 10;
    c.hexDisplay->value = kHexUnknown;
    CircuitLook look;
    look.running = true;
    look.layer = CircuitLook::Layer::Moving;
    RecordingCanvas rec;
    drawCircuit(rec, c, look);
    std::vector<corvessa::Rect> grounds;
    int texts = 0;
    for (const DrawOp& op : rec.ops()) {
        if (op.kind == DrawOp::Kind::FillRect) grounds.push_back(op.rect);
        if (op.kind != DrawOp::Kind::Text) continue;
        ++texts;
        rec.setFont(op.font);
        const corvessa::Point a = op.points[0];
        const corvessa::Point b{a.x + rec.textWidth(op.text) - 1, a.y + rec.textHeight(op.text) - 1};
        const bool covered = std::any_of(grounds.begin(), grounds.end(), [&](const corvessa::Rect& r) {
            return r.left <= a.x && r.top <= a.y && b.x < r.right && b.y < r.bottom;
        });
        EXPECT_TRUE(covered) << op.text;
    }
    EXPECT_EQ(texts, 7);  // switch, output, counter, random, both ports, the display's X
}

TEST(CircuitDrawing, TheSelectedItemIsDrawnAgainInRed) {
    const Circuit c = smallCircuit();
    CircuitOverlay overlay;
    overlay.selected = {ItemKind::Wire, 1};
    RecordingCanvas rec;
    drawCircuit(rec, c, CircuitLook{}, overlay);
    const auto lines = rec.ofKind(DrawOp::Kind::Polyline);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().pen.color, corvessa::colors::Red);
    EXPECT_EQ(lines.back().points.front(), pixelOf(c.wires[1].points.front(), SimView{}));
    overlay.selected = {ItemKind::Output, 0};
    RecordingCanvas out;
    drawCircuit(out, c, CircuitLook{}, overlay);
    EXPECT_TRUE(hasTextIn(out, "Y", corvessa::colors::Red));
}

TEST(CircuitDrawing, OptionsAddTheGridGateNumbersAndOutputNames) {
    const Circuit c = smallCircuit();
    CircuitLook look;
    look.width = 120;
    look.height = 120;
    look.grid = false;
    look.outputNames = false;
    RecordingCanvas plain;
    drawCircuit(plain, c, look);
    const auto fills = plain.ofKind(DrawOp::Kind::FillRect).size();
    EXPECT_EQ(plain.findText("Y"), nullptr);
    EXPECT_EQ(plain.findText("1"), nullptr);
    look.grid = true;
    look.gateNumbers = true;
    look.outputNames = true;
    RecordingCanvas full;
    drawCircuit(full, c, look);
    // A dot every 12 pixels from (6, 54) inside 120 by 120: 10 columns by 6 rows.
    EXPECT_EQ(full.ofKind(DrawOp::Kind::FillRect).size(), fills + 60);
    EXPECT_NE(full.findText("Y"), nullptr);
    EXPECT_NE(full.findText("1"), nullptr);  // the gate's number
}

TEST(CircuitDrawing, TestFailuresAreNotedInRedBoldBesideTheItem) {
    Circuit c = smallCircuit();
    c.gates[0].inputs[0] = {};
    CircuitOverlay overlay;
    overlay.failures = testCircuit(c);
    ASSERT_EQ(overlay.failures.size(), 1u);
    RecordingCanvas rec;
    drawCircuit(rec, c, CircuitLook{}, overlay);
    const DrawOp* note = rec.findText(kNoInputs);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->font.bold);
    EXPECT_EQ(note->font.pointSize, 10);
    EXPECT_EQ(note->font.color, corvessa::colors::Red);
    const corvessa::Point right = pixelOf({gateOutputPin(c.gates[0]).x, 20 * c.gates[0].y}, SimView{});
    EXPECT_EQ(note->points[0].x, right.x + 2);
}

TEST(CircuitDrawing, TheCopyPictureCoversTheCircuit) {
    Circuit c = smallCircuit();
    c.mux = Multiplexer{};
    c.mux->x = 40;
    c.mux->y = 30;
    RecordingCanvas metrics;
    const CircuitPicture p = circuitPicture(c, metrics, false, false, true);
    // At least to the largest x + 2 and y + 1 in cells, and past the multiplexer's output pin.
    EXPECT_GE(p.width, (40 + 2) * 12);
    EXPECT_GE(p.height, (30 + 1) * 12);
    EXPECT_GE(p.width, pixelOf(muxOutputPin(*c.mux), p.look.view).x);
    EXPECT_EQ(p.look.view, (SimView{0, 0}));
    EXPECT_EQ(p.look.top, 0);
}

}  // namespace
}  // namespace vantrel

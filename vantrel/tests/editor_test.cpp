// The circuit editor driven as the window drives it: clicks on cells and pins, dialogs answered,
// keys. Placing and its boundary, wiring with corners, branches, destinations and every refusal,
// selection order, deletion with the attached wires, moving with re-routed wires, panning, the
// device and rail commands, double-click edits, undo and the run tool.

#include "vantrel/model/engine.h"
#include "vantrel/model/sim_dialog_rules.h"
#include "vantrel/model/sim_tools.h"
#include "vantrel/model/wave_tone.h"
#include "vantrel/tests/showcase.h"
#include "vantrel/tests/vantrel_test_util.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using testing::EditorDriver;

class EditorTest : public ::testing::Test {
protected:
    // Members are built in declaration order (port, doc, ed, d), not in the order of this list. So
    // doc gets a port that already exists, and ed and d get a document that already exists;
    // reordering the member declarations would hand them references to unbuilt objects.
    EditorTest() : doc(port), ed(doc), d(doc, ed) {}
    const Circuit& c() const { return doc.circuit(); }
    // Places a gate of the type on the mouse cell.
    const SimGate& gate(ToolMode tool, int x, int y) {
        // The placement must report a change. The item handed back is whatever is last in the gate
        // list, which is the one just placed.
        EXPECT_TRUE(d.place(tool, x, y).changed);
        return c().gates.back();
    }
    // Like gate(), but the result is checked against the newest entry in the input list.
    const SimInput& input(int x, int y) {
        EXPECT_TRUE(d.place(ToolMode::Input, x, y).changed);
        return c().inputs.back();
    }
    // The driver takes the corners before the destination. vertical makes the first segment leave
    // the source downward instead of sideways, as the rail test shows.
    SimOutcome wire(WirePoint from, WirePoint to, std::vector<int> corners = {}, bool vertical = false) {
        return d.wire(from, corners, to, vertical);
    }
    SimOutcome key(corvessa::Key k) {
        // Only the key is set; every other field of the event keeps its default.
        corvessa::KeyEvent e;
        e.key = k;
        return ed.key(e);
    }

    // The port comes first because the document is built on it.
    SimulatedPort port;
    SimDocument doc;
    SimEditor ed;
    EditorDriver d;
};

// Each placement checks where the item lands relative to the clicked cell, and that its number
// grows in placement order.
TEST_F(EditorTest, PlacesItemsAtTheirOffsetsFromTheMouseCell) {
    // A gate keeps the mouse cell exactly: it is clicked at (10, 12) and sits at (10, 12).
    EXPECT_EQ(gate(ToolMode::Xor, 10, 12).x, 10);
    EXPECT_EQ(c().gates[0].y, 12);
    EXPECT_EQ(c().gates[0].type, kXor);
    EXPECT_EQ(c().gates[0].number, 1);
    EXPECT_EQ(gate(ToolMode::Buf, 20, 12).number, 2);
    // An input switch lands one row below the click, so a click at row 4 gives y 5. It starts at
    // kLow.
    EXPECT_EQ(input(3, 4).y, 5);
    EXPECT_EQ(c().inputs[0].value, kLow);

    // The flip-flop asks for its mode first and goes one column left, one row down.
    ed.setTool(ToolMode::FlipFlop);
    // With the flip-flop tool the click only opens the mode dialog. Nothing is added until the
    // dialog is accepted.
    SimOutcome o = d.clickCell(30, 10);
    ASSERT_EQ(dialogOf(o), SimDialog::FlipFlopMode);
    EXPECT_TRUE(o.request->placing);
    EXPECT_TRUE(c().flipFlops.empty());
    // The dialog is accepted with toggle mode, J tied to 5 V and K tied to 0 V. The click at (30,
    // 10) yields x 29 and y 11.
    o = ed.acceptFlipFlop({kModeToggle, kTie5V, kTie0V});
    ASSERT_EQ(c().flipFlops.size(), 1u);
    const SimFlipFlop& f = c().flipFlops[0];
    EXPECT_EQ(f.x, 29);
    EXPECT_EQ(f.y, 11);
    EXPECT_EQ(f.mode, kModeToggle);
    // J tied to 5 V is stored as the tie value in the wire field, an input source kind and id 0.
    EXPECT_EQ(f.j, (SignalRef{kTied5V, kSrcInput, 0}));
    EXPECT_EQ(f.k, SignalRef{});  // K has no tie outside JK mode
    // Cancel places nothing.
    d.clickCell(40, 10);
    // The second flip-flop dialog is dismissed, so the count stays at one.
    ed.cancelDialog();
    EXPECT_EQ(c().flipFlops.size(), 1u);

    // A text goes to the click's pixel in wire units, 16 units higher.
    ed.setTool(ToolMode::Text);
    // The text tool works on pixels rather than cells, so the press is made at the pixel of cell
    // (50, 5).
    const corvessa::Point at = d.cellPixel(50, 5);
    d.press(at);
    ed.acceptTextItem("Hello", 3, true);
    ASSERT_EQ(c().texts.size(), 1u);
    EXPECT_EQ(c().texts[0].text, "Hello");
    EXPECT_EQ(c().texts[0].font, 41);
    // The expected anchor is that press pixel converted under the current view.
    WirePoint expected = wireOfPixel(at, ed.view());
    EXPECT_EQ(c().texts[0].x, expected.x);
    EXPECT_EQ(c().texts[0].y, expected.y - 16);
    // An empty text places nothing.
    d.clickCell(50, 9);
    // Accepting an empty string counts the same as cancelling.
    ed.acceptTextItem("", 0, false);
    EXPECT_EQ(c().texts.size(), 1u);
    // The placements above left the document modified and with something to undo.
    EXPECT_TRUE(doc.modified());
    EXPECT_TRUE(doc.canUndo());
}

TEST_F(EditorTest, OutputsAreNamedAutomaticallyOrAfterTheQuery) {
    ed.setTool(ToolMode::Output);
    SimOutcome o = d.clickCell(40, 10);
    ASSERT_EQ(dialogOf(o), SimDialog::OutputName);
    // The proposed name counts outputs from 1.
    EXPECT_EQ(o.request->text, "Output 1");
    ed.acceptText("Carry out signal");
    ASSERT_EQ(c().outputs.size(), 1u);
    EXPECT_EQ(c().outputs[0].name, "Carry out ");  // cut to ten characters
    EXPECT_EQ(c().outputs[0].x, 40);
    // Outputs land one row below the click, like inputs.
    EXPECT_EQ(c().outputs[0].y, 11);
    // Cancel keeps the proposed name, as the query gives it back.
    d.clickCell(40, 14);
    ed.cancelDialog();
    EXPECT_EQ(c().outputs[1].name, "Output 2");
    ed.setAutoName(true);
    // With auto-naming on, no dialog request comes back and the proposed name is used directly.
    EXPECT_FALSE(d.clickCell(40, 18).request);
    EXPECT_EQ(c().outputs[2].name, "Output 3");
}

TEST_F(EditorTest, PlacingOutsideTheAreaIsRefused) {
    // Cells 0 and 201 lie just outside each edge. The largest legal cell is 200, as the last
    // placement in this test shows.
    for (const auto& [x, y] : {std::pair{0, 10}, {201, 10}, {10, 0}, {10, 201}}) {
        for (ToolMode tool :
             {ToolMode::And, ToolMode::Input, ToolMode::Output, ToolMode::FlipFlop, ToolMode::Text}) {
            ed.setTool(tool);
            // The view is scrolled close to the target so the cell can be clicked on screen. The
            // scroll is clamped at column 0 and row -4, so row 0 stays reachable.
            ed.view() = SimView{std::max(0, x - 10), std::max(-4, y - 10)};
            const SimOutcome o = d.clickCell(x, y);
            EXPECT_EQ(o.refusal, kOutsideBoundary) << x << "," << y;
            EXPECT_TRUE(o.beep);
            EXPECT_FALSE(o.request);
        }
    }
    // Refused placements leave no items and take no undo snapshot.
    EXPECT_TRUE(c().empty());
    EXPECT_FALSE(doc.canUndo());
    // The view is reset so that cell (200, 200) is on screen for the one accepted placement.
    ed.view() = SimView{};
    EXPECT_TRUE(d.place(ToolMode::And, 200, 200).changed);
}

TEST_F(EditorTest, AWireRunsFromItsSourceThroughCornersToTheFirstFreeGateInput) {
    const SimInput in = input(2, 9);
    const SimGate g = gate(ToolMode::And, 12, 6);
    // The wire is dropped on the gate's third input pin, with one corner at x 140.
    const SimOutcome o = wire(inputSwitchPin(in), gateInputPin(g, 3), {140});
    EXPECT_TRUE(o.changed);
    ASSERT_EQ(c().wires.size(), 1u);
    const SimWire& w = c().wires[0];
    EXPECT_EQ(w.number, 1);
    EXPECT_EQ(w.sourceId, 1);
    EXPECT_EQ(w.sourceKind, kSrcInput);
    EXPECT_EQ(w.destId, 1);
    EXPECT_EQ(w.destKind, kDstGate);
    // The pin hit was input 3, the first free is input 1: the wire ends there. A corner after the
    // horizontal start, then the corner before the pin and the pin.
    const WirePoint a = inputSwitchPin(in);
    const WirePoint pin = gateInputPin(g, 1);
    EXPECT_EQ(w.points, (std::vector<WirePoint>{a, {140, a.y}, {140, pin.y}, pin}));
    // The gate's first input now records wire 1, source kind input and source id 1.
    EXPECT_EQ(c().gates[0].inputs[0], (SignalRef{1, kSrcInput, 1}));
    // Consecutive points differ in one coordinate only.
    for (std::size_t i = 1; i < w.points.size(); ++i)
        EXPECT_TRUE(w.points[i].x == w.points[i - 1].x || w.points[i].y == w.points[i - 1].y);
}

// A two-input XOR accepts two wires; a third is refused and the half-drawn wire is dropped.
TEST_F(EditorTest, GateInputLimitsAndFanOut) {
    const SimInput in = input(2, 9);
    const SimGate x = gate(ToolMode::Xor, 12, 6);
    EXPECT_TRUE(wire(inputSwitchPin(in), gateInputPin(x, 1)).changed);
    EXPECT_TRUE(wire(inputSwitchPin(in), gateInputPin(x, 2)).changed);
    const SimOutcome third = wire(inputSwitchPin(in), gateInputPin(x, 1));
    EXPECT_EQ(third.refusal, kGateInputLimit);
    EXPECT_EQ(c().wires.size(), 2u);
    EXPECT_FALSE(ed.wireInProgress());

    // One gate output into two gates; a second wire into an output is refused.
    const SimGate n1 = gate(ToolMode::Not, 22, 2);
    const SimGate n2 = gate(ToolMode::Not, 22, 10);
    // gates[0] is the XOR, and its output feeds both NOT gates through a corner at x 400.
    EXPECT_TRUE(wire(gateOutputPin(c().gates[0]), gateInputPin(n1, 1), {400}).changed);
    EXPECT_TRUE(wire(gateOutputPin(c().gates[0]), gateInputPin(n2, 1), {400}).changed);
    // A NOT gate has one input, and it is already taken.
    EXPECT_EQ(wire(inputSwitchPin(in), gateInputPin(n1, 1)).refusal, kGateInputLimit);
    d.place(ToolMode::Output, 40, 5, {}, "Q");
    // gates[1] and gates[2] are the two NOT gates. Only the first may drive the output named "Q".
    EXPECT_TRUE(wire(gateOutputPin(c().gates[1]), outputPin(c().outputs[0]), {600}).changed);
    const SimOutcome again = wire(gateOutputPin(c().gates[2]), outputPin(c().outputs[0]), {600});
    EXPECT_EQ(again.refusal, kOutputConnected);
    EXPECT_TRUE(again.beep);
    // The five wires are two into the XOR, two fanning out of it and one into the output.
    EXPECT_EQ(c().wires.size(), 5u);
}

// Each destination refuses a second wire on a taken pin with its own text.
struct Taken {
    // The device command that creates the destination.
    Device device;
    // The kind used to find the device as item 0 when looking up its pin.
    ItemKind kind;
    // Zero-based pin index; the wire stores it plus one as its destination id.
    int pin;
    // The refusal text expected for the second wire.
    const char* message;
};

// Parameterised over Taken while reusing the editor fixture.
class DestinationRefusals : public EditorTest, public ::testing::WithParamInterface<Taken> {};

TEST_P(DestinationRefusals, ASecondWireIntoATakenPin) {
    const Taken t = GetParam();
    EXPECT_TRUE(d.device(t.device).changed);
    const SimInput in = input(2, 40);
    // The pin is looked up on the first item of the given kind; the lookup yields nothing if the
    // index is unknown.
    const auto pin = inputPinAt(c(), {t.kind, 0}, t.pin);
    ASSERT_TRUE(pin);
    const SimOutcome first = wire(inputSwitchPin(in), *pin, {40, 900});
    // On failure the refusal text is streamed into the message.
    ASSERT_TRUE(first.changed) << first.refusal;
    const auto& w = c().wires.back();
    EXPECT_EQ(w.destId, t.pin + 1);
    // The corners differ from the first wire's, so only the taken pin can cause the refusal.
    const SimOutcome second = wire(inputSwitchPin(in), *pin, {60, 900});
    EXPECT_EQ(second.refusal, t.message);
    EXPECT_EQ(c().wires.size(), 1u);
}

// One case per wirable device, each with a pin index inside that device's range and its own
// refusal text.
INSTANTIATE_TEST_SUITE_P(EveryDevice, DestinationRefusals,
                         ::testing::Values(Taken{Device::HexDisplay, ItemKind::HexDisplay, 2, kHexConnected},
                                           Taken{Device::PortOutput, ItemKind::PortOutput, 7, kPortConnected},
                                           Taken{Device::Counter, ItemKind::Counter, 1, kCounterConnected},
                                           Taken{Device::Mux, ItemKind::Mux, 9, kMuxConnected},
                                           Taken{Device::Demux, ItemKind::Demux, 0, kDemuxConnected},
                                           Taken{Device::Encoder, ItemKind::Encoder, 2, kEncoderConnected},
                                           Taken{Device::Random, ItemKind::Random, 0, kRandomConnected},
                                           Taken{Device::Sound, ItemKind::Sound, 0, kSoundConnected}));

TEST_F(EditorTest, FlipFlopPinsTheirRefusalAndTheClockLevel) {
    // JK mode with both J and K tied to the gate rather than to a rail, so both pins can take
    // wires.
    d.place(ToolMode::FlipFlop, 21, 11, {kModeJK, kTieGate, kTieGate});
    const SimInput in = input(2, 20);
    const SimFlipFlop f = c().flipFlops[0];
    // A stored high clock level is planted on the runtime circuit. Wiring the clock pin must reset
    // it to unknown.
    doc.runtimeCircuit().flipFlops[0].prevClock = kHigh;
    EXPECT_TRUE(wire(inputSwitchPin(in), flipFlopPin(f, FlipFlopPin::Clk), {200}).changed);
    // The clock pin records the number of the wire that reached it.
    EXPECT_EQ(c().flipFlops[0].clk.wire, 1);
    EXPECT_EQ(c().flipFlops[0].prevClock, kUnknown);
    EXPECT_EQ(wire(inputSwitchPin(in), flipFlopPin(f, FlipFlopPin::Clk), {220}).refusal, kFlipFlopConnected);
    EXPECT_TRUE(wire(inputSwitchPin(in), flipFlopPin(f, FlipFlopPin::K), {240}).changed);
    EXPECT_EQ(c().flipFlops[0].k.wire, 2);
    // In toggle mode K takes no wire: a click there turns a corner instead.
    d.place(ToolMode::FlipFlop, 41, 11, {kModeToggle, kTieGate, kTieGate});
    ed.setTool(ToolMode::Wire);
    d.clickAt(inputSwitchPin(in));
    d.clickAt(flipFlopPin(c().flipFlops[1], FlipFlopPin::K));
    // The click on K neither completes nor refuses the wire; the wire stays in progress.
    EXPECT_TRUE(ed.wireInProgress());
}

TEST_F(EditorTest, RailsStartVerticallyAndTheSourcesInTheirOrder) {
    // Rail command 1 adds the 5 V rail and 0 adds ground, matching the messages they give later
    // when repeated.
    ed.railCommand(1, false);
    const PowerRail r = c().rails[0];
    const SimGate g = gate(ToolMode::Not, 14, 14);
    // The corner 300 is read as a y value because the wire starts vertically.
    EXPECT_TRUE(wire(railPin(r), gateInputPin(g, 1), {300}, true).changed);
    const SimWire& w = c().wires[0];
    EXPECT_EQ(w.sourceKind, kSrcRail);
    // The rail is recorded as a rail-kind source with id 2.
    EXPECT_EQ(w.sourceId, 2);
    EXPECT_EQ(w.points[1].x, w.points[0].x);  // down first
    EXPECT_EQ(w.points[1].y, 300);
}

TEST_F(EditorTest, ABranchCopiesItsWireUpToTheSegmentClicked) {
    const SimInput in = input(2, 9);
    const SimGate g1 = gate(ToolMode::Not, 30, 20);
    const SimGate g2 = gate(ToolMode::Not, 30, 30);
    // input -> (100) -> down to 300 -> (200) -> down to the gate: five segments.
    ASSERT_TRUE(wire(inputSwitchPin(in), gateInputPin(g1, 1), {100, 300, 200}).changed);
    const SimWire w = c().wires[0];
    ASSERT_EQ(w.points.size(), 6u);
    // A click on the third segment (horizontal, at row 300) starts a branch there.
    ed.setTool(ToolMode::Wire);
    // (160, 300) lies on the segment from (100, 300) to (200, 300).
    EXPECT_TRUE(d.clickAt({160, 300}).repaint);
    ASSERT_TRUE(ed.wireInProgress());
    const CircuitOverlay o = ed.overlay();
    // The overlay keeps the first three points of the old wire and adds the clicked point.
    ASSERT_EQ(o.wire.size(), 4u);
    EXPECT_EQ(std::vector<WirePoint>(o.wire.begin(), o.wire.begin() + 3),
              std::vector<WirePoint>(w.points.begin(), w.points.begin() + 3));
    EXPECT_EQ(o.wire[3], (WirePoint{160, 300}));
    // It continues vertically, and carries the first wire's source.
    d.clickAt({160, 610});
    EXPECT_TRUE(d.clickAt(gateInputPin(g2, 1)).changed);
    EXPECT_EQ(c().wires[1].sourceKind, kSrcInput);
    EXPECT_EQ(c().wires[1].sourceId, 1);
    // The second NOT gate's input records the branch as wire 2.
    EXPECT_EQ(c().gates[1].inputs[0].wire, 2);
    // Points 0 to 2 are copied, point 3 is the branch point and point 4 is the corner clicked.
    EXPECT_EQ(c().wires[1].points[4], (WirePoint{160, 610}));
}

TEST_F(EditorTest, WireLengthAndAreaLimits) {
    const SimInput in = input(2, 9);
    ed.setTool(ToolMode::Wire);
    d.clickAt(inputSwitchPin(in));
    // Corners until eight points are down; one more is too many.
    for (int i = 1; i < kWireCornerLimit; ++i)
        d.clickAt(i % 2 ? WirePoint{100 + 40 * i, 200} : WirePoint{100 + 40 * i, 300 + 40 * i});
    EXPECT_EQ(ed.overlay().wire.size(), 8u);
    SimOutcome o = d.clickAt({800, 900});
    EXPECT_EQ(o.refusal, kConnectorLimit);
    EXPECT_FALSE(ed.wireInProgress());

    // A branch past the seventh segment is too long as well.
    doc.edit([](Circuit& c) {
        // The ten-point wire is written straight into the circuit, bypassing the editor's limits,
        // so a branch can be tried on a segment past the limit.
        SimWire w{9, 1, kSrcInput, 0, 0, {}};
        // The formula traces a staircase of 100-unit steps: (1000, 1000), (1100, 1000), (1100,
        // 1100), (1200, 1100), and so on. That makes nine segments.
        for (int i = 0; i < 10; ++i) w.points.push_back({1000 + 100 * (i / 2 + i % 2), 1000 + 100 * (i / 2)});
        c.wires.push_back(w);
    });
    // The earlier wire was dropped, so this one is the only wire.
    const SimWire& long9 = c().wires[0];
    const WirePoint a = long9.points[7], b = long9.points[8];
    // The midpoint of the eighth segment, between points 7 and 8, is refused.
    EXPECT_EQ(d.clickAt({(a.x + b.x) / 2, (a.y + b.y) / 2}).refusal, kConnectorLimit);
    const WirePoint e = long9.points[6], f = long9.points[7];
    // The midpoint of the seventh segment, between points 6 and 7, still starts a branch.
    EXPECT_TRUE(d.clickAt({(e.x + f.x) / 2, (e.y + f.y) / 2}).repaint);
    EXPECT_TRUE(ed.wireInProgress());

    // A corner outside cells 1..205 drops the wire.
    key(corvessa::Key::Escape);
    d.clickAt(inputSwitchPin(in));
    // The view is scrolled so cell 206 can be clicked.
    ed.view() = SimView{200, 0};
    o = d.click(d.cellPixel(206, 10));
    EXPECT_EQ(o.refusal, kOutsideBoundary);
    EXPECT_FALSE(ed.wireInProgress());
}

TEST_F(EditorTest, EscapeAndDeleteEndTheWireInProgress) {
    const SimInput in = input(2, 9);
    gate(ToolMode::And, 20, 20);
    ed.setTool(ToolMode::Wire);
    d.clickAt(inputSwitchPin(in));
    EXPECT_TRUE(ed.wireInProgress());
    // Escape reports a repaint, since the overlay wire vanishes.
    EXPECT_TRUE(key(corvessa::Key::Escape).repaint);
    EXPECT_FALSE(ed.wireInProgress());
    d.clickAt(inputSwitchPin(in));
    EXPECT_TRUE(ed.cancelWire().repaint);
    EXPECT_FALSE(ed.wireInProgress());
    // Delete ends it and deletes the selection.
    ed.setTool(ToolMode::Select);
    // The click falls inside the AND gate placed at (20, 20).
    d.clickCell(21, 20);
    EXPECT_EQ(ed.selection().kind, ItemKind::Gate);
    EXPECT_TRUE(ed.canDelete());
    EXPECT_TRUE(key(corvessa::Key::Delete).changed);
    EXPECT_TRUE(c().gates.empty());
    EXPECT_FALSE(ed.canDelete());
}

TEST_F(EditorTest, SelectionTakesWiresFirstThenItemsInOrder) {
    const SimInput in = input(2, 9);
    gate(ToolMode::And, 12, 6);
    d.place(ToolMode::Output, 30, 6, {}, "Y");
    // The wire runs along row 7, straight through the gate's box.
    wire(inputSwitchPin(in), outputPin(c().outputs[0]), {180});
    ed.setTool(ToolMode::Select);
    // This point is on the wire inside the gate's box. It selects the wire, which shows wires are
    // tested before items.
    d.clickAt({260, 140});
    EXPECT_EQ(ed.selection(), (ItemRef{ItemKind::Wire, 0}));
    // A point off the wire inside the same box selects the gate.
    d.clickAt(cellPoint(13.5, 7.5));
    EXPECT_EQ(ed.selection(), (ItemRef{ItemKind::Gate, 0}));
    d.clickAt(cellPoint(2.5, 10));
    EXPECT_EQ(ed.selection(), (ItemRef{ItemKind::Input, 0}));
    // An empty cell clears the selection, and with it the ability to delete.
    d.clickCell(100, 60);
    EXPECT_EQ(ed.selection().kind, ItemKind::None);
    EXPECT_FALSE(ed.canDelete());
    // Choosing a tool clears it.
    d.clickAt(cellPoint(13.5, 7.5));
    ed.setTool(ToolMode::Move);
    EXPECT_EQ(ed.selection().kind, ItemKind::None);
}

TEST_F(EditorTest, DeletingAGateTakesItsWiresAndUndoBringsThemBack) {
    const SimInput in = input(2, 9);
    // The chain is input, then NOT a, then NOT b, then the output: wires 1, 2 and 3.
    const SimGate a = gate(ToolMode::Not, 12, 8);
    const SimGate b = gate(ToolMode::Not, 24, 8);
    wire(inputSwitchPin(in), gateInputPin(a, 1), {180});
    wire(gateOutputPin(a), gateInputPin(b, 1), {440});
    d.place(ToolMode::Output, 40, 8, {}, "Y");
    wire(gateOutputPin(c().gates[1]), outputPin(c().outputs[0]), {700});
    // The circuit is copied by value before the deletion for the comparison after undo.
    const Circuit before = c();
    ed.setTool(ToolMode::Select);
    d.clickAt(cellPoint(13, 9));
    ASSERT_EQ(ed.selection(), (ItemRef{ItemKind::Gate, 0}));
    // Deleting gate a removes wires 1 and 2, which touch it. Wire 3 keeps its number, and b's
    // input is emptied.
    const SimOutcome o = ed.deleteSelection();
    EXPECT_TRUE(o.changed);
    EXPECT_FALSE(o.request);  // no wire was left dangling
    EXPECT_EQ(c().gates.size(), 1u);
    ASSERT_EQ(c().wires.size(), 1u);
    EXPECT_EQ(c().wires[0].number, 3);
    EXPECT_EQ(c().gates[0].inputs[0], SignalRef{});
    ed.undo();
    EXPECT_EQ(c().gates.size(), 2u);
    EXPECT_EQ(c().wires.size(), 3u);
    // As read back from the snapshot: the lists reversed, numbers and connections as they were.
    EXPECT_EQ(writeCircuitLines(c()),
              writeCircuitLines(readCircuitLines(writeCircuitLines(before)).document.circuit));
    // Several edits came before, yet after one undo nothing more can be undone.
    EXPECT_FALSE(doc.canUndo());
}

TEST_F(EditorTest, MovingDropsByItsRulesAndReroutesTheWires) {
    const SimInput in = input(2, 9);  // at (2, 10)
    const SimGate g = gate(ToolMode::And, 12, 6);
    d.place(ToolMode::Output, 30, 6, {}, "Y");  // at (30, 7)
    wire(inputSwitchPin(in), gateInputPin(g, 1), {180});
    wire(gateOutputPin(g), outputPin(c().outputs[0]), {400});
    // The grab point lies inside the AND gate's box.
    const corvessa::Point grab = d.pixel(cellPoint(13.5, 7));

    // Outside 2..100 or 2..70: nothing, silently; outside 1..200: the refusal.
    SimOutcome o = d.moveTo(grab, 101, 20);
    EXPECT_FALSE(o.changed);
    EXPECT_FALSE(o.refused());
    o = d.moveTo(grab, 40, 71);
    EXPECT_FALSE(o.changed);
    // The view is scrolled so that column 201 can be reached on screen.
    ed.view() = SimView{150, 150};
    o = d.moveTo(d.pixel(cellPoint(13.5, 7)), 201, 160);
    ed.view() = SimView{};
    EXPECT_EQ(o.refusal, kOutsideBoundary);
    // After all three failed drops the gate is still in its old column.
    EXPECT_EQ(c().gates[0].x, 12);

    // The gate drops on the cell; its wires become four-point dog-legs.
    o = d.moveTo(grab, 20, 20);
    EXPECT_TRUE(o.changed);
    const SimGate& moved = c().gates[0];
    EXPECT_EQ(moved.x, 20);
    EXPECT_EQ(moved.y, 20);
    const WirePoint in1 = gateInputPin(moved, 1);
    const WirePoint out = gateOutputPin(moved);
    const WirePoint src = inputSwitchPin(c().inputs[0]);
    const WirePoint dst = outputPin(c().outputs[0]);
    // The input wire gets a corner 20 units left of the new input pin, then runs down to the pin's
    // row.
    EXPECT_EQ(c().wires[0].points,
              (std::vector<WirePoint>{src, {in1.x - 20, src.y}, {in1.x - 20, in1.y}, in1}));
    // The output wire turns 20 units right of the gate's output pin.
    EXPECT_EQ(c().wires[1].points,
              (std::vector<WirePoint>{out, {out.x + 20, out.y}, {out.x + 20, dst.y}, dst}));

    // An input switch drops a row lower, its wire a dog-leg 30 units out; an output up to column 104.
    o = d.moveTo(d.pixel(cellPoint(3, 10)), 5, 30);
    EXPECT_TRUE(o.changed);
    EXPECT_EQ(c().inputs[0].x, 5);
    EXPECT_EQ(c().inputs[0].y, 31);
    const WirePoint s = inputSwitchPin(c().inputs[0]);
    EXPECT_EQ(c().wires[0].points[1], (WirePoint{s.x + 30, s.y}));
    EXPECT_TRUE(d.moveTo(d.pixel(cellPoint(30, 7)), 104, 10).changed);
    EXPECT_EQ(c().outputs[0].x, 104);
    const WirePoint p = outputPin(c().outputs[0]);
    // The output's wire now meets it from a corner 20 units to the left.
    EXPECT_EQ(c().wires[1].points[2], (WirePoint{p.x - 20, p.y}));
}

TEST(DropPlaces, FollowTheItemKind) {
    const Cell at{10, 10};
    // The offsets from the drop cell: gates none; inputs, outputs and the clock one row down; the
    // flip-flop one left and one down; the mux one left; the hex display two right and two down; a
    // rail one right.
    EXPECT_EQ(dropPlace(ItemKind::Gate, at), (Cell{10, 10}));
    EXPECT_EQ(dropPlace(ItemKind::Input, at), (Cell{10, 11}));
    EXPECT_EQ(dropPlace(ItemKind::Output, at), (Cell{10, 11}));
    EXPECT_EQ(dropPlace(ItemKind::Clock, at), (Cell{10, 11}));
    EXPECT_EQ(dropPlace(ItemKind::FlipFlop, at), (Cell{9, 11}));
    EXPECT_EQ(dropPlace(ItemKind::Mux, at), (Cell{9, 10}));
    EXPECT_EQ(dropPlace(ItemKind::HexDisplay, at), (Cell{12, 12}));
    EXPECT_EQ(dropPlace(ItemKind::PowerRail, at), (Cell{11, 10}));
}

TEST_F(EditorTest, PanningShiftsEverythingOneCellWithASnapshot) {
    const SimInput in = input(2, 9);
    const SimGate g = gate(ToolMode::Not, 5, 6);
    wire(inputSwitchPin(in), gateInputPin(g, 1), {60});
    const SimWire before = c().wires[0];
    // The flag is cleared so that the pan alone must set it again.
    doc.setModified(false);
    EXPECT_TRUE(ed.pan(-1, 0).changed);
    EXPECT_EQ(c().gates[0].x, 4);
    for (std::size_t i = 0; i < before.points.size(); ++i) {
        // One cell equals 20 wire units, so every wire x moves by -20 and y stays.
        EXPECT_EQ(c().wires[0].points[i].x, before.points[i].x - 20);
        EXPECT_EQ(c().wires[0].points[i].y, before.points[i].y);
    }
    EXPECT_TRUE(doc.modified());
    ed.pan(0, 1);
    EXPECT_EQ(c().gates[0].y, 7);
    // The undo reverts only the last pan, bringing y back from 7 to 6.
    ed.undo();
    EXPECT_EQ(c().gates[0].y, 6);
}

TEST_F(EditorTest, DevicesComeWithTheirDialogsAndGoAfterTheQuestion) {
    // Devices are placed relative to the view origin, here (3, 1): the clock goes 5 columns and 10
    // rows in, at (8, 11).
    ed.view() = SimView{3, 1};
    // The clock: its period query, not-a-number giving 10; Cancel still adds it with 10.
    SimOutcome o = ed.deviceCommand(Device::Clock);
    ASSERT_EQ(dialogOf(o), SimDialog::ClockPeriod);
    EXPECT_EQ(o.request->text, "10");
    // Text that is not a number falls back to a period of 10.
    ed.acceptText("seven");
    ASSERT_TRUE(c().clock);
    EXPECT_EQ(c().clock->period, 10);
    EXPECT_EQ(c().clock->x, 3 + 5);
    EXPECT_EQ(c().clock->y, 1 + 10);
    // The counter with its type and starting value, the decoder with its size, the sound device.
    o = ed.deviceCommand(Device::Counter);
    ASSERT_EQ(dialogOf(o), SimDialog::Counter);
    // Counter type 1 with a start of 7, which also sets upDown to 1.
    ed.acceptCounter(1, 7);
    EXPECT_EQ(c().counter->type, 1);
    EXPECT_EQ(c().counter->count, 7);
    EXPECT_EQ(c().counter->upDown, 1);
    ed.deviceCommand(Device::Encoder);
    // Choice 1 makes the encoder four-bit.
    ed.acceptEncoder(1);
    EXPECT_TRUE(c().encoder->fourBit());
    ed.deviceCommand(Device::Sound);
    ed.acceptSound(440, 120);
    EXPECT_EQ(c().sound->frequency, 440);
    // The document's tone is rebuilt from the accepted frequency and the second value.
    EXPECT_EQ(doc.tone(), makeTone(440, 120));
    // A cancelled counter is not added.
    ed.answer(false);
    // The random device needs no dialog and is added on the command itself.
    o = ed.deviceCommand(Device::Random);
    EXPECT_TRUE(o.changed);
    EXPECT_TRUE(c().random);

    // Present: the question; No keeps it, Yes removes it with its wires.
    const SimInput in = input(50, 40);
    wire(inputSwitchPin(in), soundPin(*c().sound), {1100});
    // Repeating the command for a device already present asks whether to remove it.
    o = ed.deviceCommand(Device::Sound);
    ASSERT_EQ(dialogOf(o), SimDialog::Question);
    EXPECT_EQ(o.request->text, "Remove the Sound Output ?");
    EXPECT_FALSE(ed.answer(false).changed);
    EXPECT_TRUE(c().sound);
    ed.deviceCommand(Device::Sound);
    // Yes removes the sound device and the wire into its pin.
    EXPECT_TRUE(ed.answer(true).changed);
    EXPECT_FALSE(c().sound);
    EXPECT_TRUE(c().wires.empty());
}

TEST_F(EditorTest, PortDevicesNeedTheDriverFirst) {
    // This port reports that it failed, with the given text. Any port device command then only
    // shows that text.
    SimulatedPort dead(false, "Error: Driver could NOT load or Start!");
    SimDocument other(dead);
    SimEditor e(other);
    SimOutcome o = e.deviceCommand(Device::PortOutput);
    ASSERT_EQ(dialogOf(o), SimDialog::Messages);
    EXPECT_EQ(o.request->messages[0].text, "Error: Driver could NOT load or Start!");
    EXPECT_FALSE(other.circuit().portOutput);

    // The proposed address is 888 for the port output and 889 for the port input.
    o = ed.deviceCommand(Device::PortOutput);
    ASSERT_EQ(dialogOf(o), SimDialog::Port);
    EXPECT_TRUE(o.request->portOutput);
    EXPECT_EQ(o.request->address, 888);
    // Earlier writes are cleared so only those from accepting the dialog remain.
    port.clearWrites();
    ed.acceptPort(632);
    ASSERT_TRUE(c().portOutput);
    EXPECT_EQ(c().portOutput->address, 632);
    // Accepting address 632 writes 0 to 632 and to 634, two above it.
    EXPECT_EQ(port.writes(), (std::vector<SimulatedPort::Write>{{632, 0}, {634, 0}}));
    o = ed.deviceCommand(Device::PortInput);
    EXPECT_EQ(o.request->address, 889);
    EXPECT_FALSE(o.request->portOutput);
    ed.acceptPort(957);
    EXPECT_EQ(c().portInput->address, 957);
    // A double click on the selected port device changes its address without a snapshot.
    ed.setTool(ToolMode::Select);
    // The centre of the port output's bounds is used as the double-click point.
    const corvessa::Rect b = itemBounds(c(), {ItemKind::PortOutput, 0});
    const WirePoint inside{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    d.clickAt(inside);
    ASSERT_EQ(ed.selection().kind, ItemKind::PortOutput);
    // The second argument marks the press as a double click.
    o = d.press(d.pixel(inside), true);
    ASSERT_EQ(dialogOf(o), SimDialog::Port);
    EXPECT_EQ(o.request->address, 632);
    ed.acceptPort(956);
    EXPECT_EQ(c().portOutput->address, 956);
}

TEST_F(EditorTest, RailsExistOnceEach) {
    EXPECT_TRUE(ed.railCommand(1, false).changed);
    EXPECT_TRUE(ed.railCommand(0, false).changed);
    // The rails sit at x 8, with rows 8 and 28 below -4.
    EXPECT_EQ(c().rails[0].x, 8);
    EXPECT_EQ(c().rails[0].y, -4 + 8);
    EXPECT_EQ(c().rails[1].y, -4 + 28);
    // The run window's button only says so; the menu's also deletes the selected item.
    SimOutcome o = ed.railCommand(1, true);
    ASSERT_EQ(dialogOf(o), SimDialog::Messages);
    EXPECT_EQ(o.request->messages[0].text, k5VRailOnCircuit);
    EXPECT_EQ(ed.railCommand(0, true).request->messages[0].text, kGndRailOnCircuit);
    gate(ToolMode::And, 20, 20);
    ed.setTool(ToolMode::Select);
    d.clickAt(cellPoint(21, 21));
    // From the menu, with a gate selected, the rail command shows an information message and
    // deletes the gate. Both rails remain.
    o = ed.railCommand(1, false);
    EXPECT_EQ(o.request->messages[0].text, kRailOnCircuit);
    EXPECT_EQ(o.request->messages[0].box, MessageBox::Information);
    EXPECT_TRUE(c().gates.empty());
    EXPECT_EQ(c().rails.size(), 2u);
}

TEST_F(EditorTest, DoubleClicksOpenTheSelectedItemsDialog) {
    d.place(ToolMode::FlipFlop, 21, 11, {kModeData, kTie0V, kTieGate});
    // A clock with period 6 and a counter with type 0 and count 3 are made through the driver.
    d.device(Device::Clock, 6);
    d.device(Device::Counter, 0, 3);
    ed.setTool(ToolMode::Select);
    // The first click selects the item, and the press that follows counts as the double click.
    auto doubleClick = [&](WirePoint p) {
        d.clickAt(p);
        return d.press(d.pixel(p), true);
    };
    SimOutcome o = doubleClick(cellPoint(21.5, 12.5));
    ASSERT_EQ(dialogOf(o), SimDialog::FlipFlopMode);
    EXPECT_FALSE(o.request->placing);
    // The edit dialog opens with the flip-flop's stored values and does not place anything.
    EXPECT_EQ(o.request->flipFlop, (FlipFlopValues{kModeData, kTie0V, kTieGate}));
    ed.acceptFlipFlop({kModeJK, kTie5V, kTie5V});
    // Switching to JK with K tied to 5 V stores the rail tie in K.
    EXPECT_EQ(c().flipFlops[0].k, (SignalRef{kTied5V, kSrcInput, 0}));

    o = doubleClick(cellPoint(c().clock->x, c().clock->y));
    ASSERT_EQ(dialogOf(o), SimDialog::ClockPeriod);
    EXPECT_EQ(o.request->text, "6");
    ed.acceptText("25");
    EXPECT_EQ(c().clock->period, 25);
    ed.cancelDialog();

    o = doubleClick(cellPoint(c().counter->x, c().counter->y));
    ASSERT_EQ(dialogOf(o), SimDialog::Counter);
    // The counter dialog opens on the stored count of 3.
    EXPECT_EQ(o.request->count, 3);

    // A flip-flop whose J is wired cannot be altered.
    const SimInput in = input(2, 30);
    // The open counter dialog is closed by accepting it unchanged.
    ed.acceptCounter(0, 3);
    // J's tie is cleared through a direct edit so J can take a wire.
    doc.edit([](Circuit& c) { c.flipFlops[0].j = {}; });
    wire(inputSwitchPin(in), flipFlopPin(c().flipFlops[0], FlipFlopPin::J), {100});
    ed.setTool(ToolMode::Select);
    o = doubleClick(cellPoint(21.5, 12.5));
    ASSERT_EQ(dialogOf(o), SimDialog::Messages);
    EXPECT_EQ(o.request->messages[0].text, kFlipFlopWiresAttached);
    EXPECT_EQ(o.request->messages[0].box, MessageBox::Information);
}

TEST(DialogRules, TypedValues) {
    EXPECT_EQ(clockPeriodOf("12"), 12);
    // Non-numbers give a clock period of 10, an empty sound value gives 1000, and spaces around a
    // number are ignored.
    EXPECT_EQ(clockPeriodOf("x"), 10);
    EXPECT_EQ(soundValueOf(""), 1000);
    EXPECT_EQ(soundValueOf(" 440 "), 440);
    EXPECT_EQ(counterStartOf(0, "15"), 15);
    // Type 1 counters reject a start of 10 but take 9. Type 0 takes 15 but rejects negatives and
    // words.
    EXPECT_EQ(counterStartOf(1, "10"), std::nullopt);
    EXPECT_EQ(counterStartOf(1, "9"), 9);
    EXPECT_EQ(counterStartOf(0, "-1"), std::nullopt);
    EXPECT_EQ(counterStartOf(0, "seven"), std::nullopt);
    EXPECT_EQ(proposedOutputName(12), "Output 12");
    // "Output 1000" has eleven characters and is cut to ten.
    EXPECT_EQ(proposedOutputName(1000), "Output 100");
}

TEST_F(EditorTest, TheRunToolFlipsInputSwitchesOnly) {
    const SimInput in = input(2, 9);
    const SimGate g = gate(ToolMode::Not, 12, 8);
    wire(inputSwitchPin(in), gateInputPin(g, 1), {180});
    Engine engine(&port);
    // An empty result from start means the engine accepted the circuit.
    ASSERT_TRUE(engine.start(doc.runtimeCircuit()).empty());
    ed.startRunning(&engine);
    EXPECT_EQ(ed.tool(), ToolMode::Running);
    // While running, choosing another tool reports no change.
    EXPECT_EQ(ed.setTool(ToolMode::And).changed, false);
    EXPECT_EQ(c().inputs[0].value, kUnknown);
    // Each click near the switch steps its value: unknown to low, then low to high.
    EXPECT_TRUE(d.clickAt(cellPoint(1, 9)).repaint);  // within two cells of the switch
    EXPECT_EQ(c().inputs[0].value, kLow);
    d.clickAt(cellPoint(3, 10));
    EXPECT_EQ(c().inputs[0].value, kHigh);
    // A click on the gate neither flips the switch nor edits the circuit.
    d.clickAt(cellPoint(13, 9));  // the gate: nothing
    EXPECT_EQ(c().inputs[0].value, kHigh);
    EXPECT_EQ(c().gates.size(), 1u);
    ed.stopRunning();
    engine.stop();
    // Stopping the run returns the editor to the select tool.
    EXPECT_EQ(ed.tool(), ToolMode::Select);
}

TEST_F(EditorTest, TheShowcaseBuildsAndPassesTheCircuitTest) {
    testing::buildShowcase(doc, ed);
    // An empty result from the circuit test means it found nothing to report.
    EXPECT_TRUE(testCircuit(c()).empty());
    EXPECT_EQ(c().gates.size(), 8u);
    EXPECT_TRUE(c().hexDisplay && c().portOutput && c().clock && c().portInput && c().counter && c().mux &&
                c().encoder && c().sound && c().demux && c().random);
    EXPECT_EQ(c().rails.size(), 2u);
    // It survives the file.
    const auto r = readCircuitLines(writeCircuitLines(c()));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.document.circuit.wires.size(), c().wires.size());
}

}  // namespace
}  // namespace vantrel

// The circuit editor through its plain events: every placement rule and refusal, wiring with
// corners, branches and targets, selection in turn, deletion with renumbering, moving with
// rerouting, text, names, and the one-level undo.

#include "pelicor/circuit/model/circuit_editor.h"
#include "pelicor/circuit/model/circuit_solve.h"

#include "circuit_builder.h"

#include <gtest/gtest.h>

namespace pelicor {
namespace {

using corvessa::Point;
using namespace pelicor::test;

// Each value serves both as the tool that places that gate (place casts it to CircuitTool) and as
// the gate's kind in the circuit, so NOT is 1 and XNOR is 7.
enum Kind { NOT = 1, AND, OR, XOR, NAND, NOR, XNOR };

// Fixture with an empty circuit and an editor over it; the helpers turn grid cells or fine units
// into mouse events so that tests speak in circuit coordinates rather than pixels.
class Editor : public ::testing::Test {
protected:
    // The pixel at the middle of a cell's click area: it reads back as that cell.
    corvessa::MouseEvent cell(int x, int y, bool doubleClick = false) const {
        const CircuitView& v = editor.view();
        corvessa::MouseEvent e;
        // Pixel = (cell − scroll) × scale + scale / 2, the middle of the cell. With scrollX 3,
        // cell 20 is 17 cells in, so its x is 17 × scale + scale / 2, which reads back as 20 at
        // any scale.
        e.point = {(x - v.scrollX) * v.scale + v.scale / 2, (y - v.scrollY) * v.scale + v.scale / 2};
        e.doubleClick = doubleClick;
        return e;
    }
    // The pixel of a fine-unit point (multiples of 5 read back exactly at Normal scale).
    corvessa::MouseEvent fine(int x, int y) const {
        const CircuitView& v = editor.view();
        corvessa::MouseEvent e;
        // A cell is 20 fine units, so fine x maps to (x − 20 × scrollX) × scale / 20; integer
        // division truncates, which is why only some fine points read back exactly.
        e.point = {(x - 20 * v.scrollX) * v.scale / 20, (y - 20 * v.scrollY) * v.scale / 20};
        return e;
    }
    // A press alone, with no release: every tool except Move acts on the press.
    CircuitOutcome click(int x, int y) { return editor.press(cell(x, y)); }
    CircuitOutcome clickFine(int x, int y) { return editor.press(fine(x, y)); }
    CircuitOutcome place(Kind kind, int x, int y) {
        editor.setTool(static_cast<CircuitTool>(kind));
        return click(x, y);
    }
    // A wire from the rail in column `column` at the clicked row to the target cell.
    CircuitOutcome wireFromRail(int column, int row, int tx, int ty) {
        editor.setTool(CircuitTool::Wire);
        click(column - 1, row);
        return click(tx, ty);
    }
    CircuitOutcome drag(Point from, Point to) {
        // A Move drag is press, a button-less move with the left button held, then release; the
        // release returns the outcome of the move.
        editor.setTool(CircuitTool::Move);
        editor.press(cell(from.x, from.y));
        corvessa::MouseEvent m = cell(to.x, to.y);
        m.button = corvessa::MouseButton::None;
        m.leftHeld = true;
        editor.move(m);
        return editor.release(cell(to.x, to.y));
    }

    // Declared before editor so that it is constructed before the editor is built from it.
    Circuit circuit;
    CircuitEditor editor{circuit};
};

// ---- Placing gates ---------------------------------------------------------------------------------

struct PlaceCase {
    // The cell tried and the expected refusal text; empty means the gate is placed.
    int x, y;
    std::string refusal;
};

class PlacingRules : public Editor, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlacingRules, BoundaryGatesAndOutput) {
    // Gate 1 is an AND at (20, 10); the overlap cases are measured against it.
    place(AND, 20, 10);  // gate 1
    const PlaceCase& pc = GetParam();
    // Copy taken so that a refusal can be shown to change nothing at all.
    const Circuit before = circuit;
    const CircuitOutcome o = place(OR, pc.x, pc.y);
    EXPECT_EQ(o.refusal, pc.refusal);
    if (pc.refusal.empty()) {
        EXPECT_TRUE(o.changed);
        ASSERT_EQ(circuit.gateCount(), 2);
        // A new gate has no sources and no wires.
        EXPECT_EQ(circuit.gate(2), (Gate{OR, {}, {}, pc.x, pc.y}));
    } else {
        EXPECT_TRUE(o.beep);
        EXPECT_FALSE(o.changed);
        EXPECT_EQ(circuit, before);
    }
}

// Pairs straddle each edge: x 8 refused and 9 accepted, 100 accepted and 101 refused, y 0 and 71
// refused. Against gate 1, x 24 overlaps and 25 clears, and y 13 overlaps and 14 clears. The
// output refuses (31, 11) and (36, 16) but not (37, 14) or (34, 17).
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacingRules,
    ::testing::Values(PlaceCase{8, 30, kOutsideBoundary}, PlaceCase{9, 30, ""}, PlaceCase{100, 70, ""},
                      PlaceCase{101, 30, kOutsideBoundary}, PlaceCase{40, 0, kOutsideBoundary},
                      PlaceCase{40, 71, kOutsideBoundary}, PlaceCase{24, 10, "OVERLAPS  LOGIC  GATE  1"},
                      PlaceCase{25, 10, ""}, PlaceCase{16, 13, "OVERLAPS  LOGIC  GATE  1"},
                      PlaceCase{16, 14, ""}, PlaceCase{31, 11, "OVERLAPS  OUTPUT  "},
                      PlaceCase{36, 16, "OVERLAPS  OUTPUT  "}, PlaceCase{37, 14, ""}, PlaceCase{34, 17, ""}));

// The flash rectangle is in fine units: gate 1 at (20, 10) starts at (400, 200), and the flash
// runs from 10 above and left of that, (390, 190), to (480, 250). The overlay keeps it until
// endFlash.
TEST_F(Editor, OverlapsFlashWhatIsInTheWay) {
    place(AND, 20, 10);
    CircuitOutcome o = place(NOT, 22, 12);
    ASSERT_TRUE(o.request);
    EXPECT_EQ(o.request->kind, CircuitRequest::Kind::Flash);
    EXPECT_EQ(o.request->flash, (corvessa::Rect{390, 190, 480, 250}));
    EXPECT_EQ(editor.overlay().flash, o.request->flash);
    editor.endFlash();
    EXPECT_FALSE(editor.overlay().flash);

    o = place(NOT, 33, 13);
    EXPECT_EQ(o.refusal, "OVERLAPS  OUTPUT  ");
    EXPECT_EQ(o.request->flash, (corvessa::Rect{670, 280, 750, 320}));
}

// Gates are spaced 9 columns and 4 rows apart, a spacing the placing cases show clears an AND. So
// the final refusal at the free cell (10, 60) comes from the gate limit alone.
TEST_F(Editor, FiftyGatesAtMost) {
    for (int i = 0; i < kMaxGates; ++i)
        ASSERT_TRUE(place(AND, 10 + (i % 10) * 9, 2 + (i / 10) * 4).changed) << i;
    EXPECT_EQ(place(AND, 10, 60).refusal, "LIMIT  REACHED  ON  LOGIC  GATE  NUMBER");
    EXPECT_EQ(circuit.gateCount(), kMaxGates);
}

// ---- Wiring ----------------------------------------------------------------------------------------

TEST_F(Editor, WireFromARailStraightToAGateStartsLevelWithThePin) {
    place(AND, 20, 10);
    // Input 2's rail is column 5; the click is on its cell column 4.
    const CircuitOutcome o = wireFromRail(5, 30, 20, 10);
    EXPECT_TRUE(o.changed);
    ASSERT_EQ(circuit.wireCount(), 1);
    // Two points only: the rail's x (20 × 5 = 100) at the pin's y, where 205 is gate row 10 × 20 +
    // 5 for slot 1, and the pin at 20 × 20 = 400.
    EXPECT_EQ(circuit.wire(1), (Wire{1, {{100, 205}, {400, 205}}}));
    EXPECT_EQ(circuit.gate(1).source[0], kB);
    EXPECT_EQ(circuit.gate(1).wire[0], 1);
    EXPECT_FALSE(editor.drawingWire());
}

TEST_F(Editor, WireCornersAlternateAndFinishAtThePin) {
    place(NAND, 20, 10);
    place(NOT, 40, 20);
    editor.setTool(CircuitTool::Wire);
    // A click on a gate's output area starts the wire at its output pin, (469, 220) for the NAND
    // at (20, 10).
    EXPECT_TRUE(click(22, 10).repaint);  // gate 1's output area
    EXPECT_TRUE(editor.drawingWire());
    // Each corner click fixes one coordinate at the cell centre, cell × 20 + 10, alternating
    // between across and down: x 30 gives 610, then y 25 gives 510.
    click(30, 12);  // across to x 610
    click(31, 25);  // down to y 510
    corvessa::MouseEvent m = cell(35, 30);
    m.button = corvessa::MouseButton::None;
    editor.move(m);
    EXPECT_EQ(editor.overlay().wirePoints, (std::vector<Point>{{469, 220}, {610, 220}, {610, 510}}));
    // The rubber band follows the mouse only along the next segment's direction: x 35 gives 710
    // while y stays 510.
    EXPECT_EQ(editor.overlay().bandEnd, (Point{710, 510}));
    EXPECT_TRUE(click(40, 20).changed);
    // Finishing adds a corner on the last vertical at the pin's y (420 for the NOT at row 20) and
    // then the pin itself at (800, 420).
    EXPECT_EQ(circuit.wire(1).points,
              (std::vector<Point>{{469, 220}, {610, 220}, {610, 510}, {610, 420}, {800, 420}}));
    EXPECT_EQ(circuit.wire(1).destination, 2);
    // Gate sources are gate numbers, or rail constants such as kA.
    EXPECT_EQ(circuit.gate(2).source[0], 1);
}

TEST_F(Editor, GateInputsFillInOrderAndRunOut) {
    place(XOR, 20, 10);
    place(AND, 20, 30);
    // Slots fill in order, so A goes into slot 1 and B into slot 2. The XOR takes two inputs and
    // the AND below takes four.
    EXPECT_TRUE(wireFromRail(7, 5, 20, 10).changed);
    EXPECT_TRUE(wireFromRail(5, 5, 20, 10).changed);
    EXPECT_EQ(circuit.gate(1).source, (std::array<int, 4>{kA, kB, 0, 0}));
    // A third wire to the XOR gate is refused; the wire stays in progress.
    EXPECT_EQ(wireFromRail(3, 5, 20, 10).refusal, "LIMIT  REACHED  ON  GATE  INPUTS");
    EXPECT_TRUE(editor.drawingWire());
    EXPECT_EQ(circuit.wireCount(), 2);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(wireFromRail(1 + 2 * i, 5, 20, 30).changed);
    EXPECT_EQ(wireFromRail(2, 5, 20, 30).refusal, "LIMIT  REACHED  ON  GATE  INPUTS");
}

TEST_F(Editor, NineCornersAtMost) {
    place(AND, 90, 60);
    editor.setTool(CircuitTool::Wire);
    // (6, 3) is the cell left of rail column 7, so this starts a wire from A.
    click(6, 3);
    // Diagonal cells, so that each click adds a corner.
    for (int i = 0; i < 9; ++i) ASSERT_FALSE(click(10 + i, 4 + i).refused()) << i;
    // A tenth corner is refused, and the refusal abandons the wire without adding one.
    EXPECT_EQ(click(30, 30).refusal, "LIMIT  REACHED  ON  CONNECTOR  LENGTH");
    EXPECT_FALSE(editor.drawingWire());
    EXPECT_EQ(circuit.wireCount(), 0);

    // Nine corners and the target make a wire of twelve points.
    click(6, 3);
    for (int i = 0; i < 9; ++i) click(10 + i, 4 + i);
    EXPECT_TRUE(click(90, 60).changed);
    // 1 start + 9 corners + 1 corner at the pin's level + the pin = 12.
    EXPECT_EQ(circuit.wire(1).points.size(), 12u);
}

TEST_F(Editor, CornersOutsideTheAreaAbandonTheWire) {
    editor.setTool(CircuitTool::Wire);
    click(6, 3);
    // x 106 and y 71 lie beyond the area that takes gates, and either refusal abandons the wire.
    EXPECT_EQ(click(106, 20).refusal, "OUTSIDE  GATE  BOUNDARY");
    EXPECT_FALSE(editor.drawingWire());
    click(6, 3);
    EXPECT_EQ(click(50, 71).refusal, "OUTSIDE  GATE  BOUNDARY");
    // A click on nothing starts nothing.
    EXPECT_FALSE(click(50, 50).repaint);
    EXPECT_FALSE(editor.drawingWire());
}

TEST_F(Editor, TwoHundredWiresAtMost) {
    // Placeholder wires fill every slot, so the first click of a new wire is refused. Freeing one
    // slot lets a wire start.
    circuit.wires.assign(kMaxWires, Wire{1, {}});
    editor.setTool(CircuitTool::Wire);
    EXPECT_EQ(click(6, 3).refusal, "LIMIT  REACHED  ON  CONNECTOR  NUMBERS");
    circuit.wires.pop_back();
    EXPECT_FALSE(click(6, 3).refused());
}

TEST_F(Editor, TheOutputIsATargetWhileUnconnected) {
    EXPECT_TRUE(wireFromRail(2, 9, 33, 14).changed);
    EXPECT_EQ(circuit.outputSource, kNotD);
    EXPECT_EQ(circuit.outputWire, 1);
    // The wire starts at rail column 2's x, 40, at the output pin's y, 300, whichever row was
    // clicked.
    EXPECT_EQ(circuit.wire(1), (Wire{kOutputDestination, {{40, 300}, {690, 300}}}));
    // Once connected the output area only takes corners.
    editor.setTool(CircuitTool::Wire);
    click(6, 3);
    click(33, 14);
    // The second click on the connected output added a corner, so the wire is still being drawn.
    EXPECT_TRUE(editor.drawingWire());
}

TEST_F(Editor, BranchesTakeTheTrunksSourceAndItsPoints) {
    place(AND, 40, 10);
    place(OR, 40, 30);
    editor.setTool(CircuitTool::Wire);
    click(6, 5);    // input 1's rail (column 7) at y 110
    click(30, 5);   // across to 610
    click(30, 10);  // down to 210
    click(40, 10);  // into gate 1's slot 1: corner (610, 205), pin (800, 205)
    // Row 5 → y 110, x 30 → 610, row 10 → 210. The pin at 205 then needs the extra corner (610,
    // 205).
    ASSERT_EQ(circuit.wire(1).points,
              (std::vector<Point>{{140, 110}, {610, 110}, {610, 210}, {610, 205}, {800, 205}}));
    // A click on the vertical segment starts a branch there.
    EXPECT_TRUE(clickFine(612, 150).repaint);
    // The branch copies the trunk's points up to the clicked spot, ending at (610, 150) on the
    // vertical segment.
    EXPECT_EQ(editor.overlay().wirePoints, (std::vector<Point>{{140, 110}, {610, 110}, {610, 150}}));
    // After a vertical segment the next corner moves across: cell 20 → x 410.
    click(20, 30);  // across to x 410 (a vertical segment was clicked)
    EXPECT_TRUE(click(40, 30).changed);
    EXPECT_EQ(circuit.gate(2).source[0], kA);
    EXPECT_EQ(circuit.wire(2).points.front(), (Point{140, 110}));

    // A branch of the output's wire takes the output's source.
    wireFromRail(8, 20, 33, 14);
    ASSERT_EQ(circuit.outputSource, kNotA);
    editor.setTool(CircuitTool::Wire);
    // Five fine units below the output wire's y of 300 still lands on it.
    clickFine(300, 305);
    click(40, 30);
    EXPECT_EQ(circuit.gate(2).source[1], kNotA);
}

TEST_F(Editor, NoBranchFromTheEleventhSegment) {
    place(AND, 90, 60);
    editor.setTool(CircuitTool::Wire);
    click(6, 3);
    for (int i = 0; i < 9; ++i) click(10 + i, 4 + i);
    click(90, 60);
    const auto& pts = circuit.wire(1).points;
    ASSERT_EQ(pts.size(), 12u);
    // Segment 11 runs from point 11 to the pin.
    const Point a = pts[10], b = pts[11];
    ASSERT_EQ(a.y, b.y);
    // The midpoint is rounded down to a multiple of 5 so that fine() reads it back exactly.
    EXPECT_EQ(clickFine((a.x + b.x) / 2 / 5 * 5, a.y).refusal, "LIMIT  REACHED  ON  CONNECTOR  LENGTH");
    EXPECT_FALSE(editor.drawingWire());
}

// ---- Selecting -------------------------------------------------------------------------------------

TEST_F(Editor, OverlappingWiresAreSelectedInTurn) {
    place(AND, 40, 10);
    place(AND, 40, 30);
    wireFromRail(7, 10, 40, 10);  // straight along y 205
    editor.setTool(CircuitTool::Wire);
    // The branch copies wire 1's first points, so both wires pass through (200, 205).
    clickFine(300, 205);  // branch from its segment
    click(40, 30);
    ASSERT_EQ(circuit.wireCount(), 2);
    editor.setTool(CircuitTool::Select);
    // Both wires run through (200, 205).
    std::vector<int> picked;
    for (int i = 0; i < 4; ++i) {
        clickFine(200, 205);
        picked.push_back(editor.selectedWire());
    }
    // Repeated clicks on the same spot cycle through the wires there, in wire-number order.
    EXPECT_EQ(picked, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_TRUE(editor.canDelete());
    EXPECT_EQ(editor.overlay().selectedWire, 2);
    // Off the wires, the gate under the click.
    click(41, 31);
    EXPECT_EQ(editor.selectedWire(), 0);
    EXPECT_EQ(editor.selectedGate(), 2);
    click(60, 50);
    EXPECT_FALSE(editor.canDelete());
}

// ---- Deleting --------------------------------------------------------------------------------------

TEST_F(Editor, DeletingGateTwoOfThreeRenumbersGateThree) {
    place(AND, 20, 10);
    place(OR, 40, 10);
    place(NAND, 60, 10);
    // Wires 1–4 come from rails, wire 5 runs gate 1 → gate 3, wire 6 gate 2 → gate 3, and wire 7
    // gate 3 → output.
    wireFromRail(7, 5, 20, 10);
    wireFromRail(5, 5, 20, 10);
    wireFromRail(3, 5, 40, 10);
    wireFromRail(1, 5, 40, 10);
    editor.setTool(CircuitTool::Wire);
    click(22, 10);  // gate 1 out
    click(60, 10);  // into gate 3
    click(42, 10);  // gate 2 out
    click(60, 10);  // into gate 3
    editor.setTool(CircuitTool::Wire);
    click(62, 10);  // gate 3 out
    click(33, 14);  // into the output
    ASSERT_EQ(circuit.gate(3).source, (std::array<int, 4>{1, 2, 0, 0}));

    editor.setTool(CircuitTool::Select);
    // Row 11 misses wire 5, whose path crosses gate 2 at its pin level.
    click(41, 11);  // below the wire from gate 1 to gate 3, which runs over gate 2
    ASSERT_EQ(editor.selectedGate(), 2);
    EXPECT_TRUE(editor.deleteSelection().changed);
    ASSERT_EQ(circuit.gateCount(), 2);
    // Gate 3 is gate 2 now, in gate 2's place in the list and at its own position.
    EXPECT_EQ(circuit.gate(2).kind, NAND);
    EXPECT_EQ(circuit.gate(2).x, 60);
    // The deleted gate's number drops out of the renumbered gate's slots, leaving slot 2 empty.
    EXPECT_EQ(circuit.gate(2).source, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(circuit.outputSource, 2);
    EXPECT_EQ(circuit.wire(circuit.outputWire).destination, kOutputDestination);
    const int into = circuit.gate(2).wire[0];
    EXPECT_EQ(circuit.wire(into).destination, 2);
    // Wires into and out of the deleted gate are free slots.
    for (int w : {3, 4, 6}) EXPECT_TRUE(circuit.wire(w).isFree()) << w;
    // The renumbered NAND, left with one source, is the one faulted.
    EXPECT_EQ(testCirc(circuit).faults, (std::vector<GateFault>{GateFault::None, GateFault::InvalidInputs}));

    // The wire into the former gate 3 can still be branched from and deleted.
    place(AND, 80, 30);
    editor.setTool(CircuitTool::Wire);
    // A branch from wire 5, which still carries gate 1's output.
    clickFine(700, 205);
    EXPECT_TRUE(editor.drawingWire());
    click(80, 30);
    EXPECT_EQ(circuit.gate(3).source[0], 1);
    editor.setTool(CircuitTool::Select);
    clickFine(1000, 205);  // the last segment of the wire into gate 2
    ASSERT_EQ(editor.selectedWire(), into);
    EXPECT_TRUE(editor.deleteSelection().changed);
    // Deleting a wire empties its destination's slot.
    EXPECT_EQ(circuit.gate(2).source[0], kNoSource);
}

TEST_F(Editor, DeletedSlotIsFilledByTheNextWire) {
    place(AND, 40, 10);
    // Rails A, B, C fill slots 1, 2, 3 through wires 1, 2, 3.
    for (int col : {7, 5, 3}) wireFromRail(col, 5, 40, 10);
    editor.setTool(CircuitTool::Select);
    clickFine(600, 205);  // the wire into slot 1
    ASSERT_EQ(editor.selectedWire(), 1);
    editor.deleteSelection();
    // Only the deleted wire's slot empties; the others do not shift down.
    EXPECT_EQ(circuit.gate(1).source, (std::array<int, 4>{0, kB, kC, 0}));
    EXPECT_TRUE(circuit.wire(1).isFree());
    wireFromRail(1, 5, 40, 10);
    // The next wire takes the first empty slot and the first free wire number.
    EXPECT_EQ(circuit.gate(1).source, (std::array<int, 4>{kD, kB, kC, 0}));
    EXPECT_EQ(circuit.gate(1).wire[0], 1);  // the first free wire slot
}

TEST_F(Editor, AWireItsGateDoesNotNameCannotBeDeleted) {
    place(AND, 40, 10);
    wireFromRail(7, 5, 40, 10);
    // With the gate no longer naming the wire, deletion has no slot to clear and stops with an
    // error box.
    circuit.gate(1).wire[0] = 0;  // broken link, as a damaged file may have it
    editor.setTool(CircuitTool::Select);
    clickFine(600, 205);
    const Circuit before = circuit;
    const CircuitOutcome o = editor.deleteSelection();
    ASSERT_TRUE(o.request);
    EXPECT_EQ(o.request->kind, CircuitRequest::Kind::ErrorBox);
    EXPECT_EQ(o.request->message,
              "DATA/FILE ERROR: UNABLE TO DELETE WIRE\rWire was located in data, but was not correctly\rdata "
              "linked to a corresponding component.");
    EXPECT_FALSE(o.changed);
    EXPECT_EQ(circuit, before);
}

TEST_F(Editor, AGateAndATextSelectedTogetherGoTogether) {
    place(AND, 40, 10);
    // The text's (800, 200) is gate 1's corner in fine units, so one click reaches both.
    circuit.texts.push_back({800, 200, 30, "label"});
    editor.setTool(CircuitTool::Select);
    clickFine(805, 205);
    EXPECT_EQ(editor.selectedGate(), 1);
    // Texts are numbered from 0 and gates from 1.
    EXPECT_EQ(editor.selectedText(), 0);
    corvessa::KeyEvent del;
    del.key = corvessa::Key::Delete;
    // The Delete key removes everything selected at once.
    EXPECT_TRUE(editor.key(del).changed);
    EXPECT_TRUE(circuit.gates.empty());
    EXPECT_TRUE(circuit.texts.empty());
}

TEST_F(Editor, DeletingTheOutputsWireDisconnectsIt) {
    wireFromRail(5, 14, 33, 14);
    editor.setTool(CircuitTool::Select);
    // (400, 300) lies on the output wire, which runs along y 300.
    clickFine(400, 300);
    editor.deleteSelection();
    EXPECT_FALSE(circuit.outputConnected());
    EXPECT_EQ(circuit.outputWire, 0);
    EXPECT_TRUE(circuit.wire(1).isFree());
}

// ---- Moving and undo ---------------------------------------------------------------------------------

TEST_F(Editor, MovingAGateRebuildsItsWiresAndUndoRestoresThem) {
    place(NAND, 20, 10);
    place(NOT, 40, 20);
    wireFromRail(7, 5, 20, 10);
    wireFromRail(5, 5, 20, 10);
    editor.setTool(CircuitTool::Wire);
    click(22, 10);
    click(30, 10);
    click(40, 20);
    const Circuit before = circuit;

    // Drag from gate 1's own cell to (24, 14).
    EXPECT_TRUE(drag({20, 10}, {24, 14}).changed);
    EXPECT_EQ(circuit.gate(1).x, 24);
    // Into slot i: the first point, a corner at 20x - 10i - 10, the new pin.
    EXPECT_EQ(circuit.wire(1).points, (std::vector<Point>{{140, 205}, {460, 205}, {460, 285}, {480, 285}}));
    EXPECT_EQ(circuit.wire(2).points, (std::vector<Point>{{100, 215}, {450, 215}, {450, 295}, {480, 295}}));
    // Out of it: from the new output pin, turning at 20x + 80, to the old end.
    EXPECT_EQ(circuit.wire(3).points, (std::vector<Point>{{549, 300}, {560, 300}, {560, 420}, {800, 420}}));

    EXPECT_TRUE(editor.canUndo());
    EXPECT_TRUE(editor.undo().changed);
    EXPECT_EQ(circuit, before);
    // Undo keeps a single level: after one undo nothing is left to undo, and a second undo changes
    // nothing.
    EXPECT_FALSE(editor.canUndo());
    EXPECT_FALSE(editor.undo().changed);
    EXPECT_EQ(circuit, before);
}

TEST_F(Editor, MovingTheOutputRebuildsItsWire) {
    wireFromRail(5, 14, 33, 14);
    EXPECT_TRUE(drag({34, 14}, {50, 20}).changed);
    EXPECT_EQ(circuit.outputX, 50);
    // The new pin is at 20 × 50 + 10 = 1010, y 420. The wire keeps its start and turns at 960.
    EXPECT_EQ(circuit.wire(1).points, (std::vector<Point>{{100, 300}, {960, 300}, {960, 420}, {1010, 420}}));
}

struct MoveCase {
    const char* name;
    // The drag starts at (34, 14) when true and at gate 1's cell (20, 10) otherwise.
    bool output;  // move the output instead of gate 1
    Point to;
    std::string refusal;
};

class MovingRules : public Editor, public ::testing::WithParamInterface<MoveCase> {};

// Gate 1 is at (20, 10) and gate 2 at (60, 30). Only refused moves are checked for leaving the
// circuit unchanged.
TEST_P(MovingRules, RefusalsLeaveTheCircuit) {
    place(AND, 20, 10);
    place(AND, 60, 30);
    const MoveCase& mc = GetParam();
    const Circuit before = circuit;
    const CircuitOutcome o = mc.output ? drag({34, 14}, mc.to) : drag({20, 10}, mc.to);
    EXPECT_EQ(o.refusal, mc.refusal);
    if (!mc.refusal.empty()) {
        EXPECT_EQ(circuit, before);
    }
}

// Each case's name becomes its test name. Note that the output-overlap text here carries one
// trailing space where placement's has two.
INSTANTIATE_TEST_SUITE_P(
    Cases, MovingRules,
    ::testing::Values(MoveCase{"NegativeCell", false, {20, -1}, "OUTSIDE  GATE  BOUNDARY"},
                      MoveCase{"NearAnotherGate", false, {56, 32}, "OVERLAPS  LOGIC  GATE  2"},
                      MoveCase{"BesideAnotherGate", false, {55, 33}, ""},
                      MoveCase{"OnTheOutput", false, {32, 12}, "OVERLAPS  OUTPUT "},
                      MoveCase{"GateTooFarRight", false, {101, 40}, "OUTSIDE  GATE  BOUNDARY"},
                      MoveCase{"GateTopRow", false, {40, 1}, "OUTSIDE  GATE  BOUNDARY"},
                      MoveCase{"OutputOnAGate", true, {64, 28}, "OVERLAPS  LOGIC  GATE  2"},
                      MoveCase{"OutputFarRight", true, {104, 40}, ""},
                      MoveCase{"OutputTooFarRight", true, {105, 40}, "OUTSIDE  GATE  BOUNDARY"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Editor, MoveShowsItsOutlineWhileDragging) {
    place(AND, 20, 10);
    editor.setTool(CircuitTool::Move);
    // The press is one cell left of and below gate 1's corner, yet the release puts x at 30: the
    // gate lands on the release cell, not offset by the grab.
    editor.press(cell(19, 11));
    corvessa::MouseEvent m = cell(30, 20);
    m.button = corvessa::MouseButton::None;
    m.leftHeld = true;
    editor.move(m);
    EXPECT_EQ(editor.overlay().moving, CircuitOverlay::Moving::Gate);
    EXPECT_EQ(editor.overlay().moveCell, (Point{30, 20}));
    editor.release(cell(30, 20));
    EXPECT_EQ(editor.overlay().moving, CircuitOverlay::Moving::None);
    EXPECT_EQ(circuit.gate(1).x, 30);
}

// ---- Text, names, keys, tools --------------------------------------------------------------------------

TEST_F(Editor, TextIsPlacedThroughThePickerAndEditedByDoubleClick) {
    editor.setTool(CircuitTool::Text);
    // The Text tool asks for a picker and places nothing until acceptText.
    CircuitOutcome o = clickFine(400, 300);
    ASSERT_TRUE(o.request);
    EXPECT_EQ(o.request->kind, CircuitRequest::Kind::TextPicker);
    EXPECT_EQ(o.request->text, (TextValues{"", 2, false}));
    EXPECT_FALSE(o.changed);
    EXPECT_FALSE(editor.acceptText({"", 3, false}).changed);  // an empty text places nothing
    EXPECT_TRUE(circuit.texts.empty());
    clickFine(400, 300);
    // 120 characters are cut to 100. The y is stored 16 above the clicked 300.
    EXPECT_TRUE(editor.acceptText({std::string(120, 'x'), 3, true}).changed);
    ASSERT_EQ(circuit.texts.size(), 1u);
    // Choice 3 with the flag set is stored as 41; choice 0 without it as 10.
    EXPECT_EQ(circuit.texts[0], (TextItem{400, 284, 41, std::string(100, 'x')}));

    editor.setTool(CircuitTool::Select);
    clickFine(410, 290);
    EXPECT_EQ(editor.selectedText(), 0);
    corvessa::MouseEvent dbl = fine(410, 290);
    dbl.doubleClick = true;
    // A double-click on a selected text reopens the picker with its stored values.
    o = editor.press(dbl);
    ASSERT_TRUE(o.request);
    EXPECT_EQ(o.request->text, (TextValues{std::string(100, 'x'), 3, true}));
    EXPECT_TRUE(editor.acceptText({"Q", 0, false}).changed);
    EXPECT_EQ(circuit.texts[0], (TextItem{400, 284, 10, "Q"}));
    editor.undo();
    EXPECT_EQ(circuit.texts[0].text, std::string(100, 'x'));
}

TEST_F(Editor, TextMovesByTheCellsDragged) {
    circuit.texts.push_back({400, 300, 30, "label"});
    // Cell (20, 15) is the text's own corner; moving 5 cells across and 2 down adds 100 and 40.
    EXPECT_TRUE(drag({20, 15}, {25, 17}).changed);
    EXPECT_EQ(circuit.texts[0].x, 500);
    EXPECT_EQ(circuit.texts[0].y, 340);
}

TEST_F(Editor, NamesAndSwapCanBeUndone) {
    EXPECT_TRUE(editor.setNames("PQRSF").changed);
    EXPECT_EQ(circuit.names, "PQRSF");
    const CircuitOutcome o = editor.swapNames();
    EXPECT_TRUE(o.changed);
    // The first four names are reversed; the fifth stays.
    EXPECT_EQ(circuit.names, "SRQPF");
    ASSERT_TRUE(o.request);
    EXPECT_EQ(o.request->kind, CircuitRequest::Kind::Information);
    EXPECT_EQ(
        o.request->message,
        "Note: The Input Variable have been swapped,\r      but wires to the inputs have NOT been altered.\r"
        "      Check circuit, and UNDO if necessary");
    editor.undo();
    EXPECT_EQ(circuit.names, "PQRSF");
}

TEST_F(Editor, EscapeAndChoosingAToolEndTheWire) {
    place(AND, 40, 10);
    editor.setTool(CircuitTool::Wire);
    click(6, 5);
    EXPECT_TRUE(editor.drawingWire());
    corvessa::KeyEvent esc;
    esc.key = corvessa::Key::Escape;
    // Escape ends the wire and asks for a repaint.
    EXPECT_TRUE(editor.key(esc).repaint);
    EXPECT_FALSE(editor.drawingWire());
    click(6, 5);
    editor.setTool(CircuitTool::Select);
    EXPECT_FALSE(editor.drawingWire());
    click(41, 10);
    EXPECT_TRUE(editor.canDelete());
    editor.setTool(CircuitTool::Move);
    // Switching to Move drops the selection's deletability.
    EXPECT_FALSE(editor.canDelete());
    // Only the left button edits.
    editor.setTool(CircuitTool::And);
    corvessa::MouseEvent right = cell(60, 30);
    right.button = corvessa::MouseButton::Right;
    // A right press with a gate tool places nothing.
    EXPECT_FALSE(editor.press(right).changed);
    EXPECT_EQ(circuit.gateCount(), 1);
}

TEST_F(Editor, EveryScaleReadsTheClickedCell) {
    for (int tag : {1, 2, 4}) {
        editor.view().setScaleTag(tag);
        // After a scale change, scrollY is reset to the minimum vertical scroll for that scale.
        EXPECT_EQ(editor.view().scrollY, circuitScrollRanges(6 * tag).minY);
        editor.view().scrollX = 3;
        EXPECT_EQ(editor.view().cell(cell(20, 10).point), (Point{20, 10})) << tag;
    }
    EXPECT_EQ(circuitScrollRanges(kHalfScale), (ScrollRanges{0, 10, -7, 4}));
    EXPECT_EQ(circuitScrollRanges(kNormalScale), (ScrollRanges{0, 60, -3, 38}));
    EXPECT_EQ(circuitScrollRanges(kDoubleScale), (ScrollRanges{0, 80, -1, 60}));
}

}  // namespace
}  // namespace pelicor

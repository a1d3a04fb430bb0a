// The wiring editor's tools over plain events: placing with every overlap refusal, wiring from
// items to rails and pins with the corner rule and the point limit, selection, moving every kind
// of item with its refusals, editing by double click, deleting, undo and the chip row keys.

#include "common/model/recording_canvas.h"
#include "lintrove/model/wir_file.h"
#include "lintrove/model/wiring_editor.h"
#include "lintrove_test_util.h"

#include <gtest/gtest.h>

namespace lintrove {
namespace {

using corvessa::Point;
using testing::down;
using testing::drag;
using testing::up;

constexpr int G = kFine;
constexpr int S = 7;  // "Normal"

// The pixel of a grid point at "Normal", unscrolled.
Point px(double col, double row) {
    return {static_cast<int>(col * S), static_cast<int>(row * S)};
}

// A chip's x as the editor places it at "Normal" on a grid column.
int placedX(int col) {
    return col * G + 3 * (G / S);
}

class WireEditor : public ::testing::Test {
protected:
    WireEditor() : ed(doc) {
        ed.setMetrics(&metrics);
        doc.newDiagram();
    }

    EditOutcome click(Point p) {
        const EditOutcome o = ed.press(down(p));
        ed.release(up(p));
        return o;
    }
    EditOutcome dragFromTo(Point from, Point to) {
        ed.press(down(from));
        ed.move(drag(to));
        return ed.release(up(to));
    }
    void placeChip(int col, const std::string& name = "7400", int pairs = 7, int vcc = 14, int gnd = 7) {
        ed.setTool(Tool::Chip);
        const EditOutcome o = click(px(col, 18));
        ASSERT_EQ(dialogOf(o), DialogKind::Chip) << o.refusal;
        ed.acceptChip({pairs, vcc, gnd, name});
    }
    const Diagram& d() const { return doc.diagram(); }

    WireDocument doc;
    WiringEditor ed;
    corvessa::RecordingCanvas metrics;
};

// ---- placing

TEST_F(WireEditor, PlacingAChipSnapsItsXAndTakesTheChipRow) {
    ed.setTool(Tool::Chip);
    const EditOutcome o = click({8 * S + 5, 200});
    ASSERT_EQ(dialogOf(o), DialogKind::Chip);
    EXPECT_EQ(o.request->near, (Point{8 * S + 5, 200}));
    EXPECT_FALSE(doc.modified());
    const EditOutcome done = ed.acceptChip({7, 14, 7, "7400"});
    EXPECT_TRUE(done.changed);
    ASSERT_EQ(d().chips.size(), 1u);
    EXPECT_EQ(d().chips[0], (WireChip{placedX(8), 14 * G, 7, 14, 7, "7400"}));
    EXPECT_TRUE(doc.modified());
    EXPECT_TRUE(ed.canUndo());
}

TEST_F(WireEditor, PlacingComponentsTerminalsJoinersAndTexts) {
    ed.setTool(Tool::Component);
    ASSERT_EQ(dialogOf(click({10 * S + 3, 30 * S - 2})), DialogKind::Component);
    ed.acceptComponent({kCapacitor, kLeft, "10n", kTimesFont});
    ASSERT_EQ(d().comps.size(), 1u);
    EXPECT_EQ(d().comps[0].x, 10 * G);
    EXPECT_EQ(d().comps[0].y, 30 * G);
    EXPECT_EQ(d().comps[0].labelDx, -20);
    EXPECT_EQ(d().comps[0].labelDy, -50);

    ed.setTool(Tool::Terminal);
    const EditOutcome t = click(px(40, 30));
    ASSERT_EQ(dialogOf(t), DialogKind::Text);
    EXPECT_EQ(t.request->text.maxLength, kNameLength);
    ed.acceptText({"CLOCK-INPUT", kSymbolFont, kNameLength});
    ASSERT_EQ(d().terms.size(), 1u);
    EXPECT_EQ(d().terms[0].name, "CLOCK-INPU");
    EXPECT_EQ(d().terms[0].nameFont, kSymbolFont);
    EXPECT_EQ(d().terms[0].labelDx, -31185);
    EXPECT_EQ(d().terms[0].labelDy, -165912);

    ed.setTool(Tool::Joiner);
    EXPECT_TRUE(click(px(50, 30)).changed);
    ASSERT_EQ(d().terms.size(), 2u);
    EXPECT_TRUE(d().terms[1].isJoiner());

    ed.setTool(Tool::Text);
    const EditOutcome x = click({20 * S + 1, 5 * S + 2});
    ASSERT_EQ(dialogOf(x), DialogKind::Text);
    EXPECT_EQ(x.request->text.maxLength, kTextLength);
    EXPECT_FALSE(ed.acceptText({"", kTimesFont, kTextLength}).changed);  // an empty text places nothing
    EXPECT_TRUE(d().texts.empty());
    click({20 * S + 1, 5 * S + 2});
    ed.acceptText({"note", kTimesFont, kTextLength});
    ASSERT_EQ(d().texts.size(), 1u);
    // The grid unit under the mouse plus 3 pixels, 10 pixels above the grid row.
    EXPECT_EQ(d().texts[0].x, (20 * S + 3) * (G / S));
    EXPECT_EQ(d().texts[0].y, (5 * S - 10) * (G / S));
}

struct Refusal {
    const char* what;
    Tool tool;
    Point at;
    const char* text;
    ItemRef flashed;
};

class PlacementRefusals : public WireEditor, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PlacementRefusals, LeaveTheDiagramAndFlashTheItemHit) {
    placeChip(8);  // body columns 8..23, rows 14..22
    doc.edit().terms.push_back(testing::terminal("T", 40 * G, 18 * G));
    doc.edit().comps.push_back(testing::component(kResistor, kUp, 60 * G, 30 * G, "1k"));
    const Diagram before = d();
    ed.setTool(GetParam().tool);
    const EditOutcome o = click(GetParam().at);
    EXPECT_EQ(o.refusal, GetParam().text);
    EXPECT_TRUE(o.beep);
    EXPECT_FALSE(o.request);
    EXPECT_EQ(ed.flash(), GetParam().flashed);
    EXPECT_EQ(ed.overlay().flash, GetParam().flashed);
    EXPECT_EQ(d(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementRefusals,
    ::testing::Values(
        Refusal{"terminal on a chip", Tool::Terminal, px(12, 18), kOverlapsChip, {ItemKind::Chip, 0}},
        Refusal{
            "component on a chip's pins", Tool::Component, px(24, 23), kOverlapsChip, {ItemKind::Chip, 0}},
        Refusal{"component a grid unit from a terminal",
                Tool::Component,
                px(41, 18),
                kOverlapsTerminal,
                {ItemKind::Term, 0}},
        Refusal{"terminal on a terminal", Tool::Terminal, px(39, 17), kOverlapsTerminal, {ItemKind::Term, 0}},
        Refusal{
            "component along another", Tool::Component, px(60, 37), kOverlapsComponent, {ItemKind::Comp, 0}},
        Refusal{
            "component beside another", Tool::Component, px(63, 30), kOverlapsComponent, {ItemKind::Comp, 0}},
        Refusal{"chip left of a terminal", Tool::Chip, px(22, 18), kOverlapsTerminal, {ItemKind::Term, 0}},
        Refusal{"chip over a chip", Tool::Chip, px(20, 18), kOverlapsChip, {ItemKind::Chip, 0}},
        Refusal{"chip just left of a chip", Tool::Chip, px(-8, 18), kOverlapsChip, {ItemKind::Chip, 0}},
        Refusal{"joiner on a chip", Tool::Joiner, px(8, 12), kOverlapsChip, {ItemKind::Chip, 0}},
        Refusal{"joiner on a terminal", Tool::Joiner, px(40, 18), kOverlapsTerminal, {ItemKind::Term, 0}}),
    [](const ::testing::TestParamInfo<Refusal>& p) {
        std::string n;
        for (char c : std::string(p.param.what)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return n;
    });

TEST_F(WireEditor, PlacesThatJustMissAreAccepted) {
    placeChip(8);
    doc.edit().terms.push_back(testing::terminal("T", 60 * G, 18 * G));
    doc.edit().comps.push_back(testing::component(kResistor, kUp, 60 * G, 30 * G, "1k"));
    ed.setTool(Tool::Chip);
    EXPECT_EQ(click(px(61, 18)).refusal, kOverlapsTerminal);
    EXPECT_EQ(dialogOf(click(px(62, 18))), DialogKind::Chip);  // 2 right of the terminal
    ed.cancelDialog();
    EXPECT_EQ(dialogOf(click(px(25, 18))), DialogKind::Chip);  // 17 right of a 14-pin chip
    ed.cancelDialog();
    ed.setTool(Tool::Component);
    EXPECT_EQ(dialogOf(click(px(60, 38))), DialogKind::Component);  // 8 along the resistor
    ed.cancelDialog();
    EXPECT_EQ(dialogOf(click(px(12, 25))), DialogKind::Component);  // below the chip's area
    ed.cancelDialog();
    EXPECT_EQ(d().chips.size(), 1u);
}

// ---- wiring

TEST_F(WireEditor, AWireRunsFromATerminalThroughCornersToTheRailAtTheClickColumn) {
    doc.edit().terms.push_back(testing::terminal("T", 10 * G, 20 * G));
    ed.setTool(Tool::Wire);
    EXPECT_TRUE(click({10 * S + 4, 20 * S - 3}).repaint);  // within a grid unit of the centre
    EXPECT_TRUE(ed.wireInProgress());
    // The first corner follows the larger mouse offset: up first.
    ed.move(drag(px(15, 10)));
    ASSERT_TRUE(ed.overlay().wire);
    EXPECT_EQ(ed.overlay().wire->band, (std::vector<FinePoint>{{10 * G, 10 * G}, {15 * G, 10 * G}}));
    click(px(15, 10));
    // A click within a grid unit of the +5 V rail ends the wire on it, at the click column.
    EXPECT_TRUE(click({18 * S + 2, S + 5}).changed);
    EXPECT_FALSE(ed.wireInProgress());
    ASSERT_EQ(d().wires.size(), 1u);
    EXPECT_EQ(d().wires[0].points,
              (std::vector<FinePoint>{{10 * G, 20 * G}, {10 * G, 10 * G}, {18 * G, 10 * G}, {18 * G, G}}));
    EXPECT_TRUE(doc.modified());
}

TEST_F(WireEditor, AWireFromAHorizontalLeadStartsHorizontallyAndEndsOnAPin) {
    placeChip(8);  // pin 1 in column 10, its square below the body (rows 22..23)
    doc.edit().comps.push_back(testing::component(kResistor, kRight, 20 * G, 30 * G, "1k"));
    ed.setTool(Tool::Wire);
    click(px(16.2, 30.5));  // the left lead end at (16, 30)
    ASSERT_TRUE(ed.wireInProgress());
    click(px(10.2, 23.4));  // pin 1
    ASSERT_EQ(d().wires.size(), 1u);
    EXPECT_EQ(d().wires[0].points,
              (std::vector<FinePoint>{{16 * G, 30 * G}, {10 * G, 30 * G}, {10 * G, 23 * G}}));
    // A top pin from the vertical component's lead: up first.
    doc.edit().comps.push_back(testing::component(kResistor, kUp, 30 * G, 6 * G, "1k"));
    click(px(30, 10.3));  // the lower lead end at (30, 10)
    click(px(12.5, 13));  // pin 13 in column 12, above the body
    ASSERT_EQ(d().wires.size(), 2u);
    EXPECT_EQ(d().wires[1].points,
              (std::vector<FinePoint>{{30 * G, 10 * G}, {30 * G, 13 * G}, {12 * G, 13 * G}}));
    EXPECT_EQ(pinAt(d(), ed.view(), px(12.5, 13)), (std::pair<int, int>{0, 13}));
    EXPECT_EQ(pinAt(d(), ed.view(), px(21.7, 23)), (std::pair<int, int>{0, 7}));
    EXPECT_FALSE(pinAt(d(), ed.view(), px(25, 23)));
}

TEST_F(WireEditor, CornersAlternateAndTheGroundRailEndsAWire) {
    doc.edit().terms.push_back(makeJoiner(10 * G, 10 * G));
    ed.setTool(Tool::Wire);
    click(px(10, 10));
    click(px(20, 12));  // across first: corner (20, 10), then down is due
    click(px(25, 16));  // down: corner (20, 16), then across
    click(px(30, 35));  // the ground rail (row 35) at column 30
    ASSERT_EQ(d().wires.size(), 1u);
    EXPECT_EQ(d().wires[0].points,
              (std::vector<FinePoint>{
                  {10 * G, 10 * G}, {20 * G, 10 * G}, {20 * G, 16 * G}, {30 * G, 16 * G}, {30 * G, 35 * G}}));
}

// The k-th corner of a staircase from (10, 10): down or up 5 rows, then 2 columns across.
Point stair(int k) {
    const int x = 10 + 2 * (k / 2);
    const int y = (k % 4 == 1 || k % 4 == 2) ? 15 : 10;
    return px(x, y);
}

TEST_F(WireEditor, NineteenIntermediateClicksDropTheWire) {
    doc.edit().terms.push_back(makeJoiner(10 * G, 10 * G));
    doc.edit().terms.push_back(makeJoiner(28 * G, 30 * G));
    ed.setTool(Tool::Wire);
    click(px(10, 10));
    for (int k = 1; k <= 18; ++k) EXPECT_FALSE(click(stair(k)).refused());
    EXPECT_TRUE(ed.wireInProgress());
    const EditOutcome o = click(stair(19));
    EXPECT_EQ(o.refusal, kWireLimit);
    EXPECT_FALSE(ed.wireInProgress());
    EXPECT_TRUE(d().wires.empty());
    // Eighteen corners and an end in line with the last: twenty points, the most a wire holds.
    click(px(10, 10));
    for (int k = 1; k <= 18; ++k) click(stair(k));
    EXPECT_TRUE(click(px(28, 30)).changed);
    ASSERT_EQ(d().wires.size(), 1u);
    EXPECT_EQ(d().wires[0].points.size(), 20u);
    EXPECT_EQ(d().wires[0].points[18], (FinePoint{28 * G, 15 * G}));
}

TEST_F(WireEditor, EscapeDeleteAndTheToolsCancelAWire) {
    doc.edit().terms.push_back(makeJoiner(10 * G, 10 * G));
    ed.setTool(Tool::Wire);
    for (auto cancel : {+[](WiringEditor& e) { return e.key({corvessa::Key::Escape}); },
                        +[](WiringEditor& e) { return e.key({corvessa::Key::Delete}); },
                        +[](WiringEditor& e) { return e.cancel(); },
                        +[](WiringEditor& e) { return e.setTool(Tool::Wire); }}) {
        click(px(10, 10));
        click(px(20, 12));
        ASSERT_TRUE(ed.wireInProgress());
        cancel(ed);
        EXPECT_FALSE(ed.wireInProgress());
    }
    EXPECT_TRUE(d().wires.empty());
    // A click on nothing starts no wire.
    EXPECT_FALSE(click(px(30, 30)).repaint);
    EXPECT_FALSE(ed.wireInProgress());
}

// ---- selecting, editing, deleting

TEST_F(WireEditor, RepeatedClicksStepThroughOverlappingWires) {
    doc.edit() = testing::sampleCircuit();
    doc.edit().wires.push_back({{{4 * G, 27 * G}, {8 * G, 27 * G}}});  // over the first wire
    ed.setTool(Tool::Select);
    const Point p = px(6, 27);
    click(p);
    EXPECT_EQ(ed.selected(), (ItemRef{ItemKind::Wire, 0}));
    click(p);
    EXPECT_EQ(ed.selected(), (ItemRef{ItemKind::Wire, 11}));
    click(p);
    EXPECT_EQ(ed.selected(), (ItemRef{ItemKind::Wire, 0}));
    EXPECT_TRUE(ed.canDelete());
    // Then chips, terminals, texts and components.
    click(px(15, 18));
    EXPECT_EQ(ed.selected(), (ItemRef{ItemKind::Chip, 0}));
    click(px(30, 28));
    EXPECT_EQ(ed.selected(), (ItemRef{ItemKind::Term, 4}));
    click({4 * S + 3, 3 * S + 4});
    EXPECT_EQ(ed.selected(), (ItemRef{ItemKind::Text, 0}));
    click(px(48, 8));
    EXPECT_EQ(ed.selected(), (ItemRef{ItemKind::Comp, 2}));
    click(px(70, 20));
    EXPECT_FALSE(ed.selected().valid());
    EXPECT_FALSE(ed.canDelete());
}

TEST_F(WireEditor, DoubleClickEditsTheSelection) {
    doc.edit() = testing::sampleCircuit();
    doc.edit().chips.push_back({placedX(60), 14 * G, 10, 20, 10, "MYCHIP"});
    ed.setTool(Tool::Select);
    click(px(15, 18));
    EditOutcome o = ed.press(testing::doubleClick(px(15, 18)));
    ASSERT_EQ(dialogOf(o), DialogKind::Chip);
    EXPECT_EQ(o.request->chipEntry, 0);
    EXPECT_TRUE(ed.acceptChip({7, 14, 7, "7408"}).changed);
    EXPECT_EQ(d().chips[0].name, "7408");
    EXPECT_EQ(d().chips[0].x, placedX(8));

    click(px(65, 18));
    o = ed.press(testing::doubleClick(px(65, 18)));
    ASSERT_EQ(dialogOf(o), DialogKind::Chip);
    EXPECT_EQ(o.request->chipEntry, -1);
    EXPECT_EQ(o.request->userChip, (ChipChoice{10, 20, 10, "74XXX"}));
    ed.cancelDialog();

    click(px(4, 28));
    o = ed.press(testing::doubleClick(px(4, 28)));
    ASSERT_EQ(dialogOf(o), DialogKind::Text);
    EXPECT_EQ(o.request->text, (TextValues{"IN", kTimesFont, kNameLength}));
    ed.acceptText({"A", kSymbolFont, kNameLength});
    EXPECT_EQ(d().terms[0].name, "A");
    EXPECT_EQ(d().terms[0].nameFont, kSymbolFont);

    click(px(48, 8));
    o = ed.press(testing::doubleClick(px(48, 8)));
    ASSERT_EQ(dialogOf(o), DialogKind::Text);
    EXPECT_EQ(o.request->text.text, "1k");
    ed.acceptText({"2k2", kTimesFont, kNameLength});
    EXPECT_EQ(d().comps[2].value, "2k2");

    // A joiner has nothing to edit. (Wires are found first: the click keeps off those it joins.)
    click({66, 179});
    EXPECT_EQ(ed.selected(), (ItemRef{ItemKind::Term, 1}));
    EXPECT_FALSE(ed.press(testing::doubleClick({66, 179})).request);
}

TEST_F(WireEditor, DeletingLeavesTheWiresOfAnItem) {
    doc.edit() = testing::sampleCircuit();
    ed.setTool(Tool::Select);
    click(px(15, 18));
    EXPECT_TRUE(ed.deleteSelection().changed);
    EXPECT_EQ(d().chips.size(), 1u);
    EXPECT_EQ(d().chips[0].name, "555");
    EXPECT_EQ(d().wires.size(), 11u);
    EXPECT_FALSE(ed.canDelete());
    click(px(6, 27));
    EXPECT_TRUE(ed.key({corvessa::Key::Delete}).changed);
    EXPECT_EQ(d().wires.size(), 10u);
    ed.undo();
    EXPECT_EQ(d().wires.size(), 11u);
    EXPECT_FALSE(ed.canUndo());
}

// ---- moving

TEST_F(WireEditor, TheOnlyChipMovesUpAndDownAndTakesTheChipRowWithIt) {
    placeChip(8);
    ed.setTool(Tool::Move);
    const EditOutcome o = dragFromTo(px(12, 18), px(15, 21));
    EXPECT_TRUE(o.changed) << o.refusal;
    EXPECT_EQ(d().chips[0].x, placedX(11));
    EXPECT_EQ(d().chips[0].y, 17 * G);
    EXPECT_EQ(d().chipRow, 17);
    // With a second chip a chip keeps the row.
    placeChip(40);
    ed.setTool(Tool::Move);
    EXPECT_TRUE(dragFromTo(px(12, 21), px(10, 26)).changed);
    EXPECT_EQ(d().chips[0].x, placedX(9));
    EXPECT_EQ(d().chips[0].y, 17 * G);
    EXPECT_EQ(d().chipRow, 17);
}

TEST_F(WireEditor, ChipDropsOutsideTheirBoundsAreRefused) {
    placeChip(8);
    placeChip(40);
    const Diagram before = d();
    ed.setTool(Tool::Move);
    EXPECT_EQ(dragFromTo(px(12, 18), px(7, 18)).refusal, kOutsideChipBoundary);  // x of 3 grid units
    EXPECT_EQ(dragFromTo(px(12, 18), px(200, 18)).refusal, kOutsideChipBoundary);
    const EditOutcome o = dragFromTo(px(12, 18), px(40, 18));
    EXPECT_EQ(o.refusal, kOverlapsChip);
    EXPECT_EQ(ed.flash(), (ItemRef{ItemKind::Chip, 1}));
    EXPECT_EQ(d(), before);
    // The only chip may not leave the space between the rails.
    ed.setTool(Tool::Select);
    click(px(45, 18));
    ed.deleteSelection();
    ed.setTool(Tool::Move);
    EXPECT_EQ(dragFromTo(px(12, 18), px(12, 6)).refusal, kOutsidePowerRails);   // row 2
    EXPECT_EQ(dragFromTo(px(12, 18), px(12, 28)).refusal, kOutsidePowerRails);  // row 24 > 35 - 12
    EXPECT_TRUE(dragFromTo(px(12, 18), px(12, 27)).changed);                    // row 23
    EXPECT_EQ(d().chipRow, 23);
}

TEST_F(WireEditor, TheGroundRailMovesWithinItsBounds) {
    ed.setTool(Tool::Move);
    EXPECT_EQ(dragFromTo(px(30, 35), px(30, 19)).refusal, kOutsideGndBoundary);
    EXPECT_EQ(dragFromTo(px(30, 35), px(30, 61)).refusal, kOutsideGndBoundary);
    // Without chips the chip row follows: 7 x ((40 div 2 - 3) div 7) = 14.
    EXPECT_TRUE(dragFromTo(px(30, 35.4), px(30, 40)).changed);
    EXPECT_EQ(d().gndRow, 40);
    EXPECT_EQ(d().chipRow, 14);
    EXPECT_TRUE(dragFromTo(px(30, 40), px(30, 60)).changed);
    EXPECT_EQ(d().chipRow, 21);
    placeChip(8);
    EXPECT_EQ(d().chips[0].y, 21 * G);
    ed.setTool(Tool::Move);
    EXPECT_EQ(dragFromTo(px(30, 60), px(30, 26)).refusal, kOutsideChipArea);  // 5 below the chip row
    EXPECT_TRUE(dragFromTo(px(30, 60), px(30, 33)).changed);
    EXPECT_EQ(d().gndRow, 33);
    EXPECT_EQ(d().chipRow, 21);  // a chip keeps the row
}

TEST_F(WireEditor, TerminalsComponentsTextsAndLabelsMove) {
    doc.edit() = testing::sampleCircuit();
    ed.setTool(Tool::Move);
    // A terminal goes to the grid point under the mouse (with the grab offset).
    EXPECT_TRUE(dragFromTo({4 * S + 2, 27 * S + 1}, {6 * S + 4, 29 * S + 2}).changed);
    EXPECT_EQ(d().terms[0].x, 6 * G);
    EXPECT_EQ(d().terms[0].y, 29 * G);
    // Its name moves by the mouse offset in fine units.
    const WireTerm out = d().terms[4];
    const Rect name = terminalNameBox(metrics, out, ed.view());
    EXPECT_TRUE(dragFromTo({name.left + 2, name.top + 2}, {name.left + 12, name.top - 5}).changed);
    EXPECT_EQ(d().terms[4].labelDx, out.labelDx + 10 * (G / S));
    EXPECT_EQ(d().terms[4].labelDy, out.labelDy - 7 * (G / S));
    // A component's value label by the offset in tenths of a grid unit.
    const WireComp r = d().comps[0];
    const Rect value = componentLabelBox(metrics, r, ed.view());
    EXPECT_TRUE(dragFromTo({value.left + 1, value.top + 1}, {value.left + 15, value.top + 1}).changed);
    EXPECT_EQ(d().comps[0].labelDx, r.labelDx + 20);
    // A text by the offset.
    const WireText t = d().texts[0];
    EXPECT_TRUE(dragFromTo({4 * S + 3, 3 * S + 4}, {4 * S + 10, 3 * S + 2}).changed);
    EXPECT_EQ(d().texts[0].x, t.x + 7 * (G / S));
    EXPECT_EQ(d().texts[0].y, t.y - 2 * (G / S));
    // A component and a joiner to grid points.
    EXPECT_TRUE(dragFromTo(px(19, 27), px(19, 29)).changed);
    EXPECT_EQ(d().comps[0].y, 29 * G);
    EXPECT_TRUE(dragFromTo(px(10, 25), px(9, 25)).changed);
    EXPECT_EQ(d().terms[1].x, 9 * G);
    // The wires stay where they were.
    EXPECT_EQ(d().wires, testing::sampleCircuit().wires);
}

TEST_F(WireEditor, TheDragIsShownAndEscapeDropsIt) {
    doc.edit() = testing::sampleCircuit();
    ed.setTool(Tool::Move);
    ed.press(down(px(30, 35)));
    EXPECT_EQ(ed.dragMode(), DragMode::GroundRail);
    ed.move(drag(px(30, 40)));
    EXPECT_EQ(ed.overlay().dragRailY, 40 * S);
    ed.key({corvessa::Key::Escape});
    EXPECT_EQ(ed.dragMode(), DragMode::None);
    EXPECT_FALSE(ed.release(up(px(30, 40))).changed);
    EXPECT_EQ(d().gndRow, 35);
    ed.press(down(px(15, 18)));
    EXPECT_EQ(ed.dragMode(), DragMode::Chip);
    ed.move(drag(px(17, 18)));
    ASSERT_TRUE(ed.overlay().dragOutline);
    EXPECT_EQ(ed.overlay().dragOutline->left, 59 + 14);
}

// ---- undo, keys, scales

TEST_F(WireEditor, UndoRestoresTheDiagramBeforeTheLastChange) {
    placeChip(8);
    const Diagram one = d();
    placeChip(40);
    EXPECT_TRUE(ed.canUndo());
    EXPECT_TRUE(ed.undo().changed);
    EXPECT_EQ(d(), one);
    EXPECT_FALSE(ed.canUndo());
    EXPECT_FALSE(ed.undo().changed);
    // The keypad moves the chip row without a snapshot: undo goes past it.
    ed.setTool(Tool::Joiner);
    click(px(60, 30));
    const Diagram withJoiner = d();
    EXPECT_TRUE(ed.moveChipRow(1).changed);
    EXPECT_EQ(d().chipRow, 15);
    EXPECT_EQ(d().chips[0].y, 15 * G);
    ed.undo();
    EXPECT_EQ(d(), one);
    (void)withJoiner;
}

TEST_F(WireEditor, KeypadKeysMoveEveryChipWithinThePowerRails) {
    placeChip(8);
    placeChip(40);
    ed.moveChipRow(1);
    EXPECT_EQ(d().chipRow, 15);
    EXPECT_EQ(d().chips[0].y, 15 * G);
    EXPECT_EQ(d().chips[1].y, 15 * G);
    for (int i = 0; i < 10; ++i) ed.moveChipRow(-1);
    EXPECT_EQ(d().chipRow, 5);  // 155925 fine units: still below the +5 V rail's margin
    EXPECT_EQ(ed.moveChipRow(-1).refusal, kOutsidePowerRails);
    EXPECT_EQ(d().chipRow, 5);
    for (int i = 0; i < 18; ++i) ed.moveChipRow(1);
    EXPECT_EQ(d().chipRow, 23);  // 12 above the ground rail
    EXPECT_EQ(ed.moveChipRow(1).refusal, kOutsidePowerRails);
}

TEST_F(WireEditor, ChoosingAToolClearsTheSelectionAndZoomStopsAtTheEnds) {
    doc.edit() = testing::sampleCircuit();
    ed.setTool(Tool::Select);
    click(px(15, 18));
    ASSERT_TRUE(ed.selected().valid());
    ed.setTool(Tool::Move);
    EXPECT_FALSE(ed.selected().valid());
    EXPECT_EQ(zoomIn(11), 11);
    EXPECT_EQ(zoomIn(3), 5);
    EXPECT_EQ(zoomOut(3), 3);
    EXPECT_EQ(zoomOut(9), 7);
    ed.setScale(11);
    EXPECT_EQ(ed.view().scale, 11);
    ed.setScale(4);
    EXPECT_EQ(ed.view().scale, 11);
}

// ---- the document

TEST(WireDocumentFile, NewOpenSaveAndTheCaption) {
    testing::TempDir dir;
    WireDocument doc;
    doc.newDiagram();
    EXPECT_EQ(doc.caption(), "Wiring Diagram");
    EXPECT_EQ(doc.diagram().gndRow, 35);
    EXPECT_EQ(doc.diagram().chipRow, 14);
    EXPECT_TRUE(doc.save().needsName);

    const std::string path = dir.write("c.wir", writeWirText(testing::sampleCircuit()));
    EXPECT_EQ(doc.openFile(path, 7), "");
    EXPECT_EQ(doc.diagram(), testing::sampleCircuit());
    EXPECT_EQ(doc.caption(), "Wiring Diagram: " + path);
    EXPECT_FALSE(doc.modified());
    EXPECT_FALSE(doc.canUndo());

    doc.storeData();
    doc.edit().texts.clear();
    doc.setModified();
    const auto r = doc.save();
    EXPECT_FALSE(r.needsName);
    EXPECT_EQ(r.error, "");
    EXPECT_FALSE(doc.modified());
    EXPECT_TRUE(doc.diagram().texts.empty());
    // Saving took a snapshot: undo restores the state that was saved.
    ASSERT_TRUE(doc.canUndo());
    doc.undo(7);
    EXPECT_TRUE(doc.diagram().texts.empty());
    EXPECT_EQ(testing::slurp(path), writeWirText(doc.diagram()));

    // A file that does not read: its message, an empty diagram cleared as ClearMem clears it, and the
    // name kept in the caption.
    const std::string bad = dir.write("bad.wir", "WIRING DIAGRAM FILE 2\r\n35\r\n14\r\nENDCHIP\r\n");
    EXPECT_EQ(doc.openFile(bad, 7), kBadComps);
    EXPECT_TRUE(doc.diagram().empty());
    EXPECT_EQ(doc.diagram().gndRow, 47);
    EXPECT_EQ(doc.diagram().chipRow, 14);
    EXPECT_EQ(doc.caption(), "Wiring Diagram: " + bad);

    WireDocument other;
    EXPECT_EQ(other.saveAs(dir.file("none/x.wir")), cannotWriteMessage(dir.file("none/x.wir")));
}

}  // namespace
}  // namespace lintrove

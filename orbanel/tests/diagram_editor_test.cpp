/*
 * These tests drive a DiagramEditor bound to an FsmDocument with simulated presses, drags,
 * releases and double-clicks, then check the machine, the selection, the drag mode, undo
 * availability and the dialog requests that come back. Most edits take two steps: a press or
 * release returns an EditOutcome that asks for a StateValues or LinkConditions dialog, and only
 * acceptState or acceptLink commits the values, while cancelDialog drops them. Each test starts
 * from the fixture's new Moore machine with a 10-pixel unit, so at() turns grid squares into
 * pixels the editor maps back to those squares.
 */
#include "orbanel/model/diagram_editor.h"
#include "orbanel_test_util.h"

#include <gtest/gtest.h>

namespace orbanel {
namespace {

using testing::doubleClick;
using testing::down;
using testing::drag;
using testing::up;

using corvessa::Point;

// With u = 10 and no scrolling, grid (c, r) is the pixel (10c, 10r + 50); clicks go to the middle
// of a grid square so that they land on (c, r).
Point at(int c, int r) {
    // The extra 5 pixels put the click in the middle of the square, e.g. at(10, 8) is (105, 135)
    // while the grid point itself is (100, 130).
    return {c * 10 + 5, r * 10 + 55};
}

// Fixture that gives every test an empty machine, a 10-pixel grid, and helpers that place states
// and links through the same press/accept protocol the window uses.
class EditorTest : public ::testing::Test {
protected:
    // newMachine(true) gives a machine whose link dialogs hide the output, which the tests call a
    // Moore machine; MealyDialogsShowTheLinkOutput passes false for the other kind.
    void SetUp() override {
        doc.newMachine(true);
        // at() and every pixel literal in these tests assume this unit of 10 and no scrolling.
        editor.view().unit = 10;
    }
    // The ASSERT returns early from this void helper if the press asked for no dialog, so the
    // state is not placed; the output text is "o" followed by the name, e.g. "oB".
    void place(const std::string& name, int c, int r, int kind = kNormalState) {
        editor.setTool(Tool::PlaceState);
        const EditOutcome o = editor.press(down(at(c, r)));
        ASSERT_EQ(dialogOf(o), DialogRequest::StateValues);
        EXPECT_TRUE(editor.acceptState({name, "o" + name, false, false, kind}).changed);
    }
    // Returns the outcome of the first step that does not lead on: a beep at the press (no state
    // under the start point), a release that asks for no LinkConditions dialog, or else the
    // accepted link with no output and both symbol flags off.
    EditOutcome link(Point from, Point to, const std::string& input) {
        editor.setTool(Tool::AddLink);
        EditOutcome o = editor.press(down(from));
        if (o.beep) return o;
        editor.move(drag(to));
        o = editor.release(up(to));
        if (dialogOf(o) != DialogRequest::LinkConditions) return o;
        return editor.acceptLink({input, "", false, false});
    }
    const Machine& m() const { return doc.machine(); }

    // doc is declared before editor so it is constructed first; the editor is built from it in its
    // initializer.
    FsmDocument doc;
    DiagramEditor editor{doc};
};

TEST_F(EditorTest, PlacingStates) {
    editor.setTool(Tool::PlaceState);
    EditOutcome o = editor.press(down(at(10, 8)));
    EXPECT_EQ(dialogOf(o), DialogRequest::StateValues);
    EXPECT_TRUE(o.request->showOutput);
    EXPECT_EQ(o.request->stateValues, StateValues{});
    // Empty values fail validation with these exact messages.
    EXPECT_EQ(validateStateValues({}), "No State Information is given.");
    EXPECT_EQ(validateLinkValues({}), "No Transition Input Information given.");
    // The 8-character name is stored cut to its first 5 characters, "LONGN".
    o = editor.acceptState({"LONGNAME", "out", true, false, kStartState});
    EXPECT_TRUE(o.changed);
    ASSERT_EQ(m().stateCount(), 1);
    const State& s = m().states[0];
    EXPECT_EQ(s.name, "LONGN");
    // A new state's output label sits at (0, -3) from the state, and kStartState is stored as kind
    // 1.
    EXPECT_EQ((std::vector<int>{s.x, s.y, s.outputX, s.outputY, s.kind}),
              (std::vector<int>{10, 8, 0, -3, 1}));
    EXPECT_TRUE(s.nameSymbol);
    EXPECT_TRUE(doc.modified());
    EXPECT_FALSE(editor.canUndo());  // there was nothing before
    place("B", 20, 8);
    EXPECT_TRUE(editor.canUndo());
    // Undo takes back the placing of B only; nothing is recorded for the first placing, so undo is
    // exhausted again.
    editor.undo();
    EXPECT_EQ(m().stateCount(), 1);
    EXPECT_FALSE(editor.canUndo());

    // A press with PlaceState followed by a cancelled dialog adds no state.
    editor.setTool(Tool::PlaceState);
    editor.press(down(at(30, 8)));
    editor.cancelDialog();
    EXPECT_EQ(m().stateCount(), 1);
}

TEST_F(EditorTest, AddingALinkFromOutlineToOutline) {
    place("A", 10, 8, kStartState);
    place("B", 20, 8);
    // (105, 145) is 5 right of and 15 below A's centre pixel (100, 130); (205, 135) is likewise 5
    // right of B's centre (200, 130), 5 below it.
    const EditOutcome o = link({105, 145}, {205, 135}, "1");
    EXPECT_TRUE(o.changed);
    ASSERT_EQ(m().states[0].links.size(), 1u);
    const Link& l = m().states[0].links[0];
    EXPECT_EQ(l.input, "1");
    // target is the index of B in the machine's states.
    EXPECT_EQ(l.target, 1);
    // Start: 5 pixels right of A's centre on the lower half; end likewise at B.
    EXPECT_EQ((std::vector<int>{l.startOffset, l.startSide, l.endOffset, l.endSide}),
              (std::vector<int>{6, 1, 6, 1}));
    // Half the way between the points, in units.
    EXPECT_EQ(l.textX, 5);
    // Text offset (5, 0) is half of B minus A in grid units: (20 - 10) / 2 and (8 - 8) / 2.
    EXPECT_EQ(l.textY, 0);
    EXPECT_TRUE(editor.canUndo());

    // The start point is clamped to the ellipse's width and the upper half follows the mouse.
    link({125, 112}, {195, 115}, "2");
    // The start was pressed 25 pixels right of A's centre and is stored as 24; being above the
    // centre gives side -1, and the end left of and above B's centre gives a negative offset on
    // side -1.
    const Link& l2 = m().states[0].links[1];
    EXPECT_EQ(l2.startOffset, 24);
    EXPECT_EQ(l2.startSide, -1);
    EXPECT_EQ(l2.endOffset, -6);
    EXPECT_EQ(l2.endSide, -1);
}

TEST_F(EditorTest, LinksThatFindNoStateBeep) {
    place("A", 10, 8);
    // Pressing on an empty square beeps at once, before any dialog.
    EXPECT_TRUE(link(at(30, 30), at(10, 8), "x").beep);
    // A press on A released on empty space also beeps, asks for no dialog and adds no link.
    const EditOutcome o = link(at(10, 8), at(30, 30), "x");
    EXPECT_TRUE(o.beep);
    EXPECT_EQ(dialogOf(o), DialogRequest::None);
    EXPECT_TRUE(m().states[0].links.empty());
}

TEST_F(EditorTest, LinkDroppedOnItsOwnStateIsASelfLoopOnThatSide) {
    place("A", 10, 8);
    // Both links start and end on A itself, so each becomes a link whose target is its own state.
    link({115, 145}, {95, 135}, "l");  // released left of the centre
    link({95, 145}, {115, 135}, "r");  // released right of it
    const Link& left = m().states[0].links[0];
    const Link& right = m().states[0].links[1];
    EXPECT_EQ(left.target, 0);
    // The end offset's sign follows which side of A's centre the release was on.
    EXPECT_LE(left.endOffset, 0);
    EXPECT_GT(right.endOffset, 0);
    // The text moves 6 left or 4 right of half the way, one row above the centre.
    EXPECT_EQ(left.textX, -1 - 6);
    EXPECT_EQ(right.textX, 1 + 4);
    EXPECT_EQ(left.textY, -1);
    EXPECT_EQ(right.textY, -1);
}

// Checks hit-testing in this order: link text box, link line, state area, with the selection and
// canDelete following what was hit.
TEST_F(EditorTest, SelectingAndDoubleClickEditing) {
    place("A", 10, 8, kStartState);
    place("B", 20, 8);
    link({105, 145}, {205, 135}, "1");
    editor.setTool(Tool::Select);

    struct Click {
        Point p;
        int state;
        LinkRef link;
    };
    // A state counts as hit up to 2 columns and 1 row from its position; 3 columns or 2 rows off
    // hits nothing and clears the selection.
    for (const Click& c : {Click{at(15, 8), -1, {0, 0}},   // on the link's text box
                           Click{{150, 145}, -1, {0, 0}},  // on its line
                           Click{at(12, 7), 0, {}},        // inside A (difference 2 and 1)
                           Click{at(23, 8), -1, {}},       // 3 columns off B
                           Click{at(20, 6), -1, {}}}) {    // 2 rows off B
        editor.press(down(c.p));
        editor.release(up(c.p));
        EXPECT_EQ(editor.selectedState(), c.state) << c.p.x << "," << c.p.y;
        EXPECT_EQ(editor.selectedLink(), c.link) << c.p.x << "," << c.p.y;
        // Delete is possible exactly when a state or a valid link is selected.
        EXPECT_EQ(editor.canDelete(), c.state >= 0 || c.link.valid());
    }

    // The double-click edits what the preceding press selected, here B, and the dialog is filled
    // with B's current values.
    editor.press(down(at(20, 8)));
    EditOutcome o = editor.press(doubleClick());
    ASSERT_EQ(dialogOf(o), DialogRequest::StateValues);
    EXPECT_EQ(o.request->stateValues, (StateValues{"B", "oB", false, false, kNormalState}));
    o = editor.acceptState({"Bee", "z", false, true, kFinalState});
    EXPECT_TRUE(o.changed);
    EXPECT_EQ(m().states[1].name, "Bee");
    EXPECT_EQ(m().states[1].kind, kFinalState);
    EXPECT_FALSE(editor.canUndo());  // an edit by double-click cannot be undone

    editor.press(down(at(15, 8)));
    o = editor.press(doubleClick());
    ASSERT_EQ(dialogOf(o), DialogRequest::LinkConditions);
    EXPECT_EQ(o.request->linkValues.input, "1");
    EXPECT_FALSE(o.request->showOutput);  // a Moore machine's links have no output
    // The 7-character input is cut to 5 characters, and the symbol flag is stored as given.
    editor.acceptLink({"0123456", "", true, false});
    EXPECT_EQ(m().states[0].links[0].input, "01234");
    EXPECT_TRUE(m().states[0].links[0].inputSymbol);
}

TEST_F(EditorTest, SelfLoopHandleSelects) {
    place("A", 10, 8);
    link({115, 145}, {95, 135}, "l");
    editor.setTool(Tool::Select);
    // A at (10, 8) puts the self-loop handle at (8, 7); (6, 5) is 2 columns and 2 rows from it.
    editor.press(down(at(6, 5)));  // within 2 of (X - 2, Y - 1)
    EXPECT_EQ(editor.selectedLink(), (LinkRef{0, 0}));
}

// Each case starts from where the previous accepted move left A, so (3, 1) is tried with A already
// at (3, 8).
TEST_F(EditorTest, MovingStatesIsRefusedLeftOfColumnThreeOrAboveRowTwo) {
    place("A", 10, 8);
    editor.setTool(Tool::Move);
    struct Case {
        Point to;
        bool ok;
    };
    for (const Case& c :
         {Case{at(2, 8), false}, Case{at(3, 8), true}, Case{at(3, 1), false}, Case{at(3, 2), true}}) {
        const State before = m().states[0];
        // Pressing one column right and one row above the state's grid point still grabs the state
        // for moving.
        EXPECT_EQ(editor.press(down(at(before.x + 1, before.y - 1))).beep, false);
        EXPECT_EQ(editor.dragMode(), DragMode::MovingState);
        editor.move(drag(c.to));
        const EditOutcome o = editor.release(up(c.to));
        EXPECT_EQ(o.beep, !c.ok);
        EXPECT_EQ(o.changed, c.ok);
        if (c.ok) {
            // (pixel - 5) / 10 undoes at(), e.g. at(3, 8) = (35, 135) gives (3, 8).
            EXPECT_EQ(m().states[0].x, (c.to.x - 5) / 10);
            EXPECT_EQ(m().states[0].y, (c.to.y - 55) / 10);
        } else {
            // A refused move beeps and leaves every field of the state as it was.
            EXPECT_EQ(m().states[0], before);
        }
    }
    // With the Move tool an empty square also beeps.
    EXPECT_TRUE(editor.press(down(at(30, 30))).beep);  // nothing there
}

TEST_F(EditorTest, DraggingALinkEndReTargetsAndResetsItsText) {
    place("A", 10, 8);
    place("B", 20, 8);
    // C at (14, 20) is the new target; the band is checked while dragging.
    place("C", 14, 20);
    link({105, 145}, {205, 135}, "1");
    editor.setTool(Tool::Move);
    EXPECT_FALSE(editor.press(down({207, 140})).beep);  // near the end point (205, 145)
    EXPECT_EQ(editor.dragMode(), DragMode::MovingLinkEnd);
    editor.move(drag(at(15, 21)));
    EXPECT_EQ(editor.dragFeedback().kind, DragFeedback::Kind::Band);
    editor.release(up(at(15, 21)));
    const Link& l = m().states[0].links[0];
    // The end moved to C (index 2), and the text was recomputed as half of C minus A: ((14 - 10) /
    // 2, (20 - 8) / 2) = (2, 6).
    EXPECT_EQ(l.target, 2);
    EXPECT_EQ(l.textX, (14 - 10) / 2);
    EXPECT_EQ(l.textY, (20 - 8) / 2);
    EXPECT_EQ(l.endSide, 1);

    // Dropped on nothing: beep and no change.
    const Link before = l;
    // linkEndPoint and linkStartPoint give the pixel where the editor draws that end, so pressing
    // there grabs it in Move mode.
    const Point end = linkEndPoint(editor.view(), m(), {0, 0});
    editor.press(down(end));
    EXPECT_TRUE(editor.release(up(at(40, 40))).beep);
    EXPECT_EQ(m().states[0].links[0], before);

    // The start point slides along its own state.
    const Point start = linkStartPoint(editor.view(), m(), {0, 0});
    editor.press(down(start));
    EXPECT_EQ(editor.dragMode(), DragMode::MovingLinkStart);
    // Released 10 pixels left of and 10 above A's centre pixel (100, 130); the start stays on A
    // with offset -12 on the upper side.
    editor.release(up({90, 120}));
    EXPECT_EQ(m().states[0].links[0].startOffset, -12);
    EXPECT_EQ(m().states[0].links[0].startSide, -1);
}

TEST_F(EditorTest, MovingLinkTextAndMooreLabel) {
    place("A", 10, 8);
    place("B", 20, 8);
    link({105, 145}, {205, 135}, "1");
    editor.setTool(Tool::Move);
    // The text box of the link sits at A plus its text offset, (10 + 5, 8 + 0) = (15, 8).
    editor.press(down(at(16, 9)));  // inside the text box at (15, 8)
    EXPECT_EQ(editor.dragMode(), DragMode::MovingLinkText);
    editor.release(up(at(18, 13)));
    // The text moved by the dragged distance: (5 + 2, 0 + 4) from at(16, 9) to at(18, 13).
    EXPECT_EQ(m().states[0].links[0].textX, 7);
    EXPECT_EQ(m().states[0].links[0].textY, 4);

    // B's label is at B plus (0, -3) = (20, 5), and the press is one column right and one row
    // below it.
    editor.press(down(at(21, 6)));  // B's label is at (20, 5): within a column, the row below
    EXPECT_EQ(editor.dragMode(), DragMode::MovingLabel);
    editor.release(up(at(25, 12)));
    // The label goes to the release square relative to B: (25 - 20, 12 - 8) = (5, 4), not to its
    // old offset plus the drag.
    EXPECT_EQ(m().states[1].outputX, 5);
    EXPECT_EQ(m().states[1].outputY, 4);
    EXPECT_TRUE(editor.canUndo());
    // Undo brings back the label offset from before the move, -3.
    editor.undo();
    EXPECT_EQ(m().states[1].outputY, -3);
}

TEST_F(EditorTest, DeletingAStateTakesItsIncomingLinksAndUndoBringsThemBack) {
    place("A", 10, 8);
    place("B", 20, 8);
    place("C", 30, 8);
    link({105, 145}, {205, 135}, "ab");
    link({305, 145}, {205, 135}, "cb");
    link({305, 145}, {105, 135}, "ca");
    // Whole machine copy for comparison after undo.
    const Machine before = m();
    editor.setTool(Tool::Select);
    editor.press(down(at(20, 8)));
    ASSERT_EQ(editor.selectedState(), 1);
    // save() without a file name writes nothing, so the machine stays modified.
    doc.save();  // no name: nothing written, still modified
    const EditOutcome o = editor.deleteSelection();
    EXPECT_TRUE(o.changed);
    ASSERT_EQ(m().stateCount(), 2);
    // Removing B (index 1) removes A's and C's links into it; C moves to index 1 and keeps its
    // link to A at index 0.
    EXPECT_TRUE(m().states[0].links.empty());
    ASSERT_EQ(m().states[1].links.size(), 1u);
    EXPECT_EQ(m().states[1].links[0].target, 0);
    EXPECT_TRUE(doc.modified());
    EXPECT_FALSE(editor.canDelete());
    EXPECT_TRUE(editor.undo().changed);
    // Undo restores the whole machine, including the removed links.
    EXPECT_EQ(m(), before);
    EXPECT_FALSE(editor.canUndo());
}

TEST_F(EditorTest, ResetLinkTextPositions) {
    place("A", 10, 8);
    place("B", 21, 3);
    link({105, 145}, {215, 85}, "1");
    link({115, 145}, {95, 135}, "l");
    editor.resetLinkTextPositions();
    // Half of B minus A with integer division truncating toward zero: (21 - 10) / 2 = 5 and (3 -
    // 8) / 2 = -2.
    EXPECT_EQ(m().states[0].links[0].textX, 5);
    EXPECT_EQ(m().states[0].links[0].textY, -2);
    EXPECT_EQ(m().states[0].links[1].textX, 0);  // a self-loop's text lands on its state
    EXPECT_EQ(m().states[0].links[1].textY, 0);
    EXPECT_TRUE(editor.canUndo());
}

// The run reads two "1" symbols and starts in A; the edit that deletes A must stop it.
TEST_F(EditorTest, AnyEditStopsAShownRunSoNoHighlightOutlivesItsState) {
    place("A", 10, 8, kStartState);
    place("B", 20, 8, kFinalState);
    link({105, 145}, {205, 135}, "1");
    doc.fsmString().setSymbols({{"1", '0'}, {"1", '0'}});
    ASSERT_TRUE(doc.startRun().shown);
    ASSERT_EQ(doc.run().currentState(), 0);
    editor.setTool(Tool::Select);
    editor.press(down(at(10, 8)));
    EXPECT_TRUE(doc.run().shown());  // selecting is no edit
    const EditOutcome o = editor.deleteSelection();
    // A deletion is an edit, so the shown run ends and no state stays highlighted.
    EXPECT_TRUE(o.changed);  // the window hides the run dialog of a run that is no longer shown
    EXPECT_FALSE(doc.run().shown());
    EXPECT_EQ(doc.run().currentState(), -1);
    // After the run is stopped, stepping it yields nothing.
    EXPECT_FALSE(doc.stepRun().has_value());
}

TEST_F(EditorTest, ANewMachineDropsSelectionAndUndo) {
    place("A", 10, 8);
    place("B", 20, 8);
    editor.setTool(Tool::Select);
    editor.press(down(at(20, 8)));
    ASSERT_TRUE(editor.canDelete());
    // Starting a new machine clears the editor's selection and undo history, so delete and undo
    // then report no change.
    doc.newMachine(false);
    EXPECT_FALSE(editor.canDelete());
    EXPECT_FALSE(editor.canUndo());
    EXPECT_EQ(editor.deleteSelection().changed, false);
    EXPECT_EQ(editor.undo().changed, false);
}

TEST_F(EditorTest, MealyDialogsShowTheLinkOutput) {
    doc.newMachine(false);
    editor.setTool(Tool::PlaceState);
    // In this kind of machine the state dialog hides the output field.
    EXPECT_FALSE(editor.press(down(at(10, 8))).request->showOutput);
    editor.acceptState({"A", "", false, false, kStartState});
    editor.setTool(Tool::AddLink);
    editor.press(down({105, 145}));
    // Pressed and released on A without a move call, giving a self-loop whose dialog shows the
    // output.
    const EditOutcome o = editor.release(up({95, 135}));
    EXPECT_TRUE(o.request->showOutput);
    editor.acceptLink({"a", "out", false, true});
    EXPECT_EQ(m().states[0].links[0].output, "out");
    EXPECT_TRUE(m().states[0].links[0].outputSymbol);
}

}  // namespace
}  // namespace orbanel

namespace orbanel {
namespace {

using testing::doubleClick;
using testing::down;
using testing::drag;
using testing::up;

TEST_F(EditorTest, AFailedSaveKeepsTheMachineModified) {
    place("A", 10, 8);
    testing::TempDir dir;
    // A machine with no file name makes save() report that a name is needed.
    EXPECT_TRUE(doc.save().needsName);
    // Saving into a folder that does not exist gives this message and keeps the machine marked
    // modified.
    EXPECT_EQ(doc.saveAs(dir.file("no/folder/a.FSM")), "File Access Error\rIs the file Read Only?");
    EXPECT_TRUE(doc.modified());
    // A successful saveAs returns an empty message and clears the modified mark; the next edit
    // sets it again.
    EXPECT_EQ(doc.saveAs(dir.file("a.FSM")), "");
    EXPECT_FALSE(doc.modified());
    editor.setTool(Tool::Select);
    editor.press(down(at(10, 8)));
    editor.deleteSelection();
    EXPECT_TRUE(doc.modified());  // closing now asks "Save Current Data?"
}

}  // namespace
}  // namespace orbanel

namespace orbanel {
namespace {

using testing::doubleClick;
using testing::down;
using testing::drag;
using testing::up;

TEST_F(EditorTest, SelectingNothingBeeps) {
    place("A", 10, 8);
    editor.setTool(Tool::Select);
    EXPECT_FALSE(editor.press(down(at(10, 8))).beep);
    // A press on nothing beeps and drops the earlier selection of A.
    const EditOutcome o = editor.press(down(at(30, 30)));
    EXPECT_TRUE(o.beep);
    EXPECT_FALSE(editor.canDelete());
}

TEST_F(EditorTest, AMooreLinkTextBoxCoversTheLongerText) {
    // A Moore machine's link may hold an output (read from a file); the box spans the longer text.
    place("A", 10, 8);
    place("B", 20, 8);
    editor.setTool(Tool::AddLink);
    editor.press(down({105, 145}));
    editor.release(up({205, 135}));
    editor.acceptLink({"1", "wide", false, false});
    // The box starts at (15, 8) and its right edge is 4 columns on, the length of "wide", the
    // longer of the two texts.
    EXPECT_EQ(linkTextBox(m(), {0, 0}).right, 15 + 4);
    editor.setTool(Tool::Select);
    // (18, 8) lies in the box only because it spans the output, so the click selects the link.
    editor.press(down(at(18, 8)));
    EXPECT_EQ(editor.selectedLink(), (LinkRef{0, 0}));
}

// The text moves by the pixel distance divided by the unit and truncated, not by how many grid
// lines were crossed.
TEST_F(EditorTest, LinkTextMovesByTheDistanceDraggedInWholeUnits) {
    place("A", 10, 8);
    place("B", 20, 8);
    link({105, 145}, {205, 135}, "1");  // text at (15, 8)
    editor.setTool(Tool::Move);
    struct Case {
        Point down, up;
        int dx, dy;
    };
    // 2 pixels across a grid line is no unit; 29 pixels are 2 units; -11 pixels are -1.
    for (const Case& c : {Case{{169, 145}, {171, 145}, 0, 0}, Case{{161, 145}, {190, 145}, 2, 0},
                          Case{{171, 145}, {171, 134}, 0, -1}}) {
        const Link before = m().states[0].links[0];
        editor.press(down(c.down));
        ASSERT_EQ(editor.dragMode(), DragMode::MovingLinkText) << c.down.x;
        editor.release(up(c.up));
        // 169 to 171 crosses the line at 170 but is 2 pixels, 0 units; 29 pixels give 2 units, -11
        // give -1.
        EXPECT_EQ(m().states[0].links[0].textX, before.textX + c.dx);
        EXPECT_EQ(m().states[0].links[0].textY, before.textY + c.dy);
    }
}

TEST_F(EditorTest, DroppingALinkOnAStateMarksTheMachineModified) {
    place("A", 10, 8);
    place("B", 20, 8);
    testing::TempDir dir;
    ASSERT_EQ(doc.saveAs(dir.file("a.FSM")), "");
    ASSERT_FALSE(doc.modified());
    editor.setTool(Tool::AddLink);
    editor.press(down({105, 145}));
    const EditOutcome o = editor.release(up({205, 135}));
    ASSERT_EQ(dialogOf(o), DialogRequest::LinkConditions);
    // Releasing a new link on a state already marks the machine modified, and a cancelled dialog
    // neither clears that nor adds the link.
    EXPECT_TRUE(doc.modified());
    editor.cancelDialog();
    EXPECT_TRUE(doc.modified());
    EXPECT_TRUE(m().states[0].links.empty());
}

}  // namespace
}  // namespace orbanel

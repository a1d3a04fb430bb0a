// The window rules that need no toolkit: command enabling through a document's life, the save
// questions, the keeping of the FSM string on New, the child window places, the run dialog's
// place and frames, and the file dialogs' filter and default extension.

#include "orbanel/model/ui_rules.h"

#include "common/model/recording_canvas.h"
#include "orbanel/model/diagram_editor.h"
#include "orbanel/model/fsm_document.h"
#include "orbanel/model/fsm_file.h"
#include "orbanel/tests/orbanel_test_util.h"

#include <gtest/gtest.h>

using namespace orbanel;
using namespace orbanel::testing;

namespace {

// An open parity machine read from a file, with the string "1", "0" typed.
void openParity(FsmDocument& doc, const TempDir& dir) {
    const std::string path = dir.file("P.FSM");
    ASSERT_EQ(writeFsmFile(path, parityMachine(true)), "");
    ASSERT_EQ(doc.openFile(path), "");
    FsmString& s = doc.fsmString();
    s.openDialog();
    s.typeChar('1');
    s.key(StringKey::Enter);
    s.typeChar('0');
}

}  // namespace

TEST(UiRulesTest, CommandEnablingFollowsTheDocument) {
    FsmDocument doc;
    CommandEnabling e = commandEnabling(doc, false, false);
    EXPECT_FALSE(e.save || e.printItems || e.closeFsm || e.copyItems || e.solveItems || e.stop ||
                 e.documentButtons);

    // A new machine without states: the tool bar buttons, but nothing that needs a state.
    doc.newMachine(false);
    e = commandEnabling(doc, true, true);
    EXPECT_TRUE(e.documentButtons);
    EXPECT_TRUE(e.closeFsm);
    EXPECT_FALSE(e.save || e.printItems || e.copyItems || e.solveItems || e.stop);

    TempDir dir;
    openParity(doc, dir);
    e = commandEnabling(doc, true, true);
    EXPECT_TRUE(e.save && e.printItems && e.copyItems && e.solveItems && e.documentButtons);
    EXPECT_FALSE(e.stop);
    // The copy items want both windows; "&Close FSM" any child window.
    e = commandEnabling(doc, true, false);
    EXPECT_FALSE(e.copyItems);
    EXPECT_TRUE(e.closeFsm);
    EXPECT_FALSE(commandEnabling(doc, false, false).closeFsm);

    ASSERT_TRUE(doc.startRun().shown);
    EXPECT_TRUE(commandEnabling(doc, true, true).stop);
    doc.stopRun();
    EXPECT_FALSE(commandEnabling(doc, true, true).stop);
}

TEST(UiRulesTest, SaveQuestions) {
    FsmDocument doc;
    EXPECT_EQ(saveQuestion(doc, false), nullptr);
    EXPECT_EQ(saveQuestion(doc, true), nullptr);
    TempDir dir;
    openParity(doc, dir);
    EXPECT_EQ(saveQuestion(doc, false), nullptr);  // just read: not modified
    DiagramEditor editor(doc);
    ASSERT_TRUE(editor.resetLinkTextPositions().changed);
    ASSERT_TRUE(doc.modified());
    EXPECT_STREQ(saveQuestion(doc, false), "Save Current Data?");
    EXPECT_STREQ(saveQuestion(doc, true), "Save Current Data before Closing?");
}

TEST(UiRulesTest, NewKeepsTheStringButFreesTheMachine) {
    FsmDocument doc;
    TempDir dir;
    openParity(doc, dir);
    ASSERT_TRUE(doc.startRun().shown);
    freeMachineKeepingString(doc);
    EXPECT_FALSE(doc.hasStates());
    EXPECT_FALSE(doc.isOpen());
    EXPECT_FALSE(doc.run().shown());
    EXPECT_EQ(doc.fileName(), "");
    EXPECT_EQ(doc.fsmString().lastIndex(), 1);
    EXPECT_EQ(doc.fsmString().symbol(1).text, "0");
}

TEST(UiRulesTest, WindowPlaces) {
    const DefaultTiling t = defaultTiling(1000, 600);
    EXPECT_EQ(t.table, (WindowRect{0, 0, 290, 567}));
    EXPECT_EQ(t.diagram, (WindowRect{290, 0, 705, 567}));

    EXPECT_EQ(runDialogOrigin({1, 1, 1281, 801}, 502), (corvessa::Point{779, 23}));
}

TEST(UiRulesTest, RunDialogFrameHasPurpleLabels) {
    corvessa::RecordingCanvas canvas;
    drawRunDialogFrame(canvas, 502, 70);
    const corvessa::DrawOp* input = canvas.findText("INPUT:");
    const corvessa::DrawOp* output = canvas.findText("OUTPUT:");
    ASSERT_TRUE(input && output);
    EXPECT_EQ(input->font.color, corvessa::colors::Purple);
    EXPECT_EQ(output->font.color, corvessa::colors::Purple);
    // Each label stands in its own frame: the input row above the output row.
    const std::vector<corvessa::DrawOp> frames = canvas.ofKind(corvessa::DrawOp::Kind::Rectangle);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_LT(frames[0].rect.top, input->points[0].y);
    EXPECT_LT(input->points[0].y, frames[0].rect.bottom);
    EXPECT_LT(frames[1].rect.top, output->points[0].y);
    EXPECT_LT(output->points[0].y, frames[1].rect.bottom);
}

TEST(UiRulesTest, PickedCharacter) {
    EXPECT_FALSE(insertsPickedChar(0));
    EXPECT_FALSE(insertsPickedChar(32));
    EXPECT_TRUE(insertsPickedChar(33));
}

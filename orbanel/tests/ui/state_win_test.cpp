// The designer's main window driven as a user would: new machine, states, links, the FSM string,
// a run, save, close and open again; the settings key and the start dialog.

#include "orbanel/ui/state_win.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/help_win.h"
#include "common/ui/messages.h"
#include "orbanel/tests/ui/ui_test_support.h"
#include "orbanel/ui/diag_win.h"
#include "orbanel/ui/enter_str_dlg.h"
#include "orbanel/ui/link_input_dlg.h"
#include "orbanel/ui/new_state_dlg.h"
#include "orbanel/ui/run_dialog.h"
#include "orbanel/ui/select_dlg.h"
#include "orbanel/ui/state_input_dlg.h"
#include "orbanel/ui/table_win.h"
#include "orbanel/ui/text_field.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace orbanel;
using namespace orbanel::testing;
using corvessa::FileDialogKind;
using corvessa::MessageKind;
using corvessa::setFileDialogHook;
using corvessa::setMessageHook;

// Qt Test runs each private slot below as one test, with init before it and cleanup after it, so
// each test gets a fresh temporary folder, an empty message list and default answers.
class StateWinTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void mooreUserPath();
    void mealyRunShowsLinkOutputs();
    void editDuringRunStopsIt();
    void cancelledTypeDialogLeavesEmptyFrame();
    void showHelpOffStartsWithoutHint();
    void refusedSaveKeepsMachine();
    void destroyedWhileRunShown();
    void menusAndToolBarAsListed();
    void hintWindowKeepsItsPlace();
    void heldSpaceKeepsStepping();
    void captionsAndControlsAsListed();
    void helpItemsNameTheirFiles();
    void tilingFillsTheClientArea();

private:
    // Shows the window and answers the machine-type dialog of the first paint.
    void start(TStateWin& win, TNewStateDlg::Choice choice);
    // Forwards to placeStateAt from the shared test support. col and row are grid cells, not
    // pixels, and kind is one of kStartState, kNormalState or kFinalState.
    void placeState(TStateWin& win, int col, int row, const char* name, const char* output, int kind);
    // Drags from one point to another with the AddLink tool. Links here start and end on state
    // centres from gridPoint, and a drop on the same state draws a loop. output defaults to empty,
    // which is what a Moore link takes.
    void addLink(TStateWin& win, QPoint from, QPoint to, const char* input, const char* output = "");
    // Each entry in symbols becomes one symbol of the FSM string, so {"1", "0"} gives a string
    // whose last index is 1.
    void enterString(TStateWin& win, const QStringList& symbols);

    // Held by pointer so init can replace it for each test. Dropping the old QTemporaryDir deletes
    // the previous test's ini and saved files.
    std::unique_ptr<QTemporaryDir> dir_;
    // Filled through the hooks installed in init. Tests compare it with the exact message texts
    // and clear it between steps so that later comparisons see only new messages.
    QStringList messages_;
    // Returned for every confirmation box. Tests set it before an action that asks, such as close
    // or New on a modified machine.
    int confirmAnswer_ = QMessageBox::No;
    // Returned by the hooked file dialogs. A test sets it before save or open so the window reads
    // or writes inside dir_.
    QString nextPath_;
};

void StateWinTest::init() {
    // A fresh folder for each test. The environment variable points the program's settings file
    // into it, so tests never touch a real ini and showHelpOffStartsWithoutHint can write one
    // there first.
    dir_ = std::make_unique<QTemporaryDir>();
    qputenv("CORVESSA_INI_DIR", dir_->path().toUtf8());
    messages_.clear();
    confirmAnswer_ = QMessageBox::No;
    // The three fields are passed by reference, so changes a test makes later in its body still
    // steer the hooked boxes and dialogs.
    hookBoxesAndDialogs(messages_, confirmAnswer_, nextPath_);
}

void StateWinTest::cleanup() {
    // Removes the hooks so that no later test or teardown writes into this object's fields.
    unhookBoxesAndDialogs();
}

void StateWinTest::start(TStateWin& win, TNewStateDlg::Choice choice) {
    // Every test window starts at 1100 by 700, which gives the grid positions used below room on
    // the diagram.
    startWindow(win, choice, QSize(1100, 700));
}

void StateWinTest::placeState(TStateWin& win, int col, int row, const char* name, const char* output,
                              int kind) {
    placeStateAt(win, col, row, name, output, kind);
}

void StateWinTest::addLink(TStateWin& win, QPoint from, QPoint to, const char* input, const char* output) {
    TDiagWin* diag = win.diagWin();
    // The tool must be chosen before the press, or the drag would act with whatever tool was
    // current.
    diag->chooseTool(Tool::AddLink);
    // Registered before the mouse events because the link dialog opens modally during the release.
    // The callback fills both fields and accepts it so the release can return.
    onModal<TLinkInputDlg>([=](TLinkInputDlg* d) {
        d->inputField()->edit()->setText(input);
        d->outputField()->edit()->setText(output);
        d->accept();
    });
    press(diag, from);
    // The midpoint move gives the diagram a real drag path between press and release rather than a
    // jump.
    move(diag, QPoint((from.x() + to.x()) / 2, (from.y() + to.y()) / 2));
    move(diag, to);
    release(diag, to);
}

void StateWinTest::enterString(TStateWin& win, const QStringList& symbols) {
    // symbols is captured by value because the callback runs later, inside the modal loop that
    // mnEnterInputClick starts.
    onModal<TEnterStrDlg>([symbols](TEnterStrDlg* d) {
        for (const QString& s : symbols) {
            QTest::keyClicks(d->grid(), s);
            // Return after each symbol moves on to the next grid cell, so each list entry lands in
            // its own cell.
            QTest::keyClick(d->grid(), Qt::Key_Return);
        }
        d->accept();
    });
    win.mnEnterInputClick();
}

void StateWinTest::mooreUserPath() {
    TStateWin win;
    start(win, TNewStateDlg::Choice::Moore);
    QCOMPARE(win.windowTitle(), QString("Finite State Machines: Moore Machine"));
    // A new machine opens two MDI children, the state table and the state diagram.
    QCOMPARE(win.mdiArea()->subWindowList().size(), 2);

    placeState(win, 8, 6, "A", "0", kStartState);
    placeState(win, 20, 6, "B", "1", kNormalState);
    placeState(win, 14, 14, "C", "0", kFinalState);
    const Machine& m = win.document().machine();
    QCOMPARE(m.stateCount(), 3);
    QCOMPARE(m.states[0].name, std::string("A"));
    QCOMPARE(m.states[1].x, 20);
    QCOMPARE(m.states[1].y, 6);
    QCOMPARE(m.states[2].kind, kFinalState);
    // Placing states marks the document modified, and the status text shows it until a save
    // succeeds.
    QCOMPARE(win.statusText(), QString("Modified"));

    TDiagWin* diag = win.diagWin();
    // One grid unit in pixels. A release one unit right of a state's own centre still lands on
    // that state but gives a loop with a positive endOffset.
    const int u = diag->gridUnit();
    addLink(win, gridPoint(diag, 8, 6), gridPoint(diag, 20, 6), "1");
    addLink(win, gridPoint(diag, 20, 6), gridPoint(diag, 14, 14), "0");
    addLink(win, gridPoint(diag, 14, 14), gridPoint(diag, 8, 6), "1");
    // Dropped back on its own state, right of the centre: a loop on the right.
    addLink(win, gridPoint(diag, 20, 6), gridPoint(diag, 20, 6) + QPoint(u, 0), "1");
    // A has one link and B has two (B to C, then the loop). links[1] of B is the loop, whose
    // target is B itself, index 1.
    QCOMPARE(m.states[0].links.size(), std::size_t(1));
    QCOMPARE(m.states[0].links[0].target, 1);
    QCOMPARE(m.states[1].links.size(), std::size_t(2));
    QCOMPARE(m.states[1].links[1].target, 1);
    QVERIFY(m.states[1].links[1].endOffset > 0);
    QVERIFY(messages_.isEmpty());

    // The check passes; the string 1 0 1 1 ends in A, 1 0 ends in the final state C.
    win.mnCheckClick();
    QVERIFY(messages_.isEmpty());
    QVERIFY(win.document().checkDisplay().okay);

    enterString(win, {"1", "0"});
    // Two symbols give a last index of 1, and entering a string enables Run.
    QCOMPARE(win.document().fsmString().lastIndex(), 1);
    QVERIFY(win.command(Command::Run)->isEnabled());

    win.mnRunItClick();
    QVERIFY(win.runDialog()->isVisible());
    QVERIFY(win.tableWin()->stopButton()->isEnabled());
    // The run starts on state 0, A. Each Space in the run dialog is one step: input 1 goes A to B,
    // then input 0 goes B to C.
    QCOMPARE(win.document().run().currentState(), 0);
    QTest::keyClick(win.runDialog(), Qt::Key_Space);
    QCOMPARE(win.document().run().currentState(), 1);
    QTest::keyClick(win.runDialog(), Qt::Key_Space);
    QVERIFY(win.document().run().finished());
    QCOMPARE(win.document().run().currentState(), 2);
    std::vector<std::string> outputs;
    for (const OutputCell& c : win.document().run().cells()) outputs.push_back(c.text);
    // A Moore run records the start state's output before any step and one more per step, so two
    // steps give three cells: A 0, B 1, C 0.
    QCOMPARE(outputs, (std::vector<std::string>{"0", "1", "0"}));
    QVERIFY(messages_.isEmpty());  // accepted silently in the final state

    // A string ending in a normal state says so.
    enterString(win, {"1", "1"});
    // Entering a new string hides the run dialog of the previous run.
    QVERIFY(!win.runDialog()->isVisible());
    win.mnRunItClick();
    QTest::keyClick(win.runDialog(), Qt::Key_Space);
    QTest::keyClick(win.runDialog(), Qt::Key_Space);
    // 1 then 1 goes A to B, then loops on B. It ends in a normal state, so the end-of-input
    // message appears.
    QCOMPARE(messages_, QStringList{"End of Input String!"});
    messages_.clear();
    win.mnStopFSMClick();
    QVERIFY(!win.runDialog()->isVisible());
    QVERIFY(!win.tableWin()->stopButton()->isEnabled());

    // Save asks for a name; the default extension is added.
    nextPath_ = dir_->filePath("traffic");
    // nextPath_ has no extension, and the saved file is traffic.FSM, so the save adds ".FSM". A
    // successful save clears the status text and puts the path in the title.
    QVERIFY(win.mnSaveClick());
    const QString saved = dir_->filePath("traffic.FSM");
    QVERIFY(QFile::exists(saved));
    QCOMPARE(win.windowTitle(), "Finite State Machines: Moore Machine - " + saved);
    QCOMPARE(win.statusText(), QString());
    // Copied before close, because close empties the document that m refers to.
    const Machine before = m;

    win.mnCloseClick();
    QCOMPARE(win.windowTitle(), QString("Finite State Machines"));
    QVERIFY(win.mdiArea()->subWindowList().isEmpty());
    QCOMPARE(win.helpWin()->text(),
             QString("Start a new Finite State Machine (FSM) by selecting FILE - NEW menu item."));
    // Close also clears the entered string, shown by a last index of -1.
    QCOMPARE(win.document().fsmString().lastIndex(), -1);

    // The open dialog hook returns the file saved above, and the loaded machine must equal the
    // copy taken before close.
    nextPath_ = saved;
    win.mnOpenClick();
    QVERIFY(messages_.isEmpty());
    QVERIFY(win.diagWin() != nullptr);
    QCOMPARE(win.document().machine(), before);
    QCOMPARE(win.windowTitle(), "Finite State Machines: Moore Machine - " + saved);
    win.close();
}

void StateWinTest::mealyRunShowsLinkOutputs() {
    TStateWin win;
    start(win, TNewStateDlg::Choice::Mealy);
    QCOMPARE(win.windowTitle(), QString("Finite State Machines: Mealy Machine"));
    placeState(win, 8, 8, "S0", "", kStartState);
    placeState(win, 20, 8, "S1", "", kFinalState);
    TDiagWin* diag = win.diagWin();
    addLink(win, gridPoint(diag, 8, 8), gridPoint(diag, 20, 8), "a", "x");
    // The second link is dropped one unit left of S1's centre, giving a left loop on S1 with input
    // b and output y.
    addLink(win, gridPoint(diag, 20, 8), gridPoint(diag, 20, 8) - QPoint(diag->gridUnit(), 0), "b", "y");
    const Machine& m = win.document().machine();
    QCOMPARE(m.states[0].links[0].output, std::string("x"));
    QVERIFY(m.states[1].links[0].endOffset <= 0);  // released left of the centre: a left loop

    enterString(win, {"a", "b", "b"});
    win.mnRunItClick();
    for (int i = 0; i < 3; ++i) QTest::keyClick(win.runDialog(), Qt::Key_Space);
    std::vector<std::string> outputs;
    for (const OutputCell& c : win.document().run().cells()) outputs.push_back(c.text);
    // A Mealy run takes its outputs from links, one per step with no start cell. a, b, b gives S0
    // to S1 with x, then the loop twice with y, so three cells for three steps.
    QCOMPARE(outputs, (std::vector<std::string>{"x", "y", "y"}));
    QVERIFY(messages_.isEmpty());
    confirmAnswer_ = QMessageBox::No;
    win.close();
    // The unsaved machine brings up the close question, and answering No lets the window close
    // without saving.
    QCOMPARE(messages_, QStringList{"Save Current Data before Closing?"});
}

void StateWinTest::editDuringRunStopsIt() {
    TStateWin win;
    start(win, TNewStateDlg::Choice::Moore);
    placeState(win, 8, 8, "A", "0", kStartState);
    placeState(win, 20, 8, "B", "1", kNormalState);
    TDiagWin* diag = win.diagWin();
    addLink(win, gridPoint(diag, 8, 8), gridPoint(diag, 20, 8), "1");
    addLink(win, gridPoint(diag, 20, 8), gridPoint(diag, 8, 8), "1");
    enterString(win, {"1", "1", "1"});
    win.mnRunItClick();
    // One step on 1, 1, 1 moves the run from A to B, the state deleted next.
    QTest::keyClick(win.runDialog(), Qt::Key_Space);
    QVERIFY(win.runDialog()->isVisible());

    // Deleting the state the run stands on ends the run and hides its dialog.
    diag->chooseTool(Tool::Select);
    // With Select, clicking a state selects it and enables Delete, which the Delete key then uses.
    click(diag, gridPoint(diag, 20, 8));
    QVERIFY(diag->deleteButton()->isEnabled());
    QTest::keyClick(diag, Qt::Key_Delete);
    QCOMPARE(win.document().machine().stateCount(), 1);
    QVERIFY(!win.document().run().shown());
    QVERIFY(!win.runDialog()->isVisible());
    QVERIFY(!win.command(Command::Stop)->isEnabled());
    QVERIFY(diag->undoButton()->isEnabled());
    win.mnUndoClick();
    QCOMPARE(win.document().machine().stateCount(), 2);
    // One Undo brings back the deleted state B and A's link to it.
    QCOMPARE(win.document().machine().states[0].links.size(), std::size_t(1));

    // The close box of the run dialog stops the run as well.
    win.mnRunItClick();
    QVERIFY(win.document().run().shown());
    win.runDialog()->close();
    QVERIFY(!win.document().run().shown());
    QVERIFY(!win.tableWin()->stopButton()->isEnabled());

    // Closing asks about the modified machine; Cancel keeps the program open.
    confirmAnswer_ = QMessageBox::Cancel;
    // close returns false while the answer is Cancel, and true once the answer is No.
    QVERIFY(!win.close());
    QVERIFY(win.isVisible());
    confirmAnswer_ = QMessageBox::No;
    QVERIFY(win.close());
}

void StateWinTest::cancelledTypeDialogLeavesEmptyFrame() {
    TStateWin win;
    // Registered before show because the type dialog opens on the first paint. Rejecting it leaves
    // the frame with no machine.
    onModal<TNewStateDlg>([](TNewStateDlg* d) { d->reject(); });
    win.show();
    // Waits until the rejected dialog's modal loop has ended, and the short wait lets the events
    // queued after it run before the frame is checked.
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QTest::qWait(20);
    QVERIFY(win.mdiArea()->subWindowList().isEmpty());
    QCOMPARE(win.windowTitle(), QString("Finite State Machines"));
    QVERIFY(!win.toolButton("Save FSM")->isEnabled());
    // The commands are read only after updateMenus, so their enabled state is the one computed for
    // the empty frame.
    win.updateMenus();
    QVERIFY(!win.command(Command::Save)->isEnabled());
    QVERIFY(!win.command(Command::Run)->isEnabled());

    // "&New" brings the dialog back; Moore is offered each time.
    onModal<TNewStateDlg>([](TNewStateDlg* d) {
        // Even after a rejected dialog, New offers Moore as the preselected choice.
        QCOMPARE(d->choice(), TNewStateDlg::Choice::Moore);
        d->accept();
    });
    win.mnNewClick();
    QVERIFY(win.diagWin() != nullptr);
    QCOMPARE(win.windowTitle(), QString("Finite State Machines: Moore Machine"));
    win.close();
}

void StateWinTest::showHelpOffStartsWithoutHint() {
    const QString ini = dir_->filePath("Quillon.ini");
    {
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // An unrelated section is written first so the test can later show that saving the option
        // keeps other keys. The file uses CRLF line ends.
        f.write("[Other]\r\nKeep=yes\r\n[Options]\r\nShowHelp=0\r\n");
    }
    {
        TStateWin win;
        start(win, TNewStateDlg::Choice::Moore);
        QVERIFY(!win.command(Command::ShowHint)->isChecked());
        QVERIFY(!win.command(Command::ShowHintOnStart)->isChecked());
        QVERIFY(!win.toolButton("Display Help Window")->isChecked());
        QVERIFY(!win.helpWin()->isVisible());
        // Triggering the unchecked item checks it, and closing writes ShowHelp=1 into the same
        // file.
        win.command(Command::ShowHintOnStart)->trigger();
        win.close();
    }
    QFile f(ini);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    QVERIFY(text.contains("ShowHelp=1"));
    // The rewrite kept the Other section's Keep=yes.
    QVERIFY(text.contains("Keep=yes"));

    TStateWin win;
    start(win, TNewStateDlg::Choice::Moore);
    // A new window reads ShowHelp=1 and so shows the hint window at start.
    QVERIFY(win.helpWin()->isVisible());
    // The hint window's "Close" unchecks the item and raises the button.
    win.helpWin()->clickClose();
    QVERIFY(!win.command(Command::ShowHint)->isChecked());
    QVERIFY(!win.toolButton("Display Help Window")->isChecked());
    win.close();
}

void StateWinTest::refusedSaveKeepsMachine() {
    TStateWin win;
    start(win, TNewStateDlg::Choice::Moore);
    placeState(win, 8, 8, "A", "0", kStartState);
    // A folder that does not exist cannot take the file.
    nextPath_ = dir_->filePath("missing/folder/m.FSM");
    QVERIFY(!win.mnSaveAsClick());
    // The message joins its two lines with a carriage return. A failed Save As returns false and
    // leaves the document modified.
    QCOMPARE(messages_, QStringList{"File Access Error\rIs the file Read Only?"});
    QVERIFY(win.document().modified());
    messages_.clear();

    // "&New" on the modified machine: Yes tries to save; when that fails the machine stays.
    confirmAnswer_ = QMessageBox::Yes;
    // nextPath_ still names the missing folder, so the save that Yes starts fails too. Only the
    // first message is compared because the failed save can add its own.
    win.mnNewClick();
    QCOMPARE(messages_.first(), QString("Save Current Data?"));
    QCOMPARE(win.document().machine().stateCount(), 1);
    QVERIFY(win.diagWin() != nullptr);
    confirmAnswer_ = QMessageBox::No;
    win.close();
}

void StateWinTest::destroyedWhileRunShown() {
    // Held in a unique_ptr so the window can be destroyed at a chosen moment while its run dialog
    // is still visible.
    auto win = std::make_unique<TStateWin>();
    start(*win, TNewStateDlg::Choice::Moore);
    placeState(*win, 8, 8, "A", "0", kStartState);
    TDiagWin* diag = win->diagWin();
    addLink(*win, gridPoint(diag, 8, 8), gridPoint(diag, 8, 8) + QPoint(diag->gridUnit(), 0), "1");
    enterString(*win, {"1", "1"});
    win->mnRunItClick();
    QVERIFY(win->runDialog()->isVisible());
    // The run dialog is hidden while its window goes; it must not reach the freed document.
    win.reset();
    // Reaching this line is the check: the destruction above returned without a crash.
    QVERIFY(true);
}

void StateWinTest::menusAndToolBarAsListed() {
    TStateWin win;
    start(win, TNewStateDlg::Choice::Moore);
    struct Item {
        const char* caption;
        const char* shortcut;
        int tag;  // -1: none
    };
    // Expected menus in order. tag is the int stored in the action's data: Scale items 1 to 5 and
    // Window items 0 to 4. -1 means the data is not checked.
    const QList<QPair<QString, QList<Item>>> menus = {
        {"&File",
         {{"&New", "", -1},
          {"&Open ...", "", -1},
          {"&Save", "Ctrl+S", -1},
          {"Save &As ...", "", -1},
          {"&Close FSM", "", -1},
          {"&Print State Diagram", "", -1},
          {"&Print State Table", "", -1},
          {"Printer S&etup", "", -1},
          {"E&xit", "", -1}}},
        {"&Edit",
         {{"&Undo", "Ctrl+Z", -1},
          {"&Redraw", "Ctrl+R", -1},
          {"Copy FSM State &Diagram", "", -1},
          {"Copy FSM State &Table", "", -1}}},
        {"&Solve",
         {{"&Check FSM Conditions", "", -1},
          {"&Enter FSM Input", "", -1},
          {"&Run FSM", "", -1},
          {"&Stop FSM ", "", -1}}},
        {"&Scale",
         {{"&Tiny", "", 1}, {"&Small", "", 2}, {"&Medium", "", 3}, {"&Normal", "", 4}, {"&Large", "", 5}}},
        {"&Window",
         {{"Tile &Default", "", 0},
          {"Tile &Horizontally", "", 1},
          {"Tile &Vertically", "", 2},
          {"&Cascade", "", 3},
          {"Arrange &Icons", "", 4}}},
        {"&Options", {{"&Reset Link Text Positions", "", -1}, {"Show &Hint Window on Start", "", -1}}},
        {"&Help",
         {{"&Contents", "", -1},
          {"&Show Hint Window", "", -1},
          {"&Play Demonstration Animation ...", "", -1},
          {"&About ...", "", -1}}},
    };
    const QList<QAction*> bar = win.menuBar()->actions();
    QCOMPARE(bar.size(), menus.size());
    for (int m = 0; m < menus.size(); ++m) {
        QCOMPARE(bar[m]->text(), menus[m].first);
        QList<QAction*> items;
        // Separators are skipped, so items are compared by position among the real entries only.
        for (QAction* a : bar[m]->menu()->actions())
            if (!a->isSeparator()) items << a;
        QCOMPARE(items.size(), menus[m].second.size());
        for (int i = 0; i < items.size(); ++i) {
            const Item& want = menus[m].second[i];
            QCOMPARE(items[i]->text(), QString(want.caption));
            // An empty shortcut string gives an empty QKeySequence, so items without shortcuts
            // must have none.
            QCOMPARE(items[i]->shortcut(), QKeySequence(want.shortcut));
            if (want.tag >= 0) QCOMPARE(items[i]->data().toInt(), want.tag);
        }
    }
    // At start, Normal scale is checked and both hint options are checked.
    for (Command checked : {Command::ScaleNormal, Command::ShowHintOnStart, Command::ShowHint})
        QVERIFY(win.command(checked)->isChecked());

    // Tool bar: the six shown buttons in order; "Scale Up" and "Scale Down" exist, hidden.
    QToolBar* tools = win.findChild<QToolBar*>();
    QStringList shown;
    // Only visible actions shown as tool buttons are collected. Scale Up and Scale Down exist but
    // are hidden, so they are missing from this list yet found by toolButton.
    for (QAction* a : tools->actions())
        if (auto* b = qobject_cast<QToolButton*>(tools->widgetForAction(a)); b && a->isVisible())
            shown << b->toolTip();
    QCOMPARE(shown, (QStringList{"New FSM", "Open FSM", "Save FSM", "Print FSM", "Copy Display",
                                 "Display Help Window"}));
    QVERIFY(win.toolButton("Scale Up") && win.toolButton("Scale Down"));
    QVERIFY(win.toolButton("Display Help Window")->isChecked());

    // "&Undo" is no menu with an enabling rule: it stays enabled and does nothing while the
    // diagram has no change to take back.
    win.updateMenus();
    QVERIFY(win.command(Command::Undo)->isEnabled());
    win.command(Command::Undo)->trigger();
    // Undo with nothing to take back does nothing, and the document still has no states.
    QVERIFY(!win.document().hasStates());
    placeState(win, 8, 8, "A", "0", kStartState);
    placeState(win, 16, 8, "B", "0", kNormalState);
    win.updateMenus();
    QVERIFY(win.command(Command::Undo)->isEnabled());
    win.command(Command::Undo)->trigger();
    // After placing A then B, one Undo removes B, leaving 1 state. The second Undo cannot reach A,
    // so only one step is kept.
    QCOMPARE(win.document().machine().stateCount(), 1);
    win.updateMenus();
    QVERIFY(win.command(Command::Undo)->isEnabled());
    win.command(Command::Undo)->trigger();  // one level only
    QCOMPARE(win.document().machine().stateCount(), 1);
    win.close();
}

void StateWinTest::hintWindowKeepsItsPlace() {
    TStateWin win;
    start(win, TNewStateDlg::Choice::Moore);
    corvessa::THelpWin* hint = win.helpWin();
    QVERIFY(hint->isVisible());
    // The user drags it elsewhere; hiding and showing it again keeps it there.
    hint->move(100, 120);
    // Compared with the position read back after the move, not the point asked for, since a
    // top-level window's final place can differ from the request.
    const QPoint dragged = hint->pos();
    win.command(Command::ShowHint)->trigger();
    QVERIFY(!hint->isVisible());
    QVERIFY(!win.toolButton("Display Help Window")->isChecked());
    win.command(Command::ShowHint)->trigger();
    QVERIFY(hint->isVisible());
    QVERIFY(win.toolButton("Display Help Window")->isChecked());
    QCOMPARE(hint->pos(), dragged);
    win.close();
}

void StateWinTest::heldSpaceKeepsStepping() {
    TStateWin win;
    start(win, TNewStateDlg::Choice::Moore);
    placeState(win, 8, 8, "A", "0", kStartState);
    TDiagWin* diag = win.diagWin();
    addLink(win, gridPoint(diag, 8, 8), gridPoint(diag, 8, 8) + QPoint(diag->gridUnit(), 0), "1");
    enterString(win, {"1", "1", "1"});
    win.mnRunItClick();
    QVERIFY(win.runDialog()->isVisible());
    // A space bar held down repeats its press, and every press is a step.
    for (int i = 1; i <= 2; ++i) {
        // The sixth argument marks the event as an auto-repeat. sendEvent delivers it at once, so
        // the step is visible right after the call.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
        QApplication::sendEvent(win.runDialog(), &repeat);
        // The run's column counts steps: 1 after the first repeated press and 2 after the second.
        QCOMPARE(win.document().run().column(), i);
    }
    win.mnStopFSMClick();
    win.close();
}

void StateWinTest::captionsAndControlsAsListed() {
    TStateWin win;
    start(win, TNewStateDlg::Choice::Moore);
    QCOMPARE(win.minimumSize(), QSize(450, 350));
    QCOMPARE(win.diagWin()->windowTitle(), QString("State Diagram"));
    QCOMPARE(win.tableWin()->windowTitle(), QString("State Table"));
    QCOMPARE(win.newStateDlg()->windowTitle(), QString("Select the type of Finite State Machine"));
    QCOMPARE(win.stateInputDlg()->windowTitle(), QString("State Values"));
    QCOMPARE(win.linkInputDlg()->windowTitle(), QString("Link Conditions"));
    QCOMPARE(win.enterStrDlg()->windowTitle(), QString("Enter the FSM String"));
    QCOMPARE(win.selectDlg()->windowTitle(), QString("Select Data"));
    QStringList choices;
    // findChildren lists the radio buttons in creation order, so this order is the order the
    // dialogs build them.
    for (QRadioButton* r : win.selectDlg()->findChildren<QRadioButton*>()) choices << r->text();
    QCOMPARE(choices, (QStringList{"Diagram Data", "Table Data"}));
    choices.clear();
    for (QRadioButton* r : win.newStateDlg()->findChildren<QRadioButton*>()) choices << r->text();
    QCOMPARE(choices,
             (QStringList{"Moore State Machine", "Mealy State Machine", "Load a Saved State Machine"}));
    // Each choice's picture selects it too.
    const QList<QToolButton*> pictures = win.newStateDlg()->findChildren<QToolButton*>();
    QCOMPARE(pictures.size(), 3);
    // With three pictures in creation order, index 1 is Mealy's and index 2 is the Load choice.
    pictures[1]->click();
    QCOMPARE(win.newStateDlg()->choice(), TNewStateDlg::Choice::Mealy);
    pictures[2]->click();
    QCOMPARE(win.newStateDlg()->choice(), TNewStateDlg::Choice::Load);

    // The run dialog: fixed 502 by 70, "Running State".
    TRunDialog* run = win.runDialog();
    QCOMPARE(run->windowTitle(), QString("Running State"));
    // Equal minimum and maximum sizes mean the run dialog cannot be resized.
    QCOMPARE(run->minimumSize(), QSize(502, 70));
    QCOMPARE(run->maximumSize(), QSize(502, 70));

    // The diagram's tool buttons: Select down at start, Delete and Undo waiting; bars 0..50.
    TDiagWin* diag = win.diagWin();
    const QList<QPair<Tool, QString>> tools = {{Tool::Select, "Select States or Links"},
                                               {Tool::PlaceState, "Place a new State"},
                                               {Tool::AddLink, "Add a Link to States"},
                                               {Tool::Move, "Move States"}};
    for (const auto& [tool, hint] : tools) QCOMPARE(diag->toolButton(tool)->toolTip(), hint);
    QVERIFY(diag->toolButton(Tool::Select)->isChecked());
    QCOMPARE(diag->deleteButton()->toolTip(), QString("Delete States or Links"));
    QCOMPARE(diag->undoButton()->toolTip(), QString("Undo Last Delete"));
    QVERIFY(!diag->deleteButton()->isEnabled());
    QVERIFY(!diag->undoButton()->isEnabled());
    // The diagram's two scroll bars and the table's vertical bar share one range, 0 to 50, with a
    // page step of 10.
    for (QScrollBar* bar : {diag->horizontalBar(), diag->verticalBar(), win.tableWin()->verticalBar()}) {
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 50);
        QCOMPARE(bar->pageStep(), 10);
    }
    TTableWin* table = win.tableWin();
    QCOMPARE(table->checkButton()->text(), QString("Check"));
    QCOMPARE(table->inputButton()->text(), QString("Input"));
    QCOMPARE(table->runButton()->text(), QString("Run"));
    QCOMPARE(table->stopButton()->text(), QString("Stop"));
    QVERIFY(!table->stopButton()->isEnabled());

    // Shown for a run, the dialog's top is 22 pixels below the main window's, their right
    // edges together.
    placeState(win, 8, 8, "A", "0", kStartState);
    addLink(win, gridPoint(diag, 8, 8), gridPoint(diag, 8, 8) + QPoint(diag->gridUnit(), 0), "1");
    enterString(win, {"1", "1"});
    win.mnRunItClick();
    QVERIFY(run->isVisible());
    // Frame geometry includes the window frame, so the dialog's outer top sits 22 pixels below the
    // main window's outer top, and their right edges match.
    QCOMPARE(run->frameGeometry().top(), win.frameGeometry().top() + 22);
    QCOMPARE(run->frameGeometry().right(), win.frameGeometry().right());
    win.mnStopFSMClick();
    win.close();
}

void StateWinTest::helpItemsNameTheirFiles() {
    TStateWin win;
    start(win, TNewStateDlg::Choice::Moore);
    // The original PATH is saved so it can be restored after the player lookups below.
    const QByteArray path = qgetenv("PATH");

    // A player on the search path gets the video in the program's "ANIMATION" folder.
    const QString bin = dir_->filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    const QString args = dir_->filePath("args.txt");
    {
        QFile script(bin + "/Flickon.exe");
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$@\" > '" + args.toUtf8() + "'\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    // PATH holds only the new bin folder, so the script is the only player that can be found.
    qputenv("PATH", bin.toUtf8());
    win.command(Command::PlayAnimation)->trigger();
    // The player runs as a separate process, so the test polls until the script has written its
    // file.
    QTRY_VERIFY(QFileInfo(args).size() > 0);
    QFile out(args);
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(out.readAll()).trimmed(),
             QDir(QCoreApplication::applicationDirPath()).filePath("ANIMATION/Orbanel.avi"));

    // Without it: the player's "NOT found" message.
    QVERIFY(QFile::remove(bin + "/Flickon.exe"));
    messages_.clear();
    win.command(Command::PlayAnimation)->trigger();
    // PATH is restored before the comparison because a failing QCOMPARE returns from the test at
    // once and would leave the search path changed.
    qputenv("PATH", path);
    QCOMPARE(messages_, QStringList{"Animation Player \"Flickon.exe\" NOT found."});

    // "&Contents" looks for ORBANEL.HLP beside the program.
    messages_.clear();
    win.command(Command::HelpContents)->trigger();
    // The missing help file is reported in exactly one message that names the file and the
    // program's folder.
    QCOMPARE(messages_.size(), 1);
    const QString shown = messages_.first();
    QVERIFY2(shown.contains("\"ORBANEL.HLP\""), qPrintable(shown));
    QVERIFY(shown.contains(QCoreApplication::applicationDirPath()));
    win.close();
}

void StateWinTest::tilingFillsTheClientArea() {
    TStateWin win;
    start(win, TNewStateDlg::Choice::Mealy);
    const QSize client = win.mdiArea()->viewport()->size();
    // Creation order: the table first, then the diagram.
    const QList<QMdiSubWindow*> subs = win.mdiArea()->subWindowList(QMdiArea::CreationOrder);
    QCOMPARE(subs.size(), 2);
    win.command(Command::TileHorizontally)->trigger();
    // Horizontal tiling stacks the two: the table takes the top half and the diagram runs to the
    // last pixel row. With a client 600 high, the table is 300 high and the diagram's bottom is
    // row 599.
    QCOMPARE(subs[0]->geometry(), QRect(0, 0, client.width(), client.height() / 2));
    QCOMPARE(subs[1]->geometry().bottom(), client.height() - 1);
    QCOMPARE(subs[1]->geometry().width(), client.width());
    win.command(Command::TileVertically)->trigger();
    // Vertical tiling puts them side by side: the table takes the left half and the diagram
    // reaches the last column.
    QCOMPARE(subs[0]->geometry(), QRect(0, 0, client.width() / 2, client.height()));
    QCOMPARE(subs[1]->geometry().right(), client.width() - 1);
    win.command(Command::TileDefault)->trigger();
    // The default layout gives the table 290 pixels of width and the diagram the rest less 5, both
    // 33 short of the client height. With a client 1000 wide, the diagram spans x 290 to 994.
    QCOMPARE(subs[0]->geometry(), QRect(0, 0, 290, client.height() - 33));
    QCOMPARE(subs[1]->geometry(), QRect(290, 0, client.width() - 295, client.height() - 33));
    win.close();
}

// Builds main: it creates the application, then runs every private slot as a test, with init and
// cleanup around each one.
QTEST_MAIN(StateWinTest)
#include "state_win_test.moc"

// The designer's dialogs and window commands one at a time: the string dialog's keys, files and
// picker, the run dialog's keys, the state and link dialogs' refusals, the data choice, scale,
// tiling, copying and the captions of Save As.

#include "common/ui/char_win.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/messages.h"
#include "orbanel/model/fsm_file.h"
#include "orbanel/tests/orbanel_test_util.h"
#include "orbanel/tests/ui/ui_test_support.h"
#include "orbanel/ui/diag_win.h"
#include "orbanel/ui/enter_str_dlg.h"
#include "orbanel/ui/link_input_dlg.h"
#include "orbanel/ui/new_state_dlg.h"
#include "orbanel/ui/run_dialog.h"
#include "orbanel/ui/select_dlg.h"
#include "orbanel/ui/state_input_dlg.h"
#include "orbanel/ui/state_win.h"
#include "orbanel/ui/table_win.h"
#include "orbanel/ui/text_field.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace orbanel;
using namespace orbanel::testing;
using corvessa::FileDialogKind;
using corvessa::MessageKind;
using corvessa::setFileDialogHook;
using corvessa::setMessageHook;

// A Qt Test object: each private slot runs as one test, and init and cleanup run before and after
// every slot.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void stringDialogKeysAndFiles();
    void stringDialogPickerAddsSymbol();
    void stateAndLinkDialogsRefuseEmptyText();
    void textFieldPickerInsertsAtCaret();
    void selectDialogWaitsForChoice();
    void runNeedsTwoSymbolsAndIgnoresOtherKeys();
    void scaleAndTiling();
    void copyDisplayPutsPictureOnClipboard();
    void saveAsTwiceNamesLastPath();
    void doubleClickEditsState();
    void moveToolDragsState();
    void scrolledViewPlacesOnScrolledGrid();
    void printsTableToFile();
    void namesRefuseCharactersTheFileCannotKeep();
    void stateDialogFitsWhatItShows();
    void oneSymbolStringIsNotStoredSilently();
    void cascadeKeepsBothWindowsUsable();
    void longTableScrollsToItsLastState();

private:
    // Opens the window and answers the machine-type dialog with choice, at a size of 1000 by 650.
    void start(TStateWin& win, TNewStateDlg::Choice choice);
    // Places a state with the output "0" at a grid column and row of the diagram.
    void placeState(TStateWin& win, int col, int row, const char* name, int kind);

    // A new temporary folder for every test, holding the ini file and any saved files.
    std::unique_ptr<QTemporaryDir> dir_;
    // The text of each message box, recorded by the hook, so a test can compare exactly which
    // messages appeared.
    QStringList messages_;
    // The path the file dialog hook returns the next time a file dialog opens; tests set it just
    // before a store, save or load.
    QString nextPath_;
    // The answer given to every message box.
    static constexpr int kAnswerNo = QMessageBox::No;
};

void DialogsTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    // Set before any window is made, so each test reads and writes its ini file in its own folder.
    qputenv("CORVESSA_INI_DIR", dir_->path().toUtf8());
    messages_.clear();
    // Message boxes are recorded in messages_ and answered with kAnswerNo; file dialogs return
    // whatever nextPath_ holds at that moment.
    hookBoxesAndDialogs(messages_, kAnswerNo, nextPath_);
}

void DialogsTest::cleanup() {
    // Removes the hooks, including any that a test installed itself, before the next test hooks
    // again.
    unhookBoxesAndDialogs();
}

void DialogsTest::start(TStateWin& win, TNewStateDlg::Choice choice) {
    startWindow(win, choice, QSize(1000, 650));
}

void DialogsTest::placeState(TStateWin& win, int col, int row, const char* name, int kind) {
    placeStateAt(win, col, row, name, "0", kind);
}

// Traces the grid keys: "ab" fills symbol 0, Right moves to symbol 1, "1234" is cut to "123", and
// Return moves on to symbol 2. There "z" and then Backspace leave symbol 2 empty but still
// present, which is why lastIndex is 2.
void DialogsTest::stringDialogKeysAndFiles() {
    TEnterStrDlg dlg;
    dlg.show();
    QWidget* grid = dlg.grid();
    QCOMPARE(dlg.windowTitle(), QString("Enter the FSM String"));
    // Store stays disabled while the string is empty.
    QVERIFY(!dlg.storeButton()->isEnabled());
    QTest::keyClicks(grid, "ab");
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClicks(grid, "1234");  // a typed symbol keeps at most 3 characters
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClicks(grid, "z");
    QTest::keyClick(grid, Qt::Key_Backspace);
    const FsmString& s = dlg.fsmString();
    QCOMPARE(s.symbol(0).text, std::string("ab"));
    QCOMPARE(s.symbol(1).text, std::string("123"));
    QCOMPARE(s.symbol(2).text, std::string(""));
    QCOMPARE(s.lastIndex(), 2);
    QVERIFY(dlg.storeButton()->isEnabled());
    // Left goes back to symbol 1, so the symbol box marks symbol 1 and not symbol 2.
    QTest::keyClick(grid, Qt::Key_Left);
    dlg.symbolBox()->click();
    QVERIFY(s.symbol(1).symbol());

    // Store and recall through the file dialogs; the caption names the file.
    QTest::keyClick(grid, Qt::Key_Right);
    // Symbol 2 now holds "c", which the recall below must bring back.
    QTest::keyClicks(grid, "c");
    // The path has no extension; storing appends ".FSS", as the check on saved shows.
    nextPath_ = dir_->filePath("input");
    dlg.storeString();
    const QString saved = dir_->filePath("input.FSS");
    QVERIFY(QFile::exists(saved));
    QCOMPARE(dlg.windowTitle(), "FSM String: " + saved);
    // Clearing empties the string (lastIndex −1) and resets the caption to the plain title.
    dlg.clearButton()->click();
    QCOMPARE(s.lastIndex(), -1);
    QCOMPARE(dlg.windowTitle(), QString("Enter the FSM String"));
    nextPath_ = saved;
    // Recall must restore all three symbols and the symbol flag of symbol 1, and show no message.
    dlg.recallString();
    QVERIFY(messages_.isEmpty());
    QCOMPARE(s.lastIndex(), 2);
    QCOMPARE(s.symbol(2).text, std::string("c"));
    QVERIFY(s.symbol(1).symbol());

    // A file that is not a string file: the error, then an empty string.
    const QString bad = dir_->filePath("bad.FSS");
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a string\r\n");
    f.close();
    nextPath_ = bad;
    // A bad file gives one message and an empty string, while the caption still names the file
    // that was tried.
    dlg.recallString();
    QCOMPARE(messages_, QStringList{"Error in Save file"});
    QCOMPARE(s.lastIndex(), -1);
    QCOMPARE(dlg.windowTitle(), "FSM String: " + bad);
}

void DialogsTest::stringDialogPickerAddsSymbol() {
    TEnterStrDlg dlg;
    dlg.show();
    // The callback works on the picker while it is open as a modal window, before asciiButton's
    // click returns.
    onModal<corvessa::TCharWin>([](corvessa::TCharWin* picker) {
        // The picker starts with the symbol font off; turning it on is what marks the picked
        // symbol below.
        QVERIFY(!picker->symbolFont());
        picker->setSymbolFont(true);
        // 'a' (97) is cell 65: row 4, column 1 of the 16-wide table of 32 by 24 pixel cells.
        QTest::mouseClick(picker->table(), Qt::LeftButton, {}, QPoint(1 * 32 + 16, 4 * 24 + 12));
    });
    // The picked character becomes symbol 0, carries the picker's symbol setting, and checks the
    // dialog's symbol box.
    dlg.asciiButton()->click();
    QCOMPARE(dlg.fsmString().symbol(0).text, std::string("a"));
    QVERIFY(dlg.fsmString().symbol(0).symbol());
    QVERIFY(dlg.symbolBox()->isChecked());
}

void DialogsTest::stateAndLinkDialogsRefuseEmptyText() {
    TStateInputDlg state;
    // With false as the second argument, the state dialog hides its output field.
    state.setValues({}, false);
    state.show();
    QVERIFY(!state.outputField()->isVisible());
    // Accepting with no name keeps the dialog open and shows one message.
    state.accept();
    QVERIFY(state.isVisible());
    QCOMPARE(messages_, QStringList{"No State Information is given."});
    state.nameField()->edit()->setText("LONGNAME");
    // The name is cut to its first five characters.
    QCOMPARE(state.values().name, std::string("LONGN"));
    state.accept();
    QVERIFY(!state.isVisible());
    QCOMPARE(state.result(), int(QDialog::Accepted));

    messages_.clear();
    TLinkInputDlg link;
    // Here a second argument of true shows the link dialog's output field.
    link.setValues({}, true);
    link.show();
    QVERIFY(link.outputField()->isVisible());
    link.accept();
    QCOMPARE(messages_, QStringList{"No Transition Input Information given."});
    QVERIFY(link.isVisible());
    // Reject closes the dialog without a message, even though the text is still empty.
    link.reject();
    QVERIFY(!link.isVisible());
}

void DialogsTest::textFieldPickerInsertsAtCaret() {
    TextField field;
    field.show();
    field.setBytes("ac");
    // The caret sits between 'a' and 'c', so the picked character is inserted there and not
    // appended.
    field.edit()->setCursorPosition(1);
    onModal<corvessa::TCharWin>([](corvessa::TCharWin* picker) {
        picker->setSymbolFont(true);
        // 'b' (98): row 4, column 2.
        QTest::mouseClick(picker->table(), Qt::LeftButton, {}, QPoint(2 * 32 + 16, 4 * 24 + 12));
    });
    field.charButton()->click();
    QCOMPARE(field.bytes(), std::string("abc"));
    QVERIFY(field.symbol());  // the picker's box comes back
}

void DialogsTest::selectDialogWaitsForChoice() {
    TSelectDLG dlg;
    dlg.prepare("Copy the following data:");
    // OK stays disabled until a kind of data is chosen.
    QVERIFY(!dlg.okButton()->isEnabled());
    dlg.choose(TSelectDLG::Data::Table);
    QVERIFY(dlg.okButton()->isEnabled());
    QCOMPARE(dlg.data(), TSelectDLG::Data::Table);
    // prepare resets the choice to None and disables OK again, so an earlier choice does not carry
    // over.
    dlg.prepare("Print the following data:");
    QCOMPARE(dlg.data(), TSelectDLG::Data::None);
    QVERIFY(!dlg.okButton()->isEnabled());
}

void DialogsTest::runNeedsTwoSymbolsAndIgnoresOtherKeys() {
    TStateWin win;
    start(win, TNewStateDlg::Choice::Moore);
    placeState(win, 8, 8, "A", kStartState);
    FsmString& s = win.document().fsmString();
    // Each symbol is given as its text and a flag character; a single symbol is refused before any
    // run dialog opens.
    s.setSymbols({{"1", '0'}});
    win.mnRunItClick();
    QCOMPARE(messages_, QStringList{"No Input String Defined"});
    QVERIFY(!win.runDialog()->isVisible());
    messages_.clear();

    // No link for the first symbol: "Err" and the error; the space bar then does nothing.
    s.setSymbols({{"1", '0'}, {"0", '0'}});
    win.mnRunItClick();
    QVERIFY(win.runDialog()->isVisible());
    QCOMPARE(messages_, QStringList{"No Link conditions match First Input!"});
    QCOMPARE(win.document().run().cells().front().text, std::string("Err"));
    // Space and Escape must neither add a cell nor close the dialog after that error.
    QTest::keyClick(win.runDialog(), Qt::Key_Space);
    QTest::keyClick(win.runDialog(), Qt::Key_Escape);
    QVERIFY(win.runDialog()->isVisible());
    QCOMPARE(win.document().run().cells().size(), std::size_t(1));

    // "Enter FSM Input" ends the run first.
    onModal<TEnterStrDlg>([](TEnterStrDlg* d) { d->accept(); });
    win.mnEnterInputClick();
    QVERIFY(!win.runDialog()->isVisible());
    QVERIFY(!win.document().run().shown());

    // Two start states fail the check: no run.
    messages_.clear();
    // A second start state makes the check fail before the run dialog opens.
    placeState(win, 20, 8, "B", kStartState);
    win.mnRunItClick();
    QCOMPARE(messages_, QStringList{"There are more than ONE start states"});
    QVERIFY(!win.runDialog()->isVisible());
    win.close();
}

void DialogsTest::scaleAndTiling() {
    TStateWin win;
    start(win, TNewStateDlg::Choice::Moore);
    // The window starts at font size 14, checked as Normal.
    QCOMPARE(win.fontSize(), 14);
    QVERIFY(win.command(Command::ScaleNormal)->isChecked());
    const int normalUnit = win.diagWin()->gridUnit();
    win.scaleUp();
    QCOMPARE(win.fontSize(), 16);
    QVERIFY(win.command(Command::ScaleLarge)->isChecked());
    // 16 is the largest size, so a second scale-up changes nothing, though the grid unit is now
    // larger than at Normal.
    win.scaleUp();
    QCOMPARE(win.fontSize(), 16);
    QVERIFY(win.diagWin()->gridUnit() > normalUnit);
    win.command(Command::ScaleTiny)->trigger();
    QCOMPARE(win.fontSize(), 8);
    // Choosing Tiny sets size 8 on both the main window and the diagram window.
    QCOMPARE(win.diagWin()->fontSize(), 8);
    // 8 is the smallest size, so scaling down leaves it and keeps Tiny checked.
    win.scaleDown();
    QCOMPARE(win.fontSize(), 8);
    QVERIFY(win.command(Command::ScaleTiny)->isChecked());

    win.command(Command::Cascade)->trigger();
    // The default tiling replaces the cascade: the table sub-window is 290 pixels wide at the
    // left, the diagram starts at x = 290 and is 5 pixels narrower than the rest, and both are 33
    // pixels shorter than the client area.
    win.tileDefault();
    const QSize client = win.mdiArea()->viewport()->size();
    const QMdiSubWindow* table = win.mdiArea()->subWindowList().at(0);
    const QMdiSubWindow* diagram = win.mdiArea()->subWindowList().at(1);
    QCOMPARE(table->geometry(), QRect(0, 0, 290, client.height() - 33));
    QCOMPARE(diagram->geometry(), QRect(290, 0, client.width() - 295, client.height() - 33));
    win.close();
}

void DialogsTest::copyDisplayPutsPictureOnClipboard() {
    TStateWin win;
    start(win, TNewStateDlg::Choice::Moore);
    win.updateMenus();
    // With no states, copying the diagram is disabled; updateMenus must be called to refresh it.
    QVERIFY(!win.command(Command::CopyDiagram)->isEnabled());
    placeState(win, 8, 8, "A", kStartState);
    win.updateMenus();
    QVERIFY(win.command(Command::CopyDiagram)->isEnabled());
    // copyDisplay asks which data to copy; choosing Table puts the table's picture, 285 pixels
    // wide, on the clipboard.
    onModal<TSelectDLG>([](TSelectDLG* d) {
        d->choose(TSelectDLG::Data::Table);
        d->accept();
    });
    win.copyDisplay();
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.width(), 285);
    QCOMPARE(copied.size(), win.tableWin()->copyPicture().size());

    // Copying the diagram puts an image of the diagram picture's size on the clipboard.
    win.mnCopyDiagramClick();
    QCOMPARE(QApplication::clipboard()->image().size(), win.diagWin()->copyPicture().size());
    win.close();
}

void DialogsTest::saveAsTwiceNamesLastPath() {
    TStateWin win;
    start(win, TNewStateDlg::Choice::Mealy);
    placeState(win, 8, 8, "A", kStartState);
    // Each Save As takes its path from the hook; the caption names the second path and the first
    // file stays on disk.
    nextPath_ = dir_->filePath("first.FSM");
    QVERIFY(win.mnSaveAsClick());
    nextPath_ = dir_->filePath("second.FSM");
    QVERIFY(win.mnSaveAsClick());
    QCOMPARE(win.windowTitle(), "Finite State Machines: Mealy Machine - " + nextPath_);
    QVERIFY(QFile::exists(dir_->filePath("first.FSM")));
    QVERIFY(QFile::exists(nextPath_));
    win.close();
}

void DialogsTest::doubleClickEditsState() {
    TStateWin win;
    start(win, TNewStateDlg::Choice::Moore);
    placeState(win, 8, 8, "A", kNormalState);
    TDiagWin* diag = win.diagWin();
    // Only the Select tool opens the state dialog on a double click.
    diag->chooseTool(Tool::Select);
    // In a Moore machine the state dialog shows its output field and is filled with the state's
    // current name.
    onModal<TStateInputDlg>([](TStateInputDlg* d) {
        QCOMPARE(d->nameField()->bytes(), std::string("A"));
        QVERIFY(d->outputField()->isVisible());
        d->nameField()->edit()->setText("Go");
        d->kindButton(kStartState)->setChecked(true);
        d->accept();
    });
    doubleClick(diag, gridPoint(diag, 8, 8));
    QCOMPARE(win.document().machine().states[0].name, std::string("Go"));
    QCOMPARE(win.document().machine().states[0].kind, kStartState);
    // The dialog's edit changes the name and kind but leaves the undo button disabled.
    QVERIFY(!diag->undoButton()->isEnabled());
    win.close();
}

void DialogsTest::moveToolDragsState() {
    TStateWin win;
    start(win, TNewStateDlg::Choice::Moore);
    placeState(win, 8, 8, "A", kStartState);
    placeState(win, 20, 8, "B", kNormalState);
    TDiagWin* diag = win.diagWin();
    diag->chooseTool(Tool::Move);
    // The Move tool sets a bitmap cursor.
    QCOMPARE(diag->cursor().shape(), Qt::BitmapCursor);
    press(diag, gridPoint(diag, 20, 8));
    move(diag, gridPoint(diag, 24, 10));
    // Once the mouse moves with the button down on B, the editor is in the MovingState drag mode.
    QCOMPARE(diag->editor().dragMode(), DragMode::MovingState);
    move(diag, gridPoint(diag, 26, 12));
    release(diag, gridPoint(diag, 26, 12));
    const State& b = win.document().machine().states[1];
    QCOMPARE(b.x, 26);
    QCOMPARE(b.y, 12);
    QVERIFY(diag->undoButton()->isEnabled());

    // Column 2 is refused; column 3 is taken.
    press(diag, gridPoint(diag, 26, 12));
    release(diag, gridPoint(diag, 2, 12));
    QCOMPARE(win.document().machine().states[1].x, 26);
    press(diag, gridPoint(diag, 26, 12));
    release(diag, gridPoint(diag, 3, 12));
    QCOMPARE(win.document().machine().states[1].x, 3);

    // Undo from the main window's menu.
    win.command(Command::Undo)->trigger();
    QCOMPARE(win.document().machine().states[1].x, 26);
    QVERIFY(!diag->undoButton()->isEnabled());
    win.close();
}

void DialogsTest::scrolledViewPlacesOnScrolledGrid() {
    TStateWin win;
    start(win, TNewStateDlg::Choice::Moore);
    TDiagWin* diag = win.diagWin();
    // The horizontal range is 50 grid columns with a page of 10.
    QCOMPARE(diag->horizontalBar()->maximum(), 50);
    QCOMPARE(diag->horizontalBar()->pageStep(), 10);
    diag->horizontalBar()->setValue(10);
    diag->verticalBar()->setValue(5);
    // With the view scrolled by (10, 5), the view cell (4, 6) is stored as (14, 11), the view
    // position plus the scroll offset.
    placeState(win, 4, 6, "A", kStartState);
    QCOMPARE(win.document().machine().states[0].x, 14);
    QCOMPARE(win.document().machine().states[0].y, 11);
    win.close();
}

void DialogsTest::printsTableToFile() {
    TStateWin win;
    start(win, TNewStateDlg::Choice::Moore);
    placeState(win, 8, 8, "A", kStartState);
    nextPath_ = dir_->filePath("printed.FSM");
    // The machine is saved first, to the path the hook returns.
    QVERIFY(win.mnSaveClick());
    const QString keep = qEnvironmentVariable("ORBANEL_SCREENSHOT_DIR");
    // If ORBANEL_SCREENSHOT_DIR is set, the PDF is written there so it outlives the test;
    // otherwise it goes to the temporary folder.
    const QString pdf =
        keep.isEmpty() ? dir_->filePath("table.pdf") : QDir(keep).filePath("printed_table.pdf");
    win.printer()->setOutputFileName(pdf);
    // The print dialog is accepted unchanged, so the output file name set on the printer is used.
    onModal<QPrintDialog>([](QPrintDialog* d) { d->accept(); });
    win.mnPrintTableClick();
    QVERIFY(QFileInfo(pdf).size() > 0);
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file must be non-empty and start with the PDF signature.
    QVERIFY(f.readAll().startsWith("%PDF"));
    win.close();
}

void DialogsTest::namesRefuseCharactersTheFileCannotKeep() {
    // A Greek letter typed on the keyboard has no byte in the file; it is refused, not stored as "?".
    TStateInputDlg state;
    state.setValues({}, true);
    state.show();
    state.nameField()->edit()->setText(QString::fromUtf8("S\u03b1"));
    state.accept();
    // The refused name keeps the dialog open, with exactly one message naming the character.
    QVERIFY(state.isVisible());
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(
        messages_[0].startsWith(QString::fromUtf8("The character \"\u03b1\" cannot be kept in the file.")),
        qPrintable(messages_[0]));
    state.nameField()->edit()->setText(QString::fromUtf8("S\u00e9"));  // in the code page: kept
    state.accept();
    QVERIFY(!state.isVisible());
    // é is stored as the single byte 0xE9.
    QCOMPARE(state.values().name, std::string("S\xe9"));

    messages_.clear();
    TLinkInputDlg link;
    link.setValues({}, false);
    link.show();
    // The link input field refuses a character outside the code page in the same way.
    link.inputField()->edit()->setText(QString::fromUtf8("\u03b2"));
    link.accept();
    QVERIFY(link.isVisible());
    QCOMPARE(messages_.size(), 1);
    link.reject();
}

void DialogsTest::stateDialogFitsWhatItShows() {
    TStateInputDlg state;
    state.setValues({"a", "1", false, false, kNormalState}, true);
    state.show();
    // The short waits let the layout settle before the height is read.
    QTest::qWait(10);
    const int moore = state.height();
    state.hide();
    state.setValues({"b", "", false, false, kNormalState}, false);
    state.show();
    QTest::qWait(10);
    // Without the output part the dialog must be shorter than with it; the failure text gives both
    // heights.
    QVERIFY2(state.height() < moore, qPrintable(QString("%1 vs %2").arg(state.height()).arg(moore)));
    state.hide();
}

void DialogsTest::oneSymbolStringIsNotStoredSilently() {
    TEnterStrDlg dlg;
    dlg.show();
    QTest::keyClicks(dlg.grid(), "a");
    QVERIFY(dlg.storeButton()->isEnabled());
    bool asked = false;
    // This replaces the hook from init for this test, so the file dialog is seen only through
    // asked.
    setFileDialogHook([&asked](corvessa::FileDialogKind, const QString&, const QString&) {
        asked = true;
        return QString("/nowhere/one.FSS");
    });
    dlg.storeButton()->click();
    // A one-symbol string is refused before any file dialog opens, with a message and an unchanged
    // caption.
    QVERIFY(!asked);
    QCOMPARE(messages_,
             QStringList{"An FSM String of one symbol cannot be saved.\rEnter at least two symbols."});
    QCOMPARE(dlg.windowTitle(), QString("Enter the FSM String"));
}

void DialogsTest::cascadeKeepsBothWindowsUsable() {
    TStateWin win;
    start(win, TNewStateDlg::Choice::Moore);
    win.command(Command::Cascade)->trigger();
    const QSize client = win.mdiArea()->viewport()->size();
    for (const QMdiSubWindow* sub : win.mdiArea()->subWindowList()) {
        // After Cascade every sub-window keeps at least two thirds of the client area's width and
        // height.
        QVERIFY(sub->width() >= client.width() * 2 / 3);
        QVERIFY(sub->height() >= client.height() * 2 / 3);
    }
    win.close();
}

void DialogsTest::longTableScrollsToItsLastState() {
    Machine m;
    m.moore = true;
    for (int i = 0; i < 40; ++i) m.appendState(testing::makeState("Q" + std::to_string(i), 5, 5 + 3 * i));
    nextPath_ = dir_->filePath("forty.FSM");
    // An empty result from writeFsmFile means the write succeeded.
    QCOMPARE(writeFsmFile(nextPath_.toStdString(), m), std::string());
    TStateWin win;
    // The Load choice opens the file whose path the hook returns, here forty.FSM.
    start(win, TNewStateDlg::Choice::Load);
    TTableWin* table = win.tableWin();
    // Forty states need a scroll range of at least 80; the bar can be moved to its end.
    QVERIFY(table->verticalBar()->maximum() >= 80);
    table->verticalBar()->setValue(table->verticalBar()->maximum());
    QCOMPARE(win.document().machine().stateCount(), 40);
    win.close();
}

// The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"

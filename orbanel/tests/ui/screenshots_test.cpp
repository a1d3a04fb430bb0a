// Renders the designer's windows to PNG files, so they can be looked at and produced again:
// the main window with a five-state Moore machine and its Mealy variant, a run in progress, the
// string dialog and the other dialogs. The folder is ORBANEL_SCREENSHOT_DIR (default: a
// temporary folder that is removed afterwards).

#include "common/ui/file_dialogs.h"
#include "common/ui/help_win.h"
#include "common/ui/messages.h"
#include "orbanel/model/fsm_file.h"
#include "orbanel/tests/orbanel_test_util.h"
#include "orbanel/tests/ui/ui_test_support.h"
#include "orbanel/ui/diag_win.h"
#include "orbanel/ui/enter_str_dlg.h"
#include "orbanel/ui/link_input_dlg.h"
#include "orbanel/ui/new_state_dlg.h"
#include "orbanel/ui/pictures.h"
#include "orbanel/ui/run_dialog.h"
#include "orbanel/ui/select_dlg.h"
#include "orbanel/ui/state_input_dlg.h"
#include "orbanel/ui/state_win.h"
#include "orbanel/ui/table_win.h"
#include "orbanel/ui/text_field.h"

#include <QLineEdit>

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace orbanel;
using namespace orbanel::testing;
using corvessa::FileDialogKind;
using corvessa::MessageKind;
using corvessa::setFileDialogHook;
using corvessa::setMessageHook;

namespace {

// Fills a Link field by field so that fiveStates can give one link per line; target is the index
// of the state the link goes to.
Link link(int target, const std::string& input, const std::string& output, int startOffset, int startSide,
          int endOffset, int endSide, int textX, int textY) {
    Link l;
    l.input = input;
    l.output = output;
    l.startOffset = startOffset;
    l.startSide = startSide;
    l.endOffset = endOffset;
    l.endSide = endSide;
    l.textX = textX;
    l.textY = textY;
    l.target = target;
    return l;
}

// Five states: a start state, a final state, a loop on the left (S3) and one on the right (S2).
Machine fiveStates(bool moore) {
    // States are added in index order S0 to S4, which the appendLink calls below refer to by
    // number.
    Machine m;
    m.moore = moore;
    m.appendState(makeState("S0", 6, 10, kStartState, "0"));
    m.appendState(makeState("S1", 18, 10, kNormalState, "0"));
    m.appendState(makeState("S2", 30, 10, kNormalState, "1"));
    m.appendState(makeState("S3", 18, 20, kNormalState, "0"));
    m.appendState(makeState("S4", 30, 20, kFinalState, "1"));
    m.states[4].outputX = 3;  // beside the link that comes in from above
    m.states[4].outputY = -2;
    // The first argument is the index of the state the link leaves; links 2→2 and 3→3 are the
    // loops.
    m.appendLink(0, link(1, "1", "0", 18, -1, -18, -1, 5, -2));
    m.appendLink(0, link(3, "0", "1", 12, 1, -18, -1, 5, 4));
    m.appendLink(1, link(2, "1", "1", 18, -1, -18, -1, 5, -2));
    m.appendLink(2, link(2, "1", "0", 24, -1, 1, -1, 4, -1));
    m.appendLink(2, link(4, "0", "1", 0, 1, 0, -1, 1, 4));
    m.appendLink(3, link(3, "0", "0", -24, -1, -1, -1, -6, -1));
    m.appendLink(3, link(4, "1", "1", 18, 1, -18, 1, 5, 1));
    m.appendLink(4, link(1, "1", "0", -18, -1, 18, 1, -7, -4));
    return m;
}

}  // namespace

// Each private slot renders one group of screenshots; initTestCase and cleanupTestCase run once
// around all of them.
class ScreenshotsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainWindowMoore();
    void mainWindowMealyRunning();
    void dialogs();
    void pictures();

private:
    void save(const QImage& image, const QString& name);
    void openMachine(TStateWin& win, const Machine& m, const QString& name);

    // temp_ is removed after the run; dir_ is where the PNGs go; path_ is the path the file dialog
    // hook returns.
    std::unique_ptr<QTemporaryDir> temp_;
    QString dir_;
    QString path_;
};

void ScreenshotsTest::initTestCase() {
    temp_ = std::make_unique<QTemporaryDir>();
    // Falls back to the temporary folder when the variable is unset; mkpath makes sure a given
    // folder exists.
    dir_ = qEnvironmentVariable("ORBANEL_SCREENSHOT_DIR", temp_->path());
    QDir().mkpath(dir_);
    // The ini file always lives in the temporary folder, even when the screenshots are kept.
    qputenv("CORVESSA_INI_DIR", temp_->path().toUtf8());
    // No box waits for a click: each message goes to the log and is answered with No.
    setMessageHook([](MessageKind, const QString& text) {
        qWarning("message: %s", qPrintable(text));
        return int(QMessageBox::No);
    });
    // Every file dialog returns path_, which openMachine sets.
    setFileDialogHook([this](FileDialogKind, const QString&, const QString&) { return path_; });
}

void ScreenshotsTest::cleanupTestCase() {
    setMessageHook({});
    setFileDialogHook({});
}

// Fails the test if the image is empty or cannot be written.
void ScreenshotsTest::save(const QImage& image, const QString& name) {
    QVERIFY(!image.isNull());
    QVERIFY(image.save(QDir(dir_).filePath(name)));
}

// Writes the machine to a temporary file, then answers the type dialog with Load so the file
// dialog hook hands that file back. It waits until the diagram window exists and tiles the
// windows; the short wait lets them paint.
void ScreenshotsTest::openMachine(TStateWin& win, const Machine& m, const QString& name) {
    path_ = QDir(temp_->path()).filePath(name);
    QCOMPARE(writeFsmFile(path_.toStdString(), m), std::string());
    onModal<TNewStateDlg>([](TNewStateDlg* d) {
        d->setChoice(TNewStateDlg::Choice::Load);
        d->accept();
    });
    win.resize(1180, 720);
    win.show();
    QTRY_VERIFY(win.diagWin() != nullptr);
    win.tileDefault();
    QTest::qWait(20);
}

void ScreenshotsTest::mainWindowMoore() {
    TStateWin win;
    openMachine(win, fiveStates(true), "five_moore.FSM");
    QCOMPARE(win.document().machine().stateCount(), 5);
    save(win.grab().toImage(), "main_moore.png");
    save(win.diagWin()->copyPicture(), "diagram_copy_moore.png");
    save(win.tableWin()->copyPicture(), "table_copy_moore.png");
    save(win.helpWin()->grab().toImage(), "hint_window.png");

    // A link being drawn (the band follows the mouse) and a state being moved.
    TDiagWin* diag = win.diagWin();
    diag->chooseTool(Tool::AddLink);
    // The shot is taken between move and release, while the band still follows the mouse.
    press(diag, gridPoint(diag, 6, 11));
    move(diag, gridPoint(diag, 12, 16));
    save(diag->grab().toImage(), "diagram_drawing_link.png");
    release(diag, gridPoint(diag, 12, 16));
    diag->chooseTool(Tool::Move);
    press(diag, gridPoint(diag, 30, 20));
    // Likewise captured in the middle of the drag, before the release drops S4.
    move(diag, gridPoint(diag, 36, 24));
    save(diag->grab().toImage(), "diagram_moving_state.png");
    release(diag, gridPoint(diag, 36, 24));
    diag->chooseTool(Tool::Select);
    // A click on S3, the state with the loop on the left.
    click(diag, gridPoint(diag, 18, 20));
    save(diag->grab().toImage(), "diagram_selected_loop.png");
    win.close();
}

void ScreenshotsTest::mainWindowMealyRunning() {
    TStateWin win;
    openMachine(win, fiveStates(false), "five_mealy.FSM");
    FsmString& s = win.document().fsmString();
    // Seven symbols; three presses of the space bar step the run three symbols before the shots.
    s.setSymbols({{"1", '0'}, {"1", '0'}, {"1", '0'}, {"0", '0'}, {"1", '0'}, {"1", '0'}, {"0", '0'}});
    win.mnRunItClick();
    QVERIFY(win.runDialog()->isVisible());
    QTest::keyClick(win.runDialog(), Qt::Key_Space);
    QTest::keyClick(win.runDialog(), Qt::Key_Space);
    QTest::keyClick(win.runDialog(), Qt::Key_Space);
    QTest::qWait(20);
    save(win.grab().toImage(), "main_mealy_running.png");
    save(win.runDialog()->grab().toImage(), "run_dialog.png");
    save(win.diagWin()->copyPicture(), "diagram_copy_mealy.png");
    // The run is stopped before the next one starts.
    win.mnStopFSMClick();

    // A first symbol that no link of the start state takes: "Err" is the first output.
    s.setSymbols({{"7", '0'}, {"1", '0'}});
    win.mnRunItClick();
    QTest::qWait(20);
    save(win.runDialog()->grab().toImage(), "run_dialog_error.png");
    win.mnStopFSMClick();
    // The seven symbols are restored so the string dialog's screenshot shows them.
    s.setSymbols({{"1", '0'}, {"1", '0'}, {"1", '0'}, {"0", '0'}, {"1", '0'}, {"1", '0'}, {"0", '0'}});

    onModal<TEnterStrDlg>([this](TEnterStrDlg* d) {
        QTest::qWait(20);
        save(d->grab().toImage(), "string_dialog.png");
        d->accept();
    });
    win.mnEnterInputClick();

    // The check's clashes: a second link with the input "1" from S0.
    win.diagWin()->chooseTool(Tool::AddLink);
    // The new link leaves S0 with the input "1", which S0's existing link to S1 already has, so
    // the check finds a clash.
    onModal<TLinkInputDlg>([this](TLinkInputDlg* d) {
        d->inputField()->edit()->setText("1");
        d->outputField()->edit()->setText("1");
        QTest::qWait(20);
        save(d->grab().toImage(), "link_dialog_mealy.png");
        d->accept();
    });
    TDiagWin* diag = win.diagWin();
    press(diag, gridPoint(diag, 6, 9));
    move(diag, gridPoint(diag, 18, 11));
    release(diag, gridPoint(diag, 18, 11));
    win.mnCheckClick();
    save(win.diagWin()->grab().toImage(), "diagram_check_clash.png");
    win.close();
}

void ScreenshotsTest::dialogs() {
    TStateWin win;
    // The type dialog is captured and then accepted with its default choice.
    onModal<TNewStateDlg>([this](TNewStateDlg* d) {
        QTest::qWait(20);
        save(d->grab().toImage(), "new_state_dialog.png");
        d->accept();
    });
    win.resize(1000, 650);
    win.show();
    QTRY_VERIFY(win.diagWin() != nullptr);

    TStateInputDlg* sd = win.stateInputDlg();
    // The Moore form with the output part is shot first, then the Mealy form without it.
    sd->setValues({"a", "1", true, false, kStartState}, true);
    sd->show();
    QTest::qWait(20);
    save(sd->grab().toImage(), "state_dialog.png");
    sd->hide();
    // The same dialog for a Mealy machine's state (no output part) after the Moore one.
    sd->setValues({"b", "", false, false, kNormalState}, false);
    sd->show();
    QTest::qWait(20);
    save(sd->grab().toImage(), "state_dialog_mealy.png");
    sd->hide();

    TSelectDLG* sel = win.selectDlg();
    sel->prepare("Copy the following data:");
    sel->show();
    QTest::qWait(20);
    save(sel->grab().toImage(), "select_dialog.png");
    sel->hide();
    save(win.grab().toImage(), "main_new_moore.png");
    win.close();
}

void ScreenshotsTest::pictures() {
    // Every named picture of the hint topics, the tool pictures and the tool cursors on one sheet.
    const QStringList names = {"HELPBMP",    "INFOBMP",     "STATEBMP",  "MOVEBMP",  "SOUTBMP",    "SELBMP",
                               "DELBMP",     "UNDOBMP",     "LINKBMP",   "INPUTBMP", "RUNBMP",     "CPYPRT",
                               "TOOLSELECT", "TOOLSTATE",   "TOOLLINK",  "TOOLMOVE", "TOOLDELETE", "TOOLUNDO",
                               "TOOLZOOMIN", "TOOLZOOMOUT", "TOOLPRINT", "TOOLCOPY", "TOOLHELP",   "MOOREPIC",
                               "MEALYPIC",   "LOADPIC",     "WATER"};
    // 8 columns by 5 rows of 100 by 80 cells make 40 places, enough for 27 pictures and 3 cursors.
    // Cell i starts at (i % 8 × 100 + 4, i / 8 × 80 + 4); the first cursor, i = 27, lands at (304,
    // 244).
    QImage sheet(8 * 100, 5 * 80, QImage::Format_RGB32);
    sheet.fill(Qt::lightGray);
    QPainter p(&sheet);
    int i = 0;
    for (const QString& name : names) {
        const QPixmap pm = resourcePicture(name);
        // Every listed name must resolve to a picture; the failure message names the missing one.
        QVERIFY2(!pm.isNull(), qPrintable(name));
        const QPoint at(i % 8 * 100 + 4, i / 8 * 80 + 4);
        p.drawPixmap(at, pm);
        p.drawText(at + QPoint(0, 72), name);
        ++i;
    }
    // Cursors for tools 2 to 4 continue in the cells after the pictures.
    for (int tool = 2; tool <= 4; ++tool) {
        const QPoint at(i % 8 * 100 + 4, i / 8 * 80 + 4);
        p.drawPixmap(at, toolCursor(tool).pixmap());
        p.drawText(at + QPoint(0, 72), QString("cursor %1").arg(tool));
        ++i;
    }
    // An unknown name gives a null pixmap.
    QVERIFY(resourcePicture("NOSUCHBMP").isNull());
    p.end();
    save(sheet, "pictures.png");

    // A hint topic with its picture.
    TStateWin win;
    // The type dialog is rejected, and the test waits until no modal widget is left before showing
    // topic 9.
    onModal<TNewStateDlg>([](TNewStateDlg* d) { d->reject(); });
    win.show();
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    win.helpWin()->showTopic(9);
    QVERIFY(win.helpWin()->text().startsWith("Links are now needed"));
    save(win.helpWin()->grab().toImage(), "hint_topic_9.png");
    win.close();
}

// The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(ScreenshotsTest)
#include "screenshots_test.moc"

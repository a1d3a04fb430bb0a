// Documents named on the command line or handed over by a second start: a machine opens as
// "&Open ..." opens it (after the save question), an input string loads as "Recall FSM String"
// loads it, and the start opens the document instead of asking for the machine type.

#include "common/ui/messages.h"
#include "orbanel/tests/ui/ui_test_support.h"
#include "orbanel/ui/diag_win.h"
#include "orbanel/ui/enter_str_dlg.h"
#include "orbanel/ui/new_state_dlg.h"
#include "orbanel/ui/state_win.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace orbanel;
using namespace orbanel::testing;

namespace {

// A Moore machine of two states with two links each.
const char* const kParity =
    "Finite State Machines: Moore Machine\r\n2\r\n"
    "Even\r\n0\r\n0\r\n0\r\n1\r\n    0   -3    6    6\r\n"
    "Odd\r\n1\r\n0\r\n0\r\n0\r\n    0   -3   16    6\r\n"
    "2\r\n1\r\n\r\n0\r\n0\r\n    0   -1    0   -1    4   -3\r\n2\r\n"
    "0\r\n\r\n0\r\n0\r\n    0    1   -1    1   -4    2\r\n1\r\n"
    "2\r\n1\r\n\r\n0\r\n0\r\n    0    1    0    1   -6    2\r\n1\r\n"
    "0\r\n\r\n0\r\n0\r\n    0    1    1    1    3    2\r\n2\r\n";
// A string file that the tests expect to load as three symbols, the third of them "0".
const char* const kString = "FSM String\r\n2\r\n0\r\n1\r\n0\r\n1\r\n0\r\n0\r\n";

}  // namespace

// Each private slot is one test; init and cleanup run around each one.
class OpenDocumentTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QStringList messages_;
    // The reply each message box gets; the hook refers to this field, so changing it during a test
    // changes the answers to later boxes.
    int answer_ = QMessageBox::No;
    QString nextPath_;

    // Returns the file's path, or an empty string if the file cannot be opened for writing.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_->filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return {};
        f.write(bytes);
        return path;
    }

    // The caption expected once a Moore machine has been opened from path.
    static QString machineCaption(const QString& path) {
        return "Finite State Machines: Moore Machine - " + path;
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        qputenv("CORVESSA_INI_DIR", dir_->path().toUtf8());
        messages_.clear();
        answer_ = QMessageBox::No;
        hookBoxesAndDialogs(messages_, answer_, nextPath_);
    }
    void cleanup() { unhookBoxesAndDialogs(); }

    void aMachineNamedAtStartOpensInsteadOfTheTypeDialog() {
        const QString path = write("Parity.fsm", kParity);
        TStateWin w;
        // Set before show, so the window opens the file instead of asking for the machine type.
        w.setStartDocument(path);
        w.resize(1000, 700);
        w.show();
        QTRY_VERIFY(w.diagWin() != nullptr);
        // The short wait gives the type dialog a chance to appear, so its absence is really
        // checked.
        QTest::qWait(50);
        QVERIFY(!w.newStateDlg()->isVisible());
        QCOMPARE(w.windowTitle(), machineCaption(path));
        QCOMPARE(w.document().machine().stateCount(), 2);
        QVERIFY(!w.document().modified());
        QCOMPARE(messages_, QStringList());
    }

    void aMachineThatCannotBeReadIsToldThenTheTypeDialogFollows() {
        // The header is not a machine header, so loading fails.
        const QString path = write("broken.FSM", "BOOLEAN CIRCUIT\r\n1\r\n");
        TStateWin w;
        w.setStartDocument(path);
        bool asked = false;
        // After the format message, the type dialog still opens and is answered with Mealy.
        onModal<TNewStateDlg>([&asked](TNewStateDlg* d) {
            asked = true;
            d->setChoice(TNewStateDlg::Choice::Mealy);
            d->accept();
        });
        w.show();
        QTRY_VERIFY(asked);
        QCOMPARE(messages_, QStringList{"File " + path + " has incorrect format."});
        QTRY_VERIFY(w.diagWin() != nullptr);
        QCOMPARE(w.windowTitle(), QString("Finite State Machines: Mealy Machine"));
    }

    void aHandedOverMachineAsksToSaveTheChangedOneFirst() {
        const QString path = write("Parity.FSM", kParity);
        TStateWin w;
        startWindow(w, TNewStateDlg::Choice::Moore, QSize(1000, 700));
        // A placed state marks the document as modified, so opening another file must first ask
        // whether to save.
        placeStateAt(w, 5, 5, "A", "0", 1);
        QVERIFY(w.document().modified());
        // Cancel keeps the changed machine.
        answer_ = QMessageBox::Cancel;
        // Cancel asks once and keeps the one-state machine unchanged.
        w.openDocument(path);
        QCOMPARE(messages_.size(), 1);
        QVERIFY(w.document().modified());
        QCOMPARE(w.document().machine().stateCount(), 1);
        // No drops it for the document.
        answer_ = QMessageBox::No;
        // No asks the same question again and then opens the two-state file, unmodified.
        w.openDocument(path);
        QCOMPARE(messages_.size(), 2);
        QCOMPARE(messages_[0], messages_[1]);
        QCOMPARE(w.windowTitle(), machineCaption(path));
        QCOMPARE(w.document().machine().stateCount(), 2);
        QVERIFY(!w.document().modified());
    }

    void aMachineHandedOverWhileTheTypeDialogWaitsTakesItsPlace() {
        const QString path = write("Parity.FSM", kParity);
        TStateWin w;
        w.resize(1000, 700);
        // Handed over from the socket while the dialog's own event loop runs.
        bool handed = false;
        // openDocument is called from inside the type dialog's own event loop; the dialog then
        // closes and the machine it was opened for is shown.
        onModal<TNewStateDlg>([&](TNewStateDlg*) {
            handed = true;
            w.openDocument(path);
        });
        w.show();
        QTRY_VERIFY(handed);
        QTRY_VERIFY(w.diagWin() != nullptr);
        QTRY_VERIFY(!w.newStateDlg()->isVisible());
        QCOMPARE(w.windowTitle(), machineCaption(path));
    }

    void anInputStringLoadsAsRecallLoadsIt() {
        const QString machine = write("Parity.FSM", kParity);
        const QString string = write("input.fss", kString);
        TStateWin w;
        w.setStartDocument(machine);
        w.resize(1000, 700);
        w.show();
        QTRY_VERIFY(w.diagWin() != nullptr);
        // With a machine open, the string is shown in its dialog.
        bool shown = false;
        // With a machine open, opening a string file shows the string dialog, which is accepted at
        // once.
        onModal<TEnterStrDlg>([&shown](TEnterStrDlg* d) {
            shown = true;
            d->accept();
        });
        w.openDocument(string);
        QVERIFY(shown);
        const FsmString& s = w.document().fsmString();
        // The loaded string has three symbols, and its caption names the file.
        QCOMPARE(s.count(), 3);
        QCOMPARE(QString::fromStdString(s.symbol(2).text), QString("0"));
        QCOMPARE(QString::fromStdString(s.caption()), "FSM String: " + string);
        // The machine stays as it was.
        QCOMPARE(w.windowTitle(), machineCaption(machine));
        QCOMPARE(messages_, QStringList());

        // A file that is no string file: the string's own error, and the string is cleared.
        w.openDocument(write("bad.FSS", "FSM Strings\r\n2\r\n"));
        // The message is the string loader's own error, not the machine's format message, and the
        // string is emptied.
        QCOMPARE(messages_, QStringList{"Error in Save file"});
        QCOMPARE(w.document().fsmString().count(), 0);
    }

    void anInputStringNamedAtStartWaitsForTheNewMachine() {
        const QString string = write("input.FSS", kString);
        TStateWin w;
        // The string named at start is held until the new machine has been chosen, then loaded
        // with its caption.
        w.setStartDocument(string);
        startWindow(w, TNewStateDlg::Choice::Moore, QSize(1000, 700));
        QCOMPARE(w.document().fsmString().count(), 3);
        QCOMPARE(QString::fromStdString(w.document().fsmString().caption()), "FSM String: " + string);
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(OpenDocumentTest)
#include "open_document_test.moc"

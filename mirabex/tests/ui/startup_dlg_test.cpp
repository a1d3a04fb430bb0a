// The selection dialog and the hint window around the three windows: the panels, opening and
// closing a window, the hint window's "Next", "Previous" and "Close", and leaving the program.

#include "mirabex/tests/ui/ui_test_support.h"
#include "mirabex/ui/kmap_win.h"
#include "mirabex/ui/qc_win.h"
#include "mirabex/ui/solve_map_win.h"

#include <QGroupBox>
#include <QPushButton>

using namespace mirabex;
using namespace mirabex::testing;

// init runs before each slot and fixes the values for the tutors and the quiz. cleanup clears that
// source after each slot.
class StartUpDlgTest : public QObject {
    Q_OBJECT

private slots:
    void init() { fixValues(codes("1101X1100X11000X"), codes("1100110000000000")); }
    void cleanup() { TStartUpDlg::setValuesSource({}); }

    // The dialog starts with the Karnaugh map tutor and random values chosen. Choosing the quiz
    // hides the data panel. Returning to a tutor shows it again with the user-entered choice still
    // set.
    void quizChoiceHidesTheDataPanel() {
        TStartUpDlg dlg;
        dlg.show();
        QVERIFY(dlg.kmapRadio()->isChecked());
        QVERIFY(dlg.randomRadio()->isChecked());
        dlg.userRadio()->setChecked(true);
        dlg.solveRadio()->setChecked(true);
        QVERIFY(dlg.dataPanel()->isHidden());
        dlg.kmapRadio()->setChecked(true);
        QVERIFY(!dlg.dataPanel()->isHidden());
        QVERIFY(dlg.userRadio()->isChecked());  // the previous choice is back
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Introductory Selection"));
    }

    // Opening a tutor hides the dialog and shows the hint window on top. The hint's "Next" and
    // "Previous" move the tutor's step. Closing the tutor brings the dialog back, hides the hint,
    // drops its on-top flag and leaves no active window. The QM tutor starts at step 0, so one
    // "Next" gives step 1.
    void continueOpensTheChosenWindowAndTheHintDrivesIt() {
        TStartUpDlg dlg;
        dlg.show();
        auto* w = qobject_cast<TKMapWin*>(openWindow(dlg, dlg.kmapRadio(), true));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Karnaugh Map Tutor"));
        QVERIFY(!dlg.isVisible());
        corvessa::THelpWin* hint = dlg.helpWin();
        QVERIFY(hint->isVisible());
        QVERIFY(hint->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(w->tutor().step(), 1);
        hint->clickNext();
        QCOMPARE(w->tutor().step(), 2);
        QCOMPARE(hint->text(),
                 QStringLiteral("Once the Karnaugh Map is obtained,\nlogic values are now entered to "
                                "the \nMap."));
        hint->clickPrevious();
        QCOMPARE(w->tutor().step(), 1);
        w->close();
        QVERIFY(dlg.isVisible());
        QVERIFY(!hint->isVisible());
        QVERIFY(!(hint->windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(dlg.activeWindow(), nullptr);

        auto* q = qobject_cast<TQCWin*>(openWindow(dlg, dlg.qmRadio(), true));
        QVERIFY(q);
        QCOMPARE(q->windowTitle(), QStringLiteral("Quine-McCluskey Tutor"));
        hint->clickNext();
        QCOMPARE(q->tutor().step(), 1);
        // "Close" of the hint window closes a tutor and the dialog comes back.
        hint->clickClose();
        // QTRY_VERIFY keeps processing events until the dialog shows, so a return that happens
        // later in the event loop still passes.
        QTRY_VERIFY(dlg.isVisible());
        QCOMPARE(dlg.activeWindow(), nullptr);
    }

    // For the quiz, the hint's "Close" hides only the hint and unchecks the ShowHint item, and the
    // quiz stays open. Triggering the item shows the hint again.
    void hintCloseTogglesTheQuizItemAndItsCloseBoxReturns() {
        TStartUpDlg dlg;
        dlg.show();
        auto* s = qobject_cast<TSolveMapWin*>(openWindow(dlg, dlg.solveRadio(), true));
        QVERIFY(s);
        corvessa::THelpWin* hint = dlg.helpWin();
        QVERIFY(hint->isVisible());
        QVERIFY(hint->text().startsWith("Minimise the given Karnaugh Map"));
        hint->clickNext();
        QVERIFY(hint->text().startsWith("Activate the \"SELECT\" button"));
        hint->clickClose();
        QVERIFY(s->isVisible());
        QVERIFY(!s->command(QuizCommand::ShowHint)->isChecked());
        QVERIFY(!hint->isVisible());
        s->command(QuizCommand::ShowHint)->trigger();
        QVERIFY(hint->isVisible());
        // The quiz's close box: the dialog again, the hint window hidden.
        s->close();
        QVERIFY(dlg.isVisible());
        QVERIFY(!hint->isVisible());
    }

    // With no window open, the hint's "Next" moves nothing and only hides the hint.
    void hintButtonsWhileTheDialogIsUpOnlyHideIt() {
        TStartUpDlg dlg;
        dlg.show();
        dlg.helpWin()->show();
        dlg.helpWin()->clickNext();
        QVERIFY(!dlg.helpWin()->isVisible());
    }

    // Opened with false, the tutor is in entry mode with all 0s at step 0. The hint's "Next" does
    // nothing there. Only the finish button moves it to step 1, and after that "Next" works as
    // usual.
    void userEnteredValuesStartInEntryModeWithNextOff() {
        TStartUpDlg dlg;
        dlg.show();
        auto* w = qobject_cast<TKMapWin*>(openWindow(dlg, dlg.kmapRadio(), false));
        QVERIFY(w);
        QVERIFY(w->tutor().entering());
        QCOMPARE(valuesCodes(w->tutor().values()), std::string("0000000000000000"));
        QCOMPARE(dlg.helpWin()->text(), QString::fromLatin1(kFirstHintText));
        dlg.helpWin()->clickNext();  // off until the table is finished
        QCOMPARE(w->tutor().step(), 0);
        w->finishButton()->click();
        QCOMPARE(w->tutor().step(), 1);
        dlg.helpWin()->clickNext();
        QCOMPARE(w->tutor().step(), 2);
    }

    // Exit deletes the window, which the QPointer shows by becoming null. QTRY_VERIFY waits for
    // that deletion and leaves the dialog and the hint both hidden.
    void exitFromAWindowEndsEverything() {
        TStartUpDlg dlg;
        dlg.show();
        auto* w = openWindow(dlg, dlg.qmRadio(), true);
        QPointer<QWidget> guard(w);
        qobject_cast<TutorWin*>(w)->command(TutorCommand::Exit)->trigger();
        QTRY_VERIFY(guard.isNull());
        QVERIFY(!dlg.isVisible());
        QVERIFY(!dlg.helpWin()->isVisible());
    }

    // Showing the dialog while a tutor is open keeps the dialog hidden and shows the minimised
    // tutor instead.
    void secondStartBringsTheOpenWindowForward() {
        TStartUpDlg dlg;
        dlg.show();
        QWidget* w = openWindow(dlg, dlg.kmapRadio(), true);
        w->showMinimized();
        dlg.show();  // what a second start asks of the first form
        QVERIFY(!dlg.isVisible());
        QVERIFY(w->isVisible());
    }
};

QTEST_MAIN(StartUpDlgTest)
#include "startup_dlg_test.moc"

// The front end's dialogs on their own: the variables dialog, the equation entry and the status box.

#include "common/ui/name_box.h"
#include "stellune/tests/ui/ui_test_support.h"
#include "stellune/ui/alt_var_q_dlg.h"
#include "stellune/ui/equ_win.h"
#include "stellune/ui/status_dlg.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace stellune;
using namespace stellune::testing;

// Each dialog is built on its own, without the main window. Answers collects the texts of the
// message boxes they raise, and take() hands them back.
class DialogsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // The range is checked at both edges. Two inputs will not step down, eight outputs will not
    // step up, and twenty steps up stop at twelve inputs.
    void variablesCountsStayWithinTheirRanges() {
        TAltVarQDlg d;
        QCOMPARE(d.windowTitle(), QString("Alter Variable Names"));
        MultiTruthTable t;
        t.inputCount = 2;
        t.outputCount = 8;
        // setTable comes before the stepping, so the boxes start from the table's counts.
        d.setTable(t);
        d.inputCountBox()->stepDown();
        d.outputCountBox()->stepUp();
        QCOMPARE(d.inputCount(), 2);
        QCOMPARE(d.outputCount(), 8);
        for (int i = 0; i < 20; ++i) d.inputCountBox()->stepUp();
        QCOMPARE(d.inputCount(), 12);
        // The counts are changed by the spin buttons only.
        QTest::keyClicks(d.inputCountBox(), "5");
        QCOMPARE(d.inputCount(), 12);
    }

    void variablesNamesTakeOneLetterAndDuplicatesAreRed() {
        Answers answers;
        TAltVarQDlg d;
        d.show();
        corvessa::NameBox* input12 = d.inputBox(12);
        QTest::keyClick(input12, 'z');  // the same as output 1
        QCOMPARE(input12->name(), 'Z');
        QVERIFY(input12->duplicate());
        QVERIFY(d.outputBox(1)->duplicate());
        QVERIFY(!d.inputBox(1)->duplicate());
        QTest::keyClick(input12, '3');  // not a letter: the box keeps its name
        QCOMPARE(input12->name(), 'Z');
        QTest::keyClick(d.outputBox(8), 'a');
        // Each duplicate pair gives its own message, and the dialog stays open. Inputs are
        // variables 1 to 12 and outputs follow from 13, so output 1 is 13 and output 8 is 20.
        d.accept();
        QCOMPARE(answers.take(),
                 (QStringList{"Character [ A ] is currently used by Variable 1 and Variable 20",
                              "Character [ Z ] is currently used by Variable 12 and Variable 13"}));
        QVERIFY(d.isVisible());
        QTest::keyClick(input12, 'l');
        QTest::keyClick(d.outputBox(8), 's');
        d.accept();
        QCOMPARE(answers.take(), QStringList());
        // Once no duplicates are left, accept raises no message and the result is Accepted.
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.inputNames()[11], 'L');
        QCOMPARE(d.outputNames()[7], 'S');
    }

    void equationTypingOpenAndSave() {
        Answers answers;
        TEquWin d;
        QCOMPARE(d.windowTitle(), QString("Enter Boolean Equation (Variables A to L allowable)"));
        QVERIFY(!d.button("Test Table")->isVisible());
        d.show();
        // Save does nothing while there is no term.
        answers.path = dir_.filePath("never.TQV");
        d.button("Save")->click();
        QVERIFY(!QFile::exists(answers.path));
        QTest::keyClick(d.picture(), Qt::Key_A, Qt::ShiftModifier);
        QTest::keyClick(d.picture(), Qt::Key_Equal);
        QTest::keyClick(d.picture(), Qt::Key_L);
        QCOMPARE(d.entry().terms().terms, (std::vector<std::string>{"a", "L"}));
        // Escape still cancels; other keys never reach the buttons.
        QTest::keyClick(d.picture(), Qt::Key_Return);
        QVERIFY(d.isVisible());
        answers.path = dir_.filePath("two.TQV");
        d.button("Save")->click();
        // A saved file is a title line, then the term count, then one term per line, each ending
        // in CRLF.
        QCOMPARE(fileBytes(answers.path), QByteArray("Stellune Equation\r\n2\r\na\r\nL\r\n"));
        // A file of another kind: its message, and no terms.
        QFile other(dir_.filePath("other.TQV"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("Something else\r\n1\r\nA\r\n");
        other.close();
        answers.path = other.fileName();
        d.button("Open")->click();
        // A file with another first line gives this message and leaves no terms.
        QCOMPARE(answers.take(), QStringList{"Error: Incorrect Saved File Format!"});
        QCOMPARE(d.entry().termCount(), 0);
        answers.path = dir_.filePath("two.TQV");
        d.button("Open")->click();
        QCOMPARE(d.entry().termCount(), 2);
        // Ok builds a table over all twelve inputs, with A as bit 0 and L as bit 11. Row 2049
        // (2048+1) has L=1. Row 0 has A=0. Row 1 has A=1 and L=0, so no term covers it.
        d.button("Ok")->click();
        QCOMPARE(d.result().inputs, 12);
        QCOMPARE(int(d.result().values[0]), 1);     // A = 0
        QCOMPARE(int(d.result().values[2049]), 1);  // L = 1
        QCOMPARE(int(d.result().values[1]), 0);
        QVERIFY(!d.isVisible());
    }

    void statusBoxCountsDownAndItsBarRuns() {
        TStatusDlg s;
        QVERIFY(s.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(s.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(s.windowTitle(), QString("Status"));
        QCOMPARE(s.text(), QString("Performing Espresso Minimisation"));
        QCOMPARE(s.countdown(), QString("Time out in: 90 s"));
        s.setCountdown("Time out in: 12 s");
        QCOMPARE(s.findChildren<QLabel*>().size(), 2);
        s.show();
        const int start = s.bar()->position();
        // After show, the bar's own timer must move it within QTRY's wait.
        QTRY_VERIFY(s.bar()->position() != start);
        // The lit bar runs to the end and back.
        for (int i = 0; i < 2 * TDistractBar::kBars; ++i) {
            s.bar()->step();
            QVERIFY(s.bar()->position() >= 0 && s.bar()->position() < TDistractBar::kBars);
        }
    }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"

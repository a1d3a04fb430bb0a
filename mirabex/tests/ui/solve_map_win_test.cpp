// The quiz window: loops placed with the mouse, selected and deleted, the check with its text
// area, labels and buttons, the next question, the test mode and a worksheet's set of questions.

#include "mirabex/ui/solve_map_win.h"
#include "mirabex/model/worksheet.h"
#include "mirabex/tests/ui/ui_test_support.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace mirabex;
using namespace mirabex::testing;

// Each slot builds its own quiz window from the codes, with no parent, and drives it with clicks,
// drags and keys.
class SolveMapWinTest : public QObject {
    Q_OBJECT

private slots:
    // A new quiz starts with the SELECT tool and the check, next and delete buttons off. A drag
    // with SELECT places nothing, and the same drag with the wire tool places one loop, which
    // turns the check on. After a correct check the text area stays empty and "Next" takes over
    // from the check. The next question clears the loops and turns the buttons back.
    void placeCheckAndNextQuestion() {
        TSolveMapWin w(codes("1100110000000000"), nullptr);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Solve Karnaugh Map"));
        QVERIFY(w.arrowBut()->isChecked());
        QVERIFY(!w.solveBtn()->isEnabled());
        QVERIFY(!w.newBtn()->isEnabled());
        QVERIFY(!w.delBut()->isEnabled());
        QCOMPARE(w.arrowBut()->toolTip(), QStringLiteral("Modify the Input State"));
        QWidget* area = w.area();
        drag(area, {100, 150}, {180, 210});  // SELECT tool: nothing is placed
        QVERIFY(w.quiz().loops().empty());
        w.wireBut()->click();
        drag(area, {100, 150}, {180, 210});
        QCOMPARE(w.quiz().loops().size(), std::size_t(1));
        QVERIFY(w.solveBtn()->isEnabled());
        w.solveBtn()->click();
        QCOMPARE(w.scoreLabel()->text(), QStringLiteral("Correct 1 of 1"));
        QVERIFY(w.memo()->toPlainText().isEmpty());
        QVERIFY(w.newBtn()->isEnabled());
        QVERIFY(!w.solveBtn()->isEnabled());
        w.newBtn()->click();
        QCOMPARE(w.questionLabel()->text(), QStringLiteral("Question 2"));
        QVERIFY(w.quiz().loops().empty());
        QVERIFY(w.solveBtn()->isEnabled());
        QVERIFY(!w.newBtn()->isEnabled());
    }

    void selectDeleteAndTheMessagesOfAWrongAnswer() {
        TSolveMapWin w(codes("1100110000000000"), nullptr);
        w.show();
        w.wireBut()->click();
        drag(w.area(), {100, 150}, {180, 210});
        // The first drag stays one loop, and this drag spans three columns, which the check
        // reports as an error loop.
        drag(w.area(), {100, 225}, {235, 255});  // three columns: an error loop
        w.arrowBut()->click();
        press(w.area(), {120, 170});
        release(w.area(), {120, 170});
        QVERIFY(w.delBut()->isEnabled());
        // The press inside the first loop selected it, and Delete removes only that loop, leaving
        // the error loop and turning "Delete" off again.
        QTest::keyClick(w.area(), Qt::Key_Delete);
        QCOMPARE(w.quiz().loops().size(), std::size_t(1));
        QVERIFY(!w.delBut()->isEnabled());
        w.solveBtn()->click();
        QCOMPARE(w.memo()->toPlainText(), QStringLiteral("Loop 1 is in Error - Only link 2^n size.\n"
                                                         "The loops do NOT cover the required logic.\n"
                                                         "The loops are NOT in the most minimised form."));
        QCOMPARE(w.scoreLabel()->text(), QStringLiteral("Correct 0 of 1"));
    }

    // Test mode is offered only while a file named "507293.dat" is in the current folder. The
    // folder is switched to a temporary one, and updateActionMenu must run to pick the file up.
    // The ask hooks stand in for the input dialog. Spaces in the text are ignored, so four groups
    // of four give 16 values.
    void testModeBesideItsMarkerFile() {
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QStringList messages;
        // Message boxes are collected as their texts in messages, so the short entry's message can
        // be compared below. It uses "\r" where the render command writes "\n".
        corvessa::MessageCollector boxes(messages);
        TSolveMapWin w(codes("1100110000000000"), nullptr);
        w.updateActionMenu();
        QVERIFY(!w.command(QuizCommand::TestMode)->isEnabled());
        QFile marker(dir.filePath("507293.dat"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        w.updateActionMenu();
        QVERIFY(w.command(QuizCommand::TestMode)->isEnabled());
        TSolveMapWin::setTestModeAsk([](QWidget*) { return std::optional<QString>("1111 0000 XXXX 1010"); });
        w.mnTestModeClick();
        QCOMPARE(valuesCodes(w.quiz().values()), std::string("11110000XXXX1010"));
        TSolveMapWin::setTestModeAsk([](QWidget*) { return std::optional<QString>("111"); });
        w.mnTestModeClick();
        QCOMPARE(messages, QStringList{"There must be 16 values in the Truth Table!\rZ = 111"});
        // Cancel applies the default text.
        TSolveMapWin::setTestModeAsk([](QWidget*) { return std::optional<QString>(); });
        w.mnTestModeClick();
        QCOMPARE(valuesCodes(w.quiz().values()), std::string("0XXX0XX0XXXXXXXX"));
        TSolveMapWin::setTestModeAsk({});
        QDir::setCurrent(before);
    }

    // The choice {3, 42} asks for three exercises with seed 42, the same set that
    // worksheetValues(3, 42) builds. Choosing a set restarts the question number and the score.
    // Each round places a loop, checks it and takes the next question, which must be the sheet's
    // next exercise.
    void worksheetSetGivesTheSheetsExercisesInOrder() {
        TSolveMapWin w(codes("1100110000000000"), nullptr);
        w.show();
        TSolveMapWin::setWorksheetAsk([](QWidget*) { return std::optional<WorksheetChoice>({3, 42}); });
        w.command(QuizCommand::WorksheetSet)->trigger();
        // The hook is cleared right after the trigger, so no later test gets this choice.
        TSolveMapWin::setWorksheetAsk({});
        const auto sheet = worksheetValues(3, 42);
        QCOMPARE(w.questionLabel()->text(), QStringLiteral("Question 1"));
        QCOMPARE(w.scoreLabel()->text(), QStringLiteral("Correct 0 of 0"));
        QVERIFY(w.quiz().values() == sheet[0]);
        QCOMPARE(w.setLabel()->text(), QStringLiteral("Worksheet seed 42: exercise 1 of 3"));
        for (int i = 1; i < 3; ++i) {
            w.wireBut()->click();
            drag(w.area(), {100, 150}, {180, 210});
            w.SolveBtnClick();
            w.NewBtnClick();
            QVERIFY(w.quiz().values() == sheet[static_cast<std::size_t>(i)]);
        }
        QCOMPARE(w.setLabel()->text(), QStringLiteral("Worksheet seed 42: exercise 3 of 3"));
    }
};

QTEST_MAIN(SolveMapWinTest)
#include "solve_map_win_test.moc"

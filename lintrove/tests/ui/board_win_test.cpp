// The window's board commands: "&Check Wiring" lists the findings and rings their pins, a chosen
// finding rings its own; "&Test Board" switches input terminals by clicks, blocks editing, ends
// with the mode's command or a tool button, and starts over when the diagram changes.

#include "common/ui/messages.h"
#include "lintrove/tests/sample_circuit.h"
#include "lintrove/ui/main_win.h"
#include "ui_test_support.h"

#include <QListWidget>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

using namespace lintrove;

class BoardWinTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        qputenv("CORVESSA_INI_DIR", dir_.path().toUtf8());
        corvessa::setMessageHook([](corvessa::MessageKind, const QString&) { return int(QMessageBox::No); });
    }
    void cleanupTestCase() { corvessa::setMessageHook({}); }

    void checkWiringListsAndRingsTheFindings() {
        TMainWin win;
        win.document().edit() = testing::sampleCircuit();
        win.resize(800, 600);
        win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        QCOMPARE(win.command(Command::CheckWiring)->text(), QString("&Check Wiring"));
        QCOMPARE(win.command(Command::CheckWiring)->shortcut(), QKeySequence("Ctrl+K"));
        const QImage before = win.windowPicture();
        win.command(Command::CheckWiring)->trigger();
        QVERIFY(win.checkWindow()->isVisible());
        QCOMPARE(win.checkWindow()->windowTitle(), QString("Check Wiring"));
        // The 7400's three unused gates leave six inputs open.
        QCOMPARE(win.findingsList()->count(), 6);
        QCOMPARE(win.findingsList()->item(0)->text(),
                 QString("Input 7400 pin 4 (2A) is left open (it reads high)."));
        const QImage all = win.windowPicture();
        QVERIFY(all != before);
        win.findingsList()->setCurrentRow(0);
        QVERIFY(win.windowPicture() != all);
        // Closing the window takes the rings away.
        win.checkWindow()->reject();
        QCOMPARE(win.windowPicture(), before);

        win.document().edit() = Diagram();
        win.mnCheckWiringClick();
        QCOMPARE(win.findingsList()->count(), 1);
        QCOMPARE(win.findingsList()->item(0)->text(), QString(kNoFindings));
    }

    void testBoardSwitchesInputsAndBlocksEditing() {
        TMainWin win;
        win.document().edit() = testing::sampleCircuit();
        win.resize(800, 600);
        win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        win.command(Command::TestBoard)->trigger();
        QVERIFY(win.testingBoard());
        QCOMPARE(win.infoText(), QString(kTestBoardHint));
        QVERIFY(win.tester()->overlay().ledLit[1]);
        // A click on IN turns it high: the inverter's output goes low and the LED dark.
        QTest::mouseClick(win.area(), Qt::LeftButton, {}, QPoint(4 * 7, 27 * 7));
        QVERIFY(!win.tester()->overlay().ledLit[1]);
        QCOMPARE(win.tester()->overlay().termLevels[0], std::optional<Level>(Level::High));
        // Clicks elsewhere edit nothing.
        win.chooseTool(Tool::Terminal);
        QVERIFY(!win.testingBoard());
        QVERIFY(!win.command(Command::TestBoard)->isChecked());
        win.setTestBoard(true);
        QTest::mouseClick(win.area(), Qt::LeftButton, {}, QPoint(60 * 7, 40 * 7));
        QCOMPARE(win.document().diagram().terms.size(), testing::sampleCircuit().terms.size());
        win.command(Command::TestBoard)->trigger();
        QVERIFY(!win.testingBoard());
        win.document().setModified(false);
    }

private:
    QTemporaryDir dir_;
};

QTEST_MAIN(BoardWinTest)
#include "board_win_test.moc"

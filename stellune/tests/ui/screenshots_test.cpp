// Renders the front end's windows to PNG files, so they can be looked at and produced again: the
// table at 12 inputs scrolled, the AND and NAND circuits of a two-output result, the status box
// during a run, the equation dialog, the variables dialog and the hint window's topics. The folder
// is STELLUNE_SCREENSHOT_DIR (default: a temporary folder that is removed afterwards).

#include "common/ui/help_win.h"
#include "stellune/tests/ui/ui_test_support.h"
#include "stellune/ui/alt_var_q_dlg.h"
#include "stellune/ui/equ_win.h"
#include "stellune/ui/main_win.h"
#include "stellune/ui/status_dlg.h"

#include <QScrollBar>
#include <QTabBar>
#include <QTest>

using namespace stellune;
using namespace stellune::testing;

class ScreenshotsTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch_;
    // Where the PNG files go: STELLUNE_SCREENSHOT_DIR when set, else the scratch folder; set in
    // initTestCase, which Qt Test runs before the other slots.
    QString folder_;

    // Pending events are processed first so that changes made just before the call are painted
    // into the grabbed picture; a failed save fails the current test.
    void save(QWidget* w, const QString& name) {
        QApplication::processEvents();
        QVERIFY(w->grab().save(folder_ + "/" + name + ".png"));
    }
    // For pictures the window renders itself, such as completeOutputPicture.
    void save(const QImage& image, const QString& name) {
        QVERIFY(image.save(folder_ + "/" + name + ".png"));
    }

    // A window with a two-output table of 4 inputs, minimised by the real minimiser.
    std::unique_ptr<TMainWin> twoOutputWindow() {
        auto w = std::make_unique<TMainWin>();
        w->setHintShown(false);
        w->resize(800, 600);
        w->show();
        // Each character of z and y is the value of one of the 16 rows of the four-input table; z
        // fills output column 1, y column 2.
        MultiTruthTable& t = w->workspace().table();
        t.outputCount = 2;
        const char* z = "0111011100110011";
        const char* y = "10010110X0010110";
        for (int r = 0; r < 16; ++r) {
            t.setValue(1, r, std::uint8_t(z[r] - '0'));
            // 'X' is stored as 3, the value the PLA reader gives a '-' output in workspace_test.
            t.setValue(2, r, y[r] == 'X' ? 3 : std::uint8_t(y[r] - '0'));
        }
        return w;
    }

private slots:
    void initTestCase() {
        QVERIFY(scratch_.isValid());
        folder_ = qEnvironmentVariable("STELLUNE_SCREENSHOT_DIR", scratch_.path());
        QDir().mkpath(folder_);
        // The settings folder also points at the scratch folder, which QTemporaryDir removes when
        // the test object goes.
        qputenv("CORVESSA_INI_DIR", scratch_.path().toLocal8Bit());
    }

    void tableAtTwelveInputsScrolled() {
        auto w = std::make_unique<TMainWin>();
        w->setHintShown(false);
        w->resize(800, 600);
        w->show();
        Workspace& ws = w->workspace();
        // Twelve inputs make 2^12 = 4096 rows; the current names are passed back so only the
        // counts change.
        ws.applyVariables(12, 3, ws.table().inputNames, ws.table().outputNames);
        ws.table().inputNames[3] = 'I';  // I stays centred on its column
        ws.table().inputNames[8] = 'M';
        // A fixed seed makes the random fill, and so the picture, the same on every run.
        corvessa::RandomSource random(5);
        ws.cursor().setColumn(2);
        ws.fill(MultiFill::RandomXAll, random);
        w->mnShowTruthClick();
        w->verticalBar()->setValue(2042);
        QTest::keyClick(w->view(), Qt::Key_Right);
        for (int i = 0; i < 3; ++i) QTest::keyClick(w->view(), Qt::Key_Down);
        QVERIFY(w->cursorShown());
        save(w.get(), "table-12-inputs-scrolled");
        save(w->completeOutputPicture(), "table-12-inputs-copy");
        // Clears the modified flag before the window is destroyed at the end of the slot, as the
        // minimiser tests also do.
        w->workspace().table().modified = false;
    }

    void circuitsOfATwoOutputResult() {
        // Skipped rather than failed when torvex hasn't been built.
        if (!QFileInfo(realMinimiserFolder() + "/torvex").isExecutable()) QSKIP("the minimiser is not built");
        const MinimiserFolder minimiser(realMinimiserFolder());
        // Records any message box, so the check after minimising can require that none appeared.
        Answers answers;
        auto w = twoOutputWindow();
        save(w.get(), "table-two-outputs");
        w->mnMinEspClick();
        QCOMPARE(answers.take(), QStringList());
        QVERIFY(w->workspace().hasResult());
        save(w.get(), "and-output-z");
        w->tabBar()->setCurrentIndex(1);
        save(w.get(), "and-output-y");
        w->mnShowCircuitClick(true);
        save(w.get(), "nand-output-y");
        // Going back to tab 0 keeps the NAND view chosen for tab 1.
        w->tabBar()->setCurrentIndex(0);
        save(w.get(), "nand-output-z");
        save(w->completeOutputPicture(), "nand-output-z-copy");
        w->workspace().table().modified = false;
    }

    void aLongEquationScrolls() {
        if (!QFileInfo(realMinimiserFolder() + "/torvex").isExecutable()) QSKIP("the minimiser is not built");
        const MinimiserFolder minimiser(realMinimiserFolder());
        Answers answers;
        auto w = std::make_unique<TMainWin>();
        w->setHintShown(false);
        w->resize(800, 600);
        w->show();
        // Odd parity of six inputs: 32 terms of six literals each.
        Workspace& ws = w->workspace();
        ws.applyVariables(6, 1, ws.table().inputNames, ws.table().outputNames);
        for (int r = 0; r < 64; ++r)
            ws.table().setValue(1, r, std::uint8_t(__builtin_popcount(unsigned(r)) % 2));
        w->mnMinEspClick();
        // The bar must be enabled for setValue(40) to move the equation.
        QVERIFY(w->equationBar()->isEnabled());
        w->equationBar()->setValue(40);
        save(w.get(), "and-parity-equation-scrolled");
        w->verticalBar()->setValue(30);
        save(w.get(), "and-parity-scrolled");
        ws.table().modified = false;
    }

    void noHighsDrawZeroVolts() {
        Answers answers;
        auto w = std::make_unique<TMainWin>();
        w->setHintShown(false);
        w->resize(800, 600);
        w->show();
        w->mnMinEspClick();
        // A new window's table holds only zeros; minimising it raises exactly one message box.
        QCOMPARE(answers.take().size(), 1);
        save(w.get(), "and-no-highs");
    }

    void statusBoxDuringARun() {
        QTemporaryDir scripts;
        // A minimiser that takes its time, then writes a cover of the two outputs.
        const MinimiserFolder minimiser(standInMinimiser(
            scripts, "slow",
            "sleep 2.5\nprintf '.i 4\\r\\n.o 2\\r\\n.p 2\\r\\n1-0- 10\\r\\n-11- 01\\r\\n.e\\r\\n' > \"$2\""));
        Answers answers;
        auto w = twoOutputWindow();
        bool saved = false;
        // Fires 1.3 s in, inside the script's 2.5 s sleep while mnMinEspClick is still running, so
        // saved becomes true only if the status box exists then.
        QTimer::singleShot(1300, [&] {
            if (TStatusDlg* s = w->statusDlg()) {
                save(s, "status-box");
                save(w.get(), "main-window-during-run");
                saved = true;
            }
        });
        w->mnMinEspClick();
        QVERIFY(saved);
        QCOMPARE(answers.take(), QStringList());
        w->workspace().table().modified = false;
    }

    void equationDialog() {
        TEquWin d;
        d.show();
        // Each string is sent as single character key clicks, in order; Key_Minus then follows as
        // a key code.
        for (const char* keys : {"AB", "+", "-C", "D", "+", "+", "EFL", "+", "-A-B-C-D"}) {
            for (const char* k = keys; *k; ++k) QTest::keyClick(d.picture(), *k);
        }
        QTest::keyClick(d.picture(), Qt::Key_Minus);
        save(&d, "equation-dialog");
    }

    void variablesDialog() {
        TAltVarQDlg d;
        MultiTruthTable t;
        t.inputCount = 6;
        t.outputCount = 3;
        t.outputNames[2] = 'B';  // the same as input 2: both red
        d.setTable(t);
        d.show();
        save(&d, "variables-dialog");
    }

    void hintWindowTopics() {
        TMainWin w;
        // Eleven pictures, topics 0 to 10; the main window is never shown, only its hint window is
        // grabbed.
        for (int topic = 0; topic <= 10; ++topic) {
            w.helpWin()->showTopic(topic);
            save(w.helpWin(), QString("hint-topic-%1").arg(topic));
        }
    }
};

// Creates the QApplication and runs the private slots in declaration order.
QTEST_MAIN(ScreenshotsTest)
#include "screenshots_test.moc"

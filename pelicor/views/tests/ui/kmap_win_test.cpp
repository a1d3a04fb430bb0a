// The Karnaugh map window: before and after "Solve!" for two, three and four variables, its tabs and
// popup items, the copies (texts checked exactly, pictures by size and colour), the modal entry
// point, and screenshots of every view.

#include "pelicor/views/ui/kmap_win.h"
#include "pelicor/views/tests/ui/views_test_support.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>

using namespace pelicor;
using namespace pelicor::testing;

namespace {

// Exercises the Karnaugh map window through its test hooks. Each test builds a FunctionHandOver
// with `function`, shows a TKMapWin, then drives it by clicking the Solve button or tabs and
// triggering popup actions. Results are read back from the clipboard, the window title, the state
// object and pixel counts of rendered pictures. Order matters throughout: equation and circuit
// copies are only checked after solving, because the circuit tabs refuse selection until then.
// Screenshots go through the shared ScreenshotFolder member.
FunctionHandOver function(const QString& values, int n) {
    FunctionHandOver f;
    f.source = "SAMPLE.TRT";
    f.values = values.toStdString();
    f.inputCount = n;
    return f;
}

// A zero count of kRed means no loops have been drawn, which is how the tests tell an unsolved map
// from a solved one. kSilver is compared against both the live display and the copies.
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kSilver = qRgb(192, 192, 192);

// Clicks the centre of the tab's rectangle rather than setting the index directly, so the window's
// own handling of a user click can refuse the change, as the unsolved checks rely on.
void clickTab(TKMapWin& win, int tab) {
    QTest::mouseClick(win.tabBar(), Qt::LeftButton, {}, win.tabBar()->tabRect(tab).center());
}

}  // namespace

// QTest runs each private slot as a test; a slot with the _data suffix supplies the rows for the
// slot of the same name.
class KMapWinTest : public QObject {
    Q_OBJECT

private slots:
    void beforeAndAfterSolve_data();
    void beforeAndAfterSolve();
    void constantResultNeedsSolveAgain();
    void pictureCopies();
    void modalEntryPoint();
    void printAsksForAPrinter();
    void screenshots();

private:
    // Each save result is checked with QVERIFY, so a failed write fails the screenshots test.
    ScreenshotFolder shots_;
};

// Only the first 2^n characters of each value string appear in the table. For n = 2, "1X01..."
// gives rows 0 to 3 with outputs 1, X, 0 and 1, and the output text "Z = 1X01". Lines end in CRLF
// and the X sits one column left of the digits, so the comparison is exact. Row labels are hex for
// n = 4 (A to F). That row's pattern repeats across D, so it expects the same equation as three
// variables.
void KMapWinTest::beforeAndAfterSolve_data() {
    QTest::addColumn<QString>("values");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("tableText");
    QTest::addColumn<QString>("outputText");
    QTest::addColumn<QString>("equationText");
    QTest::newRow("two") << "1X01000000000000" << 2
                         << "   B A  Z\r\n"
                            "0  0 0  1\r\n"
                            "1  0 1 X\r\n"
                            "2  1 0  0\r\n"
                            "3  1 1  1\r\n"
                         << "Z = 1X01"
                         << "Z  = [B] + A";
    QTest::newRow("three") << "1010010100000000" << 3
                           << "   C B A  Z\r\n"
                              "0  0 0 0  1\r\n"
                              "1  0 0 1  0\r\n"
                              "2  0 1 0  1\r\n"
                              "3  0 1 1  0\r\n"
                              "4  1 0 0  0\r\n"
                              "5  1 0 1  1\r\n"
                              "6  1 1 0  0\r\n"
                              "7  1 1 1  1\r\n"
                           << "Z = 10100101"
                           << "Z  = [C]*[A] + C*A";
    QTest::newRow("four") << "1010010110100101" << 4
                          << "   D C B A  Z\r\n"
                             "0  0 0 0 0  1\r\n"
                             "1  0 0 0 1  0\r\n"
                             "2  0 0 1 0  1\r\n"
                             "3  0 0 1 1  0\r\n"
                             "4  0 1 0 0  0\r\n"
                             "5  0 1 0 1  1\r\n"
                             "6  0 1 1 0  0\r\n"
                             "7  0 1 1 1  1\r\n"
                             "8  1 0 0 0  1\r\n"
                             "9  1 0 0 1  0\r\n"
                             "A  1 0 1 0  1\r\n"
                             "B  1 0 1 1  0\r\n"
                             "C  1 1 0 0  0\r\n"
                             "D  1 1 0 1  1\r\n"
                             "E  1 1 1 0  0\r\n"
                             "F  1 1 1 1  1\r\n"
                          << "Z = 1010010110100101"
                          << "Z  = [C]*[A] + C*A";
}

// Runs once per data row: checks the unsolved window, solves it, then walks all three tabs. The
// tab visits pass only because solving happened first.
void KMapWinTest::beforeAndAfterSolve() {
    QFETCH(QString, values);
    QFETCH(int, n);
    QFETCH(QString, tableText);
    QFETCH(QString, outputText);
    QFETCH(QString, equationText);

    TKMapWin win(function(values, n));
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    QCOMPARE(win.windowTitle(), QString("Truth Table and Karnaugh Map of: SAMPLE.TRT"));
    QCOMPARE(win.display()->size(), QSize(597, 428));
    QVERIFY(win.solveButton()->isVisible());
    QCOMPARE(win.tabBar()->count(), 3);
    QCOMPARE(win.tabBar()->tabText(1), QString(" AND Circuit "));

    // Before "Solve!": no loop, the circuit tabs refuse, the table and map copies are offered.
    QCOMPARE(countPixels(win.displayPicture(), kRed), 0);
    // Before solving, the click on tab 1 is refused, so the index stays 0 and the view stays
    // TruthTable.
    clickTab(win, 1);
    QCOMPARE(win.tabBar()->currentIndex(), 0);
    QCOMPARE(win.state().view(), KMapView::TruthTable);
    QVERIFY(win.popupAction(KMapCommand::CopyTruthTable)->isEnabled());
    QVERIFY(win.popupAction(KMapCommand::CopyKMap)->isEnabled());
    QVERIFY(!win.popupAction(KMapCommand::CopyEquation)->isEnabled());
    QVERIFY(!win.popupAction(KMapCommand::CopyCircuit)->isEnabled());
    // Each text copy overwrites the system clipboard, so every comparison has to follow its own
    // trigger directly.
    win.popupAction(KMapCommand::TableAsText)->trigger();
    QCOMPARE(QApplication::clipboard()->text(), tableText);
    win.popupAction(KMapCommand::TableOutputOnly)->trigger();
    QCOMPARE(QApplication::clipboard()->text(), outputText);

    // "Solve!": loops on the map, then the circuit tabs with their captions and popup items.
    QTest::mouseClick(win.solveButton(), Qt::LeftButton);
    QVERIFY(win.state().solved());
    // Red pixels now present show that solving drew loops on the map.
    QVERIFY(countPixels(win.displayPicture(), kRed) > 0);
    clickTab(win, 1);
    QCOMPARE(win.tabBar()->currentIndex(), 1);
    QCOMPARE(win.windowTitle(), QString("AND/OR Minimised Circuit of: SAMPLE.TRT"));
    QVERIFY(!win.solveButton()->isVisible());
    QVERIFY(!win.popupAction(KMapCommand::CopyTruthTable)->isEnabled());
    QVERIFY(!win.popupAction(KMapCommand::CopyKMap)->isEnabled());
    QVERIFY(win.popupAction(KMapCommand::CopyEquation)->isEnabled());
    QVERIFY(win.popupAction(KMapCommand::CopyCircuit)->isEnabled());
    win.popupAction(KMapCommand::EquationAsText)->trigger();
    QCOMPARE(QApplication::clipboard()->text(), equationText);
    clickTab(win, 2);
    QCOMPARE(win.windowTitle(), QString("NAND/NAND Equivalent Circuit of: SAMPLE.TRT"));
    QCOMPARE(win.state().view(), KMapView::NandCircuit);
    // Returning to the table tab shows the Solve button again but keeps the solved state, unlike
    // the constant case below.
    clickTab(win, 0);
    QCOMPARE(win.windowTitle(), QString("Truth Table and Karnaugh Map of: SAMPLE.TRT"));
    QVERIFY(win.solveButton()->isVisible());
    QVERIFY(win.state().solved());
    win.close();
}

// An all-zero function solves to the constant Zero. winSetChange reports whether a tab switch was
// accepted. Going back to tab 0 clears the solved state, so a later click on tab 2 is refused and
// the index stays 0.
void KMapWinTest::constantResultNeedsSolveAgain() {
    TKMapWin win(function("0000000000000000", 3));
    win.show();
    win.solveBtnClick();
    QCOMPARE(win.state().constantState(), KMapConstant::Zero);
    QVERIFY(win.winSetChange(1));
    win.popupAction(KMapCommand::EquationAsText)->trigger();
    // The constant equation uses its own spacing, unlike the "Z  = " form of non-constant
    // equations.
    QCOMPARE(QApplication::clipboard()->text(), QString("Z   =   0"));
    QVERIFY(win.winSetChange(0));
    QVERIFY(!win.state().solved());
    clickTab(win, 2);
    QCOMPARE(win.tabBar()->currentIndex(), 0);
    win.close();
}

// Expected picture sizes are multiples of the cell units u. The map copy is 16 by 8 units and the
// table picture is 16 by 17 units.
void KMapWinTest::pictureCopies() {
    TKMapWin win(function("1010000010100000", 4));
    win.show();
    win.solveBtnClick();
    const KMapUnits u = win.units();
    QVERIFY(u.w > 10 && u.h > 20);

    win.popupAction(KMapCommand::CopyKMap)->trigger();
    QImage map = QApplication::clipboard()->image();
    QCOMPARE(map.size(), QSize(16 * u.w, 8 * u.h));
    // Copies have the window's silver made white, and keep the loops.
    QCOMPARE(countPixels(win.copyPicture(KMapCopy::MapPicture), kSilver), 0);
    // Masking with 0xFFFFFF drops the alpha byte, so only the RGB value is compared with white.
    QCOMPARE(map.pixel(0, 0) & 0xFFFFFFu, 0xFFFFFFu);
    QVERIFY(countPixels(map, kRed) > 0);
    // The live display still shows silver at (1, 1), so the whitening applies only to copies.
    QVERIFY(win.display()->grab().toImage().pixel(1, 1) == kSilver);

    win.popupAction(KMapCommand::TableAsPicture)->trigger();
    QCOMPARE(QApplication::clipboard()->image().size(), QSize(16 * u.w, 17 * u.h));
    // copyBtnClick(1) copies the whole display, giving its widget size rather than a unit
    // multiple.
    win.copyBtnClick(1);
    QCOMPARE(QApplication::clipboard()->image().size(), QSize(597, 428));

    // Switches to the NAND circuit view so the equation and circuit picture copies are offered.
    win.winSetChange(2);
    win.popupAction(KMapCommand::EquationAsPicture)->trigger();
    QCOMPARE(QApplication::clipboard()->image().size(), QSize(595, 29));
    win.popupAction(KMapCommand::CopyCircuit)->trigger();
    QCOMPARE(QApplication::clipboard()->image().size(), QSize(595, 395));
    // The table's copies are not offered in a circuit view.
    QApplication::clipboard()->clear();
    win.popupAction(KMapCommand::TableAsText)->trigger();
    QVERIFY(QApplication::clipboard()->text().isEmpty());
    win.close();
}

// The onModal callback runs when a TKMapWin goes modal. It records the pointer and caption, then
// presses Close so that showKMapWindow returns.
void KMapWinTest::modalEntryPoint() {
    QPointer<TKMapWin> seen;
    QString caption;
    onModal<TKMapWin>([&](TKMapWin* w) {
        seen = w;
        caption = w->windowTitle();
        w->closeButton()->click();
    });
    FunctionHandOver f = function("0110000000000000", 2);
    f.source = "Noname3.MUX";
    showKMapWindow(nullptr, f);
    QCOMPARE(caption, QString("Truth Table and Karnaugh Map of: Noname3.MUX"));
    // The QPointer becomes null when the window object is destroyed, and QTRY_VERIFY keeps polling
    // the event loop until that happens.
    QTRY_VERIFY(seen.isNull());  // freed when closed
}

// The print dialog is rejected inside the callback, so nothing is printed and only the request for
// a printer is checked.
void KMapWinTest::printAsksForAPrinter() {
    TKMapWin win(function("0110000000000000", 2));
    win.show();
    bool asked = false;
    onModal<QPrintDialog>([&](QPrintDialog* d) {
        asked = true;
        d->reject();
    });
    win.printButton()->click();
    QVERIFY(asked);
    win.close();
}

// Saves the window before and after solving for each variable count. It adds both circuit views
// only for n = 4, then a constant result in its AND circuit view.
void KMapWinTest::screenshots() {
    struct Shot {
        const char* values;
        int n;
        const char* name;
    };
    // Two loops; a column wrap beside a plain pair; the four corners, a column-wrapping pair of
    // rows and a square in the middle.
    const Shot shots[] = {{"0111000000000000", 2, "kmap_n2"},
                          {"1010010100000000", 3, "kmap_n3"},
                          {"1011010110110101", 4, "kmap_n4"}};
    for (const Shot& s : shots) {
        TKMapWin win(function(s.values, s.n));
        win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        QVERIFY(shots_.save(win.grab().toImage(), QString("%1_before_solve.png").arg(s.name)));
        win.solveBtnClick();
        QVERIFY(shots_.save(win.grab().toImage(), QString("%1_solved.png").arg(s.name)));
        if (s.n == 4) {
            clickTab(win, 1);
            QVERIFY(shots_.save(win.grab().toImage(), "kmap_n4_and_circuit.png"));
            clickTab(win, 2);
            QVERIFY(shots_.save(win.grab().toImage(), "kmap_n4_nand_circuit.png"));
        }
        win.close();
    }
    // With n = 3, the first eight values are all 1, so the function solves to a constant; the shot
    // shows how the AND circuit tab draws it.
    TKMapWin constant(function("1111111100000000", 3));
    constant.show();
    constant.solveBtnClick();
    constant.winSetChange(1);
    QVERIFY(shots_.save(constant.grab().toImage(), "kmap_constant_one_and_circuit.png"));
    constant.close();
}

// QTEST_MAIN supplies the application object and the main function. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(KMapWinTest)
#include "kmap_win_test.moc"

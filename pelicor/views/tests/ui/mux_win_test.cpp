// The multiplexer window: design mode wired by mouse (press on a rail, drag with the rubber band,
// release on a data input), selected and deleted, converted for the Karnaugh map window; solution mode
// from a hand-over, swapped; names, copy, menus by mode; screenshots of both modes.

#include "pelicor/views/ui/mux_win.h"
#include "common/ui/alt_var_n_dlg.h"
#include "pelicor/views/tests/ui/views_test_support.h"
#include "pelicor/views/ui/kmap_win.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QPrintDialog>
#include <QToolButton>

using namespace pelicor;
using namespace pelicor::testing;

namespace {

// Builds a request for a new, untitled multiplexer document numbered 3. Caption and path both come
// from that kind and number, which is why the title checked below is "Multiplexer: Noname3.MUX".
DocumentRequest designRequest() {
    DocumentRequest r;
    r.kind = DocumentKind::Multiplexer;
    r.source = DocumentRequest::Source::New;
    r.caption = newDocumentCaption(DocumentKind::Multiplexer, 3);
    r.path = untitledDocumentName(DocumentKind::Multiplexer, 3);
    return r;
}

// A xor D, handed over by an equation window.
DocumentRequest solutionRequest(const std::string& values = "0101010110101010") {
    // The 16-character values string gives one code per row of the four inputs P, Q, R and S. The
    // source name serves as both path and caption suffix, so the window title ends in "XOR.EQU".
    FunctionHandOver f;
    f.source = "XOR.EQU";
    f.values = values;
    f.inputNames = "PQRS";
    f.outputName = 'Y';
    DocumentRequest r;
    r.kind = DocumentKind::Multiplexer;
    r.source = DocumentRequest::Source::Solution;
    r.caption = captionPrefix(DocumentKind::Multiplexer) + f.source;
    r.path = f.source;
    r.function = f;
    return r;
}

// Window pixels of the design-mode targets.
QPoint railPoint(const TMUXWin& w, MuxSource s, int y) {
    // The x is the rail's position for index 0, shifted by the picture origin. The y is taken as
    // given, so a rail can be pressed at any height; the tests use the height of a data row.
    return {muxRailX(s, 0, w.units()) + kMuxPictureOrigin.x, y};
}
QPoint dataInputPoint(const TMUXWin& w, int input) {
    // The x lies 8.5 units plus 6 pixels across, and the y is the data row's position shifted by
    // the picture origin; a release there lands on that data input.
    return {static_cast<int>(8.5 * w.units().w) + 6, muxDataRowY(input, w.units()) + kMuxPictureOrigin.y};
}

// The rubber band is drawn in this colour; the test counts these pixels before and during a drag.
const QRgb kGreen = qRgb(0, 128, 0);

}  // namespace

// Each slot builds, shows and closes its own window, so no wiring carries from one test to the
// next.
class MuxWinTest : public QObject {
    Q_OBJECT

private slots:
    void designModeWiredByMouse();
    void selectAndDelete();
    void convertToTruthTableAndKMap();
    void variableNames();
    void solutionModeFromAHandOverSwapped();
    void copyToBitmapAndPrint();

private:
    // save returns false on failure, which every caller checks with QVERIFY.
    ScreenshotFolder shots_;
};

void MuxWinTest::designModeWiredByMouse() {
    TMUXWin win(designRequest());
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    QCOMPARE(win.windowTitle(), QString("Multiplexer: Noname3.MUX"));
    QCOMPARE(win.firstHintTopic(), 39);
    QVERIFY(win.toolBar()->isVisible());
    QVERIFY(win.solveMenu()->isEnabled());
    QVERIFY(win.command(MuxCommand::Convert)->isEnabled());
    QVERIFY(win.command(MuxCommand::VariableNames)->isEnabled());
    QVERIFY(!win.deleteButton()->isEnabled());
    QCOMPARE(win.command(MuxCommand::CloseAll)->text(), QString("C&lose All"));
    QCOMPARE(win.command(MuxCommand::CopyBitmap)->shortcut(), QKeySequence("Ctrl+C"));
    QCOMPARE(win.command(MuxCommand::Convert)->shortcut(), QKeySequence("Ctrl+T"));
    QVERIFY(shots_.save(win.grab().toImage(), "mux_design_empty.png"));

    // This counts only beeps made after its construction; the later checks expect 0, 0, 1 and then
    // 2.
    BeepCounter beeps;
    win.toolButton(MuxTool::Wire)->click();
    QCOMPARE(win.editor().tool(), MuxTool::Wire);
    QCOMPARE(win.cursor().shape(), Qt::CrossCursor);

    // +5V to D0: press on its rail, drag (the band follows), release on the input.
    const int startY = dataInputPoint(win, 3).y();
    press(&win, railPoint(win, MuxSource::High, startY));
    QVERIFY(win.editor().drag().dragging);
    // The picture is taken before the move, so any rise in green pixels comes from the band alone.
    const QImage before = win.windowPicture();
    move(&win, dataInputPoint(win, 0) + QPoint(-30, 0));
    const QPoint bandEnd(win.editor().drag().end.x, win.editor().drag().end.y);
    QCOMPARE(bandEnd, dataInputPoint(win, 0) + QPoint(-30, 0));
    const QImage dragging = win.windowPicture();
    QVERIFY(countPixels(dragging, kGreen) > countPixels(before, kGreen));
    QVERIFY(shots_.save(win.grab().toImage(), "mux_design_rubber_band.png"));
    release(&win, dataInputPoint(win, 0));
    QVERIFY(!win.editor().drag().dragging);
    QCOMPARE(win.document().source(0), MuxSource::High);
    QCOMPARE(beeps.count(), 0);

    // The complement to D5, D to D7, 0V to D2.
    const QPair<MuxSource, int> wires[] = {
        {MuxSource::Inverted, 5}, {MuxSource::Variable, 7}, {MuxSource::Low, 2}};
    // Every wire starts at the same height and only the rail changes, so each release wires
    // exactly the input named in its pair.
    for (const auto& [source, input] : wires) {
        press(&win, railPoint(win, source, startY));
        move(&win, dataInputPoint(win, input));
        release(&win, dataInputPoint(win, input));
        QCOMPARE(win.document().source(input), source);
    }
    QCOMPARE(beeps.count(), 0);

    // Released on the body between two rows: a beep, nothing wired.
    press(&win, railPoint(win, MuxSource::Variable, startY));
    // Half a row height below row 3 falls between rows 3 and 4. The release there beeps, and
    // neither input is wired.
    const QPoint between = dataInputPoint(win, 3) + QPoint(0, win.units().h / 2);
    move(&win, between);
    release(&win, between);
    QCOMPARE(beeps.count(), 1);
    QCOMPARE(win.document().source(3), MuxSource::Unconnected);
    QCOMPARE(win.document().source(4), MuxSource::Unconnected);
    // Pressed off every rail: a beep and no drag.
    const QPoint offRails(6 * win.units().w - 4, startY);
    press(&win, offRails);
    QCOMPARE(beeps.count(), 2);
    QVERIFY(!win.editor().drag().dragging);
    release(&win, offRails);
    QVERIFY(shots_.save(win.grab().toImage(), "mux_design_wired.png"));
    win.close();
}

void MuxWinTest::selectAndDelete() {
    TMUXWin win(designRequest());
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    win.chooseTool(MuxTool::Wire);
    const int y = dataInputPoint(win, 4).y();
    press(&win, railPoint(win, MuxSource::Inverted, y));
    release(&win, dataInputPoint(win, 4));
    QCOMPARE(win.document().source(4), MuxSource::Inverted);

    win.toolButton(MuxTool::Arrow)->click();
    QCOMPARE(win.cursor().shape(), Qt::ArrowCursor);
    // With the arrow tool, a click at x = 40 on row 4's height selects that input's wire.
    press(&win, QPoint(40, y + 5));
    release(&win, QPoint(40, y + 5));
    QCOMPARE(win.editor().selected(), 4);
    QVERIFY(win.deleteButton()->isEnabled());
    // The selected wire is drawn red, so more than three units' width of red pixels shows the
    // highlight.
    QVERIFY(countPixels(win.windowPicture(), qRgb(255, 0, 0)) > 3 * win.units().w);
    QVERIFY(shots_.save(win.grab().toImage(), "mux_design_selected.png"));
    QTest::keyClick(&win, Qt::Key_Delete);
    QCOMPARE(win.document().source(4), MuxSource::Unconnected);
    QVERIFY(!win.deleteButton()->isEnabled());

    // The delete button does the same; choosing a tool drops the selection.
    win.chooseTool(MuxTool::Wire);
    press(&win, railPoint(win, MuxSource::Low, y));
    release(&win, dataInputPoint(win, 4));
    // Choosing the arrow tool again and pressing on the row reselects input 4. Switching to the
    // wire tool then clears the selection, which turns the delete button off.
    win.chooseTool(MuxTool::Arrow);
    press(&win, QPoint(40, y));
    QVERIFY(win.deleteButton()->isEnabled());
    win.chooseTool(MuxTool::Wire);
    QVERIFY(!win.deleteButton()->isEnabled());
    win.chooseTool(MuxTool::Arrow);
    press(&win, QPoint(40, y));
    win.deleteButton()->click();
    // Deleting the only wire left brings the whole wiring back to its unwired state.
    QCOMPARE(win.document().wiring(), kUnwired);
    win.close();
}

void MuxWinTest::convertToTruthTableAndKMap() {
    TMUXWin win(designRequest());
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    win.chooseTool(MuxTool::Wire);
    // Only D0 is wired, to +5V, and every other input stays unconnected.
    press(&win, railPoint(win, MuxSource::High, 200));
    release(&win, dataInputPoint(win, 0));

    QString caption;
    std::string values;
    int n = 0;
    // The handler must be registered before the trigger, because Convert opens the Karnaugh window
    // modally and blocks until it closes.
    onModal<TKMapWin>([&](TKMapWin* k) {
        caption = k->windowTitle();
        values = k->state().values();
        n = k->state().n();
        k->close();
    });
    win.command(MuxCommand::Convert)->trigger();
    QCOMPARE(caption, QString("Truth Table and Karnaugh Map of: Noname3.MUX"));
    // Rows 0 and 8 both come from D0 and read 1. Every row fed by an unconnected input reads 3,
    // the code a typed x also gets in a truth table.
    QCOMPARE(values, std::string("1333333313333333"));
    QCOMPARE(n, 4);

    // The tool button beside the wire tool does the same.
    caption.clear();
    onModal<TKMapWin>([&](TKMapWin* k) {
        caption = k->windowTitle();
        k->close();
    });
    win.tableButton()->click();
    QCOMPARE(caption, QString("Truth Table and Karnaugh Map of: Noname3.MUX"));
    win.close();
}

void MuxWinTest::variableNames() {
    TMUXWin win(designRequest());
    win.show();
    // The dialog opens with Z and ABCD; the handler replaces them with F and PQRS and accepts.
    onModal<corvessa::TAltVarNDlg>([](corvessa::TAltVarNDlg* d) {
        QCOMPARE(d->outputName(), 'Z');
        QCOMPARE(d->inputNames(), (std::array<char, 4>{'A', 'B', 'C', 'D'}));
        d->setNames('F', {'P', 'Q', 'R', 'S'});
        d->accept();
    });
    win.command(MuxCommand::VariableNames)->trigger();
    QCOMPARE(win.document().names(), std::string("PQRS"));
    QCOMPARE(win.document().outputName(), 'F');
    // Design mode swaps the names and keeps the wiring.
    win.command(MuxCommand::Swap)->trigger();
    QCOMPARE(win.document().names(), std::string("SRQP"));
    win.close();
}

void MuxWinTest::solutionModeFromAHandOverSwapped() {
    TMUXWin win(solutionRequest());
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    QCOMPARE(win.windowTitle(), QString("Multiplexer: XOR.EQU"));
    QCOMPARE(win.document().mode(), MuxMode::Solution);
    QVERIFY(!win.toolBar()->isVisible());
    QVERIFY(!win.solveMenu()->isEnabled());
    QVERIFY(!win.command(MuxCommand::VariableNames)->isEnabled());
    QVERIFY(win.command(MuxCommand::Swap)->isEnabled());
    // The eight data inputs alternate between the variable and its complement.
    const MuxWiring xorD{MuxSource::Variable, MuxSource::Inverted, MuxSource::Variable, MuxSource::Inverted,
                         MuxSource::Variable, MuxSource::Inverted, MuxSource::Variable, MuxSource::Inverted};
    QCOMPARE(win.document().wiring(), xorD);
    QVERIFY(shots_.save(win.grab().toImage(), "mux_solution_xor.png"));

    // The mouse does not edit a solution.
    press(&win, QPoint(20, 200));
    release(&win, dataInputPoint(win, 0));
    QCOMPARE(win.document().wiring(), xorD);

    // Swapping twice must restore the names, the function and this exact picture.
    const QImage first = win.picture();
    win.command(MuxCommand::Swap)->trigger();
    QCOMPARE(win.document().names(), std::string("SRQP"));
    QVERIFY(win.picture() != first);
    win.command(MuxCommand::Swap)->trigger();
    QCOMPARE(win.document().names(), std::string("PQRS"));
    QCOMPARE(win.document().function(), std::string("0101010110101010"));
    QCOMPARE(win.picture(), first);

    // A function that is not symmetric: P and not Q, R, S (row 1) moves to row 8.
    TMUXWin one(solutionRequest("0100000000000000"));
    one.show();
    one.command(MuxCommand::Swap)->trigger();
    QCOMPARE(one.document().function(), std::string("0000000010000000"));
    QCOMPARE(one.document().source(0), MuxSource::Variable);
    QVERIFY(shots_.save(one.grab().toImage(), "mux_solution_swapped.png"));
    one.close();
    win.close();
}

void MuxWinTest::copyToBitmapAndPrint() {
    TMUXWin win(solutionRequest());
    win.show();
    win.command(MuxCommand::CopyBitmap)->trigger();
    const QImage copied = QApplication::clipboard()->image();
    // The copied bitmap is 560 by 294. Its bottom-right pixel is white once alpha is masked off
    // with 0xFFFFFF.
    QCOMPARE(copied.size(), QSize(560, 294));
    QCOMPARE(copied.pixel(559, 293) & 0xFFFFFFu, 0xFFFFFFu);
    bool asked = false;
    // The dialog is rejected, so nothing is printed; the test only checks that the dialog came up.
    onModal<QPrintDialog>([&](QPrintDialog* d) {
        asked = true;
        d->reject();
    });
    win.command(MuxCommand::Print)->trigger();
    QVERIFY(asked);
    win.close();
}

QTEST_MAIN(MuxWinTest)
#include "mux_win_test.moc"

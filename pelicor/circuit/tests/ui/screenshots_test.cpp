// Screenshots of the circuit windows themselves, to be looked at: the circuit window with ten gates
// in both gate styles (grid, gate numbers, and the check's labels on the faulty circuit), the tracer
// half-way through its rows, the all-inputs table dialog in both styles, the timing window with a
// signal unchecked, and both function windows. The folder is PELICOR_SCREENSHOT_DIR (default: a
// temporary folder that is removed afterwards).

#include "common/ui/messages.h"
#include "pelicor/circuit/model/circuit_file.h"
#include "pelicor/circuit/tests/ui/sample_circuits.h"
#include "pelicor/circuit/ui/bool_fun.h"
#include "pelicor/circuit/ui/circ_fun.h"
#include "pelicor/circuit/ui/circuit_win.h"
#include "pelicor/circuit/ui/simulate_dlg.h"
#include "pelicor/circuit/ui/timing_win.h"
#include "pelicor/circuit/ui/trace_win.h"
#include "pelicor/views/tests/ui/views_test_support.h"

#include <QPushButton>
#include <QToolButton>

using namespace pelicor;
using namespace pelicor::testing;

namespace {

// Builds an Open request, which makes TCircuitWin's constructor read the circuit from path; the
// caption is "Circuit: " followed by that path.
DocumentRequest openRequest(const QString& path) {
    DocumentRequest r;
    r.kind = DocumentKind::Circuit;
    r.source = DocumentRequest::Source::Open;
    r.caption = "Circuit: " + path.toStdString();
    r.path = path.toStdString();
    return r;
}

}  // namespace

// Each slot opens a real window, drives it through its public commands and buttons, grabs it and
// saves the image through shots_.
class ScreenshotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void circuitWindow_data();
    void circuitWindow();
    void tracerAndItsWindows();
    void functionWindows();

private:
    // Returns an empty path when writeCircuitFile reports an error, that is, a non-empty message.
    QString write(const Circuit& c, const QString& name);
    // Holds the circuit files that the tests write, so every window opens its circuit from disk.
    QTemporaryDir dir_;
    ScreenshotFolder shots_;
    // Receives every message while the collector exists; each test ends by requiring it to be
    // empty.
    QStringList messages_;
    std::unique_ptr<corvessa::MessageCollector> collector_;
};

void ScreenshotsTest::initTestCase() {
    // The collector is created once for the whole run and writes into messages_.
    collector_ = std::make_unique<corvessa::MessageCollector>(messages_);
}

QString ScreenshotsTest::write(const Circuit& c, const QString& name) {
    const QString path = dir_.filePath(name);
    if (!writeCircuitFile(path.toStdString(), c).empty()) return {};
    return path;
}

// The rows set the gate style, whether the faulty sample is loaded with errors displayed, and the
// scale tag: 1 Half, 2 Normal, 4 Double.
void ScreenshotsTest::circuitWindow_data() {
    QTest::addColumn<bool>("ansi");
    QTest::addColumn<bool>("faults");
    QTest::addColumn<int>("scaleTag");
    QTest::newRow("distinctive") << false << false << 2;
    QTest::newRow("ansi") << true << false << 2;
    QTest::newRow("distinctive_errors") << false << true << 2;
    QTest::newRow("ansi_errors_half") << true << true << 1;
    QTest::newRow("distinctive_double") << false << false << 4;
}

void ScreenshotsTest::circuitWindow() {
    QFETCH(bool, ansi);
    QFETCH(bool, faults);
    QFETCH(int, scaleTag);
    // Every row writes "ten.CIR" into the same folder, overwriting the previous row's file.
    const QString path = write(faults ? samples::tenGatesWithFaults() : samples::tenGates(), "ten.CIR");
    QVERIFY(!path.isEmpty());
    TCircuitWin win(openRequest(path));
    win.resize(900, 560);
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    // The window starts with the Normal item checked, so only the half and double rows call
    // setScaleTag.
    if (scaleTag != 2) win.setScaleTag(scaleTag);
    // These actions are checkable and start unchecked, so trigger() turns each one on and runs its
    // lambda, which resyncs the look and repaints.
    win.command(CircuitCommand::GateNames)->trigger();
    if (ansi) win.command(CircuitCommand::AnsiGates)->trigger();
    if (faults) win.command(CircuitCommand::DisplayErrors)->trigger();
    const CircuitView& v = win.editor().view();
    // Maps a grid cell to a canvas pixel one scale step inside that cell. For example, with scale
    // 10 and no scroll, cell(24, 9) is (250, 100).
    const auto cell = [&v](int x, int y) {
        return QPoint((x - v.scrollX) * v.scale + v.scale, (y - v.scrollY) * v.scale + v.scale);
    };
    if (ansi) {
        // A gate refused left of the boundary: the red status text.
        win.toolButton(3)->click();
        press(win.canvas(), cell(5, 10));
        QCOMPARE(win.statusText(), QString("OUTSIDE  GATE  BOUNDARY"));
    } else {
        // The window starts with the Select tool, so this press selects the gate at that cell.
        press(win.canvas(), cell(24, 9));
        QCOMPARE(win.editor().selectedGate(), 5);
    }
    // The row's tag names the file, for example "circuit_window_ansi_errors_half.png".
    QVERIFY(shots_.save(win.grab().toImage(), QString("circuit_window_%1.png").arg(QTest::currentDataTag())));
    QVERIFY(messages_.isEmpty());
}

void ScreenshotsTest::tracerAndItsWindows() {
    // The tracer is built straight from the sample circuit, without a circuit window or a file.
    TTraceWin win(Tracer(samples::tenGates()), "ten.CIR", corvessa::GateStyle::Distinctive);
    win.resize(900, 520);
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    // Five clicks of step button 3 are expected to move the tracer from its start to row 5.
    for (int i = 0; i < 5; ++i) win.stepButton(3)->click();
    QCOMPARE(win.tracer().row(), 5);
    QVERIFY(shots_.save(win.grab().toImage(), "tracer_window_row5.png"));

    // The handler is registered before the click because the table dialog is modal and the click
    // does not return until the dialog closes; the handler closes it itself.
    onModal<TSimulateDlg>([this](TSimulateDlg* d) {
        // The short wait lets the dialog show before it is grabbed.
        QTest::qWait(20);
        shots_.save(d->grab().toImage(), "trace_table_lights.png");
        // After the alternate button the same dialog is grabbed again and saved as the digits
        // picture.
        d->alternateButton()->click();
        QTest::qWait(20);
        shots_.save(d->grab().toImage(), "trace_table_digits.png");
        d->closeButton()->click();
    });
    win.tableButton()->click();

    // The timing window is not modal, so the test reaches it through timingWindow() after the
    // click.
    win.timingButton()->click();
    TTimingWin* timing = win.timingWindow();
    QVERIFY(timing);
    QVERIFY(QTest::qWaitForWindowExposed(timing));
    timing->signalItem(1)->trigger();   // "Gate 10"
    timing->signalItem(11)->trigger();  // "Input A"
    // The signal items are triggered as a pair and grabbed, and the file is named for the signals
    // they leave unchecked.
    QVERIFY(shots_.save(timing->grab().toImage(), "timing_window_unchecked.png"));
    QVERIFY(messages_.isEmpty());
}

void ScreenshotsTest::functionWindows() {
    Circuit c = samples::tenGates();
    // Names are inputs 1..4 followed by the output, so the inputs become P, Q, R and S and the
    // output F.
    c.names = "PQRSF";
    const QString path = write(c, "names.CIR");
    // The window is never shown, yet both function dialogs still open modally over it.
    TCircuitWin win(openRequest(path));
    onModal<TBoolFun>([this](TBoolFun* d) {
        QTest::qWait(20);
        shots_.save(d->grab().toImage(), "boolean_function_window.png");
        shots_.save(d->copyPicture(), "boolean_function_window_copy.png");
        d->accept();
    });
    // mnBoolClick redraws, checks solveRefusal and then opens TBoolFun, which the handler above
    // grabs and accepts.
    win.mnBoolClick();
    onModal<TCircFun>([this](TCircFun* d) {
        QTest::qWait(20);
        shots_.save(d->grab().toImage(), "circuit_functions_window.png");
        shots_.save(d->copyPicture(), "circuit_functions_window_copy.png");
        d->accept();
    });
    // For this circuit, circuitFunctionsWindow is expected to pick the gate-functions window,
    // since the handler waits for a TCircFun.
    win.mnCircFunClick();
    QVERIFY(messages_.isEmpty());
}

QTEST_MAIN(ScreenshotsTest)
#include "screenshots_test.moc"

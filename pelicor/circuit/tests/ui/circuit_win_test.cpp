// The circuit window and the windows it opens: the user's path (gates placed, wired with a branch,
// overlapping wires selected in turn, gate 2 of 3 deleted and brought back, then the tracer with its
// table and timing diagram, the function windows, saving and reopening), the refusals in the status
// bar with their beep and flash, the "&Solve" menu's refusal boxes and hand-overs, the menus and
// their enabling, text items, names, copies and the close question.

#include "pelicor/circuit/ui/circuit_win.h"
#include "common/ui/alt_var_n_dlg.h"
#include "common/ui/char_win.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/messages.h"
#include "pelicor/circuit/model/circuit_file.h"
#include "pelicor/circuit/ui/bool_fun.h"
#include "pelicor/circuit/ui/circ_fun.h"
#include "pelicor/circuit/ui/simulate_dlg.h"
#include "pelicor/circuit/ui/timing_win.h"
#include "pelicor/circuit/ui/trace_win.h"
#include "pelicor/views/tests/ui/views_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>

// Registers FunctionHandOver with QVariant so that the multiplexer spy's argument can be read back
// with value<FunctionHandOver>().
Q_DECLARE_METATYPE(pelicor::FunctionHandOver)

using namespace pelicor;
using namespace pelicor::testing;

namespace {

// Counter 0 gives the title "Circuit: Noname0.CIR" checked in userPath. Counters 2 and 4 give
// Noname2.CIR and Noname4.CIR in later tests.
DocumentRequest newRequest(int counter = 0) {
    DocumentRequest r;
    r.kind = DocumentKind::Circuit;
    r.source = DocumentRequest::Source::New;
    r.caption = newDocumentCaption(DocumentKind::Circuit, counter);
    r.path = untitledDocumentName(DocumentKind::Circuit, counter);
    return r;
}

// The caption is "Circuit: " plus the path, which the title checks after saving and reopening
// expect.
DocumentRequest openRequest(const QString& path) {
    DocumentRequest r;
    r.kind = DocumentKind::Circuit;
    r.source = DocumentRequest::Source::Open;
    r.caption = "Circuit: " + path.toStdString();
    r.path = path.toStdString();
    return r;
}

// The canvas pixel in the middle of a grid cell, and the pixel of a point in fine units.
QPoint cellPoint(TCircuitWin& w, int x, int y) {
    // Cell x maps to (x - scrollX) * scale + scale pixels. At scale 12 with no scroll, cell (14,
    // 8) is pixel (180, 108).
    const CircuitView& v = w.editor().view();
    return {(x - v.scrollX) * v.scale + v.scale, (y - v.scrollY) * v.scale + v.scale};
}
QPoint finePoint(TCircuitWin& w, int fx, int fy) {
    const CircuitView& v = w.editor().view();
    // Twenty fine units make one cell. At scale 12 with no scroll, fine point (200, 165) is pixel
    // (120, 99), with the division truncating.
    return {(fx - 20 * v.scrollX) * v.scale / 20, (fy - 20 * v.scrollY) * v.scale / 20};
}

// A press then a release on the same pixel, so the canvas sees one click.
void clickCell(TCircuitWin& w, int x, int y) {
    press(w.canvas(), cellPoint(w, x, y));
    release(w.canvas(), cellPoint(w, x, y));
}
void clickFine(TCircuitWin& w, int fx, int fy) {
    press(w.canvas(), finePoint(w, fx, fy));
    release(w.canvas(), finePoint(w, fx, fy));
}

// The printer every Evaluator window prints on.
struct PrinterAccess : TDocumentWin {
    using TDocumentWin::printer;
};

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    // An unreadable file gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A and B into an AND gate, A's complement by a NOT gate, both into an OR gate that feeds the output.
Circuit smallCircuit() {
    Circuit c;
    // Gate kinds 2, 1 and 3 sit at cells (14, 8), (14, 16) and (26, 11), where userPath places
    // them with tool buttons 2, 1 and 3. Each gate's third list holds the numbers of the wires
    // that end at it, matching the wire destinations below.
    c.gates = {Gate{2, {100, 200, 0, 0}, {1, 2, 0, 0}, 14, 8}, Gate{1, {100, 0, 0, 0}, {4, 0, 0, 0}, 14, 16},
               Gate{3, {1, 2, 0, 0}, {3, 5, 0, 0}, 26, 11}};
    // Each wire is its destination (a gate number or kOutputDestination) followed by its points in
    // fine units. Wire 4, the branch, starts on wire 1 at (140, 165) and runs along it to (200,
    // 165) before turning down.
    c.wires = {{1, {{140, 165}, {280, 165}}},
               {1, {{100, 175}, {280, 175}}},
               {3, {{332, 180}, {332, 225}, {525, 225}}},
               {2, {{140, 165}, {200, 165}, {200, 340}, {280, 340}}},
               {3, {{349, 340}, {349, 235}, {530, 235}}},
               {kOutputDestination, {{572, 240}, {572, 300}, {690, 300}}}};
    // The OR gate, gate 3, feeds the output through the sixth wire.
    c.outputSource = 3;
    c.outputWire = 6;
    return c;
}

}  // namespace

// init and cleanup run around each slot, so every test starts with a fresh folder, an empty
// message list and no file dialog hook.
class CircuitWinTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void userPath();
    void refusalsInTheStatusBar();
    void solveRefusals_data();
    void solveRefusals();
    void solveHandOvers();
    void menusAndEnabling();
    void scalesAndScrollRanges_data();
    void scalesAndScrollRanges();
    void textItems();
    void namesAndSwap();
    void copiesAsBitmapAndMetafile();
    void closeQuestionAndFailedOpen();
    void tracerWindowOnItsOwn();

private:
    // Boxes are recorded; questions get this answer from now on.
    void answer(int button) {
        // The explicit reset destroys the old collector before the new one is built, so two never
        // exist at once. The new one keeps recording into messages_.
        collector_.reset();
        collector_ = std::make_unique<corvessa::MessageCollector>(messages_, button);
    }

    // A new temporary folder per test, removed along with it.
    std::unique_ptr<QTemporaryDir> dir_;
    QStringList messages_;
    std::unique_ptr<corvessa::MessageCollector> collector_;
};

void CircuitWinTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    messages_.clear();
    collector_ = std::make_unique<corvessa::MessageCollector>(messages_);
}

void CircuitWinTest::cleanup() {
    collector_.reset();
    // Clearing the hook keeps one test's file dialog answers from reaching the next.
    corvessa::setFileDialogHook({});
}

void CircuitWinTest::userPath() {
    TCircuitWin win(newRequest());
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    QCOMPARE(win.windowTitle(), QString("Circuit: Noname0.CIR"));
    QCOMPARE(win.firstHintTopic(), 3);
    // A new window starts with the select tool, which is tool button 10 in menusAndEnabling.
    QCOMPARE(win.editor().tool(), CircuitTool::Select);
    // Counts beeps from here on; the whole edit path below must cause none.
    BeepCounter beeps;

    // Three gates: an AND, a NOT under it, an OR to their right.
    win.toolButton(2)->click();
    clickCell(win, 14, 8);
    win.toolButton(1)->click();
    clickCell(win, 14, 16);
    win.toolButton(3)->click();
    clickCell(win, 26, 11);
    QCOMPARE(win.circuit().gateCount(), 3);
    // The first change marks the window modified and enables Undo.
    QCOMPARE(win.modifiedText(), QString("Modified"));
    QVERIFY(win.command(CircuitCommand::Undo)->isEnabled());

    // Wires: A and B into the AND gate, its output into the OR gate; a branch off A's wire into the
    // NOT gate, the NOT gate into the OR gate, the OR gate to the output.
    win.toolButton(9)->click();
    QCOMPARE(win.editor().tool(), CircuitTool::Wire);
    // Starts a wire, and End Connector is enabled while it runs.
    clickCell(win, 6, 8);  // the rail of A (column 7)
    QVERIFY(win.editor().drawingWire());
    QVERIFY(win.command(CircuitCommand::EndConnector)->isEnabled());
    // The pending segment follows the mouse.
    move(win.canvas(), cellPoint(win, 10, 8));
    QVERIFY(win.editor().overlay().bandEnd.has_value());
    // Clicking the gate's cell ends the wire at one of its inputs and stops the drawing.
    clickCell(win, 14, 8);
    QVERIFY(!win.editor().drawingWire());
    clickCell(win, 4, 8);  // B
    clickCell(win, 14, 8);
    // Cell 16 is two to the right of the gate at 14, so this starts a wire from the AND gate's
    // output. Cells (16, 16) and (28, 11) do the same for the NOT and OR gates.
    clickCell(win, 16, 8);  // the AND gate's output
    clickCell(win, 26, 11);
    // A fine-unit click on A's wire starts the branch that becomes wire 4, without ending the wire
    // in progress.
    clickFine(win, 200, 165);  // on A's wire: a branch
    QVERIFY(win.editor().drawingWire());
    clickCell(win, 14, 16);
    clickCell(win, 16, 16);
    clickCell(win, 26, 11);
    clickCell(win, 28, 11);
    // The last wire ends on the output. Comparing with smallCircuit then covers gates, wires,
    // their numbering and the output fields at once.
    clickCell(win, 34, 14);
    QCOMPARE(beeps.count(), 0);
    QCOMPARE(win.circuit(), smallCircuit());

    // Where the branch runs along its trunk, clicks select the two wires in turn.
    win.toolButton(10)->click();
    QVERIFY(!win.deleteButton()->isEnabled());
    QList<int> selected;
    for (int i = 0; i < 3; ++i) {
        // (170, 165) lies on wire 1, which runs from x 140 to 280 at y 165, and also on wire 4,
        // which runs from 140 to 200 there. Each click therefore moves to the next wire: 1, 4,
        // then 1 again.
        clickFine(win, 170, 165);
        selected << win.editor().selectedWire();
    }
    QCOMPARE(selected, (QList<int>{1, 4, 1}));
    QVERIFY(win.deleteButton()->isEnabled());

    // Gate 2 of 3 goes; the OR gate becomes gate 2 and still feeds the output.
    const Circuit before = win.circuit();
    clickCell(win, 14, 16);
    // The click on the NOT gate's cell selects it as gate 2.
    QCOMPARE(win.editor().selectedGate(), 2);
    win.deleteButton()->click();
    QCOMPARE(win.circuit().gateCount(), 2);
    // Deleting gate 2 renumbers the OR gate from 3 to 2. The output source follows it, and so does
    // wire 3, which runs from the AND gate to the OR gate.
    QCOMPARE(win.circuit().gate(2).kind, 3);
    QCOMPARE(win.circuit().outputSource, 2);
    QCOMPARE(win.circuit().wire(3).destination, 2);
    QVERIFY(!win.deleteButton()->isEnabled());
    // One undo restores the whole circuit from before the deletion and leaves Undo disabled, even
    // though many edits came before it.
    win.command(CircuitCommand::Undo)->trigger();
    QCOMPARE(win.circuit(), before);
    QVERIFY(!win.command(CircuitCommand::Undo)->isEnabled());

    // The tracer: its own copy of the circuit; the snapshot becomes the undo state.
    TDocumentWin* opened = nullptr;
    // windowOpened hands over the new window. The test takes ownership so that the tracer is
    // deleted when the test ends.
    connect(&win, &TDocumentWin::windowOpened, this, [&opened](TDocumentWin* w) { opened = w; });
    win.command(CircuitCommand::Trace)->trigger();
    auto* tracer = qobject_cast<TTraceWin*>(opened);
    QVERIFY(tracer);
    std::unique_ptr<TTraceWin> owner(tracer);
    QCOMPARE(tracer->windowTitle(), QString("Logic Tracer: Noname0.CIR"));
    QCOMPARE(tracer->firstHintTopic(), 47);
    QVERIFY(win.command(CircuitCommand::Undo)->isEnabled());
    tracer->show();
    QVERIFY(QTest::qWaitForWindowExposed(tracer));
    // At row 0 the AND gate gives 0 and the NOT gate gives 1, so the OR gate gives 1.
    QCOMPARE(tracer->tracer().levels().output, 1);  // A = 0: the NOT gate's 1
    // x 98 lies between the x values 89 and 107 that Tracer::switchAt maps to input 1.
    press(tracer->canvas(), {98, 10});              // the switch of A
    QCOMPARE(tracer->tracer().inputs()[0], 1);
    // With A at 1 and B at 0, the AND gate and the NOT gate both give 0.
    QCOMPARE(tracer->tracer().levels().output, 0);
    // Button 4 goes to the last row, button 3 stays there, and button 2 steps back to row 14. Row
    // 14 has A at 0 and B at 1, so the NOT gate makes the output 1 again.
    tracer->stepButton(4)->click();
    QCOMPARE(tracer->tracer().row(), 15);
    tracer->stepButton(3)->click();
    QCOMPARE(tracer->tracer().row(), 15);
    tracer->stepButton(2)->click();
    QCOMPARE(tracer->tracer().row(), 14);
    QCOMPARE(tracer->tracer().levels().output, 1);

    // The all-inputs table: gate numbers shown while it is open, lights or digits, text copy.
    tracer->numbersButton()->click();
    QVERIFY(!tracer->tracer().showNumbers());
    bool sawTable = false;
    // The handler is registered before the click that opens the dialog, and the checks inside it
    // run while the dialog is open.
    onModal<TSimulateDlg>([&](TSimulateDlg* d) {
        sawTable = true;
        QCOMPARE(d->windowTitle(), QString("Trace of ALL Inputs"));
        QVERIFY(tracer->tracer().showNumbers());
        QVERIFY(!d->alternate());
        const QImage lights = d->picture();
        d->alternateButton()->click();
        QVERIFY(d->alternate());
        // The alternate style draws a different picture.
        QVERIFY(d->picture() != lights);
        d->copyButton()->click();
        // The bitmap copy has the table picture's size. The text copy that follows replaces the
        // clipboard contents, which are checked after the dialog closes.
        QCOMPARE(QApplication::clipboard()->image().size(), d->picture().size());
        d->command(SimulateCommand::CopyText)->trigger();
        d->closeButton()->click();
    });
    tracer->tableButton()->click();
    QVERIFY(sawTable);
    // Closing the table restores the numbers setting and leaves the row at 14.
    QVERIFY(!tracer->tracer().showNumbers());
    QCOMPARE(tracer->tracer().row(), 14);
    const QString text = QApplication::clipboard()->text();
    QVERIFY(
        text.startsWith("\tINPUTS\tOUTPUTS\r\nHEX\tD\tC\tB\tA\t1\t2\t3\tZ\r\n0\t0\t0\t0\t0\t0\t1\t1\t1\r\n"));

    // The timing diagram: a signal unchecked closes its row.
    tracer->timingButton()->click();
    TTimingWin* timing = tracer->timingWindow();
    QVERIFY(timing);
    QCOMPARE(timing->windowTitle(), QString("Digital Logic Timing"));
    // Eight signals: the output, three gates and four inputs.
    QCOMPARE(timing->signalList().size(), std::size_t(8));
    const int fullHeight = timing->picture().height();
    // Item 4 is "Input A" in the menu order that timingSignals gives.
    timing->signalItem(4)->trigger();  // "Input A"
    QVERIFY(!timing->signalItem(4)->isChecked());
    QVERIFY(timing->picture().height() < fullHeight);
    // Add All checks every signal again, which brings the height back.
    timing->command(TimingCommand::AddAll)->trigger();
    QCOMPARE(timing->picture().height(), fullHeight);
    timing->close();
    // QTRY_VERIFY polls until the tracer no longer reports the closed window.
    QTRY_VERIFY(!tracer->timingWindow());

    // The function windows.
    bool sawFunction = false;
    onModal<TBoolFun>([&](TBoolFun* d) {
        sawFunction = true;
        QCOMPARE(d->windowTitle(), QString("Boolean Function: Noname0.CIR"));
        QCOMPARE(d->drawing().deepest, 1);
        // The horizontal scroll extent is the width the drawing reports as its scroll range.
        QCOMPARE(d->scrollExtent().width(), d->drawing().scrollRange);
        d->button(FunctionDialog::Button::Copy)->click();
        QCOMPARE(QApplication::clipboard()->image().size(), d->copyPicture().size());
        d->command(BoolFunCommand::CopyText)->trigger();
        d->button(FunctionDialog::Button::Close)->click();
    });
    win.command(CircuitCommand::BooleanFunction)->trigger();
    QVERIFY(sawFunction);
    // This is the Boolean function's text copy. The square brackets around A mark its complement
    // from the NOT gate, in the same notation as [A*B] for a NAND.
    QCOMPARE(QApplication::clipboard()->text(), QString("Z = (A*B)+[A]"));
    bool sawGates = false;
    onModal<TCircFun>([&](TCircFun* d) {
        sawGates = true;
        QCOMPARE(d->windowTitle(), QString("Circuit Functions: Noname0.CIR"));
        QCOMPARE(d->picture().size(), QSize(1024, 42 * 4));
        // The scroll extent matches the scroll sizes the drawing reports.
        QCOMPARE(d->scrollExtent(), QSize(d->drawing().scrollX, d->drawing().scrollY));
        d->button(FunctionDialog::Button::Copy)->click();
        QCOMPARE(QApplication::clipboard()->image().size(), d->copyPicture().size());
        bool asked = false;
        // A nested handler for the print dialog opened from inside the functions dialog. Rejecting
        // it prints nothing.
        onModal<QPrintDialog>([&asked](QPrintDialog* p) {
            asked = true;
            p->reject();
        });
        d->button(FunctionDialog::Button::Print)->click();
        QVERIFY(asked);
        d->button(FunctionDialog::Button::Close)->click();
    });
    win.command(CircuitCommand::CircuitFunctions)->trigger();
    QVERIFY(sawGates);
    // No message box came up along the whole path.
    QVERIFY(messages_.isEmpty());

    // "&Save" of an untitled circuit asks for a name; reopened, it is the same circuit, and saved
    // again the same bytes.
    const QString path = dir_->filePath("path.CIR");
    QString filter;
    // Save dialogs get the path and any other dialog gets an empty answer. The filter string is
    // kept for the check below.
    corvessa::setFileDialogHook([&](corvessa::FileDialogKind kind, const QString& f, const QString&) {
        filter = f;
        return kind == corvessa::FileDialogKind::Save ? path : QString();
    });
    // An untitled circuit asks for a name before it is written.
    QVERIFY(win.mnSaveClick());
    QCOMPARE(filter, QString("Circuit (*.CIR)|*.CIR|All Files (*.*)|*.*"));
    QCOMPARE(win.windowTitle(), "Circuit: " + path);
    // Saving clears the modified text, and the title takes the new path.
    QCOMPARE(win.modifiedText(), QString());
    // Opened from the saved file, the circuit equals the edited one.
    TCircuitWin reopened(openRequest(path));
    QCOMPARE(reopened.circuit(), win.circuit());
    QCOMPARE(reopened.windowTitle(), "Circuit: " + path);
    const QString again = dir_->filePath("again.CIR");
    corvessa::setFileDialogHook(
        [&](corvessa::FileDialogKind, const QString&, const QString&) { return again; });
    QVERIFY(reopened.mnSaveAsClick());
    // Save As writes the same bytes, and both equal circuitFileBytes for smallCircuit, so the
    // window writes what the model's writer gives.
    QCOMPARE(fileBytes(again), fileBytes(path));
    QCOMPARE(fileBytes(path), QByteArray::fromStdString(circuitFileBytes(smallCircuit())));
    QVERIFY(messages_.isEmpty());
}

void CircuitWinTest::refusalsInTheStatusBar() {
    TCircuitWin win(newRequest());
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    BeepCounter beeps;
    win.toolButton(2)->click();
    // With the AND tool, cell (8, 10) is refused while (9, 10) is accepted.
    clickCell(win, 8, 10);
    QCOMPARE(win.statusText(), QString("OUTSIDE  GATE  BOUNDARY"));
    // The refusal text is drawn red, with one beep and no gate placed.
    QCOMPARE(win.statusLabel()->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(beeps.count(), 1);
    QCOMPARE(win.circuit().gateCount(), 0);
    clickCell(win, 9, 10);
    QCOMPARE(win.statusText(), QString());  // the next click clears it
    QCOMPARE(win.circuit().gateCount(), 1);

    // Overlapping another gate: the text and a green flash around the gate, gone after 100 ms.
    clickCell(win, 13, 10);
    QCOMPARE(win.statusText(), QString("OVERLAPS  LOGIC  GATE  1"));
    QCOMPARE(beeps.count(), 2);
    QVERIFY(win.flashing());
    QVERIFY(win.editor().overlay().flash.has_value());
    // QTRY_VERIFY waits for the flash to end on its own.
    QTRY_VERIFY(!win.editor().overlay().flash.has_value());
    clickCell(win, 14, 10);
    QCOMPARE(win.circuit().gateCount(), 2);
    // Cell (33, 13) overlaps the output, which the last wire in userPath reached at (34, 14).
    clickCell(win, 33, 13);
    QCOMPARE(win.statusText(), QString("OVERLAPS  OUTPUT  "));
    QCOMPARE(beeps.count(), 3);
    QVERIFY(win.flashing());

    // Choosing a tool hides the message; a fifth wire into an AND gate is refused.
    win.toolButton(9)->click();
    QCOMPARE(win.statusText(), QString());
    // Four wires, from columns 0, 2, 4 and 6 into the AND gate at (9, 10), use all four of its
    // inputs.
    for (int rail = 0; rail < 4; ++rail) {
        clickCell(win, rail * 2, 10);
        clickCell(win, 9, 10);
    }
    QCOMPARE(win.circuit().gate(1).connectedInputs(), 4);
    // The fifth wire, from column 1, is refused at the gate, and the wire stays in progress.
    clickCell(win, 1, 10);
    clickCell(win, 9, 10);
    QCOMPARE(win.statusText(), QString("LIMIT  REACHED  ON  GATE  INPUTS"));
    QCOMPARE(beeps.count(), 4);
    // Esc abandons the wire in progress, as the popup's item does.
    QVERIFY(win.editor().drawingWire());
    QTest::keyClick(win.canvas(), Qt::Key_Escape);
    QVERIFY(!win.editor().drawingWire());
    // A new wire, this time ended by the End Connector command.
    clickCell(win, 3, 12);
    QVERIFY(win.editor().drawingWire());
    win.command(CircuitCommand::EndConnector)->trigger();
    QVERIFY(!win.editor().drawingWire());

    // The Delete key deletes the selection.
    win.toolButton(10)->click();
    // The select tool picks gate 2, the one at column 14.
    clickCell(win, 14, 10);
    QCOMPARE(win.editor().selectedGate(), 2);
    QTest::keyClick(win.canvas(), Qt::Key_Delete);
    QCOMPARE(win.circuit().gateCount(), 1);
    QVERIFY(messages_.isEmpty());
}

void CircuitWinTest::solveRefusals_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("noOutput");
    // One row per Solve command, each with the text it shows when no output is connected. The
    // exclamation mark varies between commands, so each row carries its own text.
    const struct {
        const char* name;
        CircuitCommand command;
        const char* text;
    } rows[] = {{"boolean", CircuitCommand::BooleanFunction, "No Output Specified!"},
                {"trace", CircuitCommand::Trace, "No Output Specified!"},
                {"kmap", CircuitCommand::TruthTable, "No Output Specified"},
                {"mux", CircuitCommand::Multiplexer, "No Output Specified"},
                {"functions", CircuitCommand::CircuitFunctions, "No Output Specified!"}};
    // The command goes into an int column, which is the type QFETCH reads back.
    for (const auto& r : rows) QTest::newRow(r.name) << static_cast<int>(r.command) << QString(r.text);
}

void CircuitWinTest::solveRefusals() {
    QFETCH(int, command);
    QFETCH(QString, noOutput);
    const auto id = static_cast<CircuitCommand>(command);
    // An AND gate with one input feeding the output fails the check; without its output wire the
    // output is not connected.
    Circuit faulty;
    // One AND gate with a single input wire, its output wired to the output.
    faulty.gates = {Gate{2, {100, 0, 0, 0}, {1, 0, 0, 0}, 14, 8}};
    faulty.wires = {{1, {{140, 165}, {280, 165}}},
                    {kOutputDestination, {{332, 180}, {332, 300}, {690, 300}}}};
    faulty.outputSource = 1;
    faulty.outputWire = 2;
    Circuit unconnected = faulty;
    // Dropping the output wire and clearing the source and wire number leaves the output
    // unconnected.
    unconnected.wires.pop_back();
    unconnected.outputSource = kNoSource;
    unconnected.outputWire = 0;
    // The unconnected circuit gets the command's no-output text and the faulty one gets "Errors
    // Detected in Circuit!". In each case it is the only message box.
    for (const auto& [c, expected] :
         {std::pair{unconnected, noOutput}, std::pair{faulty, QString("Errors Detected in Circuit!")}}) {
        const QString path = dir_->filePath("f.CIR");
        // writeCircuitFile returns an empty string when it has written the file.
        QVERIFY(writeCircuitFile(path.toStdString(), c).empty());
        TCircuitWin win(openRequest(path));
        bool opened = false;
        // The K-map opener is replaced so the test sees whether the truth-table hand-over happens.
        win.setKMapOpener([&](const FunctionHandOver&) { opened = true; });
        QSignalSpy mux(&win, &TDocumentWin::multiplexerRequested);
        QSignalSpy trace(&win, &TDocumentWin::windowOpened);
        messages_.clear();
        win.command(id)->trigger();
        QCOMPARE(messages_, QStringList{expected});
        QVERIFY(!opened);
        QCOMPARE(mux.count() + trace.count(), 0);
        // A refused command leaves no undo state, unlike Trace in userPath.
        QVERIFY(!win.command(CircuitCommand::Undo)->isEnabled());
    }
}

void CircuitWinTest::solveHandOvers() {
    const QString path = dir_->filePath("small.CIR");
    QVERIFY(writeCircuitFile(path.toStdString(), smallCircuit()).empty());
    TCircuitWin win(openRequest(path));
    QVERIFY(messages_.isEmpty());
    QList<FunctionHandOver> kmap;
    win.setKMapOpener([&](const FunctionHandOver& f) { kmap << f; });
    win.command(CircuitCommand::TruthTable)->trigger();
    QCOMPARE(kmap.size(), 1);
    QCOMPARE(kmap[0].source, path.toStdString());
    // Z = A*B + not A over rows 0 to 15, with A as the lowest bit. Rows 0, 2 and 3 give 1 and row
    // 1 gives 0, so the values are "1011" four times. inputCount is 2 while the values still span
    // all sixteen rows.
    QCOMPARE(kmap[0].values, std::string("1011101110111011"));
    QCOMPARE(kmap[0].inputCount, 2);
    QSignalSpy mux(&win, &TDocumentWin::multiplexerRequested);
    win.command(CircuitCommand::Multiplexer)->trigger();
    QCOMPARE(mux.count(), 1);
    // The multiplexer request carries the same values in its signal argument.
    QCOMPARE(mux[0][0].value<FunctionHandOver>().values, std::string("1011101110111011"));

    // "Circuit &Functions" on a circuit without gates shows the Boolean function window.
    Circuit rail;
    // No gates: the only wire runs straight to the output.
    rail.wires = {{kOutputDestination, {{120, 300}, {690, 300}}}};
    rail.outputSource = 250;
    rail.outputWire = 1;
    const QString railPath = dir_->filePath("rail.CIR");
    QVERIFY(writeCircuitFile(railPath.toStdString(), rail).empty());
    TCircuitWin railWin(openRequest(railPath));
    bool sawFunction = false;
    onModal<TBoolFun>([&](TBoolFun* d) {
        sawFunction = true;
        QCOMPARE(d->windowTitle(), "Boolean Function: " + railPath);
        d->accept();
    });
    // With no gates, Circuit Functions shows the Boolean function window, titled with the file's
    // path.
    railWin.command(CircuitCommand::CircuitFunctions)->trigger();
    QVERIFY(sawFunction);
}

void CircuitWinTest::menusAndEnabling() {
    TCircuitWin win(newRequest(4));
    const struct {
        CircuitCommand id;
        const char* caption;
        const char* key;
    } items[] = {{CircuitCommand::Save, "&Save", "Ctrl+S"},
                 {CircuitCommand::SaveAs, "Save &As...", ""},
                 {CircuitCommand::Print, "&Print", ""},
                 {CircuitCommand::Undo, "&Undo last change", "Ctrl+Z"},
                 {CircuitCommand::CopyBitmap, "&Copy Circuit as Bitmap", "Ctrl+C"},
                 {CircuitCommand::CopyMetafile, "Copy Circuit as &Metafile", "Ctrl+M"},
                 {CircuitCommand::Redraw, "&Redraw Circuit", "Ctrl+R"},
                 {CircuitCommand::ScaleHalf, "&Half", ""},
                 {CircuitCommand::ScaleNormal, "&Normal", ""},
                 {CircuitCommand::ScaleDouble, "&Double", ""},
                 {CircuitCommand::VariableNames, "&Variable Names ...", ""},
                 {CircuitCommand::SwapVariables, "&Swap Display Order of Variables (MSB to LSB)", ""},
                 {CircuitCommand::DisplayErrors, "&Display Circuit Errors", "Ctrl+D"},
                 {CircuitCommand::GateNames, "Display Gate &Names", "Ctrl+N"},
                 {CircuitCommand::AnsiGates, "Display in ANSI &Gates", "Ctrl+G"},
                 {CircuitCommand::Multiplexer, "Implement by a &MUX", "Ctrl+I"},
                 {CircuitCommand::Trace, "Tr&ace Circuit", "Ctrl+A"},
                 {CircuitCommand::BooleanFunction, "&Boolean Function", "Ctrl+B"},
                 {CircuitCommand::CircuitFunctions, "Circuit &Functions", "Ctrl+F"},
                 {CircuitCommand::TruthTable, "&Truth Table && K-Map", "Ctrl+T"},
                 {CircuitCommand::EndConnector, "End Connector - Esc", ""}};
    for (const auto& item : items) {
        // QVERIFY2 stops before text() is read on a missing command and names its caption.
        QVERIFY2(win.command(item.id), item.caption);
        QCOMPARE(win.command(item.id)->text(), QString(item.caption));
        QCOMPARE(win.command(item.id)->shortcut(), QKeySequence(item.key));
    }
    QStringList titles;
    for (QMenu* m : win.menus()) titles << m->title();
    // Five menus, in this order.
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "Sca&le", "&Solve", "&Variables"}));
    QCOMPARE(win.command(CircuitCommand::CopyBitmap)->data().toInt(), 1);
    QCOMPARE(win.command(CircuitCommand::Print)->data().toInt(), 2);
    QCOMPARE(win.command(CircuitCommand::EndConnector)->data().toInt(), 1);
    // Normal scale starts checked, and the three display options start checkable and off.
    QVERIFY(win.command(CircuitCommand::ScaleNormal)->isChecked());
    for (CircuitCommand id :
         {CircuitCommand::DisplayErrors, CircuitCommand::GateNames, CircuitCommand::AnsiGates})
        QVERIFY(win.command(id)->isCheckable() && !win.command(id)->isChecked());

    // Enabled only while there is something to act on.
    QVERIFY(!win.command(CircuitCommand::Undo)->isEnabled());
    QVERIFY(!win.deleteButton()->isEnabled());
    QVERIFY(!win.command(CircuitCommand::EndConnector)->isEnabled());

    // The tool bar: one button down, the hints, the gate glyphs switching with the style.
    QVERIFY(win.toolButton(10)->isChecked());
    QCOMPARE(win.toolButton(1)->toolTip(), QString("Selects the type of Gate to Place"));
    QCOMPARE(win.toolButton(7)->toolTip(), QString("Selects the type of Gate to Place"));
    QCOMPARE(win.toolButton(8)->toolTip(), QString("Move Gates, Inputs, or Output"));
    QCOMPARE(win.toolButton(9)->toolTip(), QString("Connect Gates, Inputs, and Outputs"));
    QCOMPARE(win.toolButton(10)->toolTip(), QString("Modify the Input State"));
    QCOMPARE(win.toolButton(11)->toolTip(), QString("Places Text"));
    QCOMPARE(win.deleteButton()->toolTip(), QString("Deletes placed Gates"));
    win.toolButton(8)->click();
    // Choosing Move raises button 10 and shows the size-all cursor on the canvas.
    QVERIFY(win.toolButton(8)->isChecked() && !win.toolButton(10)->isChecked());
    QCOMPARE(win.canvas()->cursor().shape(), Qt::SizeAllCursor);
    // Button 2's icon at 24 × 24, kept to compare after the style changes.
    const QImage distinctive = win.toolButton(2)->icon().pixmap(24, 24).toImage();
    win.command(CircuitCommand::AnsiGates)->trigger();
    QCOMPARE(win.look().style, corvessa::GateStyle::Rectangular);
    QVERIFY(win.toolButton(2)->icon().pixmap(24, 24).toImage() != distinctive);
    win.command(CircuitCommand::GateNames)->trigger();
    win.command(CircuitCommand::DisplayErrors)->trigger();
    // Gate names and errors both switch on from their commands.
    QVERIFY(win.look().showNumbers && win.look().showErrors);

    // The main window's grid option.
    QVERIFY(win.look().grid);
    // setDrawGrid turns the window's grid off.
    win.setDrawGrid(false);
    QVERIFY(!win.look().grid);

    // "&Save" and "Save &As..." leave an empty circuit alone.
    int dialogs = 0;
    corvessa::setFileDialogHook([&](corvessa::FileDialogKind, const QString&, const QString&) {
        ++dialogs;
        return dir_->filePath("empty.CIR");
    });
    // Save of an empty circuit returns false without a dialog. Save As shows one dialog but still
    // writes nothing, and the title keeps Noname4.
    QVERIFY(!win.mnSaveClick());
    QCOMPARE(dialogs, 0);
    QVERIFY(!win.mnSaveAsClick());
    QCOMPARE(dialogs, 1);
    QVERIFY(!QFile::exists(dir_->filePath("empty.CIR")));
    QCOMPARE(win.windowTitle(), QString("Circuit: Noname4.CIR"));
}

void CircuitWinTest::scalesAndScrollRanges_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QList<int>>("ranges");
    // Each row holds the scale in pixels per cell, then the horizontal minimum and maximum, then
    // the vertical ones.
    QTest::newRow("half") << static_cast<int>(CircuitCommand::ScaleHalf) << 6 << QList<int>{0, 10, -7, 4};
    QTest::newRow("normal") << static_cast<int>(CircuitCommand::ScaleNormal) << 12
                            << QList<int>{0, 60, -3, 38};
    QTest::newRow("double") << static_cast<int>(CircuitCommand::ScaleDouble) << 24
                            << QList<int>{0, 80, -1, 60};
}

void CircuitWinTest::scalesAndScrollRanges() {
    QFETCH(int, command);
    QFETCH(int, scale);
    QFETCH(QList<int>, ranges);
    TCircuitWin win(newRequest());
    // The bars drive the view's scroll, so setting them first shows that a scale change resets
    // them.
    win.horizontalBar()->setValue(7);
    win.verticalBar()->setValue(5);
    QCOMPARE(win.editor().view().scrollX, 7);
    win.command(static_cast<CircuitCommand>(command))->trigger();
    QVERIFY(win.command(static_cast<CircuitCommand>(command))->isChecked());
    QCOMPARE(win.editor().view().scale, scale);
    QCOMPARE((QList<int>{win.horizontalBar()->minimum(), win.horizontalBar()->maximum(),
                         win.verticalBar()->minimum(), win.verticalBar()->maximum()}),
             ranges);
    // After the change the horizontal bar is at 0 and the vertical bar is at its minimum, for
    // example -7 at half scale.
    QCOMPARE(win.horizontalBar()->value(), 0);
    QCOMPARE(win.verticalBar()->value(), ranges[2]);
    // A click lands on the cell the rule gives at this scale.
    win.toolButton(2)->click();
    win.horizontalBar()->setValue(2);
    // At normal scale with scrollX 2 and scrollY -3, cell (20, 12) is pixel ((20 - 2) * 12 + 12,
    // (12 + 3) * 12 + 12) = (228, 192). The gate still lands on (20, 12).
    clickCell(win, 20, 12);
    QCOMPARE(win.circuit().gate(1).x, 20);
    QCOMPARE(win.circuit().gate(1).y, 12);
}

void CircuitWinTest::textItems() {
    TCircuitWin win(newRequest());
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    win.toolButton(11)->click();
    // The text tool shows the I-beam cursor.
    QCOMPARE(win.canvas()->cursor().shape(), Qt::IBeamCursor);
    bool sawPicker = false;
    onModal<corvessa::TCharWin>([&](corvessa::TCharWin* d) {
        sawPicker = true;
        QCOMPARE(d->windowTitle(), QString("Input Text String"));
        // The picker opens empty at size index 2.
        QCOMPARE(d->sizeIndex(), 2);
        QCOMPARE(d->text(), std::string());
        d->setText("Half adder");
        d->setSizeIndex(4);
        d->accept();
    });
    clickFine(win, 400, 500);
    QVERIFY(sawPicker);
    QCOMPARE(win.circuit().texts.size(), std::size_t(1));
    const TextItem item = win.circuit().texts[0];
    QCOMPARE(item.text, std::string("Half adder"));
    // Size index 4 is stored as style 50.
    QCOMPARE(item.style, 50);
    // The click's y of 500 is stored as 484, 16 fine units higher.
    QCOMPARE(item.y, 500 - 16);

    // Cancel places nothing.
    onModal<corvessa::TCharWin>([](corvessa::TCharWin* d) { d->reject(); });
    // Cancelling the picker places no text.
    clickFine(win, 400, 800);
    QCOMPARE(win.circuit().texts.size(), std::size_t(1));

    // A double click on the selected text opens the picker with its text and size.
    win.toolButton(10)->click();
    // A point 10 fine units right of and below the item's stored position falls on the text.
    const QPoint onText = finePoint(win, item.x + 10, item.y + 10);
    press(win.canvas(), onText);
    release(win.canvas(), onText);
    QCOMPARE(win.editor().selectedText(), 0);
    onModal<corvessa::TCharWin>([](corvessa::TCharWin* d) {
        QCOMPARE(d->text(), std::string("Half adder"));
        QCOMPARE(d->sizeIndex(), 4);
        d->setText("Full adder");
        d->setSymbolFont(true);
        d->accept();
    });
    // The double-click event is sent to the canvas directly.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(onText), win.canvas()->mapToGlobal(QPointF(onText)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(win.canvas(), &dbl);
    QCOMPARE(win.circuit().texts[0].text, std::string("Full adder"));
    // The symbol font at size index 4 gives style 51 instead of 50.
    QCOMPARE(win.circuit().texts[0].style, 51);
}

void CircuitWinTest::namesAndSwap() {
    TCircuitWin win(newRequest());
    onModal<corvessa::TAltVarNDlg>([](corvessa::TAltVarNDlg* d) {
        // The dialog starts from the default output name Z.
        QCOMPARE(d->outputName(), 'Z');
        d->setNames('F', {'P', 'Q', 'R', 'S'});
        d->accept();
    });
    win.command(CircuitCommand::VariableNames)->trigger();
    // Names are stored as the four inputs followed by the output.
    QCOMPARE(win.circuit().names, std::string("PQRSF"));
    QCOMPARE(win.modifiedText(), QString("Modified"));
    win.command(CircuitCommand::SwapVariables)->trigger();
    // Swap reverses the four inputs and keeps the output last, so PQRS becomes SRQP.
    QCOMPARE(win.circuit().names, std::string("SRQPF"));
    QCOMPARE(messages_,
             QStringList{"Note: The Input Variable have been swapped,\r      but wires to the inputs "
                         "have NOT been altered.\r      Check circuit, and UNDO if necessary"});
    // Undo restores the names from before the swap.
    win.command(CircuitCommand::Undo)->trigger();
    QCOMPARE(win.circuit().names, std::string("PQRSF"));
}

void CircuitWinTest::copiesAsBitmapAndMetafile() {
    const QString path = dir_->filePath("small.CIR");
    QVERIFY(writeCircuitFile(path.toStdString(), smallCircuit()).empty());
    TCircuitWin win(openRequest(path));
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    const QImage picture = win.circuitImage();
    win.command(CircuitCommand::CopyBitmap)->trigger();
    const QImage clip = QApplication::clipboard()->image();
    QCOMPARE(clip.size(), picture.size());
    // The copy leaves out the grid and the top under the tool bar.
    QCOMPARE(countPixels(picture, qRgb(224, 224, 232)), 0);
    win.command(CircuitCommand::CopyMetafile)->trigger();
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    // The metafile copy is SVG whose viewBox has the bitmap's width and height.
    QVERIFY(mime->hasFormat("image/svg+xml"));
    const QByteArray svg = mime->data("image/svg+xml");
    QVERIFY(
        svg.contains(QString("viewBox=\"0 0 %1 %2\"").arg(picture.width()).arg(picture.height()).toUtf8()));
    // The window's picture has the grid under the circuit.
    QVERIFY(countPixels(win.windowPicture(), qRgb(224, 224, 232)) > 0);

    // "&Print": the print dialog, then the same picture on the Evaluator's printer.
    const QString pdf = dir_->filePath("circuit.pdf");
    // The printer is shared by all windows. Set to PDF output, printing writes the file checked
    // below.
    PrinterAccess::printer().setOutputFormat(QPrinter::PdfFormat);
    PrinterAccess::printer().setOutputFileName(pdf);
    bool asked = false;
    onModal<QPrintDialog>([&asked](QPrintDialog* d) {
        asked = true;
        d->accept();
    });
    win.command(CircuitCommand::Print)->trigger();
    QVERIFY(asked);
    // The file starts with the PDF header, so the print went through.
    QVERIFY(fileBytes(pdf).startsWith("%PDF"));
}

void CircuitWinTest::closeQuestionAndFailedOpen() {
    {
        TCircuitWin win(newRequest(2));
        win.toolButton(1)->click();
        clickCell(win, 20, 10);
        // Cancel keeps the window open, and the question names the untitled file.
        answer(QMessageBox::Cancel);
        QVERIFY(!win.queryClose());
        QCOMPARE(messages_, QStringList{"File is not Saved.\rDo you wish to Save Changes to 'Noname2.CIR'?"});
        answer(QMessageBox::No);
        // No lets the window close without saving.
        QVERIFY(win.queryClose());
        // Yes saves as "&Save" does: the name dialog cancelled keeps the window.
        answer(QMessageBox::Yes);
        corvessa::setFileDialogHook(
            [](corvessa::FileDialogKind, const QString&, const QString&) { return QString(); });
        // Yes saves as Save does, so with the name dialog cancelled the window stays.
        QVERIFY(!win.queryClose());
    }
    // Questions are answered No from here on, and earlier messages are dropped.
    answer(QMessageBox::No);
    messages_.clear();
    const QString bad = dir_->filePath("bad.CIR");
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A file that ends after its second line.
    f.write("BOOLEAN CIRCUIT\r\n    51\r\n");
    f.close();
    // Made on the heap and watched through QPointer, since a window whose file fails to read
    // deletes itself. QTRY_VERIFY waits for that deletion.
    auto* win = new TCircuitWin(openRequest(bad));
    QPointer<TCircuitWin> alive(win);
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_[0].startsWith("File " + bad + " has incorrect format."));
    // Until then the window holds the empty circuit.
    QCOMPARE(win->circuit(), Circuit{});
    QTRY_VERIFY(!alive);
}

void CircuitWinTest::tracerWindowOnItsOwn() {
    // The tracer window built directly from a Tracer, a file name for its title and a gate style.
    TTraceWin win(Tracer(smallCircuit()), "T.CIR", corvessa::GateStyle::Rectangular);
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    QCOMPARE(win.windowTitle(), QString("Logic Tracer: T.CIR"));
    QStringList titles;
    for (QMenu* m : win.menus()) titles << m->title();
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "Sca&le", "&Solve"}));
    // Save, Save As and Scale are present but disabled.
    QVERIFY(!win.command(TraceCommand::Save)->isEnabled());
    QVERIFY(!win.command(TraceCommand::SaveAs)->isEnabled());
    QVERIFY(!win.command(TraceCommand::Scale)->isEnabled());
    QCOMPARE(win.command(TraceCommand::CopyBitmap)->text(), QString("&Copy Circuit as Bitmap"));
    QCOMPARE(win.command(TraceCommand::CopyBitmap)->shortcut(), QKeySequence("Ctrl+C"));
    QCOMPARE(win.command(TraceCommand::TruthTable)->text(), QString("&Truth Table"));
    QCOMPARE(win.command(TraceCommand::TimingDiagram)->text(), QString("Timing &Diagram"));
    QCOMPARE(win.tableButton()->text(), QString(" Table"));
    QCOMPARE(win.timingButton()->text(), QString(" Timing"));
    QCOMPARE(win.copyButton()->text(), QString(" Copy"));
    QCOMPARE(win.printButton()->text(), QString(" Print"));
    QCOMPARE(win.numbersButton()->toolTip(), QString("Display Gate Numbers"));
    QVERIFY(win.numbersButton()->isChecked());
    // Stepping back at row 0 stays at 0, two steps forward reach row 2, and the first-row button
    // returns to 0.
    win.stepButton(2)->click();
    QCOMPARE(win.tracer().row(), 0);
    win.stepButton(3)->click();
    win.stepButton(3)->click();
    QCOMPARE(win.tracer().row(), 2);
    win.stepButton(1)->click();
    QCOMPARE(win.tracer().row(), 0);
    // Clicks beside the switches change nothing.
    press(win.canvas(), {120, 10});
    press(win.canvas(), {98, 80});
    QCOMPARE(win.tracer().row(), 0);
    win.copyButton()->click();
    // The copied bitmap has the size of the tracer's picture.
    QCOMPARE(QApplication::clipboard()->image().size(), win.tracerImage().size());
    const QString pdf = dir_->filePath("tracer.pdf");
    PrinterAccess::printer().setOutputFormat(QPrinter::PdfFormat);
    PrinterAccess::printer().setOutputFileName(pdf);
    onModal<QPrintDialog>([](QPrintDialog* d) { d->accept(); });
    win.printButton()->click();
    QVERIFY(fileBytes(pdf).startsWith("%PDF"));
    // The whole picture scrolls into a small window.
    win.resize(300, 200);
    QTRY_VERIFY(win.horizontalBar()->maximum() > 0);
    QVERIFY(win.verticalBar()->maximum() > 0);
}

QTEST_MAIN(CircuitWinTest)
#include "circuit_win_test.moc"

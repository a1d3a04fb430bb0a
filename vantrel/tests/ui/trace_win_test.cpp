// The main window and its companions driven through their widgets on the offscreen platform: the
// whole user path (place, wire with a refused wire, run at the fastest speed, flip a switch while
// it runs, stop, the timing window and the log viewer, save, reopen, undo), the closing rules and
// the settings, a circuit named on the command line, the device buttons and menu checks, a start
// refused by the circuit test, the sound, the port driver's refusal, and the dialogs' own rules.

#include "vantrel/model/circuit_check.h"
#include "vantrel/model/sim_dialog_rules.h"
#include "vantrel/model/wave_tone.h"
#include "vantrel/tests/ui/ui_support.h"
#include "vantrel/ui/alt_cnt_dlg.h"
#include "vantrel/ui/alt_mod_dlg.h"
#include "vantrel/ui/log_win.h"
#include "vantrel/ui/pan_panel.h"
#include "vantrel/ui/port_dlg.h"
#include "vantrel/ui/query_dlg.h"
#include "vantrel/ui/sim_run_win.h"
#include "vantrel/ui/snd_dlg.h"
#include "vantrel/ui/sound_player.h"
#include "vantrel/ui/timing_win.h"

#include "common/ui/qpainter_canvas.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

using namespace vantrel;
using namespace vantrel::testing;
using Command = TTraceWin::Command;

namespace {

// Calls accept() and reports result(), so the dialog hook returns what the dialog really decided.
// A dialog whose own accept refuses its input, like the counter dialog in dialogsKeepTheirRules,
// then reports Rejected.
int accept(QDialog* d) {
    d->accept();
    return d->result();
}

}  // namespace

class TraceWinTest : public QObject {
    Q_OBJECT
private slots:
    // The file dialog hook returns the same path for every request, so the save and the later open
    // both use path.sim. Boxes are answered Yes and collected, and the path must end without any
    // box shown.
    void userPath() {
        SettingsFolder settings;
        QTemporaryDir dir;
        const QString path = dir.path() + "/path.sim";
        QStringList boxes;
        corvessa::MessageCollector collect(boxes, QMessageBox::Yes);
        corvessa::setFileDialogHook(
            [&](corvessa::FileDialogKind, const QString&, const QString&) { return path; });
        BeepCounter beeps;
        int logRecords = -1;
        QStringList logNames;
        // Answers each dialog by its type. The flip-flop becomes JK with J and K tied to 5 V, the
        // clock query gets period "2", and the log window only records its tick count and names
        // before being rejected. Everything else is accepted as it stands.
        DialogAnswers answers([&](QDialog* d) {
            if (auto* ff = qobject_cast<TAltModDlg*>(d)) {
                ff->modeButton(kModeJK)->setChecked(true);
                ff->jButton(kTie5V)->setChecked(true);
                ff->kButton(kTie5V)->setChecked(true);
                return accept(d);
            }
            if (auto* q = qobject_cast<TQueryDlg*>(d)) {
                if (q->windowTitle() == kClockQueryCaption) q->setText("2");
                return accept(d);
            }
            if (auto* log = qobject_cast<TLogWin*>(d)) {
                logRecords = log->viewer().totalTicks();
                for (const std::string& n : log->viewer().log().names) logNames << QString::fromStdString(n);
                return int(QDialog::Rejected);
            }
            return accept(d);  // the counter dialog with its defaults
        });
        // c refers into the window's document, so it reflects every edit below and the circuit
        // reloaded by the open.
        auto w = makeMainWindow();
        TCircuitView* view = w->view();
        const Circuit& c = w->document().circuit();
        QCOMPARE(w->windowTitle(), QString("Digital Simulator: Noname.sim"));
        // Save stays disabled until the new, unnamed document has been modified.
        QVERIFY(!w->command(Command::Save)->isEnabled());

        // Inputs, gates and a flip-flop from the tool bar.
        QTest::mouseClick(view->toolButton(ToolMode::Input), Qt::LeftButton);
        clickCell(*w, 2, 9);
        clickCell(*w, 2, 13);
        QTest::mouseClick(view->toolButton(ToolMode::And), Qt::LeftButton);
        clickCell(*w, 10, 9);
        QTest::mouseClick(view->toolButton(ToolMode::Xor), Qt::LeftButton);
        clickCell(*w, 10, 14);
        QTest::mouseClick(view->toolButton(ToolMode::FlipFlop), Qt::LeftButton);
        clickCell(*w, 31, 21);
        QCOMPARE(c.inputs.size(), std::size_t(2));
        QCOMPARE(c.gates.size(), std::size_t(2));
        QCOMPARE(c.flipFlops.size(), std::size_t(1));
        // J reads as tied to 5 V, which is the flip-flop dialog's answer applied when the
        // flip-flop was placed.
        QCOMPARE(c.flipFlops[0].j, (SignalRef{kTied5V, kSrcInput, 0}));
        QVERIFY(w->modifiedShown());
        QVERIFY(w->command(Command::Save)->isEnabled());

        // The clock from the menu, the counter from the run window, the hex display, a 5 V rail.
        w->command(Command::Clock)->trigger();
        QVERIFY(c.clock);
        QCOMPARE(c.clock->period, 2);
        // A device added from the run window checks both its run window button and the matching
        // menu command.
        QTest::mouseClick(w->runWin()->deviceButton(Device::Counter), Qt::LeftButton);
        QVERIFY(c.counter);
        QVERIFY(w->runWin()->deviceButton(Device::Counter)->isChecked());
        QVERIFY(w->command(Command::Counter)->isChecked());
        w->command(Command::HexDisplay)->trigger();
        QVERIFY(c.hexDisplay);
        QTest::mouseClick(w->runWin()->railButton(1), Qt::LeftButton);
        QVERIFY(c.hasRail(1));
        QVERIFY(w->command(Command::Rail5V)->isChecked());
        // Outputs named automatically.
        w->command(Command::AutoName)->trigger();
        QTest::mouseClick(view->toolButton(ToolMode::Output), Qt::LeftButton);
        clickCell(*w, 24, 9);
        clickCell(*w, 44, 20);
        QCOMPARE(c.outputs.size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(c.outputs[1].name), QString("Output 2"));
        // Counts the dialogs shown so far; wiring must open none, as checked after the last wire.
        const int asked = answers.count;

        // Wires: the switches into both gates, the AND out, the clock to the flip-flop and the
        // counter, the rail to the clears and U/D, the counter onto the display, Q out.
        QTest::mouseClick(view->toolButton(ToolMode::Wire), Qt::LeftButton);
        // A wire is one click on the start pin, one click per corner, and one on the end pin.
        auto wire = [&](WirePoint from, std::vector<WirePoint> corners, WirePoint to) {
            clickAt(*w, from);
            for (WirePoint p : corners) clickAt(*w, p);
            clickAt(*w, to);
        };
        const auto& in = c.inputs;
        wire(inputSwitchPin(in[0]), {{160, 200}}, gateInputPin(c.gates[0], 1));
        wire(inputSwitchPin(in[1]), {{150, 280}}, gateInputPin(c.gates[0], 2));
        wire(inputSwitchPin(in[0]), {{170, 200}}, gateInputPin(c.gates[1], 1));
        wire(inputSwitchPin(in[1]), {{140, 280}}, gateInputPin(c.gates[1], 2));
        QCOMPARE(c.wires.size(), std::size_t(4));
        QCOMPARE(beeps.beeps, 0);
        // A third wire into the XOR is refused, in red in the status bar, with a beep.
        wire(inputSwitchPin(in[0]), {{130, 200}}, gateInputPin(c.gates[1], 1));
        QCOMPARE(w->statusText(), QString(kGateInputLimit));
        QCOMPARE(beeps.beeps, 1);
        QCOMPARE(c.wires.size(), std::size_t(4));
        wire(gateOutputPin(c.gates[0]), {{300, 200}}, outputPin(c.outputs[0]));
        QVERIFY(w->statusText().isEmpty());  // the next click took the text away
        const SimFlipFlop& ff = c.flipFlops[0];
        wire(clockPin(*c.clock), {{160, c.clock->y * 20}, {160, 440}}, flipFlopPin(ff, FlipFlopPin::Clk));
        const PowerRail rail = c.rails[0];
        wire(railPin(rail), {{railPin(rail).x, 100}, {660, 100}}, flipFlopPin(ff, FlipFlopPin::Clr));
        wire(flipFlopPin(ff, FlipFlopPin::Q), {{800, 380}}, outputPin(c.outputs[1]));
        const HexCounter& k = *c.counter;
        wire(clockPin(*c.clock), {{140, c.clock->y * 20}, {140, 570}}, counterClkPin(k));
        wire(railPin(rail), {{railPin(rail).x, 90}, {40, 90}, {40, 530}}, counterUpDownPin(k));
        wire(railPin(rail), {{railPin(rail).x, 110}, {120, 110}, {120, 640}}, counterClrPin(k));
        // Counter outputs 4..1 go to display inputs 1..4. The corner sits 20 + 10a pixels right of
        // the pin (30 for a=1, 60 for a=4), so the four vertical runs use separate columns.
        for (int a = 1; a <= 4; ++a)
            wire(counterOutputPin(k, 5 - a),
                 {{counterOutputPin(k, 5 - a).x + 20 + 10 * a, counterOutputPin(k, 5 - a).y}},
                 hexInputPin(*c.hexDisplay, a));
        // 4 switch wires, then AND out, clock to flip-flop, rail to clear, Q out, clock to
        // counter, rail to U/D and rail to counter clear, then 4 display wires: 15 in all.
        QCOMPARE(c.wires.size(), std::size_t(15));
        QCOMPARE(beeps.beeps, 1);
        // An empty result from testCircuit means no failures, so the run below can start.
        QVERIFY(testCircuit(c).empty());
        QCOMPARE(answers.count, asked);

        // Saved (the name is asked first), with the log on.
        QVERIFY(w->mnSaveClick());
        QCOMPARE(w->windowTitle(), "Digital Simulator: " + path);
        QVERIFY(!w->modifiedShown());
        // The log must be on before the run starts, or the log viewer opened later would have
        // nothing to read.
        w->command(Command::LogOutput)->trigger();

        // Run at the fastest speed; a switch clicked while it runs; stop after 100 ticks.
        w->runWin()->setSpeed(31);
        w->runWin()->choice(0, kLow)->setChecked(true);
        QTest::mouseClick(w->runWin()->startButton(), Qt::LeftButton);
        QVERIFY(w->running());
        QCOMPARE(w->runWin()->startButton()->text(), QString(kStopSimulation));
        QVERIFY(!view->toolButton(ToolMode::And)->isEnabled());
        QVERIFY(!w->runWin()->deviceButton(Device::Clock)->isEnabled());
        // The run advances on a timer, so this waits in real time, up to 10 s, for the tick count.
        QTRY_VERIFY_WITH_TIMEOUT(w->engine().tickNumber() > 40, 10000);
        QCOMPARE(c.inputs[0].value, kLow);
        clickAt(*w, inputSwitchPin(c.inputs[0]));
        QCOMPARE(c.inputs[0].value, kHigh);
        QTRY_VERIFY_WITH_TIMEOUT(w->engine().tickNumber() > 100, 10000);
        // While running, the run window title has text after "Simulation: "; stopping resets the
        // title to just that prefix.
        QVERIFY(w->runWin()->windowTitle().startsWith("Simulation: "));
        QVERIFY(w->runWin()->windowTitle() != "Simulation: ");
        QTest::mouseClick(w->runWin()->startButton(), Qt::LeftButton);
        QVERIFY(!w->running());
        QCOMPARE(w->runWin()->windowTitle(), QString("Simulation: "));
        QCOMPARE(w->runWin()->startButton()->text(), QString(kStartSimulation));
        QVERIFY(view->toolButton(ToolMode::And)->isEnabled());
        QCOMPARE(w->editor().tool(), ToolMode::Select);
        // Switch 2 stayed low, so the AND shows 0; the display shows a digit; the timing window
        // shows the last ticks of its three traces.
        QCOMPARE(c.outputs[0].value, kLow);
        QVERIFY(c.hexDisplay->value >= 0 && c.hexDisplay->value < 16);
        QVERIFY(w->timingWin()->isVisible());
        QCOMPARE(w->timingWin()->windowTitle(), "Simulation Timing: " + path);
        // Three traces: HexDisp and the two outputs. 33 shown columns is one more than the 32
        // ticks of the default width, just as the 64-tick size shows 65 in
        // theTimingWindowSizesItself.
        QCOMPARE(w->timingWin()->chart().names().size(), std::size_t(3));
        QCOMPARE(w->timingWin()->chart().shown().size(), std::size_t(33));

        // The log viewer opens the run's log.
        w->mnViewLogClick();
        QVERIFY(logRecords > 100);
        QCOMPARE(logNames, (QStringList{"HexDisp", "Output 1", "Output 2"}));

        // Reopened: the same items and connections.
        const std::size_t wires = c.wires.size();
        QVERIFY(w->mnSaveClick());
        w->mnOpenClick();
        QCOMPARE(c.wires.size(), wires);
        QCOMPARE(c.gates.size(), std::size_t(2));
        QVERIFY(c.counter && c.hexDisplay && c.clock);
        QVERIFY(testCircuit(c).empty());
        QVERIFY(!w->command(Command::Undo)->isEnabled());

        // Delete the AND (its three wires go), then undo brings it back.
        view->chooseTool(ToolMode::Select);
        // The AND is found by type, because the reload is not assumed to keep the gate order. The
        // click lands 1.5 cells into the gate.
        const SimGate andGate =
            *std::find_if(c.gates.begin(), c.gates.end(), [](const SimGate& g) { return g.type == kAnd; });
        clickAt(*w, cellPoint(andGate.x + 1.5, andGate.y + 1.5));
        QCOMPARE(w->editor().selection().kind, ItemKind::Gate);
        QVERIFY(view->deleteButton()->isEnabled());
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(c.gates.size(), std::size_t(1));
        // Deleting the gate also removes its two input wires and its output wire.
        QCOMPARE(c.wires.size(), wires - 3);
        QVERIFY(w->command(Command::Undo)->isEnabled());
        w->command(Command::Undo)->trigger();
        QCOMPARE(c.gates.size(), std::size_t(2));
        QCOMPARE(c.wires.size(), wires);
        QVERIFY(!w->command(Command::Undo)->isEnabled());
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(" | ")));
        // Clears the file dialog hook, so later tests do not receive this path.
        corvessa::setFileDialogHook({});
    }

    // The rail command marks the document modified, so closing asks kSaveQuestion. Cancel keeps
    // the window open; No closes it without saving, and the settings are written.
    void closingAsksAndWritesTheSettings() {
        SettingsFolder settings;
        QStringList boxes;
        auto w = makeMainWindow();
        w->command(Command::ShowGateNumbers)->trigger();
        w->command(Command::DrawGrid)->trigger();
        w->handle(w->editor().railCommand(1, false));
        {
            corvessa::MessageCollector cancel(boxes, QMessageBox::Cancel);
            QVERIFY(!w->close());
        }
        QCOMPARE(boxes, QStringList{kSaveQuestion});
        QVERIFY(w->isVisible());
        {
            corvessa::MessageCollector no(boxes, QMessageBox::No);
            QVERIFY(w->close());
        }
        // It covered the (offscreen) screen, so it closed shrunk, down to its smallest size.
        QCOMPARE(w->geometry().topLeft(), QPoint(10, 10));
        QCOMPARE(w->size(), w->minimumSize());
        QFile ini(settings.iniPath());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(ini.readAll());
        QVERIFY(text.contains("[Options]"));
        QVERIFY(text.contains("DrawGrid=0"));
        // Toggling Show Gate Numbers is stored as ShowNames=1.
        QVERIFY(text.contains("ShowNames=1"));
        QVERIFY(text.contains("[OutVals]"));
        QVERIFY(text.contains("AutoName=0"));
        QVERIFY(text.contains("ShowName=1"));
        // The next window reads them.
        auto again = makeMainWindow();
        QVERIFY(!again->command(Command::DrawGrid)->isChecked());
        QVERIFY(again->command(Command::ShowGateNumbers)->isChecked());
    }

    // The showcase is saved by a separate document on a simulated port, so the window has to load
    // it through openDocument.
    void aCircuitNamedOnTheCommandLineOpens() {
        SettingsFolder settings;
        QTemporaryDir dir;
        const QString path = dir.path() + "/given.sim";
        {
            SimulatedPort port;
            SimDocument doc(port);
            SimEditor ed(doc);
            buildShowcase(doc, ed);
            QVERIFY(doc.saveAs(path.toStdString()).empty());
        }
        QStringList boxes;
        corvessa::MessageCollector collect(boxes, QMessageBox::No);
        auto w = makeMainWindow();
        // The rail makes the window modified, so the No answer to the save question discards it
        // before the load.
        w->handle(w->editor().railCommand(0, false));  // modified: the save question first
        w->openDocument(path);
        QCOMPARE(boxes, QStringList{kSaveQuestion});
        QCOMPARE(w->windowTitle(), "Digital Simulator: " + path);
        QCOMPARE(w->document().circuit().gates.size(), std::size_t(8));
        QVERIFY(!w->modifiedShown());
        QVERIFY(w->runWin()->deviceButton(Device::Random)->isChecked());
        QVERIFY(w->command(Command::Rail0V)->isChecked());
        // A file that cannot be read says so.
        boxes.clear();
        w->openDocument(dir.path() + "/missing.sim");
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].contains("Could not be Read."));
        // After a failed open, the circuit is left empty.
        QVERIFY(w->document().circuit().empty());

        // A run's log opens in the log viewer and leaves the circuit as it is.
        const QString log = dir.path() + "/given.log";
        QFile f(log);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Two names, each ended by '\r', then an empty name ending the header, followed by three
        // '\r\n' records: 3 ticks.
        f.write("Q\rZ\r\r\nZ1,0,\r\nZ0,1,\r\nZ1,1,\r\n");
        f.close();
        QStringList names;
        int ticks = -1;
        QString caption;
        DialogAnswers answers([&](QDialog* d) {
            if (auto* viewer = qobject_cast<TLogWin*>(d)) {
                ticks = viewer->viewer().totalTicks();
                for (const std::string& n : viewer->viewer().log().names) names << QString::fromStdString(n);
                caption = viewer->windowTitle();
            }
            return int(QDialog::Rejected);
        });
        boxes.clear();
        w->openDocument(log);
        QCOMPARE(names, (QStringList{"Q", "Z"}));
        QCOMPARE(ticks, 3);
        QVERIFY2(caption.startsWith("LOG Viewer - ") && caption.contains("given.log"), qPrintable(caption));
        // Opening a log shows no message box and does not touch the (empty) circuit.
        QCOMPARE(boxes, QStringList{});
        QVERIFY(w->document().circuit().empty());
    }

    void devicesComeAndGoWithTheirChecks() {
        SettingsFolder settings;
        QStringList boxes;
        corvessa::MessageCollector yes(boxes, QMessageBox::Yes);
        // Accepts every dialog, so adding the sound device needs no further input.
        DialogAnswers answers([](QDialog* d) { return accept(d); });
        auto w = makeMainWindow();
        w->command(Command::Sound)->trigger();
        QVERIFY(w->document().circuit().sound);
        QVERIFY(w->command(Command::Sound)->isChecked());
        QVERIFY(w->runWin()->deviceButton(Device::Sound)->isChecked());
        // Triggering the checked Sound command removes the device once the question is answered
        // Yes, and it clears both checks.
        w->command(Command::Sound)->trigger();
        QCOMPARE(boxes, QStringList{"Remove the Sound Output ?"});
        QVERIFY(!w->document().circuit().sound);
        QVERIFY(!w->command(Command::Sound)->isChecked());
        QVERIFY(!w->runWin()->deviceButton(Device::Sound)->isChecked());
        // The rail buttons of the run window name the rail that is there.
        boxes.clear();
        QTest::mouseClick(w->runWin()->railButton(0), Qt::LeftButton);
        // The first click adds the ground rail. The second one only shows kGndRailOnCircuit,
        // because the rail is already there.
        QTest::mouseClick(w->runWin()->railButton(0), Qt::LeftButton);
        QCOMPARE(boxes, QStringList{QString(kGndRailOnCircuit)});
    }

    // A lone NAND has no inputs, so the start is refused by the circuit test. The button stays
    // unchecked, the tool returns to Select, and one kNoInputs note is shown.
    void aFailedTestKeepsTheRunFromStarting() {
        SettingsFolder settings;
        auto w = makeMainWindow();
        w->view()->chooseTool(ToolMode::Nand);
        clickCell(*w, 20, 20);
        QTest::mouseClick(w->runWin()->startButton(), Qt::LeftButton);
        QVERIFY(!w->running());
        QVERIFY(!w->runWin()->startButton()->isChecked());
        QCOMPARE(w->runWin()->startButton()->text(), QString(kStartSimulation));
        QCOMPARE(w->editor().tool(), ToolMode::Select);
        const CircuitOverlay o = w->editor().overlay();
        QCOMPARE(o.failures.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(o.failures[0].text), QString(kNoInputs));
        // The note goes with the next click.
        clickCell(*w, 60, 40);
        QVERIFY(w->editor().overlay().failures.empty());
        w->command(Command::TestCircuit)->trigger();
        QCOMPARE(w->editor().overlay().failures.size(), std::size_t(1));
    }

    void theSoundStartsOnARisingInputWithoutAnError() {
        SettingsFolder settings;
        QStringList boxes;
        corvessa::MessageCollector collect(boxes);
        DialogAnswers answers([](QDialog* d) {
            // The clock query gets "1", a period of one tick.
            if (auto* q = qobject_cast<TQueryDlg*>(d)) q->setText("1");
            return accept(d);
        });
        auto w = makeMainWindow();
        w->command(Command::Clock)->trigger();
        w->command(Command::Sound)->trigger();
        const Circuit& c = w->document().circuit();
        w->view()->chooseTool(ToolMode::Wire);
        clickAt(*w, clockPin(*c.clock));
        clickAt(*w, soundPin(*c.sound));
        QCOMPARE(c.sound->input.kind, int(kSrcClock));
        w->runWin()->startButton()->click();
        // runTick advances one tick directly, without waiting for the timer; the start button
        // clicked twice starts and stops the run.
        for (int t = 0; t < 8; ++t) w->runTick();
        w->runWin()->startButton()->click();
        // The clock of period 1 changes every tick, high from tick 1; the first tick sees no rise
        // (the level before a run is unknown), then ticks 3, 5 and 7 sound, whether or not this
        // machine has a sound output.
        QCOMPARE(w->soundPlayer()->requests(), 3);
        QVERIFY(boxes.isEmpty());
    }

    void portDevicesWithoutTheDriverAreRefused() {
        SettingsFolder settings;
        QStringList boxes;
        corvessa::MessageCollector collect(boxes);
        DialogAnswers answers([](QDialog* d) { return accept(d); });
        // false makes a window without a port driver. The port output is refused with a message
        // before any dialog opens, so none is counted.
        auto w = makeMainWindow(false);
        w->command(Command::PortOutput)->trigger();
        QCOMPARE(boxes, QStringList{"Error: no printer port on this machine."});
        QCOMPARE(answers.count, 0);
        QVERIFY(!w->document().circuit().portOutput);
    }

    void panPanelAndCopyPicture() {
        SettingsFolder settings;
        auto w = makeMainWindow();
        w->view()->chooseTool(ToolMode::And);
        clickCell(*w, 5, 6);
        w->command(Command::PanControls)->trigger();
        QVERIFY(w->panPanel()->isVisible());
        // The pan arrows move the circuit's items: left takes the gate from x 5 to 4, and down
        // takes it from y 6 to 7.
        QTest::mouseClick(w->panPanel()->arrow(Qt::LeftArrow), Qt::LeftButton);
        QCOMPARE(w->document().circuit().gates[0].x, 4);
        QTest::mouseClick(w->panPanel()->arrow(Qt::DownArrow), Qt::LeftButton);
        QCOMPARE(w->document().circuit().gates[0].y, 7);
        const QImage copy = w->view()->copyPicture();
        // The copy covers at least the gate's moved cell position plus its size, which gives these
        // minimum widths and heights.
        QVERIFY(copy.width() >= (4 + 2) * kCellPixels);
        QVERIFY(copy.height() >= (7 + 1) * kCellPixels);
        // Scrolling moves the view, not the circuit.
        w->view()->horizontalBar()->setValue(10);
        QCOMPARE(w->editor().view().sx, 10);
        w->view()->verticalBar()->setValue(-2);
        QCOMPARE(w->editor().view().sy, -4);
    }

    void dialogsKeepTheirRules() {
        // The counter's starting value must suit its type; the dialog stays open otherwise.
        QStringList boxes;
        corvessa::MessageCollector collect(boxes);
        TAltCntDlg counter;
        // A starting value of 12 does not suit the selected type, so accept() shows
        // kCounterStartError and keeps the result Rejected. After choosing type index 0, the same
        // value is accepted.
        counter.askCounter(1, 0);
        counter.startEdit()->setText("12");
        counter.accept();
        QCOMPARE(counter.result(), int(QDialog::Rejected));
        QCOMPARE(boxes, QStringList{QString(kCounterStartError)});
        counter.typeList()->setCurrentIndex(0);
        counter.accept();
        QCOMPARE(counter.result(), int(QDialog::Accepted));
        QCOMPARE(counter.count(), 12);
        // In encoder mode, the dialog retitles itself, renames the type label, hides the start
        // field and lists input sizes.
        counter.askEncoder(1);
        QCOMPARE(counter.windowTitle(), QString("Enter the Encoder Size"));
        QCOMPARE(counter.typeLabel()->text(), QString("Encoder Size"));
        QVERIFY(counter.startEdit()->isHidden());
        QCOMPARE(counter.typeList()->currentText(), QString(" 4 Bit Input "));

        // The flip-flop dialog renames the J panel and hides K outside JK mode.
        TAltModDlg ff;
        ff.setValues({kModeJK, kTieGate, kTie0V}, true);
        QCOMPARE(ff.windowTitle(), QString("Enter Flip-Flop Mode:"));
        ff.modeButton(kModeToggle)->setChecked(true);
        QCOMPARE(ff.jPanel()->title(), QString("Toggle Input"));
        QVERIFY(ff.kPanel()->isHidden());
        ff.modeButton(kModeData)->setChecked(true);
        QCOMPARE(ff.jPanel()->title(), QString("Data Input"));
        // Outside JK mode, values().k reports J's tie (kTieGate). Back in JK, the K tie given to
        // setValues (kTie0V) returns.
        QCOMPARE(ff.values().k, int(kTieGate));
        ff.modeButton(kModeJK)->setChecked(true);
        QCOMPARE(ff.jPanel()->title(), QString("J Input"));
        QVERIFY(!ff.kPanel()->isHidden());
        QCOMPARE(ff.values(), (FlipFlopValues{kModeJK, kTieGate, kTie0V}));

        // The port dialog lists its device's addresses.
        TPortDlg port;
        // 957 is listed as "957 = 3BDh", decimal and hex of the same address, and is selected
        // among the three entries. Row 0 gives 633, and setDevice(true, 0) gives 888.
        port.setDevice(false, 957);
        QCOMPARE(port.list()->count(), 3);
        QCOMPARE(port.list()->currentItem()->text(), QString("LPT 2:   957 = 3BDh"));
        port.list()->setCurrentRow(0);
        QCOMPARE(port.address(), 633);
        port.setDevice(true, 0);
        QCOMPARE(port.address(), 888);

        // The sound dialog reads what is not a number as 1000.
        TSndDlg sound(nullptr);
        // A frequency that does not parse as a number falls back to 1000; a valid duration of 75
        // is read as 75.
        sound.frequencyEdit()->setText("loud");
        sound.durationEdit()->setText("75");
        QCOMPARE(sound.frequency(), 1000);
        QCOMPARE(sound.duration(), 75);

        // The run window folds its choices and devices away and back.
        TSimRunWin run;
        run.show();
        // A new run window starts at speed 22 with inputs unknown. Choice row 1 sets the initial
        // gate level.
        QCOMPARE(run.speed(), 22);
        QCOMPARE(run.initialValues().inputs, int(kUnknown));
        run.choice(1, kHigh)->setChecked(true);
        QCOMPARE(run.initialValues().gates, int(kHigh));
        // Folding hides the device buttons and switches the fold button text between
        // kShowMenuOptions and kHideMenuOptions.
        QTest::mouseClick(run.foldButton(), Qt::LeftButton);
        QVERIFY(run.folded());
        QCOMPARE(run.foldButton()->text(), QString(kShowMenuOptions));
        QVERIFY(!run.deviceButton(Device::Clock)->isVisible());
        QTest::mouseClick(run.foldButton(), Qt::LeftButton);
        QCOMPARE(run.foldButton()->text(), QString(kHideMenuOptions));
        QVERIFY(run.deviceButton(Device::Clock)->isVisible());
    }

    void theTimingWindowSizesItself() {
        TTimingWin t;
        t.clear(2, "A\rB\r");
        for (int i = 0; i < 70; ++i) t.add(i % 2 ? "Z1,0," : "Z0,1,");
        corvessa::MeasuringCanvas m;
        const int w = t.chart().metrics(m.canvas()).w;
        // The chart width is (ticks + 7) character widths plus 5. The window starts at 32 ticks,
        // Large is 64 and Medium is 48. After 110 records, Large shows the last 65.
        QCOMPARE(t.chartSize().width(), (32 + 7) * w + 5);
        t.command(TTimingWin::Command::Large)->trigger();
        QCOMPARE(t.chartSize().width(), (64 + 7) * w + 5);
        for (int i = 0; i < 40; ++i) t.add("Z1,1,");
        QCOMPARE(t.chart().shown().size(), std::size_t(65));
        t.command(TTimingWin::Command::Medium)->trigger();
        QCOMPARE(t.chartSize().width(), (48 + 7) * w + 5);
        QVERIFY(t.command(TTimingWin::Command::Medium)->isChecked());
        t.show();
        // Exit hides the window; it does not destroy it.
        t.command(TTimingWin::Command::Exit)->trigger();
        QVERIFY(!t.isVisible());
    }

    void aWaveIsReadForPlaying() {
        WaveSamples w;
        // A 50 ms tone at 11025 Hz, mono and 8 bits, holds 11025 * 50 / 1000 = 551.25, so 551
        // samples.
        QVERIFY(readWave(makeTone(1000, 50), w));
        QCOMPARE(w.rate, 11025);
        QCOMPARE(w.channels, 1);
        QCOMPARE(w.bits, 8);
        QCOMPARE(w.data.size(), 551);
        // Too short a buffer, and a 44-byte buffer of zeros with no valid fields, are both
        // refused.
        QVERIFY(!readWave("RIFF", w));
        QVERIFY(!readWave(std::string(44, '\0'), w));
    }
};

QTEST_MAIN(TraceWinTest)
#include "trace_win_test.moc"

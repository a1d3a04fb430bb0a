// Renders the simulator's windows to PNG files so they can be looked at and produced again: the
// main window editing the showcase circuit (every kind of item) and running it, the run window
// unfolded and folded, the timing window at its three sizes, the log viewer zoomed all and into ten
// ticks, the dialogs, the debug information and the pan panel; and the editing states: a wire in
// progress with gate numbers shown, a refusal in the status bar, a failed circuit test. The folder is
// VANTREL_SCREENSHOT_DIR (default: a temporary folder removed afterwards).

#include "common/ui/char_win.h"
#include "common/ui/qpainter_canvas.h"
#include "vantrel/model/circuit_drawing.h"
#include "vantrel/model/sim_dialog_rules.h"
#include "vantrel/tests/ui/ui_support.h"
#include "vantrel/ui/alt_cnt_dlg.h"
#include "vantrel/ui/alt_mod_dlg.h"
#include "vantrel/ui/info_win.h"
#include "vantrel/ui/log_win.h"
#include "vantrel/ui/pan_panel.h"
#include "vantrel/ui/port_dlg.h"
#include "vantrel/ui/query_dlg.h"
#include "vantrel/ui/sim_run_win.h"
#include "vantrel/ui/snd_dlg.h"
#include "vantrel/ui/timing_win.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Grabs a dialog shown through the window's dialog hook, then cancels it.
QImage grabWhenShown(QDialog* d) {
    d->show();
    QApplication::processEvents();
    QImage image = d->grab().toImage();
    d->hide();
    return image;
}

}  // namespace

class ScreenshotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        dir_ = qEnvironmentVariable("VANTREL_SCREENSHOT_DIR");
        if (dir_.isEmpty()) dir_ = temp_.path();
    }

    void mainWindowEditingAndRunning() {
        QStringList boxes;
        corvessa::MessageCollector collect(boxes);
        auto w = makeMainWindow();
        buildShowcase(w->document(), w->editor());
        w->handle(SimOutcome::edited());
        // The flip-flop selected, so it shows in red.
        w->view()->chooseTool(ToolMode::Select);
        clickAt(*w, cellPoint(15.5, 8.5));
        QCOMPARE(w->editor().selection(), (ItemRef{ItemKind::FlipFlop, 0}));
        save(w->grab().toImage(), "main_editing.png");

        // The circuit as the copy and `vantrel render` give it.
        save(w->view()->copyPicture(), "circuit_copy.png");
        QVERIFY(w->document().saveAs((dir_ + "/showcase.sim").toStdString()).empty());

        // Running: the switches and flip-flops starting at 0, switches 1 and 3 set high, 37 ticks.
        w->command(TTraceWin::Command::LogOutput)->setChecked(true);
        w->runWin()->choice(0, kLow)->setChecked(true);
        w->runWin()->choice(2, kLow)->setChecked(true);
        w->runWin()->startButton()->click();
        QVERIFY(w->running());
        w->runTick();
        clickAt(*w, inputSwitchPin(w->document().circuit().inputs[0]));
        clickAt(*w, inputSwitchPin(w->document().circuit().inputs[2]));
        for (int t = 0; t < 36; ++t) w->runTick();
        QApplication::processEvents();
        save(w->grab().toImage(), "main_running.png");
        save(w->runWin()->grab().toImage(), "run_window.png");
        w->runWin()->setFolded(true);
        QApplication::processEvents();
        save(w->runWin()->grab().toImage(), "run_window_folded.png");
        w->runWin()->setFolded(false);

        // The timing window at its three sizes.
        TTimingWin* timing = w->timingWin();
        const std::pair<int, const char*> sizes[] = {{TimingChart::kNormal, "timing_normal.png"},
                                                     {TimingChart::kMedium, "timing_medium.png"},
                                                     {TimingChart::kLarge, "timing_large.png"}};
        for (const auto& [ticks, name] : sizes) {
            timing->setTicks(ticks);
            for (int t = 0; t < ticks; ++t) w->runTick();
            QApplication::processEvents();
            corvessa::MeasuringCanvas m;
            QCOMPARE(timing->chartSize().width(), (ticks + 7) * timing->chart().metrics(m.canvas()).w + 5);
            save(timing->grab().toImage(), name);
        }
        w->runWin()->startButton()->click();
        QVERIFY(!w->running());

        // The log viewer on the run's log: all of it, then ten ticks.
        int zoomedScroll = -1, zoomedTicks = -1;
        {
            DialogAnswers answers([&](QDialog* d) {
                auto* log = qobject_cast<TLogWin*>(d);
                if (!log) return int(QDialog::Rejected);
                d->resize(900, 420);
                d->show();
                QApplication::processEvents();
                log->zoomAll();
                QApplication::processEvents();
                save(d->grab().toImage(), "log_all.png");
                // Narrow enough for ten ticks at the largest zoom (20 pixels a tick).
                d->resize(LogViewer::kMargin + 10 * 20 + 2, 420);
                QApplication::processEvents();
                const double p = log->viewer().pixelsPerTick();
                const int x0 = LogViewer::kChartLeft + static_cast<int>(std::lround(40.5 * p));
                const int x1 = LogViewer::kChartLeft + static_cast<int>(std::lround(49.5 * p));
                QTest::mousePress(log->chartView(), Qt::LeftButton, Qt::NoModifier, QPoint(x0, 60));
                QTest::mouseMove(log->chartView(), QPoint(x1, 60));
                QTest::mouseRelease(log->chartView(), Qt::LeftButton, Qt::NoModifier, QPoint(x1, 60));
                QApplication::processEvents();
                save(d->grab().toImage(), "log_10_ticks.png");
                zoomedScroll = log->viewer().scroll();
                zoomedTicks = log->viewer().visibleTicks();
                d->hide();
                return int(QDialog::Rejected);
            });
            w->mnViewLogClick();
            QCOMPARE(answers.count, 1);
        }
        QCOMPARE(zoomedScroll, 40);
        QCOMPARE(zoomedTicks, 10);
        save(w->grab().toImage(), "main_stopped.png");
        QVERIFY(boxes.isEmpty());
    }

    void dialogsAndPanels() {
        QStringList boxes;
        corvessa::MessageCollector collect(boxes);
        auto w = makeMainWindow();
        buildShowcase(w->document(), w->editor());
        w->handle(SimOutcome::edited());
        std::map<QString, QImage> shots;
        DialogAnswers answers([&](QDialog* d) {
            if (auto* ff = qobject_cast<TAltModDlg*>(d)) {
                shots["flipflop_dialog.png"] = grabWhenShown(d);
                ff->modeButton(kModeToggle)->setChecked(true);
                shots["flipflop_dialog_toggle.png"] = grabWhenShown(d);
            } else if (auto* cnt = qobject_cast<TAltCntDlg*>(d)) {
                shots[cnt->encoder() ? "encoder_dialog.png" : "counter_dialog.png"] = grabWhenShown(d);
            } else if (qobject_cast<TSndDlg*>(d)) {
                shots["sound_dialog.png"] = grabWhenShown(d);
            } else if (qobject_cast<TPortDlg*>(d)) {
                shots["port_dialog.png"] = grabWhenShown(d);
            } else if (auto* q = qobject_cast<TQueryDlg*>(d)) {
                shots[q->windowTitle() == kClockQueryCaption ? "clock_query.png" : "output_query.png"] =
                    grabWhenShown(d);
            } else if (qobject_cast<corvessa::TCharWin*>(d)) {
                shots["text_picker.png"] = grabWhenShown(d);
            }
            return int(QDialog::Rejected);
        });
        // Placing a flip-flop and an output asks; so do the double clicks on the clock, counter,
        // sound and port devices, and the decoder from the menu of an empty circuit.
        w->view()->chooseTool(ToolMode::FlipFlop);
        clickCell(*w, 60, 20);
        w->view()->chooseTool(ToolMode::Output);
        clickCell(*w, 60, 20);
        w->view()->chooseTool(ToolMode::Text);
        clickCell(*w, 60, 20);
        w->view()->chooseTool(ToolMode::Select);
        const Circuit& c = w->document().circuit();
        for (const WirePoint p :
             {cellPoint(c.clock->x + 0.5, c.clock->y), cellPoint(c.counter->x + 1, c.counter->y - 1),
              cellPoint(c.sound->x, c.sound->y), cellPoint(c.portOutput->x + 1, c.portOutput->y)}) {
            clickAt(*w, p);
            clickAt(*w, p, true);
        }
        w->mnNewClick();
        w->handle(w->editor().deviceCommand(Device::Encoder));
        for (const auto& [name, image] : shots) save(image, name.toUtf8().constData());
        QCOMPARE(shots.size(), std::size_t(9));

        w->document().open((dir_ + "/showcase.sim").toStdString());
        w->mnDebugInfoClick();
        QApplication::processEvents();
        save(w->infoWin()->grab().toImage(), "info_window.png");
        w->command(TTraceWin::Command::PanControls)->trigger();
        QApplication::processEvents();
        save(w->panPanel()->grab().toImage(), "pan_panel.png");
    }

    void editingStates() {
        QStringList boxes;
        corvessa::MessageCollector collect(boxes, QMessageBox::No);
        DialogAnswers answers([](QDialog*) { return int(QDialog::Accepted); });
        auto w = makeMainWindow();
        buildShowcase(w->document(), w->editor());
        w->handle(SimOutcome::edited());
        const Circuit& c = w->document().circuit();
        // Gate numbers on, output names off; a wire in progress with its rubber band.
        w->command(TTraceWin::Command::ShowGateNumbers)->trigger();
        w->command(TTraceWin::Command::ShowOutputNames)->trigger();
        w->view()->chooseTool(ToolMode::Wire);
        const WirePoint from = gateOutputPin(c.gates[0]);
        clickAt(*w, from);
        clickAt(*w, {from.x + 60, from.y});
        QTest::mouseMove(w->view(), w->view()->pixelOf({from.x + 60, from.y + 150}) + QPoint(40, 0));
        QApplication::processEvents();
        QVERIFY(w->editor().wireInProgress());
        save(w->grab().toImage(), "main_wiring.png");
        // A refused placement: the red text in the status bar.
        w->view()->chooseTool(ToolMode::And);
        QTest::mouseClick(w->view(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 200));
        QCOMPARE(w->statusText(), QString("OUTSIDE  GATE  BOUNDARY"));
        save(w->grab().toImage(), "main_refused.png");
        // A circuit that fails its test: the notes beside the items.
        w->mnNewClick();
        w->view()->chooseTool(ToolMode::Nand);
        clickCell(*w, 10, 10);
        w->view()->chooseTool(ToolMode::Output);
        clickCell(*w, 24, 10);
        w->command(TTraceWin::Command::HexDisplay)->trigger();
        w->mnTestCircuitClick();
        save(w->grab().toImage(), "main_test_failed.png");
        QCOMPARE(boxes, QStringList{kSaveQuestion});
    }

private:
    void save(const QImage& image, const char* name) { QVERIFY(image.save(dir_ + "/" + name)); }
    QTemporaryDir temp_;
    QString dir_;
};

QTEST_MAIN(ScreenshotsTest)
#include "screenshots_test.moc"

/*
 * The simulator's main window. It owns the port, the document, the editor working on it and the
 * run engine, and it creates every secondary window and dialog. Edits come from the editor as
 * SimOutcome values into handle(), which updates the status, view and command states and runs any
 * dialog an outcome asks for, feeding the answer back to the editor. A run is driven by a
 * single-shot timer: startSimulation schedules the first tick, each runTick schedules the next
 * from the speed slider, and stopSimulation ends it. running_ locks file and edit commands through
 * syncCommands, and closeEvent stops a run, asks to save, stores the options and releases the
 * port.
 */
#include "vantrel/ui/trace_win.h"

#include "common/ui/char_win.h"
#include "common/ui/editor_events.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/messages.h"
#include "common/ui/picture_helpers.h"
#include "common/ui/qpainter_canvas.h"
#include "common/ui/refusal.h"
#include "common/ui/settings.h"
#include "common/ui/window_geometry.h"
#include "vantrel/model/circuit_check.h"
#include "vantrel/model/debug_dump.h"
#include "vantrel/model/sim_dialog_rules.h"
#include "vantrel/port/ppdev_port.h"
#include "vantrel/ui/alt_cnt_dlg.h"
#include "vantrel/ui/alt_mod_dlg.h"
#include "vantrel/ui/circuit_view.h"
#include "vantrel/ui/info_win.h"
#include "vantrel/ui/log_win.h"
#include "vantrel/ui/pan_panel.h"
#include "vantrel/ui/port_dlg.h"
#include "vantrel/ui/query_dlg.h"
#include "vantrel/ui/sim_run_win.h"
#include "vantrel/ui/snd_dlg.h"
#include "vantrel/ui/sound_player.h"
#include "vantrel/ui/timing_win.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

namespace vantrel {

namespace {

// A function-local static holds the hook; while it is empty, execDialog runs the dialog's own
// modal exec. A hook set with setDialogHook answers every dialog shown through execDialog instead.
DialogHook& dialogHook() {
    static DialogHook hook;
    return hook;
}

QString qs(const std::string& modelText) {
    return corvessa::fromModelText(modelText);
}

std::string modelText(const QString& typed) {
    // Typed text that toModelText cannot convert becomes an empty string.
    return corvessa::toModelText(typed).value_or(std::string());
}

// Pairs each device menu command with its device. buildMenus uses it to create the items and
// syncCommands uses it to set their checks.
constexpr std::pair<TTraceWin::Command, Device> kDeviceCommands[] = {
    {TTraceWin::Command::Clock, Device::Clock},         {TTraceWin::Command::HexDisplay, Device::HexDisplay},
    {TTraceWin::Command::Sound, Device::Sound},         {TTraceWin::Command::Counter, Device::Counter},
    {TTraceWin::Command::Encoder, Device::Encoder},     {TTraceWin::Command::Mux, Device::Mux},
    {TTraceWin::Command::Demux, Device::Demux},         {TTraceWin::Command::Random, Device::Random},
    {TTraceWin::Command::PortInput, Device::PortInput}, {TTraceWin::Command::PortOutput, Device::PortOutput},
};

}  // namespace

void setDialogHook(DialogHook hook) {
    dialogHook() = std::move(hook);
}

int execDialog(QDialog* dialog) {
    if (dialogHook()) return dialogHook()(dialog);
    return dialog->exec();
}

// A null port is replaced by a PpdevPort. doc_ takes *port_ and engine_ takes the raw pointer, so
// port_ must be built before either of them.
TTraceWin::TTraceWin(std::unique_ptr<PortAccess> port, QWidget* parent)
    : QMainWindow(parent),
      port_(port ? std::move(port) : std::make_unique<PpdevPort>()),
      doc_(*port_),
      editor_(doc_),
      engine_(port_.get()),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setMinimumSize(640, 480);
    if (QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The frame covers the screen less a pixel on each side.
        corvessa::setFrameGeometry(
            this, QRect(area.left() + 1, area.top() + 1, area.width() - 2, area.height() - 2));
    }
    view_ = new TCircuitView(doc_, editor_, this);
    setCentralWidget(view_);
    // Outcomes produced inside the view go through the same handle() loop as menu commands.
    view_->setHandler([this](const SimOutcome& o) { handle(o); });
    // The editor measures text items with a canvas set to the item's font and gets back a (width,
    // height) pair.
    editor_.setTextMeasure([](const SimText& t) {
        corvessa::MeasuringCanvas m;
        m.canvas().setFont(textFont(t.font));
        return std::make_pair(m.canvas().textWidth(t.text), m.canvas().textHeight(t.text));
    });

    // The forms created at start, in their order, then the dialogs.
    runWin_ = new TSimRunWin(this);
    timingWin_ = new TTimingWin(this);
    logWin_ = new TLogWin(this);
    infoWin_ = new TInfoWin(this);
    altModDlg_ = new TAltModDlg(this);
    altCntDlg_ = new TAltCntDlg(this);
    sound_ = new SoundPlayer(this);
    sndDlg_ = new TSndDlg(sound_, this);
    portDlg_ = new TPortDlg(this);
    queryDlg_ = new TQueryDlg(this);
    charWin_ = new corvessa::TCharWin(corvessa::TCharWin::Form::TextPicker, this);
    panPanel_ = new TPanPanel(this);
    // The timer is single-shot, so each tick schedules the next one itself. A speed change then
    // takes effect at the next pause, and a stop simply stops scheduling.
    tickTimer_ = new QTimer(this);
    tickTimer_->setSingleShot(true);
    connect(tickTimer_, &QTimer::timeout, this, &TTraceWin::runTick);

    // Any click on the circuit clears the status text.
    connect(view_, &TCircuitView::clicked, this, [this] { corvessa::showStatusText(statusLabel_, ""); });
    connect(view_, &TCircuitView::deleteClicked, this, &TTraceWin::mnDeleteClick);
    connect(view_, &TCircuitView::endConnector, this, [this] { handle(editor_.cancelWire()); });
    connect(runWin_, &TSimRunWin::startToggled, this, [this](bool on) {
        if (on)
            startSimulation();
        else
            stopSimulation();
    });
    connect(runWin_, &TSimRunWin::deviceClicked, this,
            [this](Device d) { handle(editor_.deviceCommand(d)); });
    connect(runWin_, &TSimRunWin::railClicked, this,
            [this](int type) { handle(editor_.railCommand(type, true)); });
    connect(panPanel_, &TPanPanel::pan, this, [this](int dx, int dy) { handle(editor_.pan(dx, dy)); });

    buildMenus();
    statusLabel_ = new QLabel;
    modifiedLabel_ = new QLabel;
    // Room for "Modified" plus 16 pixels is reserved, so the status bar does not shift when the
    // label appears or clears.
    modifiedLabel_->setMinimumWidth(modifiedLabel_->fontMetrics().horizontalAdvance("Modified") + 16);
    statusBar()->addWidget(statusLabel_, 1);
    statusBar()->addPermanentWidget(modifiedLabel_);
    // readSettings sets the checks on the Options actions, so it must come after buildMenus.
    // documentChanged then brings every command state in line with the document.
    readSettings();
    updateCaption();
    documentChanged();
}

TTraceWin::~TTraceWin() {
    tickTimer_->stop();
    if (engine_.running()) engine_.stop();
}

void TTraceWin::buildMenus() {
    auto add = [this](Command id, QMenu* menu, const QString& caption, std::function<void()> slot,
                      const QKeySequence& key = {}) {
        return commands_.add(id, menu, caption, this, std::move(slot), key);
    };
    QMenu* file = menuBar()->addMenu("&File");
    add(Command::New, file, "&New...", [this] { mnNewClick(); });
    add(Command::Open, file, "&Open...", [this] { mnOpenClick(); });
    add(
        Command::Save, file, "&Save", [this] { mnSaveClick(); }, QKeySequence("Ctrl+S"));
    add(Command::SaveAs, file, "Save &As...", [this] { mnSaveAsClick(); });
    file->addSeparator();
    add(Command::Print, file, "&Print", [this] { mnPrintClick(); });
    add(Command::PrinterSetup, file, "P&rinter Setup...", [this] {
        QPageSetupDialog dialog(printer_.get(), this);
        execDialog(&dialog);
    });
    file->addSeparator();
    // This item has no action of its own. runTick reads its check once, at the first tick of a
    // run.
    add(Command::LogOutput, file, "&Log Output Data to File", [] {})->setCheckable(true);
    file->addSeparator();
    add(Command::Exit, file, "E&xit", [this] { close(); });

    QMenu* edit = menuBar()->addMenu("&Edit");
    add(
        Command::Undo, edit, "&Undo", [this] { mnUndoClick(); }, QKeySequence("Ctrl+Z"));
    edit->addSeparator();
    add(
        Command::CopyImage, edit, "&Copy Circuit Image", [this] { mnCopyClick(); }, QKeySequence("Ctrl+C"));
    edit->addSeparator();
    add(Command::DeleteSelected, edit, "&Delete Selected Item", [this] { mnDeleteClick(); });

    QMenu* component = menuBar()->addMenu("&Component");
    add(Command::Rail5V, component, k5VMenuCaption, [this] {
        handle(editor_.railCommand(1, false));
    })->setCheckable(true);
    add(Command::Rail0V, component, k0VMenuCaption, [this] {
        handle(editor_.railCommand(0, false));
    })->setCheckable(true);
    component->addSeparator();
    for (const auto& [id, device] : kDeviceCommands) {
        const Device d = device;
        add(id, component, deviceMenuCaption(d), [this, d] {
            handle(editor_.deviceCommand(d));
        })->setCheckable(true);
    }

    QMenu* run = menuBar()->addMenu("&Run");
    add(Command::TestCircuit, run, "&Test Circuit", [this] { mnTestCircuitClick(); });
    run->addSeparator();
    add(Command::RunWindow, run, "&Simulation Controls ...", [this] {
        runWin_->show();
        runWin_->raise();
    });
    add(Command::ShowTiming, run, "Show Timing  &Window ...", [this] { mnShowTimingClick(); });
    add(Command::ViewLog, run, "&View LOG File ...", [this] { mnViewLogClick(); });

    QMenu* options = menuBar()->addMenu("&Options");
    // All four options call applyLook, which reads all four checks again.
    for (Command id :
         {Command::DrawGrid, Command::ShowGateNumbers, Command::AutoName, Command::ShowOutputNames}) {
        const char* caption = id == Command::DrawGrid          ? "Draw &Grid Lines"
                              : id == Command::ShowGateNumbers ? "Show &Gate Numbers"
                              : id == Command::AutoName        ? "&Automatically Assign Output names"
                                                               : "Show &Output Names";
        add(id, options, caption, [this] { applyLook(); })->setCheckable(true);
    }
    options->addSeparator();
    add(Command::PanControls, options, "&Pan Circuit Controls ...", [this] {
        // The panel is placed near the window's right edge only when it is hidden, so a panel
        // already showing keeps the position the user gave it.
        if (!panPanel_->isVisible())
            panPanel_->move(mapToGlobal(QPoint(width() - panPanel_->width() - 40, 120)));
        panPanel_->show();
        panPanel_->raise();
    });
    add(Command::DebugInfo, options, "Show Debug &Information ...", [this] { mnDebugInfoClick(); });

    QMenu* help = menuBar()->addMenu("&Help");
    add(Command::HelpContents, help, "&Contents",
        [this] { corvessa::openHelpContents(this, "Vantrel.hlp"); });
    // syncCommands enables or disables these menus as a whole through e.menus. The Run menu is not
    // among them and stays usable during a run.
    runLockedMenus_ = {component, file, edit, options, help};
}

void TTraceWin::readSettings() {
    const VantrelSettings s = VantrelSettings::read(corvessa::loadSettings());
    commands_[Command::DrawGrid]->setChecked(s.drawGrid);
    commands_[Command::ShowGateNumbers]->setChecked(s.showGateNumbers);
    commands_[Command::AutoName]->setChecked(s.autoName);
    commands_[Command::ShowOutputNames]->setChecked(s.showOutputNames);
    // applyLook pushes the loaded choices into the editor and the view.
    applyLook();
}

VantrelSettings TTraceWin::settings() const {
    VantrelSettings s;
    s.drawGrid = commands_[Command::DrawGrid]->isChecked();
    s.showGateNumbers = commands_[Command::ShowGateNumbers]->isChecked();
    s.autoName = commands_[Command::AutoName]->isChecked();
    s.showOutputNames = commands_[Command::ShowOutputNames]->isChecked();
    return s;
}

void TTraceWin::writeSettings() {
    // The four options are written into the loaded settings rather than into a fresh set.
    corvessa::IniFile ini = corvessa::loadSettings();
    settings().write(ini);
    corvessa::saveSettings(ini, this);
}

void TTraceWin::applyLook() {
    const VantrelSettings s = settings();
    editor_.setAutoName(s.autoName);
    view_->setLook(s.drawGrid, s.showGateNumbers, s.showOutputNames);
}

QString TTraceWin::statusText() const {
    return statusLabel_->text();
}

bool TTraceWin::modifiedShown() const {
    return !modifiedLabel_->text().isEmpty();
}

void TTraceWin::updateCaption() {
    setWindowTitle(qs(doc_.caption()));
}

void TTraceWin::documentChanged() {
    modifiedLabel_->setText(doc_.modified() ? "Modified" : "");
    syncCommands();
    view_->refresh();
}

void TTraceWin::syncCommands() {
    // commandEnabling decides every state from the document, running_ and whether the editor has
    // something to delete.
    const CommandEnabling e = commandEnabling(doc_, running_, editor_.canDelete());
    commands_.setEnabled(Command::Save, e.save);
    commands_.setEnabled(Command::SaveAs, e.save);
    commands_.setEnabled(Command::Print, e.print);
    commands_.setEnabled(Command::CopyImage, e.copy);
    commands_.setEnabled(Command::Undo, e.undo);
    commands_.setEnabled(Command::DeleteSelected, e.remove);
    commands_.setEnabled(Command::TestCircuit, e.testCircuit);
    commands_.setEnabled(Command::ViewLog, e.viewLog);
    // Whole menus are switched through their menu actions, not item by item.
    for (QMenu* m : runLockedMenus_) m->menuAction()->setEnabled(e.menus);
    const Circuit& c = doc_.circuit();
    commands_[Command::Rail5V]->setChecked(c.hasRail(1));
    commands_[Command::Rail0V]->setChecked(c.hasRail(0));
    for (const auto& [id, d] : kDeviceCommands) commands_[id]->setChecked(c.hasDevice(d));
    // The run window's buttons follow the same circuit state as the Component menu checks.
    runWin_->syncDevices(c);
    runWin_->setDeviceButtonsEnabled(e.deviceButtons);
    view_->syncDeleteButton();
}

void TTraceWin::showMessages(const std::vector<std::string>& errors) {
    for (const std::string& e : errors) corvessa::showError(this, e);
}

void TTraceWin::handle(SimOutcome o) {
    // One outcome may ask for a dialog, and the editor's reply to that dialog is another outcome
    // handled in the same loop. Chains of dialogs are therefore handled without recursion until an
    // outcome carries no request.
    for (;;) {
        corvessa::signalOutcome(o, statusLabel_);
        if (o.changed) documentChanged();
        if (o.repaint) view_->refresh();
        syncCommands();
        if (!o.request) return;
        // The request is copied because o is overwritten by the dialog's answer below.
        const SimRequest r = *o.request;
        switch (r.dialog) {
            case SimDialog::FlipFlopMode:
                altModDlg_->setValues(r.flipFlop, r.placing);
                o = execDialog(altModDlg_) == QDialog::Accepted ? editor_.acceptFlipFlop(altModDlg_->values())
                                                                : editor_.cancelDialog();
                break;
            case SimDialog::OutputName:
                queryDlg_->ask(kOutputQueryCaption, kOutputQueryPrompt, qs(r.text));
                // The output name and the clock period share queryDlg_; only the caption, the
                // prompt and the starting text differ.
                o = execDialog(queryDlg_) == QDialog::Accepted
                        ? editor_.acceptText(modelText(queryDlg_->text()))
                        : editor_.cancelDialog();
                break;
            case SimDialog::ClockPeriod:
                queryDlg_->ask(kClockQueryCaption, kClockQueryPrompt, qs(r.text));
                o = execDialog(queryDlg_) == QDialog::Accepted
                        ? editor_.acceptText(modelText(queryDlg_->text()))
                        : editor_.cancelDialog();
                break;
            case SimDialog::Text:
                // The text dialog is reset from the request each time: length limit, font, size
                // and text.
                charWin_->setMaxLength(static_cast<int>(kTextLength));
                charWin_->setSymbolFont(r.symbol);
                charWin_->setSizeIndex(r.sizeIndex);
                charWin_->setText(r.text);
                o = execDialog(charWin_) == QDialog::Accepted
                        ? editor_.acceptTextItem(charWin_->text(), charWin_->sizeIndex(),
                                                 charWin_->symbolFont())
                        : editor_.cancelDialog();
                break;
            case SimDialog::Counter:
                altCntDlg_->askCounter(r.counterType, r.count);
                o = execDialog(altCntDlg_) == QDialog::Accepted
                        ? editor_.acceptCounter(altCntDlg_->type(), altCntDlg_->count())
                        : editor_.cancelDialog();
                break;
            case SimDialog::EncoderSize:
                altCntDlg_->askEncoder(r.counterType);
                o = execDialog(altCntDlg_) == QDialog::Accepted ? editor_.acceptEncoder(altCntDlg_->type())
                                                                : editor_.cancelDialog();
                break;
            case SimDialog::Sound:
                sndDlg_->setValues(r.frequency, r.duration);
                o = execDialog(sndDlg_) == QDialog::Accepted
                        ? editor_.acceptSound(sndDlg_->frequency(), sndDlg_->duration())
                        : editor_.cancelDialog();
                break;
            case SimDialog::Port:
                portDlg_->setDevice(r.portOutput, r.address);
                o = execDialog(portDlg_) == QDialog::Accepted ? editor_.acceptPort(portDlg_->address())
                                                              : editor_.cancelDialog();
                break;
            // A Question shows no dialog object; the yes or no answer goes to the editor, and the
            // loop goes on with its outcome.
            case SimDialog::Question:
                o = editor_.answer(corvessa::askYesNo(this, r.text));
                break;
            case SimDialog::Messages:
                // Messages are shown in order as information or error boxes, and the loop ends
                // without asking the editor anything more.
                for (const SimMessage& m : r.messages) {
                    if (m.box == MessageBox::Information)
                        corvessa::showInformation(this, m.text);
                    else
                        corvessa::showError(this, m.text);
                }
                return;
            case SimDialog::None:
                return;
        }
    }
}

// Returns true when the caller may go on: the document is unmodified, the answer is No, or the
// answer is Yes and the save succeeds. Cancel or a failed save returns false.
bool TTraceWin::askToSave() {
    if (!doc_.modified()) return true;
    const int answer = corvessa::askYesNoCancel(this, kSaveQuestion);
    if (answer == QMessageBox::Cancel) return false;
    if (answer == QMessageBox::Yes) return mnSaveClick();
    return true;
}

void TTraceWin::mnNewClick() {
    // New and Open are refused during a run.
    if (running_ || !askToSave()) return;
    doc_.newCircuit();
    editor_.documentReplaced(true);
    view_->chooseTool(ToolMode::Select);
    // The timing window is hidden because its chart belongs to the circuit being replaced.
    timingWin_->hide();
    updateCaption();
    documentChanged();
}

void TTraceWin::mnOpenClick() {
    if (running_ || !askToSave()) return;
    const QString path =
        corvessa::chooseOpenFile(this, kSimFilter, "SIM", QString(), "Open Circuit From File");
    if (!path.isEmpty()) openPath(path);
}

void TTraceWin::openPath(const QString& path) {
    const std::vector<std::string> messages =
        doc_.open(corvessa::toModelText(path).value_or(path.toStdString()));
    editor_.documentReplaced(true);
    view_->resetScroll();
    view_->chooseTool(ToolMode::Select);
    timingWin_->hide();
    updateCaption();
    documentChanged();
    // The document is replaced and the window updated before any messages from open() are shown.
    showMessages(messages);
}

void TTraceWin::openDocument(const QString& path) {
    // A run's .log file opens in the log viewer, as its "&Open Log File" opens it.
    if (QFileInfo(path).suffix().compare("log", Qt::CaseInsensitive) == 0) {
        logWin_->openLog(path);
        // The log viewer is opened modally only when it is not already showing.
        if (!logWin_->isVisible()) execDialog(logWin_);
        return;
    }
    // Unlike New and Open, an opened document stops a run instead of being refused.
    if (running_) stopSimulation();
    if (!askToSave()) return;
    openPath(path);
}

bool TTraceWin::mnSaveClick() {
    const SimDocument::SaveResult r = doc_.save();
    // A document with no name yet goes to Save As, and that result is returned, so askToSave
    // learns whether the save really happened.
    if (r.needsName) return mnSaveAsClick();
    if (!r.error.empty()) {
        corvessa::showError(this, r.error);
        return false;
    }
    documentChanged();
    return true;
}

bool TTraceWin::mnSaveAsClick() {
    const QString path =
        corvessa::chooseSaveFile(this, kSimFilter, "SIM", qs(doc_.fileName()), "Save Circuit to File");
    if (path.isEmpty()) return false;
    const std::string error = doc_.saveAs(corvessa::toModelText(path).value_or(path.toStdString()));
    // The caption and the command states are refreshed before any error is shown, whatever saveAs
    // returned.
    updateCaption();
    documentChanged();
    if (!error.empty()) {
        corvessa::showError(this, error);
        return false;
    }
    return true;
}

void TTraceWin::mnPrintClick() {
    // An empty circuit prints nothing and shows no message.
    if (doc_.circuit().empty()) return;
    QPrintDialog dialog(printer_.get(), this);
    if (execDialog(&dialog) == QDialog::Accepted)
        corvessa::printPicture(*printer_, view_->copyPicture(), windowTitle());
}

void TTraceWin::mnCopyClick() {
    if (!doc_.circuit().empty()) corvessa::StoreBMPClip(view_->copyPicture());
}

void TTraceWin::mnUndoClick() {
    handle(editor_.undo());
}

void TTraceWin::mnDeleteClick() {
    handle(editor_.deleteSelection());
}

void TTraceWin::mnTestCircuitClick() {
    // The editor marks the failures on the circuit, and the refresh makes them visible.
    editor_.showFailures(testCircuit(doc_.circuit()));
    view_->refresh();
}

void TTraceWin::mnShowTimingClick() {
    // The timing title is rebuilt from the current file name every time the window is shown.
    timingWin_->setWindowTitle(qs(timingCaption(doc_.fileName())));
    timingWin_->show();
    timingWin_->raise();
}

void TTraceWin::mnViewLogClick() {
    const std::string log = logFileName(doc_.fileName());
    // When the run's log file does not exist, the viewer is opened with an empty path.
    logWin_->openLog(QFileInfo::exists(qs(log)) ? qs(log) : QString());
    execDialog(logWin_);
}

void TTraceWin::mnDebugInfoClick() {
    infoWin_->setLines(debugDump(doc_.circuit()));
    infoWin_->show();
    infoWin_->raise();
}

void TTraceWin::startSimulation() {
    if (running_) return;
    // The timing window is shown before the engine starts, so it is already up even when the start
    // fails.
    mnShowTimingClick();
    const std::vector<TestFailure> failures = engine_.start(doc_.runtimeCircuit(), runWin_->initialValues());
    if (!failures.empty()) {
        // The start button was already checked by the click, so on failure it is put back up and
        // the failures are marked on the circuit.
        runWin_->setRunning(false);
        editor_.showFailures(failures);
        view_->chooseTool(ToolMode::Select);
        view_->refresh();
        return;
    }
    editor_.startRunning(&engine_);
    view_->setToolsEnabled(false);
    timingWin_->clear(engine_.traces(), engine_.header());
    running_ = true;
    // The log is opened lazily: LogOutput is checked at the first tick, not here.
    logOpened_ = false;
    runWin_->setRunning(true);
    runWin_->setWindowTitle(qs(runCaption(engine_.tickNumber(), true)));
    view_->setRunning(true);
    syncCommands();
    // The first tick waits startDelayMs for the current speed; later ticks use tickPauseMs.
    scheduleTick(startDelayMs(runWin_->speed()));
}

void TTraceWin::scheduleTick(int delayMs) {
    // Negative delays are clamped to 0, so the timer never gets a negative interval.
    tickTimer_->start(std::max(0, delayMs));
}

void TTraceWin::runTick() {
    // A timeout already queued when a run stopped finds running_ false and does nothing.
    if (!running_ || !engine_.running()) return;
    if (!logOpened_) {
        logOpened_ = true;
        if (commands_[Command::LogOutput]->isChecked()) {
            const std::string e = log_.open(logFileName(doc_.fileName()), engine_.header());
            if (!e.empty()) corvessa::showError(this, e);
        }
    }
    // The title shows the tick number before the tick runs.
    runWin_->setWindowTitle(qs(runCaption(engine_.tickNumber(), true)));
    // Each tick's record line goes to the timing chart and, when a log is open, to the log.
    const std::string& record = engine_.tick();
    engine_.publish();
    timingWin_->add(record);
    if (log_.isOpen()) log_.write(record);
    // The tone plays without waiting, so ticks keep their pace; a new tone cuts off one still
    // playing.
    if (engine_.soundStarted()) sound_->play(doc_.tone());
    view_->showTick();
    // The pause is read from the slider on every tick, so moving it changes the speed from the
    // next tick on.
    if (running_) scheduleTick(tickPauseMs(runWin_->speed()));
}

void TTraceWin::endRun() {
    // The timer is stopped first, so no tick can fire while the log closes and the engine stops.
    tickTimer_->stop();
    log_.close();
    if (engine_.running()) engine_.stop();
    // The run window's title goes back to the stopped caption at tick 1.
    runWin_->setWindowTitle(qs(runCaption(1, false)));
}

void TTraceWin::stopSimulation() {
    // running_ is cleared first, so any tick that still arrives returns at once.
    running_ = false;
    endRun();
    editor_.stopRunning();
    view_->setRunning(false);
    view_->setToolsEnabled(true);
    view_->chooseTool(ToolMode::Select);
    runWin_->setRunning(false);
    updateCaption();
    syncCommands();
    view_->refresh();
}

void TTraceWin::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The run window is placed only on the first show; after that it keeps wherever the user moves
    // it.
    if (!firstShow_) return;
    firstShow_ = false;
    // The run window beside the main window's top right corner, below the menu.
    runWin_->adjustSize();
    const QRect frame = frameGeometry();
    // The run window's right edge is 24 pixels inside the main window's right edge, and its top is
    // 110 pixels below the main window's top.
    runWin_->move(frame.right() - runWin_->frameGeometry().width() - 24, frame.top() + 110);
    runWin_->show();
}

void TTraceWin::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // This reacts only to the first time the window becomes active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && firstActivation_) {
        firstActivation_ = false;
        // The splash goes 550 ms after the first activation.
        QTimer::singleShot(550, this, [] {
            // Every splash screen still visible is closed.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->windowType() == Qt::SplashScreen && w->isVisible()) w->close();
        });
    }
}

void TTraceWin::closeEvent(QCloseEvent* event) {
    // Closing during a run stops it first, then lets events run for 100 ms, with user input held
    // back, before any save question.
    if (running_) {
        stopSimulation();
        QEventLoop wait;
        QTimer::singleShot(100, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // An empty circuit is never asked about, even when it is marked modified.
    if (!doc_.circuit().empty() && doc_.modified() && !askToSave()) {
        event->ignore();
        return;
    }
    writeSettings();
    if (QScreen* screen = QApplication::primaryScreen()) {
        const QRect f = frameGeometry();
        const QRect a = screen->availableGeometry();
        if (shrinkOnClose({f.x(), f.y(), f.width(), f.height()}, {a.x(), a.y(), a.width(), a.height()},
                          isMaximized())) {
            // showNormal comes first so the new geometry applies to the normal window rather than
            // the maximized or full-screen one.
            if (isMaximized() || isFullScreen()) showNormal();
            setGeometry(kClosedWindowBox.x, kClosedWindowBox.y, kClosedWindowBox.width,
                        kClosedWindowBox.height);
        }
    }
    // The port is released only once the close is certain, after the save question has passed.
    port_->release();
    runWin_->hide();
    timingWin_->hide();
    panPanel_->hide();
    infoWin_->hide();
    event->accept();
}

}  // namespace vantrel

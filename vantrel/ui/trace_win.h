#pragma once
// TTraceWin: "Digital Simulator: " and the file name, the simulator's main window. It owns the
// circuit (SimDocument), its editor and drawing surface, the run window, the timing window, the
// dialogs, the sound and the printer ports, runs the simulation one tick at a time and keeps the
// settings.

#include "common/ui/menu_commands.h"
#include "common/ui/startup.h"
#include "vantrel/model/engine.h"
#include "vantrel/model/run_log.h"
#include "vantrel/model/sim_document.h"
#include "vantrel/model/sim_editor.h"
#include "vantrel/model/sim_window_rules.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QTimer;

namespace corvessa {
class TCharWin;
}

namespace vantrel {

class TCircuitView;
class TSimRunWin;
class TTimingWin;
class TLogWin;
class TInfoWin;
class TAltModDlg;
class TAltCntDlg;
class TSndDlg;
class TPortDlg;
class TQueryDlg;
class TPanPanel;
class SoundPlayer;

// Every modal dialog of the window opens through this: a test hook answers it instead of the
// user (it may fill the dialog in and returns QDialog::Accepted or Rejected).
using DialogHook = std::function<int(QDialog*)>;
void setDialogHook(DialogHook hook);
int execDialog(QDialog* dialog);

class TTraceWin : public QMainWindow, public corvessa::DocumentHost {
    Q_OBJECT
public:
    enum class Command {
        New,
        Open,
        Save,
        SaveAs,
        Print,
        PrinterSetup,
        LogOutput,
        Exit,
        Undo,
        CopyImage,
        DeleteSelected,
        Rail5V,
        Rail0V,
        Clock,
        HexDisplay,
        Sound,
        Counter,
        Encoder,
        Mux,
        Demux,
        Random,
        PortInput,
        PortOutput,
        TestCircuit,
        RunWindow,
        ShowTiming,
        ViewLog,
        DrawGrid,
        ShowGateNumbers,
        AutoName,
        ShowOutputNames,
        PanControls,
        DebugInfo,
        HelpContents,
    };

    // port: the printer-port layer (the ppdev backend when none is given).
    explicit TTraceWin(std::unique_ptr<PortAccess> port = nullptr, QWidget* parent = nullptr);
    ~TTraceWin() override;

    SimDocument& document() { return doc_; }
    SimEditor& editor() { return editor_; }
    Engine& engine() { return engine_; }
    TCircuitView* view() const { return view_; }
    TSimRunWin* runWin() const { return runWin_; }
    TTimingWin* timingWin() const { return timingWin_; }
    TPanPanel* panPanel() const { return panPanel_; }
    TInfoWin* infoWin() const { return infoWin_; }
    SoundPlayer* soundPlayer() const { return sound_; }
    QAction* command(Command id) const { return commands_[id]; }
    QString statusText() const;
    bool modifiedShown() const;
    VantrelSettings settings() const;
    bool running() const { return running_; }

    // The document named on the command line or handed over by a second start: as "&Open...".
    void openDocument(const QString& path) override;

    // File.
    void mnNewClick();
    void mnOpenClick();
    bool mnSaveClick();
    bool mnSaveAsClick();
    void mnPrintClick();
    void mnCopyClick();
    void mnUndoClick();
    void mnDeleteClick();
    // Run.
    void mnTestCircuitClick();
    void mnShowTimingClick();
    // Opens the log viewer (modal) with the circuit's log when it exists.
    void mnViewLogClick();
    void mnDebugInfoClick();

    // The run window's start button: start (a circuit that fails the test does not run) or stop.
    void startSimulation();
    void stopSimulation();
    // One tick of the run loop (the timer calls it; the benchmark too).
    void runTick();

    // Acts on an outcome of the editor: beep and red text, repaint, the dialog it asks for.
    void handle(SimOutcome outcome);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    void readSettings();
    void writeSettings();
    bool askToSave();
    void openPath(const QString& path);
    void documentChanged();
    void syncCommands();
    void updateCaption();
    void showMessages(const std::vector<std::string>& errors);
    void scheduleTick(int delayMs);
    void endRun();
    void applyLook();

    std::unique_ptr<PortAccess> port_;
    SimDocument doc_;
    SimEditor editor_;
    Engine engine_;
    LogFile log_;
    bool running_ = false;
    bool logOpened_ = false;
    bool firstActivation_ = true;
    bool firstShow_ = true;

    TCircuitView* view_;
    TSimRunWin* runWin_;
    TTimingWin* timingWin_;
    TLogWin* logWin_;
    TInfoWin* infoWin_;
    TAltModDlg* altModDlg_;
    TAltCntDlg* altCntDlg_;
    TSndDlg* sndDlg_;
    TPortDlg* portDlg_;
    TQueryDlg* queryDlg_;
    corvessa::TCharWin* charWin_;
    TPanPanel* panPanel_;
    SoundPlayer* sound_;
    QTimer* tickTimer_;
    QLabel* statusLabel_;
    QLabel* modifiedLabel_;
    std::unique_ptr<QPrinter> printer_;
    corvessa::MenuCommands<Command> commands_;
    QList<QMenu*> runLockedMenus_;
};

}  // namespace vantrel

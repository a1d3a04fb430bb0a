#pragma once
// TStateWin: "Finite State Machines", the designer's MDI main window. It owns the open machine
// (FsmDocument), its diagram and table windows, the dialogs, the hint window and the settings.

#include "common/ui/menu_commands.h"
#include "common/ui/startup.h"
#include "orbanel/model/fsm_document.h"
#include "orbanel/model/orbanel_settings.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPrinter;
class QToolButton;

namespace corvessa {
class THelpWin;
}

namespace orbanel {

class TDiagWin;
class TTableWin;
class TNewStateDlg;
class TStateInputDlg;
class TLinkInputDlg;
class TRunDialog;
class TEnterStrDlg;
class TSelectDLG;

// The menu commands of the main window, by which the enabling rules and the tests find them.
enum class Command {
    New,
    Open,
    Save,
    SaveAs,
    CloseFsm,
    PrintDiagram,
    PrintTable,
    PrinterSetup,
    Exit,
    Undo,
    Redraw,
    CopyDiagram,
    CopyTable,
    Check,
    EnterInput,
    Run,
    Stop,
    ScaleTiny,
    ScaleSmall,
    ScaleMedium,
    ScaleNormal,
    ScaleLarge,
    TileDefault,
    TileHorizontally,
    TileVertically,
    Cascade,
    ArrangeIcons,
    ResetLinkTextPositions,
    ShowHintOnStart,
    HelpContents,
    ShowHint,
    PlayAnimation,
    About
};

class TStateWin : public QMainWindow, public corvessa::DocumentHost {
    Q_OBJECT
public:
    explicit TStateWin(QWidget* parent = nullptr);
    ~TStateWin() override;

    // A document named on the command line: opened when the window is first shown, instead of
    // the machine-type dialog (which still follows when no machine could be opened).
    void setStartDocument(const QString& path) { startDocument_ = path; }
    // A document handed over from outside: a .FSS file is loaded as the string dialog's "Recall
    // FSM String" loads it, any other file is opened as a machine as "&Open ..." opens it, after
    // the save question.
    void openDocument(const QString& path) override;

    FsmDocument& document() { return doc_; }
    TDiagWin* diagWin() const;
    TTableWin* tableWin() const;
    TNewStateDlg* newStateDlg() const { return newStateDlg_; }
    TStateInputDlg* stateInputDlg() const { return stateInputDlg_; }
    TLinkInputDlg* linkInputDlg() const { return linkInputDlg_; }
    TRunDialog* runDialog() const { return runDialog_; }
    TEnterStrDlg* enterStrDlg() const { return enterStrDlg_; }
    TSelectDLG* selectDlg() const { return selectDlg_; }
    corvessa::THelpWin* helpWin() const { return helpWin_; }
    QMdiArea* mdiArea() const { return mdi_; }
    QPrinter* printer() const { return printer_.get(); }
    int fontSize() const { return fontSize_; }
    QString statusText() const;

    // The menu item of a command.
    QAction* command(Command id) const { return commands_[id]; }
    // Applies the enabling rules the menus apply when they open.
    void updateMenus();
    QToolButton* toolButton(const QString& hint) const;

    // File.
    void mnNewClick();
    void mnOpenClick();
    // "&Open ..." after its dialog: reads the machine at path and shows it.
    void openMachine(const QString& path);
    bool mnSaveClick();
    bool mnSaveAsClick();
    void mnCloseClick();
    void mnPrintDiagramClick();
    void mnPrintTableClick();
    void mnPrinterSetupClick();
    // Edit.
    void mnUndoClick();
    void redrawAll();
    void mnCopyDiagramClick();
    void mnCopyTableClick();
    // Solve.
    void mnCheckClick();
    void mnEnterInputClick();
    void mnRunItClick();
    void mnStopFSMClick();
    // Scale, window, tool bar.
    void setScale(int fontSize);
    void scaleUp();
    void scaleDown();
    void tileDefault();
    // "Tile &Horizontally" (true) and "Tile &Vertically".
    void tile(bool horizontally);
    void printFsm();
    void copyDisplay();
    void setHintShown(bool on);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    void readSettings();
    void writeSettings();
    // Asks the save question of a command that drops the machine (leaving: the program closes);
    // false when the command is to stop.
    bool askToSave(bool leaving);
    void freeWindows();
    void createWindows();
    void documentChanged();
    void runChanged();
    void updateCaption();
    void setDocumentButtons(bool on);
    void showMessages(const std::vector<Message>& messages);
    void syncStopItems();
    void printPicture(const QImage& picture);

    FsmDocument doc_;
    OrbanelSettings settings_;
    int fontSize_ = 14;
    bool firstPaint_ = true;
    QString startDocument_;

    QMdiArea* mdi_;
    QPointer<TDiagWin> diagWin_;
    QPointer<TTableWin> tableWin_;
    QPointer<QMdiSubWindow> diagSub_;
    QPointer<QMdiSubWindow> tableSub_;
    TNewStateDlg* newStateDlg_;
    TStateInputDlg* stateInputDlg_;
    TLinkInputDlg* linkInputDlg_;
    TRunDialog* runDialog_;
    TEnterStrDlg* enterStrDlg_;
    corvessa::THelpWin* helpWin_;
    TSelectDLG* selectDlg_;
    bool runDialogPlaced_ = false;
    std::unique_ptr<QPrinter> printer_;  // set up by "Printer S&etup", used by every print

    corvessa::MenuCommands<Command> commands_;
    QActionGroup* scaleGroup_ = nullptr;
    QList<QToolButton*> toolButtons_;
    QToolButton* saveBut_ = nullptr;
    QToolButton* printBut_ = nullptr;
    QToolButton* copyBut_ = nullptr;
    QToolButton* helpBut_ = nullptr;
    QLabel* modifiedLabel_ = nullptr;
};

}  // namespace orbanel

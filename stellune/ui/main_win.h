#pragma once
// TMainWin: "Stellune", the multi-output front end's only document window. It shows and edits the
// multi-output truth table, runs the minimiser on it and shows the minimised circuit of each output
// in AND/OR or NAND/NAND form; it owns the workspace, the hint window and the settings.

#include "common/model/random_source.h"
#include "common/ui/menu_commands.h"
#include "common/ui/startup.h"
#include "stellune/model/stellune_settings.h"
#include "stellune/model/workspace.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QPrinter;
class QScrollBar;
class QTabBar;
class QTimer;
class QToolButton;
class QWidget;

namespace corvessa {
class THelpWin;
}

namespace stellune {

class TStatusDlg;
class WorkspaceArea;

// The menu commands, by which the enabling rules and the tests find them.
enum class Command {
    New,
    Open,
    Save,
    SaveAs,
    Print,
    PrinterSetup,
    Exit,
    CopyBitmap,
    CopyText,
    CopyDisplay,
    EnterFunction,
    ShowTruthTable,
    ShowAndCircuit,
    ShowNandCircuit,
    Minimise,
    ListSaved,
    ListMinimised,
    ModifyVariables,
    TimeOut,
    ShowHintOnStart,
    HelpContents,
    ShowHint,
    PlayAnimation,
    About,
};

class TMainWin : public QMainWindow, public corvessa::DocumentHost {
    Q_OBJECT
public:
    explicit TMainWin(QWidget* parent = nullptr);
    ~TMainWin() override;

    Workspace& workspace() { return ws_; }
    const StelluneSettings& settings() const { return settings_; }
    int timeOut() const { return settings_.timeOut; }
    TableUnits units() const { return units_; }

    QAction* command(Command id) const { return commands_[id]; }
    QToolButton* toolButton(const QString& hint) const;
    QMenu* popupMenu() const { return popup_; }
    QAction* fillAction(MultiFill fill) const;
    QWidget* view() const;
    QScrollBar* verticalBar() const { return vertical_; }
    QScrollBar* equationBar() const { return equationBar_; }
    QWidget* equationPanel() const { return equationPanel_; }
    QTabBar* tabBar() const { return tabs_; }
    QLabel* modifiedLabel() const { return modified_; }
    corvessa::THelpWin* helpWin() const { return helpWin_; }
    // The status box while the minimiser runs (nullptr otherwise).
    TStatusDlg* statusDlg() const;
    bool cursorShown() const { return cursorShown_; }

    // The window's picture as drawn now (the client area under the tool strip included).
    QImage picture() const;
    // The picture "Copy Complete Output as &Bitmap" and "&Print ..." use (a null image when there
    // is nothing to copy).
    QImage completeOutputPicture();

    // How "&List" shows a file: the desktop's text editor, unless a test replaces it. The hook
    // returns whether the editor started.
    static void setTextEditorHook(std::function<bool(const QString& path)> hook);

    // corvessa::DocumentHost: a document named on the command line or handed over by a second start.
    void openDocument(const QString& path) override;

    // The commands, as their menu items and buttons call them.
    void mnNewClick();
    void mnOpenClick();
    bool mnSaveClick();
    bool mnSaveAsClick();
    void mnPrintClick();
    void mnPrinterSetupClick();
    void mnCopyBitmapClick();
    void mnCopyTextClick();
    void mnCopyDisplayClick();
    // tqvFile: a .TQV file the dialog starts with, loaded as its "Open" loads it.
    void mnEnterFunctionClick(const QString& tqvFile = {});
    void mnShowTruthClick();
    void mnShowCircuitClick(bool nand);
    void mnMinEspClick();
    void mnListClick(int tag);
    void mnVariablesClick();
    void mnTimeOutValClick();
    void mnFillClick(MultiFill fill);
    void setHintShown(bool on);
    void selectOutputTab(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class WorkspaceArea;
    void buildMenus();
    void buildToolStrip();
    void buildPopup();
    void readSettings();
    void writeSettings();
    bool askToSave();
    void openPath(const QString& path);
    void afterTableChange();
    void updateCommands();
    void updateCaption();
    void setView(WorkspaceView view);
    void showResultViews();
    void rebuildTabs();
    void updateScrollBars();
    void startBlink();
    void stopBlink();
    void blink();
    void viewResized();
    void viewKey(QKeyEvent* event);
    void viewClick(QMouseEvent* event);
    void paintPicture(QPainter& painter) const;
    void drawPicture(corvessa::Canvas& canvas, int width, int height) const;
    QImage wholeCircuitPicture() const;

    Workspace ws_;
    StelluneSettings settings_;
    TableUnits units_;
    corvessa::RandomSource random_;
    bool cursorShown_ = false;
    bool firstShow_ = true;
    bool updatingBars_ = false;
    QString progress_;  // the percentage written over the picture while a copy is drawn

    WorkspaceArea* area_ = nullptr;
    QWidget* strip_ = nullptr;
    QWidget* equationPanel_ = nullptr;
    QScrollBar* equationBar_ = nullptr;
    QScrollBar* vertical_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QLabel* modified_ = nullptr;
    QTimer* blinkTimer_ = nullptr;
    QMenu* popup_ = nullptr;
    corvessa::THelpWin* helpWin_ = nullptr;
    QPointer<TStatusDlg> status_;
    std::unique_ptr<QPrinter> printer_;

    corvessa::MenuCommands<Command> commands_;
    std::map<MultiFill, QAction*> fills_;
    QList<QToolButton*> toolButtons_;
    QToolButton* truthBut_ = nullptr;
    QToolButton* circBut_ = nullptr;
    QToolButton* circNBut_ = nullptr;
    QToolButton* hintBut_ = nullptr;
};

}  // namespace stellune

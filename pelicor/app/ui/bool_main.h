#pragma once
// TBoolMain: "Boolean Evaluator", the Evaluator's multi-document main window. It creates the
// document windows (circuit, equation, truth table, multiplexer), opens files by their type, keeps
// the three settings, owns the hint window and starts help and the animation player.

#include "common/ui/menu_commands.h"
#include "common/ui/startup.h"
#include "pelicor/app/model/workspace.h"

#include <QMainWindow>

#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace corvessa {
class THelpWin;
}

namespace pelicor {

class TDocumentWin;

// The main window's own menu commands.
enum class MainCommand {
    NewCircuit,
    NewEquation,
    NewTruthTable,
    NewMultiplexer,
    Open,
    Exit,
    TileHorizontal,
    TileVertical,
    Cascade,
    ArrangeIcons,
    DrawGrid,
    MaximizeWindows,
    ShowHintOnStart,
    HelpContents,
    ShowHint,
    QuineMcCluskeyInformation,
    PlayCircuit,
    PlayEquation,
    PlayTruthTable,
    PlayTrace,
    About
};

class TBoolMain : public QMainWindow, public corvessa::DocumentHost {
    Q_OBJECT
public:
    explicit TBoolMain(QWidget* parent = nullptr);
    ~TBoolMain() override;

    QAction* command(MainCommand id) const { return commands_[id]; }
    QMdiArea* mdiArea() const { return mdi_; }
    corvessa::THelpWin* helpWin() const { return helpWin_; }
    const PelicorSettings& settings() const { return settings_; }
    int documentCounter() const { return counter_; }
    void setDocumentCounter(int k) { counter_ = k; }
    // The document windows, in the order they were made.
    QList<TDocumentWin*> documents() const;
    TDocumentWin* activeDocument() const;

    // "&New" of each kind: a new untitled window named after the document counter.
    TDocumentWin* newDocument(DocumentKind kind);
    // "&Open...": the open dialog, then openDocument.
    void mnOpenClick();
    // Opens a file by its extension (also what the command line and a second start hand over).
    void openDocument(const QString& path) override;
    // A multiplexer window in solution mode for a function another window handed over.
    TDocumentWin* openMultiplexer(const FunctionHandOver& function);
    // "Close A&ll": closes every document window, each asking to save; false when one stayed.
    bool closeAll();
    // The start-up selection dialog (also shown once when the window is first activated).
    void showSelection();
    void setHintShown(bool on);
    // Where document windows come from (createDocumentWindow unless a test sets another).
    void setDocumentFactory(std::function<TDocumentWin*(const DocumentRequest&)> factory) {
        factory_ = std::move(factory);
    }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void showMenusOf(QMdiSubWindow* sub);
    TDocumentWin* addDocument(const DocumentRequest& request);
    // Adds a made document window as an MDI child with its connections and points the hint window.
    TDocumentWin* showDocument(TDocumentWin* doc);
    void fillWindowMenu();
    void writeSettings();

    std::function<TDocumentWin*(const DocumentRequest&)> factory_;
    PelicorSettings settings_;
    int counter_ = 0;
    bool firstShow_ = true;
    QMdiArea* mdi_;
    corvessa::THelpWin* helpWin_;
    corvessa::MenuCommands<MainCommand> commands_;
    QList<QMenu*> ownMenus_;  // "&File", "&Window", "&Options", "&Help"
    QMenu* windowMenu_ = nullptr;
    QList<QAction*> windowListItems_;
};

}  // namespace pelicor

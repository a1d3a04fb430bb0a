#pragma once
// TMainWin: "Wiring Diagram", the editor's only window. It owns the diagram (WireDocument), the
// editor, the tool bar, the drawing area with its scroll bars, the status panels, the three
// dialogs, the hint window and the settings; every mouse event goes to the model's WiringEditor
// and the window acts on the outcome.

#include "common/ui/menu_commands.h"
#include "common/ui/qpainter_canvas.h"
#include "common/ui/startup.h"
#include "lintrove/model/board_view.h"
#include "lintrove/model/lintrove_settings.h"
#include "lintrove/model/wire_document.h"
#include "lintrove/model/wiring_editor.h"

#include <QImage>
#include <QMainWindow>
#include <QWidget>

#include <map>
#include <memory>

class QActionGroup;
class QDialog;
class QListWidget;
class QLabel;
class QMenu;
class QPrinter;
class QScrollBar;
class QToolButton;

namespace corvessa {
class THelpWin;
}

namespace lintrove {

class TMainWin;
class TSelChipDLG;
class TSelCompDLG;
class TStrgInDlg;

// The menu commands, by which the enabling rules and the tests find them.
enum class Command {
    New,
    Open,
    Save,
    SaveAs,
    Print,
    PrinterSetup,
    Exit,
    Undo,
    Redraw,
    CopyBitmap,
    CopyMetafile,
    ScaleTiny,
    ScaleSmall,
    ScaleNormal,
    ScaleLarge,
    ScaleHuge,
    DrawGrid,
    DrawInternal,
    ShowHintAtStart,
    HelpContents,
    ShowHint,
    About,
    EndConnector,
    CheckWiring,
    TestBoard
};

// The drawing area below the tool bar: it shows the diagram and hands its events to the window.
class DiagramArea : public QWidget {
    Q_OBJECT
public:
    explicit DiagramArea(TMainWin* main);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TMainWin* main_;
};

class TMainWin : public QMainWindow, public corvessa::DocumentHost {
    Q_OBJECT
public:
    explicit TMainWin(QWidget* parent = nullptr);
    ~TMainWin() override;

    WireDocument& document() { return doc_; }
    WiringEditor& editor() { return editor_; }
    QAction* command(Command id) const { return commands_[id]; }
    QToolButton* toolButton(Tool tool) const;
    QToolButton* undoButton() const { return undoBut_; }
    QToolButton* deleteButton() const { return deleteBut_; }
    QToolButton* zoomInButton() const { return zoomInBut_; }
    QToolButton* zoomOutButton() const { return zoomOutBut_; }
    DiagramArea* area() const { return area_; }
    QScrollBar* horizontalBar() const { return hbar_; }
    QScrollBar* verticalBar() const { return vbar_; }
    QMenu* popupMenu() const { return popup_; }
    TSelChipDLG* selChipDlg() const { return selChipDlg_; }
    TSelCompDLG* selCompDlg() const { return selCompDlg_; }
    TStrgInDlg* strgInDlg() const { return strgInDlg_; }
    corvessa::THelpWin* helpWin() const { return helpWin_; }
    QPrinter* printer() const { return printer_.get(); }
    QString modifiedText() const;
    QString infoText() const;
    QLabel* infoPanel() const { return infoLabel_; }

    int scale() const { return editor_.view().scale; }
    bool drawGrid() const;
    bool drawInternal() const;
    DrawOptions drawOptions() const;

    // File.
    void mnNewClick();
    void mnOpenClick();
    bool mnSaveClick();
    bool mnSaveAsClick();
    void mnPrintClick();
    void mnPrinterSetupClick();
    // Edit.
    void mnUndoClick();
    void mnCopyBitmapClick();
    void mnCopyMetafileClick();
    // Scale, options, tools.
    void setScale(int scale);
    void zoomIn();
    void zoomOut();
    void setGrid(bool on);
    void setInternal(bool on);
    void setHintShown(bool on);
    void chooseTool(Tool tool);
    void deleteSelection();
    // Applies the enabling rules of the copy and print items.
    void updateMenus();
    // Board: "&Check Wiring" lists the rule check's findings in their window and rings their pins
    // on the drawing (a chosen finding's alone); "&Test Board" turns the input terminals into
    // switches and shows the outputs and LEDs as the board would.
    void mnCheckWiringClick();
    void setTestBoard(bool on);
    bool testingBoard() const { return tester_ != nullptr; }
    void testClick(corvessa::Point p);
    const std::vector<Finding>& findings() const { return findings_; }
    QDialog* checkWindow() const { return checkWin_; }
    QListWidget* findingsList() const { return findingsList_; }
    BoardTester* tester() const { return tester_.get(); }

    // Opens the diagram as "&Open..." would, without the file dialog (command line, second start).
    void openDocument(const QString& path) override;

    // The window's drawing as it shows now, the copy picture, and its vector form.
    QImage windowPicture() const;
    QImage copyPicture() const;
    QByteArray copySvg() const;
    // Draws the copy picture on a printer already set up, as "&Print..." does.
    void printOn(QPrinter& printer) const;

    // Acts on an editor outcome: status texts, beep, flash, "Modified", dialogs.
    void handle(EditOutcome outcome);
    void keyFromArea(QKeyEvent* event);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    void readSettings();
    void writeSettings();
    // The save offer before New and Open (leaving: the window closes, with Cancel); false when the
    // command is to stop.
    bool askToSave(bool leaving);
    void openPath(const QString& path);
    void resetView();
    void documentChanged();
    void syncButtons();
    void showRequest(const DialogRequest& r, EditOutcome& next);
    PictureSize copySize() const;

    WireDocument doc_;
    WiringEditor editor_;
    corvessa::MeasuringCanvas metrics_;
    LintroveSettings settings_;
    bool firstShow_ = true;

    DiagramArea* area_;
    QScrollBar* hbar_;
    QScrollBar* vbar_;
    QMenu* popup_;
    QLabel* modifiedLabel_;
    QLabel* infoLabel_;
    TSelChipDLG* selChipDlg_;
    TSelCompDLG* selCompDlg_;
    TStrgInDlg* strgInDlg_;
    corvessa::THelpWin* helpWin_;
    std::unique_ptr<QPrinter> printer_;

    corvessa::MenuCommands<Command> commands_;
    QActionGroup* scaleGroup_ = nullptr;
    std::map<Tool, QToolButton*> toolButtons_;
    QToolButton* undoBut_ = nullptr;
    QToolButton* deleteBut_ = nullptr;
    QToolButton* zoomInBut_ = nullptr;
    QToolButton* zoomOutBut_ = nullptr;

    std::vector<Finding> findings_;
    bool showFindings_ = false;
    int findingShown_ = -1;  // -1: all of them
    QDialog* checkWin_ = nullptr;
    QListWidget* findingsList_ = nullptr;
    std::unique_ptr<BoardTester> tester_;
};

}  // namespace lintrove

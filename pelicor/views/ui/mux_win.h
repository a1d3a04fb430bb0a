#pragma once
// TMUXWin: "Multiplexer:", the document window that builds a function of four variables from one
// 8-to-1 multiplexer. In design mode the data inputs are wired by mouse and the wiring is handed to
// the Karnaugh map window; in solution mode it shows the wiring computed from a handed-over function.

#include "common/ui/menu_commands.h"
#include "pelicor/views/model/mux.h"
#include "pelicor/views/model/mux_editor.h"
#include "pelicor/views/ui/document_win.h"

#include <QImage>

class QToolButton;

namespace pelicor {

enum class MuxCommand {
    Open,
    Close,
    CloseAll,
    Print,
    PrinterSetup,
    Exit,
    CopyBitmap,
    Convert,  // "Convert to &Truth Table && K-Map"
    VariableNames,
    Swap,
};

class TMUXWin : public TDocumentWin {
    Q_OBJECT
public:
    // Design mode for Source::New (captioned with the untitled name), solution mode for
    // Source::Solution with its function.
    explicit TMUXWin(const DocumentRequest& request, QWidget* parent = nullptr);

    int firstHintTopic() const override { return 39; }

    const MuxDocument& document() const { return doc_; }
    MuxEditor& editor() { return editor_; }
    MuxUnits units() const { return units_; }
    QAction* command(MuxCommand id) const { return commands_[id]; }
    QMenu* solveMenu() const { return solveMenu_; }

    // The off-screen picture (what is copied and printed) and the window as it shows now (the
    // picture with the selected wire and the rubber band over it).
    QImage picture() const;
    QImage windowPicture() const;

    // Tool bar and menu commands.
    void chooseTool(MuxTool tool);
    void delButClick();
    void tTableButClick();
    void mnSwapVarClick();
    void mnVarNamesClick();
    void mnCopyBMPClick();
    void mnPrintClick();

    QWidget* toolBar() const { return toolBar_; }
    QToolButton* toolButton(MuxTool tool) const;
    QToolButton* deleteButton() const { return delete_; }
    QToolButton* tableButton() const { return table_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    void handle(const MuxOutcome& outcome);
    void redrawPicture();

    MuxDocument doc_;
    MuxEditor editor_;
    MuxUnits units_;
    QImage picture_;
    QWidget* toolBar_ = nullptr;
    QToolButton* tools_[2] = {nullptr, nullptr};
    QToolButton* table_ = nullptr;
    QToolButton* delete_ = nullptr;
    QMenu* solveMenu_ = nullptr;
    corvessa::MenuCommands<MuxCommand> commands_;
};

}  // namespace pelicor

#pragma once
// TEquWin: the equation window. The user types a Boolean function of up to four inputs on its edit
// line (keys mapped to the equation's alphabet), sees it drawn in textbook form with the checker's
// first error under it, keeps it in an equation file, and hands it to the K-map, multiplexer and
// circuit diagram windows.

#include "common/model/document_state.h"
#include "common/ui/menu_commands.h"
#include "pelicor/core/equation.h"
#include "pelicor/views/model/equation_drawing.h"
#include "pelicor/views/model/equation_editor.h"
#include "pelicor/views/ui/document_win.h"

#include <QImage>
#include <QLineEdit>

#include <array>
#include <functional>

class QLabel;
class QScrollBar;
class QToolButton;

namespace pelicor {

enum class EquCommand {
    Save,
    SaveAs,
    Print,
    PrinterSetup,
    Undo,
    Cut,
    Copy,
    Paste,
    ClearAll,
    SelectAll,
    CopyPicture,
    ScaleSmall,
    ScaleNormal,
    ScaleLarge,
    DisplayErrors,
    Multiplexer,
    CircuitDiagram,
    TruthTable,
    VariableNames,
    SwapVariables
};

// The edit line: keys go to the window, which maps them through the equation's alphabet; the
// commands with Ctrl are the window's menu items, not the line's own.
class TEquEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEquEdit(QWidget* parent = nullptr);
    // Returns true when the key was taken.
    std::function<bool(QKeyEvent*)> keyHandler;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class TEquWin : public TDocumentWin {
    Q_OBJECT
public:
    explicit TEquWin(const DocumentRequest& request, QWidget* parent = nullptr);

    int firstHintTopic() const override { return 20; }
    // Wide enough for the legend and a good part of the picture.
    QSize sizeHint() const override { return {720, 360}; }
    bool queryClose() override;

    QAction* command(EquCommand id) const { return commands_[id]; }
    TEquEdit* editLine() const { return edit_; }
    // Tool bar buttons by Tag (1..9).
    QToolButton* toolButton(int tag) const { return buttons_[static_cast<std::size_t>(tag - 1)]; }
    QLabel* outputLabel() const { return outputLabel_; }
    bool modifiedShown() const;

    const EquationDocument& document() const { return doc_; }
    const corvessa::DocumentState& documentState() const { return state_; }
    int scale() const { return scale_; }
    // The off-screen picture and what its last drawing measured.
    const QImage& picture() const { return picture_; }
    const EquationDrawing& drawing() const { return drawing_; }
    // "Copy Equation &Picture" puts this on the clipboard.
    QImage equationImage() const;

    // What "&Truth Table && K-Map" calls with its hand-over (the K-map window by default).
    void setKMapOpener(std::function<void(const FunctionHandOver&)> opener) {
        kmapOpener_ = std::move(opener);
    }

    // The commands, as their menu items call them.
    bool mnSaveClick();
    bool mnSaveAsClick();
    void mnTruthTableClick();
    void mnMuxClick();
    void mnCircuitClick();
    void mnVarNameClick();
    void mnSwapVariesClick();
    void setScale(int tag);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void buildWindow();
    bool CFileOpn(const std::string& path);
    bool SaveFile(const std::string& path);
    bool editKey(QKeyEvent* event);
    // Reads the edit line's caret and selection into the editor.
    void takeSelection();
    // Shows the editor's text and selection on the edit line.
    void showEditor();
    // After a command of the editor: when the text changed, keep it, mark it and redraw.
    void edited(bool changed);
    void lineEdited(const QString& text);
    void namesChanged();
    void redraw();
    void updateScrollRange();
    void syncEditItems();
    void setCaption();
    std::string fileName() const { return state_.name(); }

    EquationDocument doc_;
    corvessa::DocumentState state_;
    EquationEditor editor_;
    int scale_ = 1;
    EquationDrawing drawing_;
    QImage picture_;
    corvessa::MenuCommands<EquCommand> commands_;
    std::function<void(const FunctionHandOver&)> kmapOpener_;

    TEquEdit* edit_ = nullptr;
    QLabel* outputLabel_ = nullptr;
    QLabel* modifiedLabel_ = nullptr;
    QWidget* pictureView_ = nullptr;
    QScrollBar* pictureBar_ = nullptr;
    std::array<QToolButton*, 9> buttons_{};
};

}  // namespace pelicor

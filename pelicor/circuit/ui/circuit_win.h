#pragma once
// TCircuitWin: "Circuit:", the document window in which the user draws a gate circuit of four
// inputs and one output with the mouse (gates, wires, text), keeps it in a circuit file, checks it
// and hands it to the function windows, the Karnaugh map and multiplexer windows and the logic
// tracer. The editor and every rule are the model's; the window hosts the picture, turns events
// into editor calls and shows the outcomes.

#include "common/model/document_state.h"
#include "common/ui/menu_commands.h"
#include "common/ui/qpainter_canvas.h"
#include "pelicor/circuit/model/circuit.h"
#include "pelicor/circuit/model/circuit_drawing.h"
#include "pelicor/circuit/model/circuit_editor.h"
#include "pelicor/views/ui/document_win.h"

#include <QImage>

#include <array>
#include <functional>

class QLabel;
class QMenu;
class QScrollBar;
class QTimer;
class QToolButton;

namespace pelicor {

enum class CircuitCommand {
    Open,
    Save,
    SaveAs,
    Print,
    PrinterSetup,
    Exit,
    Undo,
    CopyBitmap,
    CopyMetafile,
    Redraw,
    ScaleHalf,
    ScaleNormal,
    ScaleDouble,
    VariableNames,
    SwapVariables,
    DisplayErrors,
    GateNames,
    AnsiGates,
    Multiplexer,
    Trace,
    BooleanFunction,
    CircuitFunctions,
    TruthTable,
    EndConnector,  // the popup's item
};

// The tool bar's hints.
inline constexpr const char* kGateToolHint = "Selects the type of Gate to Place";
inline constexpr const char* kMoveToolHint = "Move Gates, Inputs, or Output";
inline constexpr const char* kWireToolHint = "Connect Gates, Inputs, and Outputs";
inline constexpr const char* kSelectToolHint = "Modify the Input State";
inline constexpr const char* kTextToolHint = "Places Text";
inline constexpr const char* kDeleteToolHint = "Deletes placed Gates";

class TCircuitWin : public TDocumentWin {
    Q_OBJECT
public:
    // A new untitled circuit, or one read from request.path (a file that cannot be read shows its
    // message and the window closes once the frame has it).
    explicit TCircuitWin(const DocumentRequest& request, QWidget* parent = nullptr);

    int firstHintTopic() const override { return 3; }
    bool queryClose() override;
    void setDrawGrid(bool on) override;
    QSize sizeHint() const override { return {760, 520}; }

    const Circuit& circuit() const { return circuit_; }
    CircuitEditor& editor() { return editor_; }
    const corvessa::DocumentState& documentState() const { return state_; }
    const CircuitLook& look() const { return look_; }

    QAction* command(CircuitCommand id) const { return commands_[id]; }
    // Tool buttons by Tag (1..11) and the delete button.
    QToolButton* toolButton(int tag) const { return tools_[static_cast<std::size_t>(tag - 1)]; }
    QToolButton* deleteButton() const { return delete_; }
    QWidget* toolBar() const { return toolBar_; }
    // The drawing surface: mouse and key events go here, in the picture's pixels.
    QWidget* canvas() const { return canvas_; }
    QMenu* popupMenu() const { return popup_; }
    QScrollBar* horizontalBar() const { return hbar_; }
    QScrollBar* verticalBar() const { return vbar_; }
    // The status bar: "Modified" on the left, the refusals on the right.
    QString modifiedText() const;
    QString statusText() const;
    QLabel* statusLabel() const { return status_; }
    bool flashing() const;

    // The window's picture as it shows now, and what "&Copy Circuit as Bitmap", "&Print" and
    // "Copy Circuit as &Metafile" take.
    QImage windowPicture() const;
    QImage circuitImage() const;
    QByteArray circuitSvg() const;

    // What "&Truth Table && K-Map" calls with its hand-over (the K-map window by default).
    void setKMapOpener(std::function<void(const FunctionHandOver&)> opener) {
        kmapOpener_ = std::move(opener);
    }

    // Commands, as the menus and buttons call them.
    void chooseTool(int tag);
    void delButClick();
    bool mnSaveClick();
    bool mnSaveAsClick();
    void setScaleTag(int tag);
    void mnVarNameClick();
    void mnSwapVariesClick();
    void mnBoolClick();
    void mnCircFunClick();
    void mnTruthTableClick();
    void mnMuxClick();
    void mnTraceClick();

    // Events of the drawing surface.
    void canvasPress(QMouseEvent* event, bool doubleClick);
    void canvasMove(QMouseEvent* event);
    void canvasRelease(QMouseEvent* event);
    bool canvasKey(QKeyEvent* event);
    void paintCanvas(QPainter& painter);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildToolBar();
    void buildMenus();
    void handle(CircuitOutcome outcome);
    void syncView();
    void syncCommands();
    void syncToolGlyphs();
    void showModified();
    void setCaption();
    void resetScrollBars();
    void redrawNow();
    // The file name the hand-overs name: the caption without "Circuit: ".
    std::string fileName() const { return state_.name(); }

    Circuit circuit_;
    corvessa::DocumentState state_;
    mutable corvessa::MeasuringCanvas metrics_;  // text measured outside paint events
    CircuitEditor editor_;
    CircuitLook look_;
    corvessa::MenuCommands<CircuitCommand> commands_;
    std::function<void(const FunctionHandOver&)> kmapOpener_;

    QWidget* canvas_ = nullptr;
    QWidget* toolBar_ = nullptr;
    std::array<QToolButton*, 11> tools_{};
    QToolButton* delete_ = nullptr;
    QScrollBar* hbar_ = nullptr;
    QScrollBar* vbar_ = nullptr;
    QWidget* statusBar_ = nullptr;
    QLabel* modified_ = nullptr;
    QLabel* status_ = nullptr;
    QMenu* popup_ = nullptr;
    QTimer* flash_ = nullptr;
};

}  // namespace pelicor

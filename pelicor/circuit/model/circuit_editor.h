#pragma once
// The circuit window's editor: a state machine over cells and clicks. Each tool with rules of its
// own is a class (circuit_tools.h): placing gates, moving, wiring, selecting, placing text. The
// editor holds what they share (view, selection, the wire in progress, the one-level undo
// snapshot, the dialog an edit waits for) and deletes, undoes, renames and swaps. Every call
// returns an EditOutcome for the window to act on.

#include "common/model/editor.h"
#include "common/model/recording_canvas.h"
#include "common/model/undo_snapshot.h"
#include "pelicor/circuit/model/circuit.h"
#include "pelicor/circuit/model/circuit_view.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelicor {

// The tool buttons by their Tags: 1..7 place a gate of that kind, 8 move, 9 wire, 10 select, 11 text.
enum class CircuitTool { Not = 1, And, Or, Xor, Nand, Nor, Xnor, Move = 8, Wire = 9, Select = 10, Text = 11 };

// Status texts of refused edits (shown in red with a beep).
inline constexpr const char* kGateLimit = "LIMIT  REACHED  ON  LOGIC  GATE  NUMBER";
inline constexpr const char* kOutsideBoundary = "OUTSIDE  GATE  BOUNDARY";
inline constexpr const char* kOverlapsGate = "OVERLAPS  LOGIC  GATE  ";  // followed by the gate number
inline constexpr const char* kOverlapsOutputPlacing = "OVERLAPS  OUTPUT  ";
inline constexpr const char* kOverlapsOutputMoving = "OVERLAPS  OUTPUT ";
inline constexpr const char* kConnectorLimit = "LIMIT  REACHED  ON  CONNECTOR  NUMBERS";
inline constexpr const char* kConnectorLength = "LIMIT  REACHED  ON  CONNECTOR  LENGTH";
inline constexpr const char* kGateInputsLimit = "LIMIT  REACHED  ON  GATE  INPUTS";

// Boxes the editor asks for.
inline constexpr const char* kWireDeleteError =
    "DATA/FILE ERROR: UNABLE TO DELETE WIRE\rWire was located in data, but was not correctly\rdata linked to "
    "a corresponding component.";
inline constexpr const char* kSwapNote =
    "Note: The Input Variable have been swapped,\r      but wires to the inputs have NOT been altered.\r     "
    " "
    "Check circuit, and UNDO if necessary";

// How long a refused placement flashes the gate or output it overlaps.
inline constexpr int kFlashMilliseconds = 100;

// What the text picker opens with and hands back.
struct TextValues {
    std::string text;
    int sizeIndex = 2;  // 0..6 for 8..20 points; 12 points for a new text
    bool symbol = false;
    friend bool operator==(const TextValues&, const TextValues&) = default;
};

// What an outcome asks the window to do besides repainting.
struct CircuitRequest {
    enum class Kind {
        TextPicker,   // open the text picker with `text`; OK: acceptText, Cancel: cancelDialog
        Flash,        // draw `flash` for kFlashMilliseconds (the overlay holds it), then endFlash
        ErrorBox,     // show `message` in an error box
        Information,  // show `message` in an information box
    };
    Kind kind = Kind::TextPicker;
    TextValues text;
    corvessa::Rect flash{};  // fine units
    std::string message;
};

using CircuitOutcome = corvessa::EditOutcome<CircuitRequest>;

// What the drawing shows of the editor: the selection, the wire in progress with its rubber band,
// the thing being moved and the flash.
struct CircuitOverlay {
    int selectedGate = 0;                     // 0: none
    int selectedWire = 0;                     // 0: none
    int selectedText = -1;                    // index into the text items, -1: none
    std::vector<corvessa::Point> wirePoints;  // the wire being drawn, fine units
    std::optional<corvessa::Point> bandEnd;   // the rubber band from the last wire point (lime)
    enum class Moving { None, Gate, Output, Text };
    Moving moving = Moving::None;
    int movingIndex = 0;                  // gate number or text index
    corvessa::Point moveCell;             // where the outline is drawn: the cell under the mouse
    corvessa::Point moveDelta;            // Text: the drag so far in fine units
    std::optional<corvessa::Rect> flash;  // fine units, drawn green
};

// What the tools share.
struct CircuitEditState {
    explicit CircuitEditState(Circuit& c) : circuit(c) {}

    Circuit& circuit;
    CircuitView view;
    int selectedGate = 0;
    int selectedWire = 0;
    int selectedText = -1;
    int lastWire = 0;  // the wire selected last: the next click looks from the one after it
    corvessa::UndoSnapshot undo;
    std::optional<corvessa::Rect> flash;

    enum class Pending { None, PlaceText, EditText };
    Pending pending = Pending::None;
    corvessa::Point newTextAt;  // PlaceText: the new item's position

    // Text widths are measured here; the window sets a canvas of its own kind (a MeasuringCanvas).
    corvessa::Canvas* metrics = nullptr;
    corvessa::Canvas& textMetrics() { return metrics ? *metrics : fallbackMetrics; }
    corvessa::RecordingCanvas fallbackMetrics;

    void clearSelection();
    bool hasSelection() const { return selectedGate > 0 || selectedWire > 0 || selectedText >= 0; }
    void snapshot() { undo.take(circuitSnapshot(circuit)); }
    // The first text item whose extent holds the fine point, or -1.
    int textAt(corvessa::Point fine);
};

// One tool of the circuit window.
class CircuitToolBase : public corvessa::EditorTool<CircuitOutcome> {
public:
    explicit CircuitToolBase(CircuitEditState& state) : s_(state) {}
    // Adds what the tool is in the middle of to the overlay.
    virtual void addOverlay(CircuitOverlay&) const {}
    // The wire being drawn (only the wire tool draws one).
    virtual bool drawingWire() const { return false; }

protected:
    CircuitEditState& s_;
};

class CircuitEditor {
public:
    explicit CircuitEditor(Circuit& circuit);
    ~CircuitEditor();

    // Scale and scroll; the window sets them before events and repaints.
    CircuitView& view() { return state_.view; }
    const CircuitView& view() const { return state_.view; }
    // The canvas text items are measured on (the window's own kind; not owned).
    void setTextMetrics(corvessa::Canvas* canvas) { state_.metrics = canvas; }

    CircuitTool tool() const { return tool_; }
    // Abandons a wire in progress and clears the selection; the window hides the status text and
    // sets the tool's cursor.
    CircuitOutcome setTool(CircuitTool tool);

    // Mouse events in window pixels; only the left button edits. The window clears the status
    // text on every press before it shows the outcome.
    CircuitOutcome press(const corvessa::MouseEvent& e);
    CircuitOutcome move(const corvessa::MouseEvent& e);
    CircuitOutcome release(const corvessa::MouseEvent& e);
    // Esc abandons a wire in progress; Delete abandons it and deletes the selection.
    CircuitOutcome key(const corvessa::KeyEvent& e);

    // The text picker closed with OK (a non-empty text changes the circuit) or Cancel.
    CircuitOutcome acceptText(const TextValues& values);
    CircuitOutcome cancelDialog();
    // The flash's time is up.
    CircuitOutcome endFlash();

    // "End Connector - Esc" is enabled while a wire is drawn.
    bool drawingWire() const;
    CircuitOutcome endConnector();

    // The delete button is enabled while something is selected.
    bool canDelete() const { return state_.hasSelection(); }
    CircuitOutcome deleteSelection();

    // "&Undo last change".
    bool canUndo() const { return state_.undo.canUndo(); }
    CircuitOutcome undo();
    // The snapshot taken when the tracer opens; also what the tracer is handed.
    std::vector<std::string> takeSnapshot();

    // "&Variable Names ..." OK (inputs 1..4 then the output) and "&Swap Display Order of Variables".
    CircuitOutcome setNames(const std::string& names);
    CircuitOutcome swapNames();

    // The circuit was replaced (New, Open): selection, wire, drag and undo snapshot are dropped.
    void reset();

    int selectedGate() const { return state_.selectedGate; }
    int selectedWire() const { return state_.selectedWire; }
    int selectedText() const { return state_.selectedText; }
    CircuitOverlay overlay() const;

private:
    CircuitToolBase& currentTool() { return *tools_[static_cast<std::size_t>(tool_) - 1]; }
    const CircuitToolBase& currentTool() const { return *tools_[static_cast<std::size_t>(tool_) - 1]; }
    void abandonWire();

    CircuitEditState state_;
    std::array<std::unique_ptr<CircuitToolBase>, 11> tools_;
    CircuitTool tool_ = CircuitTool::Select;
};

// ---- Edits the tools and the editor share ------------------------------------------------------------

// Deletes gate n: frees the wires into it and out of it, then the last gate takes its number and
// place in the list, and every reference to the last gate's old number follows.
void deleteGate(Circuit& circuit, int gate);
// Deletes wire n; false (and nothing changes) when no slot of its destination gate names it.
bool deleteWire(Circuit& circuit, int wire);
// Moves gate n to (x, y) and rebuilds the wires into and out of it with four points each.
void moveGate(Circuit& circuit, int gate, int x, int y);
// Moves the output symbol and rebuilds the wire into it.
void moveOutput(Circuit& circuit, int x, int y);
// "&Swap Display Order of Variables": names of inputs 1 and 4, 2 and 3 exchanged.
std::string swapCircuitNames(const std::string& names);

}  // namespace pelicor

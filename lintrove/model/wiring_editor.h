#pragma once
// The wiring diagram editor: one tool per tool button (select, move, wire, joiner, terminal,
// chip, component, text), each a class over the plain mouse events of the drawing area, and the
// editor that holds what they share: the view, the selection, the flash of a refused placement,
// the dialog an edit waits for, deletion, undo and the chip row keys. Every call returns an
// EditOutcome for the window to act on; refusals carry their status texts.

#include "common/model/canvas.h"
#include "common/model/editor.h"
#include "lintrove/model/catalogue.h"
#include "lintrove/model/diagram_drawing.h"
#include "lintrove/model/wire_document.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lintrove {

// Tool codes are the tool buttons' tags.
enum class Tool {
    Select = 1,
    Move = 4,
    Chip = 5,
    Wire = 6,
    Text = 7,
    Terminal = 8,
    Component = 9,
    Joiner = 10
};

// What the move tool drags.
enum class DragMode {
    None = 0,
    Text = 2,
    Terminal = 3,  // a terminal or a joiner
    TerminalName = 4,
    Chip = 5,
    GroundRail = 6,
    Component = 7,
    ComponentLabel = 8
};

inline constexpr const char* kOverlapsTerminal = "OverLaps a Terminal";
inline constexpr const char* kOverlapsChip = "Overlaps a Chip";
inline constexpr const char* kOverlapsComponent = "OverLaps a Component";
inline constexpr const char* kWireLimit = "Limit reached on wire Length";
inline constexpr const char* kOutsideChipBoundary = "OutSide Chip Boundary";
inline constexpr const char* kOutsidePowerRails = "Outside Power Rails";
inline constexpr const char* kOutsideGndBoundary = "OutSide GND Boundary";
inline constexpr const char* kOutsideChipArea = "OutSide Chip Area";

// The values of "Enter the Text": the text, its font (1 Times New Roman, 2 Symbol) and how long it
// may be (10 for names and values, 100 for texts).
struct TextValues {
    std::string text;
    int font = kTimesFont;
    int maxLength = kNameLength;
    friend bool operator==(const TextValues&, const TextValues&) = default;
};

enum class DialogKind { None, Chip, Component, Text };

// The dialog an edit needs, opened near the mouse with these values; the window hands the answer
// to acceptChip / acceptComponent / acceptText, or calls cancelDialog.
struct DialogRequest {
    DialogKind kind = DialogKind::None;
    corvessa::Point near;  // drawing-area pixels
    // The chip dialog: the entry to select (-1: "*User*"; none: as the dialog was left) and the
    // user chip's boxes.
    std::optional<int> chipEntry;
    ChipChoice userChip{kUserDefaultPins / 2, kUserDefaultVcc, kUserDefaultGnd, kUserDefaultName};
    TextValues text;
};

using EditOutcome = corvessa::EditOutcome<DialogRequest>;

inline DialogKind dialogOf(const EditOutcome& o) {
    return o.request ? o.request->kind : DialogKind::None;
}

// What the tools share.
struct WiringState {
    explicit WiringState(WireDocument& d) : doc(d) {}

    // The edit the open dialog's OK completes.
    enum class Pending {
        None,
        PlaceChip,
        PlaceComp,
        PlaceTerm,
        PlaceText,
        EditChip,
        EditTerm,
        EditText,
        EditComp
    };

    WireDocument& doc;
    WireView view;
    corvessa::Canvas* metrics = nullptr;  // measures texts for hit tests
    ItemRef selected;
    int lastWire = -1;  // the wire selected last: the next search starts after it
    ItemRef flash;
    Pending pending = Pending::None;
    FinePoint placeAt;
    int editIndex = -1;

    const Diagram& diagram() const { return doc.diagram(); }
    long long fineX(corvessa::Point p) const { return view.fineX(p.x); }
    long long fineY(corvessa::Point p) const { return view.fineY(p.y); }
    void clearSelection();
    // Takes the snapshot before a change and hands out the diagram to change.
    Diagram& change();
    // An accepted change: "Modified", undo enabled, repaint.
    EditOutcome changed();
    // A refused placement or drop: its text, and the item hit flashes.
    EditOutcome refuse(const char* text, ItemRef hit = {});
};

// Where wires meet items: a terminal or joiner, a component's lead end, a chip pin.
struct WireTarget {
    FinePoint point;
    int leadAxis = 0;  // a lead end: 1 horizontal component, 2 vertical, 0 not a lead
};
std::optional<WireTarget> wireTargetAt(const Diagram& d, const WireView& v, corvessa::Point p);
// The chip pin under a click, as the wire tool finds it: (chip, pin), or nothing.
std::optional<std::pair<int, int>> pinAt(const Diagram& d, const WireView& v, corvessa::Point p);

// Placement checks of a snapped position (fine units): the refusal text and the item hit, or
// nothing when the item may go there.
struct Overlap {
    const char* text = nullptr;
    ItemRef hit;
};
std::optional<Overlap> chipPlacementOverlap(const Diagram& d, int x);
// A chip moved to x overlaps another chip.
std::optional<Overlap> chipMoveOverlap(const Diagram& d, int index, int x);
std::optional<Overlap> componentPlacementOverlap(const Diagram& d, FinePoint p);
std::optional<Overlap> terminalPlacementOverlap(const Diagram& d, FinePoint p);
std::optional<Overlap> joinerPlacementOverlap(const Diagram& d, FinePoint p);

class WiringTool : public corvessa::EditorTool<EditOutcome> {
public:
    explicit WiringTool(WiringState& s) : s_(s) {}
    // What the drawing lays over the diagram while the tool works.
    virtual void addOverlay(Overlay&) const {}

protected:
    WiringState& s_;
};

class WiringEditor {
public:
    explicit WiringEditor(WireDocument& doc);
    ~WiringEditor();

    WireView& view() { return state_.view; }
    const WireView& view() const { return state_.view; }
    // The canvas that measures texts (the window's kind of canvas, or a test's recorder).
    void setMetrics(corvessa::Canvas* metrics) { state_.metrics = metrics; }

    Tool tool() const { return tool_; }
    // Choosing a tool cancels a drag or a wire and clears the selection.
    EditOutcome setTool(Tool tool);

    // Mouse events in drawing-area pixels (a double click is a press with doubleClick set).
    EditOutcome press(const corvessa::MouseEvent& e);
    EditOutcome move(const corvessa::MouseEvent& e);
    EditOutcome release(const corvessa::MouseEvent& e);
    // Escape cancels a wire or a drag; Delete cancels a wire or deletes the selection.
    EditOutcome key(const corvessa::KeyEvent& e);
    // "&End Connector - ESC" and Escape: the wire or drag in progress is dropped.
    EditOutcome cancel();

    EditOutcome acceptChip(const ChipChoice& chip);
    EditOutcome acceptComponent(const CompChoice& comp);
    EditOutcome acceptText(const TextValues& text);
    EditOutcome cancelDialog();

    ItemRef selected() const;
    bool canDelete() const;
    EditOutcome deleteSelection();
    bool canUndo() const;
    EditOutcome undo();

    // Keypad 8 (-1) and 2 (+1): the chip row and every chip move one grid unit, without a snapshot.
    EditOutcome moveChipRow(int rows);

    // The scale: zooming keeps the diagram, which is in fine units.
    void setScale(int scale);

    // The item a refused placement flashes (for 100 ms); clearFlash ends it.
    ItemRef flash() const { return state_.flash; }
    void clearFlash() { state_.flash = {}; }

    DragMode dragMode() const;
    bool wireInProgress() const;
    Overlay overlay() const;

private:
    void sync();
    WiringTool& currentTool();
    const WiringTool& currentTool() const;

    WiringState state_;
    std::array<std::unique_ptr<WiringTool>, 11> tools_;
    Tool tool_ = Tool::Select;
    int revision_ = -1;
};

}  // namespace lintrove

#pragma once
// The state diagram editor as a state machine over plain mouse events: four tools, the drag
// modes, hit rules, the state and link dialogs' results, delete, one-level undo and resetting
// link text positions. Every event returns an EditOutcome for the window to act on.

#include "common/model/canvas.h"
#include "orbanel/model/diagram_drawing.h"
#include "orbanel/model/fsm_document.h"

#include <string>
#include <vector>

namespace orbanel {

enum class Tool { Select = 1, PlaceState = 2, AddLink = 3, Move = 4 };

enum class DragMode {
    None = 0,
    StateSelected = 1,
    LinkSelected = 11,
    PlacingState = 2,
    DrawingLink = 3,
    MovingState = 4,
    MovingLabel = 5,
    MovingLinkText = 6,
    MovingLinkEnd = 22,
    MovingLinkStart = 23,
};

inline constexpr const char* kNoStateInfo = "No State Information is given.";
inline constexpr const char* kNoLinkInfo = "No Transition Input Information given.";

// The values of "State Values" (TStateInputDlg).
struct StateValues {
    std::string name;
    std::string output;
    bool nameSymbol = false;
    bool outputSymbol = false;
    int kind = kNormalState;  // "Normal State", start, final
    friend bool operator==(const StateValues&, const StateValues&) = default;
};

// The values of "Link Conditions" (TLinkInputDlg).
struct LinkValues {
    std::string input;
    std::string output;
    bool inputSymbol = false;
    bool outputSymbol = false;
    friend bool operator==(const LinkValues&, const LinkValues&) = default;
};

// Why OK is refused in the dialogs ("" when it may close).
std::string validateStateValues(const StateValues& v);
std::string validateLinkValues(const LinkValues& v);

enum class DialogRequest { None, StateValues, LinkConditions };

// What the window does after an event.
struct EditOutcome {
    bool repaint = false;         // redraw the diagram window
    bool machineChanged = false;  // the machine was edited: redraw the table too, update "Modified"
    bool runStopped = false;      // a shown run ended because of the edit: hide the run dialog
    bool beep = false;            // warning beep
    DialogRequest dialog = DialogRequest::None;  // open this dialog modally, then call accept/cancel
    StateValues stateValues;                     // what "State Values" opens with
    LinkValues linkValues;                       // what "Link Conditions" opens with
    bool showOutput = false;  // the dialog's output part is shown (Moore states, Mealy links)
};

// What follows the mouse during a drag (drawn over the picture instead of an XOR band).
struct DragFeedback {
    enum class Kind { None, Band, Frame, Ellipse };
    Kind kind = Kind::None;
    corvessa::Point from;  // Band
    corvessa::Point to;    // Band
    corvessa::Rect rect;   // Frame, Ellipse
};

class DiagramEditor {
public:
    explicit DiagramEditor(FsmDocument& doc) : doc_(doc) {}

    // Grid unit and scroll; the window sets them before events and repaints.
    DiagramView& view() { return view_; }
    const DiagramView& view() const { return view_; }

    Tool tool() const { return tool_; }
    // Choosing a tool clears the selection and disables Delete.
    EditOutcome setTool(Tool tool);
    DragMode dragMode() const { return mode_; }

    // Left button events in window pixels.
    EditOutcome mouseDown(corvessa::Point p);
    EditOutcome mouseMove(corvessa::Point p);
    EditOutcome mouseUp(corvessa::Point p);
    EditOutcome doubleClick();

    // The dialog asked for by the last outcome was closed with OK (the values are validated
    // first) or Cancel.
    EditOutcome acceptState(const StateValues& values);
    EditOutcome acceptLink(const LinkValues& values);
    EditOutcome cancelDialog();

    bool canDelete() const;  // "Delete States or Links" enabled
    EditOutcome deleteSelection();
    bool canUndo() const;  // "Undo Last Delete" enabled
    EditOutcome undo();
    // "&Reset Link Text Positions".
    EditOutcome resetLinkTextPositions();

    int selectedState() const { return selState_; }  // -1 when none
    LinkRef selectedLink() const { return selLink_; }
    DragFeedback dragFeedback() const;

private:
    enum class Pending { None, PlaceState, NewLink, EditState, EditLink };
    void sync();
    void clearSelection();
    EditOutcome changed();
    void takeSnapshot();
    int stateNear(int col, int row, int reach) const;
    EditOutcome selectAt(corvessa::Point p);
    EditOutcome linkDown(corvessa::Point p);
    EditOutcome moveDown(corvessa::Point p);
    EditOutcome moveUp(corvessa::Point p);
    void trackTarget(corvessa::Point p);
    int gridCol(corvessa::Point p) const;
    int gridRow(corvessa::Point p) const;

    FsmDocument& doc_;
    DiagramView view_;
    Tool tool_ = Tool::Select;
    DragMode mode_ = DragMode::None;
    Pending pending_ = Pending::None;
    int selState_ = -1;
    LinkRef selLink_;
    LinkRef dragLink_;    // the link whose end, start or text is being moved
    int dragState_ = -1;  // the state being moved, or whose label is moved, or a new link's source
    int targetState_ = -1;
    int overTarget_ = 0;  // 3 while the dragged link end lies on a state
    corvessa::Point anchor_;
    corvessa::Point current_;
    corvessa::Point downPoint_;
    int labelWidth_ = 0;
    OutlineSpot startSpot_;
    OutlineSpot endSpot_;
    int placeCol_ = 0;
    int placeRow_ = 0;
    std::vector<std::string> snapshot_;
    bool undoEnabled_ = false;
    int revision_ = -1;
};

}  // namespace orbanel

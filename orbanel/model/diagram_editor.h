#pragma once
// The state diagram editor: four tools (select, place state, add link, move), each a class of its own
// over the plain mouse events of the window, and the editor that holds what they share (selection,
// undo snapshot, the dialog an edit waits for), deletes, undoes and resets link text positions. Every
// event returns an EditOutcome for the window to act on.

#include "common/model/editor.h"
#include "common/model/undo_snapshot.h"
#include "orbanel/model/diagram_drawing.h"
#include "orbanel/model/diagram_geometry.h"
#include "orbanel/model/fsm_document.h"

#include <array>
#include <memory>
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

// The dialog an edit needs: the window opens it modally with these values, then calls
// acceptState/acceptLink (OK) or cancelDialog.
struct DiagramDialog {
    DialogRequest dialog = DialogRequest::None;
    StateValues stateValues;
    LinkValues linkValues;
    bool showOutput = false;  // the dialog's output part is shown (Moore states, Mealy links)
};

// What the window does after an event: repaint; on `changed` redraw the table and "Modified" too (a
// shown run has then been stopped by the edit); beep; open the requested dialog.
using EditOutcome = corvessa::EditOutcome<DiagramDialog>;

// The dialog an outcome asks for (None when it asks for none).
inline DialogRequest dialogOf(const EditOutcome& o) {
    return o.request ? o.request->dialog : DialogRequest::None;
}

// What the tools share.
struct DiagramEditState {
    explicit DiagramEditState(FsmDocument& d) : doc(d) {}

    // The edit a dialog's OK completes.
    enum class Pending { None, PlaceState, NewLink, EditState, EditLink };

    FsmDocument& doc;
    DiagramView view;
    DragMode mode = DragMode::None;
    int selState = -1;
    LinkRef selLink;
    corvessa::UndoSnapshot undo;

    Pending pending = Pending::None;
    int placeCol = 0;  // PlaceState
    int placeRow = 0;
    int linkSource = -1;  // NewLink
    int linkTarget = -1;
    OutlineSpot startSpot;
    OutlineSpot endSpot;

    int gridCol(corvessa::Point p) const;
    int gridRow(corvessa::Point p) const;
    // The first state within reach grid units of (col, row) in both directions, or -1.
    int stateNear(int col, int row, int reach) const;
    void clearSelection();
    // Takes the undo snapshot of the machine before a change; enabled says whether Undo offers it.
    void snapshot(bool enabled = true);
    // Every edit ends here: the document notes it (a shown run stops, the check highlights go).
    EditOutcome changed();
    Machine& edit() { return doc.editMachine(); }
    void markModified() { doc.markModified(); }
};

// One tool of the diagram window.
class DiagramTool : public corvessa::EditorTool<EditOutcome> {
public:
    explicit DiagramTool(DiagramEditState& state) : s_(state) {}
    // What follows the mouse while the tool drags something.
    virtual DragFeedback feedback() const { return {}; }

protected:
    DiagramEditState& s_;
};

class DiagramEditor {
public:
    explicit DiagramEditor(FsmDocument& doc);
    ~DiagramEditor();

    // Grid unit and scroll; the window sets them before events and repaints.
    DiagramView& view() { return state_.view; }
    const DiagramView& view() const { return state_.view; }

    Tool tool() const { return tool_; }
    // Choosing a tool clears the selection and disables Delete.
    EditOutcome setTool(Tool tool);
    DragMode dragMode() const { return state_.mode; }

    // Mouse events in window pixels; only the left button edits. A press that is the second click
    // of a double click opens the selection's dialog (select tool).
    EditOutcome press(const corvessa::MouseEvent& e);
    EditOutcome move(const corvessa::MouseEvent& e);
    EditOutcome release(const corvessa::MouseEvent& e);
    // Keys: Delete deletes the selection.
    EditOutcome key(const corvessa::KeyEvent& e);

    // The dialog asked for by the last outcome was closed with OK (the values are validated first)
    // or Cancel.
    EditOutcome acceptState(const StateValues& values);
    EditOutcome acceptLink(const LinkValues& values);
    EditOutcome cancelDialog();

    bool canDelete() const;  // "Delete States or Links" enabled
    EditOutcome deleteSelection();
    bool canUndo() const;  // "Undo Last Delete" enabled
    EditOutcome undo();
    // "&Reset Link Text Positions".
    EditOutcome resetLinkTextPositions();

    int selectedState() const;  // -1 when none
    LinkRef selectedLink() const;
    DragFeedback dragFeedback() const;
    // Selection and drag for the drawing.
    DiagramOverlay overlay() const;

private:
    // Drops everything that refers to the old machine when it was replaced (new, open, close).
    void sync();
    bool current() const { return revision_ == state_.doc.revision(); }
    DiagramTool& currentTool() { return *tools_[static_cast<std::size_t>(tool_) - 1]; }
    const DiagramTool& currentTool() const { return *tools_[static_cast<std::size_t>(tool_) - 1]; }
    EditOutcome noted(EditOutcome o);

    DiagramEditState state_;
    std::array<std::unique_ptr<DiagramTool>, 4> tools_;
    Tool tool_ = Tool::Select;
    int revision_ = -1;
};

}  // namespace orbanel

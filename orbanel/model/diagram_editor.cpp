/*
 * Implements the diagram editor: the dialog validators, the helpers the tools share through
 * DiagramEditState, and DiagramEditor, which passes mouse and key events to the current tool and
 * completes the edits that wait for a dialog. Every public entry first calls sync, which compares
 * the stored revision with the document's. When they differ, the machine was replaced, so the
 * selection, drag mode, pending dialog, undo snapshot and each tool's state are dropped. After an
 * event, noted stores the document's revision, so the editor's own edits don't count as a
 * replacement. Deleting, adding a link and resetting label positions take an undo snapshot first;
 * editing values in place clears it.
 */
#include "orbanel/model/diagram_editor.h"

#include "orbanel/model/diagram_tools.h"
#include "orbanel/model/fsm_file.h"

#include <algorithm>
#include <cstdlib>

namespace orbanel {

using corvessa::Key;
using corvessa::KeyEvent;
using corvessa::MouseButton;
using corvessa::MouseEvent;
using corvessa::Point;

// Only an empty state name refuses OK; the output may stay empty.
std::string validateStateValues(const StateValues& v) {
    return v.name.empty() ? kNoStateInfo : "";
}

// Only an empty input refuses OK; the output may stay empty.
std::string validateLinkValues(const LinkValues& v) {
    return v.input.empty() ? kNoLinkInfo : "";
}

// ---- What the tools share ----------------------------------------------------------------------------

int DiagramEditState::gridCol(Point p) const {
    // Pixel to column: divide by the unit (at least 1), then add the scroll. x = 45 with unit 10
    // and scroll 3 gives column 7.
    return p.x / std::max(view.unit, 1) + view.scrollX;
}

int DiagramEditState::gridRow(Point p) const {
    // Rows first subtract kDiagramTop, the reverse of rowPixel's offset.
    return (p.y - kDiagramTop) / std::max(view.unit, 1) + view.scrollY;
}

// This is a linear search, so when states overlap the one with the lowest index wins. The
// differences are taken in long long so that positions read from a file can't overflow. With reach
// 2, a state at (10, 10) matches columns and rows 8 to 12.
int DiagramEditState::stateNear(int col, int row, int reach) const {
    const Machine& m = doc.machine();
    for (int i = 0; i < m.stateCount(); ++i) {
        const State& s = m.states[static_cast<std::size_t>(i)];
        if (std::llabs(static_cast<long long>(s.x) - col) <= reach &&
            std::llabs(static_cast<long long>(s.y) - row) <= reach)
            return i;
    }
    return -1;
}

// -1 and a default LinkRef both mean nothing is selected.
void DiagramEditState::clearSelection() {
    selState = -1;
    selLink = {};
}

// A machine with no states leaves nothing to return to, so the snapshot is cleared instead of
// taken.
void DiagramEditState::snapshot(bool enabled) {
    if (doc.hasStates())
        undo.take(snapshotLines(doc.machine()), enabled);
    else
        undo.clear();
}

// Each edit passes through here so the document notes it; the outcome tells the window the data
// changed.
EditOutcome DiagramEditState::changed() {
    doc.noteEdited();
    return EditOutcome::edited();
}

// ---- The editor ------------------------------------------------------------------------------------

DiagramEditor::DiagramEditor(FsmDocument& doc) : state_(doc) {
    // The slots follow the Tool values minus 1 (Select = 1 is slot 0), which currentTool relies
    // on.
    tools_[0] = std::make_unique<SelectTool>(state_);
    tools_[1] = std::make_unique<PlaceStateTool>(state_);
    tools_[2] = std::make_unique<AddLinkTool>(state_);
    tools_[3] = std::make_unique<MoveTool>(state_);
}

DiagramEditor::~DiagramEditor() = default;

void DiagramEditor::sync() {
    if (current()) return;
    // The machine was replaced (new, open, close): nothing of the old one may stay referenced.
    state_.clearSelection();
    state_.mode = DragMode::None;
    state_.pending = DiagramEditState::Pending::None;
    state_.undo.clear();
    for (auto& t : tools_) t->putDown();
    revision_ = state_.doc.revision();
}

EditOutcome DiagramEditor::noted(EditOutcome o) {
    revision_ = state_.doc.revision();
    return o;
}

// The old tool is put down before switching, so a drag it was holding ends.
EditOutcome DiagramEditor::setTool(Tool tool) {
    sync();
    currentTool().putDown();
    tool_ = tool;
    state_.clearSelection();
    state_.mode = DragMode::None;
    return EditOutcome::redraw();
}

// Both kinds can be selected, but deleteSelection removes the link first.
bool DiagramEditor::canDelete() const {
    if (!current()) return false;
    return state_.doc.machine().hasLink(state_.selLink) || state_.doc.machine().hasState(state_.selState);
}

// Enabled only while the snapshot belongs to the current machine.
bool DiagramEditor::canUndo() const {
    // A snapshot of a machine with no state holds the header lines only.
    return current() && state_.undo.canUndo() && state_.undo.lines().size() > 3;
}

// Only the left button edits, and only with a measured unit and an open document.
// pressOrDoubleClick sends the event to the tool's press or double-click handler.
EditOutcome DiagramEditor::press(const MouseEvent& e) {
    sync();
    if (e.button != MouseButton::Left || state_.view.unit <= 0 || !state_.doc.isOpen()) return {};
    return noted(corvessa::pressOrDoubleClick<EditOutcome>(currentTool(), e));
}

// Moves matter only while the left button is held.
EditOutcome DiagramEditor::move(const MouseEvent& e) {
    sync();
    if (!e.leftHeld) return {};
    return noted(currentTool().move(e));
}

EditOutcome DiagramEditor::release(const MouseEvent& e) {
    sync();
    if (e.button != MouseButton::Left) return {};
    return noted(currentTool().release(e));
}

EditOutcome DiagramEditor::key(const KeyEvent& e) {
    sync();
    if (e.key == Key::Delete) return deleteSelection();
    return {};
}

// Pending is taken and reset before any branch runs, so no stale request survives. Invalid values
// only redraw. A placed state goes to the grid spot saved when the place tool asked for the
// dialog. An edited state changes in place. Text from the dialog passes through cutText.
EditOutcome DiagramEditor::acceptState(const StateValues& values) {
    sync();
    const auto pending = std::exchange(state_.pending, DiagramEditState::Pending::None);
    state_.mode = DragMode::None;
    if (!validateStateValues(values).empty()) return EditOutcome::redraw();
    Machine& m = state_.edit();
    if (pending == DiagramEditState::Pending::PlaceState) {
        // The first state placed cannot be taken back: there was nothing before it.
        state_.snapshot(!m.empty());
        State s;
        s.name = cutText(values.name);
        s.output = cutText(values.output);
        s.nameSymbol = values.nameSymbol;
        s.outputSymbol = values.outputSymbol;
        s.kind = values.kind;
        s.x = state_.placeCol;
        s.y = state_.placeRow;
        m.appendState(std::move(s));
        return noted(state_.changed());
    }
    if (pending == DiagramEditState::Pending::EditState && m.hasState(state_.selState)) {
        State& s = m.states[static_cast<std::size_t>(state_.selState)];
        s.name = cutText(values.name);
        s.output = cutText(values.output);
        s.nameSymbol = values.nameSymbol;
        s.outputSymbol = values.outputSymbol;
        s.kind = values.kind;
        state_.undo.clear();  // the snapshot no longer fits
        return noted(state_.changed());
    }
    return EditOutcome::redraw();
}

// A new link needs both end states to still exist. Its label starts halfway between the two
// outline spots, in whole grid units. Start x 100, end x 180 and unit 10 give textX 4.
EditOutcome DiagramEditor::acceptLink(const LinkValues& values) {
    sync();
    const auto pending = std::exchange(state_.pending, DiagramEditState::Pending::None);
    state_.mode = DragMode::None;
    if (!validateLinkValues(values).empty()) return EditOutcome::redraw();
    Machine& m = state_.edit();
    if (pending == DiagramEditState::Pending::NewLink && m.hasState(state_.linkSource) &&
        m.hasState(state_.linkTarget)) {
        state_.snapshot();
        Link l;
        l.input = cutText(values.input);
        l.output = cutText(values.output);
        l.inputSymbol = values.inputSymbol;
        l.outputSymbol = values.outputSymbol;
        l.startOffset = state_.startSpot.offset;
        l.startSide = state_.startSpot.side;
        l.endOffset = state_.endSpot.offset;
        l.endSide = state_.endSpot.side;
        l.target = state_.linkTarget;
        const int u = std::max(state_.view.unit, 1);
        l.textX = (state_.endSpot.point.x - state_.startSpot.point.x) / 2 / u;
        l.textY = (state_.endSpot.point.y - state_.startSpot.point.y) / 2 / u;
        // For a self-loop the midpoint is about zero, so the label moves beside the loop: 4 units
        // right for a right loop, 6 left otherwise, and one row up.
        if (l.target == state_.linkSource) {
            l.textX += l.endOffset > 0 ? 4 : -6;
            l.textY = -1;
        }
        m.appendLink(state_.linkSource, std::move(l));
        state_.clearSelection();
        return noted(state_.changed());
    }
    if (pending == DiagramEditState::Pending::EditLink && m.hasLink(state_.selLink)) {
        Link& l = m.link(state_.selLink);
        l.input = cutText(values.input);
        l.output = cutText(values.output);
        l.inputSymbol = values.inputSymbol;
        l.outputSymbol = values.outputSymbol;
        state_.undo.clear();
        return noted(state_.changed());
    }
    // A pending request that doesn't match, or whose states are gone, leaves nothing selected.
    state_.clearSelection();
    return EditOutcome::redraw();
}

// Cancelling a new link drops the ends selected for it; cancelling an edit keeps the selection.
EditOutcome DiagramEditor::cancelDialog() {
    sync();
    if (state_.pending == DiagramEditState::Pending::NewLink) state_.clearSelection();
    state_.pending = DiagramEditState::Pending::None;
    state_.mode = DragMode::None;
    return EditOutcome::redraw();
}

// The snapshot is taken before the removal, so Undo brings the deleted item back.
EditOutcome DiagramEditor::deleteSelection() {
    sync();
    if (!canDelete()) return {};
    state_.snapshot();
    Machine& m = state_.edit();
    if (m.hasLink(state_.selLink))
        m.deleteLink(state_.selLink);
    else
        m.deleteState(state_.selState);
    state_.clearSelection();
    state_.mode = DragMode::None;
    return noted(state_.changed());
}

// If the snapshot can't be restored, nothing changes and an empty outcome returns.
EditOutcome DiagramEditor::undo() {
    sync();
    if (!canUndo()) return {};
    if (!restoreSnapshot(state_.undo.takeBack(), state_.edit())) return {};
    state_.clearSelection();
    state_.mode = DragMode::None;
    return noted(state_.changed());
}

// A single snapshot covers the whole reset, so one Undo reverses it for every link.
EditOutcome DiagramEditor::resetLinkTextPositions() {
    sync();
    if (!state_.doc.hasStates()) return {};
    state_.snapshot();
    Machine& m = state_.edit();
    for (int si = 0; si < m.stateCount(); ++si)
        for (int li = 0; li < static_cast<int>(m.states[static_cast<std::size_t>(si)].links.size()); ++li)
            textHalfWay(m, {si, li});
    return noted(state_.changed());
}

// A stale selection is reported as none, so the drawing never indexes a replaced machine.
int DiagramEditor::selectedState() const {
    return current() ? state_.selState : -1;
}

LinkRef DiagramEditor::selectedLink() const {
    return current() ? state_.selLink : LinkRef{};
}

DragFeedback DiagramEditor::dragFeedback() const {
    if (!current()) return {};
    return currentTool().feedback();
}

// Bundles view, selection and drag for drawDiagramWindow, each checked against the current
// revision.
DiagramOverlay DiagramEditor::overlay() const {
    return {state_.view, selectedState(), selectedLink(), dragFeedback()};
}

}  // namespace orbanel

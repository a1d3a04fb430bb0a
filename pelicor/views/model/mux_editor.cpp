/*
 * Routes the design window's mouse and key events to the current tool. MuxEditor owns both tools,
 * which share one MuxEditState: the document reference, the units, the selection and the drag.
 * Mouse edits need design mode and the left button, and Delete goes through deleteSelection, which
 * checks the mode. An outcome is empty when nothing changed, redraw when only the overlay changed,
 * edited when the document changed, and beeped on a rejected press or drop.
 */
#include "pelicor/views/model/mux_editor.h"

namespace pelicor {

using corvessa::KeyEvent;
using corvessa::MouseButton;
using corvessa::MouseEvent;

MuxOutcome MuxArrowTool::press(const MouseEvent& e) {
    const int before = s_.selected;
    // The selection is cleared first, so pressing anywhere other than a wired input deselects.
    s_.selected = -1;
    if (muxSelectHit(e.point.x, s_.units)) {
        const int input = muxDataInputHit(e.point.y, s_.units);
        // A miss between rows gives -1, which source maps to Unconnected, so nothing is selected.
        if (s_.doc.source(input) != MuxSource::Unconnected) s_.selected = input;
    }
    return s_.selected == before ? MuxOutcome{} : MuxOutcome::redraw();
}

MuxOutcome MuxWireTool::press(const MouseEvent& e) {
    const MuxSource source = muxSourceHit(e.point.x, s_.units);
    // A press off every rail starts no drag.
    if (source == MuxSource::Unconnected) return MuxOutcome::beeped();
    s_.drag.dragging = true;
    s_.drag.source = source;
    s_.drag.start = muxBandStart(source, e.point, s_.units);
    s_.drag.end = muxBandEnd(e.point, s_.units);
    return MuxOutcome::redraw();
}

MuxOutcome MuxWireTool::move(const MouseEvent& e) {
    if (!s_.drag.dragging) return {};
    const corvessa::Point end = muxBandEnd(e.point, s_.units);
    // Because muxBandEnd clamps, moves beyond the limits stop asking for redraws once the clamped
    // end stops changing.
    if (end == s_.drag.end) return {};
    s_.drag.end = end;
    return MuxOutcome::redraw();
}

MuxOutcome MuxWireTool::release(const MouseEvent& e) {
    if (!s_.drag.dragging) return {};
    const MuxSource source = s_.drag.source;
    // The drag is cleared before the drop is checked, so a failed drop also removes the band.
    s_.drag = {};
    const int input = muxDataInputHit(e.point.y, s_.units);
    if (!muxDropHit(e.point.x, s_.units) || input < 0) return MuxOutcome::beeped(true);
    // Wiring replaces any earlier source of that input.
    s_.doc.wire(input, source);
    return MuxOutcome::edited();
}

void MuxWireTool::putDown() {
    s_.drag = {};
}

MuxEditor::MuxEditor(MuxDocument& doc) : state_(doc) {
    tools_[0] = std::make_unique<MuxArrowTool>(state_);
    tools_[1] = std::make_unique<MuxWireTool>(state_);
}

MuxEditor::~MuxEditor() = default;

MuxOutcome MuxEditor::setTool(MuxTool tool) {
    // The outgoing tool drops any drag before the switch.
    currentTool().putDown();
    tool_ = tool;
    state_.selected = -1;
    return MuxOutcome::redraw();
}

MuxOutcome MuxEditor::press(const MouseEvent& e) {
    if (!editable() || e.button != MouseButton::Left) return {};
    return corvessa::pressOrDoubleClick<MuxOutcome>(currentTool(), e);
}

MuxOutcome MuxEditor::move(const MouseEvent& e) {
    if (!editable()) return {};
    return currentTool().move(e);
}

MuxOutcome MuxEditor::release(const MouseEvent& e) {
    if (!editable() || e.button != MouseButton::Left) return {};
    return currentTool().release(e);
}

MuxOutcome MuxEditor::key(const KeyEvent& e) {
    if (e.key == corvessa::Key::Delete) return deleteSelection();
    return {};
}

MuxOutcome MuxEditor::deleteSelection() {
    if (!editable() || !canDelete()) return {};
    // The selection only ever holds a wired input, because the arrow tool selects nothing else.
    state_.doc.unwire(state_.selected);
    state_.selected = -1;
    return MuxOutcome::edited();
}

}  // namespace pelicor

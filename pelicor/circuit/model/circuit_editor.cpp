/*
 * Keeps the shared editing state, the edits that the tools and the editor both use, and the editor
 * that routes each window event to the current tool. CircuitEditState is owned by the editor and
 * handed by reference to every tool, so the selection, pending dialog, flash and undo snapshot a
 * tool changes are what the editor later reads back. Gate deletion renumbers by moving the last
 * gate into the gap. Moves rebuild each attached wire as four points. Delete, undo, text and name
 * edits record an undo snapshot before they change the circuit.
 */
#include "pelicor/circuit/model/circuit_editor.h"

#include "pelicor/circuit/model/circuit_tools.h"

#include <utility>

namespace pelicor {

using corvessa::Point;

// Gates and wires are numbered from 1, so 0 means none; text items are list indexes, so -1 means
// none.
void CircuitEditState::clearSelection() {
    selectedGate = 0;
    selectedWire = 0;
    selectedText = -1;
}

// Each extent is measured on the current metrics canvas at the current view scale, and all four
// edges count as inside. When items overlap, the one earlier in the list wins.
int CircuitEditState::textAt(Point fine) {
    for (std::size_t i = 0; i < circuit.texts.size(); ++i) {
        const corvessa::Rect r = textItemExtent(textMetrics(), circuit.texts[i], view.scale);
        if (fine.x >= r.left && fine.x <= r.right && fine.y >= r.top && fine.y <= r.bottom)
            return static_cast<int>(i);
    }
    return -1;
}

// ---- Shared edits ----------------------------------------------------------------------------------

namespace {

// Only the points are emptied: the wire keeps its number and its place in the list, so no other
// wire number changes.
void freeWire(Circuit& c, int wire) {
    if (c.hasWire(wire)) c.wire(wire).points.clear();
}

// Four points from `from` to `to`, turning at column x: along from's row, down x, along to's row.
std::vector<Point> turnAt(Point from, long long x, Point to) {
    // The callers work out the column in long long, and saturate turns it into the coordinate. For
    // example, from (100,40), x 300 and to (500,80) give (100,40), (300,40), (300,80), (500,80).
    const int tx = saturate(x);
    return {from, {tx, from.y}, {tx, to.y}, to};
}

}  // namespace

// The order matters here. Every slot naming the deleted gate is cleared before the last gate is
// copied into its place. Otherwise those slots would end up naming the moved gate. For example,
// with gates 1..5, deleting 2 copies gate 5 into entry 2, turns every 5 into 2, and drops entry 5.
void deleteGate(Circuit& c, int gate) {
    if (!c.hasGate(gate)) return;
    for (int w : c.gate(gate).wire) freeWire(c, w);
    if (c.outputSource == gate) {
        freeWire(c, c.outputWire);
        c.outputSource = kNoSource;
        c.outputWire = 0;
    }
    // This also visits the deleted gate's own entry, which is harmless because that entry is
    // overwritten or popped.
    for (Gate& g : c.gates)
        for (std::size_t s = 0; s < 4; ++s)
            if (g.source[s] == gate) {
                freeWire(c, g.wire[s]);
                g.source[s] = kNoSource;
                g.wire[s] = 0;
            }
    const int last = c.gateCount();
    if (gate != last) {
        // The copy keeps the moved gate's wires and sources. The loops below then repoint sources,
        // the output source and wire destinations from the old last number to the new one,
        // including the copy's own slots.
        c.gate(gate) = c.gate(last);
        for (Gate& g : c.gates)
            for (int& s : g.source)
                if (s == last) s = gate;
        if (c.outputSource == last) c.outputSource = gate;
        for (Wire& w : c.wires)
            if (w.destination == last) w.destination = gate;
    }
    // When the deleted gate was the last one, no copy happened and this removes the gate itself.
    c.gates.pop_back();
}

// The wire's destination decides what is unlinked: either the output, or the one slot of the
// destination gate that holds this wire.
bool deleteWire(Circuit& c, int wire) {
    if (!c.hasWire(wire)) return false;
    const int dest = c.wire(wire).destination;
    if (dest == kOutputDestination) {
        c.outputSource = kNoSource;
        c.outputWire = 0;
        freeWire(c, wire);
        return true;
    }
    // A destination that names no gate leaves the circuit unchanged and reports false, which the
    // editor turns into an error box.
    if (!c.hasGate(dest)) return false;
    Gate& g = c.gate(dest);
    for (std::size_t s = 0; s < 4; ++s)
        if (g.wire[s] == wire) {
            g.source[s] = kNoSource;
            g.wire[s] = 0;
            freeWire(c, wire);
            return true;
        }
    return false;
}

// Input wires keep their first point, which is the source end. Output wires keep their last point,
// which is the far end. Only the turn and the pin end move.
void moveGate(Circuit& c, int gate, int x, int y) {
    if (!c.hasGate(gate)) return;
    Gate& g = c.gate(gate);
    g.x = x;
    g.y = y;
    // Into the gate: from the wire's first point along its row, down a column just left of the slot
    // (further left for the lower slots, so the wires do not run over each other), into the pin.
    for (int slot = 1; slot <= 4; ++slot) {
        const int w = g.wire[static_cast<std::size_t>(slot - 1)];
        if (!c.hasLiveWire(w)) continue;
        auto& pts = c.wire(w).points;
        // The column is worked out in long long so that large positions do not overflow before
        // saturate. For example, at x 10, slot 1 turns at 180 and slot 4 turns at 150.
        pts = turnAt(pts.front(), 20LL * x - 10LL * slot - 10, gateInputPin(g, slot));
    }
    // Out of the gate: from the new output pin, turning four units right of the input side.
    const Point pin = gateOutputPin(g);
    const auto rebuildOut = [&](int w) {
        if (!c.hasLiveWire(w)) return;
        auto& pts = c.wire(w).points;
        pts = turnAt(pin, 20LL * x + 80, pts.back());
    };
    // The wires out of the gate are found through the slots of the gates it feeds and through the
    // output source, not through the gate itself.
    for (const Gate& other : c.gates)
        for (std::size_t s = 0; s < 4; ++s)
            if (other.source[s] == gate) rebuildOut(other.wire[s]);
    if (c.outputSource == gate) rebuildOut(c.outputWire);
}

// The position is stored even when no wire is attached. An attached wire keeps its source end and
// turns 50 fine units left of the new pin.
void moveOutput(Circuit& c, int x, int y) {
    c.outputX = x;
    c.outputY = y;
    if (!c.hasLiveWire(c.outputWire)) return;
    auto& pts = c.wire(c.outputWire).points;
    const Point pin = outputPin(c);
    pts = turnAt(pts.front(), static_cast<long long>(pin.x) - 50, pin);
}

// Only the first four characters are reordered, and the fifth, the output name, stays. For
// example, "ABCDZ" becomes "DCBAZ", while a string shorter than four comes back unchanged.
std::string swapCircuitNames(const std::string& names) {
    std::string s = names;
    if (s.size() >= 4) {
        std::swap(s[0], s[3]);
        std::swap(s[1], s[2]);
    }
    return s;
}

// ---- Editor ----------------------------------------------------------------------------------------

CircuitEditor::CircuitEditor(Circuit& circuit) : state_(circuit) {
    // tools_ is indexed by the tool's tag minus one, which is the same indexing that currentTool
    // uses. The gate kinds 1..7 therefore fill entries 0..6.
    for (int kind = 1; kind <= 7; ++kind)
        tools_[static_cast<std::size_t>(kind - 1)] = std::make_unique<PlaceGateTool>(state_, kind);
    tools_[7] = std::make_unique<MoveTool>(state_);
    tools_[8] = std::make_unique<WireTool>(state_);
    tools_[9] = std::make_unique<SelectTool>(state_);
    tools_[10] = std::make_unique<TextTool>(state_);
}

CircuitEditor::~CircuitEditor() = default;

// Only the current tool is put down. reset puts down all of them.
void CircuitEditor::abandonWire() {
    currentTool().putDown();
}

// The wire is abandoned while tool_ still names the old tool, so the tool that owns the wire is
// the one that drops it.
CircuitOutcome CircuitEditor::setTool(CircuitTool tool) {
    abandonWire();
    state_.clearSelection();
    state_.pending = CircuitEditState::Pending::None;
    tool_ = tool;
    return CircuitOutcome::redraw();
}

// Any earlier flash ends with the next left press, before the tool sees the event.
CircuitOutcome CircuitEditor::press(const corvessa::MouseEvent& e) {
    if (e.button != corvessa::MouseButton::Left) return {};
    state_.flash.reset();
    return corvessa::pressOrDoubleClick(currentTool(), e);
}

CircuitOutcome CircuitEditor::move(const corvessa::MouseEvent& e) {
    return currentTool().move(e);
}

CircuitOutcome CircuitEditor::release(const corvessa::MouseEvent& e) {
    if (e.button != corvessa::MouseButton::Left) return {};
    return currentTool().release(e);
}

// Delete always asks for a repaint, even when nothing was selected and deleteSelection changed
// nothing.
CircuitOutcome CircuitEditor::key(const corvessa::KeyEvent& e) {
    if (e.key == corvessa::Key::Escape) return endConnector();
    if (e.key == corvessa::Key::Delete) {
        abandonWire();
        CircuitOutcome o = deleteSelection();
        o.repaint = true;
        return o;
    }
    return {};
}

// The pending dialog is cleared first, so every return below leaves none waiting. An empty text
// changes nothing, and longer texts are cut to kMaxTextLength.
CircuitOutcome CircuitEditor::acceptText(const TextValues& v) {
    const auto pending = std::exchange(state_.pending, CircuitEditState::Pending::None);
    if (v.text.empty()) return CircuitOutcome::redraw();
    Circuit& c = state_.circuit;
    const std::string text = v.text.substr(0, kMaxTextLength);
    const int style = textStyleCode(v.sizeIndex, v.symbol);
    if (pending == CircuitEditState::Pending::PlaceText) {
        state_.snapshot();
        c.texts.push_back({state_.newTextAt.x, state_.newTextAt.y, style, text});
        return CircuitOutcome::edited();
    }
    // The index is checked again because the text list may have changed while the picker was open.
    if (pending == CircuitEditState::Pending::EditText && state_.selectedText >= 0 &&
        state_.selectedText < static_cast<int>(c.texts.size())) {
        state_.snapshot();
        TextItem& t = c.texts[static_cast<std::size_t>(state_.selectedText)];
        t.text = text;
        t.style = style;
        return CircuitOutcome::edited();
    }
    return CircuitOutcome::redraw();
}

CircuitOutcome CircuitEditor::cancelDialog() {
    state_.pending = CircuitEditState::Pending::None;
    return CircuitOutcome::redraw();
}

CircuitOutcome CircuitEditor::endFlash() {
    state_.flash.reset();
    return CircuitOutcome::redraw();
}

bool CircuitEditor::drawingWire() const {
    return currentTool().drawingWire();
}

CircuitOutcome CircuitEditor::endConnector() {
    if (!drawingWire()) return {};
    abandonWire();
    return CircuitOutcome::redraw();
}

// The snapshot is taken before any change, but it is handed to undo only after the delete
// succeeds. A failed wire delete therefore leaves the undo snapshot and the selection as they
// were.
CircuitOutcome CircuitEditor::deleteSelection() {
    if (!state_.hasSelection()) return {};
    Circuit& c = state_.circuit;
    std::vector<std::string> before = circuitSnapshot(c);
    // A selected wire takes precedence. Otherwise the text and the gate are both deleted.
    if (state_.selectedWire > 0) {
        if (!deleteWire(c, state_.selectedWire)) {
            CircuitOutcome o = CircuitOutcome::redraw();
            o.request = CircuitRequest{CircuitRequest::Kind::ErrorBox, {}, {}, kWireDeleteError};
            return o;
        }
    } else {
        // A gate and a text item selected together go together.
        if (state_.selectedText >= 0 && state_.selectedText < static_cast<int>(c.texts.size()))
            c.texts.erase(c.texts.begin() + state_.selectedText);
        if (c.hasGate(state_.selectedGate)) deleteGate(c, state_.selectedGate);
    }
    state_.undo.take(std::move(before));
    state_.clearSelection();
    return CircuitOutcome::edited();
}

// takeBack consumes the snapshot. If it cannot be turned back into a circuit, the circuit stays as
// it is, but the selection and any wire in progress are still dropped.
CircuitOutcome CircuitEditor::undo() {
    if (!canUndo()) return {};
    const auto restored = circuitFromSnapshot(state_.undo.takeBack());
    abandonWire();
    state_.clearSelection();
    if (!restored) return CircuitOutcome::redraw();
    state_.circuit = *restored;
    return CircuitOutcome::edited();
}

std::vector<std::string> CircuitEditor::takeSnapshot() {
    state_.snapshot();
    return state_.undo.lines();
}

// Names shorter than five characters are ignored, and any characters after the fifth are dropped.
CircuitOutcome CircuitEditor::setNames(const std::string& names) {
    if (names.size() < 5) return {};
    state_.snapshot();
    state_.circuit.names = names.substr(0, 5);
    return CircuitOutcome::edited();
}

// The snapshot is taken even when the names are too short to swap, so the outcome is always an
// edit, with the note attached.
CircuitOutcome CircuitEditor::swapNames() {
    state_.snapshot();
    state_.circuit.names = swapCircuitNames(state_.circuit.names);
    CircuitOutcome o = CircuitOutcome::edited();
    o.request = CircuitRequest{CircuitRequest::Kind::Information, {}, {}, kSwapNote};
    return o;
}

// Every tool is put down, not only the current one, because the replaced circuit invalidates
// whatever any of them holds.
void CircuitEditor::reset() {
    for (auto& t : tools_) t->putDown();
    state_.clearSelection();
    state_.lastWire = 0;
    state_.undo.clear();
    state_.flash.reset();
    state_.pending = CircuitEditState::Pending::None;
}

// The editor fills in the selection and flash, and then the current tool adds what it is in the
// middle of.
CircuitOverlay CircuitEditor::overlay() const {
    CircuitOverlay o;
    o.selectedGate = state_.selectedGate;
    o.selectedWire = state_.selectedWire;
    o.selectedText = state_.selectedText;
    o.flash = state_.flash;
    currentTool().addOverlay(o);
    return o;
}

}  // namespace pelicor

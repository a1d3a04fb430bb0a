/*
 * Turns mouse events into circuit edits for each editor tool: placing gates, flip-flops, inputs,
 * outputs and texts, drawing and branching wires, selecting, moving, and toggling inputs during a
 * run. Every tool works on the shared SimEditState s_. Changes go through s_.doc.edit, and
 * refusals carry a message. A placement or edit that needs a value from the user sets s_.pending
 * (with placeCell, placePoint or pendingIndex) and returns a dialog request. The wire tool builds
 * s_.wire over several presses (start, corners, finish), and s_.wireDirection says whether the
 * next segment runs horizontally (1) or vertically (2). moveItem and the move tool's ghost share
 * dropPlace, so the ghost shows where release puts the item.
 */
#include "vantrel/model/sim_tools.h"

#include "vantrel/model/components.h"
#include "vantrel/model/engine.h"
#include "vantrel/model/sim_dialog_rules.h"

#include <algorithm>
#include <cstdlib>

namespace vantrel {

using corvessa::MouseEvent;
using corvessa::Point;
using corvessa::Rect;

namespace {

// A cell where a new item may go or a moved item may be dropped: 1..kPlaceMax on both axes.
bool placeable(Cell c) {
    return c.x >= 1 && c.x <= kPlaceMax && c.y >= 1 && c.y <= kPlaceMax;
}

// The cell position of an item (nothing for a wire or a text).
struct Position {
    // These point into the item's own x and y inside the circuit, so they stay usable only while
    // that container is not resized; both are null when the item has no cell position.
    int* x = nullptr;
    int* y = nullptr;
};
// Gives null pointers for an index past the end of its list, for an absent single device, and for
// any other kind such as wires, texts or None.
Position positionOf(Circuit& c, ItemRef item) {
    const std::size_t i = item.index;
    auto of = [](auto& thing) { return Position{&thing.x, &thing.y}; };
    switch (item.kind) {
        case ItemKind::Input:
            return i < c.inputs.size() ? of(c.inputs[i]) : Position{};
        case ItemKind::Output:
            return i < c.outputs.size() ? of(c.outputs[i]) : Position{};
        case ItemKind::Gate:
            return i < c.gates.size() ? of(c.gates[i]) : Position{};
        case ItemKind::FlipFlop:
            return i < c.flipFlops.size() ? of(c.flipFlops[i]) : Position{};
        case ItemKind::PowerRail:
            return i < c.rails.size() ? of(c.rails[i]) : Position{};
        case ItemKind::Clock:
            return c.clock ? of(*c.clock) : Position{};
        case ItemKind::HexDisplay:
            return c.hexDisplay ? of(*c.hexDisplay) : Position{};
        case ItemKind::Sound:
            return c.sound ? of(*c.sound) : Position{};
        case ItemKind::Counter:
            return c.counter ? of(*c.counter) : Position{};
        case ItemKind::Mux:
            return c.mux ? of(*c.mux) : Position{};
        case ItemKind::Demux:
            return c.demux ? of(*c.demux) : Position{};
        case ItemKind::Encoder:
            return c.encoder ? of(*c.encoder) : Position{};
        case ItemKind::Random:
            return c.random ? of(*c.random) : Position{};
        case ItemKind::PortInput:
            return c.portInput ? of(*c.portInput) : Position{};
        case ItemKind::PortOutput:
            return c.portOutput ? of(*c.portOutput) : Position{};
        default:
            return {};
    }
}

// The refusal when the pin of a destination is taken.
const char* takenMessage(ItemKind kind) {
    // Gates get the input-limit refusal, because finish rejects a gate only when every input
    // within its limit is taken; kinds without a message return an empty string.
    switch (kind) {
        case ItemKind::Output:
            return kOutputConnected;
        case ItemKind::Gate:
            return kGateInputLimit;
        case ItemKind::FlipFlop:
            return kFlipFlopConnected;
        case ItemKind::HexDisplay:
            return kHexConnected;
        case ItemKind::PortOutput:
            return kPortConnected;
        case ItemKind::Counter:
            return kCounterConnected;
        case ItemKind::Mux:
            return kMuxConnected;
        case ItemKind::Demux:
            return kDemuxConnected;
        case ItemKind::Encoder:
            return kEncoderConnected;
        case ItemKind::Random:
            return kRandomConnected;
        case ItemKind::Sound:
            return kSoundConnected;
        default:
            return "";
    }
}

}  // namespace

WirePoint textPlace(Point pixel, const SimView& view) {
    WirePoint w = wireOfPixel(pixel, view);
    w.y -= 16;
    return w;
}

// The offsets match the placing tools. A flip-flop dropped on cell (10, 5) lands at (9, 6), as
// PlaceFlipFlopTool puts it. Inputs, outputs and clocks go one row down, and the hex display two
// right and two down. Gates, counters, sound, ports and texts stay on the cell.
Cell dropPlace(ItemKind kind, Cell cell) {
    switch (kind) {
        case ItemKind::Input:
        case ItemKind::Output:
        case ItemKind::Clock:
            return {cell.x, cell.y + 1};
        case ItemKind::FlipFlop:
            return {cell.x - 1, cell.y + 1};
        case ItemKind::Mux:
        case ItemKind::Demux:
        case ItemKind::Encoder:
        case ItemKind::Random:
            return {cell.x - 1, cell.y};
        case ItemKind::HexDisplay:
            return {cell.x + 2, cell.y + 2};
        case ItemKind::PowerRail:
            return {cell.x + 1, cell.y};
        default:
            return cell;
    }
}

void moveItem(Circuit& c, ItemRef item, Cell to, WirePoint textAt) {
    // A text has no cell: it takes the point in wire units, and no wires are touched.
    if (item.kind == ItemKind::Text) {
        if (item.index < c.texts.size()) {
            c.texts[item.index].x = textAt.x;
            c.texts[item.index].y = textAt.y;
        }
        return;
    }
    const Position p = positionOf(c, item);
    // Kinds without a position, such as wires or a missing device, leave the circuit unchanged.
    if (!p.x) return;
    *p.x = to.x;
    *p.y = to.y;

    // The wires the item drives and those its input pins take.
    const std::vector<int> from = c.wiresFrom(item);
    std::vector<std::pair<int, int>> into;  // wire number, pin index
    {
        // Only input pins that already carry a wire are recorded, with their index in inputPins
        // order so inputPinAt can find their new place.
        const auto pins = c.inputPins(item);
        for (std::size_t k = 0; k < pins.size(); ++k)
            if (pins[k]->wire != 0) into.emplace_back(pins[k]->wire, static_cast<int>(k));
    }
    // This is the horizontal stub from the source end: 30 units (a cell and a half) for input
    // switches and 20 (one cell) otherwise. A wire coming into the item turns 20 units before the
    // destination pin.
    const int away = item.kind == ItemKind::Input ? 30 : 20;
    for (SimWire& w : c.wires) {
        if (w.points.empty()) continue;
        const bool source = std::find(from.begin(), from.end(), w.number) != from.end();
        const auto dest =
            std::find_if(into.begin(), into.end(), [&](const auto& e) { return e.first == w.number; });
        const bool destination = dest != into.end();
        if (!source && !destination) continue;
        WirePoint a = w.points.front();
        WirePoint b = w.points.back();
        // The new position is already stored, so sourcePinOf and inputPinAt return the item's new
        // pins. An end whose pin can't be found keeps its old point.
        if (source)
            if (const auto pin = sourcePinOf(c, w.sourceKind, w.sourceId)) a = *pin;
        if (destination)
            if (const auto pin = inputPinAt(c, item, dest->second)) b = *pin;
        // Every old corner is dropped. For example, a source pin now at (100, 40) with the far end
        // at (300, 120) gives (100, 40), (120, 40), (120, 120), (300, 120). A wire that both
        // leaves and enters the item takes the source form, with both ends moved.
        if (source)
            w.points = {a, {a.x + away, a.y}, {a.x + away, b.y}, b};
        else
            w.points = {a, {b.x - 20, a.y}, {b.x - 20, b.y}, b};
    }
}

// The gate goes on the mouse cell itself and is numbered by nextGateNumber inside the edit.
SimOutcome PlaceGateTool::press(const MouseEvent& e) {
    const Cell cell = s_.cellAt(e.point);
    if (!placeable(cell)) return SimOutcome::refuse(kOutsideBoundary);
    s_.doc.edit([&](Circuit& c) {
        SimGate g;
        g.number = c.nextGateNumber();
        g.x = cell.x;
        g.y = cell.y;
        g.type = type_;
        c.gates.push_back(g);
    });
    return SimOutcome::edited();
}

// Nothing is placed yet. The cell (x - 1, y + 1), which matches dropPlace, is parked in
// s_.placeCell, and the mode dialog's answer completes the placement.
SimOutcome PlaceFlipFlopTool::press(const MouseEvent& e) {
    const Cell cell = s_.cellAt(e.point);
    if (!placeable(cell)) return SimOutcome::refuse(kOutsideBoundary);
    s_.pending = SimEditState::Pending::PlaceFlipFlop;
    s_.placeCell = {cell.x - 1, cell.y + 1};
    SimRequest r;
    r.dialog = SimDialog::FlipFlopMode;
    r.placing = true;
    return SimOutcome::ask(r);
}

SimOutcome PlaceInputTool::press(const MouseEvent& e) {
    const Cell cell = s_.cellAt(e.point);
    if (!placeable(cell)) return SimOutcome::refuse(kOutsideBoundary);
    // The new switch starts at kLow, one row below the mouse cell.
    s_.doc.edit([&](Circuit& c) { c.inputs.push_back({c.nextInputNumber(), cell.x, cell.y + 1, kLow}); });
    return SimOutcome::edited();
}

SimOutcome PlaceOutputTool::press(const MouseEvent& e) {
    const Cell cell = s_.cellAt(e.point);
    if (!placeable(cell)) return SimOutcome::refuse(kOutsideBoundary);
    // The number and proposed name are taken before any edit, so the dialog path offers the same
    // name the auto-name path would use.
    const int number = s_.circuit().nextOutputNumber();
    const std::string name = proposedOutputName(number);
    if (s_.autoName) {
        s_.doc.edit([&](Circuit& c) {
            SimOutput o;
            o.name = name;
            o.number = number;
            o.x = cell.x;
            o.y = cell.y + 1;
            c.outputs.push_back(o);
        });
        return SimOutcome::edited();
    }
    s_.pending = SimEditState::Pending::PlaceOutput;
    s_.placeCell = {cell.x, cell.y + 1};
    s_.proposedName = name;
    SimRequest r;
    r.dialog = SimDialog::OutputName;
    r.placing = true;
    r.text = name;
    return SimOutcome::ask(r);
}

SimOutcome PlaceTextTool::press(const MouseEvent& e) {
    const Cell cell = s_.cellAt(e.point);
    // The bounds check uses the mouse cell, but the stored place is the pixel's wire point 16
    // units up, not snapped to the grid.
    if (!placeable(cell)) return SimOutcome::refuse(kOutsideBoundary);
    s_.pending = SimEditState::Pending::PlaceText;
    s_.placePoint = textPlace(e.point, s_.view);
    SimRequest r;
    r.dialog = SimDialog::Text;
    r.placing = true;
    return SimOutcome::ask(r);
}

SimOutcome WireTool::press(const MouseEvent& e) {
    // A first press starts a wire; later presses either end it on a destination pin or add a
    // corner.
    if (s_.wire.empty()) return start(e);
    s_.mouse = e.point;
    // A destination pin is tested before the bounds, so a wire can end on a pin whatever cell the
    // click falls in.
    if (const auto pin = destinationAt(s_.circuit(), s_.at(e.point))) return finish(*pin);
    const Cell cell = s_.cellAt(e.point);
    // Leaving the wire area, or reaching kWireCornerLimit points, abandons the whole wire in
    // progress, not just this click.
    if (cell.x < 1 || cell.x > kWireCellMax || cell.y < 1 || cell.y > kWireCellMax) {
        s_.dropWire();
        return SimOutcome::refuse(kOutsideBoundary);
    }
    if (static_cast<int>(s_.wire.size()) >= kWireCornerLimit) {
        s_.dropWire();
        return SimOutcome::refuse(kConnectorLimit);
    }
    const WirePoint p = snappedWireOfPixel(e.point, s_.view);
    const WirePoint prev = s_.wire.back();
    // Segments alternate: direction 1 adds a horizontal run to the click's X, and direction 2 a
    // vertical run to its Y. For example, last point (100, 40), snapped click (160, 90) and
    // direction 1 add (160, 40), and the next press goes vertical.
    if (s_.wireDirection == 1) {
        s_.wire.push_back({p.x, prev.y});
        s_.wireDirection = 2;
    } else {
        s_.wire.push_back({prev.x, p.y});
        s_.wireDirection = 1;
    }
    return SimOutcome::redraw();
}

SimOutcome WireTool::move(const MouseEvent& e) {
    s_.mouse = e.point;
    // The mouse is always recorded, but a redraw is asked for only while a wire is in progress.
    return s_.wire.empty() ? SimOutcome{} : SimOutcome::redraw();
}

SimOutcome WireTool::start(const MouseEvent& e) {
    const Circuit& c = s_.circuit();
    const WirePoint m = s_.at(e.point);
    s_.mouse = e.point;
    // A source pin wins over a wire under the mouse. A wire from a rail starts vertically, and one
    // from any other source starts horizontally.
    if (const auto src = sourceAt(c, m)) {
        s_.wire = {src->at};
        s_.wireSourceId = src->id;
        s_.wireSourceKind = src->kind;
        s_.wireDirection = src->kind == kSrcRail ? 2 : 1;
        return SimOutcome::redraw();
    }
    const auto hit = wireAt(c, m);
    if (!hit) return {};
    const SimWire& w = c.wires[hit->wire];
    // The branch keeps k copied points plus the point on the segment, and finish adds two more, so
    // this keeps k + 3 within kMaxWirePoints.
    if (hit->segment > kMaxWirePoints - 3) return SimOutcome::refuse(kConnectorLimit);
    const std::size_t k = static_cast<std::size_t>(hit->segment);
    const WirePoint a = w.points[k - 1];
    const WirePoint b = w.points[k];
    const WirePoint p = snappedWireOfPixel(e.point, s_.view);
    WirePoint on;
    // A segment at least as tall as it is wide counts as vertical: its Y is clamped to the segment
    // and X interpolated, and a.y equals b.y here only for a zero-length segment. In the other
    // branch |dx| > |dy|, so b.x - a.x is never zero. The next corner runs across the hit segment.
    if (std::abs(b.x - a.x) <= std::abs(b.y - a.y)) {
        // A vertical segment: its X, the mouse's Y kept on the segment.
        on.y = std::clamp(p.y, std::min(a.y, b.y), std::max(a.y, b.y));
        on.x = a.y == b.y ? a.x : a.x + (b.x - a.x) * (on.y - a.y) / (b.y - a.y);
        s_.wireDirection = 1;
    } else {
        on.x = std::clamp(p.x, std::min(a.x, b.x), std::max(a.x, b.x));
        on.y = a.y + (b.y - a.y) * (on.x - a.x) / (b.x - a.x);
        s_.wireDirection = 2;
    }
    // The branch copies the existing wire from its source up to the start of the hit segment and
    // takes over its source, so it carries the same signal.
    s_.wire.assign(w.points.begin(), w.points.begin() + static_cast<std::ptrdiff_t>(k));
    s_.wire.push_back(on);
    s_.wireSourceId = w.sourceId;
    s_.wireSourceKind = w.sourceKind;
    return SimOutcome::redraw();
}

SimOutcome WireTool::finish(const DestPin& hit) {
    Circuit& now = s_.doc.runtimeCircuit();
    // The pin the wire takes: the one hit, or a gate's first free input within its limit.
    DestPin pin = hit;
    // For a gate, whichever input was hit, the wire takes the lowest free input below
    // gateInputLimit and ends at its pin (gateInputPin counts from 1). For other items, the hit
    // pin must itself be free. A failure drops the wire and refuses with takenMessage.
    if (hit.item.kind == ItemKind::Gate) {
        const SimGate& g = now.gates[hit.item.index];
        pin.index = -1;
        for (int i = 0; i < gateInputLimit(g.type); ++i) {
            if (pinFree(g.inputs[static_cast<std::size_t>(i)])) {
                pin.index = i;
                pin.at = gateInputPin(g, i + 1);
                break;
            }
        }
    } else {
        const auto refs = now.inputPins(hit.item);
        if (!pinFree(*refs[static_cast<std::size_t>(hit.index)])) pin.index = -1;
    }
    if (pin.index < 0) {
        s_.dropWire();
        return SimOutcome::refuse(takenMessage(hit.item.kind));
    }

    std::vector<WirePoint> points = s_.wire;
    const WirePoint prev = points.back();
    // One corner lines the last point up with the pin in the current direction, and then the pin
    // itself ends the wire.
    points.push_back(s_.wireDirection == 1 ? WirePoint{pin.at.x, prev.y} : WirePoint{prev.x, pin.at.y});
    points.push_back(pin.at);
    // The source fields are copied out before dropWire, so the edit doesn't read the in-progress
    // state.
    const int sourceId = s_.wireSourceId;
    const int sourceKind = s_.wireSourceKind;
    s_.dropWire();
    s_.doc.edit([&](Circuit& c) {
        SimWire w;
        w.number = c.nextWireNumber();
        w.sourceId = sourceId;
        w.sourceKind = sourceKind;
        std::tie(w.destId, w.destKind) = wireDestination(c, pin.item, pin.index);
        w.points = points;
        c.wires.push_back(w);
        // The pin's reference records the source and the new wire's number, so pinFree reports the
        // pin as taken from now on.
        SignalRef* ref = c.inputPins(pin.item)[static_cast<std::size_t>(pin.index)];
        *ref = {sourceId, sourceKind, w.number};
        // Wiring pin index 2 of a flip-flop also sets its prevClock to kUnknown.
        if (pin.item.kind == ItemKind::FlipFlop && pin.index == 2)
            c.flipFlops[pin.item.index].prevClock = kUnknown;
    });
    s_.selected = {};
    return SimOutcome::edited();
}

SimOutcome SelectTool::press(const MouseEvent& e) {
    // Wires are tested first. A click on empty space yields a None reference and so clears the
    // selection.
    s_.selected = itemAt(s_.circuit(), s_.at(e.point), true, s_.measure);
    return SimOutcome::redraw();
}

SimOutcome SelectTool::doubleClick(const MouseEvent& e) {
    const ItemRef hit = itemAt(s_.circuit(), s_.at(e.point), true, s_.measure);
    // Only a double click on the item already selected opens a dialog; anything else acts as a
    // plain click.
    if (hit.kind == ItemKind::None || !(hit == s_.selected)) return press(e);
    const Circuit& c = s_.circuit();
    const std::size_t i = hit.index;
    SimRequest r;
    using P = SimEditState::Pending;
    s_.pendingIndex = i;
    switch (hit.kind) {
        case ItemKind::FlipFlop: {
            const SimFlipFlop& f = c.flipFlops[i];
            auto fed = [](const SignalRef& ref) { return ref.wire != 0 || ref.kind == kSrcRail; };
            // A J or K input that has a wire or a rail reference blocks the mode dialog, and a
            // message is shown instead.
            if (fed(f.j) || fed(f.k))
                return s_.messages(MessageBox::Information, {kFlipFlopWiresAttached}, false);
            s_.pending = P::EditFlipFlop;
            r.dialog = SimDialog::FlipFlopMode;
            r.flipFlop = flipFlopValuesOf(f);
            break;
        }
        case ItemKind::Clock:
            s_.pending = P::EditClock;
            r.dialog = SimDialog::ClockPeriod;
            r.text = std::to_string(c.clock->period);
            break;
        case ItemKind::Output:
            s_.pending = P::EditOutput;
            r.dialog = SimDialog::OutputName;
            r.text = c.outputs[i].name;
            break;
        case ItemKind::Counter:
            s_.pending = P::EditCounter;
            r.dialog = SimDialog::Counter;
            r.counterType = c.counter->type;
            r.count = c.counter->count;
            break;
        case ItemKind::Text: {
            const SimText& t = c.texts[i];
            s_.pending = P::EditText;
            r.dialog = SimDialog::Text;
            r.text = t.text;
            // Font codes pack size and Symbol together: code 31 gives size index 2 and, being odd,
            // the Symbol flag. The index is clamped to 0..6.
            r.sizeIndex = std::clamp(t.font / 10 - 1, 0, 6);
            r.symbol = t.font % 2 != 0;
            break;
        }
        case ItemKind::Sound:
            s_.pending = P::EditSound;
            r.dialog = SimDialog::Sound;
            r.frequency = c.sound->frequency;
            r.duration = c.sound->duration;
            break;
        case ItemKind::PortInput:
        case ItemKind::PortOutput:
            s_.pending = P::EditPort;
            // Both port kinds share one dialog; pendingDevice and portOutput say which device's
            // address is being edited.
            s_.pendingDevice = hit.kind == ItemKind::PortInput ? Device::PortInput : Device::PortOutput;
            r.dialog = SimDialog::Port;
            r.portOutput = hit.kind == ItemKind::PortOutput;
            r.address = r.portOutput ? c.portOutput->address : c.portInput->address;
            break;
        // Inputs, gates, rails, wires and the remaining devices open no dialog.
        default:
            return {};
    }
    return SimOutcome::ask(r, false);
}

SimOutcome MoveTool::press(const MouseEvent& e) {
    // Wires are left out of the hit test, so a wire can't be picked for dragging.
    dragged_ = itemAt(s_.circuit(), s_.at(e.point), false, s_.measure);
    at_ = e.point;
    return SimOutcome::redraw();
}

SimOutcome MoveTool::move(const MouseEvent& e) {
    if (dragged_.kind == ItemKind::None) return {};
    at_ = e.point;
    return SimOutcome::redraw();
}

// Returns the dragged item's bounds shifted to where release would put it: a text to textPlace of
// the mouse, and any other item by its dropPlace cell shift times 20 wire units. For example, an
// item at cell (10, 5) whose drop place is (12, 8) shifts by (40, 60).
std::optional<Rect> MoveTool::ghost() const {
    if (dragged_.kind == ItemKind::None) return std::nullopt;
    Circuit& c = s_.doc.runtimeCircuit();
    const Rect r = itemBounds(c, dragged_, s_.measure);
    int dx = 0, dy = 0;
    if (dragged_.kind == ItemKind::Text) {
        const WirePoint to = textPlace(at_, s_.view);
        dx = to.x - r.left;
        dy = to.y - r.top;
    } else {
        const Position p = positionOf(c, dragged_);
        if (!p.x) return std::nullopt;
        const Cell to = dropPlace(dragged_.kind, s_.cellAt(at_));
        dx = (to.x - *p.x) * kWireUnitsPerCell;
        dy = (to.y - *p.y) * kWireUnitsPerCell;
    }
    return Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

SimOutcome MoveTool::release(const MouseEvent& e) {
    const ItemRef item = dragged_;
    // The drag ends on every path, even a refused drop.
    dragged_ = {};
    if (item.kind == ItemKind::None) return {};
    const Cell cell = s_.cellAt(e.point);
    if (!placeable(cell)) return SimOutcome::refuse(kOutsideBoundary);
    // Past the placeable check, a drop whose mouse cell lies outside x 2..xMax (104 for inputs and
    // outputs, 100 otherwise) or y 2..70 is ignored without a message.
    const int xMax = (item.kind == ItemKind::Input || item.kind == ItemKind::Output) ? 104 : 100;
    if (cell.x < 2 || cell.x > xMax || cell.y < 2 || cell.y > 70) return SimOutcome::redraw();
    s_.doc.edit(
        [&](Circuit& c) { moveItem(c, item, dropPlace(item.kind, cell), textPlace(e.point, s_.view)); });
    return SimOutcome::edited();
}

SimOutcome RunTool::press(const MouseEvent& e) {
    // Without an engine, or away from every input switch, the click does nothing.
    if (!s_.engine) return {};
    const auto i = inputSwitchNear(s_.circuit(), s_.at(e.point));
    if (!i) return {};
    s_.engine->clickInput(*i);
    s_.engine->publish();
    return SimOutcome::redraw();
}

}  // namespace vantrel

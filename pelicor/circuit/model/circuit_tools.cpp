/*
 * Turns mouse events on the circuit window into edits. Each tool converts the pixel to cells or
 * fine units through the view, hit-tests gates, the output, wires and text items, and returns a
 * CircuitOutcome that refuses, redraws, asks for the text picker or reports an edit. Gate
 * placement and drops call snapshot on the shared CircuitEditState only after every check has
 * passed; a wire calls it when it begins, not when it is attached. The wire tool keeps its
 * unfinished points between presses: the first press starts them, later presses add corners, and a
 * press on a free gate input or the unconnected output turns them into a numbered wire recorded in
 * its destination.
 */
#include "pelicor/circuit/model/circuit_tools.h"

#include <algorithm>
#include <cstdlib>

namespace pelicor {

using corvessa::MouseEvent;
using corvessa::Point;
using corvessa::Rect;

namespace {

// v in [lo, hi], in 64 bits (positions read from a file may be anywhere).
bool within(long long v, long long lo, long long hi) {
    return v >= lo && v <= hi;
}

// Each coordinate is worked out in 64 bits and then passed through saturate.
Rect fineRect(long long left, long long top, long long right, long long bottom) {
    return {saturate(left), saturate(top), saturate(right), saturate(bottom)};
}

// The green rectangle a refused placement flashes around a gate or the output.
Rect gateFlash(const Gate& g) {
    // Cells are 20 fine units here, so a gate at cell (10, 5) flashes the rectangle (190, 90) to
    // (280, 150).
    const long long x = 20LL * g.x, y = 20LL * g.y;
    return fineRect(x - 10, y - 10, x + 80, y + 50);
}

Rect outputFlash(const Circuit& c) {
    // For the output at cell (10, 5) this gives (190, 100) to (270, 140); the box starts at the
    // output's height, not above it.
    const long long x = 20LL * c.outputX, y = 20LL * c.outputY;
    return fineRect(x - 10, y, x + 70, y + 40);
}

// Besides refusing, it leaves the rectangle in the edit state and attaches a Flash request
// carrying the same rectangle.
CircuitOutcome refuseWithFlash(std::string text, Rect flash, CircuitEditState& s) {
    CircuitOutcome o = CircuitOutcome::refuse(std::move(text));
    s.flash = flash;
    CircuitRequest r;
    r.kind = CircuitRequest::Kind::Flash;
    r.flash = flash;
    o.request = r;
    return o;
}

}  // namespace

// With after 3 and five wires the search order is 4, 5, 1, 2, 3, so the wire after is tried last.
// An after outside 0..n counts as 0 and starts at wire 1. With no wires the loop never runs, so
// the modulo is never reached.
int wireNear(const Circuit& c, Point fine, int after, int* segment) {
    const int n = c.wireCount();
    if (after < 0 || after > n) after = 0;
    for (int k = 1; k <= n; ++k) {
        const int w = (after + k - 1) % n + 1;
        const auto& pts = c.wire(w).points;
        for (std::size_t j = 1; j < pts.size(); ++j) {
            const Point a = pts[j - 1], b = pts[j];
            bool hit = false;
            // Only horizontal or vertical segments of nonzero length can hit. A click exactly on a
            // corner matches neither of its segments, because the point must lie strictly inside
            // the span.
            if (a.y == b.y && a.x != b.x)
                hit = std::llabs(static_cast<long long>(fine.y) - a.y) <= 5 && fine.x > std::min(a.x, b.x) &&
                      fine.x < std::max(a.x, b.x);
            else if (a.x == b.x && a.y != b.y)
                hit = std::llabs(static_cast<long long>(fine.x) - a.x) <= 5 && fine.y > std::min(a.y, b.y) &&
                      fine.y < std::max(a.y, b.y);
            if (hit) {
                // j is the index of the segment's end point.
                if (segment) *segment = static_cast<int>(j);
                return w;
            }
        }
    }
    return 0;
}

int gateOutputAt(const Circuit& c, Point cell) {
    // When boxes overlap, the lowest gate number wins; the same holds in gateAtCell.
    for (int n = 1; n <= c.gateCount(); ++n) {
        const Gate& g = c.gate(n);
        if (within(cell.x, g.x + 1LL, g.x + 2LL) && within(cell.y, g.y - 1LL, g.y + 1LL)) return n;
    }
    return 0;
}

int gateAtCell(const Circuit& c, Point cell) {
    for (int n = 1; n <= c.gateCount(); ++n) {
        const Gate& g = c.gate(n);
        if (within(cell.x, g.x - 1LL, g.x + 2LL) && within(cell.y, g.y - 1LL, g.y + 1LL)) return n;
    }
    return 0;
}

// ---- Placing gates ---------------------------------------------------------------------------------

CircuitOutcome PlaceGateTool::press(const MouseEvent& e) {
    Circuit& c = s_.circuit;
    const Point cell = s_.view.cell(e.point);
    // Checks run in this order, so the gate limit is reported even for a click outside the
    // boundary.
    if (c.gateCount() >= kMaxGates) return CircuitOutcome::refuse(kGateLimit);
    if (!within(cell.x, 9, 100) || !within(cell.y, 1, 70)) return CircuitOutcome::refuse(kOutsideBoundary);
    for (int n = 1; n <= c.gateCount(); ++n) {
        const Gate& g = c.gate(n);
        // A new gate needs more than 4 cells across and more than 3 down from every existing gate.
        if (within(cell.x, std::max(0LL, g.x - 4LL), g.x + 4LL) &&
            within(cell.y, std::max(0LL, g.y - 3LL), g.y + 3LL))
            return refuseWithFlash(kOverlapsGate + std::to_string(n), gateFlash(g), s_);
    }
    // The output's box is uneven: 3 cells before it and 2 after, in each direction.
    if (within(cell.x, c.outputX - 3LL, c.outputX + 2LL) && within(cell.y, c.outputY - 3LL, c.outputY + 2LL))
        return refuseWithFlash(kOverlapsOutputPlacing, outputFlash(c), s_);
    // Reached only when every check has passed, so a refused click takes no snapshot.
    s_.snapshot();
    Gate g;
    g.kind = kind_;
    g.x = cell.x;
    g.y = cell.y;
    c.gates.push_back(g);
    return CircuitOutcome::edited();
}

// ---- Moving ----------------------------------------------------------------------------------------

CircuitOutcome MoveTool::press(const MouseEvent& e) {
    const Circuit& c = s_.circuit;
    const Point cell = s_.view.cell(e.point);
    const Point fine = s_.view.fine(e.point);
    moving_ = CircuitOverlay::Moving::None;
    // Gates are tried first, then the output, then text items. The move box [x − 2, x + 3] × [y −
    // 1, y + 2] is wider than the placing or selecting boxes.
    for (int n = 1; n <= c.gateCount() && moving_ == CircuitOverlay::Moving::None; ++n) {
        const Gate& g = c.gate(n);
        if (within(cell.x, g.x - 2LL, g.x + 3LL) && within(cell.y, g.y - 1LL, g.y + 2LL)) {
            moving_ = CircuitOverlay::Moving::Gate;
            index_ = n;
        }
    }
    if (moving_ == CircuitOverlay::Moving::None && within(cell.x, c.outputX - 1LL, c.outputX + 1LL) &&
        within(cell.y, c.outputY - 1LL, c.outputY + 1LL))
        moving_ = CircuitOverlay::Moving::Output;
    if (moving_ == CircuitOverlay::Moving::None) {
        // textAt answers a negative index when no text item is under the point, and Moving stays
        // None then.
        index_ = s_.textAt(fine);
        if (index_ >= 0) moving_ = CircuitOverlay::Moving::Text;
    }
    // Nothing is under the press, so move and release do nothing until the next press.
    if (moving_ == CircuitOverlay::Moving::None) return {};
    // The current position starts at the press, so the overlay's delta begins at zero.
    pressCell_ = cell_ = cell;
    pressFine_ = fine_ = fine;
    return CircuitOutcome::redraw();
}

CircuitOutcome MoveTool::move(const MouseEvent& e) {
    // The drag only follows the mouse while the left button is held.
    if (moving_ == CircuitOverlay::Moving::None || !e.leftHeld) return {};
    cell_ = s_.view.cell(e.point);
    fine_ = s_.view.fine(e.point);
    return CircuitOutcome::redraw();
}

CircuitOutcome MoveTool::release(const MouseEvent& e) {
    if (moving_ == CircuitOverlay::Moving::None) return {};
    CircuitOutcome o = drop(s_.view.cell(e.point), s_.view.fine(e.point));
    // The drag is cleared whatever drop returned, so a refused drop ends the drag with the item
    // unchanged.
    moving_ = CircuitOverlay::Moving::None;
    o.repaint = true;
    return o;
}

CircuitOutcome MoveTool::drop(Point cell, Point) {
    Circuit& c = s_.circuit;
    if (cell.x < 0 || cell.y < 0) return CircuitOutcome::refuse(kOutsideBoundary);
    if (moving_ == CircuitOverlay::Moving::Text) {
        if (index_ < 0 || index_ >= static_cast<int>(c.texts.size())) return {};
        s_.snapshot();
        TextItem& t = c.texts[static_cast<std::size_t>(index_)];
        // A text item moves by whole cells between the press cell and the release cell. From cell
        // (12, 8) to (14, 7) it shifts by (+40, −20) fine units.
        t.x = saturate(t.x + 20LL * (cell.x - pressCell_.x));
        t.y = saturate(t.y + 20LL * (cell.y - pressCell_.y));
        return CircuitOutcome::edited();
    }
    const bool gate = moving_ == CircuitOverlay::Moving::Gate;
    if (gate && !c.hasGate(index_)) return {};
    // A moved output is checked against every gate, and a moved gate against every other gate. The
    // clearance down is ±2 here, against ±3 when placing.
    for (int n = 1; n <= c.gateCount(); ++n) {
        if (gate && n == index_) continue;
        const Gate& g = c.gate(n);
        if (within(cell.x, g.x - 4LL, g.x + 4LL) && within(cell.y, g.y - 2LL, g.y + 2LL))
            return CircuitOutcome::refuse(kOverlapsGate + std::to_string(n));
    }
    // Only a moved gate is checked against the output.
    if (gate && within(cell.x, c.outputX - 3LL, c.outputX + 2LL) &&
        within(cell.y, c.outputY - 3LL, c.outputY + 2LL))
        return CircuitOutcome::refuse(kOverlapsOutputMoving);
    // The output may land up to 4 cells further right than a gate. Both need y from 2, one more
    // than placing allows.
    if (!within(cell.x, 9, gate ? 100 : 104) || !within(cell.y, 2, 70))
        return CircuitOutcome::refuse(kOutsideBoundary);
    // Reached only after every check, so a refused drop takes no snapshot.
    s_.snapshot();
    if (gate)
        moveGate(c, index_, cell.x, cell.y);
    else
        moveOutput(c, cell.x, cell.y);
    return CircuitOutcome::edited();
}

void MoveTool::addOverlay(CircuitOverlay& o) const {
    o.moving = moving_;
    o.movingIndex = index_;
    o.moveCell = cell_;
    // The offset from the press cell is in fine units, 20 per cell moved.
    o.moveDelta = {saturate(20LL * (cell_.x - pressCell_.x)), saturate(20LL * (cell_.y - pressCell_.y))};
}

// ---- Wiring ----------------------------------------------------------------------------------------

void WireTool::putDown() {
    points_.clear();
    mouse_.reset();
}

CircuitOutcome WireTool::abandon(const char* why) {
    // Dropping the points means the next press starts a new wire.
    putDown();
    return CircuitOutcome::refuse(why);
}

CircuitOutcome WireTool::press(const MouseEvent& e) {
    const Point cell = s_.view.cell(e.point);
    const Point snapped = s_.view.snappedFine(e.point);
    // With no points yet the press starts a wire. Afterwards it ends the wire on a gate input or
    // on the output, or else adds a corner.
    if (points_.empty()) return start(cell, s_.view.fine(e.point), snapped);
    const Circuit& c = s_.circuit;
    for (int n = 1; n <= c.gateCount(); ++n) {
        const Gate& g = c.gate(n);
        // A gate is found within ±1 cell of its position, and the first empty wirable slot takes
        // the wire. When every slot is taken the refusal keeps the points drawn so far, unlike
        // abandon.
        if (!within(cell.x, g.x - 1LL, g.x + 1LL) || !within(cell.y, g.y - 1LL, g.y + 1LL)) continue;
        for (int slot = 1; slot <= wirableSlots(g.kind); ++slot)
            if (g.source[static_cast<std::size_t>(slot - 1)] == kNoSource)
                return attach(n, slot, gateInputPin(g, slot));
        return CircuitOutcome::refuse(kGateInputsLimit);
    }
    // The output takes a wire only while it has no source, in the box [x − 2, x + 2] × [y − 1, y +
    // 2].
    if (!c.outputConnected() && within(cell.x, c.outputX - 2LL, c.outputX + 2LL) &&
        within(cell.y, c.outputY - 1LL, c.outputY + 2LL))
        return attach(kOutputDestination, 0, outputPin(c));
    return corner(cell, snapped);
}

CircuitOutcome WireTool::start(Point cell, Point fine, Point snapped) {
    const Circuit& c = s_.circuit;
    if (c.wireCount() >= kMaxWires) return CircuitOutcome::refuse(kConnectorLimit);
    // Columns 0 to 7 are the rails. A click in column 2 starts on rail 3 at fine x 60.
    if (within(cell.x, 0, 7)) {
        // On the rail of the clicked column, at the clicked height; the first segment runs across.
        source_ = railSourceForColumn(cell.x + 1);
        points_ = {{20 * (cell.x + 1), snapped.y}};
        horizontalNext_ = true;
    } else if (const int gate = gateOutputAt(c, cell)) {
        source_ = gate;
        points_ = {gateOutputPin(c.gate(gate))};
        horizontalNext_ = true;
    } else {
        int segment = 0;
        const int w = wireNear(c, fine, 0, &segment);
        if (w == 0) return {};
        // A branch can start only from the trunk's first ten segments.
        if (segment >= 11) return CircuitOutcome::refuse(kConnectorLength);
        const auto source = wireSource(c, w);
        // A trunk whose source cannot be found, or is unset, gets a beep instead of a branch.
        if (!source || *source == kNoSource) return CircuitOutcome::beeped(true);
        // The trunk's points up to the clicked segment, then the point on it under the click; the
        // branch leaves the segment at a right angle.
        const auto& trunk = c.wire(w).points;
        const Point a = trunk[static_cast<std::size_t>(segment - 1)];
        const Point b = trunk[static_cast<std::size_t>(segment)];
        // For segment 3 this copies points 0 to 2 and adds a point on segment 3, clamped between
        // its ends.
        points_.assign(trunk.begin(), trunk.begin() + segment);
        const bool across = a.y == b.y;
        if (across)
            points_.push_back({std::clamp(snapped.x, std::min(a.x, b.x), std::max(a.x, b.x)), a.y});
        else
            points_.push_back({a.x, std::clamp(snapped.y, std::min(a.y, b.y), std::max(a.y, b.y))});
        source_ = *source;
        // A branch off a horizontal segment runs down first; one off a vertical segment runs
        // across first.
        horizontalNext_ = !across;
    }
    mouse_.reset();
    // The snapshot is taken here, once per wire; attach takes none.
    s_.snapshot();
    return CircuitOutcome::redraw();
}

CircuitOutcome WireTool::corner(Point cell, Point snapped) {
    // A wire holds twelve points: the start, nine corners and the two that finish it.
    if (points_.size() >= static_cast<std::size_t>(kMaxWirePoints - 2)) return abandon(kConnectorLength);
    // Leaving cells 1..105 across or 1..70 down drops the whole wire, not just this corner.
    if (!within(cell.x, 1, 105) || !within(cell.y, 1, 70)) return abandon(kOutsideBoundary);
    const Point last = points_.back();
    // Each corner keeps one coordinate of the last point, so the segments alternate between across
    // and down.
    points_.push_back(horizontalNext_ ? Point{snapped.x, last.y} : Point{last.x, snapped.y});
    horizontalNext_ = !horizontalNext_;
    return CircuitOutcome::redraw();
}

CircuitOutcome WireTool::attach(int destination, int slot, Point pin) {
    Circuit& c = s_.circuit;
    // The finish adds two points: the last point's x at the pin's height, then the pin. The final
    // leg therefore runs across into the pin.
    if (points_.size() + 2 > static_cast<std::size_t>(kMaxWirePoints)) return abandon(kConnectorLength);
    std::vector<Point> pts = points_;
    pts.push_back({pts.back().x, pin.y});
    pts.push_back(pin);
    // A wire that would run down its rail from where it was clicked starts level with its pin
    // instead (and a first point repeated by the corner goes too).
    if (pts[0].x == pts[1].x && (isRailSource(source_) || pts[0] == pts[1])) pts.erase(pts.begin());
    int number = 0;
    // The lowest free wire number is reused, and a wire is appended only when none is free.
    for (int n = 1; n <= c.wireCount() && number == 0; ++n)
        if (c.wire(n).isFree()) number = n;
    if (number == 0) {
        c.wires.push_back({});
        number = c.wireCount();
    }
    // The destination records both the source and this wire number, in its slot or in the output
    // fields.
    c.wire(number) = Wire{destination, std::move(pts)};
    if (destination == kOutputDestination) {
        c.outputSource = source_;
        c.outputWire = number;
    } else {
        Gate& g = c.gate(destination);
        g.source[static_cast<std::size_t>(slot - 1)] = source_;
        g.wire[static_cast<std::size_t>(slot - 1)] = number;
    }
    putDown();
    return CircuitOutcome::edited();
}

Point WireTool::bandPoint(Point snapped) const {
    const Point last = points_.back();
    // The band ends where corner would put the next point, so it previews the same right-angle
    // step.
    return horizontalNext_ ? Point{snapped.x, last.y} : Point{last.x, snapped.y};
}

CircuitOutcome WireTool::move(const MouseEvent& e) {
    if (points_.empty()) return {};
    // Mouse moves only matter while a wire is being drawn.
    mouse_ = s_.view.snappedFine(e.point);
    return CircuitOutcome::redraw();
}

void WireTool::addOverlay(CircuitOverlay& o) const {
    o.wirePoints = points_;
    // start resets mouse_, so no band is drawn until the mouse moves after a wire begins.
    if (!points_.empty() && mouse_) o.bandEnd = bandPoint(*mouse_);
}

// ---- Selecting -------------------------------------------------------------------------------------

CircuitOutcome SelectTool::press(const MouseEvent& e) {
    const Point fine = s_.view.fine(e.point);
    s_.clearSelection();
    // Wires first, from the one after the wire selected last: overlapping wires come in turn.
    if (const int w = wireNear(s_.circuit, fine, s_.lastWire)) {
        s_.selectedWire = w;
        s_.lastWire = w;
        return CircuitOutcome::redraw();
    }
    // With no wire hit, the gate and the text item under the click are looked up independently, so
    // both can end up selected.
    s_.selectedGate = gateAtCell(s_.circuit, s_.view.cell(e.point));
    s_.selectedText = s_.textAt(fine);
    return CircuitOutcome::redraw();
}

CircuitOutcome SelectTool::doubleClick(const MouseEvent& e) {
    const int t = s_.textAt(s_.view.fine(e.point));
    // Only a double click on the text item that is already selected opens the picker. The picker
    // is prefilled with that item's text, size index and symbol flag, and pending records that its
    // answer edits the item.
    if (t < 0 || t != s_.selectedText) return {};
    const TextItem& item = s_.circuit.texts[static_cast<std::size_t>(t)];
    s_.pending = CircuitEditState::Pending::EditText;
    CircuitRequest r;
    r.kind = CircuitRequest::Kind::TextPicker;
    r.text = {item.text, item.sizeIndex(), item.symbol()};
    return CircuitOutcome::ask(r, false);
}

// ---- Text ------------------------------------------------------------------------------------------

CircuitOutcome TextTool::press(const MouseEvent& e) {
    const Point fine = s_.view.fine(e.point);
    s_.pending = CircuitEditState::Pending::PlaceText;
    // The new text is anchored 16 fine units above the click. The picker opens empty, and pending
    // records that its answer places text.
    s_.newTextAt = {fine.x, fine.y - 16};
    CircuitRequest r;
    r.kind = CircuitRequest::Kind::TextPicker;
    r.text = {};
    return CircuitOutcome::ask(r, false);
}

}  // namespace pelicor

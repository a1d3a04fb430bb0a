/*
 * Turns raw mouse events into diagram edits for the select, move, wire and placing tools, all
 * working through the shared WiringState. Select and Move hit-test items in a fixed order where
 * the first match wins. Move keeps the pick from press, redraws its outline on each move, and
 * applies the pixel offset on release. Wire gathers corner points until a click lands on a target
 * or a rail. Placing checks for overlaps, then records placeAt and pending and asks for a dialog
 * whose answer the editor applies later. Every accepted edit calls s_.change() before writing, so
 * the undo snapshot is taken, and then ends with s_.changed().
 */
#include "lintrove/model/wiring_tools.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lintrove {

using corvessa::MouseEvent;
using corvessa::Point;

namespace {

// One grid unit in fine units. Snapping, rail reach and component hit boxes are all multiples of
// it.
constexpr long long G = kFine;

long long absl(long long v) {
    return v < 0 ? -v : v;
}

// Half-open: a point on the right or bottom edge is outside.
bool contains(const Rect& r, Point p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// Shifts a pixel rectangle by the drag offset so the overlay shows where the item would land.
Rect moved(Rect r, int dx, int dy) {
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// Distance from p to the segment a-b, in pixels.
double segmentDistance(Point p, Point a, Point b) {
    // Projects p onto the line a-b. Clamping t to 0..1 keeps the nearest point on the segment, and
    // a zero-length segment measures to a. Example: a=(0,0), b=(10,0), p=(15,4) gives t=1.5,
    // clamped to 1, so the distance is sqrt(25+16), about 6.4.
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double len2 = vx * vx + vy * vy;
    double t = len2 == 0 ? 0 : ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2;
    t = std::clamp(t, 0.0, 1.0);
    const double dx = a.x + t * vx - p.x, dy = a.y + t * vy - p.y;
    return std::sqrt(dx * dx + dy * dy);
}

// A one-point wire is measured as a single point. Otherwise any segment within reach counts as a
// hit.
bool wireNear(const WireLine& w, const WireView& v, Point p, int reach) {
    if (w.points.empty()) return false;
    auto px = [&](FinePoint f) { return Point{v.pixelX(f.x), v.pixelY(f.y)}; };
    if (w.points.size() == 1) return segmentDistance(p, px(w.points[0]), px(w.points[0])) <= reach;
    for (std::size_t i = 1; i < w.points.size(); ++i)
        if (segmentDistance(p, px(w.points[i - 1]), px(w.points[i])) <= reach) return true;
    return false;
}

// The hit area is a square of half-side scale pixels. Joiners use joinerRadius, but never less
// than scale/2+1.
bool onTerminal(const WireTerm& t, const WireView& v, Point p) {
    const int r = t.isJoiner() ? std::max(joinerRadius(v.scale), v.scale / 2 + 1) : v.scale;
    return std::abs(p.x - v.pixelX(t.x)) <= r && std::abs(p.y - v.pixelY(t.y)) <= r;
}

// The box is centred on the component: 4 grid units each way along its axis and 2 across, compared
// in fine units.
bool onComponent(const WireComp& c, const WireView& v, Point p) {
    const long long along = c.vertical() ? v.fineY(p.y) - c.y : v.fineX(p.x) - c.x;
    const long long across = c.vertical() ? v.fineX(p.x) - c.x : v.fineY(p.y) - c.y;
    return absl(along) <= 4 * G && absl(across) <= 2 * G;
}

// Each coordinate goes to a multiple of G through roundDiv and is then clamped, so a dragged
// terminal or component lands on the grid.
FinePoint snapped(long long x, long long y) {
    return {clampFine(roundDiv(x, G) * G), clampFine(roundDiv(y, G) * G)};
}

ItemRef ref(ItemKind kind, std::size_t i) {
    return {kind, static_cast<int>(i)};
}

}  // namespace

// ---- select

EditOutcome SelectTool::press(const MouseEvent& e) {
    const Diagram& d = s_.diagram();
    const WireView& v = s_.view;
    const Point p = e.point;
    const std::size_t nw = d.wires.size();
    // The search starts just after the last selected wire and wraps around with the modulo, so
    // repeated clicks on overlapping wires step through them. Example: with 3 wires and lastWire
    // 2, first is 3 and the order is 0, 1, 2. With no wires the loop never runs, so the modulo
    // never divides by zero.
    const std::size_t first = s_.lastWire >= 0 ? static_cast<std::size_t>(s_.lastWire) + 1 : 0;
    for (std::size_t k = 0; k < nw; ++k) {
        const std::size_t i = (first + k) % nw;
        // Wires are hit within 3 pixels of any segment.
        if (wireNear(d.wires[i], v, p, 3)) {
            s_.selected = ref(ItemKind::Wire, i);
            s_.lastWire = static_cast<int>(i);
            return EditOutcome::redraw();
        }
    }
    // The selection is cleared first, so a click on empty space deselects and still redraws.
    // lastWire is kept.
    s_.selected = {};
    for (std::size_t i = 0; i < d.chips.size(); ++i) {
        if (chipOutline(d.chips[i]).contains(v.fineX(p.x), v.fineY(p.y))) {
            s_.selected = ref(ItemKind::Chip, i);
            return EditOutcome::redraw();
        }
    }
    for (std::size_t i = 0; i < d.terms.size(); ++i) {
        if (onTerminal(d.terms[i], v, p)) {
            s_.selected = ref(ItemKind::Term, i);
            return EditOutcome::redraw();
        }
    }
    // Text boxes need measured text, so without a metrics canvas texts cannot be selected.
    if (s_.metrics) {
        for (std::size_t i = 0; i < d.texts.size(); ++i) {
            if (contains(textBox(*s_.metrics, d.texts[i], v), p)) {
                s_.selected = ref(ItemKind::Text, i);
                return EditOutcome::redraw();
            }
        }
    }
    for (std::size_t i = 0; i < d.comps.size(); ++i) {
        if (onComponent(d.comps[i], v, p)) {
            s_.selected = ref(ItemKind::Comp, i);
            return EditOutcome::redraw();
        }
    }
    return EditOutcome::redraw();
}

EditOutcome SelectTool::doubleClick(const MouseEvent& e) {
    const Diagram& d = s_.diagram();
    // Double-clicking with nothing valid selected, or with a wire selected (the default case),
    // opens no dialog.
    if (!holds(d, s_.selected)) return {};
    const auto i = static_cast<std::size_t>(s_.selected.index);
    using P = WiringState::Pending;
    DialogRequest r;
    r.near = e.point;
    // The accept handler later applies the dialog's values to this index, as named by pending.
    s_.editIndex = s_.selected.index;
    switch (s_.selected.kind) {
        case ItemKind::Chip: {
            const WireChip& c = d.chips[i];
            r.kind = DialogKind::Chip;
            // A name missing from the catalogue gives a negative entry, which opens the user chip
            // with this chip's pin pairs, Vcc and GND pins.
            r.chipEntry = catalogueIndex(c.name);
            if (*r.chipEntry < 0) r.userChip = {c.pinPairs, c.vccPin, c.gndPin, kUserDefaultName};
            s_.pending = P::EditChip;
            break;
        }
        case ItemKind::Term:
            // Joiners have no name to edit.
            if (d.terms[i].isJoiner()) return {};
            r.kind = DialogKind::Text;
            r.text = {d.terms[i].name, d.terms[i].nameFont, kNameLength};
            s_.pending = P::EditTerm;
            break;
        case ItemKind::Text:
            r.kind = DialogKind::Text;
            r.text = {d.texts[i].text, d.texts[i].font, kTextLength};
            s_.pending = P::EditText;
            break;
        case ItemKind::Comp:
            r.kind = DialogKind::Text;
            r.text = {d.comps[i].value, d.comps[i].valueFont, kNameLength};
            s_.pending = P::EditComp;
            break;
        default:
            return {};
    }
    return EditOutcome::ask(r);
}

// ---- move

EditOutcome MoveTool::press(const MouseEvent& e) {
    const Diagram& d = s_.diagram();
    const WireView& v = s_.view;
    const Point p = e.point;
    // Reset on every press, so a press that hits nothing leaves no drag for move and release to
    // act on.
    mode_ = DragMode::None;
    auto pick = [&](DragMode m, std::size_t i) {
        mode_ = m;
        index_ = static_cast<int>(i);
        down_ = current_ = p;
        return EditOutcome::redraw();
    };
    // Hit order: texts, terminals and joiners, terminal names, components, component labels,
    // chips, then the ground rail. Label and name boxes need metrics.
    if (s_.metrics) {
        for (std::size_t i = 0; i < d.texts.size(); ++i)
            if (contains(textBox(*s_.metrics, d.texts[i], v), p)) return pick(DragMode::Text, i);
    }
    for (std::size_t i = 0; i < d.terms.size(); ++i)
        if (onTerminal(d.terms[i], v, p)) return pick(DragMode::Terminal, i);
    if (s_.metrics) {
        for (std::size_t i = 0; i < d.terms.size(); ++i)
            if (!d.terms[i].isJoiner() && contains(terminalNameBox(*s_.metrics, d.terms[i], v), p))
                return pick(DragMode::TerminalName, i);
    }
    for (std::size_t i = 0; i < d.comps.size(); ++i)
        if (onComponent(d.comps[i], v, p)) return pick(DragMode::Component, i);
    if (s_.metrics) {
        for (std::size_t i = 0; i < d.comps.size(); ++i)
            if (contains(componentLabelBox(*s_.metrics, d.comps[i], v), p))
                return pick(DragMode::ComponentLabel, i);
    }
    for (std::size_t i = 0; i < d.chips.size(); ++i) {
        const FineRect r = chipOutline(d.chips[i]);
        if (r.contains(v.fineX(p.x), v.fineY(p.y))) return pick(DragMode::Chip, i);
    }
    // The ground rail is picked within one grid unit above or below it.
    if (absl(v.fineY(p.y) - gndRailY(d)) <= G) return pick(DragMode::GroundRail, 0);
    return {};
}

EditOutcome MoveTool::move(const MouseEvent& e) {
    if (mode_ == DragMode::None) return {};
    current_ = e.point;
    return EditOutcome::redraw();
}

EditOutcome MoveTool::release(const MouseEvent& e) {
    if (mode_ == DragMode::None) return {};
    current_ = e.point;
    // The drag ends even when the drop is refused, and repaint is forced so the drag overlay
    // disappears.
    EditOutcome o = drop(e.point);
    mode_ = DragMode::None;
    o.repaint = true;
    return o;
}

EditOutcome MoveTool::drop(Point p) {
    const Diagram& d = s_.diagram();
    const WireView& v = s_.view;
    const int dx = p.x - down_.x;
    const int dy = p.y - down_.y;
    // A press and release at the same pixel is a plain click. Nothing changes and no snapshot is
    // taken.
    if (dx == 0 && dy == 0) return EditOutcome::redraw();
    // Converts pixel offsets into fine units.
    const long long u = v.finePerPixel();
    const auto i = static_cast<std::size_t>(index_);
    switch (mode_) {
        case DragMode::Text: {
            // Each case checks that the index is still in range before touching the diagram.
            if (i >= d.texts.size()) break;
            WireText& t = s_.change().texts[i];
            // Texts move by the exact offset, without snapping.
            t.x = clampFine(t.x + dx * u);
            t.y = clampFine(t.y + dy * u);
            return s_.changed();
        }
        case DragMode::Terminal: {
            if (i >= d.terms.size()) break;
            const FinePoint to = snapped(d.terms[i].x + dx * u, d.terms[i].y + dy * u);
            // If snapping leaves the terminal where it was, the code breaks out before change(),
            // so no undo snapshot is recorded.
            if (to.x == d.terms[i].x && to.y == d.terms[i].y) break;
            WireTerm& t = s_.change().terms[i];
            t.x = to.x;
            t.y = to.y;
            return s_.changed();
        }
        case DragMode::TerminalName: {
            if (i >= d.terms.size()) break;
            WireTerm& t = s_.change().terms[i];
            // A terminal name moves as an offset from its terminal, unsnapped.
            t.labelDx = clampFine(t.labelDx + dx * u);
            t.labelDy = clampFine(t.labelDy + dy * u);
            return s_.changed();
        }
        case DragMode::Component: {
            if (i >= d.comps.size()) break;
            const FinePoint to = snapped(d.comps[i].x + dx * u, d.comps[i].y + dy * u);
            if (to.x == d.comps[i].x && to.y == d.comps[i].y) break;
            WireComp& c = s_.change().comps[i];
            c.x = to.x;
            c.y = to.y;
            return s_.changed();
        }
        case DragMode::ComponentLabel: {
            if (i >= d.comps.size()) break;
            // Label offsets are 10 fine units per pixel at scale 1, divided by the scale. Example:
            // dx=6 at scale 3 gives 60/3 = 20.
            const long long tx = roundDiv(10LL * dx, v.scale);
            const long long ty = roundDiv(10LL * dy, v.scale);
            if (tx == 0 && ty == 0) break;
            WireComp& c = s_.change().comps[i];
            c.labelDx = clampFine(c.labelDx + tx);
            c.labelDy = clampFine(c.labelDy + ty);
            return s_.changed();
        }
        case DragMode::Chip:
            if (i >= d.chips.size()) break;
            return dropChip(dx, dy);
        case DragMode::GroundRail:
            return dropRail(dy);
        case DragMode::None:
            break;
    }
    return EditOutcome::redraw();
}

EditOutcome MoveTool::dropChip(int dx, int dy) {
    const Diagram& d = s_.diagram();
    const WireView& v = s_.view;
    const WireChip& c = d.chips[static_cast<std::size_t>(index_)];
    // All chips share the chip row, so only x follows the drag unless this is the only chip. Then
    // the row itself follows the vertical offset, and y becomes row*G.
    const int x = chipXAt(v, v.pixelX(c.x) + dx);
    const bool only = d.chips.size() == 1;
    long long row = d.chipRow;
    long long y = c.y;
    if (only) {
        row = roundDiv(v.fineY(v.pixelY(c.y) + dy), G);
        y = row * G;
    }
    // Bounds come first, then overlap with other chips. Each refusal leaves the diagram untouched
    // and flashes the chip that was hit.
    if (x < 180000 || x > 6000000) return s_.refuse(kOutsideChipBoundary);
    if (y <= 149999 || y > static_cast<long long>(d.gndRow) * G - 374220)
        return s_.refuse(kOutsidePowerRails);
    if (const auto o = chipMoveOverlap(d, index_, x)) return s_.refuse(o->text, o->hit);
    if (x == c.x && y == c.y) return EditOutcome::redraw();
    Diagram& e = s_.change();
    WireChip& moving = e.chips[static_cast<std::size_t>(index_)];
    moving.x = x;
    moving.y = static_cast<int>(y);
    // A sole chip carries the chip row with it, so later chips are placed on its new row.
    if (only) e.chipRow = static_cast<int>(row);
    return s_.changed();
}

EditOutcome MoveTool::dropRail(int dy) {
    const Diagram& d = s_.diagram();
    const WireView& v = s_.view;
    // The rail's new row comes from its shifted pixel position, rounded to whole grid rows. It
    // must lie between rows 20 and 60 and at least 12 rows below the chip row.
    const long long row = roundDiv(v.fineY(v.pixelY(gndRailY(d)) + dy), G);
    if (row < 20 || row > 60) return s_.refuse(kOutsideGndBoundary);
    if (row < static_cast<long long>(d.chipRow) + 12) return s_.refuse(kOutsideChipArea);
    if (row == d.gndRow) return EditOutcome::redraw();
    Diagram& e = s_.change();
    e.gndRow = static_cast<int>(row);
    const int s = v.scale;
    // With no chips, the chip row follows the rail, rounded down to a multiple of the scale.
    // Example: gndRow 40 at scale 5 gives 40/2-3 = 17, then 5*(17/5) = 15.
    if (e.chips.empty()) e.chipRow = s * ((e.gndRow / 2 - 3) / s);
    return s_.changed();
}

void MoveTool::addOverlay(Overlay& o) const {
    // The rail shows as a shifted line and labels as shifted boxes. Other items map to their
    // ItemKind and show their full outline at the offset, but only with metrics.
    if (mode_ == DragMode::None) return;
    const Diagram& d = s_.diagram();
    const WireView& v = s_.view;
    const int dx = current_.x - down_.x;
    const int dy = current_.y - down_.y;
    const auto i = static_cast<std::size_t>(index_);
    switch (mode_) {
        case DragMode::GroundRail:
            o.dragRailY = v.pixelY(gndRailY(d)) + dy;
            return;
        case DragMode::TerminalName:
            if (i < d.terms.size() && s_.metrics)
                o.dragOutline = moved(terminalNameBox(*s_.metrics, d.terms[i], v), dx, dy);
            return;
        case DragMode::ComponentLabel:
            if (i < d.comps.size() && s_.metrics)
                o.dragOutline = moved(componentLabelBox(*s_.metrics, d.comps[i], v), dx, dy);
            return;
        default:
            break;
    }
    ItemKind kind = ItemKind::None;
    if (mode_ == DragMode::Text) kind = ItemKind::Text;
    if (mode_ == DragMode::Terminal) kind = ItemKind::Term;
    if (mode_ == DragMode::Component) kind = ItemKind::Comp;
    if (mode_ == DragMode::Chip) kind = ItemKind::Chip;
    const ItemRef r{kind, index_};
    if (holds(d, r) && s_.metrics) o.dragOutline = moved(itemOutline(*s_.metrics, d, v, r), dx, dy);
}

// ---- wire

FinePoint WireTool::cornerToward(FinePoint p, bool& horizontal) const {
    // A direction fixed by horizontal_ wins. Otherwise the wire goes along the larger
    // displacement. Example: last (0,0) and p (5,3) go horizontal, to corner (5,0). If the corner
    // would equal last, as for p (0,4) while horizontal, the direction flips, giving (0,4).
    const FinePoint last = points_.back();
    horizontal =
        horizontal_ ? *horizontal_
                    : absl(static_cast<long long>(p.x) - last.x) > absl(static_cast<long long>(p.y) - last.y);
    FinePoint c = horizontal ? FinePoint{p.x, last.y} : FinePoint{last.x, p.y};
    if (c == last) {
        // Nothing to go in the direction due: the other one turns toward p.
        horizontal = !horizontal;
        c = horizontal ? FinePoint{p.x, last.y} : FinePoint{last.x, p.y};
    }
    return c;
}

EditOutcome WireTool::press(const MouseEvent& e) {
    const Diagram& d = s_.diagram();
    const WireView& v = s_.view;
    // The first click must land on a target, or nothing starts. A lead end forces the first
    // segment along the lead's axis.
    const auto target = wireTargetAt(d, v, e.point);
    if (points_.empty()) {
        if (!target) return {};
        points_ = {target->point};
        horizontal_.reset();
        if (target->leadAxis == 1) horizontal_ = true;
        if (target->leadAxis == 2) horizontal_ = false;
        mouse_ = target->point;
        return EditOutcome::redraw();
    }
    // Later clicks end the wire on a target, or on the Vcc or ground rail when within one grid
    // unit of it, at the clicked grid x.
    if (target) return finish(target->point);
    const long long fy = v.fineY(e.point.y);
    const FinePoint grid = nearestGridPoint(v, e.point.x, e.point.y);
    if (absl(fy - vccRailY()) <= G) return finish({grid.x, clampFine(vccRailY())});
    if (absl(fy - gndRailY(d)) <= G) return finish({grid.x, clampFine(gndRailY(d))});
    // Clicking the last point again adds nothing.
    if (grid == points_.back()) return {};
    bool horizontal = true;
    const FinePoint corner = cornerToward(grid, horizontal);
    // Only the corner is stored. The next segment must turn, so the stored direction alternates;
    // the grid point stays as the rubber band's end.
    points_.push_back(corner);
    horizontal_ = !horizontal;
    // Reaching the point limit discards the whole wire in progress, not just the last corner.
    if (points_.size() > static_cast<std::size_t>(kMaxWirePoints) - 1) {
        points_.clear();
        return EditOutcome::refuse(kWireLimit);
    }
    mouse_ = grid;
    return EditOutcome::redraw();
}

EditOutcome WireTool::finish(FinePoint end) {
    // Works on a copy, adding a turning corner when the end is out of line with the last point.
    // points_ is cleared whether the wire is stored, refused or too short.
    std::vector<FinePoint> pts = points_;
    const FinePoint last = pts.back();
    if (!(end == last)) {
        if (end.x != last.x && end.y != last.y) {
            bool horizontal = true;
            pts.push_back(cornerToward(end, horizontal));
        }
        pts.push_back(end);
    }
    points_.clear();
    if (pts.size() > static_cast<std::size_t>(kMaxWirePoints)) return EditOutcome::refuse(kWireLimit);
    // A wire ending on its own start point has one point and is dropped without a change.
    if (pts.size() < 2) return EditOutcome::redraw();
    s_.change().wires.push_back({pts});
    return s_.changed();
}

EditOutcome WireTool::move(const MouseEvent& e) {
    if (points_.empty()) return {};
    mouse_ = nearestGridPoint(s_.view, e.point.x, e.point.y);
    return EditOutcome::redraw();
}

// The band runs from the last point through the turning corner to the mouse, leaving out the mouse
// point when the corner already reaches it.
void WireTool::addOverlay(Overlay& o) const {
    if (points_.empty()) return;
    WireInProgress w;
    w.points = points_;
    if (!(mouse_ == points_.back())) {
        bool horizontal = true;
        const FinePoint corner = cornerToward(mouse_, horizontal);
        w.band.push_back(corner);
        if (!(corner == mouse_)) w.band.push_back(mouse_);
    }
    o.wire = std::move(w);
}

// ---- placing

EditOutcome PlaceTool::press(const MouseEvent& e) {
    const Diagram& d = s_.diagram();
    const WireView& v = s_.view;
    using P = WiringState::Pending;
    DialogRequest r;
    r.near = e.point;
    const FinePoint grid = nearestGridPoint(v, e.point.x, e.point.y);
    switch (kind_) {
        case Tool::Chip: {
            // Chips snap to a column from chipXAt and sit on the shared chip row. Overlap is
            // checked on x alone.
            const int x = chipXAt(v, e.point.x);
            if (const auto o = chipPlacementOverlap(d, x)) return s_.refuse(o->text, o->hit);
            s_.placeAt = {x, clampFine(static_cast<long long>(d.chipRow) * G)};
            s_.pending = P::PlaceChip;
            r.kind = DialogKind::Chip;
            return EditOutcome::ask(r);
        }
        case Tool::Component:
            if (const auto o = componentPlacementOverlap(d, grid)) return s_.refuse(o->text, o->hit);
            s_.placeAt = grid;
            s_.pending = P::PlaceComp;
            r.kind = DialogKind::Component;
            return EditOutcome::ask(r);
        case Tool::Terminal:
            if (const auto o = terminalPlacementOverlap(d, grid)) return s_.refuse(o->text, o->hit);
            s_.placeAt = grid;
            s_.pending = P::PlaceTerm;
            r.kind = DialogKind::Text;
            r.text = {"", kTimesFont, kNameLength};
            return EditOutcome::ask(r);
        case Tool::Joiner: {
            if (const auto o = joinerPlacementOverlap(d, grid)) return s_.refuse(o->text, o->hit);
            // Joiners need no dialog and are added at once as a complete change.
            s_.change().terms.push_back(makeJoiner(grid.x, grid.y));
            return s_.changed();
        }
        case Tool::Text:
            // Texts go where textPositionAt puts them, rather than on the nearest grid point.
            s_.placeAt = textPositionAt(v, e.point.x, e.point.y);
            s_.pending = P::PlaceText;
            r.kind = DialogKind::Text;
            r.text = {"", kTimesFont, kTextLength};
            return EditOutcome::ask(r);
        default:
            break;
    }
    // A PlaceTool built for any other tool code does nothing.
    return {};
}

}  // namespace lintrove

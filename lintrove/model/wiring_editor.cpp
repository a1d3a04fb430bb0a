/*
 * Holds the diagram editor. WiringState shares the document, the view, the selection, the flash
 * and the pending dialog among the tools, and WiringEditor routes mouse, key and dialog results to
 * the current tool. Every edit takes the undo snapshot through change() before getting the mutable
 * diagram, and ends with changed(), which marks the document modified. Hit tests and overlap
 * checks work in fine units, with G one grid step. Each entry point calls sync() first, which
 * drops tool and selection state when the document's revision has moved.
 */
#include "lintrove/model/wiring_editor.h"

#include "lintrove/model/wiring_tools.h"

#include <cmath>
#include <cstdlib>

namespace lintrove {

using corvessa::Point;

namespace {

// One grid step in fine units. The tolerances below are multiples of it.
constexpr long long G = kFine;

long long absl(long long v) {
    return v < 0 ? -v : v;
}

}  // namespace

// ---- shared state

void WiringState::clearSelection() {
    selected = {};
}

Diagram& WiringState::change() {
    // The snapshot must come before the edit, or Undo would bring back the changed diagram.
    doc.storeData();
    return doc.edit();
}

EditOutcome WiringState::changed() {
    doc.setModified();
    return EditOutcome::edited();
}

EditOutcome WiringState::refuse(const char* text, ItemRef hit) {
    // The refused item is kept, so overlay() can flash it while it still exists.
    flash = hit;
    return EditOutcome::refuse(text);
}

// ---- where wires meet items

std::optional<std::pair<int, int>> pinAt(const Diagram& d, const WireView& v, Point p) {
    // Chips are tried in order. The first chip whose top or bottom pin row lies within G of the
    // click gives its index and the pin that pinOfSlot names.
    const long long fx = v.fineX(p.x);
    const long long fy = v.fineY(p.y);
    for (std::size_t i = 0; i < d.chips.size(); ++i) {
        const WireChip& c = d.chips[i];
        const int n = c.pinPairs;
        if (n <= 0) continue;
        // The rows of the pin squares: half a grid unit above and below the body.
        const long long topRow = static_cast<long long>(c.y) - G / 2;
        const long long bottomRow = static_cast<long long>(c.y) + 8 * G + G / 2;
        bool top;
        if (absl(fy - topRow) <= G)
            top = true;
        else if (absl(fy - bottomRow) <= G)
            top = false;
        else
            continue;
        // The column from the click, two pixels to the left, halved and rounded.
        const double col = (static_cast<double>(fx) - c.x) / G - 2.0 / v.scale - 1;
        const long long slot = std::llround(col / 2);
        if (slot < 0 || slot >= n) continue;
        return std::pair{static_cast<int>(i), static_cast<int>(pinOfSlot(c, slot + 1, top))};
    }
    return std::nullopt;
}

std::optional<WireTarget> wireTargetAt(const Diagram& d, const WireView& v, Point p) {
    // Terminals are tried first, then component lead ends, then chip pins. The first hit wins.
    const long long fx = v.fineX(p.x);
    const long long fy = v.fineY(p.y);
    // Rounds to the nearest grid point and clamps, so 1.4G becomes G and 1.6G becomes 2G.
    auto snap = [](long long x, long long y) {
        return FinePoint{clampFine(roundDiv(x, G) * G), clampFine(roundDiv(y, G) * G)};
    };
    for (const WireTerm& t : d.terms)
        if (absl(fx - t.x) <= G && absl(fy - t.y) <= G) return WireTarget{snap(t.x, t.y), 0};
    for (const WireComp& c : d.comps) {
        const long long along = c.vertical() ? fy - c.y : fx - c.x;
        const long long across = c.vertical() ? fx - c.x : fy - c.y;
        // A lead end is hit from 3G to 5G along the component's axis and within G across it. The
        // sign of along picks lead 0 or lead 1.
        if (absl(along) < 3 * G || absl(along) > 5 * G || absl(across) > G) continue;
        const FinePoint end = leadEnd(c, along < 0 ? 0 : 1);
        return WireTarget{snap(end.x, end.y), c.vertical() ? 2 : 1};
    }
    if (const auto pin = pinAt(d, v, p)) {
        const WireChip& c = d.chips[static_cast<std::size_t>(pin->first)];
        return WireTarget{pinPoint(c, pin->second), 0};
    }
    return std::nullopt;
}

// ---- placement checks

namespace {

bool inChipArea(const Diagram& d, const WireChip& c, FinePoint p) {
    // A negative pin-pair count counts as 0. The vertical span uses the diagram's chip row, not
    // the chip's own y. With 7 pairs the area runs from c.x - 2G to c.x + 17G.
    const long long n = std::max(0, c.pinPairs);
    return p.x >= c.x - 2 * G && p.x <= c.x + (2 * n + 3) * G && p.y >= (d.chipRow - 2LL) * G &&
           p.y <= (d.chipRow + 10LL) * G;
}

bool inTerminalArea(const WireTerm& t, FinePoint p) {
    return p.x >= t.x - 50777LL && p.x <= t.x + 2 * G && p.y >= t.y - 50777LL && p.y <= t.y + 2 * G;
}

std::optional<Overlap> chipOrTerminalOverlap(const Diagram& d, FinePoint p) {
    // Chips are checked before terminals, so a point inside both reports the chip.
    for (std::size_t i = 0; i < d.chips.size(); ++i)
        if (inChipArea(d, d.chips[i], p))
            return Overlap{kOverlapsChip, {ItemKind::Chip, static_cast<int>(i)}};
    for (std::size_t i = 0; i < d.terms.size(); ++i)
        if (inTerminalArea(d.terms[i], p))
            return Overlap{kOverlapsTerminal, {ItemKind::Term, static_cast<int>(i)}};
    return std::nullopt;
}

bool chipsOverlap(const WireChip& other, long long x, int movingPairs) {
    // Left of the other chip the moving one's width counts, right of it the other's.
    const long long n = x <= other.x ? movingPairs : other.pinPairs;
    // With the other chip at 0 holding 7 pairs and the moving chip 4 pairs: at x = 10G the limit
    // is 17G, an overlap; at x = -12G the limit is 11G, no overlap.
    return absl(x - other.x) < (2 * std::max(0LL, n) + 3) * G;
}

}  // namespace

std::optional<Overlap> chipPlacementOverlap(const Diagram& d, int x) {
    const long long bandTop = (d.chipRow - 2LL) * G;
    const long long bandBottom = (d.chipRow + 10LL) * G;
    for (std::size_t i = 0; i < d.terms.size(); ++i) {
        const WireTerm& t = d.terms[i];
        // Only terminals inside the chip band count. Each one blocks x from 19G to its left up to
        // 2G to its right, bounds excluded.
        if (t.y < bandTop || t.y > bandBottom) continue;
        if (x > t.x - 19 * G && x < t.x + 2 * G)
            return Overlap{kOverlapsTerminal, {ItemKind::Term, static_cast<int>(i)}};
    }
    for (std::size_t i = 0; i < d.chips.size(); ++i) {
        const WireChip& c = d.chips[i];
        // Chips more than 10G off the chip row are ignored.
        if (absl(c.y - d.chipRow * G) > 10 * G) continue;
        // The new chip's size is not known before its dialog: the other chip's counts both ways.
        if (chipsOverlap(c, x, c.pinPairs))
            return Overlap{kOverlapsChip, {ItemKind::Chip, static_cast<int>(i)}};
    }
    return std::nullopt;
}

std::optional<Overlap> chipMoveOverlap(const Diagram& d, int index, int x) {
    // index must name an existing chip. Only other chips are checked; rows and terminals are not.
    const WireChip& moving = d.chips[static_cast<std::size_t>(index)];
    for (std::size_t i = 0; i < d.chips.size(); ++i) {
        if (static_cast<int>(i) == index) continue;
        if (chipsOverlap(d.chips[i], x, moving.pinPairs))
            return Overlap{kOverlapsChip, {ItemKind::Chip, static_cast<int>(i)}};
    }
    return std::nullopt;
}

std::optional<Overlap> componentPlacementOverlap(const Diagram& d, FinePoint p) {
    if (auto o = chipOrTerminalOverlap(d, p)) return o;
    for (std::size_t i = 0; i < d.comps.size(); ++i) {
        const WireComp& c = d.comps[i];
        const long long along = c.vertical() ? p.y - c.y : p.x - c.x;
        const long long across = c.vertical() ? p.x - c.x : p.y - c.y;
        // The box is taken along the existing component's axis: under 8G along it and under 4G
        // across it.
        if (absl(along) < 8 * G && absl(across) < 4 * G)
            return Overlap{kOverlapsComponent, {ItemKind::Comp, static_cast<int>(i)}};
    }
    return std::nullopt;
}

std::optional<Overlap> terminalPlacementOverlap(const Diagram& d, FinePoint p) {
    return chipOrTerminalOverlap(d, p);
}

std::optional<Overlap> joinerPlacementOverlap(const Diagram& d, FinePoint p) {
    // The chip test is the same as for components. Terminals use a fixed square around their
    // position.
    for (std::size_t i = 0; i < d.chips.size(); ++i)
        if (inChipArea(d, d.chips[i], p))
            return Overlap{kOverlapsChip, {ItemKind::Chip, static_cast<int>(i)}};
    for (std::size_t i = 0; i < d.terms.size(); ++i) {
        const WireTerm& t = d.terms[i];
        if (absl(p.x - static_cast<long long>(t.x)) <= 25388 &&
            absl(p.y - static_cast<long long>(t.y)) <= 25388)
            return Overlap{kOverlapsTerminal, {ItemKind::Term, static_cast<int>(i)}};
    }
    return std::nullopt;
}

// ---- the editor

WiringEditor::WiringEditor(WireDocument& doc) : state_(doc) {
    // Slots not filled here stay null, and setTool turns a choice of a null slot into Select.
    tools_[1] = std::make_unique<SelectTool>(state_);
    tools_[4] = std::make_unique<MoveTool>(state_);
    tools_[5] = std::make_unique<PlaceTool>(state_, Tool::Chip);
    tools_[6] = std::make_unique<WireTool>(state_);
    tools_[7] = std::make_unique<PlaceTool>(state_, Tool::Text);
    tools_[8] = std::make_unique<PlaceTool>(state_, Tool::Terminal);
    tools_[9] = std::make_unique<PlaceTool>(state_, Tool::Component);
    tools_[10] = std::make_unique<PlaceTool>(state_, Tool::Joiner);
    // Starting in step with the document means the first event resets nothing.
    revision_ = doc.revision();
}

WiringEditor::~WiringEditor() = default;

WiringTool& WiringEditor::currentTool() {
    return *tools_[static_cast<std::size_t>(tool_)];
}

const WiringTool& WiringEditor::currentTool() const {
    return *tools_[static_cast<std::size_t>(tool_)];
}

void WiringEditor::sync() {
    // A new, open or undo since the last event leaves stale indexes in the selection, the flash,
    // lastWire and the tools, so they are all dropped and any pending dialog is forgotten.
    if (revision_ == state_.doc.revision()) return;
    revision_ = state_.doc.revision();
    for (auto& t : tools_)
        if (t) t->putDown();
    state_.clearSelection();
    state_.lastWire = -1;
    state_.flash = {};
    state_.pending = WiringState::Pending::None;
}

EditOutcome WiringEditor::setTool(Tool tool) {
    sync();
    // The old tool is put down first, so a half-done drag or wire is dropped rather than carried
    // over.
    currentTool().putDown();
    tool_ = tool;
    if (!tools_[static_cast<std::size_t>(tool)]) tool_ = Tool::Select;
    state_.clearSelection();
    return EditOutcome::redraw();
}

EditOutcome WiringEditor::press(const corvessa::MouseEvent& e) {
    sync();
    // A flash from an earlier refusal lasts only until the next press of any button.
    state_.flash = {};
    if (e.button != corvessa::MouseButton::Left) return {};
    return corvessa::pressOrDoubleClick<EditOutcome>(currentTool(), e);
}

EditOutcome WiringEditor::move(const corvessa::MouseEvent& e) {
    sync();
    return currentTool().move(e);
}

EditOutcome WiringEditor::release(const corvessa::MouseEvent& e) {
    sync();
    if (e.button != corvessa::MouseButton::Left) return {};
    return currentTool().release(e);
}

EditOutcome WiringEditor::cancel() {
    sync();
    // busy is read before putDown ends what it describes. A redraw is asked for only if something
    // was showing.
    const bool busy = wireInProgress() || dragMode() != DragMode::None;
    currentTool().putDown();
    return busy ? EditOutcome::redraw() : EditOutcome{};
}

EditOutcome WiringEditor::key(const corvessa::KeyEvent& e) {
    sync();
    if (e.key == corvessa::Key::Escape) return cancel();
    if (e.key == corvessa::Key::Delete) {
        // Delete while a wire is being drawn cancels the wire instead of deleting the selection.
        if (wireInProgress()) return cancel();
        if (canDelete()) return deleteSelection();
    }
    return {};
}

ItemRef WiringEditor::selected() const {
    // A stored reference to an item that is gone, such as one past the end after a deletion, reads
    // as nothing.
    return holds(state_.diagram(), state_.selected) ? state_.selected : ItemRef{};
}

bool WiringEditor::canDelete() const {
    // Being const, this cannot sync, so a stale revision simply answers false.
    return revision_ == state_.doc.revision() && selected().valid();
}

EditOutcome WiringEditor::deleteSelection() {
    sync();
    const ItemRef ref = selected();
    if (!ref.valid()) return {};
    // change() snapshots before the erase, so the deletion can be undone. Later items of the same
    // kind move down one index.
    Diagram& d = state_.change();
    const auto i = static_cast<std::ptrdiff_t>(ref.index);
    switch (ref.kind) {
        case ItemKind::Chip:
            d.chips.erase(d.chips.begin() + i);
            break;
        case ItemKind::Comp:
            d.comps.erase(d.comps.begin() + i);
            break;
        case ItemKind::Term:
            d.terms.erase(d.terms.begin() + i);
            break;
        case ItemKind::Wire:
            d.wires.erase(d.wires.begin() + i);
            // Wire indexes shift, so the last-drawn wire is forgotten.
            state_.lastWire = -1;
            break;
        case ItemKind::Text:
            d.texts.erase(d.texts.begin() + i);
            break;
        case ItemKind::None:
            break;
    }
    state_.clearSelection();
    return state_.changed();
}

bool WiringEditor::canUndo() const {
    return state_.doc.canUndo();
}

EditOutcome WiringEditor::undo() {
    sync();
    if (!canUndo()) return {};
    currentTool().putDown();
    state_.doc.undo(state_.view.scale);
    // doc.undo bumped the revision, so this second sync clears the selection and tool state left
    // from the old diagram.
    sync();
    return EditOutcome::edited();
}

EditOutcome WiringEditor::moveChipRow(int rows) {
    sync();
    const Diagram& d = state_.diagram();
    const long long row = static_cast<long long>(d.chipRow) + rows;
    const long long y = row * G;
    // rows may be negative. The new row is refused when its y is at or below a fixed top limit, or
    // when it comes within a fixed margin of the GND row's y. Otherwise every chip moves by the
    // same number of rows, clamped.
    if (y <= 149999 || y > static_cast<long long>(d.gndRow) * G - 374220)
        return EditOutcome::refuse(kOutsidePowerRails);
    Diagram& e = state_.doc.edit();
    e.chipRow = static_cast<int>(row);
    for (WireChip& c : e.chips) c.y = clampFine(static_cast<long long>(c.y) + rows * G);
    return state_.changed();
}

void WiringEditor::setScale(int scale) {
    // A scale without an index is ignored.
    if (scaleIndex(scale) >= 0) state_.view.scale = scale;
}

DragMode WiringEditor::dragMode() const {
    if (tool_ != Tool::Move) return DragMode::None;
    return static_cast<const MoveTool&>(currentTool()).mode();
}

bool WiringEditor::wireInProgress() const {
    return tool_ == Tool::Wire && static_cast<const WireTool&>(currentTool()).inProgress();
}

Overlay WiringEditor::overlay() const {
    Overlay o;
    // With a stale revision nothing is overlaid until the next sync.
    if (revision_ != state_.doc.revision()) return o;
    o.selected = selected();
    o.flash = holds(state_.diagram(), state_.flash) ? state_.flash : ItemRef{};
    currentTool().addOverlay(o);
    return o;
}

// ---- dialogs

EditOutcome WiringEditor::cancelDialog() {
    state_.pending = WiringState::Pending::None;
    return EditOutcome::redraw();
}

EditOutcome WiringEditor::acceptChip(const ChipChoice& chip) {
    sync();
    using P = WiringState::Pending;
    // pending is cleared up front, so whichever branch runs, no dialog is left pending.
    const P pending = std::exchange(state_.pending, P::None);
    if (pending == P::PlaceChip) {
        Diagram& d = state_.change();
        WireChip c;
        c.x = state_.placeAt.x;
        // A new chip sits on the chip row at the clicked x. Editing a chip keeps its place and
        // changes only its pins and name.
        c.y = clampFine(static_cast<long long>(d.chipRow) * G);
        c.pinPairs = chip.pinPairs;
        c.vccPin = chip.vccPin;
        c.gndPin = chip.gndPin;
        c.name = chip.name.substr(0, kNameLength);
        d.chips.push_back(c);
        return state_.changed();
    }
    if (pending == P::EditChip && holds(state_.diagram(), {ItemKind::Chip, state_.editIndex})) {
        Diagram& d = state_.change();
        WireChip& c = d.chips[static_cast<std::size_t>(state_.editIndex)];
        c.pinPairs = chip.pinPairs;
        c.vccPin = chip.vccPin;
        c.gndPin = chip.gndPin;
        c.name = chip.name.substr(0, kNameLength);
        return state_.changed();
    }
    return EditOutcome::redraw();
}

EditOutcome WiringEditor::acceptComponent(const CompChoice& comp) {
    sync();
    using P = WiringState::Pending;
    if (std::exchange(state_.pending, P::None) != P::PlaceComp) return EditOutcome::redraw();
    Diagram& d = state_.change();
    WireComp c;
    c.x = state_.placeAt.x;
    c.y = state_.placeAt.y;
    c.kind = comp.kind;
    c.direction = comp.direction;
    c.valueFont = comp.valueFont;
    c.value = comp.value.substr(0, kNameLength);
    // The label offset comes from the kind and direction, not from the dialog.
    const FinePoint label = defaultLabelOffset(comp.kind, comp.direction);
    c.labelDx = label.x;
    c.labelDy = label.y;
    d.comps.push_back(c);
    return state_.changed();
}

EditOutcome WiringEditor::acceptText(const TextValues& text) {
    sync();
    using P = WiringState::Pending;
    const P pending = std::exchange(state_.pending, P::None);
    // Taken before any change(), so the holds tests see the diagram as it stood.
    const Diagram& now = state_.diagram();
    const std::string name = text.text.substr(0, kNameLength);
    switch (pending) {
        // A terminal is placed even with an empty name, while an empty text is not placed.
        case P::PlaceTerm: {
            Diagram& d = state_.change();
            WireTerm t;
            t.x = state_.placeAt.x;
            t.y = state_.placeAt.y;
            t.nameFont = text.font;
            t.name = name;
            d.terms.push_back(t);
            return state_.changed();
        }
        case P::PlaceText: {
            if (text.text.empty()) return EditOutcome::redraw();
            Diagram& d = state_.change();
            d.texts.push_back(
                {state_.placeAt.x, state_.placeAt.y, text.font, text.text.substr(0, kTextLength)});
            return state_.changed();
        }
        case P::EditTerm:
            if (!holds(now, {ItemKind::Term, state_.editIndex})) break;
            {
                WireTerm& t = state_.change().terms[static_cast<std::size_t>(state_.editIndex)];
                t.name = name;
                t.nameFont = text.font;
            }
            return state_.changed();
        case P::EditText:
            // Emptying a text in its dialog leaves the text unchanged rather than removing it.
            if (!holds(now, {ItemKind::Text, state_.editIndex}) || text.text.empty()) break;
            {
                WireText& t = state_.change().texts[static_cast<std::size_t>(state_.editIndex)];
                t.text = text.text.substr(0, kTextLength);
                t.font = text.font;
            }
            return state_.changed();
        case P::EditComp:
            if (!holds(now, {ItemKind::Comp, state_.editIndex})) break;
            {
                WireComp& c = state_.change().comps[static_cast<std::size_t>(state_.editIndex)];
                c.value = name;
                c.valueFont = text.font;
            }
            return state_.changed();
        default:
            break;
    }
    // A pending kind that takes no text, a stale index or refused input ends in a plain redraw.
    return EditOutcome::redraw();
}

}  // namespace lintrove

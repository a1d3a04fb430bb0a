#include "orbanel/model/diagram_editor.h"

#include "orbanel/model/fsm_file.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace orbanel {

using corvessa::Point;

namespace {

double angleBetween(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 2 * std::numbers::pi);
    return d > std::numbers::pi ? 2 * std::numbers::pi - d : d;
}

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool near10(Point a, Point b) {
    return std::abs(a.x - b.x) <= 10 && std::abs(a.y - b.y) <= 10;
}

// Grid arithmetic on positions read from a file is done in 64 bits and stored back saturated.
int saturate(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}
long long gap(int a, long long b) {
    return std::llabs(static_cast<long long>(a) - b);
}

// Half the distance from one state to another in columns and rows.
void halfWay(Link& l, const State& from, const State& to) {
    l.textX = saturate((static_cast<long long>(to.x) - from.x) / 2);
    l.textY = saturate((static_cast<long long>(to.y) - from.y) / 2);
}

EditOutcome beep() {
    EditOutcome o;
    o.beep = true;
    return o;
}

EditOutcome repaint() {
    EditOutcome o;
    o.repaint = true;
    return o;
}

}  // namespace

std::string validateStateValues(const StateValues& v) {
    return v.name.empty() ? kNoStateInfo : "";
}

std::string validateLinkValues(const LinkValues& v) {
    return v.input.empty() ? kNoLinkInfo : "";
}

void DiagramEditor::sync() {
    if (revision_ == doc_.revision()) return;
    // The machine was replaced (new, open, close): nothing of the old one may stay referenced.
    clearSelection();
    mode_ = DragMode::None;
    pending_ = Pending::None;
    snapshot_.clear();
    undoEnabled_ = false;
    revision_ = doc_.revision();
}

void DiagramEditor::clearSelection() {
    selState_ = -1;
    selLink_ = {};
    dragLink_ = {};
    dragState_ = -1;
    targetState_ = -1;
    overTarget_ = 0;
}

int DiagramEditor::gridCol(Point p) const {
    return p.x / std::max(view_.unit, 1) + view_.scrollX;
}

int DiagramEditor::gridRow(Point p) const {
    return (p.y - kDiagramTop) / std::max(view_.unit, 1) + view_.scrollY;
}

int DiagramEditor::stateNear(int col, int row, int reach) const {
    const Machine& m = doc_.machine();
    for (int i = 0; i < m.stateCount(); ++i) {
        const State& s = m.states[static_cast<std::size_t>(i)];
        if (gap(s.x, col) <= reach && gap(s.y, row) <= reach) return i;
    }
    return -1;
}

void DiagramEditor::takeSnapshot() {
    if (doc_.hasStates())
        snapshot_ = snapshotLines(doc_.machine());
    else
        snapshot_.clear();
}

EditOutcome DiagramEditor::changed() {
    EditOutcome o;
    o.runStopped = doc_.noteEdited();
    revision_ = doc_.revision();
    o.repaint = true;
    o.machineChanged = true;
    return o;
}

EditOutcome DiagramEditor::setTool(Tool tool) {
    sync();
    tool_ = tool;
    clearSelection();
    mode_ = DragMode::None;
    return repaint();
}

bool DiagramEditor::canDelete() const {
    if (revision_ != doc_.revision()) return false;
    return doc_.machine().hasLink(selLink_) || doc_.machine().hasState(selState_);
}

bool DiagramEditor::canUndo() const {
    return revision_ == doc_.revision() && undoEnabled_ && snapshot_.size() > 3;
}

EditOutcome DiagramEditor::mouseDown(Point p) {
    sync();
    if (view_.unit <= 0 || !doc_.isOpen()) return {};
    switch (tool_) {
        case Tool::Select:
            return selectAt(p);
        case Tool::PlaceState: {
            mode_ = DragMode::PlacingState;
            pending_ = Pending::PlaceState;
            placeCol_ = gridCol(p);
            placeRow_ = gridRow(p);
            EditOutcome o;
            o.dialog = DialogRequest::StateValues;
            o.showOutput = doc_.machine().moore;
            return o;
        }
        case Tool::AddLink:
            return linkDown(p);
        case Tool::Move:
            return moveDown(p);
    }
    return {};
}

EditOutcome DiagramEditor::selectAt(Point p) {
    const Machine& m = doc_.machine();
    clearSelection();
    mode_ = DragMode::None;
    const int col = gridCol(p), row = gridRow(p);
    for (int si = 0; si < m.stateCount(); ++si) {
        const State& s = m.states[static_cast<std::size_t>(si)];
        for (int li = 0; li < static_cast<int>(s.links.size()); ++li) {
            const LinkRef ref{si, li};
            const Link& l = m.link(ref);
            bool hit = linkTextBox(m, ref).contains(col, row);
            if (!hit && l.target == si) {
                const long long hx = l.endOffset > 0 ? s.x + 2LL : s.x - 2LL;
                hit = gap(col, hx) <= 2 && gap(row, s.y - 1LL) <= 2;
            } else if (!hit) {
                const Point a = linkStartPoint(view_, m, ref);
                const Point b = linkEndPoint(view_, m, ref);
                const double linkDir = std::atan2(b.y - a.y, b.x - a.x);
                const double mouseDir = std::atan2(p.y - a.y, p.x - a.x);
                hit = angleBetween(linkDir, mouseDir) < 0.08 && distance(a, p) < distance(a, b);
            }
            if (hit) {
                selLink_ = ref;
                mode_ = DragMode::LinkSelected;
                return repaint();
            }
        }
        if (gap(s.x, col) < 3 && gap(s.y, row) < 2) {
            selState_ = si;
            mode_ = DragMode::StateSelected;
            return repaint();
        }
    }
    EditOutcome o = repaint();  // a click on nothing
    o.beep = true;
    return o;
}

EditOutcome DiagramEditor::linkDown(Point p) {
    const int source = stateNear(gridCol(p), gridRow(p), 2);
    if (source < 0) return beep();
    dragState_ = source;
    startSpot_ = outlineSpotFor(view_, doc_.machine().states[static_cast<std::size_t>(source)], p);
    anchor_ = startSpot_.point;
    current_ = p;
    targetState_ = -1;
    overTarget_ = 0;
    mode_ = DragMode::DrawingLink;
    return repaint();
}

EditOutcome DiagramEditor::moveDown(Point p) {
    const Machine& m = doc_.machine();
    const int col = gridCol(p), row = gridRow(p);
    clearSelection();
    downPoint_ = p;
    current_ = p;
    for (int si = 0; si < m.stateCount(); ++si) {
        const State& s = m.states[static_cast<std::size_t>(si)];
        for (int li = 0; li < static_cast<int>(s.links.size()); ++li) {
            const LinkRef ref{si, li};
            const Link& l = m.link(ref);
            if (l.target == si) {
                const long long hx = l.endOffset > 0 ? s.x + 2LL : s.x - 2LL;
                if (gap(col, hx) <= 1 && gap(row, s.y) <= 1) {
                    dragLink_ = ref;
                    anchor_ = gridToPixel(view_, static_cast<double>(hx), s.y);
                    mode_ = DragMode::MovingLinkEnd;
                    return repaint();
                }
                continue;
            }
            const Point a = linkStartPoint(view_, m, ref);
            if (near10(a, p)) {
                dragLink_ = ref;
                current_ = a;
                mode_ = DragMode::MovingLinkStart;
                return repaint();
            }
            if (near10(linkEndPoint(view_, m, ref), p)) {
                dragLink_ = ref;
                anchor_ = a;
                mode_ = DragMode::MovingLinkEnd;
                return repaint();
            }
        }
    }
    for (int si = 0; si < m.stateCount(); ++si) {
        const State& s = m.states[static_cast<std::size_t>(si)];
        for (int li = 0; li < static_cast<int>(s.links.size()); ++li) {
            const GridBox box = linkTextBox(m, {si, li});
            if (box.contains(col, row)) {
                dragLink_ = {si, li};
                labelWidth_ = box.right - box.left;
                mode_ = DragMode::MovingLinkText;
                return repaint();
            }
        }
        const long long labelRow = static_cast<long long>(s.y) + s.outputY;
        if (m.moore && !s.output.empty() && gap(col, static_cast<long long>(s.x) + s.outputX) <= 1 &&
            (row == labelRow || row == labelRow + 1)) {
            dragState_ = si;
            mode_ = DragMode::MovingLabel;
            return repaint();
        }
        if (gap(col, s.x) <= 1 && gap(row, s.y) <= 1) {
            dragState_ = si;
            mode_ = DragMode::MovingState;
            return repaint();
        }
    }
    return beep();
}

void DiagramEditor::trackTarget(Point p) {
    current_ = p;
    targetState_ = stateNear(gridCol(p), gridRow(p), 2);
    overTarget_ = targetState_ >= 0 ? 3 : 0;
    if (targetState_ >= 0) {
        endSpot_ = outlineSpotFor(view_, doc_.machine().states[static_cast<std::size_t>(targetState_)], p);
        current_ = endSpot_.point;
    }
}

EditOutcome DiagramEditor::mouseMove(Point p) {
    sync();
    const Machine& m = doc_.machine();
    switch (mode_) {
        case DragMode::DrawingLink:
        case DragMode::MovingLinkEnd:
            trackTarget(p);
            return repaint();
        case DragMode::MovingLinkStart:
            if (!m.hasLink(dragLink_)) return {};
            current_ = outlineSpotFor(view_, m.states[static_cast<std::size_t>(dragLink_.state)], p).point;
            return repaint();
        case DragMode::MovingLinkText:
        case DragMode::MovingLabel:
        case DragMode::MovingState:
            current_ = p;
            return repaint();
        default:
            return {};
    }
}

EditOutcome DiagramEditor::mouseUp(Point p) {
    sync();
    switch (mode_) {
        case DragMode::DrawingLink: {
            trackTarget(p);
            mode_ = DragMode::None;
            if (targetState_ < 0 || !doc_.machine().hasState(dragState_)) {
                clearSelection();
                EditOutcome o = beep();
                o.repaint = true;
                return o;
            }
            pending_ = Pending::NewLink;
            // Dropping a link on a state marks the machine modified before its dialog opens.
            doc_.markModified();
            EditOutcome o = repaint();
            o.machineChanged = true;
            o.dialog = DialogRequest::LinkConditions;
            o.showOutput = !doc_.machine().moore;
            return o;
        }
        case DragMode::MovingLinkEnd:
        case DragMode::MovingLinkStart:
        case DragMode::MovingLinkText:
        case DragMode::MovingLabel:
        case DragMode::MovingState: {
            EditOutcome o = moveUp(p);
            mode_ = DragMode::None;
            clearSelection();
            o.repaint = true;
            return o;
        }
        default:
            return {};
    }
}

EditOutcome DiagramEditor::moveUp(Point p) {
    const Machine& m = doc_.machine();
    const int col = gridCol(p), row = gridRow(p);
    auto resetText = [](Machine& mm, LinkRef ref) {
        Link& l = mm.link(ref);
        halfWay(l, mm.states[static_cast<std::size_t>(ref.state)],
                mm.states[static_cast<std::size_t>(l.target)]);
    };
    switch (mode_) {
        case DragMode::MovingLinkEnd: {
            trackTarget(p);
            if (!m.hasLink(dragLink_) || targetState_ < 0) return beep();
            takeSnapshot();
            Machine& mm = doc_.editMachine();
            Link& l = mm.link(dragLink_);
            l.endOffset = endSpot_.offset;
            l.endSide = endSpot_.side;
            l.target = targetState_;
            resetText(mm, dragLink_);
            break;
        }
        case DragMode::MovingLinkStart: {
            if (!m.hasLink(dragLink_)) return {};
            const OutlineSpot spot =
                outlineSpotFor(view_, m.states[static_cast<std::size_t>(dragLink_.state)], p);
            takeSnapshot();
            Machine& mm = doc_.editMachine();
            mm.link(dragLink_).startOffset = spot.offset;
            mm.link(dragLink_).startSide = spot.side;
            resetText(mm, dragLink_);
            break;
        }
        case DragMode::MovingLinkText: {
            if (!m.hasLink(dragLink_)) return {};
            takeSnapshot();
            // Moved by the distance dragged, in whole units.
            const int u = std::max(view_.unit, 1);
            Link& l = doc_.editMachine().link(dragLink_);
            l.textX = saturate(static_cast<long long>(l.textX) + (p.x - downPoint_.x) / u);
            l.textY = saturate(static_cast<long long>(l.textY) + (p.y - downPoint_.y) / u);
            break;
        }
        case DragMode::MovingLabel: {
            if (!m.hasState(dragState_)) return {};
            takeSnapshot();
            State& s = doc_.editMachine().states[static_cast<std::size_t>(dragState_)];
            s.outputX = saturate(static_cast<long long>(col) - s.x);
            s.outputY = saturate(static_cast<long long>(row) - s.y);
            break;
        }
        case DragMode::MovingState: {
            if (!m.hasState(dragState_)) return {};
            if (col < 3 || row < 2) return beep();
            takeSnapshot();
            State& s = doc_.editMachine().states[static_cast<std::size_t>(dragState_)];
            s.x = col;
            s.y = row;
            break;
        }
        default:
            return {};
    }
    undoEnabled_ = true;
    return changed();
}

EditOutcome DiagramEditor::doubleClick() {
    sync();
    if (tool_ != Tool::Select) return {};
    const Machine& m = doc_.machine();
    EditOutcome o;
    if (m.hasLink(selLink_)) {
        const Link& l = m.link(selLink_);
        pending_ = Pending::EditLink;
        o.dialog = DialogRequest::LinkConditions;
        o.linkValues = {l.input, l.output, l.inputSymbol, l.outputSymbol};
        o.showOutput = !m.moore;
    } else if (m.hasState(selState_)) {
        const State& s = m.states[static_cast<std::size_t>(selState_)];
        pending_ = Pending::EditState;
        o.dialog = DialogRequest::StateValues;
        o.stateValues = {s.name, s.output, s.nameSymbol, s.outputSymbol, s.kind};
        o.showOutput = m.moore;
    }
    return o;
}

EditOutcome DiagramEditor::acceptState(const StateValues& values) {
    sync();
    const Pending pending = pending_;
    pending_ = Pending::None;
    mode_ = DragMode::None;
    if (!validateStateValues(values).empty()) return repaint();
    Machine& m = doc_.editMachine();
    if (pending == Pending::PlaceState) {
        const bool hadStates = !m.empty();
        takeSnapshot();
        State s;
        s.name = cutText(values.name);
        s.output = cutText(values.output);
        s.nameSymbol = values.nameSymbol;
        s.outputSymbol = values.outputSymbol;
        s.kind = values.kind;
        s.x = placeCol_;
        s.y = placeRow_;
        m.appendState(std::move(s));
        undoEnabled_ = hadStates;
        return changed();
    }
    if (pending == Pending::EditState && m.hasState(selState_)) {
        State& s = m.states[static_cast<std::size_t>(selState_)];
        s.name = cutText(values.name);
        s.output = cutText(values.output);
        s.nameSymbol = values.nameSymbol;
        s.outputSymbol = values.outputSymbol;
        s.kind = values.kind;
        undoEnabled_ = false;  // the snapshot no longer fits
        snapshot_.clear();
        const int keep = selState_;
        EditOutcome o = changed();
        selState_ = keep;
        return o;
    }
    return repaint();
}

EditOutcome DiagramEditor::acceptLink(const LinkValues& values) {
    sync();
    const Pending pending = pending_;
    pending_ = Pending::None;
    mode_ = DragMode::None;
    if (!validateLinkValues(values).empty()) return repaint();
    Machine& m = doc_.editMachine();
    if (pending == Pending::NewLink && m.hasState(dragState_) && m.hasState(targetState_)) {
        takeSnapshot();
        Link l;
        l.input = cutText(values.input);
        l.output = cutText(values.output);
        l.inputSymbol = values.inputSymbol;
        l.outputSymbol = values.outputSymbol;
        l.startOffset = startSpot_.offset;
        l.startSide = startSpot_.side;
        l.endOffset = endSpot_.offset;
        l.endSide = endSpot_.side;
        l.target = targetState_;
        const int u = std::max(view_.unit, 1);
        l.textX = (endSpot_.point.x - startSpot_.point.x) / 2 / u;
        l.textY = (endSpot_.point.y - startSpot_.point.y) / 2 / u;
        if (l.target == dragState_) {
            l.textX += l.endOffset > 0 ? 4 : -6;
            l.textY = -1;
        }
        m.appendLink(dragState_, std::move(l));
        clearSelection();
        undoEnabled_ = true;
        return changed();
    }
    if (pending == Pending::EditLink && m.hasLink(selLink_)) {
        Link& l = m.link(selLink_);
        l.input = cutText(values.input);
        l.output = cutText(values.output);
        l.inputSymbol = values.inputSymbol;
        l.outputSymbol = values.outputSymbol;
        undoEnabled_ = false;
        snapshot_.clear();
        const LinkRef keep = selLink_;
        EditOutcome o = changed();
        selLink_ = keep;
        return o;
    }
    clearSelection();
    return repaint();
}

EditOutcome DiagramEditor::cancelDialog() {
    sync();
    if (pending_ == Pending::NewLink) clearSelection();
    pending_ = Pending::None;
    mode_ = DragMode::None;
    return repaint();
}

EditOutcome DiagramEditor::deleteSelection() {
    sync();
    if (!canDelete()) return {};
    takeSnapshot();
    Machine& m = doc_.editMachine();
    if (m.hasLink(selLink_))
        m.deleteLink(selLink_);
    else
        m.deleteState(selState_);
    clearSelection();
    mode_ = DragMode::None;
    undoEnabled_ = true;
    return changed();
}

EditOutcome DiagramEditor::undo() {
    sync();
    if (!canUndo()) return {};
    if (!restoreSnapshot(snapshot_, doc_.editMachine())) return {};
    undoEnabled_ = false;
    clearSelection();
    mode_ = DragMode::None;
    return changed();
}

EditOutcome DiagramEditor::resetLinkTextPositions() {
    sync();
    if (!doc_.hasStates()) return {};
    takeSnapshot();
    undoEnabled_ = true;
    Machine& m = doc_.editMachine();
    for (auto& s : m.states) {
        for (auto& l : s.links) halfWay(l, s, m.states[static_cast<std::size_t>(l.target)]);
    }
    return changed();
}

DragFeedback DiagramEditor::dragFeedback() const {
    DragFeedback f;
    const Machine& m = doc_.machine();
    const int u = view_.unit;
    if (revision_ != doc_.revision()) return f;
    switch (mode_) {
        case DragMode::DrawingLink:
        case DragMode::MovingLinkEnd:
            f.kind = DragFeedback::Kind::Band;
            f.from = anchor_;
            f.to = current_;
            break;
        case DragMode::MovingLinkStart:
            if (!m.hasLink(dragLink_)) break;
            f.kind = DragFeedback::Kind::Band;
            f.from = current_;
            f.to = linkEndPoint(view_, m, dragLink_);
            break;
        case DragMode::MovingLinkText: {
            if (!m.hasLink(dragLink_)) break;
            const GridBox b = linkTextBox(m, dragLink_);
            const Point tl = gridToPixel(view_, b.left, b.top);
            const int dx = current_.x - downPoint_.x, dy = current_.y - downPoint_.y;
            f.kind = DragFeedback::Kind::Frame;
            f.rect = {tl.x + dx, tl.y + dy, tl.x + dx + labelWidth_ * u, tl.y + dy + (b.bottom - b.top) * u};
            break;
        }
        case DragMode::MovingLabel:
            f.kind = DragFeedback::Kind::Frame;
            f.rect = {current_.x - u, current_.y - u / 2, current_.x + u, current_.y + u};
            break;
        case DragMode::MovingState: {
            const int h = roundHalfEven(1.5 * u);
            f.kind = DragFeedback::Kind::Ellipse;
            f.rect = {current_.x - 2 * u, current_.y - h, current_.x + 2 * u, current_.y + h};
            break;
        }
        default:
            break;
    }
    return f;
}

}  // namespace orbanel

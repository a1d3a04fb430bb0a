#include "orbanel/model/diagram_tools.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace orbanel {

using corvessa::MouseEvent;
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

}  // namespace

void textHalfWay(Machine& m, LinkRef ref) {
    Link& l = m.link(ref);
    const State& from = m.states[static_cast<std::size_t>(ref.state)];
    const State& to = m.states[static_cast<std::size_t>(l.target)];
    l.textX = saturate((static_cast<long long>(to.x) - from.x) / 2);
    l.textY = saturate((static_cast<long long>(to.y) - from.y) / 2);
}

namespace {

// The column a self-loop's arc stands at: two beside the state, on the loop's side.
long long loopColumn(const State& s, const Link& l) {
    return l.endOffset > 0 ? s.x + 2LL : s.x - 2LL;
}

}  // namespace

// ---- Select ----------------------------------------------------------------------------------------

EditOutcome SelectTool::press(const MouseEvent& e) {
    const Machine& m = s_.doc.machine();
    const Point p = e.point;
    s_.clearSelection();
    s_.mode = DragMode::None;
    const int col = s_.gridCol(p), row = s_.gridRow(p);
    for (int si = 0; si < m.stateCount(); ++si) {
        const State& s = m.states[static_cast<std::size_t>(si)];
        for (int li = 0; li < static_cast<int>(s.links.size()); ++li) {
            const LinkRef ref{si, li};
            const Link& l = m.link(ref);
            bool hit = linkTextBox(m, ref).contains(col, row);
            if (!hit && l.target == si) {
                hit = gap(col, loopColumn(s, l)) <= 2 && gap(row, s.y - 1LL) <= 2;
            } else if (!hit) {
                const Point a = linkStartPoint(s_.view, m, ref);
                const Point b = linkEndPoint(s_.view, m, ref);
                const double linkDir = std::atan2(b.y - a.y, b.x - a.x);
                const double mouseDir = std::atan2(p.y - a.y, p.x - a.x);
                hit = angleBetween(linkDir, mouseDir) < 0.08 && distance(a, p) < distance(a, b);
            }
            if (hit) {
                s_.selLink = ref;
                s_.mode = DragMode::LinkSelected;
                return EditOutcome::redraw();
            }
        }
        if (gap(s.x, col) < 3 && gap(s.y, row) < 2) {
            s_.selState = si;
            s_.mode = DragMode::StateSelected;
            return EditOutcome::redraw();
        }
    }
    return EditOutcome::beeped(true);  // a click on nothing
}

EditOutcome SelectTool::doubleClick(const MouseEvent&) {
    const Machine& m = s_.doc.machine();
    DiagramDialog d;
    if (m.hasLink(s_.selLink)) {
        const Link& l = m.link(s_.selLink);
        s_.pending = DiagramEditState::Pending::EditLink;
        d.dialog = DialogRequest::LinkConditions;
        d.linkValues = {l.input, l.output, l.inputSymbol, l.outputSymbol};
        d.showOutput = !m.moore;
    } else if (m.hasState(s_.selState)) {
        const State& s = m.states[static_cast<std::size_t>(s_.selState)];
        s_.pending = DiagramEditState::Pending::EditState;
        d.dialog = DialogRequest::StateValues;
        d.stateValues = {s.name, s.output, s.nameSymbol, s.outputSymbol, s.kind};
        d.showOutput = m.moore;
    } else {
        return {};
    }
    return EditOutcome::ask(d, false);
}

// ---- Place state -----------------------------------------------------------------------------------

EditOutcome PlaceStateTool::press(const MouseEvent& e) {
    s_.mode = DragMode::PlacingState;
    s_.pending = DiagramEditState::Pending::PlaceState;
    s_.placeCol = s_.gridCol(e.point);
    s_.placeRow = s_.gridRow(e.point);
    DiagramDialog d;
    d.dialog = DialogRequest::StateValues;
    d.showOutput = s_.doc.machine().moore;
    return EditOutcome::ask(d, false);
}

// ---- Add link --------------------------------------------------------------------------------------

EditOutcome AddLinkTool::press(const MouseEvent& e) {
    const int source = s_.stateNear(s_.gridCol(e.point), s_.gridRow(e.point), 2);
    if (source < 0) return EditOutcome::beeped();
    s_.linkSource = source;
    s_.startSpot =
        outlineSpotFor(s_.view, s_.doc.machine().states[static_cast<std::size_t>(source)], e.point);
    s_.linkTarget = -1;
    current_ = e.point;
    s_.mode = DragMode::DrawingLink;
    return EditOutcome::redraw();
}

void AddLinkTool::trackTarget(Point p) {
    current_ = p;
    s_.linkTarget = s_.stateNear(s_.gridCol(p), s_.gridRow(p), 2);
    if (s_.linkTarget >= 0) {
        s_.endSpot =
            outlineSpotFor(s_.view, s_.doc.machine().states[static_cast<std::size_t>(s_.linkTarget)], p);
        current_ = s_.endSpot.point;
    }
}

EditOutcome AddLinkTool::move(const MouseEvent& e) {
    if (s_.mode != DragMode::DrawingLink) return {};
    trackTarget(e.point);
    return EditOutcome::redraw();
}

EditOutcome AddLinkTool::release(const MouseEvent& e) {
    if (s_.mode != DragMode::DrawingLink) return {};
    trackTarget(e.point);
    s_.mode = DragMode::None;
    if (s_.linkTarget < 0 || !s_.doc.machine().hasState(s_.linkSource)) {
        s_.clearSelection();
        return EditOutcome::beeped(true);
    }
    s_.pending = DiagramEditState::Pending::NewLink;
    // Dropping a link on a state marks the machine modified before its dialog opens.
    s_.markModified();
    DiagramDialog d;
    d.dialog = DialogRequest::LinkConditions;
    d.showOutput = !s_.doc.machine().moore;
    EditOutcome o = EditOutcome::ask(d);
    o.changed = true;
    return o;
}

DragFeedback AddLinkTool::feedback() const {
    DragFeedback f;
    if (s_.mode != DragMode::DrawingLink) return f;
    f.kind = DragFeedback::Kind::Band;
    f.from = s_.startSpot.point;
    f.to = current_;
    return f;
}

// ---- Move ------------------------------------------------------------------------------------------

EditOutcome MoveTool::press(const MouseEvent& e) {
    const Machine& m = s_.doc.machine();
    const Point p = e.point;
    const int col = s_.gridCol(p), row = s_.gridRow(p);
    s_.clearSelection();
    dragLink_ = {};
    dragState_ = -1;
    target_ = -1;
    downPoint_ = p;
    current_ = p;
    // Link ends and starts first, then link texts, output labels and states.
    for (int si = 0; si < m.stateCount(); ++si) {
        const State& s = m.states[static_cast<std::size_t>(si)];
        for (int li = 0; li < static_cast<int>(s.links.size()); ++li) {
            const LinkRef ref{si, li};
            const Link& l = m.link(ref);
            if (l.target == si) {
                const long long hx = loopColumn(s, l);
                if (gap(col, hx) <= 1 && gap(row, s.y) <= 1) {
                    dragLink_ = ref;
                    anchor_ = gridToPixel(s_.view, static_cast<double>(hx), s.y);
                    s_.mode = DragMode::MovingLinkEnd;
                    return EditOutcome::redraw();
                }
                continue;
            }
            const Point a = linkStartPoint(s_.view, m, ref);
            if (near10(a, p)) {
                dragLink_ = ref;
                current_ = a;
                s_.mode = DragMode::MovingLinkStart;
                return EditOutcome::redraw();
            }
            if (near10(linkEndPoint(s_.view, m, ref), p)) {
                dragLink_ = ref;
                anchor_ = a;
                s_.mode = DragMode::MovingLinkEnd;
                return EditOutcome::redraw();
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
                s_.mode = DragMode::MovingLinkText;
                return EditOutcome::redraw();
            }
        }
        const long long labelRow = static_cast<long long>(s.y) + s.outputY;
        if (m.moore && !s.output.empty() && gap(col, static_cast<long long>(s.x) + s.outputX) <= 1 &&
            (row == labelRow || row == labelRow + 1)) {
            dragState_ = si;
            s_.mode = DragMode::MovingLabel;
            return EditOutcome::redraw();
        }
        if (gap(col, s.x) <= 1 && gap(row, s.y) <= 1) {
            dragState_ = si;
            s_.mode = DragMode::MovingState;
            return EditOutcome::redraw();
        }
    }
    return EditOutcome::beeped();
}

void MoveTool::trackTarget(Point p) {
    current_ = p;
    target_ = s_.stateNear(s_.gridCol(p), s_.gridRow(p), 2);
    if (target_ >= 0) {
        endSpot_ = outlineSpotFor(s_.view, s_.doc.machine().states[static_cast<std::size_t>(target_)], p);
        current_ = endSpot_.point;
    }
}

EditOutcome MoveTool::move(const MouseEvent& e) {
    const Machine& m = s_.doc.machine();
    switch (s_.mode) {
        case DragMode::MovingLinkEnd:
            trackTarget(e.point);
            return EditOutcome::redraw();
        case DragMode::MovingLinkStart:
            if (!m.hasLink(dragLink_)) return {};
            current_ =
                outlineSpotFor(s_.view, m.states[static_cast<std::size_t>(dragLink_.state)], e.point).point;
            return EditOutcome::redraw();
        case DragMode::MovingLinkText:
        case DragMode::MovingLabel:
        case DragMode::MovingState:
            current_ = e.point;
            return EditOutcome::redraw();
        default:
            return {};
    }
}

EditOutcome MoveTool::release(const MouseEvent& e) {
    switch (s_.mode) {
        case DragMode::MovingLinkEnd:
        case DragMode::MovingLinkStart:
        case DragMode::MovingLinkText:
        case DragMode::MovingLabel:
        case DragMode::MovingState: {
            EditOutcome o = drop(e.point);
            s_.mode = DragMode::None;
            s_.clearSelection();
            o.repaint = true;
            return o;
        }
        default:
            return {};
    }
}

EditOutcome MoveTool::drop(Point p) {
    const Machine& m = s_.doc.machine();
    const int col = s_.gridCol(p), row = s_.gridRow(p);
    switch (s_.mode) {
        case DragMode::MovingLinkEnd: {
            trackTarget(p);
            if (!m.hasLink(dragLink_) || target_ < 0) return EditOutcome::beeped();
            s_.snapshot();
            Machine& mm = s_.edit();
            Link& l = mm.link(dragLink_);
            l.endOffset = endSpot_.offset;
            l.endSide = endSpot_.side;
            l.target = target_;
            textHalfWay(mm, dragLink_);
            break;
        }
        case DragMode::MovingLinkStart: {
            if (!m.hasLink(dragLink_)) return {};
            const OutlineSpot spot =
                outlineSpotFor(s_.view, m.states[static_cast<std::size_t>(dragLink_.state)], p);
            s_.snapshot();
            Machine& mm = s_.edit();
            mm.link(dragLink_).startOffset = spot.offset;
            mm.link(dragLink_).startSide = spot.side;
            textHalfWay(mm, dragLink_);
            break;
        }
        case DragMode::MovingLinkText: {
            if (!m.hasLink(dragLink_)) return {};
            s_.snapshot();
            // Moved by the distance dragged, in whole units.
            const int u = std::max(s_.view.unit, 1);
            Link& l = s_.edit().link(dragLink_);
            l.textX = saturate(static_cast<long long>(l.textX) + (p.x - downPoint_.x) / u);
            l.textY = saturate(static_cast<long long>(l.textY) + (p.y - downPoint_.y) / u);
            break;
        }
        case DragMode::MovingLabel: {
            if (!m.hasState(dragState_)) return {};
            s_.snapshot();
            State& s = s_.edit().states[static_cast<std::size_t>(dragState_)];
            s.outputX = saturate(static_cast<long long>(col) - s.x);
            s.outputY = saturate(static_cast<long long>(row) - s.y);
            break;
        }
        case DragMode::MovingState: {
            if (!m.hasState(dragState_)) return {};
            if (col < 3 || row < 2) return EditOutcome::beeped();
            s_.snapshot();
            State& s = s_.edit().states[static_cast<std::size_t>(dragState_)];
            s.x = col;
            s.y = row;
            break;
        }
        default:
            return {};
    }
    return s_.changed();
}

DragFeedback MoveTool::feedback() const {
    DragFeedback f;
    const Machine& m = s_.doc.machine();
    const int u = s_.view.unit;
    switch (s_.mode) {
        case DragMode::MovingLinkEnd:
            f.kind = DragFeedback::Kind::Band;
            f.from = anchor_;
            f.to = current_;
            break;
        case DragMode::MovingLinkStart:
            if (!m.hasLink(dragLink_)) break;
            f.kind = DragFeedback::Kind::Band;
            f.from = current_;
            f.to = linkEndPoint(s_.view, m, dragLink_);
            break;
        case DragMode::MovingLinkText: {
            if (!m.hasLink(dragLink_)) break;
            const GridBox b = linkTextBox(m, dragLink_);
            const Point tl = gridToPixel(s_.view, b.left, b.top);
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

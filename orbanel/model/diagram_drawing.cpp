/*
 * Paints the state diagram onto a Canvas, turning grid positions into pixels through
 * diagram_geometry. drawDiagramWindow builds the editor's picture in a fixed order: white
 * background, grid, every state with its links and labels, the selection, the dotted drag
 * feedback, and last the run and check highlights, so that these sit on top. drawDiagramPicture
 * reuses drawDiagram for the copy and print picture. It measures its own grid unit and scrolls to
 * column 0, row 5, which matches the row offset diagramPictureSize subtracts. Every pen and brush
 * is set just before the shapes that use it, because the Canvas keeps the last ones set.
 */
#include "orbanel/model/diagram_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orbanel {

using corvessa::Canvas;
using corvessa::Color;
using corvessa::Point;
using corvessa::Rect;
namespace colors = corvessa::colors;

namespace {

// Grid line colours: each fifth line in either direction takes the stronger kGridFifthColor.
constexpr Color kGridColor{255, 244, 240};
constexpr Color kGridFifthColor{255, 224, 176};

int px(const DiagramView& v, double col) {
    return columnPixel(v, col);
}
int py(const DiagramView& v, double row) {
    return rowPixel(v, row);
}

// The diagram font in the given colour; labels flagged as symbol text switch to the "Symbol"
// family and set the font's symbol flag.
corvessa::Font textFont(const DiagramView& v, Color color, bool symbol) {
    corvessa::Font f = diagramFont(v.fontSize);
    f.color = color;
    if (symbol) {
        f.family = "Symbol";
        f.symbol = true;
    }
    return f;
}

// Draws one link of state ref.state with the caller's pen and a solid brush of the given colour,
// so the arrowhead is filled. ref must name an existing link, since it is indexed directly. A link
// whose target is its own source is a self-loop arc beside the state, on the right when endOffset
// > 0. Any other link is a straight line between the two outline points, with the arrowhead at the
// target end.
void drawLinkShape(Canvas& c, const Machine& m, const DiagramView& v, LinkRef ref, Color color,
                   double arrowLength, double arrowAngle) {
    const State& s = m.states[static_cast<std::size_t>(ref.state)];
    const Link& l = m.link(ref);
    c.setBrush({color, true});
    if (l.target == ref.state) {
        const LoopShape loop = selfLoopShape(v, s, l.endOffset > 0);
        c.arc(loop.box, loop.arcStart, loop.arcEnd);
        std::vector<Point> arrow = loop.arrow;
        if (arrowLength != v.unit) {
            // The selection's longer arrowhead keeps the loop's direction (into the state).
            const int dir = l.endOffset > 0 ? 1 : -1;
            // Example: a right loop with tip (100, 40) and unit 8 gives a head from (108, 40) to
            // the tip, so it points left.
            const Point tip = arrow[0];
            arrow = arrowHead({tip.x + dir * v.unit, tip.y}, tip, arrowLength, arrowAngle);
        }
        c.polygon(arrow);
        return;
    }
    const Point a = linkStartPoint(v, m, ref);
    const Point b = linkEndPoint(v, m, ref);
    c.line(a, b);
    c.polygon(arrowHead(a, b, arrowLength, arrowAngle));
}

// A red ring 3 pixels wide with a hollow brush over the state's ellipse; the run, check and
// selection highlights all use it.
void drawStateRing(Canvas& c, const DiagramView& v, const State& s) {
    c.setPen({colors::Red, 3});
    c.setBrush({colors::White, false});
    c.ellipse(stateEllipse(v, s));
}

}  // namespace

// The unit is taken as at least 1 so the loops end even when no unit has been measured. Vertical
// lines start one unit in; with u = 10 and width 35 they fall at 10, 20 and 30. Horizontal lines
// are shifted down by 55 pixels and stop before the height.
void drawGrid(Canvas& canvas, const DiagramView& v, int width, int height) {
    const int u = std::max(v.unit, 1);
    for (int i = 1; i * u < width; ++i) {
        canvas.setPen({i % 5 == 0 ? kGridFifthColor : kGridColor, 1});
        canvas.line({i * u, 0}, {i * u, height});
    }
    for (int i = 1; i * u + 55 < height; ++i) {
        canvas.setPen({i % 5 == 0 ? kGridFifthColor : kGridColor, 1});
        canvas.line({0, i * u + 55}, {width, i * u + 55});
    }
}

// Each state is a white ellipse with a red outline. A start state gets a chevron between columns
// X-2.5 and X-2, left of the ellipse; a final state gets a second, inset ellipse. The name is
// centred on row Y-1. Moore machines show the state's output at its offset. Each link's label is
// drawn before its shape.
void drawDiagram(Canvas& c, const Machine& m, const DiagramView& v) {
    const int u = v.unit;
    for (int si = 0; si < m.stateCount(); ++si) {
        const State& s = m.states[static_cast<std::size_t>(si)];
        const double X = s.x, Y = s.y;
        c.setPen({colors::Red, 1});
        c.setBrush({colors::White, true});
        const Rect e = stateEllipse(v, s);
        c.ellipse(e);
        if (s.kind == kStartState) {
            c.polyline({{px(v, X - 2.5), py(v, Y - 0.75)},
                        {px(v, X - 2), py(v, Y)},
                        {px(v, X - 2.5), py(v, Y + 0.75)}});
        } else if (s.kind == kFinalState) {
            // The inset is a quarter of the font size, e.g. 3 pixels on every side for size 12.
            const int inset = v.fontSize / 4;
            c.ellipse({e.left + inset, e.top + inset, e.right - inset, e.bottom - inset});
        }
        c.setFont(textFont(v, colors::Maroon, s.nameSymbol));
        // The font is set before textWidth, because the width is measured in the current font.
        c.text({px(v, X) - c.textWidth(s.name) / 2, py(v, Y - 1)}, s.name);
        if (m.moore) {
            c.setFont(textFont(v, colors::Black, s.outputSymbol));
            c.text({px(v, X + s.outputX) + 1 - c.textWidth(s.output) / 2, py(v, Y + s.outputY - 0.3)},
                   s.output);
        }
        for (int li = 0; li < static_cast<int>(s.links.size()); ++li) {
            const Link& l = s.links[static_cast<std::size_t>(li)];
            const Point t{px(v, X + l.textX), py(v, Y + l.textY)};
            c.setFont(textFont(v, colors::Navy, l.inputSymbol));
            c.text(t, l.input);
            // Only Mealy links with an output show a second line two units below the input, with a
            // red bar above it as long as the longer text, e.g. 2 units for input "ab" and output
            // "1".
            if (!m.moore && !l.output.empty()) {
                c.setFont(textFont(v, colors::Navy, l.outputSymbol));
                c.text({t.x, t.y + 2 * u}, l.output);
                c.setPen({colors::Red, 1});
                c.line({t.x, t.y + 2 * u - 1}, {t.x + linkTextLength(l) * u, t.y + 2 * u - 1});
            }
            c.setPen({colors::Navy, 1});
            // The navy pen set just before outlines the link. The arrowhead is one unit long at
            // 0.3 radians either side.
            drawLinkShape(c, m, v, {si, li}, colors::Navy, u, 0.3);
        }
    }
}

// A reference that no longer names a link draws nothing, so stale run or check references are
// ignored.
void drawLinkHighlight(Canvas& c, const Machine& m, const DiagramView& v, LinkRef ref, double arrowLength,
                       double arrowAngle) {
    if (!m.hasLink(ref)) return;
    c.setPen({colors::Red, 3});
    drawLinkShape(c, m, v, ref, colors::Red, arrowLength, arrowAngle);
}

// Nothing is drawn unless the run's current state exists; the current link is then checked again
// by drawLinkHighlight.
void drawRunHighlight(Canvas& c, const Machine& m, const DiagramView& v, const FsmRun& run) {
    if (!m.hasState(run.currentState())) return;
    drawStateRing(c, v, m.states[static_cast<std::size_t>(run.currentState())]);
    drawLinkHighlight(c, m, v, run.currentLink(), v.unit, 0.3);
}

// Clashes whose link is gone are skipped. The okay text is drawn at a fixed pixel position,
// independent of the scroll.
void drawCheckHighlight(Canvas& c, const Machine& m, const DiagramView& v, const CheckDisplay& check) {
    if (!check.shown) return;
    for (const LinkRef& ref : check.clashes) {
        if (!m.hasLink(ref)) continue;
        drawStateRing(c, v, m.states[static_cast<std::size_t>(ref.state)]);
        drawLinkHighlight(c, m, v, ref, v.unit, 0.3);
    }
    if (check.okay) {
        c.setFont(diagramFont(v.fontSize));
        c.text({10, 60}, kCheckOkay);
    }
}

// A selected link takes precedence over a selected state. It is drawn with a longer, narrower
// arrowhead (15 pixels, 0.2 radians) and a red frame around its label's grid box. The drag
// feedback uses a dotted pen and a hollow brush, so a frame or ellipse doesn't cover the diagram.
void drawDiagramWindow(Canvas& c, const FsmDocument& doc, const DiagramOverlay& overlay, int width,
                       int height) {
    const DiagramView& v = overlay.view;
    const Machine& m = doc.machine();
    c.fillRect({0, 0, width, height}, colors::White);
    drawGrid(c, v, width, height);
    drawDiagram(c, m, v);
    const LinkRef sel = overlay.selectedLink;
    if (m.hasLink(sel)) {
        drawLinkHighlight(c, m, v, sel, 15, 0.2);
        const GridBox b = linkTextBox(m, sel);
        c.setPen({colors::Red, 1});
        c.setBrush({colors::White, false});
        c.rectangle({px(v, b.left), py(v, b.top), px(v, b.right), py(v, b.bottom)});
    } else if (m.hasState(overlay.selectedState)) {
        drawStateRing(c, v, m.states[static_cast<std::size_t>(overlay.selectedState)]);
    }
    const DragFeedback& f = overlay.feedback;
    c.setPen({colors::Black, 1, corvessa::PenStyle::Dot});
    c.setBrush({colors::White, false});
    switch (f.kind) {
        case DragFeedback::Kind::Band:
            c.line(f.from, f.to);
            break;
        case DragFeedback::Kind::Frame:
            c.rectangle(f.rect);
            break;
        case DragFeedback::Kind::Ellipse:
            c.ellipse(f.rect);
            break;
        case DragFeedback::Kind::None:
            break;
    }
    drawRunHighlight(c, m, v, doc.run());
    drawCheckHighlight(c, m, v, doc.checkDisplay());
}

// b is the farthest column reached by a state or its output offset, and c the farthest row less 5,
// both starting at 0, so the smallest picture is 4 units plus 50 pixels per side. Example: one
// state at (10, 12) with output offset (2, 0) and unit 8 gives b = 12 and c = 7, so the picture is
// 178 by 138.
PictureSize diagramPictureSize(const Machine& m, int unit) {
    long long b = 0, c = 0;
    for (const auto& s : m.states) {
        const long long x = s.x, y = s.y;
        b = std::max({b, x, x + s.outputX});
        c = std::max({c, y - 5, y - 5 + s.outputY});
    }
    // A far-off state (only a hand-made file has one) must not ask for a picture beyond memory;
    // the picture is then cut at its right or bottom edge.
    const long long u = std::max(unit, 1);
    auto side = [u](long long n) {
        return static_cast<int>(std::min<long long>((n + 4) * u + 50, kMaxPictureSide));
    };
    return {side(std::min<long long>(b, kPixelLimit)), side(std::min<long long>(c, kPixelLimit))};
}

// The canvas measures the grid unit first, since the picture's size depends on it. The fill covers
// only the computed size.
void drawDiagramPicture(Canvas& canvas, const Machine& m, int fontSize) {
    DiagramView v;
    v.fontSize = fontSize;
    v.unit = measureGridUnit(canvas, fontSize);
    v.scrollX = 0;
    v.scrollY = 5;
    const PictureSize size = diagramPictureSize(m, v.unit);
    canvas.fillRect({0, 0, size.width, size.height}, colors::White);
    drawDiagram(canvas, m, v);
}

}  // namespace orbanel

/*
 * Maps grid positions to window pixels and derives the shapes the drawing and the editor share. A
 * state's ellipse spans 4 columns by 3 rows. Link ends sit on its outline and are addressed by a
 * horizontal offset in twelfths of a unit plus a side, upper (-1) or lower (1). Pixels are rounded
 * half to even and clamped to ±kPixelLimit, so values read from a file stay in range.
 */
#include "orbanel/model/diagram_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orbanel {

using corvessa::Canvas;
using corvessa::Point;
using corvessa::Rect;

namespace {

int px(const DiagramView& v, double col) {
    return columnPixel(v, col);
}
int py(const DiagramView& v, double row) {
    return rowPixel(v, row);
}

// Widens to double before fractional offsets are added, so large positions can't overflow int.
double g(int v) {
    return static_cast<double>(v);
}

// Clamps a widened grid sum into ±kPixelLimit before it is narrowed back to int.
int boundedGrid(long long v) {
    return static_cast<int>(std::clamp<long long>(v, -kPixelLimit, kPixelLimit));
}

}  // namespace

// Grid positions come from files and may be anything a 32-bit field holds, so the arithmetic on
// them is done in double and the pixels are bounded (see roundHalfEven).
int columnPixel(const DiagramView& v, double col) {
    // Example: column 12.5, scroll 2 and unit 10 give pixel 105.
    return roundHalfEven((col - v.scrollX) * v.unit);
}
int rowPixel(const DiagramView& v, double row) {
    return roundHalfEven((row - v.scrollY) * v.unit) + kDiagramTop;
}

// The label width in grid units is the character count of the longer of the input and output.
int linkTextLength(const Link& l) {
    return static_cast<int>(std::max(l.input.size(), l.output.size()));
}

// The clamp comes before the conversion, since converting an out-of-range double to int is
// undefined; NaN maps to 0.
int roundHalfEven(double v) {
    // Bounded so that no coordinate overflows when a few of them are added up later.
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -double(kPixelLimit), double(kPixelLimit))));
}

corvessa::Font diagramFont(int fontSize) {
    corvessa::Font f;
    f.family = "Times New Roman";
    f.pointSize = fontSize;
    f.bold = true;
    return f;
}

// The unit is half the height of "H" in the diagram font, plus 1; a height of 19 gives 10.
int measureGridUnit(Canvas& canvas, int fontSize) {
    canvas.setFont(diagramFont(fontSize));
    return canvas.textHeight("H") / 2 + 1;
}

Point gridToPixel(const DiagramView& v, double column, double row) {
    return {px(v, column), py(v, row)};
}

Point stateCentre(const DiagramView& v, const State& s) {
    return {px(v, g(s.x)), py(v, g(s.y))};
}

Rect stateEllipse(const DiagramView& v, const State& s) {
    return {px(v, g(s.x) - 2), py(v, g(s.y) - 1.5), px(v, g(s.x) + 2), py(v, g(s.y) + 1.5)};
}

namespace {
// Vertical pixel offset of the outline point d pixels from the centre, on an ellipse with
// semi-axes 2u and 1.5u. With u = 10 and d = 10, r = 0.5 and 15·√0.75 rounds to 13, or -13 for
// side -1. fabs keeps the root real when |d| exceeds 2u.
int outlineDy(int u, int d, int side) {
    u = std::max(u, 1);
    const double r = static_cast<double>(d) / (2.0 * u);
    return roundHalfEven(side * static_cast<double>(roundHalfEven(roundHalfEven(1.5 * u) *
                                                                  std::sqrt(std::fabs(1.0 - r * r)))));
}
}  // namespace

Point outlinePoint(const DiagramView& v, const State& s, int offset, int side) {
    const Point c = stateCentre(v, s);
    // The offset in twelfths becomes pixels; offset 12 with unit 10 gives 10.
    const int d = roundHalfEven(static_cast<double>(static_cast<long long>(offset) * v.unit / 12));
    return {c.x + d, c.y + outlineDy(v.unit, d, side)};
}

// The mouse's x offset is clamped to the ellipse's width, ±2u. The side is lower when the mouse is
// at or below the centre. Unit 10 and dx 15 give offset 18, which outlinePoint turns back into 15
// pixels.
OutlineSpot outlineSpotFor(const DiagramView& v, const State& s, Point mouse) {
    const Point c = stateCentre(v, s);
    const int u = std::max(v.unit, 1);
    OutlineSpot spot;
    const int dx = std::clamp(mouse.x - c.x, -2 * u, 2 * u);
    spot.side = mouse.y >= c.y ? 1 : -1;
    spot.offset = dx * 12 / u;
    spot.point = {c.x + dx, c.y + outlineDy(u, dx, spot.side)};
    return spot;
}

Point linkStartPoint(const DiagramView& v, const Machine& m, LinkRef ref) {
    const Link& l = m.link(ref);
    return outlinePoint(v, m.states[static_cast<std::size_t>(ref.state)], l.startOffset, l.startSide);
}

Point linkEndPoint(const DiagramView& v, const Machine& m, LinkRef ref) {
    const Link& l = m.link(ref);
    return outlinePoint(v, m.states[static_cast<std::size_t>(l.target)], l.endOffset, l.endSide);
}

// A triangle with its tip at `to`, its corners `length` back along the line and turned by ±angle.
// When the two points coincide, the corners go above the tip.
std::vector<Point> arrowHead(Point from, Point to, double length, double angle) {
    const int dx = to.x - from.x, dy = to.y - from.y;
    const double a = (dx == 0 && dy == 0) ? std::numbers::pi / 2 : std::atan2(dy, dx);
    auto corner = [&](double turn) {
        return Point{roundHalfEven(to.x - length * std::cos(a + turn)),
                     roundHalfEven(to.y - length * std::sin(a + turn))};
    };
    return {to, corner(angle), corner(-angle)};
}

// The loop's box is 2.5 columns wide beside the state and spans rows ±1.2. The arc runs between
// rows Y-1 and Y+1, and a fixed arrowhead one unit long ends at row Y-1.
LoopShape selfLoopShape(const DiagramView& v, const State& s, bool right) {
    const int u = v.unit;
    const double X = s.x, Y = s.y;
    LoopShape loop;
    if (!right) {
        loop.box = {px(v, X - 3.5), py(v, Y - 1.2), px(v, X - 1), py(v, Y + 1.2)};
        loop.arcStart = {px(v, X - 1.4), py(v, Y - 1)};
        loop.arcEnd = {px(v, X - 1.4), py(v, Y + 1)};
        const Point tip{px(v, X - 1.5), py(v, Y - 1)};
        loop.arrow = {tip, {tip.x - u, tip.y + u / 3}, {tip.x - u, tip.y - u / 2}};
    } else {
        loop.box = {px(v, X + 1), py(v, Y - 1.2), px(v, X + 3.5), py(v, Y + 1.2)};
        loop.arcStart = {px(v, X + 1.4), py(v, Y + 1)};
        loop.arcEnd = {px(v, X + 1.4), py(v, Y - 1)};
        const Point tip{px(v, X + 1.5), py(v, Y - 1)};
        loop.arrow = {tip, {tip.x + u, tip.y + u / 3}, {tip.x + u, tip.y - u / 2}};
    }
    return loop;
}

// The label's grid box is measured from its source state. It is as wide as the longer text and 2
// rows high for Moore (input only) or 4 for Mealy (input and output).
GridBox linkTextBox(const Machine& m, LinkRef ref) {
    const State& s = m.states[static_cast<std::size_t>(ref.state)];
    const Link& l = m.link(ref);
    GridBox b;
    b.left = boundedGrid(static_cast<long long>(s.x) + l.textX);
    b.top = boundedGrid(static_cast<long long>(s.y) + l.textY);
    b.right = b.left + linkTextLength(l);
    b.bottom = b.top + (m.moore ? 2 : 4);
    return b;
}

}  // namespace orbanel

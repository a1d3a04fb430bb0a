/*
 * Paints a diagram onto a Canvas and measures it. drawDiagram lays down the layers in a fixed
 * order, so later ones sit on top: white background, optional grid, internal schematic pictures,
 * wires, rails, chips, components, terminals and texts. The interactive overlay follows:
 * selection, wire in progress, drag outline, drag rail and flash. Fine-unit positions become
 * pixels through WireView, and components go through Axis, which turns along/across offsets into
 * pixels for each of the four directions. pictureSize runs the same drawing into an ExtentCanvas
 * to find its bounds, and drawPicture draws again at that size.
 */
#include "lintrove/model/diagram_drawing.h"

#include "common/model/extent_canvas.h"
#include "lintrove/model/schematics.h"

#include <algorithm>
#include <cmath>

namespace lintrove {

using corvessa::Brush;
using corvessa::Canvas;
using corvessa::Color;
using corvessa::Font;
using corvessa::Pen;
using corvessa::PenStyle;
using corvessa::Point;
namespace colors = corvessa::colors;

namespace {

// Pins drawn at most on each edge: a chip read from a file may claim any number.
constexpr int kMostPinsDrawn = 200;

const Color kGridColor{200, 200, 200};

Point pixel(const WireView& v, long long x, long long y) {
    return {v.pixelX(x), v.pixelY(y)};
}

Point pixel(const WireView& v, FinePoint p) {
    return pixel(v, p.x, p.y);
}

Rect pixelRect(const WireView& v, const FineRect& r) {
    return {v.pixelX(r.left), v.pixelY(r.top), v.pixelX(r.right), v.pixelY(r.bottom)};
}

std::vector<Point> pixels(const WireView& v, const std::vector<FinePoint>& pts) {
    std::vector<Point> out;
    out.reserve(pts.size());
    for (const FinePoint& p : pts) out.push_back(pixel(v, p));
    return out;
}

// A component's value label: tenths of a grid unit from the centre.
Point labelPoint(Point centre, const WireComp& c, int scale) {
    // The offset is computed in long long and clamped, so any int read from a file stays in range.
    // Division truncates toward zero: at scale 7, 20 tenths give 14 pixels and -45 give -31.
    auto off = [scale](int tenths) {
        return static_cast<int>(
            std::clamp<long long>(static_cast<long long>(tenths) * scale / 10, -100000000LL, 100000000LL));
    };
    return {centre.x + off(c.labelDx), centre.y + off(c.labelDy)};
}

Rect grown(Rect r, int by) {
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

Font fontOf(int font, int points, bool bold) {
    Font f;
    // Only kSymbolFont selects Symbol; every other font number falls back to Times New Roman.
    const bool symbol = font == kSymbolFont;
    f.family = symbol ? "Symbol" : "Times New Roman";
    f.symbol = symbol;
    f.pointSize = points;
    f.bold = bold;
    return f;
}

void drawGrid(Canvas& c, const DrawOptions& o) {
    const int s = o.view.scale;
    c.setPen({kGridColor, 1, PenStyle::Solid});
    // Lines every s pixels from the canvas's left and top edges, up to the requested width and
    // height.
    for (int x = 0; x < o.width; x += s) c.moveLine(x, 0, x, o.height);
    for (int y = 0; y < o.height; y += s) c.moveLine(0, y, o.width, y);
}

void drawWire(Canvas& c, const WireView& v, const WireLine& w) {
    // A one-point wire is drawn as a zero-length line rather than a polyline of one point.
    if (w.points.size() == 1) {
        const Point p = pixel(v, w.points[0]);
        c.line(p, p);
        return;
    }
    c.polyline(pixels(v, w.points));
}

Pen wirePen(int scale, Color color = colors::Black) {
    // Two pixels at kNormalScale and above, one below it.
    return {color, scale >= kNormalScale ? 2 : 1, PenStyle::Solid};
}

// The body of a component along its axis: t runs along the direction the component points
// (up, down, left or right), a across it, both in grid units from the centre.
struct Axis {
    Point centre;
    int scale = 7;
    int direction = kUp;
    // Up is the default, with t running toward smaller y and a to the right. Other directions
    // rotate that frame: at scale 7, facing left, at(2, 1) gives (cx - 14, cy - 7).
    Point at(double t, double a) const {
        const int dt = static_cast<int>(std::lround(t * scale));
        const int da = static_cast<int>(std::lround(a * scale));
        switch (direction) {
            case kDown:
                return {centre.x - da, centre.y + dt};
            case kLeft:
                return {centre.x - dt, centre.y - da};
            case kRight:
                return {centre.x + dt, centre.y + da};
            default:
                return {centre.x + da, centre.y - dt};
        }
    }
    // The corners are sorted per axis because the rotation can swap them; right and bottom get one
    // extra pixel.
    Rect box(double t1, double a1, double t2, double a2) const {
        const Point p = at(t1, a1);
        const Point q = at(t2, a2);
        return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x) + 1, std::max(p.y, q.y) + 1};
    }
};

void leads(Canvas& c, const Axis& ax, double inner) {
    // The leads run from t = ±4 to ±inner, so every body spans eight grid units. An unknown kind,
    // with inner 0, becomes one straight line.
    c.line(ax.at(-4, 0), ax.at(-inner, 0));
    c.line(ax.at(inner, 0), ax.at(4, 0));
}

void arrowOut(Canvas& c, const Axis& ax, double t, double a) {
    // A small arrow leaving the diode's side, slanting forward.
    const Point from = ax.at(t, a);
    // The shaft goes 0.9 units forward and 0.9 across, and the head is a small triangle at its
    // end.
    const Point to = ax.at(t + 0.9, a + 0.9);
    c.line(from, to);
    c.polygon({to, ax.at(t + 0.45, a + 0.85), ax.at(t + 0.85, a + 0.45)});
}

void drawComponentBody(Canvas& c, const Axis& ax, int kind) {
    const Color navy = colors::Navy;
    c.setPen({navy, 1, PenStyle::Solid});
    c.setBrush({colors::White, true});
    switch (kind) {
        case kResistor:
            leads(c, ax, 2);
            c.rectangle(ax.box(-2, -0.8, 2, 0.8));
            break;
        case kCapacitor:
            leads(c, ax, 0.4);
            c.fillRect(ax.box(-0.6, -1.6, -0.3, 1.6), navy);
            c.fillRect(ax.box(0.3, -1.6, 0.6, 1.6), navy);
            break;
        case kDiode:
        case kLed: {
            leads(c, ax, 1);
            // The brush turns navy here so the triangle is filled. The bar at t = 1 marks the end
            // the triangle points to, and the LED adds two arrows on the positive-a side.
            c.setBrush({navy, true});
            c.polygon({ax.at(-1, -1.2), ax.at(-1, 1.2), ax.at(1, 0)});
            c.line(ax.at(1, -1.2), ax.at(1, 1.2));
            if (kind == kLed) {
                arrowOut(c, ax, -0.3, 1.2);
                arrowOut(c, ax, 0.5, 1.2);
            }
            break;
        }
        case kXtal:
            leads(c, ax, 1.3);
            c.line(ax.at(-1.3, -1.6), ax.at(-1.3, 1.6));
            c.line(ax.at(1.3, -1.6), ax.at(1.3, 1.6));
            c.rectangle(ax.box(-0.8, -1.1, 0.8, 1.1));
            break;
        default:
            leads(c, ax, 0);
            break;
    }
}

void drawSelection(Canvas& c, const Diagram& d, const WireView& v, ItemRef ref) {
    // A ref outside the diagram draws nothing. A wire is shown by redrawing it in red; the other
    // items get a dotted box 3 pixels outside their outline.
    if (!holds(d, ref)) return;
    if (ref.kind == ItemKind::Wire) {
        c.setPen({colors::Red, 3, PenStyle::Solid});
        drawWire(c, v, d.wires[static_cast<std::size_t>(ref.index)]);
        return;
    }
    c.setPen({colors::Red, 2, PenStyle::Dot});
    c.setBrush({colors::White, false});
    c.rectangle(grown(itemOutline(c, d, v, ref), 3));
}

// Drawn last in drawDiagram, 2 pixels outside the outline, so it sits above the selection box.
void drawFlash(Canvas& c, const Diagram& d, const WireView& v, ItemRef ref) {
    if (!holds(d, ref)) return;
    c.setPen({colors::Aqua, 2, PenStyle::Solid});
    c.setBrush({colors::White, false});
    c.rectangle(grown(itemOutline(c, d, v, ref), 2));
}

void drawWireInProgress(Canvas& c, const WireView& v, const WireInProgress& w) {
    c.setPen(wirePen(v.scale, colors::Red));
    if (w.points.size() > 1) c.polyline(pixels(v, w.points));
    // The dotted band starts at the last fixed point, so nothing is drawn while no point is fixed.
    if (!w.points.empty() && !w.band.empty()) {
        std::vector<FinePoint> band{w.points.back()};
        band.insert(band.end(), w.band.begin(), w.band.end());
        c.setPen({colors::Red, 1, PenStyle::Dot});
        c.polyline(pixels(v, band));
    }
}

}  // namespace

// Point sizes at scale 7: texts and values 12, terminal names 16 bold (below), chip names 21.
Font textFont(int font, int scale) {
    return fontOf(font, scale + 5, false);
}

Font terminalFont(int font, int scale) {
    return fontOf(font, 2 * scale + 2, true);
}

Font chipNameFont(int scale) {
    Font f = fontOf(kTimesFont, 3 * scale, false);
    f.color = colors::Black;
    return f;
}

int joinerRadius(int scale) {
    switch (scale) {
        case 3:
            return 2;
        case 5:
        case 7:
            return 3;
        case 9:
            return 4;
        case 11:
            return 5;
        default:
            // Scales beyond the five listed get half the scale, but at least 2.
            return std::max(2, scale / 2);
    }
}

void drawRails(Canvas& c, const Diagram& d, const WireView& v, int width) {
    Font label;
    label.family = "Arial";
    label.pointSize = 8;
    label.bold = true;

    const int vccY = v.pixelY(vccRailY());
    c.setPen({colors::Red, 2, PenStyle::Solid});
    // Both rails run the full requested width, the +5 V one on the fixed rail row and the ground
    // one on the diagram's ground row.
    c.moveLine(0, vccY, width, vccY);
    label.color = colors::Red;
    c.setFont(label);
    c.text({2, vccY + 3}, "+5V");

    const int gndY = v.pixelY(gndRailY(d));
    c.setPen({colors::Black, 2, PenStyle::Solid});
    c.moveLine(0, gndY, width, gndY);
    label.color = colors::Black;
    c.setFont(label);
    // The GND label is lifted by its own height plus 2 so it sits above the line, while "+5V"
    // hangs below its rail.
    c.text({2, gndY - c.textHeight("GND") - 2}, "GND");
    // The ground symbol: a stub down from the rail and three shortening lines.
    const int gx = 40;
    c.setPen({colors::Black, 1, PenStyle::Solid});
    c.moveLine(gx, gndY, gx, gndY + 6);
    c.moveLine(gx - 8, gndY + 6, gx + 9, gndY + 6);
    c.moveLine(gx - 5, gndY + 9, gx + 6, gndY + 9);
    c.moveLine(gx - 2, gndY + 12, gx + 3, gndY + 12);
}

void drawChip(Canvas& c, const WireChip& chip, const Diagram& d, const WireView& v, bool internal) {
    const int s = v.scale;
    // The pin count is clamped to 0..200, so a file claiming a huge count cannot make this loop or
    // the squares run away.
    const int n = std::clamp(chip.pinPairs, 0, kMostPinsDrawn);
    const Rect body = pixelRect(v, chipBody(chip));
    const std::string picture = internalPictureName(chip.name, s);
    // With a picture, the body is not filled white, so the schematic that drawDiagram painted
    // earlier shows through the outline.
    const bool pictured = internal && schematicPictureExists(picture);

    c.setPen({colors::Fuchsia, 1, PenStyle::Solid});
    // The supply paths are drawn before the body and pins, so these cover the path ends.
    if (const auto p = supplyPath(chip, true, d.gndRow); !p.empty()) c.polyline(pixels(v, p));
    c.setPen({colors::Maroon, 1, PenStyle::Solid});
    if (const auto p = supplyPath(chip, false, d.gndRow); !p.empty()) c.polyline(pixels(v, p));

    if (!pictured) c.fillRect(body, colors::White);
    c.setPen({colors::Blue, 2, PenStyle::Solid});
    c.setBrush({colors::White, false});
    c.rectangle(body);

    c.setPen({colors::Black, 1, PenStyle::Solid});
    c.setBrush({colors::White, true});
    for (int k = 1; k <= n; ++k) {
        c.rectangle(pixelRect(v, pinSquare(chip, k)));
        c.rectangle(pixelRect(v, pinSquare(chip, pinOfSlot(chip, k, true))));
    }

    // Pin 1's mark and the notch on the left edge.
    c.setPen({colors::Blue, 1, PenStyle::Solid});
    c.setBrush({colors::White, false});
    // The pin-1 mark sits 1.5 grid units right of and 6.5 below the body's top-left corner.
    const Point mark = pixel(v, chip.x + 3LL * kFine / 2, chip.y + 13LL * kFine / 2);
    const int r = std::max(1, s * 2 / 5);
    c.ellipse({mark.x - r, mark.y - r, mark.x + r + 1, mark.y + r + 1});
    const int midY = (body.top + body.bottom) / 2;
    // A half circle of radius s, centred on the left edge at mid height, from s below to s above.
    c.arc({body.left - s, midY - s, body.left + s + 1, midY + s + 1}, {body.left, midY + s},
          {body.left, midY - s});

    // At the smallest scale the name is drawn even over a picture.
    if (!pictured || s == kScales[0]) {
        const Font f = chipNameFont(s);
        c.setFont(f);
        // A 4-pair (8-pin) chip's name starts 2 grid units in, any other 3.
        const int left = body.left + (chip.pinPairs == 4 ? 2 : 3) * s;
        c.text({left, midY - c.textHeight(chip.name) / 2}, chip.name);
    }
}

void drawComponent(Canvas& c, const WireComp& comp, const WireView& v) {
    const Axis ax{pixel(v, comp.x, comp.y), v.scale, comp.direction};
    drawComponentBody(c, ax, comp.kind);
    Font f = textFont(comp.valueFont, v.scale);
    c.setFont(f);
    c.text(labelPoint(ax.centre, comp, v.scale), comp.value);
}

void drawTerminal(Canvas& c, const WireTerm& t, const WireView& v) {
    const Point p = pixel(v, t.x, t.y);
    if (t.isJoiner()) {
        const int r = joinerRadius(v.scale);
        c.setPen({colors::Green, 1, PenStyle::Solid});
        c.setBrush({colors::Green, true});
        c.ellipse({p.x - r, p.y - r, p.x + r + 1, p.y + r + 1});
        return;
    }
    const int s = v.scale;
    c.setPen({colors::Maroon, 2, PenStyle::Solid});
    c.setBrush({colors::White, true});
    c.ellipse({p.x - s, p.y - s, p.x + s + 1, p.y + s + 1});
    c.setFont(terminalFont(t.nameFont, s));
    c.text(pixel(v, static_cast<long long>(t.x) + t.labelDx, static_cast<long long>(t.y) + t.labelDy),
           t.name);
}

void drawDiagram(Canvas& c, const Diagram& d, const DrawOptions& o, const Overlay& overlay) {
    const WireView& v = o.view;
    // Scales outside 1..64 draw nothing at all, not even the background.
    if (v.scale <= 0 || v.scale > 64) return;
    c.fillRect({0, 0, o.width, o.height}, colors::White);
    if (o.grid) drawGrid(c, o);

    // Pictures go in before the wires, so every other layer draws over them.
    if (o.internal) {
        for (const WireChip& chip : d.chips) {
            const std::string name = internalPictureName(chip.name, v.scale);
            if (!name.empty()) drawSchematicPicture(c, name, pixel(v, chip.x, chip.y));
        }
    }

    // The wire pen is set once, and drawWire leaves it in place for every wire.
    c.setPen(wirePen(v.scale));
    for (const WireLine& w : d.wires) drawWire(c, v, w);

    drawRails(c, d, v, o.width);
    for (const WireChip& chip : d.chips) drawChip(c, chip, d, v, o.internal);
    for (const WireComp& comp : d.comps) drawComponent(c, comp, v);
    for (const WireTerm& t : d.terms) drawTerminal(c, t, v);
    for (const WireText& t : d.texts) {
        c.setFont(textFont(t.font, v.scale));
        c.text(pixel(v, t.x, t.y), t.text);
    }

    drawSelection(c, d, v, overlay.selected);
    if (overlay.wire) drawWireInProgress(c, v, *overlay.wire);
    if (overlay.dragOutline) {
        c.setPen({colors::Black, 1, PenStyle::Dot});
        c.setBrush({colors::White, false});
        c.rectangle(*overlay.dragOutline);
    }
    if (overlay.dragRailY) {
        c.setPen({colors::Black, 1, PenStyle::Dot});
        c.moveLine(0, *overlay.dragRailY, o.width, *overlay.dragRailY);
    }
    drawFlash(c, d, v, overlay.flash);
}

// Same font and anchor as drawTerminal, so the box matches the drawn name. The metrics canvas is
// left with this font set.
Rect terminalNameBox(Canvas& metrics, const WireTerm& t, const WireView& v) {
    metrics.setFont(terminalFont(t.nameFont, v.scale));
    const Point p =
        pixel(v, static_cast<long long>(t.x) + t.labelDx, static_cast<long long>(t.y) + t.labelDy);
    return {p.x, p.y, p.x + metrics.textWidth(t.name), p.y + metrics.textHeight(t.name)};
}

// Uses the same offset rule as drawComponent, so the box matches the drawn label.
Rect componentLabelBox(Canvas& metrics, const WireComp& c, const WireView& v) {
    metrics.setFont(textFont(c.valueFont, v.scale));
    const Point p = labelPoint(pixel(v, c.x, c.y), c, v.scale);
    return {p.x, p.y, p.x + metrics.textWidth(c.value), p.y + metrics.textHeight(c.value)};
}

Rect textBox(Canvas& metrics, const WireText& t, const WireView& v) {
    metrics.setFont(textFont(t.font, v.scale));
    const Point p = pixel(v, t.x, t.y);
    return {p.x, p.y, p.x + metrics.textWidth(t.text), p.y + metrics.textHeight(t.text)};
}

// A component's outline is the rotated 8 by 4 grid-unit box around its centre. A terminal's is the
// square its circle or joiner dot fills. A wire's is the bounding box of its points plus one
// pixel. Any ref outside the diagram gives an empty Rect.
Rect itemOutline(Canvas& metrics, const Diagram& d, const WireView& v, ItemRef ref) {
    if (!holds(d, ref)) return {};
    const auto i = static_cast<std::size_t>(ref.index);
    const int s = v.scale;
    switch (ref.kind) {
        case ItemKind::Chip:
            return pixelRect(v, chipOutline(d.chips[i]));
        case ItemKind::Comp: {
            const WireComp& c = d.comps[i];
            const Axis ax{pixel(v, c.x, c.y), s, c.direction};
            return ax.box(-4, -2, 4, 2);
        }
        case ItemKind::Term: {
            const WireTerm& t = d.terms[i];
            const int r = t.isJoiner() ? joinerRadius(s) : s;
            const Point p = pixel(v, t.x, t.y);
            return {p.x - r, p.y - r, p.x + r + 1, p.y + r + 1};
        }
        case ItemKind::Wire: {
            const auto pts = pixels(v, d.wires[i].points);
            if (pts.empty()) return {};
            Rect r{pts[0].x, pts[0].y, pts[0].x + 1, pts[0].y + 1};
            for (const Point& p : pts) {
                r.left = std::min(r.left, p.x);
                r.top = std::min(r.top, p.y);
                r.right = std::max(r.right, p.x + 1);
                r.bottom = std::max(r.bottom, p.y + 1);
            }
            return r;
        }
        case ItemKind::Text:
            return textBox(metrics, d.texts[i], v);
        case ItemKind::None:
            break;
    }
    return {};
}

// The drawing runs with default options: no grid and no overlay. An empty extent gives a zero
// size.
PictureSize pictureSize(Canvas& metrics, const Diagram& d, int scale, bool internal) {
    corvessa::ExtentCanvas extent(metrics);
    DrawOptions o;
    o.view.scale = scale;
    o.internal = internal;
    drawDiagram(extent, d, o);
    const auto box = extent.extent();
    if (!box) return {};
    // Text is measured by its advance; a glyph's ink may reach a pixel or two beyond it.
    constexpr int kInkMargin = 2;
    // Negative right or bottom edges are clamped to zero.
    return {std::max(0, box->right + kInkMargin), std::max(0, box->bottom + kInkMargin)};
}

// The picture is drawn with the view's defaults apart from the scale, at the size pictureSize
// measured, with the grid optional.
void drawPicture(Canvas& canvas, const Diagram& d, int scale, bool internal, bool grid, PictureSize size) {
    DrawOptions o;
    o.view.scale = scale;
    o.width = size.width;
    o.height = size.height;
    o.internal = internal;
    o.grid = grid;
    drawDiagram(canvas, d, o);
}

}  // namespace lintrove

/*
 * Draws the hint window's pictures on demand, by name, and caches them. pelicorPicture looks the
 * name up in a static cache. On a miss, makePicture sends the name to a builder; unknown names
 * fall back to the shared pictures. Each builder hands a drawing lambda to small or wide, and
 * drawn runs that lambda on a paper-filled image through a canvas, then adds the grey frame. The
 * helpers between them (wires, junctions, Gate, buttons, rails, the multiplexer) give the pictures
 * the colours and shapes of the document windows. Whatever the lookup yields is cached, so each
 * name is built at most once.
 */
#include "pelicor/app/ui/pictures.h"

#include "common/model/gate_symbols.h"
#include "common/ui/qpainter_canvas.h"
#include "common/ui/shared_pictures.h"
#include "pelicor/app/model/hint_topics.h"
#include "pelicor/core/equation.h"
#include "pelicor/views/model/equation_drawing.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace pelicor {

namespace {

using corvessa::Canvas;
using corvessa::Color;
using corvessa::GateKind;
using corvessa::GateStyle;
using corvessa::Point;
using corvessa::Rect;
namespace colors = corvessa::colors;

// The hint window's pictures sit on a pale paper with a grey frame, as the shared ones do.
constexpr Color kPaper{255, 255, 235};
// Side in pixels of the square pictures that small makes.
constexpr int kSmall = 43;
// The wide pictures take their width and height from the hint window's wide picture place, so they
// fill that rectangle exactly.
constexpr int kWideWidth = kHintWidePicturePlace.right - kHintWidePicturePlace.left;
constexpr int kWideHeight = kHintWidePicturePlace.bottom - kHintWidePicturePlace.top;

using Drawing = std::function<void(Canvas&)>;

// A picture of width by height pixels (times scale), drawn through the canvas in unscaled units.
QPixmap drawn(int width, int height, const Drawing& draw, int scale = 1) {
    // The image is width·scale by height·scale, while the drawing keeps unscaled units (scale 2
    // with kSmall 43 gives 86 by 86). An RGB32 image has no alpha, so the paper fill makes every
    // pixel opaque before anything is drawn.
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.fill(corvessa::toQColor(kPaper));
    {
        // The painter lives in its own block, so it has finished with the image before the image
        // is turned into a pixmap.
        QPainter painter(&image);
        painter.scale(scale, scale);
        corvessa::QPainterCanvas canvas(painter);
        draw(canvas);
        // The frame is drawn after the picture, so it sits over anything drawn at the edges. Its
        // unfilled brush draws only the outline and keeps the picture inside.
        canvas.setPen({colors::Gray, 1});
        canvas.setBrush({kPaper, false});
        canvas.rectangle({0, 0, width, height});
    }
    return QPixmap::fromImage(image);
}

QPixmap small(const Drawing& draw) {
    return drawn(kSmall, kSmall, draw);
}

QPixmap wide(const Drawing& draw) {
    return drawn(kWideWidth, kWideHeight, draw);
}

// ---- Drawing helpers -----------------------------------------------------------------------------

void write(Canvas& c, Point at, const std::string& text, Color color, int points, bool bold = true,
           const char* family = "Times New Roman") {
    c.setFont({family, points, bold, false, false, color});
    c.text(at, text);
}

// Text centred on x.
void writeCentred(Canvas& c, int x, int y, const std::string& text, Color color, int points,
                  bool bold = true) {
    c.setFont({"Times New Roman", points, bold, false, false, color});
    // The font is set before textWidth so the width is measured in the font that will draw. A text
    // 10 pixels wide centred on x 20 starts at 15.
    c.text({x - c.textWidth(text) / 2, y}, text);
}

void wire(Canvas& c, const std::vector<Point>& points, Color color = colors::Green) {
    c.setPen({color, 1});
    c.polyline(points);
}

void dashed(Canvas& c, Point from, Point to, Color color = colors::Green) {
    c.setPen({color, 1, corvessa::PenStyle::Dash});
    c.line(from, to);
}

// The small square where a wire leaves a rail, or where a branch leaves its trunk.
void junction(Canvas& c, Point p, Color color = colors::Green) {
    // The square reaches from one pixel left of and above p to two pixels right of and below it,
    // so it sits on p.
    c.fillRect({p.x - 1, p.y - 1, p.x + 2, p.y + 2}, color);
}

void light(Canvas& c, Point centre, int radius, Color color) {
    c.setPen({colors::Black, 1});
    c.setBrush({color, true});
    // The box runs from centre−radius to centre+radius+1, which is 2·radius+1 across and even on
    // both sides of the centre pixel.
    c.ellipse({centre.x - radius, centre.y - radius, centre.x + radius + 1, centre.y + radius + 1});
}

// A gate placed by its input side and top in pixels, at a unit of pixels per gate unit.
struct Gate {
    GateKind kind;
    int x;
    int top;
    int unit;

    // Passes x divided by unit, together with unit, top and unit again. Only x is given in gate
    // units; top stays in pixels.
    corvessa::GateFrame frame() const { return {static_cast<double>(x) / unit, unit, top, unit}; }
    // Input pin i (1-based) of n wired inputs, on the curved back for the OR shapes.
    Point in(int i, int n) const {
        // Pins sit at odd halves of unit/n below top. With top 3, unit 5 and n 2, pin 1 is at
        // 3+lround(2.5)=6 and pin 2 at 3+lround(7.5)=11.
        const int y = top + static_cast<int>(std::lround((2.0 * i - 1) * unit / n));
        const corvessa::GateBody body = corvessa::gateBody(kind);
        const bool curved = body == corvessa::GateBody::Or || body == corvessa::GateBody::Xor;
        // On the OR and XOR bodies, a pin moves right by 0.35 units so the wire meets the curved
        // back (unit 5 gives lround(1.75)=2 pixels).
        return {x + (curved ? static_cast<int>(std::lround(0.35 * unit)) : 0), y};
    }
    Point out() const { return corvessa::gateOutputPoint(kind, frame()); }
    // The body is filled with paper, so it covers the ends of any wire drawn earlier. That is why
    // every picture draws its wires before its gates.
    void draw(Canvas& c, Color ink = colors::Navy, GateStyle style = GateStyle::Distinctive) const {
        c.setPen({ink, 1});
        c.setBrush({kPaper, true});
        corvessa::drawGate(c, kind, frame(), style);
    }
};

// A tool-bar button: a silver face, light edges top and left, dark ones bottom and right (the
// other way round when it is down).
void button(Canvas& c, Rect r, bool down = false) {
    c.fillRect(r, colors::Silver);
    const Color light = down ? colors::Gray : colors::White;
    const Color dark = down ? colors::White : colors::Gray;
    c.setPen({light, 1});
    // The edges use right−1 and bottom−1, so the lines stay inside the face that fillRect painted.
    c.line({r.left, r.bottom - 1}, {r.left, r.top});
    c.line({r.left, r.top}, {r.right - 1, r.top});
    c.setPen({dark, 1});
    c.line({r.right - 1, r.top}, {r.right - 1, r.bottom - 1});
    c.line({r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1});
}

// The mouse pointer with its tip at p.
void pointer(Canvas& c, Point p) {
    // Offsets from the tip of the outline of the pointer's arrow.
    const int shape[][2] = {{0, 0}, {0, 13}, {3, 10}, {5, 15}, {7, 14}, {5, 9}, {9, 9}};
    std::vector<Point> pts;
    for (const auto& q : shape) pts.push_back({p.x + q[0], p.y + q[1]});
    c.setPen({colors::Black, 1});
    c.setBrush({colors::White, true});
    c.polygon(pts);
}

// A small arrow head at tip, pointing from `from`.
void arrowHead(Canvas& c, Point tip, Point from, int size, Color color) {
    // u is the unit direction from `from` to tip. The base point lies size pixels back along u,
    // and the two back corners lie half a size to either side of it, across u. For tip (10,0),
    // from (0,0) and size 4, the base is (6,0) and the corners are (6,2) and (6,−2).
    const double dx = tip.x - from.x;
    const double dy = tip.y - from.y;
    const double len = std::hypot(dx, dy);
    const double ux = dx / len;
    const double uy = dy / len;
    const double bx = tip.x - ux * size;
    const double by = tip.y - uy * size;
    const double half = size * 0.5;
    c.setPen({color, 1});
    c.setBrush({color, true});
    c.polygon(
        {tip,
         {static_cast<int>(std::lround(bx - uy * half)), static_cast<int>(std::lround(by + ux * half))},
         {static_cast<int>(std::lround(bx + uy * half)), static_cast<int>(std::lround(by - ux * half))}});
}

// The shaft is drawn first, so the filled head covers its end.
void arrow(Canvas& c, Point from, Point to, Color color, int head = 5) {
    c.setPen({color, 1});
    c.line(from, to);
    arrowHead(c, to, from, head, color);
}

// A red cross, two pixels wide.
void cross(Canvas& c, Rect r) {
    c.setPen({colors::Red, 2});
    c.line({r.left, r.top}, {r.right, r.bottom});
    c.line({r.right, r.top}, {r.left, r.bottom});
}

// A vertical input rail with its name above it.
void rail(Canvas& c, int x, int top, int bottom, const std::string& name, Color color = colors::Green) {
    c.setPen({color, 1});
    c.line({x, top}, {x, bottom});
    // An empty name draws no label; the unnamed rails in wireCorners and the pictures after it use
    // this. A name is centred one pixel right of the rail and ten pixels above its top.
    if (!name.empty()) writeCentred(c, x + 1, top - 10, name, colors::Navy, 6);
}

// The logic tracer's input switch: a silver box with the value and its light.
void traceSwitch(Canvas& c, Rect r, int value) {
    c.setPen({colors::Gray, 1});
    c.setBrush({colors::Silver, true});
    c.rectangle(r);
    // Any nonzero value shows "1" with a green light; zero shows "0" with a red light. The text is
    // centred as if 11 pixels high, and the light sits 6 pixels in from the right edge.
    write(c, {r.left + 3, r.top + (r.height() - 11) / 2}, value ? "1" : "0", colors::Black, 8);
    light(c, {r.right - 6, r.top + r.height() / 2}, 3, value ? colors::Green : colors::Red);
}

// Pieces of text written one after the other; returns the x after the last.
int writeRun(Canvas& c, Point at, const std::vector<std::pair<std::string, bool>>& pieces, Color color,
             int points) {
    // The font of each piece is set before its width is measured, so x moves on by exactly what
    // was drawn. Symbol pieces are two points smaller, not bold and set 2 pixels lower. The
    // returned x is where a following run or bar should start.
    int x = at.x;
    for (const auto& [text, symbol] : pieces) {
        c.setFont({symbol ? "Symbol" : "Times New Roman", symbol ? points - 2 : points, !symbol, false,
                   symbol, color});
        c.text({x, at.y + (symbol ? 2 : 0)}, text);
        x += c.textWidth(text);
    }
    return x;
}

// An inversion bar over [left, right) at y, red and two pixels wide as the equation window draws it.
void bar(Canvas& c, int left, int right, int y) {
    // Pen width 2, as the equation window draws its bars.
    c.setPen({colors::Red, 2});
    c.line({left, y}, {right, y});
}

// A small truth table of two inputs: the names, then rows 0 to 3 with the given output codes;
// step is the distance between the columns' centres.
void miniTable(Canvas& c, int x, int y, int pitch, int step, const char* codes, int points) {
    // Columns left to right: B half a step in, A one step further, the vertical rule, then Z. With
    // x 1 and step 5: b=4, a=9, rule=13, z=17.
    const int b = x + step / 2 + 1;
    const int a = b + step;
    const int rule = a + step / 2 + 2;
    const int z = rule + step / 2 + 2;
    writeCentred(c, b, y, "B", colors::Blue, points);
    writeCentred(c, a, y, "A", colors::Blue, points);
    writeCentred(c, z, y, "Z", colors::Blue, points);
    c.setPen({colors::Green, 1});
    // A horizontal rule under the names runs half a step past Z, and a vertical rule spans the
    // header and the four rows.
    c.line({x, y + pitch}, {z + step / 2 + 1, y + pitch});
    c.line({rule, y + 1}, {rule, y + 5 * pitch});
    for (int r = 0; r < 4; ++r) {
        const int ty = y + (r + 1) * pitch;
        // Row r shows B as bit 1 and A as bit 0, so the rows read 00, 01, 10, 11. codes must hold
        // at least four characters; a '0' output is grey.
        writeCentred(c, b, ty, (r & 2) ? "1" : "0", colors::Navy, points);
        writeCentred(c, a, ty, (r & 1) ? "1" : "0", colors::Navy, points);
        const std::string code(1, codes[r]);
        writeCentred(c, z, ty, code, code == "0" ? colors::Gray : colors::Navy, points);
    }
}

// A multiplexer as the multiplexer window draws it: the variable rail (navy), its inverted rail
// (fuchsia), +5V (red) and 0V (black) on the left, each data input wired to one of them, the body
// filled aqua. wiring holds a source per data input: 1 variable, 2 inverted, 3 +5V, 4 0V.
struct MuxLayout {
    // Fields in pixels; body is the aqua box and the wires end at its left edge.
    int railD, railNotD, rail5V, rail0V;  // rail x
    int railTop, railBottom;
    int firstRow, pitch;  // y of data input 0, and between rows
    Rect body;
};

// wiring holds one entry for each of the eight data inputs; labels adds the D, +5V and 0V names at
// y 0. The inverted rail gets no label.
void drawMux(Canvas& c, const MuxLayout& m, const int (&wiring)[8], bool labels) {
    const Color railColours[] = {colors::Navy, colors::Fuchsia, colors::Red, colors::Black};
    const int railX[] = {m.railD, m.railNotD, m.rail5V, m.rail0V};
    if (labels) {
        writeCentred(c, m.railD, 0, "D", colors::Navy, 6);
        writeCentred(c, m.rail5V, 0, "+5V", colors::Red, 6);
        writeCentred(c, m.rail0V, 0, "0V", colors::Black, 6);
    }
    c.setPen({colors::Navy, 1});
    c.line({m.railD, m.railTop}, {m.railD, m.railBottom});
    // The inverted rail is fed from the variable's rail through an inverter.
    const int feed = m.railTop + 2;
    c.setPen({colors::Fuchsia, 1});
    c.line({m.railD, feed}, {m.railNotD, feed});
    c.setBrush({kPaper, true});
    // The inverter's unit follows the row pitch and is at least 3: pitch 6 gives 5, pitch 4 gives
    // 3.
    const int unit = std::max(3, m.pitch - 1);
    corvessa::drawRailInverter(c, {static_cast<double>(m.railNotD) / unit, unit, feed, unit});
    c.setPen({colors::Fuchsia, 1});
    // The inverted rail goes on below the inverter from feed+unit+unit/2; with unit 5 and feed 12
    // that is y 19.
    c.line({m.railNotD, feed + unit + unit / 2}, {m.railNotD, m.railBottom});
    c.setPen({colors::Red, 1});
    c.line({m.rail5V, m.railTop}, {m.rail5V, m.railBottom});
    c.setPen({colors::Black, 1});
    c.line({m.rail0V, m.railTop}, {m.rail0V, m.railBottom});
    // The ground symbol under the 0V rail.
    for (int k = 0; k < 3; ++k)
        c.line({m.rail0V - 4 + k, m.railBottom + 2 * k}, {m.rail0V + 5 - k, m.railBottom + 2 * k});
    // Each of the three ground lines is 2 pixels lower and one pixel shorter at each end than the
    // one above: offsets −4..+5, then −3..+4, then −2..+3.
    for (int k = 0; k < 8; ++k) {
        const int source = wiring[k];
        // Any source outside 1..4 leaves its input unwired; muxWire uses −1 for this.
        if (source < 1 || source > 4) continue;
        // Input k lies at firstRow+k·pitch, and its wire runs from the chosen rail to the body's
        // left edge, with a junction on the rail.
        const int y = m.firstRow + k * m.pitch;
        const int x = railX[source - 1];
        c.setPen({railColours[source - 1], 1});
        c.line({x, y}, {m.body.left, y});
        junction(c, {x, y}, railColours[source - 1]);
    }
    // The body is drawn last and filled, so it covers the ends of the data wires.
    c.setPen({colors::Black, 1});
    c.setBrush({colors::Aqua, true});
    c.rectangle(m.body);
}

// ---- The pictures by name --------------------------------------------------------------------------

// The program: a gate, its equation and its truth table's output column.
void drawProgram(Canvas& c) {
    // The gate at top 3 with unit 5 puts its pins at y 6 and 11, and the A and B labels and their
    // wires line up with them.
    const Gate g{GateKind::And, 12, 3, 5};
    write(c, {2, 0}, "A", colors::Navy, 6);
    write(c, {2, 7}, "B", colors::Navy, 6);
    wire(c, {{8, g.in(1, 2).y}, g.in(1, 2)});
    wire(c, {{8, g.in(2, 2).y}, g.in(2, 2)});
    const Point out = g.out();
    wire(c, {out, {out.x + 5, out.y}});
    g.draw(c);
    write(c, {out.x + 6, out.y - 5}, "Z", colors::Navy, 6);
    writeRun(c, {4, 15}, {{"Z=A", false}, {"\x95", false}, {"B", false}}, colors::Blue, 9);
    // The output column of the truth table, rows 0 to 3.
    const char* codes = "0001";
    // The cells are 10 wide and 9 apart, so neighbouring cells share a border. Only row 3, the one
    // true output, is navy.
    for (int k = 0; k < 4; ++k) {
        const Rect cell{3 + 9 * k, 30, 3 + 9 * k + 10, 41};
        c.setPen({colors::Green, 1});
        c.setBrush({colors::White, true});
        c.rectangle(cell);
        writeCentred(c, cell.left + 5, 30, std::string(1, codes[k]), k == 3 ? colors::Navy : colors::Gray, 7);
    }
}

// Rails B at x 4 and A at x 10. The AND takes B and A; its output doglegs one pixel right and down
// to the OR's first input, and the OR's second input also comes from A.
QPixmap digitalCircuit() {
    return small([](Canvas& c) {
        rail(c, 4, 11, 41, "B");
        rail(c, 10, 11, 41, "A");
        const Gate andGate{GateKind::And, 14, 12, 4};
        const Gate orGate{GateKind::Or, 27, 24, 4};
        wire(c, {{4, andGate.in(1, 2).y}, andGate.in(1, 2)});
        wire(c, {{10, andGate.in(2, 2).y}, andGate.in(2, 2)});
        const Point o = andGate.out();
        wire(c, {o, {o.x + 1, o.y}, {o.x + 1, orGate.in(1, 2).y}, orGate.in(1, 2)});
        wire(c, {{10, orGate.in(2, 2).y}, orGate.in(2, 2)});
        junction(c, {4, andGate.in(1, 2).y});
        junction(c, {10, andGate.in(2, 2).y});
        junction(c, {10, orGate.in(2, 2).y});
        andGate.draw(c);
        orGate.draw(c);
        const Point z = orGate.out();
        wire(c, {z, {41, z.y}});
        write(c, {36, z.y - 10}, "Z", colors::Navy, 6);
    });
}

QPixmap variables() {
    return small([](Canvas& c) {
        // The inputs' names in their order, and after the swap: D and A trade places, C and B.
        const char* names[] = {"D", "C", "B", "A"};
        // Name k goes at 7+9k on the top line and at 7+9(3−k) on the lower one, so the order is
        // mirrored: D moves from 7 to 34 and A from 34 to 7.
        for (int k = 0; k < 4; ++k) {
            const int x = 7 + 9 * k;
            const int to = 7 + 9 * (3 - k);
            writeCentred(c, x + 1, 1, names[k], colors::Navy, 8);
            writeCentred(c, to + 1, 29, names[k], colors::Navy, 8);
        }
        // A maroon line with a head at each end, drawn under the swapped names.
        c.setPen({colors::Maroon, 1});
        c.line({9, 21}, {34, 21});
        arrowHead(c, {5, 21}, {20, 21}, 4, colors::Maroon);
        arrowHead(c, {38, 21}, {20, 21}, 4, colors::Maroon);
    });
}

QPixmap selectGate() {
    return small([](Canvas& c) {
        const GateKind kinds[] = {GateKind::Not, GateKind::And, GateKind::Or};
        // Three 13-pixel buttons (NOT, AND, OR), the middle one drawn pressed, each holding its
        // gate at unit 3.
        for (int k = 0; k < 3; ++k) {
            const Rect r{2 + 13 * k, 2, 2 + 13 * k + 13, 15};
            button(c, r, k == 1);
            Gate{kinds[k], r.left + 2, r.top + 3, 3}.draw(c, colors::Navy);
        }
        // The grid the gate is placed on.
        for (int y = 20; y < 42; y += 5)
            for (int x = 3; x < 42; x += 5) c.fillRect({x, y, x + 1, y + 1}, colors::Silver);
        const Gate placed{GateKind::And, 8, 24, 5};
        wire(c, {{3, placed.in(1, 2).y}, placed.in(1, 2)});
        wire(c, {{3, placed.in(2, 2).y}, placed.in(2, 2)});
        placed.draw(c);
        pointer(c, {24, 26});
    });
}

QPixmap moveGate() {
    return small([](Canvas& c) {
        const Gate from{GateKind::And, 4, 4, 5};
        const Gate to{GateKind::And, 22, 24, 5};
        // The gate's old place is a silver ghost; the new one is drawn after its wires so it
        // covers their ends.
        from.draw(c, colors::Silver);
        // The wires follow the gate to its new place.
        wire(c, {{1, 29}, {16, 29}, {16, to.in(1, 2).y}, to.in(1, 2)});
        wire(c, {{1, to.in(2, 2).y}, to.in(2, 2)});
        to.draw(c);
        arrow(c, {17, 12}, {24, 20}, colors::Maroon);
    });
}

QPixmap startWire() {
    return small([](Canvas& c) {
        rail(c, 6, 12, 41, "A");
        wire(c, {{6, 24}, {30, 24}});
        junction(c, {6, 24});
        // The connect tool's button.
        const Rect b{26, 2, 41, 17};
        // The connect tool's button, drawn pressed; the pointer sits on the junction where the
        // wire leaves rail A.
        button(c, b, true);
        wire(c, {{29, 6}, {33, 6}, {33, 13}, {38, 13}});
        pointer(c, {7, 25});
    });
}

QPixmap wireCorners() {
    return small([](Canvas& c) {
        rail(c, 4, 3, 41, "");
        // The wire turns at three corners, each marked with a navy square. A dashed piece runs on
        // past the last point.
        wire(c, {{4, 8}, {16, 8}, {16, 20}, {28, 20}, {28, 32}});
        junction(c, {4, 8});
        for (const Point p : {Point{16, 8}, Point{16, 20}, Point{28, 20}}) junction(c, p, colors::Navy);
        dashed(c, {28, 32}, {40, 32}, colors::Green);
        junction(c, {28, 32}, colors::Navy);
    });
}

QPixmap endWire() {
    return small([](Canvas& c) {
        rail(c, 4, 3, 41, "");
        const Gate g{GateKind::And, 22, 10, 6};
        wire(c, {{4, g.in(1, 2).y}, g.in(1, 2)});
        // The second input starts lower on the rail and doglegs through x 14 up to its pin.
        wire(c, {{4, 34}, {14, 34}, {14, g.in(2, 2).y}, g.in(2, 2)});
        junction(c, {4, g.in(1, 2).y});
        junction(c, {4, 34});
        g.draw(c);
        wire(c, {g.out(), {41, g.out().y}});
        pointer(c, {21, 24});
    });
}

QPixmap branchWire() {
    return small([](Canvas& c) {
        rail(c, 3, 3, 41, "");
        rail(c, 8, 3, 41, "");
        const Gate andGate{GateKind::And, 24, 9, 5};
        const Gate notGate{GateKind::Not, 24, 28, 4};
        wire(c, {{8, andGate.in(1, 2).y}, andGate.in(1, 2)});
        wire(c, {{3, andGate.in(2, 2).y}, andGate.in(2, 2)});
        // The branch leaves the AND's first input wire at x 15 and runs down to the NOT's only pin
        // (in(1,1)). Its navy square tells it apart from the green rail junctions.
        wire(c, {{15, andGate.in(1, 2).y}, {15, notGate.in(1, 1).y}, notGate.in(1, 1)});
        junction(c, {8, andGate.in(1, 2).y});
        junction(c, {3, andGate.in(2, 2).y});
        junction(c, {15, andGate.in(1, 2).y}, colors::Navy);
        andGate.draw(c);
        notGate.draw(c);
        wire(c, {andGate.out(), {41, andGate.out().y}});
        wire(c, {notGate.out(), {41, notGate.out().y}});
    });
}

QPixmap abandonWire() {
    return small([](Canvas& c) {
        rail(c, 4, 3, 41, "");
        wire(c, {{4, 8}, {20, 8}, {20, 20}});
        junction(c, {4, 8});
        // The wire ends in a dashed piece beside an Esc key. The key is a raised button, then
        // outlined in black with an unfilled brush.
        dashed(c, {20, 20}, {38, 20}, colors::Green);
        const Rect key{12, 27, 40, 41};
        button(c, key);
        c.setPen({colors::Black, 1});
        c.setBrush({colors::Silver, false});
        c.rectangle(key);
        writeCentred(c, 26, 28, "Esc", colors::Black, 7, false);
    });
}

QPixmap selectThings() {
    return small([](Canvas& c) {
        const Gate g{GateKind::And, 12, 6, 6};
        wire(c, {{1, g.in(1, 2).y}, g.in(1, 2)});
        wire(c, {{1, g.in(2, 2).y}, g.in(2, 2)});
        wire(c, {g.out(), {41, g.out().y}});
        // The high-lighted gate and wire.
        g.draw(c, colors::Red);
        wire(c, {{1, 30}, {30, 30}, {30, 41}}, colors::Red);
        c.setPen({colors::Red, 1});
        c.line({1, 31}, {29, 31});
        pointer(c, {19, 14});
    });
}

QPixmap deleteThings() {
    return small([](Canvas& c) {
        const Gate g{GateKind::Or, 5, 5, 5};
        wire(c, {{1, g.in(1, 2).y}, g.in(1, 2)}, colors::Red);
        wire(c, {{1, g.in(2, 2).y}, g.in(2, 2)}, colors::Red);
        // The selected gate and its wires are red, beside a button marked with the red cross.
        g.draw(c, colors::Red);
        const Rect b{21, 21, 41, 41};
        button(c, b);
        cross(c, {25, 25, 36, 36});
    });
}

QPixmap placeText() {
    return small([](Canvas& c) {
        const Rect b{2, 2, 18, 18};
        // The pressed text tool, a text with a caret line and the dotted box around the placed
        // text.
        button(c, b, true);
        writeCentred(c, 10, 2, "T", colors::Black, 9);
        write(c, {6, 21}, "Abc", colors::Navy, 11);
        c.setPen({colors::Black, 1});
        c.line({33, 22}, {33, 37});
        c.setPen({colors::Gray, 1, corvessa::PenStyle::Dot});
        c.setBrush({kPaper, false});
        c.rectangle({4, 20, 36, 39});
    });
}

QPixmap gateStyles() {
    return small([](Canvas& c) {
        // The same AND twice, shapes on top and rectangular below, each numbered in maroon.
        const Gate shaped{GateKind::And, 6, 4, 5};
        const Gate boxed{GateKind::And, 6, 24, 5};
        for (const Gate& g : {shaped, boxed}) {
            wire(c, {{1, g.in(1, 2).y}, g.in(1, 2)});
            wire(c, {{1, g.in(2, 2).y}, g.in(2, 2)});
            wire(c, {g.out(), {26, g.out().y}});
        }
        shaped.draw(c);
        boxed.draw(c, colors::Navy, GateStyle::Rectangular);
        // The gate numbers.
        write(c, {29, 3}, "1", colors::Maroon, 9);
        write(c, {29, 23}, "2", colors::Maroon, 9);
    });
}

QPixmap circuitErrors() {
    return small([](Canvas& c) {
        write(c, {3, 1}, "Invalid", colors::Red, 7);
        write(c, {3, 10}, "Inputs", colors::Red, 7);
        const Gate g{GateKind::And, 14, 24, 6};
        // Only the first input is wired, under the red message.
        wire(c, {{1, g.in(1, 2).y}, g.in(1, 2)});
        g.draw(c);
        wire(c, {g.out(), {41, g.out().y}});
    });
}

QPixmap booleanFunction() {
    return small([](Canvas& c) {
        const Gate andGate{GateKind::And, 8, 2, 4};
        const Gate orGate{GateKind::Or, 21, 4, 4};
        wire(c, {{3, andGate.in(1, 2).y}, andGate.in(1, 2)});
        wire(c, {{3, andGate.in(2, 2).y}, andGate.in(2, 2)});
        // The AND's output doglegs through x 19 to the OR's first input; a third wire leaves at y
        // 14 and doglegs through x 18 to its second input.
        wire(c, {andGate.out(), {19, andGate.out().y}, {19, orGate.in(1, 2).y}, orGate.in(1, 2)});
        wire(c, {{3, 14}, {18, 14}, {18, orGate.in(2, 2).y}, orGate.in(2, 2)});
        andGate.draw(c);
        orGate.draw(c);
        wire(c, {orGate.out(), {37, orGate.out().y}});
        write(c, {36, orGate.out().y - 11}, "Z", colors::Navy, 6);
        write(c, {3, 17}, "Z =", colors::Navy, 8);
        writeRun(c, {5, 28}, {{"A", false}, {"\x95", false}, {"B+C", false}}, colors::Navy, 8);
    });
}

QPixmap truthTableAndMap() {
    return small([](Canvas& c) {
        miniTable(c, 1, 3, 8, 5, "0111", 6);
        // The map of the same function, B down and A across, looped in a column and a row.
        const int x0 = 21, y0 = 12, cell = 10;
        const char* cells = "0111";
        c.setPen({colors::Green, 1});
        c.setBrush({colors::White, true});
        c.rectangle({x0, y0, x0 + 2 * cell + 1, y0 + 2 * cell + 1});
        c.line({x0 + cell, y0}, {x0 + cell, y0 + 2 * cell});
        c.line({x0, y0 + cell}, {x0 + 2 * cell, y0 + cell});
        for (int r = 0; r < 2; ++r)
            for (int col = 0; col < 2; ++col) {
                const char v = cells[2 * r + col];
                writeCentred(c, x0 + cell * col + cell / 2 + 1, y0 + cell * r + 1, std::string(1, v),
                             v == '1' ? colors::Navy : colors::Gray, 6);
            }
        c.setPen({colors::Red, 1});
        c.setBrush({kPaper, false});
        // The loops are the right column (A=1) and the bottom row (B=1), drawn with an unfilled
        // brush.
        c.ellipse({x0 + cell + 1, y0 + 1, x0 + 2 * cell, y0 + 2 * cell});
        c.ellipse({x0 + 1, y0 + cell + 1, x0 + 2 * cell, y0 + 2 * cell});
    });
}

// The equation window's picture of an equation, cut to its line (bars included), on a white field.
QImage equationLine(const std::string& text, int scale) {
    // The equation is drawn at the given scale on a fixed-size white image. The copy keeps the
    // rows of copyArea and a width of displayWidth cells plus one cell (for example 10 cells of 8
    // pixels give 88).
    corvessa::ImageCanvas image(kEquationPictureWidth, kEquationPictureHeight, colors::White);
    const EquationDrawing d = drawEquation(image.canvas(), {text, kDefaultEquationNames}, scale, false);
    const Rect area = d.copyArea();
    return image.finish().copy(0, area.top, d.displayWidth * d.cellWidth + d.cellWidth, area.height());
}

QPixmap equationInput() {
    const std::string text =
        "A\x95"
        "B+[C@D]";
    const QImage line = equationLine(text, 2);
    // The equation picture is centred across the wide picture.
    const int x = (kWideWidth - line.width()) / 2;
    // x and line are captured by reference; wide runs the lambda before it returns, so both are
    // still alive.
    QPixmap pm = wide([&](Canvas& c) {
        c.setPen({colors::Gray, 1});
        c.setBrush({colors::White, true});
        // The white box leaves a margin of about 4 pixels around the equation picture; the edit
        // line sits 10 pixels below it.
        c.rectangle({x - 4, 3, x + line.width() + 4, 3 + line.height() + 4});
        // The edit line the equation is typed into, behind the output's label.
        const int editTop = 3 + line.height() + 10;
        write(c, {x - 2, editTop + 1}, "Z =", colors::Black, 9, false);
        c.setPen({colors::Gray, 1});
        c.setBrush({colors::White, true});
        c.rectangle({x + 22, editTop, x + line.width() + 4, editTop + 16});
        write(c, {x + 26, editTop + 1}, text, colors::Black, 9, false);
    });
    // The equation image is pasted onto the finished pixmap at (x, 5), inside the white box,
    // because the canvas passed to the lambda takes no image.
    QPainter painter(&pm);
    painter.drawImage(x, 5, line);
    return pm;
}

QPixmap equationButtons() {
    return small([](Canvas& c) {
        const char* labels[] = {"A", "B", "C", "+", "\x95", "@"};
        for (int k = 0; k < 6; ++k) {
            // k%3 gives the column and k/3 the row of a 3-by-2 grid of 12-pixel keys 13 apart; k=4
            // lands at {16,16,28,28}.
            const Rect r{3 + 13 * (k % 3), 3 + 13 * (k / 3), 3 + 13 * (k % 3) + 12, 3 + 13 * (k / 3) + 12};
            button(c, r);
            writeCentred(c, (r.left + r.right) / 2, r.top, labels[k], colors::Black, 7);
        }
        c.setPen({colors::Gray, 1});
        c.setBrush({colors::White, true});
        c.rectangle({3, 30, 41, 41});
        write(c, {5, 30},
              "A\x95"
              "B+C",
              colors::Black, 6, false);
    });
}

QPixmap textbookForm() {
    return small([](Canvas& c) {
        // x1 and x2 bound only the second letter, so the first bar covers just that letter, while
        // the second bar spans its whole run from 5 to x3.
        const int x1 = writeRun(c, {5, 3}, {{"A", false}, {"\x95", false}}, colors::Black, 10);
        const int x2 = writeRun(c, {x1, 3}, {{"B", false}}, colors::Black, 10);
        bar(c, x1, x2, 4);
        const int x3 = writeRun(c, {5, 23}, {{"A", false}, {"\xC5", true}, {"C", false}}, colors::Black, 10);
        bar(c, 5, x3, 24);
    });
}

QPixmap equationMux() {
    return small([](Canvas& c) {
        const int wiring[8] = {1, 4, 3, 1, 3, 4, 1, 3};
        // Labels are off, and only the D label is written afterwards.
        drawMux(c, {5, 5, 11, 16, 9, 37, 9, 4, {22, 5, 34, 42}}, wiring, false);
        writeCentred(c, 5, 0, "D", colors::Navy, 6);
        wire(c, {{34, 23}, {41, 23}}, colors::Black);
    });
}

QPixmap equationErrors() {
    return small([](Canvas& c) {
        const int x1 = writeRun(c, {6, 3}, {{"A", false}}, colors::Black, 10);
        const int x2 = writeRun(c, {x1, 3}, {{"+", false}}, colors::Black, 10);
        // The red caret is centred under the middle of the "+" piece, between x1 and x2.
        writeCentred(c, (x1 + x2) / 2, 17, "^", colors::Red, 10);
        write(c, {3, 30}, "End <+>", colors::Red, 6);
    });
}

QPixmap circuitDiagram() {
    return small([](Canvas& c) {
        rail(c, 4, 11, 41, "B");
        rail(c, 9, 11, 41, "A");
        // A red rail at x 13 is fed from rail A through the tap at y 13; the gate's second input
        // is taken from it, and the bar drawn below is over the A.
        rail(c, 13, 15, 41, "", colors::Red);
        c.setPen({colors::Red, 1});
        c.line({9, 13}, {13, 13});
        c.line({13, 13}, {13, 15});
        const Gate g{GateKind::And, 19, 14, 5};
        wire(c, {{4, g.in(1, 2).y}, g.in(1, 2)});
        wire(c, {{13, g.in(2, 2).y}, g.in(2, 2)});
        junction(c, {4, g.in(1, 2).y});
        junction(c, {13, g.in(2, 2).y}, colors::Red);
        g.draw(c);
        wire(c, {g.out(), {37, g.out().y}}, colors::Navy);
        c.setPen({colors::Navy, 1});
        c.setBrush({colors::White, true});
        // The output wire ends in a small circle just past x 36.
        c.ellipse({36, g.out().y - 2, 41, g.out().y + 3});
        write(c, {34, g.out().y - 14}, "Z", colors::Navy, 6);
        const int x1 = writeRun(c, {18, 29}, {{"B", false}, {"\x95", false}}, colors::Black, 7);
        const int x2 = writeRun(c, {x1, 29}, {{"A", false}}, colors::Black, 7);
        bar(c, x1, x2, 30);
    });
}

QPixmap truthTableInput() {
    return wide([](Canvas& c) {
        // The truth-table view of two inputs, the cursor's red frame on row 2.
        const int left = 40;
        // The truth table is shifted 40 pixels in from the left. Its rows are 11 pixels apart from
        // y 21, so the red frame at 43..55 marks row 2's output cell.
        write(c, {left + 12, 1}, "INPUTS", colors::Black, 6);
        write(c, {left + 62, 1}, "OUTPUT", colors::Black, 6);
        write(c, {left, 9}, "DEC", colors::Black, 6);
        writeCentred(c, left + 22, 9, "B", colors::Blue, 7);
        writeCentred(c, left + 38, 9, "A", colors::Blue, 7);
        writeCentred(c, left + 76, 9, "Z", colors::Blue, 7);
        const char* codes[] = {"0", "1", "X", "1"};
        for (int r = 0; r < 4; ++r) {
            const int y = 21 + 11 * r;
            writeCentred(c, left + 8, y, std::to_string(r), colors::Blue, 8);
            writeCentred(c, left + 22, y, (r & 2) ? "1" : "0", colors::Blue, 8);
            writeCentred(c, left + 38, y, (r & 1) ? "1" : "0", colors::Blue, 8);
            writeCentred(c, left + 76, y, codes[r], colors::Navy, 8);
        }
        c.setPen({colors::Green, 1});
        c.line({left - 2, 20}, {left + 92, 20});
        c.line({left - 2, 65}, {left + 92, 65});
        c.setPen({colors::Red, 2});
        c.setBrush({kPaper, false});
        c.rectangle({left + 68, 43, left + 86, 55});
        // The keys that set an output.
        const int keys = 160;
        const char* caps[] = {"1", "0", "X"};
        for (int k = 0; k < 3; ++k) {
            const Rect r{keys + 24 * k, 8, keys + 24 * k + 20, 28};
            button(c, r);
            c.setPen({colors::Black, 1});
            c.setBrush({kPaper, false});
            c.rectangle(r);
            writeCentred(c, (r.left + r.right) / 2, r.top + 3, caps[k], colors::Black, 9);
        }
        const Rect space{keys, 36, keys + 68, 56};
        button(c, space);
        c.setPen({colors::Black, 1});
        c.setBrush({kPaper, false});
        c.rectangle(space);
        writeCentred(c, keys + 34, 40, "Space", colors::Black, 8, false);
        for (int k = 0; k < 2; ++k) {
            const Rect r{keys + 80, 8 + 28 * k, keys + 100, 28 + 28 * k};
            button(c, r);
            c.setPen({colors::Black, 1});
            c.setBrush({kPaper, false});
            c.rectangle(r);
            const int cx = (r.left + r.right) / 2;
            if (k == 0)
                arrow(c, {cx, r.bottom - 5}, {cx, r.top + 4}, colors::Black, 6);
            else
                arrow(c, {cx, r.top + 4}, {cx, r.bottom - 5}, colors::Black, 6);
        }
    });
}

QPixmap outputValues() {
    return small([](Canvas& c) {
        writeCentred(c, 28, 0, "Z", colors::Blue, 7);
        const char* codes[] = {"0", "1", "X", "1"};
        for (int r = 0; r < 4; ++r) {
            const int y = 10 + 8 * r;
            writeCentred(c, 10, y, std::to_string(r), colors::Blue, 6);
            writeCentred(c, 28, y, codes[r], colors::Navy, 6);
        }
        c.setPen({colors::Green, 1});
        c.line({3, 10}, {40, 10});
        c.setPen({colors::Red, 2});
        c.setBrush({kPaper, false});
        // Rows are 8 pixels apart from y 10, so the red frame at 26..36 marks row 2's output.
        c.rectangle({21, 26, 36, 36});
    });
}

QPixmap primeLists() {
    return small([](Canvas& c) {
        // List 1 of rows 1, 3, 5, and list 2 of their combinations; the ticks mark combined terms.
        const char* list1[] = {"001", "011", "101"};
        const int rows1[] = {3, 17, 26};
        for (int k = 0; k < 3; ++k) {
            write(c, {2, rows1[k]}, list1[k], colors::Navy, 6, false, "Courier New");
            c.setPen({colors::Red, 1});
            c.line({17, rows1[k] + 4}, {18, rows1[k] + 6});
            c.line({18, rows1[k] + 6}, {21, rows1[k] + 1});
        }
        c.setPen({colors::Gray, 1});
        c.line({23, 2}, {23, 40});
        write(c, {25, 3}, "0-1", colors::Navy, 6, false, "Courier New");
        write(c, {25, 11}, "-01", colors::Navy, 6, false, "Courier New");
    });
}

QPixmap coverChart() {
    return small([](Canvas& c) {
        const char* minterms[] = {"1", "3", "5"};
        // Minterm columns 1, 3 and 5 sit at x 22, 29 and 36. "0-1" covers rows 1 and 3, and "-01"
        // covers rows 1 and 5, so the X marks land exactly there.
        for (int k = 0; k < 3; ++k) writeCentred(c, 22 + 7 * k, 2, minterms[k], colors::Black, 6);
        c.setPen({colors::Green, 1});
        c.line({2, 12}, {41, 12});
        c.line({18, 2}, {18, 41});
        c.line({2, 25}, {41, 25});
        write(c, {2, 14}, "0-1", colors::Blue, 6, false, "Courier New");
        write(c, {2, 28}, "-01", colors::Blue, 6, false, "Courier New");
        writeCentred(c, 22, 14, "X", colors::Navy, 6);
        writeCentred(c, 29, 14, "X", colors::Navy, 6);
        writeCentred(c, 22, 28, "X", colors::Navy, 6);
        writeCentred(c, 36, 28, "X", colors::Navy, 6);
        c.setPen({colors::Red, 1});
        c.setBrush({kPaper, false});
        // Each row is ringed at its name and struck through across the chart, one in red and one
        // in maroon.
        c.ellipse({0, 13, 18, 24});
        c.line({18, 19}, {41, 19});
        c.setPen({colors::Maroon, 1});
        c.ellipse({0, 27, 18, 38});
        c.line({18, 32}, {41, 32});
    });
}

// A sum of two products: two gates of the first kind into one of the second.
QPixmap twoLevel(GateKind first, GateKind second) {
    // Two first-kind gates at the same x, 20 pixels apart, feed the second-kind gate.
    return small([first, second](Canvas& c) {
        const Gate g1{first, 7, 4, 4};
        const Gate g2{first, 7, 24, 4};
        const Gate g3{second, 26, 14, 4};
        for (const Gate& g : {g1, g2}) {
            wire(c, {{2, g.in(1, 2).y}, g.in(1, 2)});
            wire(c, {{2, g.in(2, 2).y}, g.in(2, 2)});
        }
        // The channel is computed from g1 alone; g2 shares its x, so both outputs meet the same
        // channel before turning to g3's pins.
        const int channel = g1.out().x + 2;
        wire(c, {g1.out(), {channel, g1.out().y}, {channel, g3.in(1, 2).y}, g3.in(1, 2)});
        wire(c, {g2.out(), {channel, g2.out().y}, {channel, g3.in(2, 2).y}, g3.in(2, 2)});
        g1.draw(c);
        g2.draw(c);
        g3.draw(c);
        wire(c, {g3.out(), {41, g3.out().y}});
    });
}

QPixmap tableButton() {
    return small([](Canvas& c) {
        button(c, {2, 2, 41, 41});
        // A white area inside the raised button, where the table is drawn.
        c.fillRect({6, 4, 38, 40}, colors::White);
        miniTable(c, 8, 4, 7, 7, "0110", 6);
    });
}

QPixmap muxInput() {
    return wide([](Canvas& c) {
        const int dx = 40;
        const int wiring[8] = {1, 2, 3, 4, 1, 3, 4, 2};
        // Rails at 54, 68, 86 and 104; inputs run from y 12 in steps of 6 down to 54, and the body
        // spans 6..57. The unit becomes max(3,5)=5.
        const MuxLayout m{dx + 14, dx + 28, dx + 46, dx + 64, 10, 58, 12, 6, {dx + 120, 6, dx + 154, 57}};
        drawMux(c, m, wiring, true);
        writeCentred(c, m.body.left + 17, 18, "8:1", colors::Black, 8);
        writeCentred(c, m.body.left + 17, 30, "MUX", colors::Black, 8);
        wire(c, {{m.body.right, 31}, {m.body.right + 28, 31}}, colors::Black);
        write(c, {m.body.right + 31, 24}, "Z", colors::Navy, 9);
        writeCentred(c, m.body.left + 17, 57, "C  B  A", colors::Navy, 6);
        // The two ends of the data inputs.
        write(c, {m.body.left + 2, 5}, "D0", colors::Black, 5, false);
        write(c, {m.body.left + 2, 47}, "D7", colors::Black, 5, false);
    });
}

QPixmap muxWire() {
    return small([](Canvas& c) {
        // The −1 entries leave the odd inputs unwired.
        const int wiring[8] = {1, -1, 3, -1, 4, -1, 3, -1};
        drawMux(c, {5, 5, 11, 16, 9, 37, 9, 4, {26, 5, 36, 42}}, wiring, false);
        writeCentred(c, 5, 0, "D", colors::Navy, 6);
        // A wire being dragged from the inverted rail to data input 3.
        dashed(c, {5, 21}, {26, 21}, colors::Green);
        junction(c, {5, 21}, colors::Fuchsia);
    });
}

QPixmap traceCircuit() {
    return wide([](Canvas& c) {
        // The tracer's switches over the true rails, each complement rail fed through its inverter;
        // a light on each gate's output and on the output.
        const char* names[] = {"D", "C", "B", "A"};
        const int values[] = {1, 0, 1, 0};
        // The true rails are 30 pixels apart. Each complement rail runs from x+10 and y 26 down,
        // after an inverter at y 20 with unit 4, given x in gate units as (x+10)/4.
        const int rails[] = {16, 46, 76, 106};
        for (int k = 0; k < 4; ++k) {
            const int x = rails[k];
            traceSwitch(c, {x - 10, 2, x + 12, 16}, values[k]);
            write(c, {x - 9, 17}, names[k], colors::Navy, 6);
            c.setPen({colors::Green, 1});
            c.line({x, 16}, {x, 67});
            c.setPen({colors::Red, 1});
            c.line({x, 20}, {x + 10, 20});
            c.setBrush({kPaper, true});
            corvessa::drawRailInverter(c, {(x + 10) / 4.0, 4, 20, 4});
            c.setPen({colors::Red, 1});
            c.line({x + 10, 26}, {x + 10, 67});
        }
        const Gate andGate{GateKind::And, 140, 24, 6};
        const Gate orGate{GateKind::Or, 180, 38, 6};
        wire(c, {{16, andGate.in(1, 2).y}, andGate.in(1, 2)});
        wire(c, {{76, andGate.in(2, 2).y}, andGate.in(2, 2)});
        const Point a = andGate.out();
        wire(c, {a, {168, a.y}, {168, orGate.in(1, 2).y}, orGate.in(1, 2)});
        // The OR's second input comes from x 116, the complement rail of A (106+10); hence the red
        // junction.
        wire(c, {{116, orGate.in(2, 2).y}, orGate.in(2, 2)});
        junction(c, {16, andGate.in(1, 2).y});
        junction(c, {76, andGate.in(2, 2).y});
        junction(c, {116, orGate.in(2, 2).y}, colors::Red);
        const Point o = orGate.out();
        wire(c, {o, {238, o.y}});
        andGate.draw(c);
        orGate.draw(c);
        // Lamps sit 3 pixels past each gate's output, and a larger one sits at the end of the
        // output line.
        light(c, {a.x + 3, a.y}, 3, colors::Lime);
        light(c, {o.x + 3, o.y}, 3, colors::Lime);
        light(c, {243, o.y}, 4, colors::Green);
        write(c, {250, o.y - 6}, "Z OUT", colors::Navy, 7);
    });
}

QPixmap tracerIcon() {
    return small([](Canvas& c) {
        const Gate g{GateKind::And, 10, 12, 6};
        wire(c, {{3, g.in(1, 2).y}, g.in(1, 2)});
        wire(c, {{3, g.in(2, 2).y}, g.in(2, 2)});
        // Green input lamps on the rail end of each wire, and a larger lime lamp on the output.
        light(c, {4, g.in(1, 2).y}, 2, colors::Green);
        light(c, {4, g.in(2, 2).y}, 2, colors::Green);
        g.draw(c);
        wire(c, {g.out(), {31, g.out().y}});
        light(c, {35, g.out().y}, 5, colors::Lime);
    });
}

QPixmap inputSwitches() {
    return small([](Canvas& c) {
        // One switch set to 0 and one set to 1; their rails drop from the boxes' middles, x 11 and
        // 32.
        traceSwitch(c, {2, 4, 20, 17}, 0);
        traceSwitch(c, {23, 4, 41, 17}, 1);
        c.setPen({colors::Green, 1});
        c.line({11, 17}, {11, 41});
        c.line({32, 17}, {32, 41});
        pointer(c, {28, 13});
    });
}

QPixmap stepButtons() {
    return small([](Canvas& c) {
        const Rect places[] = {{3, 4, 21, 20}, {22, 4, 40, 20}, {3, 23, 21, 39}, {22, 23, 40, 39}};
        for (int k = 0; k < 4; ++k) {
            const Rect r = places[k];
            button(c, r);
            const int cx = (r.left + r.right) / 2;
            const int cy = (r.top + r.bottom) / 2;
            // The first two buttons point left (dir −1) and the last two right. The triangle's tip
            // lies 4 pixels from the centre in that direction.
            const bool back = k < 2;
            const int dir = back ? -1 : 1;
            c.setPen({colors::Navy, 1});
            c.setBrush({colors::Navy, true});
            c.polygon({{cx + 4 * dir, cy}, {cx - 3 * dir, cy - 5}, {cx - 3 * dir, cy + 5}});
            // The first and last buttons have a bar at the end they lead to.
            if (k == 0 || k == 3)
                c.fillRect({cx + 5 * dir - (back ? 1 : 0), cy - 5, cx + 5 * dir + (back ? 1 : 2), cy + 6},
                           colors::Navy);
        }
    });
}

QPixmap traceTable() {
    return small([](Canvas& c) {
        // The third column is the output, which for these four rows is the OR of the first two.
        const int levels[4][3] = {{0, 0, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}};
        for (int r = 0; r < 4; ++r) {
            const int y = 3 + 7 * r;
            write(c, {3, y - 1}, std::to_string(r), colors::Navy, 6);
            for (int k = 0; k < 3; ++k)
                light(c, {17 + 8 * k, y + 4}, 2, levels[r][k] ? colors::Green : colors::Red);
        }
        // The output's waveform over the same rows.
        const int high = 32, low = 39;
        for (int r = 0; r < 4; ++r) {
            const int x = 3 + 9 * r;
            const bool on = levels[r][2] != 0;
            c.setPen({on ? colors::Green : colors::Red, 1});
            c.line({x, on ? high : low}, {x + 9, on ? high : low});
            // The waveform draws 9 pixels per row, high or low. A grey edge is added only where
            // the output differs from the row before, which here is row 1.
            if (r > 0 && on != (levels[r - 1][2] != 0)) {
                c.setPen({colors::Gray, 1});
                c.line({x, high}, {x, low});
            }
        }
    });
}

QPixmap copyButton() {
    return small([](Canvas& c) {
        // A raised button with a board, a white sheet with three navy lines, a grey tab on top and
        // the "Copy" caption.
        button(c, {2, 2, 41, 41});
        c.setPen({colors::Black, 1});
        c.setBrush({{205, 160, 100}, true});
        c.rectangle({13, 7, 31, 30});
        c.setBrush({colors::White, true});
        c.rectangle({15, 10, 29, 28});
        c.setBrush({colors::Gray, true});
        c.rectangle({18, 5, 26, 10});
        c.setPen({colors::Navy, 1});
        for (int k = 0; k < 3; ++k) c.line({17, 15 + 4 * k}, {27, 15 + 4 * k});
        writeCentred(c, 22, 29, "Copy", colors::Black, 6, false);
    });
}

// Matches exact names. The about picture is the INITPIC drawing at scale 2, 86 pixels square. Any
// other name yields a null pixmap, which pelicorPicture takes as the cue to try the shared
// pictures.
QPixmap makePicture(const QString& name) {
    if (name == "INITPIC") return small(drawProgram);
    if (name == kAboutPicture) return drawn(kSmall, kSmall, drawProgram, 2);
    if (name == "DIGIN") return digitalCircuit();
    if (name == "VARIES") return variables();
    if (name == "ANA1") return selectGate();
    if (name == "ANA2") return moveGate();
    if (name == "ANA4") return startWire();
    if (name == "ANA4A") return wireCorners();
    if (name == "ANA4B") return endWire();
    if (name == "ANA4C") return branchWire();
    if (name == "ANA4D") return abandonWire();
    if (name == "ANA3") return selectThings();
    if (name == "ANA5") return deleteThings();
    if (name == "TEXTIN") return placeText();
    if (name == "SOLVEPIC") return gateStyles();
    if (name == "SOLVE1") return circuitErrors();
    if (name == "SOLVE2") return booleanFunction();
    if (name == "SOLVE3") return truthTableAndMap();
    if (name == "EQUIN") return equationInput();
    if (name == "EQUENT") return equationButtons();
    if (name == "EQUENT1") return textbookForm();
    if (name == "EQUENT2") return equationMux();
    if (name == "EQUENTA") return circuitDiagram();
    if (name == "EQUENTB") return equationErrors();
    if (name == "TRUEIN") return truthTableInput();
    if (name == "OUTVAL") return outputValues();
    if (name == "QMC1") return tableButton();
    if (name == "QMC2") return primeLists();
    if (name == "QMC3") return coverChart();
    if (name == "QMC4") return twoLevel(GateKind::And, GateKind::Or);
    if (name == "QMC5") return twoLevel(GateKind::Nand, GateKind::Nand);
    if (name == "MUXIN") return muxInput();
    if (name == "MUXW") return muxWire();
    if (name == "CIRCT") return traceCircuit();
    if (name == "ICONBMP") return tracerIcon();
    if (name == "INBUTS") return inputSwitches();
    if (name == "SCROLT") return stepButtons();
    if (name == "TABLET") return traceTable();
    if (name == "CPYBTN") return copyButton();
    return {};
}

}  // namespace

QStringList pelicorPictureNames() {
    // Holds every name that makePicture draws, in the same order: 39 in all.
    return {"INITPIC", "DIGIN",   "VARIES", "ANA1",    "ANA2",    "ANA4",     "ANA4A",      "ANA4B",
            "ANA4C",   "ANA4D",   "ANA3",   "ANA5",    "TEXTIN",  "SOLVEPIC", "SOLVE1",     "SOLVE2",
            "SOLVE3",  "EQUIN",   "EQUENT", "EQUENT1", "EQUENT2", "EQUENTA",  "EQUENTB",    "TRUEIN",
            "OUTVAL",  "QMC1",    "QMC2",   "QMC3",    "QMC4",    "QMC5",     "MUXIN",      "MUXW",
            "CIRCT",   "ICONBMP", "INBUTS", "SCROLT",  "TABLET",  "CPYBTN",   kAboutPicture};
}

QPixmap pelicorPicture(const QString& name) {
    // Filled lazily, one name at a time. A name that neither source knows is cached as a null
    // pixmap, so later lookups skip both builders.
    static QHash<QString, QPixmap> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        QPixmap pm = makePicture(name);
        // The shared pictures are asked only when this file has no drawing for the name.
        if (pm.isNull()) pm = corvessa::sharedPicture(name);
        it = cache.insert(name, pm);
    }
    return *it;
}

}  // namespace pelicor

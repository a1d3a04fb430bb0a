/*
 * Paints a circuit onto a canvas. A Drawer walks every list and single device in a fixed order and
 * places each pin through the pin functions of components.h. It then adds pin dots, the selected
 * item redrawn in red, the test failure texts, the wire being drawn and a dotted ghost rectangle.
 * The look's layer splits each item into a still part (bodies, wires, labels) and a moving part
 * (lamps, values, counts), so the changing parts can be repainted alone. circuitPicture draws once
 * on an extent-measuring canvas to find the pixel size of a whole-circuit picture.
 */
#include "vantrel/model/circuit_drawing.h"

#include "common/model/extent_canvas.h"
#include "common/model/gate_symbols.h"
#include "vantrel/model/components.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace vantrel {

using corvessa::Brush;
using corvessa::Canvas;
using corvessa::Color;
using corvessa::Font;
using corvessa::Pen;
using corvessa::PenStyle;
using corvessa::Point;
using corvessa::Rect;
namespace colors = corvessa::colors;

// Lamp colours: red for 0, green for 1, grey for any other value including unknown.
Color indicatorColor(int value) {
    if (value == kLow) return colors::Red;
    if (value == kHigh) return Color{0, 176, 0};
    return colors::Gray;
}

// Pin dot colours use the same scheme with a brighter green and silver for unknown.
Color pinDotColor(int value) {
    if (value == kLow) return colors::Red;
    if (value == kHigh) return colors::Lime;
    return colors::Silver;
}

namespace {

constexpr Color kInk = colors::Black;
constexpr Color kWireInk = colors::Navy;
constexpr Color kSelected = colors::Red;
constexpr Color kBodyFill{255, 255, 232};  // the devices' pale paper
constexpr Color kGridDot{176, 176, 176};
constexpr Color kLabelInk{64, 64, 64};

// Every label font is Arial; only the failure texts change the family afterwards.
Font arial(int points, bool bold = false, Color color = kInk) {
    Font f;
    f.family = "Arial";
    f.pointSize = points;
    f.bold = bold;
    f.color = color;
    return f;
}

// Values that drive pins, looked up by number once per drawing (a large circuit draws thousands of
// pin dots each tick).
class ValueTable {
public:
    // Builds number-to-value maps once so that each pin dot needs no linear search. emplace keeps
    // the first entry when two items share a number.
    explicit ValueTable(const Circuit& c) : c_(c) {
        for (const SimInput& i : c.inputs) inputs_.emplace(i.number, i.value);
        for (const SimGate& g : c.gates) gates_.emplace(g.number, g.output);
        for (const SimFlipFlop& f : c.flipFlops) q_.emplace(f.number, f.q);
    }
    // Inputs, gates and Q outputs come from the maps, and an unknown number gives kUnknown. Q-bar
    // is inverseQ of the stored Q. Every other source kind goes to signalValue with wire 0.
    int value(int kind, int id) const {
        auto find = [](const std::unordered_map<int, int>& m, int key) {
            const auto it = m.find(key);
            return it == m.end() ? kUnknown : it->second;
        };
        switch (kind) {
            case kSrcInput:
                return find(inputs_, id);
            case kSrcGate:
                return find(gates_, id);
            case kSrcFlipFlopQ:
                return find(q_, id);
            case kSrcFlipFlopQBar:
                return inverseQ(find(q_, id));
            default:
                return signalValue(c_, {id, kind, 0});
        }
    }

private:
    // Only a reference is held, so the circuit must outlive the table.
    const Circuit& c_;
    std::unordered_map<int, int> inputs_, gates_, q_;
};

class Drawer {
public:
    // A Still layer draws only the still part and a Moving layer only the moving part; any other
    // layer draws both.
    Drawer(Canvas& canvas, const Circuit& c, const CircuitLook& look)
        : cv_(canvas),
          c_(c),
          look_(look),
          still_(look.layer != CircuitLook::Layer::Moving),
          moving_(look.layer != CircuitLook::Layer::Still) {}

    void all(const CircuitOverlay& overlay);

private:
    // Pixels of a point given in cells relative to an item's cell, or in wire units.
    Point at(int x, int y, double dx, double dy) const { return pixelOfCell(x + dx, y + dy, look_.view); }
    Point px(WirePoint w) const { return pixelOf(w, look_.view); }
    // The far corner is pushed out by one pixel so the point at (r, b) is inside the rectangle.
    Rect box(int x, int y, double l, double t, double r, double b) const {
        const Point a = at(x, y, l, t), z = at(x, y, r, b);
        return {a.x, a.y, z.x + 1, z.y + 1};
    }
    void pen(Color color, int width = 1, PenStyle style = PenStyle::Solid) {
        cv_.setPen(Pen{color, width, style});
    }
    void brush(Color color) { cv_.setBrush(Brush{color, true}); }
    void hollow() { cv_.setBrush(Brush{colors::White, false}); }
    void stub(WirePoint pin, int x, int y, double dx, double dy) { cv_.line(px(pin), at(x, y, dx, dy)); }
    // Text centred on, left of, or right of a point.
    void textCentred(Point p, const std::string& s) {
        cv_.text({p.x - cv_.textWidth(s) / 2, p.y - cv_.textHeight(s) / 2}, s);
    }
    void textLeft(Point p, const std::string& s) { cv_.text({p.x, p.y - cv_.textHeight(s) / 2}, s); }
    void textRight(Point p, const std::string& s) {
        cv_.text({p.x - cv_.textWidth(s), p.y - cv_.textHeight(s) / 2}, s);
    }
    void font(const Font& f) { cv_.setFont(f); }
    // A small clock triangle inside a body edge at a pin.
    void clockMark(Point p) { cv_.polyline({{p.x, p.y - 4}, {p.x + 6, p.y}, {p.x, p.y + 4}}); }
    // The +1 on the right and bottom makes the ellipse span 2 * radius + 1 pixels, centred on the
    // point.
    void lamp(Point centre, int radius, int value) {
        pen(kInk);
        brush(indicatorColor(value));
        cv_.ellipse({centre.x - radius, centre.y - radius, centre.x + radius + 1, centre.y + radius + 1});
    }
    // A round dot of fills (a run draws thousands each tick): a grey rim, the value's colour inside.
    void dot(WirePoint w, int value) {
        const Point p = px(w);
        cv_.fillRect({p.x - 2, p.y - 3, p.x + 3, p.y + 4}, colors::Gray);
        cv_.fillRect({p.x - 3, p.y - 2, p.x + 4, p.y + 3}, colors::Gray);
        cv_.fillRect({p.x - 2, p.y - 2, p.x + 3, p.y + 3}, pinDotColor(value));
    }
    static std::string valueText(int v) { return v == kLow ? "0" : v == kHigh ? "1" : "X"; }

    void grid();
    void wire(const SimWire& w);
    void gate(const SimGate& g);
    void flipFlop(const SimFlipFlop& f);
    void rail(const PowerRail& r);
    void portInput(const PortInputDevice& d);
    void portOutput(const PortOutputDevice& d);
    void decoder(const Encoder& e);
    void random(const RandomGenerator& r);
    void mux(const Multiplexer& m);
    void demux(const Demultiplexer& d);
    void sound(const SoundDevice& s);
    void input(const SimInput& i);
    void output(const SimOutput& o);
    void clock(const ClockSource& k);
    void counter(const HexCounter& k);
    void hexDisplay(const HexDisplay& h);
    void text(const SimText& t);
    void item(ItemRef item);
    void pinDots();
    void failures(const std::vector<TestFailure>& list);
    void wireInProgress(const CircuitOverlay& o);
    void sevenSegment(Rect r, int value);
    // A labelled device body on its paper.
    void body(const Rect& r) {
        pen(ink_);
        brush(kBodyFill);
        cv_.rectangle(r);
    }
    void title(Point p, const std::string& s, int points = 8) {
        font(arial(points, true, ink_));
        textCentred(p, s);
    }
    // A negative align draws to the right of p, a positive one to the left of p, and zero centres
    // on p. Labels are grey unless the selection is being redrawn in red.
    void small(Point p, const std::string& s, int align) {
        font(arial(6, false, ink_ == kSelected ? kSelected : kLabelInk));
        if (align < 0)
            textLeft(p, s);
        else if (align > 0)
            textRight(p, s);
        else
            textCentred(p, s);
    }

    Canvas& cv_;
    const Circuit& c_;
    const CircuitLook& look_;
    bool still_;
    bool moving_;
    // Both inks are switched to red only while the selection is redrawn, then put back.
    Color ink_ = kInk;
    Color wireInk_ = kWireInk;
};

// Columns start at kGridOrigin. Rows start at the first y at or below the top that is congruent to
// kGridOrigin modulo the cell size. For example, cells of 20 with origin 10 and top 35 give 35 +
// (10 + 20 - 15) % 20 = 50. Adding a cell before subtracting keeps the sum positive.
void Drawer::grid() {
    const int left = kGridOrigin;
    for (int y = look_.top + (kGridOrigin + kCellPixels - look_.top % kCellPixels) % kCellPixels;
         y < look_.height; y += kCellPixels)
        for (int x = left; x < look_.width; x += kCellPixels) cv_.fillRect({x, y, x + 1, y + 1}, kGridDot);
}

// A one-point wire is drawn as a zero-length line so it still leaves a mark.
void Drawer::wire(const SimWire& w) {
    if (!still_ || w.points.empty()) return;
    pen(wireInk_);
    std::vector<Point> pts;
    pts.reserve(w.points.size());
    for (const WirePoint& p : w.points) pts.push_back(px(p));
    if (pts.size() == 1)
        cv_.line(pts[0], pts[0]);
    else
        cv_.polyline(pts);
}

// Gate types the shared symbol set knows are drawn through it. The frame takes its x origin in
// cells and its top in pixels, with one cell per unit on both axes. Any other type falls to the
// bare triangle.
void Drawer::gate(const SimGate& g) {
    if (!still_) return;
    pen(ink_);
    brush(colors::White);
    const Point origin = at(g.x, g.y, 0, 0);
    if (const auto kind = corvessa::gateKindFromNumber(g.type)) {
        corvessa::GateFrame f;
        f.originX = (origin.x) / static_cast<double>(kCellPixels);
        f.unitX = kCellPixels;
        f.top = origin.y;
        f.unitY = kCellPixels;
        corvessa::drawGate(cv_, *kind, f);
    } else {
        // BUF: the triangle without a bubble.
        cv_.polygon({at(g.x, g.y, 0, 0.2), at(g.x, g.y, 0, 1.8), at(g.x, g.y, 2.6, 1)});
    }
    // The number sits inside the body, just over half a cell right of the left edge, on the middle
    // row.
    if (look_.gateNumbers) {
        font(arial(7, false, ink_ == kSelected ? kSelected : colors::Blue));
        textLeft(at(g.x, g.y, 0.55, 1), std::to_string(g.number));
    }
}

// The body spans seven cells across and six down around the item's cell. J is at the upper left
// and K at the lower left in JK mode only, with Q and Q-bar on the right.
void Drawer::flipFlop(const SimFlipFlop& f) {
    if (!still_) return;
    const int x = f.x, y = f.y;
    body(box(x, y, -2, -3, 5, 3));
    pen(ink_);
    stub(flipFlopPin(f, FlipFlopPin::J), x, y, -2, -2);
    if (f.mode == kModeJK) stub(flipFlopPin(f, FlipFlopPin::K), x, y, -2, 2);
    stub(flipFlopPin(f, FlipFlopPin::Q), x, y, 5, -2);
    stub(flipFlopPin(f, FlipFlopPin::QBar), x, y, 5, 2);
    // Clear, active low: a bubble on the bottom edge.
    const Point clr = at(x, y, 2.5, 3);
    hollow();
    cv_.ellipse({clr.x - 3, clr.y, clr.x + 4, clr.y + 7});
    cv_.line({clr.x, clr.y + 7}, px(flipFlopPin(f, FlipFlopPin::Clr)));
    // Clock, falling edge: the triangle with a bubble before it.
    const Point clk = at(x, y, -2, 0);
    clockMark(clk);
    cv_.ellipse({clk.x - 7, clk.y - 3, clk.x, clk.y + 4});

    font(arial(8, true, ink_));
    // The J pin is labelled T in toggle mode, J in JK mode and D otherwise.
    const char* jName = f.mode == kModeToggle ? "T" : f.mode == kModeJK ? "J" : "D";
    textLeft(at(x, y, -1.7, -2), jName);
    if (f.mode == kModeJK) textLeft(at(x, y, -1.7, 2), "K");
    textRight(at(x, y, 4.8, -2), "Q");
    // Q-bar is a Q with a bar of the letter's width along its top edge. textRight centres the text
    // vertically, so the top is half a text height above qb.
    const Point qb = at(x, y, 4.8, 2);
    const int qw = cv_.textWidth("Q");
    const int qh = cv_.textHeight("Q");
    textRight(qb, "Q");
    cv_.line({qb.x - qw, qb.y - qh / 2}, {qb.x, qb.y - qh / 2});
    font(arial(6, false, ink_));
    textCentred(at(x, y, 2.5, 2.55), "CLR");
    textLeft(at(x, y, -1.35, 0), "CLK");
    title(at(x, y, 1.7, -0.2), f.mode == kModeToggle ? "T" : f.mode == kModeJK ? "JK" : "D", 10);
    font(arial(6, false, ink_ == kSelected ? kSelected : kLabelInk));
    textCentred(at(x, y, 1.7, 0.9), "FF " + std::to_string(f.number));

    // J and K tied to a rail by the mode dialog.
    auto tie = [&](const SignalRef& r, FlipFlopPin pin) {
        if (r.kind != kSrcInput || (r.id != kTied5V && r.id != kTied0V)) return;
        const Point p = px(flipFlopPin(f, pin));
        font(arial(6, true, ink_ == kSelected ? kSelected : colors::Maroon));
        textRight({p.x - 2, p.y}, r.id == kTied5V ? "5V" : "0V");
    };
    tie(f.j, FlipFlopPin::J);
    if (f.mode == kModeJK) tie(f.k, FlipFlopPin::K);
}

// Type 1 draws the supply bar with its "+5V" label above it. Any other type draws the ground sign
// of three shrinking bars with "0V" beside it.
void Drawer::rail(const PowerRail& r) {
    if (!still_) return;
    pen(ink_, 2);
    const int x = r.x, y = r.y;
    if (r.type == 1) {
        cv_.line(at(x, y, -0.75, 0), at(x, y, 0.75, 0));
        pen(ink_);
        cv_.line(at(x, y, 0, 0), px(railPin(r)));
        title(at(x, y, 0, -0.55), "+5V", 7);
    } else {
        pen(ink_);
        cv_.line(px(railPin(r)), at(x, y, 0, 0.5));
        pen(ink_, 2);
        cv_.line(at(x, y, -0.6, 0.5), at(x, y, 0.6, 0.5));
        pen(ink_);
        cv_.line(at(x, y, -0.4, 0.75), at(x, y, 0.4, 0.75));
        cv_.line(at(x, y, -0.2, 1), at(x, y, 0.2, 1));
        font(arial(7, true, ink_));
        textLeft(at(x, y, 0.75, 0.5), "0V");
    }
}

// The eight pin stubs reach 10 wire units (half a cell) left of each pin.
void Drawer::portInput(const PortInputDevice& d) {
    const int x = d.x, y = d.y;
    if (still_) {
        body(box(x, y, -3, -2.5, 1.5, 2.5));
        pen(ink_);
        for (int n = 1; n <= 8; ++n) {
            const WirePoint p = portInputPin(d, n);
            cv_.line(px(p), px({p.x - 10, p.y}));
        }
        title(at(x, y, -0.75, -1.6), "PORT");
        title(at(x, y, -0.75, -0.8), "IN");
        font(arial(7, false, ink_));
        textCentred(at(x, y, -0.75, 0.2), std::to_string(d.address));
        small(at(x, y, 1.35, -1.5), "7", 1);
        small(at(x, y, 1.35, 2), "0", 1);
    }
    // While running, the byte read this tick is shown as two hex digits. The patch behind it is
    // repainted in body paper first so the moving layer covers the previous byte.
    if (moving_ && look_.running) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02Xh", d.lastByte & 0xFF);
        cv_.fillRect(box(x, y, -2.25, 0.9, 0.75, 1.9), kBodyFill);
        font(arial(7, true, colors::Blue));
        textCentred(at(x, y, -0.75, 1.4), hex);
    }
}

void Drawer::portOutput(const PortOutputDevice& d) {
    const int x = d.x, y = d.y;
    if (still_) {
        body(box(x, y, -1, -2.5, 3.5, 3));
        pen(ink_);
        for (int a = 1; a <= 8; ++a) {
            const WirePoint p = portOutputInputPin(d, a);
            // Output port stubs reach a full cell (20 wire units) to the right of each pin.
            cv_.line(px(p), px({p.x + 20, p.y}));
        }
        title(at(x, y, 1.35, -1.6), "PORT");
        title(at(x, y, 1.35, -0.8), "OUT");
        font(arial(7, false, ink_));
        textCentred(at(x, y, 1.35, 0.2), std::to_string(d.address));
        small(at(x, y, -0.85, -1.5), "7", -1);
        small(at(x, y, -0.85, 2), "0", -1);
    }
    // The mask keeps the text at two hex digits, and the eight-byte buffer fits "FFh" with its
    // terminator.
    if (moving_ && look_.running) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02Xh", d.lastByte & 0xFF);
        cv_.fillRect(box(x, y, -0.15, 1.1, 2.85, 2.1), kBodyFill);
        font(arial(7, true, colors::Blue));
        textCentred(at(x, y, 1.35, 1.6), hex);
    }
}

// The 4-bit size needs 16 output pins, so its body runs down to row y + 13 instead of y + 5.
void Drawer::decoder(const Encoder& e) {
    if (!still_) return;
    const int x = e.x, y = e.y;
    const int bottom = e.fourBit() ? 13 : 5;
    body(box(x, y, -1, -4, 7, bottom));
    pen(ink_);
    for (int n = 1; n <= e.outputCount(); ++n) {
        const WirePoint p = decoderOutputPin(e, n);
        cv_.line(px(p), px({p.x - 20, p.y}));
        small(px({p.x - 24, p.y}), std::to_string(n - 1), 1);
    }
    // Input a is labelled with weight 2^(a - 1), and inputCount never exceeds 4, so the index
    // stays inside the array.
    static const char* weights[] = {"1", "2", "4", "8"};
    for (int a = 1; a <= e.inputCount(); ++a) {
        const WirePoint p = decoderInputPin(e, a);
        pen(ink_);
        cv_.line(px(p), px({p.x + 20, p.y}));
        small(px({p.x + 24, p.y}), weights[a - 1], -1);
    }
    // The decoder carries the "ENCODER" title of the menus.
    title(at(x, y, 3, -3), "ENCODER");
    title(at(x, y, 3, -2), e.fourBit() ? "4 : 16" : "3 : 8", 7);
}

// Eight bit pins leave on the left labelled 0..7 and the clock enters on the right. The byte shows
// as hex while running.
void Drawer::random(const RandomGenerator& r) {
    const int x = r.x, y = r.y;
    if (still_) {
        body(box(x, y, -2, -4, 7, 5));
        pen(ink_);
        for (int n = 1; n <= 8; ++n) {
            const WirePoint p = randomBitPin(r, n);
            cv_.line(px(p), px({p.x - 20, p.y}));
            small(px({p.x - 24, p.y}), std::to_string(n - 1), 1);
        }
        const WirePoint clk = randomClockPin(r);
        cv_.line(px(clk), px({clk.x + 20, clk.y}));
        clockMark(px({clk.x + 20, clk.y}));
        small(px({clk.x + 36, clk.y}), "CLK", -1);
        title(at(x, y, 2.2, -2.8), "RANDOM");
        font(arial(6, false, ink_ == kSelected ? kSelected : kLabelInk));
        textCentred(at(x, y, 2.2, -1.9), "8 BIT");
    }
    if (moving_ && look_.running) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02Xh", r.byte & 0xFF);
        cv_.fillRect(box(x, y, 0.7, -0.1, 3.7, 1.1), kBodyFill);
        font(arial(8, true, colors::Blue));
        textCentred(at(x, y, 2.2, 0.5), hex);
    }
}

// The body is a trapezoid with a left edge from row y - 4 to y + 5 and a right edge from y - 3 to
// y + 4. Data pins enter on the right and the select pins rise to the sloping bottom edge.
void Drawer::mux(const Multiplexer& m) {
    if (!still_) return;
    const int x = m.x, y = m.y;
    pen(ink_);
    brush(kBodyFill);
    cv_.polygon({at(x, y, -1, -4), at(x, y, 7, -3), at(x, y, 7, 4), at(x, y, -1, 5)});
    for (int a = 1; a <= 8; ++a) {
        const WirePoint p = muxDataPin(m, a);
        pen(ink_);
        cv_.line(px(p), px({p.x + 20, p.y}));
        small(px({p.x + 24, p.y}), std::to_string(a - 1), -1);
    }
    static const char* selects[] = {"A", "B", "C"};
    for (int s = 1; s <= 3; ++s) {
        const WirePoint p = muxSelectPin(m, s);
        // The bottom edge slopes from row y + 5 at x - 1 to row y + 4 at x + 7.
        const double edge = 5 - (p.x / 20.0 - (x - 1)) / 8.0;
        pen(ink_);
        // The select line runs from the pin straight up to the sloping edge, and its letter sits
        // half a cell above that point.
        cv_.line(px(p), at(x, y, p.x / 20.0 - x, edge));
        small(at(x, y, p.x / 20.0 - x, edge - 0.5), selects[s - 1], 0);
    }
    const WirePoint out = muxOutputPin(m);
    pen(ink_);
    cv_.line(px(out), px({out.x - 20, out.y}));
    title(at(x, y, 3, -1.5), "MUX");
    title(at(x, y, 3, -0.5), "8 : 1", 7);
}

// Demux is the mux mirrored: its left edge is shorter, so the bottom edge slopes down to the
// right.
void Drawer::demux(const Demultiplexer& d) {
    if (!still_) return;
    const int x = d.x, y = d.y;
    pen(ink_);
    brush(kBodyFill);
    cv_.polygon({at(x, y, -1, -3), at(x, y, 7, -4), at(x, y, 7, 5), at(x, y, -1, 4)});
    for (int n = 1; n <= 8; ++n) {
        const WirePoint p = demuxOutputPin(d, n);
        pen(ink_);
        cv_.line(px(p), px({p.x - 20, p.y}));
        small(px({p.x - 24, p.y}), std::to_string(n - 1), 1);
    }
    static const char* selects[] = {"A", "B", "C"};
    for (int s = 1; s <= 3; ++s) {
        const WirePoint p = demuxSelectPin(d, s);
        // The bottom edge slopes from row y + 4 at x - 1 to row y + 5 at x + 7.
        const double edge = 4 + (p.x / 20.0 - (x - 1)) / 8.0;
        pen(ink_);
        cv_.line(px(p), at(x, y, p.x / 20.0 - x, edge));
        small(at(x, y, p.x / 20.0 - x, edge - 0.5), selects[s - 1], 0);
    }
    const WirePoint in = demuxDataPin(d);
    pen(ink_);
    cv_.line(px(in), px({in.x + 20, in.y}));
    small(px({in.x + 24, in.y}), "D", -1);
    title(at(x, y, 3, -1.5), "DeMUX");
    title(at(x, y, 3, -0.5), "1 : 8", 7);
}

// A speaker is a box and a cone left of the cell, with two sound arcs of radius 9 and 14 pixels
// centred at the cone's mouth. The frequency is written below.
void Drawer::sound(const SoundDevice& s) {
    if (!still_) return;
    const int x = s.x, y = s.y;
    pen(ink_);
    cv_.line(px(soundPin(s)), at(x, y, -1, 0));
    brush(kBodyFill);
    cv_.rectangle(box(x, y, -1, -0.5, -0.25, 0.5));
    cv_.polygon({at(x, y, -0.25, -0.5), at(x, y, 0.75, -1.25), at(x, y, 0.75, 1.25), at(x, y, -0.25, 0.5)});
    hollow();
    for (int k = 1; k <= 2; ++k) {
        const Point c = at(x, y, 0.75, 0);
        const int r = 4 + 5 * k;
        cv_.arc({c.x - r, c.y - r, c.x + r, c.y + r}, {c.x + r, c.y + r}, {c.x + r, c.y - r});
    }
    font(arial(6, false, ink_ == kSelected ? kSelected : kLabelInk));
    textCentred(at(x, y, 0.5, 1.65), std::to_string(s.frequency) + " Hz");
}

// The moving part shows the switch's value only while running and X otherwise. The value box is
// cleared to white before the digit is drawn so an old digit does not show through.
void Drawer::input(const SimInput& i) {
    const int x = i.x, y = i.y;
    const Rect r = box(x, y, 0, -0.75, 2, 0.75);
    if (still_) {
        pen(ink_);
        brush(colors::White);
        cv_.rectangle(r);
        cv_.line(at(x, y, 2, 0), px(inputSwitchPin(i)));
    }
    if (moving_) {
        const int v = look_.running ? i.value : kUnknown;
        lamp({r.left + 7, (r.top + r.bottom) / 2}, 4, v);
        cv_.fillRect({r.left + 12, r.top + 1, r.right - 1, r.bottom - 1}, colors::White);
        font(arial(8, true, ink_));
        textCentred({r.left + 18, (r.top + r.bottom) / 2}, valueText(v));
    }
}

// Unlike inputs, the output's lamp and digit use the stored value whether or not a run is on.
void Drawer::output(const SimOutput& o) {
    const int x = o.x, y = o.y;
    const Rect r = box(x, y, -1, -0.75, 1, 0.75);
    if (still_) {
        pen(ink_);
        cv_.line(px(outputPin(o)), at(x, y, -1, 0));
        brush(colors::White);
        cv_.rectangle(r);
        if (look_.outputNames && !o.name.empty()) {
            font(arial(8, false, ink_ == kSelected ? kSelected : colors::Navy));
            textLeft(at(x, y, 1.25, 0), o.name);
        }
    }
    if (moving_) {
        lamp({r.right - 8, (r.top + r.bottom) / 2}, 4, o.value);
        cv_.fillRect({r.left + 1, r.top + 1, r.left + 12, r.bottom - 1}, colors::White);
        font(arial(8, true, ink_));
        textCentred({r.left + 6, (r.top + r.bottom) / 2}, valueText(o.value));
    }
}

// While running, the clock level shows as a two-pixel lamp in the body's top right corner.
void Drawer::clock(const ClockSource& k) {
    const int x = k.x, y = k.y;
    const Rect r = box(x, y, -1, -1, 2, 1);
    if (still_) {
        body(r);
        pen(ink_);
        cv_.line(at(x, y, 2, 0), px(clockPin(k)));
        // A square wave.
        cv_.polyline({at(x, y, -0.7, 0.5), at(x, y, -0.2, 0.5), at(x, y, -0.2, -0.5), at(x, y, 0.5, -0.5),
                      at(x, y, 0.5, 0.5), at(x, y, 1.2, 0.5), at(x, y, 1.2, -0.5), at(x, y, 1.7, -0.5)});
        font(arial(6, false, ink_ == kSelected ? kSelected : kLabelInk));
        textCentred(at(x, y, 0.5, 1.5), "CLK " + std::to_string(k.period));
    }
    if (moving_ && look_.running) lamp({r.right - 4, r.top + 4}, 2, k.level);
}

// The count is masked to 0..15 and picks its digit from the hex string, so 10..15 show A..F. The
// digit is blue while running.
void Drawer::counter(const HexCounter& k) {
    const int x = k.x, y = k.y;
    if (still_) {
        body(box(x, y, -3, -4, 5, 4));
        pen(ink_);
        static const char* names[] = {"Q0", "Q1", "Q2", "Q3"};
        for (int n = 1; n <= 4; ++n) {
            const WirePoint p = counterOutputPin(k, n);
            pen(ink_);
            cv_.line(px(p), px({p.x - 20, p.y}));
            small(px({p.x - 24, p.y}), names[n - 1], 1);
        }
        pen(ink_);
        const WirePoint clk = counterClkPin(k);
        cv_.line(px(clk), px({clk.x + 20, clk.y}));
        clockMark(px({clk.x + 20, clk.y}));
        small(px({clk.x + 36, clk.y}), "CLK", -1);
        const WirePoint ud = counterUpDownPin(k);
        pen(ink_);
        cv_.line(px(ud), px({ud.x + 20, ud.y}));
        small(px({ud.x + 24, ud.y}), "U/D", -1);
        const WirePoint clr = counterClrPin(k);
        const Point edge = at(x, y, 1.5, 4);
        pen(ink_);
        hollow();
        cv_.ellipse({edge.x - 3, edge.y, edge.x + 4, edge.y + 7});
        cv_.line({edge.x, edge.y + 7}, px(clr));
        small(at(x, y, 1.5, 3.45), "CLR", 0);
        title(at(x, y, 1, -3.3), "COUNTER");
        font(arial(7, false, ink_));
        textCentred(at(x, y, 1, -2.4), k.decimal() ? "DEC" : "HEX");
    }
    if (moving_) {
        cv_.fillRect(box(x, y, -0.5, -0.8, 2.5, 1.4), kBodyFill);
        font(arial(16, true, look_.running ? colors::Blue : ink_));
        textCentred(at(x, y, 1, 0.3), std::string(1, "0123456789ABCDEF"[k.count & 15]));
    }
}

// Bit s of the chosen mask lights segment s, with a as bit 0 and g as bit 6. Values outside 0..15,
// such as the -1 a display holds before a run, light no segment and leave all seven dim. Segments
// are 3 pixels thick; b and c split at the rectangle's middle row.
void Drawer::sevenSegment(Rect r, int value) {
    // Segments a..g of the digits 0..F.
    static const unsigned char masks[16] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07,
                                            0x7F, 0x6F, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71};
    const unsigned lit = value >= 0 && value < 16 ? masks[value] : 0;
    const int l = r.left, t = r.top, w = r.width(), h = r.height();
    const int mid = t + h / 2;
    const int th = 3;
    const Rect seg[7] = {
        {l + th, t, l + w - th, t + th},                        // a
        {l + w - th, t + th, l + w, mid},                       // b
        {l + w - th, mid + 1, l + w, t + h - th},               // c
        {l + th, t + h - th, l + w - th, t + h},                // d
        {l, mid + 1, l + th, t + h - th},                       // e
        {l, t + th, l + th, mid},                               // f
        {l + th, mid - th / 2, l + w - th, mid - th / 2 + th},  // g
    };
    for (int s = 0; s < 7; ++s) cv_.fillRect(seg[s], (lit >> s) & 1 ? Color{255, 40, 40} : Color{80, 16, 16});
}

// A value of kHexUnknown or more shows a red X. Any other value goes to the seven segments, which
// show nothing lit for -1.
void Drawer::hexDisplay(const HexDisplay& h) {
    const int x = h.x, y = h.y;
    const Rect r = box(x, y, -2, -3.5, 2, 2);
    if (still_) {
        pen(ink_);
        for (int a = 1; a <= 4; ++a) {
            const WirePoint p = hexInputPin(h, a);
            cv_.line(px(p), px({p.x + 20, p.y}));
        }
        pen(ink_, ink_ == kSelected ? 2 : 1);
        brush(Color{24, 24, 24});
        cv_.rectangle(r);
        font(arial(6, false, ink_ == kSelected ? kSelected : kLabelInk));
        textCentred(at(x, y, 0, 2.55), "HEX");
    }
    if (moving_) {
        const Rect digit{r.left + 12, r.top + 10, r.right - 12, r.bottom - 10};
        if (h.value >= kHexUnknown) {
            cv_.fillRect(digit, Color{24, 24, 24});
            font(arial(20, true, Color{255, 40, 40}));
            textCentred({(digit.left + digit.right) / 2, (digit.top + digit.bottom) / 2}, "X");
        } else {
            cv_.fillRect(digit, Color{24, 24, 24});
            sevenSegment(digit, h.value);
        }
    }
}

// textFont turns the stored font code into a font. The ink then overrides its colour so that a
// selected text turns red.
void Drawer::text(const SimText& t) {
    if (!still_) return;
    Font f = textFont(t.font);
    f.color = ink_;
    font(f);
    cv_.text(px({t.x, t.y}), t.text);
}

// Draws one item from its reference, used to redraw the selection. An index past the end of its
// list, or a device that is absent, draws nothing.
void Drawer::item(ItemRef item) {
    const std::size_t i = item.index;
    switch (item.kind) {
        case ItemKind::Wire:
            if (i < c_.wires.size()) wire(c_.wires[i]);
            break;
        case ItemKind::Gate:
            if (i < c_.gates.size()) gate(c_.gates[i]);
            break;
        case ItemKind::FlipFlop:
            if (i < c_.flipFlops.size()) flipFlop(c_.flipFlops[i]);
            break;
        case ItemKind::Output:
            if (i < c_.outputs.size()) output(c_.outputs[i]);
            break;
        case ItemKind::Input:
            if (i < c_.inputs.size()) input(c_.inputs[i]);
            break;
        case ItemKind::Text:
            if (i < c_.texts.size()) text(c_.texts[i]);
            break;
        case ItemKind::PowerRail:
            if (i < c_.rails.size()) rail(c_.rails[i]);
            break;
        case ItemKind::Clock:
            if (c_.clock) clock(*c_.clock);
            break;
        case ItemKind::PortOutput:
            if (c_.portOutput) portOutput(*c_.portOutput);
            break;
        case ItemKind::PortInput:
            if (c_.portInput) portInput(*c_.portInput);
            break;
        case ItemKind::HexDisplay:
            if (c_.hexDisplay) hexDisplay(*c_.hexDisplay);
            break;
        case ItemKind::Sound:
            if (c_.sound) sound(*c_.sound);
            break;
        case ItemKind::Counter:
            if (c_.counter) counter(*c_.counter);
            break;
        case ItemKind::Mux:
            if (c_.mux) mux(*c_.mux);
            break;
        case ItemKind::Demux:
            if (c_.demux) demux(*c_.demux);
            break;
        case ItemKind::Encoder:
            if (c_.encoder) decoder(*c_.encoder);
            break;
        case ItemKind::Random:
            if (c_.random) random(*c_.random);
            break;
        default:
            break;
    }
}

void Drawer::pinDots() {
    // Values are looked up once per drawing through the table rather than per wire.
    const ValueTable values(c_);
    // Every wire's end gets a dot; a source that drives several wires gets one.
    struct Source {
        int x, y, value;
    };
    std::vector<Source> sources;
    sources.reserve(c_.wires.size());
    // Each wire's last point, its destination pin, gets a dot in its source's value. The first
    // points are gathered and thinned to one per position, so a source driving three wires gets
    // one dot.
    for (const SimWire& w : c_.wires) {
        if (w.points.empty()) continue;
        const int v = values.value(w.sourceKind, w.sourceId);
        dot(w.points.back(), v);
        sources.push_back({w.points.front().x, w.points.front().y, v});
    }
    auto key = [](const Source& s) { return std::make_pair(s.x, s.y); };
    std::sort(sources.begin(), sources.end(),
              [&](const Source& a, const Source& b) { return key(a) < key(b); });
    sources.erase(std::unique(sources.begin(), sources.end(),
                              [&](const Source& a, const Source& b) { return key(a) == key(b); }),
                  sources.end());
    for (const Source& s : sources) dot({s.x, s.y}, s.value);
    // J and K pins tied to a rail by id and with no wire get a dot at the rail's level; K counts
    // only in JK mode.
    for (const SimFlipFlop& f : c_.flipFlops) {
        if (f.j.wire == 0 && f.j.kind == kSrcInput && (f.j.id == kTied5V || f.j.id == kTied0V))
            dot(flipFlopPin(f, FlipFlopPin::J), f.j.id == kTied5V ? kHigh : kLow);
        if (f.mode == kModeJK && f.k.wire == 0 && f.k.kind == kSrcInput &&
            (f.k.id == kTied5V || f.k.id == kTied0V))
            dot(flipFlopPin(f, FlipFlopPin::K), f.k.id == kTied5V ? kHigh : kLow);
    }
}

// Each failure text goes at the top right corner of its item's bounds. Items with empty bounds are
// skipped and do not count toward stacking.
void Drawer::failures(const std::vector<TestFailure>& list) {
    Font f = arial(10, true, colors::Red);
    f.family = "Times New Roman";
    font(f);
    std::vector<std::pair<ItemRef, int>> shown;  // items already noted, and how many times
    for (const TestFailure& fail : list) {
        const Rect b = itemBounds(c_, fail.item);
        if (b.empty()) continue;
        // Repeated failures of one item stack downwards. count++ hands n the earlier count, so a
        // flip-flop's third failure gets n = 2 and is drawn two text lines below the first.
        int n = 0;
        for (auto& [item, count] : shown)
            if (item == fail.item) n = count++;
        if (n == 0) shown.emplace_back(fail.item, 1);
        const Point p = px({b.right, b.top});
        cv_.text({p.x + 2, p.y + n * cv_.textHeight(fail.text)}, fail.text);
    }
}

// Committed points are drawn in blue. rubberTo is already in pixels and gets a dashed grey line
// from the last point.
void Drawer::wireInProgress(const CircuitOverlay& o) {
    if (o.wire.empty()) return;
    pen(colors::Blue);
    std::vector<Point> pts;
    for (const WirePoint& p : o.wire) pts.push_back(px(p));
    if (pts.size() > 1) cv_.polyline(pts);
    if (o.rubberTo) {
        pen(colors::Gray, 1, PenStyle::Dash);
        cv_.line(pts.back(), *o.rubberTo);
    }
}

void Drawer::all(const CircuitOverlay& overlay) {
    // Rect holds left, top, right, bottom, so width and height act as the right and bottom pixel
    // edges; the grid loop bounds match this.
    const Rect area{0, look_.top, look_.width, look_.height};
    cv_.setClip(area);
    // The still layer paints the white background, then the grid, then the wires, so everything
    // later lies over them. Drawing order sets the stacking: texts come last among the items.
    if (still_) {
        cv_.fillRect(area, colors::White);
        if (look_.grid) grid();
        for (const SimWire& w : c_.wires) wire(w);
    }
    for (const SimGate& g : c_.gates) gate(g);
    for (const SimFlipFlop& f : c_.flipFlops) flipFlop(f);
    for (const PowerRail& r : c_.rails) rail(r);
    if (c_.portInput) portInput(*c_.portInput);
    if (c_.portOutput) portOutput(*c_.portOutput);
    if (c_.encoder) decoder(*c_.encoder);
    if (c_.random) random(*c_.random);
    if (c_.mux) mux(*c_.mux);
    if (c_.demux) demux(*c_.demux);
    if (c_.sound) sound(*c_.sound);
    for (const SimInput& i : c_.inputs) input(i);
    for (const SimOutput& o : c_.outputs) output(o);
    if (c_.clock) clock(*c_.clock);
    if (c_.counter) counter(*c_.counter);
    if (c_.hexDisplay) hexDisplay(*c_.hexDisplay);
    for (const SimText& t : c_.texts) text(t);

    // Pin dots come after all items so that bodies do not cover them.
    if (moving_ && look_.running) pinDots();
    // The selected item is drawn a second time over its normal picture with both inks red, then
    // the inks are restored for later drawings.
    if (still_ && overlay.selected.kind != ItemKind::None) {
        ink_ = kSelected;
        wireInk_ = kSelected;
        item(overlay.selected);
        ink_ = kInk;
        wireInk_ = kWireInk;
    }
    if (still_) {
        failures(overlay.failures);
        wireInProgress(overlay);
        // The ghost rectangle is held in wire units and converted to pixels at both corners.
        if (overlay.ghost) {
            pen(colors::Gray, 1, PenStyle::Dot);
            hollow();
            const Point a = px({overlay.ghost->left, overlay.ghost->top});
            const Point b = px({overlay.ghost->right, overlay.ghost->bottom});
            cv_.rectangle({a.x, a.y, b.x, b.y});
        }
    }
    cv_.clearClip();
}

}  // namespace

// A temporary Drawer does one full pass; no state is kept between calls.
void drawCircuit(Canvas& canvas, const Circuit& c, const CircuitLook& look, const CircuitOverlay& overlay) {
    Drawer(canvas, c, look).all(overlay);
}

// The first pass uses view origin 0, no grid and a huge area so nothing is clipped. The size
// starts from the largest item cell plus two columns and one row. For example, a furthest cell of
// (10, 6) gives 12 by 7 cells. It then widens to cover everything the extent canvas saw, plus a
// kGridOrigin margin.
CircuitPicture circuitPicture(const Circuit& c, Canvas& metrics, bool grid, bool gateNumbers,
                              bool outputNames) {
    CircuitPicture p;
    p.look.view = {0, 0};
    p.look.top = 0;
    p.look.grid = false;
    p.look.gateNumbers = gateNumbers;
    p.look.outputNames = outputNames;
    p.look.width = 1 << 20;
    p.look.height = 1 << 20;
    int maxX = 0, maxY = 0;
    auto see = [&](int x, int y) {
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    };
    for (const auto& i : c.inputs) see(i.x, i.y);
    for (const auto& o : c.outputs) see(o.x, o.y);
    for (const auto& g : c.gates) see(g.x, g.y);
    for (const auto& f : c.flipFlops) see(f.x, f.y);
    for (const auto& r : c.rails) see(r.x, r.y);
    // Text positions are in wire units and are divided by 20 to become cells like the other items.
    for (const auto& t : c.texts) see(t.x / kWireUnitsPerCell, t.y / kWireUnitsPerCell);
    auto device = [&](const auto& d) {
        if (d) see(d->x, d->y);
    };
    device(c.hexDisplay);
    device(c.portOutput);
    device(c.clock);
    device(c.portInput);
    device(c.counter);
    device(c.mux);
    device(c.encoder);
    device(c.sound);
    device(c.demux);
    device(c.random);
    int width = (maxX + 2) * kCellPixels;
    int height = (maxY + 1) * kCellPixels;
    corvessa::ExtentCanvas extent(metrics);
    drawCircuit(extent, c, p.look);
    if (const auto box = extent.extent()) {
        width = std::max(width, box->right + kGridOrigin);
        height = std::max(height, box->bottom + kGridOrigin);
    }
    // An empty circuit still gets a picture of at least one cell each way.
    p.width = std::max(width, kCellPixels);
    p.height = std::max(height, kCellPixels);
    p.look.width = p.width;
    p.look.height = p.height;
    // The caller's grid choice is set only now, so the measuring pass draws no grid that could
    // widen the extent.
    p.look.grid = grid;
    return p;
}

}  // namespace vantrel

/*
 * Converts between screen pixels, grid cells and wire units, places each component's pins in wire
 * units, and finds what lies under a point. The pixel conversions go through divRound, so they
 * round instead of truncating, and pixelOf undoes wireOfPixel for the same view scroll. The
 * per-kind pin functions feed sourcePins, sourcePinOf, inputPinAt and wireDestination. The hit
 * tests sourceAt and destinationAt search those pins with Nearest, while itemBounds feeds itemAt
 * and inputSwitchNear. The lookups guard list indices and absent single devices, answering
 * nullopt, an empty vector, a zero id or a default value instead.
 */
#include "vantrel/model/sim_geometry.h"

#include "vantrel/model/components.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vantrel {

using corvessa::Point;
using corvessa::Rect;

namespace {

// Wire units per grid cell. Item positions other than texts are in cells, while pins, wire points
// and bounds here are in wire units, so kU * x turns an item's cell into wire units.
constexpr int kU = kWireUnitsPerCell;

// a / b rounded to the nearest integer (halves away from minus infinity), for any sign of a.
int divRound(long long a, long long b) {
    // Computes floor((2a + b) / 2b), which for positive b is a / b plus one half, floored. C++
    // division truncates toward zero, so when the remainder is nonzero and the signs differ the
    // quotient is one too high and is decremented. Example: a = -3, b = 4 gives n = -2, d = 8 and
    // a truncated q of 0, then -1, the nearest integer to -0.75. For a = 5, b = 2, 12 / 4 gives 3.
    const long long n = 2 * a + b;
    const long long d = 2 * b;
    long long q = n / d;
    if ((n % d != 0) && ((n < 0) != (d < 0))) --q;
    return static_cast<int>(q);
}

// The four gate types whose output pin gateOutputPin puts 17 wire units further right.
bool inverting(int type) {
    return type == kNot || type == kNand || type == kNor || type == kXnor;
}

// Cells (fractions allowed) relative to an item's cell as a rectangle in wire units.
Rect cellRect(int x, int y, double left, double top, double right, double bottom) {
    // The corners come from cellPoint and form {left, top, right, bottom}, so each left/top offset
    // must be below its right/bottom offset for inside to match anything.
    const WirePoint a = cellPoint(x + left, y + top);
    const WirePoint b = cellPoint(x + right, y + bottom);
    return {a.x, a.y, b.x, b.y};
}

// Half-open test: the left and top edges belong to the rectangle, the right and bottom edges do
// not. Rectangles sharing an edge never both match, and a zero-width one matches nothing.
bool inside(const Rect& r, WirePoint m) {
    return m.x >= r.left && m.x < r.right && m.y >= r.top && m.y < r.bottom;
}

// A pin's hit area: a cell to either side of it and half a cell above and below, two cells
// across and one high, so pins in neighbouring rows of different items stay apart.
constexpr int kPinReachX = kU;
constexpr int kPinReachY = kU / 2;

// Squared Euclidean distance in long long, so no square root is needed and the products of int
// differences have room.
long long distance2(WirePoint a, WirePoint b) {
    const long long dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Keeps the nearest of the candidates within reach of m.
template <class Pin>
struct Nearest {
    explicit Nearest(WirePoint at) : m(at) {}
    WirePoint m;
    std::optional<Pin> best;
    long long bestDistance = std::numeric_limits<long long>::max();
    void offer(const Pin& pin, WirePoint at) {
        // The reach test is a box, not a circle: a candidate more than kPinReachX across or
        // kPinReachY up or down from m is dropped, and one exactly at the edge is kept.
        if (std::abs(at.x - m.x) > kPinReachX || std::abs(at.y - m.y) > kPinReachY) return;
        const long long d = distance2(at, m);
        // Only a strictly smaller distance replaces the best, so on a tie the first pin offered
        // stays. best stays empty until a pin is in reach.
        if (d < bestDistance) {
            bestDistance = d;
            best = pin;
        }
    }
};

}  // namespace

// The pixel offset from the grid origin is divided by the cell size with plain integer division,
// then the view's scroll cell is added; unlike the wire conversions below, nothing is rounded.
Cell mouseCell(Point pixel, const SimView& view) {
    return {(pixel.x - kGridOrigin) / kCellPixels + view.sx, (pixel.y - kGridOrigin) / kCellPixels + view.sy};
}

// Scales the pixel offset to wire units with rounding, multiplying in long long before dividing,
// then adds the scroll converted to wire units. Example: an offset of one and a half cells' worth
// of pixels lands on 1.5 * kU, rounded to a whole unit.
WirePoint wireOfPixel(Point pixel, const SimView& view) {
    return {divRound(static_cast<long long>(pixel.x - kGridOrigin) * kU, kCellPixels) + view.sx * kU,
            divRound(static_cast<long long>(pixel.y - kGridOrigin) * kU, kCellPixels) + view.sy * kU};
}

// Rounds each coordinate to the nearest multiple of half a cell, with halves going up as in
// divRound. Example: a coordinate of 1.6 half-cells snaps to 2 half-cells, one full cell, and one
// of 0.4 half-cells snaps to 0.
WirePoint snappedWireOfPixel(Point pixel, const SimView& view) {
    const WirePoint w = wireOfPixel(pixel, view);
    constexpr int half = kU / 2;
    return {divRound(w.x, half) * half, divRound(w.y, half) * half};
}

// Inverse of wireOfPixel for the same view: scales wire units to pixels with rounding, subtracts
// the scroll in pixels and adds the grid origin. A wire point at the view's top-left cell, sx *
// kU, maps exactly to kGridOrigin.
Point pixelOf(WirePoint w, const SimView& view) {
    return {divRound(static_cast<long long>(w.x) * kCellPixels, kU) - view.sx * kCellPixels + kGridOrigin,
            divRound(static_cast<long long>(w.y) * kCellPixels, kU) - view.sy * kCellPixels + kGridOrigin};
}

Point pixelOfCell(double x, double y, const SimView& view) {
    return pixelOf(cellPoint(x, y), view);
}

// Each pin function below turns the item's cell into wire units and adds a fixed offset for that
// pin. sourcePinOf, inputPinAt and the hit tests all read these functions, so changing an offset
// moves the pin for every caller.
WirePoint inputSwitchPin(const SimInput& i) {
    return {kU * i.x + 50, kU * i.y};
}
WirePoint outputPin(const SimOutput& o) {
    return {kU * o.x - 40, kU * o.y};
}
// The output sits 20 units below the gate's cell, level with the single input of NOT and buffer
// gates; inverting types place it 17 units further right.
WirePoint gateOutputPin(const SimGate& g) {
    return {kU * g.x + (inverting(g.type) ? 69 : 52), kU * g.y + 20};
}
// Pins count from 1. NOT and buffer gates put pin 1 at the output's height, and XOR and XNOR put
// pins 1 and 2 at 10 and 30 units down. Every other case uses 10 * pin - 4, giving pins 1 to 4 at
// 6, 16, 26 and 36 units down. OR and NOR shift pins 2 and 3 ten units right and pins 1 and 4 four
// units right.
WirePoint gateInputPin(const SimGate& g, int pin) {
    const int x = kU * g.x;
    const int y = kU * g.y;
    if ((g.type == kNot || g.type == kBuf) && pin == 1) return {x, y + 20};
    if ((g.type == kXor || g.type == kXnor) && (pin == 1 || pin == 2)) return {x, y + 20 * pin - 10};
    const bool curved = g.type == kOr || g.type == kNor;
    const int dx = curved ? ((pin == 2 || pin == 3) ? 10 : 4) : 0;
    return {x + dx, y + 10 * pin - 4};
}
// J and K sit 60 units left and 40 units above and below the cell, and Q and Q-bar mirror them 120
// units right. The clock is level with the cell, and the clear pin is 80 units below it. The final
// return only serves a pin value outside the enumeration.
WirePoint flipFlopPin(const SimFlipFlop& f, FlipFlopPin pin) {
    const int x = kU * f.x, y = kU * f.y;
    switch (pin) {
        case FlipFlopPin::J:
            return {x - 60, y - 40};
        case FlipFlopPin::K:
            return {x - 60, y + 40};
        case FlipFlopPin::Clk:
            return {x - 40, y};
        case FlipFlopPin::Clr:
            return {x + 50, y + 80};
        case FlipFlopPin::Q:
            return {x + 120, y - 40};
        case FlipFlopPin::QBar:
            return {x + 120, y + 40};
    }
    return {x, y};
}
WirePoint clockPin(const ClockSource& c) {
    return {kU * c.x + 50, kU * c.y};
}
WirePoint portInputPin(const PortInputDevice& d, int line) {
    return {kU * d.x + 40, kU * d.y + 10 * (5 - line)};
}
// Outputs 1 to 4 run upward, 40 units apart, from 60 units below the cell to 60 above it.
WirePoint counterOutputPin(const HexCounter& c, int line) {
    return {kU * c.x + 120, kU * c.y - 40 * line + 100};
}
WirePoint counterClkPin(const HexCounter& c) {
    return {kU * c.x - 80, kU * c.y + 60};
}
WirePoint counterClrPin(const HexCounter& c) {
    return {kU * c.x + 30, kU * c.y + 100};
}
WirePoint counterUpDownPin(const HexCounter& c) {
    return {kU * c.x - 80, kU * c.y + 20};
}
WirePoint muxOutputPin(const Multiplexer& m) {
    return {kU * m.x + 160, kU * m.y};
}
// Data 1 is 80 units below the cell and data 8 is 60 above it. The selects sit 120 units below the
// cell, along the bottom edge, with select 1 at 80 and select 3 at 40 units right.
WirePoint muxDataPin(const Multiplexer& m, int data) {
    return {kU * m.x - 40, kU * m.y - 20 * data + 100};
}
WirePoint muxSelectPin(const Multiplexer& m, int select) {
    return {kU * m.x + 100 - 20 * select, kU * m.y + 120};
}
// Same vertical layout as the multiplexer's data pins, placed on the right side.
WirePoint demuxOutputPin(const Demultiplexer& d, int line) {
    return {kU * d.x + 160, kU * d.y - 20 * line + 100};
}
WirePoint demuxDataPin(const Demultiplexer& d) {
    return {kU * d.x - 40, kU * d.y};
}
WirePoint demuxSelectPin(const Demultiplexer& d, int select) {
    return {kU * d.x + 100 - 20 * select, kU * d.y + 120};
}
// k sets where the outputs start for each width: output 1 is 240 units below the cell for a
// four-bit encoder and 80 otherwise. Each following output is 20 units higher.
WirePoint decoderOutputPin(const Encoder& e, int line) {
    const int k = e.fourBit() ? 13 : 5;
    return {kU * e.x + 160, kU * e.y + 20 * k - 20 * line};
}
// Input 1 lies at 20 * d - 40 below the cell, which is 60 for four-bit and 40 otherwise, and each
// following input is 20 units higher.
WirePoint decoderInputPin(const Encoder& e, int input) {
    const int d = e.fourBit() ? 5 : 4;
    return {kU * e.x - 40, kU * e.y + 20 * d - 20 * input - 20};
}
WirePoint randomBitPin(const RandomGenerator& r, int line) {
    return {kU * r.x + 160, kU * r.y - 20 * line + 100};
}
WirePoint randomClockPin(const RandomGenerator& r) {
    return {kU * r.x - 60, kU * r.y + 60};
}
// Inputs 1 to 4 run downward, 10 units apart, from 30 above the cell to level with it.
WirePoint hexInputPin(const HexDisplay& h, int input) {
    return {kU * h.x - 60, kU * h.y + 10 * input - 40};
}
// Inputs 1 to 8 run downward, 10 units apart, from 30 above the cell to 40 below it.
WirePoint portOutputInputPin(const PortOutputDevice& d, int a) {
    return {kU * d.x - 40, kU * d.y + 10 * a - 40};
}
WirePoint soundPin(const SoundDevice& s) {
    return {kU * s.x - 40, kU * s.y};
}
// A type-1 rail's pin is 20 units below its cell; rails of other types attach at the cell itself.
WirePoint railPin(const PowerRail& r) {
    return {kU * r.x, kU * r.y + (r.type == 1 ? 20 : 0)};
}

// Lists the output pins an item drives, each with the source kind code and id a wire stores. The
// id is the gate, input or flip-flop number, a rail's type plus one, or a device's line number. An
// index past its list or an absent device yields an empty vector, and kinds without outputs fall
// to the default.
std::vector<SourcePin> sourcePins(const Circuit& c, ItemRef item) {
    std::vector<SourcePin> pins;
    const std::size_t i = item.index;
    switch (item.kind) {
        case ItemKind::Input:
            if (i < c.inputs.size())
                pins.push_back({kSrcInput, c.inputs[i].number, inputSwitchPin(c.inputs[i])});
            break;
        case ItemKind::Gate:
            if (i < c.gates.size()) pins.push_back({kSrcGate, c.gates[i].number, gateOutputPin(c.gates[i])});
            break;
        case ItemKind::FlipFlop:
            if (i < c.flipFlops.size()) {
                const SimFlipFlop& f = c.flipFlops[i];
                pins.push_back({kSrcFlipFlopQ, f.number, flipFlopPin(f, FlipFlopPin::Q)});
                pins.push_back({kSrcFlipFlopQBar, f.number, flipFlopPin(f, FlipFlopPin::QBar)});
            }
            break;
        case ItemKind::PowerRail:
            // Rails are identified by type, not by position in the list.
            if (i < c.rails.size()) pins.push_back({kSrcRail, c.rails[i].type + 1, railPin(c.rails[i])});
            break;
        case ItemKind::Clock:
            if (c.clock) pins.push_back({kSrcClock, 1, clockPin(*c.clock)});
            break;
        case ItemKind::PortInput:
            if (c.portInput)
                for (int n = 1; n <= 8; ++n)
                    pins.push_back({kSrcPortInput, n, portInputPin(*c.portInput, n)});
            break;
        case ItemKind::Counter:
            if (c.counter)
                for (int n = 1; n <= 4; ++n)
                    pins.push_back({kSrcCounter, n, counterOutputPin(*c.counter, n)});
            break;
        case ItemKind::Mux:
            if (c.mux) pins.push_back({kSrcMux, 1, muxOutputPin(*c.mux)});
            break;
        case ItemKind::Demux:
            if (c.demux)
                for (int n = 1; n <= 8; ++n) pins.push_back({kSrcDemux, n, demuxOutputPin(*c.demux, n)});
            break;
        case ItemKind::Encoder:
            if (c.encoder)
                for (int n = 1; n <= c.encoder->outputCount(); ++n)
                    pins.push_back({kSrcDecoder, n, decoderOutputPin(*c.encoder, n)});
            break;
        case ItemKind::Random:
            if (c.random)
                for (int n = 1; n <= 8; ++n) pins.push_back({kSrcRandom, n, randomBitPin(*c.random, n)});
            break;
        default:
            break;
    }
    return pins;
}

// Resolves a stored wire source back to its current pin position, the reverse of sourcePins. List
// items are found by number, and device lines are checked against the same counts sourcePins uses.
// An unknown kind, a missing item or an out-of-range line gives nullopt.
std::optional<WirePoint> sourcePinOf(const Circuit& c, int kind, int id) {
    switch (kind) {
        case kSrcInput:
            if (const SimInput* i = c.inputByNumber(id)) return inputSwitchPin(*i);
            return std::nullopt;
        case kSrcGate:
            if (const SimGate* g = c.gateByNumber(id)) return gateOutputPin(*g);
            return std::nullopt;
        case kSrcFlipFlopQ:
        case kSrcFlipFlopQBar:
            if (const SimFlipFlop* f = c.flipFlopByNumber(id))
                return flipFlopPin(*f, kind == kSrcFlipFlopQ ? FlipFlopPin::Q : FlipFlopPin::QBar);
            return std::nullopt;
        case kSrcClock:
            if (c.clock) return clockPin(*c.clock);
            return std::nullopt;
        case kSrcPortInput:
            if (c.portInput && id >= 1 && id <= 8) return portInputPin(*c.portInput, id);
            return std::nullopt;
        case kSrcCounter:
            if (c.counter && id >= 1 && id <= 4) return counterOutputPin(*c.counter, id);
            return std::nullopt;
        case kSrcMux:
            if (c.mux) return muxOutputPin(*c.mux);
            return std::nullopt;
        case kSrcDemux:
            if (c.demux && id >= 1 && id <= 8) return demuxOutputPin(*c.demux, id);
            return std::nullopt;
        case kSrcDecoder:
            if (c.encoder && id >= 1 && id <= c.encoder->outputCount())
                return decoderOutputPin(*c.encoder, id);
            return std::nullopt;
        case kSrcRandom:
            if (c.random && id >= 1 && id <= 8) return randomBitPin(*c.random, id);
            return std::nullopt;
        case kSrcRail:
            // With several rails of one type, the first in list order answers.
            for (const PowerRail& r : c.rails)
                if (r.type + 1 == id) return railPin(r);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// index is zero-based and n is the one-based pin number; this numbering matches what
// wireDestination records for the same index.
std::optional<WirePoint> inputPinAt(const Circuit& c, ItemRef item, int index) {
    const std::size_t i = item.index;
    const int n = index + 1;
    switch (item.kind) {
        case ItemKind::Output:
            if (i < c.outputs.size() && index == 0) return outputPin(c.outputs[i]);
            break;
        case ItemKind::Gate:
            // Accepts pins 1 to 4 for any gate type; destinationAt limits each gate to
            // gateInputLimit of its type.
            if (i < c.gates.size() && n >= 1 && n <= 4) return gateInputPin(c.gates[i], n);
            break;
        case ItemKind::FlipFlop:
            if (i < c.flipFlops.size() && index >= 0 && index < 4) {
                // Indices 0 to 3 map to J, K, clock and clear.
                constexpr FlipFlopPin pins[] = {FlipFlopPin::J, FlipFlopPin::K, FlipFlopPin::Clk,
                                                FlipFlopPin::Clr};
                return flipFlopPin(c.flipFlops[i], pins[index]);
            }
            break;
        case ItemKind::HexDisplay:
            if (c.hexDisplay && n >= 1 && n <= 4) return hexInputPin(*c.hexDisplay, n);
            break;
        case ItemKind::PortOutput:
            if (c.portOutput && n >= 1 && n <= 8) return portOutputInputPin(*c.portOutput, n);
            break;
        case ItemKind::Counter:
            if (!c.counter) break;
            if (index == 0) return counterClkPin(*c.counter);
            if (index == 1) return counterClrPin(*c.counter);
            if (index == 2) return counterUpDownPin(*c.counter);
            break;
        case ItemKind::Mux:
            if (!c.mux) break;
            if (n >= 1 && n <= 8) return muxDataPin(*c.mux, n);
            if (n >= 9 && n <= 11) return muxSelectPin(*c.mux, n - 8);
            break;
        case ItemKind::Demux:
            if (!c.demux) break;
            if (index == 0) return demuxDataPin(*c.demux);
            if (n >= 2 && n <= 4) return demuxSelectPin(*c.demux, n - 1);
            break;
        case ItemKind::Encoder:
            if (c.encoder && n >= 1 && n <= c.encoder->inputCount()) return decoderInputPin(*c.encoder, n);
            break;
        case ItemKind::Sound:
            if (c.sound && index == 0) return soundPin(*c.sound);
            break;
        case ItemKind::Random:
            if (c.random && index == 0) return randomClockPin(*c.random);
            break;
        default:
            break;
    }
    return std::nullopt;
}

// Returns the (id, destination kind) pair recorded for a wire ending at this pin. For list items
// the id is the item's number and the pin index is not part of it. An out-of-range index gives id
// 0 with the kind code, and kinds without inputs give {0, 0}.
std::pair<int, int> wireDestination(const Circuit& c, ItemRef item, int index) {
    const std::size_t i = item.index;
    switch (item.kind) {
        case ItemKind::Output:
            return {i < c.outputs.size() ? c.outputs[i].number : 0, kDstOutput};
        case ItemKind::Gate:
            return {i < c.gates.size() ? c.gates[i].number : 0, kDstGate};
        case ItemKind::FlipFlop:
            return {i < c.flipFlops.size() ? c.flipFlops[i].number : 0, kDstFlipFlop};
        // The single devices record the pin: inputs 1..n in order; the counter's CLK, CLR, U/D as
        // 1, 2, 3; the multiplexer's data 1..8 then selects 9..11; the demultiplexer's data 1 then
        // selects 2..4.
        case ItemKind::HexDisplay:
            return {index + 1, kDstHexDisplay};
        case ItemKind::PortOutput:
            return {index + 1, kDstPortOutput};
        case ItemKind::Counter:
            return {index + 1, kDstCounter};
        case ItemKind::Mux:
            return {index + 1, kDstMux};
        case ItemKind::Demux:
            return {index + 1, kDstDemux};
        case ItemKind::Encoder:
            return {index + 1, kDstDecoder};
        case ItemKind::Random:
            return {index + 1, kDstRandom};
        case ItemKind::Sound:
            return {index + 1, kDstSound};
        default:
            return {0, 0};
    }
}

// Kinds are searched in a fixed priority, and the first kind with any pin in reach wins even when
// a later kind has a nearer one, so an input switch pin in reach beats a closer gate output.
// Within a kind the nearest pin wins, and ties go to the lower index and the earlier pin.
std::optional<SourcePin> sourceAt(const Circuit& c, WirePoint m) {
    auto nearestOf = [&](ItemKind kind, std::size_t count) -> std::optional<SourcePin> {
        Nearest<SourcePin> n(m);
        for (std::size_t i = 0; i < count; ++i)
            for (const SourcePin& p : sourcePins(c, {kind, i})) n.offer(p, p.at);
        return n.best;
    };
    const std::pair<ItemKind, std::size_t> order[] = {
        {ItemKind::Input, c.inputs.size()},
        {ItemKind::Gate, c.gates.size()},
        {ItemKind::FlipFlop, c.flipFlops.size()},
        {ItemKind::Clock, c.clock ? 1u : 0u},
        {ItemKind::PortInput, c.portInput ? 1u : 0u},
        {ItemKind::Counter, c.counter ? 1u : 0u},
        {ItemKind::Mux, c.mux ? 1u : 0u},
        {ItemKind::Demux, c.demux ? 1u : 0u},
        {ItemKind::Encoder, c.encoder ? 1u : 0u},
        {ItemKind::Random, c.random ? 1u : 0u},
        {ItemKind::PowerRail, c.rails.size()},
    };
    for (const auto& [kind, count] : order)
        if (auto p = nearestOf(kind, count)) return p;
    return std::nullopt;
}

// Same priority search as sourceAt, over input pins, returning the item, the zero-based pin index
// and the position. Inputs, the clock, the port input, texts and rails are never offered.
std::optional<DestPin> destinationAt(const Circuit& c, WirePoint m) {
    auto nearestOf = [&](ItemKind kind, std::size_t count) -> std::optional<DestPin> {
        Nearest<DestPin> n(m);
        for (std::size_t i = 0; i < count; ++i) {
            const ItemRef item{kind, i};
            // The number of indices inputPinAt answers for this kind; a kind left at 0 offers
            // nothing.
            int pins = 0;
            switch (kind) {
                case ItemKind::Output:
                case ItemKind::Random:
                case ItemKind::Sound:
                    pins = 1;
                    break;
                case ItemKind::Gate:
                    pins = gateInputLimit(c.gates[i].type);
                    break;
                case ItemKind::FlipFlop:
                    pins = 4;
                    break;
                case ItemKind::HexDisplay:
                    pins = 4;
                    break;
                case ItemKind::PortOutput:
                    pins = 8;
                    break;
                case ItemKind::Counter:
                    pins = 3;
                    break;
                case ItemKind::Mux:
                    pins = 11;
                    break;
                case ItemKind::Demux:
                    pins = 4;
                    break;
                case ItemKind::Encoder:
                    // Reached only when c.encoder is set, because its count is 1 only then.
                    pins = c.encoder->inputCount();
                    break;
                default:
                    break;
            }
            for (int p = 0; p < pins; ++p) {
                // A flip-flop's K pin takes a wire only in JK mode.
                if (kind == ItemKind::FlipFlop && p == 1 && c.flipFlops[i].mode != kModeJK) continue;
                if (const auto at = inputPinAt(c, item, p)) n.offer({item, p, *at}, *at);
            }
        }
        return n.best;
    };
    const std::pair<ItemKind, std::size_t> order[] = {
        {ItemKind::Output, c.outputs.size()},
        {ItemKind::Gate, c.gates.size()},
        {ItemKind::FlipFlop, c.flipFlops.size()},
        {ItemKind::HexDisplay, c.hexDisplay ? 1u : 0u},
        {ItemKind::PortOutput, c.portOutput ? 1u : 0u},
        {ItemKind::Counter, c.counter ? 1u : 0u},
        {ItemKind::Mux, c.mux ? 1u : 0u},
        {ItemKind::Demux, c.demux ? 1u : 0u},
        {ItemKind::Encoder, c.encoder ? 1u : 0u},
        {ItemKind::Random, c.random ? 1u : 0u},
        {ItemKind::Sound, c.sound ? 1u : 0u},
    };
    for (const auto& [kind, count] : order)
        if (auto p = nearestOf(kind, count)) return p;
    return std::nullopt;
}

// Returns the first wire, in list order, with a segment whose perpendicular distance from m is at
// most reach wire units. Segments are numbered from 1, segment 1 running from point 0 to point 1.
// A point beyond a segment's ends is not matched by that segment.
std::optional<WireHit> wireAt(const Circuit& c, WirePoint m) {
    constexpr long long reach = 5;
    for (std::size_t w = 0; w < c.wires.size(); ++w) {
        const auto& pts = c.wires[w].points;
        for (std::size_t s = 0; s + 1 < pts.size(); ++s) {
            const WirePoint a = pts[s], b = pts[s + 1];
            const long long dx = b.x - a.x, dy = b.y - a.y;
            const long long len2 = dx * dx + dy * dy;
            // A repeated point has no direction. It would give t = 0 and cross = 0, so without
            // this check every m would match.
            if (len2 == 0) continue;
            // Between the ends: the projection falls on the segment.
            const long long t = (m.x - a.x) * dx + (m.y - a.y) * dy;
            if (t < 0 || t > len2) continue;
            // Distance to the line: |cross| / len <= reach.
            const long long cross = (m.x - a.x) * dy - (m.y - a.y) * dx;
            // Compared in double because cross squared can exceed long long for distant points.
            // Example: a = (0, 0), b = (100, 0) and m = (40, 3) give len2 = 10000, t = 4000 and
            // cross = -300, and 90000 <= 25 * 10000 is a hit 3 units away. m = (40, 6) gives
            // 360000, a miss.
            if (static_cast<double>(cross) * static_cast<double>(cross) <=
                static_cast<double>(reach * reach) * static_cast<double>(len2))
                return WireHit{w, static_cast<int>(s) + 1};
        }
    }
    return std::nullopt;
}

// The code's tens digit picks the size and its parity picks the symbol font. code / 10 - 1,
// clamped to 0..6, gives 8 to 20 points in steps of 2. Example: 31 gives index 2, 12 points and
// the symbol font, and any code below 20 gives 8 points.
corvessa::Font textFont(int code) {
    corvessa::Font f;
    const int index = std::clamp(code / 10 - 1, 0, 6);
    f.pointSize = 8 + 2 * index;
    f.symbol = code % 2 != 0;
    f.family = f.symbol ? "Symbol" : "Times New Roman";
    return f;
}

// Inverse of textFont: sizeIndex 2 with the symbol font gives 31, which textFont reads back as
// index 2 and symbol. Indices outside 0..6 are clamped first.
int textFontCode(int sizeIndex, bool symbol) {
    return (std::clamp(sizeIndex, 0, 6) + 1) * 10 + (symbol ? 1 : 0);
}

// The area itemAt and inputSwitchNear test, built from cell offsets around the item's cell. A
// default Rect comes back when the index is past its list, the device is absent or the kind has no
// bounds.
Rect itemBounds(const Circuit& c, ItemRef item, const TextMeasure& measure) {
    const std::size_t i = item.index;
    switch (item.kind) {
        case ItemKind::Input:
            if (i < c.inputs.size()) return cellRect(c.inputs[i].x, c.inputs[i].y, -0.25, -1, 2.75, 1);
            break;
        case ItemKind::Output:
            if (i < c.outputs.size()) return cellRect(c.outputs[i].x, c.outputs[i].y, -2, -1, 1.25, 1);
            break;
        case ItemKind::Gate:
            if (i < c.gates.size()) {
                const SimGate& g = c.gates[i];
                // A gate's box runs from its cell to its output pin's x, so inverting gates are
                // wider, and two cells down.
                return {kU * g.x, kU * g.y, gateOutputPin(g).x, kU * g.y + 2 * kU};
            }
            break;
        case ItemKind::FlipFlop:
            if (i < c.flipFlops.size()) return cellRect(c.flipFlops[i].x, c.flipFlops[i].y, -3, -3, 6, 4);
            break;
        case ItemKind::Text:
            if (i < c.texts.size()) {
                const SimText& t = c.texts[i];
                // Texts keep x and y in wire units. measure, when given, supplies the size in
                // pixels; otherwise the width is estimated at half the pixel font size per
                // character and the height at that size plus a sixth. Either is raised to at least
                // one pixel before scaling to wire units.
                int w = 0, h = 0;
                if (measure) {
                    std::tie(w, h) = measure(t);
                } else {
                    const int px = corvessa::pixelsForPoints(textFont(t.font).pointSize);
                    w = static_cast<int>(t.text.size()) * px / 2;
                    h = px + px / 6;
                }
                return {t.x, t.y, t.x + std::max(1, w) * kU / kCellPixels,
                        t.y + std::max(1, h) * kU / kCellPixels};
            }
            break;
        case ItemKind::PowerRail:
            if (i < c.rails.size()) {
                const PowerRail& r = c.rails[i];
                // A type-1 rail's box is centred on its cell, two cells square. Other types start
                // at the cell's row and reach 1.25 cells down.
                return r.type == 1 ? cellRect(r.x, r.y, -1, -1, 1, 1) : cellRect(r.x, r.y, -1, 0, 1, 1.25);
            }
            break;
        case ItemKind::Clock:
            if (c.clock) return cellRect(c.clock->x, c.clock->y, -1, -1, 2.5, 1);
            break;
        case ItemKind::PortOutput:
            if (c.portOutput) return cellRect(c.portOutput->x, c.portOutput->y, -2, -2.5, 3.5, 3);
            break;
        case ItemKind::PortInput:
            if (c.portInput) return cellRect(c.portInput->x, c.portInput->y, -3, -2.5, 2, 2.5);
            break;
        case ItemKind::HexDisplay:
            if (c.hexDisplay) return cellRect(c.hexDisplay->x, c.hexDisplay->y, -3, -3.5, 2, 2);
            break;
        case ItemKind::Sound:
            if (c.sound) return cellRect(c.sound->x, c.sound->y, -2, -1.5, 2, 2);
            break;
        case ItemKind::Counter:
            if (c.counter) return cellRect(c.counter->x, c.counter->y, -4, -4, 6, 5);
            break;
        case ItemKind::Mux:
            if (c.mux) return cellRect(c.mux->x, c.mux->y, -2, -4, 8, 6);
            break;
        case ItemKind::Demux:
            if (c.demux) return cellRect(c.demux->x, c.demux->y, -2, -4, 8, 6);
            break;
        case ItemKind::Encoder:
            if (c.encoder)
                return cellRect(c.encoder->x, c.encoder->y, -2, -4, 8, c.encoder->fourBit() ? 13 : 5);
            break;
        case ItemKind::Random:
            if (c.random) return cellRect(c.random->x, c.random->y, -3, -4, 8, 5);
            break;
        default:
            break;
    }
    return {};
}

// With withWires, a wire under m wins over everything else. Otherwise kinds are tried in fixed
// order and the first item whose bounds contain m is returned, so a gate overlapping a text is
// picked first, and within a list the lowest index wins. No hit gives a default ItemRef of kind
// None.
ItemRef itemAt(const Circuit& c, WirePoint m, bool withWires, const TextMeasure& measure) {
    if (withWires)
        if (const auto hit = wireAt(c, m)) return {ItemKind::Wire, hit->wire};
    auto listHit = [&](ItemKind kind, std::size_t count) -> ItemRef {
        for (std::size_t i = 0; i < count; ++i)
            if (inside(itemBounds(c, {kind, i}, measure), m)) return {kind, i};
        return {};
    };
    const std::pair<ItemKind, std::size_t> order[] = {
        {ItemKind::Gate, c.gates.size()},
        {ItemKind::FlipFlop, c.flipFlops.size()},
        {ItemKind::Output, c.outputs.size()},
        {ItemKind::Input, c.inputs.size()},
        {ItemKind::Text, c.texts.size()},
        {ItemKind::PowerRail, c.rails.size()},
        {ItemKind::Clock, c.clock ? 1u : 0u},
        {ItemKind::PortOutput, c.portOutput ? 1u : 0u},
        {ItemKind::PortInput, c.portInput ? 1u : 0u},
        {ItemKind::HexDisplay, c.hexDisplay ? 1u : 0u},
        {ItemKind::Sound, c.sound ? 1u : 0u},
        {ItemKind::Counter, c.counter ? 1u : 0u},
        {ItemKind::Mux, c.mux ? 1u : 0u},
        {ItemKind::Demux, c.demux ? 1u : 0u},
        {ItemKind::Encoder, c.encoder ? 1u : 0u},
        {ItemKind::Random, c.random ? 1u : 0u},
    };
    for (const auto& [kind, count] : order) {
        const ItemRef hit = listHit(kind, count);
        if (hit.kind != ItemKind::None) return hit;
    }
    return {};
}

// Like itemAt for inputs alone, but each input's box is grown by one cell on every side, so a
// point just outside a switch still finds it. The first input in list order whose grown box holds
// m wins.
std::optional<std::size_t> inputSwitchNear(const Circuit& c, WirePoint m) {
    for (std::size_t i = 0; i < c.inputs.size(); ++i) {
        Rect r = itemBounds(c, {ItemKind::Input, i});
        r = {r.left - kU, r.top - kU, r.right + kU, r.bottom + kU};
        if (inside(r, m)) return i;
    }
    return std::nullopt;
}

}  // namespace vantrel

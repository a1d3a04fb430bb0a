#pragma once
// Where things are on the simulator's drawing surface: the cell grid and its scroll offsets, the
// pin of every item in wire units (20 to a cell), the body each item covers, and the hit tests the
// editor asks (which source or destination pin, which item, which wire segment lies under the mouse).

#include "common/model/canvas.h"
#include "vantrel/model/circuit.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

inline constexpr int kCellPixels = 12;
inline constexpr int kGridOrigin = 6;  // the pixel where cell 0 of an unscrolled view begins
inline constexpr int kToolBarHeight = 54;

// The scroll bars: horizontal 0..60, vertical -2..38 (starting at -2), both with a large step of 10.
inline constexpr int kHScrollMin = 0;
inline constexpr int kHScrollMax = 60;
inline constexpr int kVScrollMin = -2;
inline constexpr int kVScrollMax = 38;
inline constexpr int kScrollPage = 10;

// The scroll offsets of the view: the cell at the grid origin is (sx, sy). The horizontal bar's
// position is sx, the vertical bar's position is sy + 2.
struct SimView {
    int sx = 0;
    int sy = -4;
    static SimView fromBars(int horizontal, int vertical) { return {horizontal, vertical - 2}; }
    friend bool operator==(const SimView&, const SimView&) = default;
};

struct Cell {
    int x = 0, y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The mouse cell of a client pixel: (X - 6) div 12 + sx, (Y - 6) div 12 + sy.
Cell mouseCell(corvessa::Point pixel, const SimView& view);
// A client pixel in wire units (not snapped).
WirePoint wireOfPixel(corvessa::Point pixel, const SimView& view);
// The same, rounded to the nearest half cell: where a wire corner goes.
WirePoint snappedWireOfPixel(corvessa::Point pixel, const SimView& view);
// The client pixel of a point in wire units, and of a cell's grid point.
corvessa::Point pixelOf(WirePoint w, const SimView& view);
corvessa::Point pixelOfCell(double x, double y, const SimView& view);
// Wire units of a cell position given in cells (fractions allowed), rounded.
inline WirePoint cellPoint(double x, double y) {
    const auto r = [](double v) {
        return static_cast<int>(v >= 0 ? v * kWireUnitsPerCell + 0.5 : v * kWireUnitsPerCell - 0.5);
    };
    return {r(x), r(y)};
}

enum class FlipFlopPin { J, K, Clk, Clr, Q, QBar };

WirePoint inputSwitchPin(const SimInput& i);
WirePoint outputPin(const SimOutput& o);
WirePoint gateOutputPin(const SimGate& g);
// Input pin 1..4 of a gate (every type has all four places; the editor uses those within its limit).
WirePoint gateInputPin(const SimGate& g, int pin);
WirePoint flipFlopPin(const SimFlipFlop& f, FlipFlopPin pin);
WirePoint clockPin(const ClockSource& c);
WirePoint portInputPin(const PortInputDevice& d, int line);  // 1..8
WirePoint counterOutputPin(const HexCounter& c, int line);   // 1..4
WirePoint counterClkPin(const HexCounter& c);
WirePoint counterClrPin(const HexCounter& c);
WirePoint counterUpDownPin(const HexCounter& c);
WirePoint muxOutputPin(const Multiplexer& m);
WirePoint muxDataPin(const Multiplexer& m, int data);      // 1..8
WirePoint muxSelectPin(const Multiplexer& m, int select);  // 1..3
WirePoint demuxOutputPin(const Demultiplexer& d, int line);
WirePoint demuxDataPin(const Demultiplexer& d);
WirePoint demuxSelectPin(const Demultiplexer& d, int select);
WirePoint decoderOutputPin(const Encoder& e, int line);  // 1..8 or 1..16
WirePoint decoderInputPin(const Encoder& e, int input);  // 1..3 or 1..4
WirePoint randomBitPin(const RandomGenerator& r, int line);
WirePoint randomClockPin(const RandomGenerator& r);
WirePoint hexInputPin(const HexDisplay& h, int input);           // 1..4
WirePoint portOutputInputPin(const PortOutputDevice& d, int a);  // 1..8
WirePoint soundPin(const SoundDevice& s);
WirePoint railPin(const PowerRail& r);

// A signal source pin: the reference a wire from it carries, and where it is.
struct SourcePin {
    int kind = 0;
    int id = 0;
    WirePoint at;
    friend bool operator==(const SourcePin&, const SourcePin&) = default;
};
// Every source pin of an item, in line order.
std::vector<SourcePin> sourcePins(const Circuit& c, ItemRef item);
// Where the source a reference names has its pin (nothing when it is not on the circuit).
std::optional<WirePoint> sourcePinOf(const Circuit& c, int kind, int id);

// A destination pin: the item, the pin's index in Circuit::inputPins(item) order, and where it is.
struct DestPin {
    ItemRef item;
    int index = 0;
    WirePoint at;
    friend bool operator==(const DestPin&, const DestPin&) = default;
};
// The place of input pin index of an item (Circuit::inputPins order); nothing for a pin it does
// not draw (a port input device's unused references).
std::optional<WirePoint> inputPinAt(const Circuit& c, ItemRef item, int index);
// The destination kind and id a wire into that pin records: the item's number for outputs, gates
// and flip-flops; for the single devices the pin's number (see the .cpp for each device).
std::pair<int, int> wireDestination(const Circuit& c, ItemRef item, int index);

// Hit tests on a point in wire units. A pin is hit within a cell of it to either side and half a
// cell above or below; of the pins of one kind of item the nearest is taken, and the kinds are
// tried in the order the editor gives.
std::optional<SourcePin> sourceAt(const Circuit& c, WirePoint m);
std::optional<DestPin> destinationAt(const Circuit& c, WirePoint m);

// A point on a wire: the wire's index and its segment (1 = from point 1 to point 2).
struct WireHit {
    std::size_t wire = 0;
    int segment = 0;
};
// Within 5 wire units of a segment, between its ends.
std::optional<WireHit> wireAt(const Circuit& c, WirePoint m);

// Measures a text item's width and height in pixels (the window's canvas); without one an
// estimate from the font size is used.
using TextMeasure = std::function<std::pair<int, int>(const SimText&)>;
// The rectangle (wire units, right and bottom exclusive) an item covers for clicks.
corvessa::Rect itemBounds(const Circuit& c, ItemRef item, const TextMeasure& measure = {});
// The first item under the point in the selection order (wires first when withWires).
ItemRef itemAt(const Circuit& c, WirePoint m, bool withWires, const TextMeasure& measure = {});
// The input switch a click during a run toggles: within about two cells of it.
std::optional<std::size_t> inputSwitchNear(const Circuit& c, WirePoint m);

// The text item's font: size index (code / 10 - 1, 0..6 for 8..20 points) and the Symbol flag.
corvessa::Font textFont(int code);
int textFontCode(int sizeIndex, bool symbol);

}  // namespace vantrel

#pragma once
// Where things are on a wiring diagram: the scales and the mapping between window pixels and fine
// units, the pins of a chip (numbered counter-clockwise from the bottom left), the lead ends of a
// component, the rails, and the supply lines that join each chip's Vcc and GND pins to the rails
// as the editor draws them. Wires meet items at the points given here.

#include "lintrove/model/diagram.h"

#include <array>
#include <string>
#include <vector>

namespace lintrove {

// Pixels per grid unit of "Tiny", "Small", "Normal", "Large" and "Huge".
inline constexpr std::array<int, 5> kScales = {3, 5, 7, 9, 11};
inline constexpr int kNormalScale = 7;
int zoomIn(int scale);             // 3 -> 5 -> ... -> 11, staying at 11
int zoomOut(int scale);            // the reverse, staying at 3
int scaleIndex(int scale);         // 0..4, -1 for another number
const char* scaleName(int scale);  // "Tiny" .. "Huge"

// Integer division rounding toward minus infinity, and to the nearest (halves up).
long long floorDiv(long long a, long long b);
long long roundDiv(long long a, long long b);
// A fine position clamped into the 32-bit range the file holds.
int clampFine(long long v);

// How the window looks at the diagram: the scale and the scroll bars (in grid units).
struct WireView {
    int scale = kNormalScale;
    int scrollX = 0;  // 0..200
    int scrollY = 0;  // 0..20

    int finePerPixel() const { return kFine / scale; }
    // A drawing-area pixel as fine units.
    long long fineX(int px) const;
    long long fineY(int py) const;
    // A fine position as a drawing-area pixel (rounded down).
    int pixelX(long long fine) const;
    int pixelY(long long fine) const;
    // Grid units as pixels.
    int px(double gridUnits) const;
};

// Snapping a click (drawing-area pixels) as placing does.
FinePoint nearestGridPoint(const WireView& v, int px, int py);
// A chip's x: the grid unit under the mouse plus scale div 2 pixels.
int chipXAt(const WireView& v, int px);
// A text's top left: x as a chip's, y 10 pixels above the grid row under the mouse.
FinePoint textPositionAt(const WireView& v, int px, int py);

// A rectangle in fine units (right and bottom exclusive).
struct FineRect {
    long long left = 0, top = 0, right = 0, bottom = 0;
    bool contains(long long x, long long y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// ---- chips (pin numbers are wide: a chip read from a file may claim any number of pins)

long long pinCount(const WireChip& c);
bool validPin(const WireChip& c, long long pin);
// Pins n + 1 .. 2n are on the top edge.
bool pinOnTop(const WireChip& c, long long pin);
// The column slot k (1..n) of a pin: pin k of the bottom edge and pin 2n + 1 - k of the top edge.
long long pinSlot(const WireChip& c, long long pin);
// The pin of a slot on an edge.
long long pinOfSlot(const WireChip& c, long long slot, bool top);
// The body: 2n + 1 grid units wide, 8 high.
FineRect chipBody(const WireChip& c);
// The body with its pin squares above and below.
FineRect chipOutline(const WireChip& c);
// The white square of a pin: one grid unit, above the body (top edge) or below it.
FineRect pinSquare(const WireChip& c, long long pin);
// The middle of a pin's column.
long long pinCentreX(const WireChip& c, long long pin);
// Where a wire meets the pin: the grid point at the outer side of its square, in its column.
FinePoint pinPoint(const WireChip& c, long long pin);

// The supply line of a chip's Vcc pin (to the +5 V rail) or GND pin (to the ground rail), from the
// pin's square to the rail; empty when the pin is not on the chip.
std::vector<FinePoint> supplyPath(const WireChip& c, bool vcc, int gndRow);

// ---- components, terminals, rails

// The two lead ends: 4 grid units from the centre along the component's axis (0: up or left).
FinePoint leadEnd(const WireComp& c, int end);
// Rails: the +5 V rail on grid row 1, the ground rail on the GND row.
long long vccRailY();
long long gndRailY(const Diagram& d);

}  // namespace lintrove

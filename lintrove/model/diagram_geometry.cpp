/*
 * Converts between window pixels and fine units, and works out where chip pins, supply lines,
 * component leads and rails lie. A pixel becomes fine units by adding the scroll (grid units times
 * scale) and multiplying by finePerPixel. The reverse uses floor division and a clamp. The chip
 * functions build on one another: pinSlot gives a pin's column, pinSquare places its square, and
 * pinCentreX, pinPoint and supplyPath are derived from that square. Sums are done in long long,
 * and clampFine brings results back into int.
 */
#include "lintrove/model/diagram_geometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace lintrove {

int zoomIn(int scale) {
    const int i = scaleIndex(scale);
    // An unknown scale jumps to Normal (7) rather than stepping; index 4 (11) is the ceiling.
    if (i < 0) return kNormalScale;
    return kScales[static_cast<std::size_t>(std::min(i + 1, 4))];
}

int zoomOut(int scale) {
    const int i = scaleIndex(scale);
    if (i < 0) return kNormalScale;
    return kScales[static_cast<std::size_t>(std::max(i - 1, 0))];
}

int scaleIndex(int scale) {
    for (std::size_t i = 0; i < kScales.size(); ++i)
        if (kScales[i] == scale) return static_cast<int>(i);
    return -1;
}

const char* scaleName(int scale) {
    static const char* names[5] = {"Tiny", "Small", "Normal", "Large", "Huge"};
    const int i = scaleIndex(scale);
    return i < 0 ? "" : names[i];
}

// C++ division truncates toward zero, so a nonzero remainder with mixed signs needs one step down:
// floorDiv(-7, 2) gives -3, then -4.
long long floorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// This is floor((2a + b) / 2b), so halves go up: roundDiv(5, 2) = floor(12 / 4) = 3 and
// roundDiv(-5, 2) = floor(-8 / 4) = -2.
long long roundDiv(long long a, long long b) {
    return floorDiv(2 * a + b, 2 * b);
}

int clampFine(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// ---- view

long long WireView::fineX(int px) const {
    return (static_cast<long long>(px) + static_cast<long long>(scrollX) * scale) * finePerPixel();
}

long long WireView::fineY(int py) const {
    return (static_cast<long long>(py) + static_cast<long long>(scrollY) * scale) * finePerPixel();
}

namespace {

// Pixels far outside any window are clamped, so that extreme positions read from a file cannot
// overflow the drawing's arithmetic.
constexpr long long kPixelLimit = 1000000000LL / 16;

int pixelOf(long long fine, int scale, int scroll) {
    // Scaling before the division keeps the result exact to the pixel; the clamp happens only
    // after the scroll is subtracted.
    const long long p = floorDiv(fine * scale, kFine) - static_cast<long long>(scroll) * scale;
    return static_cast<int>(std::clamp(p, -kPixelLimit, kPixelLimit));
}

}  // namespace

int WireView::pixelX(long long fine) const {
    return pixelOf(fine, scale, scrollX);
}

int WireView::pixelY(long long fine) const {
    return pixelOf(fine, scale, scrollY);
}

int WireView::px(double gridUnits) const {
    // std::lround rounds halves away from zero.
    return static_cast<int>(std::lround(gridUnits * scale));
}

FinePoint nearestGridPoint(const WireView& v, int px, int py) {
    // Each axis snaps to the nearest multiple of kFine, with halves rounding up.
    return {clampFine(roundDiv(v.fineX(px), kFine) * kFine), clampFine(roundDiv(v.fineY(py), kFine) * kFine)};
}

int chipXAt(const WireView& v, int px) {
    const long long sx = static_cast<long long>(v.scrollX) * v.scale;
    // The absolute pixel (including scroll) is snapped down to its grid unit, then moved half a
    // unit right. At scale 7, 20 pixels gives floorDiv(20, 7) = 2, so 14 + 3 = 17 pixels.
    const long long pixel = floorDiv(px + sx, v.scale) * v.scale + v.scale / 2;
    return clampFine(pixel * v.finePerPixel());
}

FinePoint textPositionAt(const WireView& v, int px, int py) {
    const long long sy = static_cast<long long>(v.scrollY) * v.scale;
    // At scale 7, an absolute y of 30 snaps to row 4 (28 pixels), then sits 10 pixels higher, at
    // 18.
    const long long pixelY = floorDiv(py + sy, v.scale) * v.scale - 10;
    return {chipXAt(v, px), clampFine(pixelY * v.finePerPixel())};
}

// ---- chips

long long pinCount(const WireChip& c) {
    // A negative pinPairs counts as zero pins.
    return 2LL * std::max(0, c.pinPairs);
}

bool validPin(const WireChip& c, long long pin) {
    return pin >= 1 && pin <= pinCount(c);
}

bool pinOnTop(const WireChip& c, long long pin) {
    return pin > c.pinPairs;
}

long long pinSlot(const WireChip& c, long long pin) {
    // Top pins mirror the bottom ones, so the numbering runs counter-clockwise. With 4 pairs, pin
    // 5 is in slot 4 and pin 8 is in slot 1.
    return pinOnTop(c, pin) ? 2LL * c.pinPairs + 1 - pin : pin;
}

long long pinOfSlot(const WireChip& c, long long slot, bool top) {
    return top ? 2LL * c.pinPairs + 1 - slot : slot;
}

FineRect chipBody(const WireChip& c) {
    const long long n = std::max(0, c.pinPairs);
    return {c.x, c.y, c.x + (2 * n + 1) * kFine, c.y + 8LL * kFine};
}

FineRect chipOutline(const WireChip& c) {
    FineRect r = chipBody(c);
    r.top -= kFine;
    r.bottom += kFine;
    return r;
}

FineRect pinSquare(const WireChip& c, long long pin) {
    const long long k = pinSlot(c, pin);
    // Slot k covers grid units 2k - 1 to 2k from the chip's left, which leaves a one-unit gap
    // between neighbouring pins and at each end of the (2n + 1)-unit body.
    const long long left = c.x + (2 * k - 1) * kFine;
    const long long top = pinOnTop(c, pin) ? c.y - static_cast<long long>(kFine) : c.y + 8LL * kFine;
    return {left, top, left + kFine, top + kFine};
}

long long pinCentreX(const WireChip& c, long long pin) {
    return pinSquare(c, pin).left + kFine / 2;
}

FinePoint pinPoint(const WireChip& c, long long pin) {
    const FineRect sq = pinSquare(c, pin);
    const long long y = pinOnTop(c, pin) ? sq.top : sq.bottom;
    // The column centre sits half a unit into the square; rounding with roundDiv moves it onto a
    // grid line.
    return {clampFine(roundDiv(pinCentreX(c, pin), kFine) * kFine), clampFine(roundDiv(y, kFine) * kFine)};
}

// The ground rail comes from the gndRow argument, not from a Diagram.
std::vector<FinePoint> supplyPath(const WireChip& c, bool vcc, int gndRow) {
    const long long pin = vcc ? c.vccPin : c.gndPin;
    if (!validPin(c, pin)) return {};
    const FineRect body = chipBody(c);
    const FineRect sq = pinSquare(c, pin);
    const long long x = pinCentreX(c, pin);
    const long long half = kFine + kFine / 2;  // 1.5 grid units
    const bool top = pinOnTop(c, pin);
    std::vector<std::pair<long long, long long>> p;
    if (vcc) {
        const long long rail = vccRailY();
        if (top) {
            // A Vcc pin on top runs straight up to the rail.
            p = {{x, sq.top}, {x, rail}};
        } else {
            const long long below = body.bottom + 2LL * kFine;
            // A Vcc pin on the bottom drops two units below the body, runs to 1.5 units left of
            // the body, then climbs to the rail.
            p = {{x, sq.bottom}, {x, below}, {body.left - half, below}, {body.left - half, rail}};
        }
    } else {
        const long long rail = static_cast<long long>(gndRow) * kFine;
        if (!top) {
            p = {{x, sq.bottom}, {x, rail}};
        } else {
            const long long above = sq.top - kFine;
            // A GND pin on top rises one unit above its square, runs to 1.5 units right of the
            // body, then goes down to the ground row.
            p = {{x, sq.top}, {x, above}, {body.right + half, above}, {body.right + half, rail}};
        }
    }
    std::vector<FinePoint> out;
    for (auto [px, py] : p) out.push_back({clampFine(px), clampFine(py)});
    return out;
}

// ---- components, terminals, rails

FinePoint leadEnd(const WireComp& c, int end) {
    // End 0 lies 4 grid units up or left of the centre, and end 1 lies 4 units down or right. Only
    // the moved coordinate is clamped.
    const long long d = (end == 0 ? -4LL : 4LL) * kFine;
    if (c.vertical()) return {c.x, clampFine(c.y + d)};
    return {clampFine(c.x + d), c.y};
}

long long vccRailY() {
    return static_cast<long long>(kVccRow) * kFine;
}

long long gndRailY(const Diagram& d) {
    return static_cast<long long>(d.gndRow) * kFine;
}

}  // namespace lintrove

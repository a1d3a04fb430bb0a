/*
 * Converts between window pixels and the circuit's units: cells for grid positions and fine units,
 * kFineUnits per cell, for points. The scale is pixels per cell, scroll is counted in cells, and a
 * pixel offset applies in both directions. cell, fine and snappedFine go from pixels into the
 * model, while the pixel and gridPixel methods go back and clamp their results. Text item fonts
 * and extents follow the same scale.
 */
#include "pelicor/circuit/model/circuit_view.h"

#include <algorithm>
#include <cmath>

namespace pelicor {

using corvessa::Point;

namespace {

// Far enough off the picture that nothing of it shows, near enough that no canvas overflows.
constexpr long long kPixelLimit = 1'000'000;

// a / b rounded to the nearest, halves upward (b > 0), as the gate symbols round their units.
long long roundDiv(long long a, long long b) {
    // This floors (2a + b) / 2b, so 5 / 2 gives 3 and −5 / 2 gives −2.
    const long long n = a * 2 + b;
    const long long d = b * 2;
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

int clampPixel(long long v) {
    return static_cast<int>(std::clamp(v, -kPixelLimit, kPixelLimit));
}

}  // namespace

ScrollRanges circuitScrollRanges(int scale) {
    // There are three fixed range sets: one at or below half scale, one at or above double scale,
    // and one between.
    if (scale <= kHalfScale) return {0, 10, -7, 4};
    if (scale >= kDoubleScale) return {0, 80, -1, 60};
    return {0, 60, -3, 38};
}

void CircuitView::setScaleTag(int tag) {
    // Tag 1 gives scale 6, tag 4 gives 24, and any other tag gives 12. The view then returns to x
    // 0 and the smallest y its new ranges allow.
    scale = 6 * (tag == 1 || tag == 4 ? tag : 2);
    scrollX = 0;
    scrollY = ranges().minY;
}

Point CircuitView::cell(Point pixel) const {
    pixel = {pixel.x + offsetX, pixel.y + offsetY};
    // Integer division truncates toward zero. At scale 12, pixels 18..29 give cell 1, while pixels
    // 0..17 all give cell 0.
    return {(pixel.x - scale / 2) / scale + scrollX, (pixel.y - scale / 2) / scale + scrollY};
}

Point CircuitView::fine(Point pixel) const {
    pixel = {pixel.x + offsetX, pixel.y + offsetY};
    return {pixel.x * kFineUnits / scale + scrollX * kFineUnits,
            pixel.y * kFineUnits / scale + scrollY * kFineUnits};
}

Point CircuitView::snappedFine(Point pixel) const {
    pixel = {pixel.x + offsetX, pixel.y + offsetY};
    // Quarter units, rounded to the nearest.
    const auto quarter = [this](int p) {
        // Rounds to the nearest quarter cell, with halves rounded away from zero, at 5 fine units
        // a quarter. At scale 12, pixel 10 gives 3 quarters, that is 15.
        const int q4 = p * 4;
        return (q4 >= 0 ? q4 + scale / 2 : q4 - scale / 2) / scale;
    };
    return {quarter(pixel.x) * 5 + scrollX * kFineUnits, quarter(pixel.y) * 5 + scrollY * kFineUnits};
}

int CircuitView::pixelX(long long fineX) const {
    // The inverse of fine, rounded to the nearest pixel before scroll and offset are taken off.
    return clampPixel(roundDiv(fineX * scale, kFineUnits) - static_cast<long long>(scrollX) * scale -
                      offsetX);
}

int CircuitView::pixelY(long long fineY) const {
    return clampPixel(roundDiv(fineY * scale, kFineUnits) - static_cast<long long>(scrollY) * scale -
                      offsetY);
}

int CircuitView::gridPixelX(double gridX) const {
    // The double is clamped to ±1e7 before llround, so the rounding stays in range.
    return clampPixel(std::llround(std::clamp((gridX - scrollX) * scale, -1e7, 1e7)) - offsetX);
}

int CircuitView::gridPixelY(double gridY) const {
    return clampPixel(std::llround(std::clamp((gridY - scrollY) * scale, -1e7, 1e7)) - offsetY);
}

corvessa::Font textItemFont(const TextItem& item, int scale) {
    int points = item.pointSize();
    // The point size is halved at or below half scale and doubled at or above double scale.
    if (scale <= kHalfScale)
        points /= 2;
    else if (scale >= kDoubleScale)
        points *= 2;
    corvessa::Font f;
    f.family = item.symbol() ? "Symbol" : "Times New Roman";
    f.symbol = item.symbol();
    f.pointSize = points;
    f.color = corvessa::colors::Black;
    return f;
}

corvessa::Rect textItemExtent(corvessa::Canvas& metrics, const TextItem& item, int scale) {
    metrics.setFont(textItemFont(item, scale));
    // The text's pixel width at the scaled font is turned into fine units. This call leaves that
    // font set on the canvas.
    const long long widthFine = static_cast<long long>(metrics.textWidth(item.text)) * kFineUnits / scale;
    // The height is 20 fine units plus 4 for every ten of style, so style 25 gives 28.
    const long long height = 4LL * (item.style / 10) + 20;
    return {item.x, item.y, saturate(item.x + widthFine), saturate(item.y + height)};
}

}  // namespace pelicor

#pragma once
// Where the circuit window shows the circuit: the scale (pixels per grid unit), the scroll position
// in grid units, and how a window pixel becomes a grid cell or a fine-unit point (and back).

#include "common/model/canvas.h"
#include "pelicor/circuit/model/circuit.h"

namespace pelicor {

// "Sca&le": "&Half" (Tag 1), "&Normal" (Tag 2), "&Double" (Tag 4): pixels per grid unit = 6 × Tag.
inline constexpr int kHalfScale = 6;
inline constexpr int kNormalScale = 12;
inline constexpr int kDoubleScale = 24;
inline constexpr int kTracerScale = 14;

struct ScrollRanges {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;  // grid units
    friend bool operator==(const ScrollRanges&, const ScrollRanges&) = default;
};
// Half: 0..10 and −7..4; Normal: 0..60 and −3..38; Double: 0..80 and −1..60.
ScrollRanges circuitScrollRanges(int scale);

struct CircuitView {
    int scale = kNormalScale;  // pixels per grid unit
    int scrollX = 0;           // grid units
    int scrollY = -3;          // starts at its minimum
    // Pixels the picture is moved left and up by besides the scroll (copies cut off their top).
    int offsetX = 0, offsetY = 0;

    // A scale menu item by its Tag (1, 2, 4): the scale changes, the horizontal position goes to 0
    // and the vertical one to its minimum.
    void setScaleTag(int tag);
    ScrollRanges ranges() const { return circuitScrollRanges(scale); }

    // The grid cell of a click: ((X − s/2) / s + scroll), integer division (offsets added first).
    corvessa::Point cell(corvessa::Point pixel) const;
    // The fine-unit point under a pixel, and the same snapped to a quarter grid unit (5 fine units).
    corvessa::Point fine(corvessa::Point pixel) const;
    corvessa::Point snappedFine(corvessa::Point pixel) const;

    // Pixel of a fine coordinate (f × s / 20 − scroll × s, rounded) and of a grid coordinate; kept
    // within a range any canvas draws (values read from a file may be far off).
    int pixelX(long long fineX) const;
    int pixelY(long long fineY) const;
    int gridPixelX(double gridX) const;
    int gridPixelY(double gridY) const;
};

// The font of a text item at a scale: its size in points, halved at Half and doubled at Double
// scale; Times New Roman, or the Symbol font.
corvessa::Font textItemFont(const TextItem& item, int scale);
// The text item's extent in fine units: its text width measured on the canvas (at the scale), and
// a height of 4 × (style code / 10) + 20.
corvessa::Rect textItemExtent(corvessa::Canvas& metrics, const TextItem& item, int scale);

}  // namespace pelicor

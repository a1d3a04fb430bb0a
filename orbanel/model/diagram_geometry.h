#pragma once
// Where the state diagram's parts lie: the grid unit and scroll of a window, grid-to-pixel
// arithmetic, state outlines, link end points, arrowheads, self-loops and link text boxes. Shared by
// the drawing and the editor's hit tests.

#include "common/model/canvas.h"
#include "orbanel/model/machine.h"

#include <vector>

namespace orbanel {

inline constexpr int kDiagramTop = 50;       // pixel y of grid row 0 (below the tool bar)
inline constexpr int kToolBarHeight = 55;    // the tool bar panel of the diagram window
inline constexpr int kDefaultFontSize = 14;  // the "&Normal" scale
// Pixel and grid coordinates are kept within +-kPixelLimit, so that positions read from a file,
// which may be anything a 32-bit field holds, never overflow when added up.
inline constexpr int kPixelLimit = 1 << 28;
// The copy and print picture is at most this many pixels wide and high.
inline constexpr int kMaxPictureSide = 8000;

// How the diagram lies in the window: the grid unit u in pixels and the scroll positions.
struct DiagramView {
    int fontSize = kDefaultFontSize;
    int unit = 10;    // u = (text height of "H" in the diagram font) div 2 + 1
    int scrollX = 0;  // horizontal scroll bar position, grid columns (0..50)
    int scrollY = 0;  // vertical scroll bar position, grid rows (0..50)
};

// Bold "Times New Roman" at the scale's size.
corvessa::Font diagramFont(int fontSize);
// u for a font size, measured on the canvas (its font is changed).
int measureGridUnit(corvessa::Canvas& canvas, int fontSize);

// Rounding as the layouts were made with (halves to even).
int roundHalfEven(double v);

// Geometry in window pixels.
corvessa::Point gridToPixel(const DiagramView& v, double column, double row);
corvessa::Point stateCentre(const DiagramView& v, const State& s);
corvessa::Rect stateEllipse(const DiagramView& v, const State& s);
// The point on the state's outline for an offset in twelfths of u and a side (+1 lower).
corvessa::Point outlinePoint(const DiagramView& v, const State& s, int offset, int side);
// Offset (twelfths of u) and side for a mouse point: straight below or above it on the outline,
// the horizontal distance clamped to +-2u.
struct OutlineSpot {
    int offset = 0;
    int side = 1;
    corvessa::Point point;
};
OutlineSpot outlineSpotFor(const DiagramView& v, const State& s, corvessa::Point mouse);
corvessa::Point linkStartPoint(const DiagramView& v, const Machine& m, LinkRef ref);
corvessa::Point linkEndPoint(const DiagramView& v, const Machine& m, LinkRef ref);
// A solid arrowhead at `to`: the tip and two corners `length` back, turned +-angle.
std::vector<corvessa::Point> arrowHead(corvessa::Point from, corvessa::Point to, double length, double angle);
// The arc of a self-loop and its arrowhead.
struct LoopShape {
    corvessa::Rect box;
    corvessa::Point arcStart;
    corvessa::Point arcEnd;
    std::vector<corvessa::Point> arrow;
};
LoopShape selfLoopShape(const DiagramView& v, const State& s, bool right);
// The link text box in grid units (column, row, right column, bottom row, inclusive).
struct GridBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool contains(int col, int row) const {
        return col >= left && col <= right && row >= top && row <= bottom;
    }
};
GridBox linkTextBox(const Machine& m, LinkRef ref);
// The longer of the link's two texts, one grid unit a character (a Moore machine's links may hold
// an output too, read from a file; the hit box covers it as well).
int linkTextLength(const Link& l);

// Pixel x of a grid column and y of a grid row in a view (bounded, see roundHalfEven).
int columnPixel(const DiagramView& v, double column);
int rowPixel(const DiagramView& v, double row);

}  // namespace orbanel

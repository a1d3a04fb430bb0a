#pragma once
// Drawing a wiring diagram through the Canvas: the grid, the internal schematics, wires, the two
// rails, chips with their supply lines, components, terminals, joiners and texts, then what the
// editor lays over them (selection, the flash of a refused placement, a wire being drawn, an item
// being dragged). The same function draws the window, the copied and printed picture and the
// batch command's picture.

#include "common/model/canvas.h"
#include "lintrove/model/diagram.h"
#include "lintrove/model/diagram_geometry.h"

#include <optional>
#include <vector>

namespace lintrove {

using corvessa::Rect;

struct DrawOptions {
    WireView view;
    int width = 0;  // the drawing area in pixels: the rails and the grid run across it
    int height = 0;
    bool grid = false;
    bool internal = false;  // "Draw &Internal Schematics"
};

// The wire being drawn: its points so far and the rubber band to the mouse (fine units).
struct WireInProgress {
    std::vector<FinePoint> points;
    std::vector<FinePoint> band;
};

// What the editor lays over the diagram.
struct Overlay {
    ItemRef selected;
    ItemRef flash;  // a placement was refused over this item
    std::optional<WireInProgress> wire;
    // An item being dragged: its outline moved by the mouse offset (pixels), or the ground rail.
    std::optional<Rect> dragOutline;
    std::optional<int> dragRailY;  // pixels
};

// The fonts of the drawing at a scale.
corvessa::Font textFont(int font, int scale);      // texts and component values: s + 5 points
corvessa::Font terminalFont(int font, int scale);  // terminal names: bold, 2s + 2 points
corvessa::Font chipNameFont(int scale);            // 3s points
int joinerRadius(int scale);                       // 2, 3, 3, 4, 5

void drawDiagram(corvessa::Canvas& canvas, const Diagram& d, const DrawOptions& options,
                 const Overlay& overlay = {});

// Pieces of the drawing, for the hint pictures and the tests.
void drawChip(corvessa::Canvas& canvas, const WireChip& chip, const Diagram& d, const WireView& view,
              bool internal);
void drawComponent(corvessa::Canvas& canvas, const WireComp& comp, const WireView& view);
void drawTerminal(corvessa::Canvas& canvas, const WireTerm& term, const WireView& view);
void drawRails(corvessa::Canvas& canvas, const Diagram& d, const WireView& view, int width);

// The outline of an item in pixels (its box, a text's extent, a wire's bounding box); the
// canvas measures texts.
Rect itemOutline(corvessa::Canvas& metrics, const Diagram& d, const WireView& view, ItemRef ref);
// The box of a terminal's name and of a component's value label, in pixels.
Rect terminalNameBox(corvessa::Canvas& metrics, const WireTerm& t, const WireView& view);
Rect componentLabelBox(corvessa::Canvas& metrics, const WireComp& c, const WireView& view);
Rect textBox(corvessa::Canvas& metrics, const WireText& t, const WireView& view);

// The copy, print and batch picture: the unscrolled diagram from the origin to the right-most and
// lowest point drawn (and two pixels more, for the ink of a text's last glyph).
struct PictureSize {
    int width = 0;
    int height = 0;
};
PictureSize pictureSize(corvessa::Canvas& metrics, const Diagram& d, int scale, bool internal);
void drawPicture(corvessa::Canvas& canvas, const Diagram& d, int scale, bool internal, bool grid,
                 PictureSize size);

}  // namespace lintrove

#pragma once
// The state diagram drawn on a Canvas: grid, states, links, self-loops, labels, and the run,
// check and selection highlights, at the pixel positions the grid unit and scroll give.

#include "common/model/canvas.h"
#include "orbanel/model/diagram_geometry.h"
#include "orbanel/model/fsm_document.h"
#include "orbanel/model/machine.h"

#include <vector>

namespace orbanel {

// What follows the mouse during a drag (drawn over the picture instead of an XOR band).
struct DragFeedback {
    enum class Kind { None, Band, Frame, Ellipse };
    Kind kind = Kind::None;
    corvessa::Point from;  // Band
    corvessa::Point to;    // Band
    corvessa::Rect rect;   // Frame, Ellipse
    friend bool operator==(const DragFeedback&, const DragFeedback&) = default;
};

// What the editor shows over the diagram: the view it is in, the selection and the drag.
struct DiagramOverlay {
    DiagramView view;
    int selectedState = -1;
    LinkRef selectedLink;
    DragFeedback feedback;
};

// The background grid across a width by height window.
void drawGrid(corvessa::Canvas& canvas, const DiagramView& v, int width, int height);
// Every state and link (DrawDiagram).
void drawDiagram(corvessa::Canvas& canvas, const Machine& m, const DiagramView& v);
// One link in red 3 pixels wide, from its own source state, with a solid red arrowhead.
void drawLinkHighlight(corvessa::Canvas& canvas, const Machine& m, const DiagramView& v, LinkRef ref,
                       double arrowLength, double arrowAngle);
// The run highlight: current state ring and the current link (drawn from its own source).
void drawRunHighlight(corvessa::Canvas& canvas, const Machine& m, const DiagramView& v, const FsmRun& run);
// The check's clashing links with their states, or "Initial Check Okay" at (10, 60).
void drawCheckHighlight(corvessa::Canvas& canvas, const Machine& m, const DiagramView& v,
                        const CheckDisplay& check);
// The whole window picture: white, grid, diagram, selection, drag feedback, run and check.
void drawDiagramWindow(corvessa::Canvas& canvas, const FsmDocument& doc, const DiagramOverlay& overlay,
                       int width, int height);

// The copy and print picture: its size for u, and the drawing scrolled to column 0, row 5.
struct PictureSize {
    int width = 0;
    int height = 0;
};
PictureSize diagramPictureSize(const Machine& m, int unit);
void drawDiagramPicture(corvessa::Canvas& canvas, const Machine& m, int fontSize);

}  // namespace orbanel

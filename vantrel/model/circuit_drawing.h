#pragma once
// The circuit as the main window draws it: background and grid, wires, gates, flip-flops, rails,
// devices, input switches, outputs, clock, hex display and texts, then the selected item again in
// red, the circuit test's notes and the wire in progress. While a simulation runs the pin dots show
// every connection's value. The moving parts can be drawn apart from the rest, so a window that
// keeps the still picture redraws only them each tick.

#include "common/model/canvas.h"
#include "vantrel/model/circuit.h"
#include "vantrel/model/sim_editor.h"
#include "vantrel/model/sim_geometry.h"

namespace vantrel {

// Colours of the values: indicators red, green, grey; pin dots red, lime, silver.
corvessa::Color indicatorColor(int value);
corvessa::Color pinDotColor(int value);

struct CircuitLook {
    SimView view;
    int width = 640;  // the client area drawn, in pixels
    int height = 480;
    int top = kToolBarHeight;  // nothing of the circuit is drawn above this row (the tool bar)
    bool grid = true;          // "Draw &Grid Lines"
    bool gateNumbers = false;  // "Show &Gate Numbers"
    bool outputNames = true;   // "Show &Output Names"
    bool running = false;      // values on the switches, pin dots
    // Everything, only what stays still during a run, or only what moves (indicators, digits,
    // the clock's level and the pin dots).
    enum class Layer { All, Still, Moving } layer = Layer::All;
};

void drawCircuit(corvessa::Canvas& canvas, const Circuit& c, const CircuitLook& look,
                 const CircuitOverlay& overlay = {});

// The picture "&Copy Circuit Image", "&Print" and `vantrel render` give: the circuit from cell
// (0, 0) to its extent (at least the largest x + 2 and the largest y + 1, in cells, and
// everything drawn), without the tool bar and unscrolled.
struct CircuitPicture {
    int width = 0;
    int height = 0;
    CircuitLook look;
};
// metrics measures text (the canvas the picture is drawn with, or one like it).
CircuitPicture circuitPicture(const Circuit& c, corvessa::Canvas& metrics, bool grid, bool gateNumbers,
                              bool outputNames);

}  // namespace vantrel

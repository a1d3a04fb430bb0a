#pragma once
// The circuit window's picture: background grid, input rails and names, wires, the output symbol,
// the gates in either style, gate numbers, text items, what the editor is in the middle of, and
// the check's labels. The copy, print and batch pictures are the same drawing without grid, from
// the drawing's top-left corner.

#include "common/model/canvas.h"
#include "common/model/gate_symbols.h"
#include "pelicor/circuit/model/circuit.h"
#include "pelicor/circuit/model/circuit_editor.h"
#include "pelicor/circuit/model/circuit_solve.h"
#include "pelicor/circuit/model/circuit_view.h"

namespace pelicor {

// What the menus choose about the look.
struct CircuitLook {
    corvessa::GateStyle style = corvessa::GateStyle::Distinctive;  // "Display in ANSI &Gates"
    bool showNumbers = false;                                      // "Display Gate &Names"
    bool showErrors = false;                                       // "&Display Circuit Errors"
    bool grid = true;                                              // "Draw &Grid Lines on Circuits"
};

// Colours of the drawing (the ones the rules leave open are the implementer's).
namespace circuit_colors {
inline constexpr corvessa::Color Wire = corvessa::colors::Green;
inline constexpr corvessa::Color Gate = corvessa::colors::Navy;
inline constexpr corvessa::Color GridLine{224, 224, 232};
inline constexpr corvessa::Color GridTile{176, 176, 208};
inline constexpr corvessa::Color Highlight = corvessa::colors::Red;
inline constexpr corvessa::Color Band = corvessa::colors::Lime;
inline constexpr corvessa::Color Flash = corvessa::colors::Green;
}  // namespace circuit_colors

// The check labels' font: bold red Times New Roman, 8 points at Half scale, 10 otherwise.
corvessa::Font checkLabelFont(int scale);
// Where a wrong gate's label goes, in grid units: its column, 1.2 rows above its row (1.7 with the
// gate numbers shown). "No Output!" goes half a unit left of and 1.8 below the output position.
double checkLabelRow(const Gate& gate, bool showNumbers);

// Draws the window's picture of width × height pixels: white, the grid when chosen, the circuit,
// the editor's overlay, and, when look.showErrors is set, the check with its labels (returned;
// empty faults when the check did not run).
CircuitCheck drawCircuitWindow(corvessa::Canvas& canvas, const Circuit& circuit, const CircuitView& view,
                               const CircuitLook& look, const CircuitOverlay& overlay, int width, int height);

// ---- Copies, printing and batch pictures --------------------------------------------------------------

// The picture "&Copy Circuit as Bitmap", "Copy Circuit as &Metafile" and "&Print" take: the drawing
// from its top-left corner (scrolled to 0 and the vertical minimum) to two grid units beyond the
// rightmost and lowest gate, output, wire point and text item (four rows more, eight at Half
// scale), with its top 54 pixels cut off (never more than down to the input names).
struct CircuitPicture {
    int width = 0, height = 0;
    int cutTop = 0;  // pixels cut off the top of the drawing
};
// metrics measures the output's label and the text items (any canvas of the target's kind).
CircuitPicture circuitPictureSize(corvessa::Canvas& metrics, const Circuit& circuit, int scale);
// Draws that picture (without grid) onto a canvas of circuitPictureSize's size.
void drawCircuitPicture(corvessa::Canvas& canvas, const Circuit& circuit, int scale, const CircuitLook& look);

// ---- Pieces the tracer shares ----------------------------------------------------------------------

struct CircuitPaint {
    corvessa::GateStyle style = corvessa::GateStyle::Distinctive;
    bool showNumbers = false;
    bool railNames = true;              // the names above the true rails (the tracer has switches)
    std::string outputSuffix = " out";  // after the output name ("" draws no label)
    int bottom = 0;                     // the rails run down to this pixel row
};
// Rails, wires, output symbol, gates, numbers and text items.
void paintCircuit(corvessa::Canvas& canvas, const Circuit& circuit, const CircuitView& view,
                  const CircuitPaint& p);
// A label in the check's font at a gate (its column, `rows` above its row).
void paintGateLabel(corvessa::Canvas& canvas, const CircuitView& view, const Gate& gate, double rows,
                    const std::string& text);

}  // namespace pelicor

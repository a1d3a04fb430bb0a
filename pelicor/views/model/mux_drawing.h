#pragma once
// The multiplexer window's picture: the supply and variable rails, the 8-to-1 multiplexer with its
// wired data inputs, and beside it the wiring table (design mode) or the design table (solution
// mode). Also the selected wire's highlight the design window draws over the picture.

#include "common/model/canvas.h"
#include "pelicor/views/model/mux.h"
#include "pelicor/views/model/mux_geometry.h"
#include "pelicor/views/model/picture_size.h"

namespace pelicor {

// The colour a source's wire and dot are drawn in: the variable navy, its complement fuchsia, +5V
// red, 0V black.
corvessa::Color muxSourceColor(MuxSource source);

// The rails, the multiplexer and its wires with the multiplexer's left edge at x0.
void drawMultiplexer(corvessa::Canvas& canvas, const MuxDocument& doc, int x0, MuxUnits u);
// The table beside it: the wiring table in design mode, the design table in solution mode.
void drawMuxTable(corvessa::Canvas& canvas, const MuxDocument& doc, MuxUnits u);
// The whole picture (kMuxPictureWidth x kMuxPictureHeight, white): what the window shows, copies and
// prints.
void drawMuxPicture(corvessa::Canvas& canvas, const MuxDocument& doc, MuxUnits u);
// The selected data input's wire in red, 3 pixels wide, in picture pixels (nothing when the input
// is unconnected or none is selected).
void drawMuxSelection(corvessa::Canvas& canvas, const MuxDocument& doc, int selected, MuxUnits u);

// Batch rendering: the solution-mode picture of a handed-over function, after swapping its variable
// order when swapped is set. Units are measured on the canvas as the window measures them.
void drawMuxSolutionPicture(corvessa::Canvas& canvas, const FunctionHandOver& function, bool swapped = false);
// Its natural size: the off-screen picture's.
PictureSize muxPictureSize();

}  // namespace pelicor

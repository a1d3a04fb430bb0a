#pragma once
// Where the multiplexer window's picture puts things and what the mouse hits in design mode. The
// picture is laid out in w (width of "W") and h (height of "H") of Times New Roman 12 bold; the
// window shows it at (10, 60), and the mouse rules are in window pixels.

#include "common/model/canvas.h"
#include "pelicor/views/model/mux.h"

namespace pelicor {

struct MuxUnits {
    int w = 0;
    int h = 0;
    friend bool operator==(const MuxUnits&, const MuxUnits&) = default;
};
// Measures w and h on the canvas (its font is left as it was).
MuxUnits muxUnits(corvessa::Canvas& canvas);

// The off-screen picture and where the window shows it.
inline constexpr int kMuxPictureWidth = 560;
inline constexpr int kMuxPictureHeight = 294;
inline constexpr corvessa::Point kMuxPictureOrigin{10, 60};

// Picture x of the multiplexer's left edge: 0 in design mode, 230 in solution mode.
int muxLeft(MuxMode mode);
// Where the table beside the multiplexer starts (its top-left corner) in the picture.
corvessa::Point muxTableOrigin(MuxMode mode);

// Picture positions, x0 being the multiplexer's left edge.
int muxRailX(MuxSource source, int x0, MuxUnits u);  // the rail a data input is wired from
int muxBodyLeft(int x0, MuxUnits u);                 // x0 + 8.5w: where data wires end
int muxDataRowY(int input, MuxUnits u);              // (k + 4)h

// Design-mode hit tests in window pixels.
// The source whose rail x lies under: left of w + 13 the variable, w + 13 .. w + 33 the inverted
// variable, 4w .. 4w + 20 +5V, 6w .. 6w + 20 0V; Unconnected anywhere else.
MuxSource muxSourceHit(int x, MuxUnits u);
// The data input whose band (less than 8 pixels above or below its row) holds y, or -1: rows
// one line apart keep a gap between their bands, where a wire cannot end.
int muxDataInputHit(int y, MuxUnits u);
// A wire may end between 8.5w and 8.5w + 20 (the body's left side).
bool muxDropHit(int x, MuxUnits u);
// The arrow tool selects left of 10w.
bool muxSelectHit(int x, MuxUnits u);
// The rubber band: it starts on the source's rail at the height pressed and its end is kept
// between 7h and 15h and not beyond 22w.
corvessa::Point muxBandStart(MuxSource source, corvessa::Point pressed, MuxUnits u);
corvessa::Point muxBandEnd(corvessa::Point pointer, MuxUnits u);

}  // namespace pelicor

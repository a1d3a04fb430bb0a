#pragma once
// The tracer's pictures: the circuit at 14 pixels per grid unit with its input switches and a
// light on every gate output and on the output; the all-inputs table in its two styles; the
// timing diagram.

#include "common/model/canvas.h"
#include "common/model/gate_symbols.h"
#include "pelicor/circuit/model/tracer.h"
#include "pelicor/views/model/picture_size.h"

#include <vector>

namespace pelicor {

// ---- Tracer ----------------------------------------------------------------------------------------

// Where the tracer draws: scroll in grid units (the switch area is at the top, so the vertical
// position starts at 0), the gate style of the circuit window.
struct TracerView {
    int scrollX = 0, scrollY = 0;
    corvessa::GateStyle style = corvessa::GateStyle::Distinctive;
};

// The tracer's window picture of width × height pixels: white, the circuit, the switches (value,
// name when numbers are shown, light), the lights, and "Feedback Detected" where the levels gave up.
void drawTracer(corvessa::Canvas& canvas, const Tracer& tracer, const TracerView& view, int width,
                int height);
// The whole drawing from its top-left corner (" Copy", " Print" and batch pictures): two grid units
// beyond the rightmost and lowest thing drawn.
PictureSize tracerPictureSize(corvessa::Canvas& metrics, const Tracer& tracer);
void drawTracerPicture(corvessa::Canvas& canvas, const Tracer& tracer, corvessa::GateStyle style);
// The tracer window's scroll ranges, in grid units from 0: as far as the whole picture reaches past a
// view of width × height pixels.
PictureSize tracerScrollRanges(const PictureSize& picture, int viewWidth, int viewHeight);

// ---- All-inputs table ------------------------------------------------------------------------------

// The table's bitmap (the dialog places it at (16, 16)): silver, "INPUTS" over "HEX" and the names of
// inputs 4..1, "OUTPUTS" over one column per gate and the output column, then rows 0..15 as lights
// (red 0, green 1, grey unknown) or, in the alternate style, as digits.
PictureSize traceTablePictureSize(int gateCount);
void drawTraceTable(corvessa::Canvas& canvas, const Circuit& circuit, const TraceStrings& trace,
                    bool alternate);

// ---- Timing diagram --------------------------------------------------------------------------------

struct TimingLayout {
    int w = 0;          // width of "W" in 10-point Times New Roman
    int rowHeight = 0;  // height of "H" plus 1
    int top = 0;        // the first row's top, below "Trace"
};
TimingLayout timingLayout(corvessa::Canvas& metrics);
// The whole diagram: every checked signal has a row.
PictureSize timingPictureSize(corvessa::Canvas& metrics, const std::vector<TimingSignal>& signalList);
// "Trace", then one row per checked signal in menu order: its caption, then 16 steps of two "W"
// widths from four "W" widths on, green at the row's top for 1, red at its bottom for 0, grey
// uprights where the value changes.
void drawTiming(corvessa::Canvas& canvas, const std::vector<TimingSignal>& signalList,
                const TraceStrings& trace);

}  // namespace pelicor

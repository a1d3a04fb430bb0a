/*
 * Paints the tracer window and its table and timing views. paintTracer draws the circuit through a
 * 14-pixel CircuitView, then overlays the four input switches, a light at each gate's output pin
 * and at the output, and a feedback label over each gate computeLevels gave up at. The screen and
 * the picture differ only in scroll, size and the area filled. tracerPictureSize finds the
 * picture's extent in grid units from gates, the output label, wire points and texts. The
 * all-inputs table and the timing diagram read a TraceStrings, where any digit other than '0' or
 * '1' means unknown.
 */
#include "pelicor/circuit/model/tracer_drawing.h"

#include "pelicor/circuit/model/circuit_drawing.h"
#include "pelicor/circuit/model/circuit_view.h"

#include <algorithm>
#include <cmath>

namespace pelicor {

using corvessa::Brush;
using corvessa::Canvas;
using corvessa::Color;
using corvessa::Font;
using corvessa::Pen;
using corvessa::PenStyle;
using corvessa::Point;
using corvessa::Rect;
namespace colors = corvessa::colors;

namespace {

void light(Canvas& canvas, Point centre, int diameter, Color color) {
    canvas.setPen(Pen{colors::Black, 1, PenStyle::Solid});
    canvas.setBrush(Brush{color, true});
    // The bounding box starts at centre − diameter/2, so diameter 8 at x 50 covers 46..54.
    const int r = diameter / 2;
    canvas.ellipse({centre.x - r, centre.y - r, centre.x - r + diameter, centre.y - r + diameter});
}

// Any value other than 0 or 1, such as -1 for a gate or 3 for the output, takes the neutral
// colour.
Color gateLight(int v) {
    return v == 0 ? colors::Red : v == 1 ? colors::Lime : colors::Silver;
}

Color outputLight(int v) {
    return v == 0 ? colors::Red : v == 1 ? colors::Green : colors::Gray;
}

// The tracer always draws at 14 pixels per grid unit, with offsets left at 0.
CircuitView tracerCircuitView(int scrollX, int scrollY) {
    CircuitView v;
    v.scale = kTracerScale;
    v.scrollX = scrollX;
    v.scrollY = scrollY;
    return v;
}

void paintTracer(Canvas& canvas, const Tracer& tracer, const CircuitView& v, corvessa::GateStyle style,
                 int height) {
    const Circuit& c = tracer.circuit();
    // Levels are recomputed on every paint from the tracer's current switches.
    const TraceLevels levels = tracer.levels();
    CircuitPaint p;
    p.style = style;
    p.showNumbers = tracer.showNumbers();
    p.railNames = false;
    // The output label gets " OUT" only while numbers are shown, but tracerPictureSize always
    // measures it with the suffix.
    p.outputSuffix = tracer.showNumbers() ? " OUT" : "";
    p.bottom = height;
    paintCircuit(canvas, c, v, p);

    // The switches over the true rails: a silver box with the value, the name, a light.
    const Font digitFont{"Times New Roman", 10, true, false, false, colors::Black};
    for (int k = 1; k <= 4; ++k) {
        // Input 4's switch is at grid column 1 and input 1's at column 7, two columns apart, so
        // higher inputs sit further left.
        const double col = (4 - k) * 2 + 1;
        const int x = v.gridPixelX(col);
        const int top = v.gridPixelY(0.15), bottom = v.gridPixelY(1.45);
        canvas.setPen(Pen{colors::Black, 1, PenStyle::Solid});
        canvas.setBrush(Brush{colors::Silver, true});
        // The switch is an octagon 18 pixels wide, from x − 9 to x + 9, with 3-pixel corner cuts,
        // running from grid row 0.15 to 1.45.
        canvas.polygon({{x - 6, top},
                        {x + 6, top},
                        {x + 9, top + 3},
                        {x + 9, bottom - 3},
                        {x + 6, bottom},
                        {x - 6, bottom},
                        {x - 9, bottom - 3},
                        {x - 9, top + 3}});
        const int value = tracer.inputs()[static_cast<std::size_t>(k - 1)];
        const std::string digit = value ? "1" : "0";
        canvas.setFont(digitFont);
        // The digit is centred both across the switch and between top and bottom.
        canvas.text({x - canvas.textWidth(digit) / 2, (top + bottom - canvas.textHeight(digit)) / 2}, digit);
        if (tracer.showNumbers()) {
            const std::string name(1, c.inputName(k));
            canvas.text({x - canvas.textWidth(name) / 2, v.gridPixelY(1.5)}, name);
        }
        light(canvas, {x, v.gridPixelY(2.9)}, 8, value ? colors::Green : colors::Red);
    }

    for (int n = 1; n <= c.gateCount(); ++n) {
        const Point pin = gateOutputPin(c.gate(n));
        // Each gate's light sits 4 pixels right of its output pin; the pin is in fine units and is
        // converted by pixelX and pixelY.
        light(canvas, {v.pixelX(pin.x) + 4, v.pixelY(pin.y)}, 8, gateLight(levels.gate(n)));
    }
    // The output's light is larger, 10 pixels, and sits 1.4 and 1.0 grid units from the output's
    // position.
    light(canvas, {v.gridPixelX(c.outputX + 1.4), v.gridPixelY(c.outputY + 1.0)}, 10,
          outputLight(levels.output));

    for (int n : levels.feedbackGates) {
        // Numbers that name no gate are skipped, and the label row depends on whether numbers are
        // shown.
        if (!c.hasGate(n)) continue;
        const Gate& g = c.gate(n);
        paintGateLabel(canvas, v, g, g.y - checkLabelRow(g, tracer.showNumbers()), kTracerFeedback);
    }
}

}  // namespace

void drawTracer(Canvas& canvas, const Tracer& tracer, const TracerView& view, int width, int height) {
    canvas.fillRect({0, 0, width, height}, colors::White);
    paintTracer(canvas, tracer, tracerCircuitView(view.scrollX, view.scrollY), view.style, height);
}

PictureSize tracerPictureSize(Canvas& metrics, const Tracer& tracer) {
    const Circuit& c = tracer.circuit();
    // Extents are in grid units and start at a minimum of 9 by 6.
    double right = 9, bottom = 6;
    for (const Gate& g : c.gates) {
        // A gate reaches 4.05 units right of its position and 2 units below it.
        right = std::max(right, g.x + 3.45 + 0.6);
        bottom = std::max(bottom, g.y + 2.0);
    }
    metrics.setFont(Font{"Times New Roman", 11, true, false, false, colors::Black});
    const std::string label = std::string(1, c.outputName()) + " OUT";
    // The label's pixel width is converted to grid units at the tracer scale.
    right = std::max(right, c.outputX + 2.9 + static_cast<double>(metrics.textWidth(label)) / kTracerScale);
    bottom = std::max(bottom, c.outputY + 2.0);
    for (const Wire& w : c.wires)
        for (const Point& p : w.points) {
            // Wire points and text extents are in fine units, 20 to a grid unit.
            right = std::max(right, p.x / 20.0);
            bottom = std::max(bottom, p.y / 20.0);
        }
    for (const TextItem& t : c.texts) {
        const Rect r = textItemExtent(metrics, t, kTracerScale);
        right = std::max(right, r.right / 20.0);
        bottom = std::max(bottom, r.bottom / 20.0);
    }
    const auto px = [](double units) {
        // Two units of margin are added, then the value is rounded up and capped: a right edge of
        // 10.3 gives ceil(12.3) × 14 = 182 pixels.
        return static_cast<int>(std::clamp(std::ceil(units + 2) * kTracerScale, 1.0, 16000.0));
    };
    return {px(right), px(bottom)};
}

void drawTracerPicture(Canvas& canvas, const Tracer& tracer, corvessa::GateStyle style) {
    const PictureSize size = tracerPictureSize(canvas, tracer);
    canvas.fillRect({0, 0, size.width, size.height}, colors::White);
    paintTracer(canvas, tracer, tracerCircuitView(0, 0), style, size.height);
}

PictureSize tracerScrollRanges(const PictureSize& picture, int viewWidth, int viewHeight) {
    // Pixels beyond the view are rounded up to whole grid units: 100 extra pixels give 8, and a
    // view at least as large gives 0.
    const auto units = [](int beyond) { return beyond > 0 ? (beyond + kTracerScale - 1) / kTracerScale : 0; };
    return {units(picture.width - viewWidth), units(picture.height - viewHeight)};
}

// ---- All-inputs table ------------------------------------------------------------------------------

namespace {

constexpr int kTableMargin = 6;
constexpr int kTableColumn = 26;
constexpr int kTableRow = 18;
// The body starts below the title and heading rows plus 5 pixels: 6 + 36 + 5 = 47.
constexpr int kTableBodyTop = kTableMargin + 2 * kTableRow + 5;

}  // namespace

PictureSize traceTablePictureSize(int gateCount) {
    // Six fixed columns (HEX, four inputs and the output) plus one per gate; 2 gates give 12 + 8 ×
    // 26 = 220 by 341 pixels.
    return {2 * kTableMargin + (6 + std::max(0, gateCount)) * kTableColumn,
            kTableBodyTop + 16 * kTableRow + kTableMargin};
}

void drawTraceTable(Canvas& canvas, const Circuit& c, const TraceStrings& trace, bool alternate) {
    const int n = c.gateCount();
    const PictureSize size = traceTablePictureSize(n);
    canvas.fillRect({0, 0, size.width, size.height}, colors::Silver);
    const Font font{"Times New Roman", 10, true, false, false, colors::Navy};
    canvas.setFont(font);
    const auto columnX = [](int col) { return kTableMargin + col * kTableColumn; };
    const auto centred = [&](int col, int top, const std::string& s) {
        canvas.text({columnX(col) + (kTableColumn - canvas.textWidth(s)) / 2,
                     top + (kTableRow - canvas.textHeight(s)) / 2},
                    s);
    };
    const auto spanned = [&](int from, int to, const std::string& s) {
        const int left = columnX(from), right = columnX(to);
        canvas.text({left + (right - left - canvas.textWidth(s)) / 2, kTableMargin}, s);
    };
    // INPUTS spans columns 0..4 including HEX, and OUTPUTS spans the gates and the output.
    spanned(0, 5, "INPUTS");
    spanned(5, 6 + n, "OUTPUTS");
    const int head = kTableMargin + kTableRow;
    centred(0, head, "HEX");
    // Column order: HEX at 0, inputs 4..1 at columns 1..4, gate g at 4 + g, and the output at 5 +
    // n.
    for (int k = 4; k >= 1; --k) centred(5 - k, head, std::string(1, c.inputName(k)));
    for (int g = 1; g <= n; ++g) centred(4 + g, head, std::to_string(g));
    centred(5 + n, head, std::string(1, c.outputName()));

    canvas.setPen(Pen{colors::Gray, 1, PenStyle::Solid});
    canvas.line({kTableMargin, kTableBodyTop - 3}, {columnX(6 + n), kTableBodyTop - 3});
    // The vertical rule sits at column 5's left edge, between the inputs and the outputs.
    canvas.line({columnX(5), kTableMargin}, {columnX(5), kTableBodyTop + 16 * kTableRow});

    const auto value = [&](int col, int top, char v) {
        // The alternate form writes X for anything other than 0 or 1; the normal form draws a
        // 12-pixel light instead.
        if (alternate) {
            centred(col, top, v == '0' ? "0" : v == '1' ? "1" : "X");
            return;
        }
        light(canvas, {columnX(col) + kTableColumn / 2, top + kTableRow / 2}, 12,
              v == '0'   ? colors::Red
              : v == '1' ? colors::Green
                         : colors::Gray);
        canvas.setFont(font);
    };
    const auto at = [](const std::string& s, int row) {
        // A row missing from a string counts as unknown.
        return static_cast<std::size_t>(row) < s.size() ? s[static_cast<std::size_t>(row)] : '3';
    };
    for (int row = 0; row < 16; ++row) {
        const int top = kTableBodyTop + row * kTableRow;
        canvas.setFont(font);
        centred(0, top, std::string(1, "0123456789ABCDEF"[row]));
        // Input values come from the row's bits, not from the trace.
        for (int k = 4; k >= 1; --k) value(5 - k, top, ((row >> (k - 1)) & 1) ? '1' : '0');
        for (int g = 1; g <= n; ++g) value(4 + g, top, at(trace.gate(g), row));
        value(5 + n, top, at(trace.output(), row));
    }
}

// ---- Timing diagram --------------------------------------------------------------------------------

namespace {

const Font kTimingFont{"Times New Roman", 10, false, false, false, colors::Black};

}  // namespace

TimingLayout timingLayout(Canvas& metrics) {
    metrics.setFont(kTimingFont);
    TimingLayout l;
    // w is the width of "W"; each of the 16 steps is 2w wide, after a 4w caption area.
    l.w = metrics.textWidth("W");
    l.rowHeight = metrics.textHeight("H") + 1;
    // The first row sits below the "Trace" heading, measured in the timing font, with 4 pixels
    // above it and 6 below.
    l.top = 4 + metrics.textHeight("Trace") + 6;
    return l;
}

PictureSize timingPictureSize(Canvas& metrics, const std::vector<TimingSignal>& signalList) {
    const TimingLayout l = timingLayout(metrics);
    const int rows = static_cast<int>(
        std::count_if(signalList.begin(), signalList.end(), [](const auto& s) { return s.checked; }));
    // The width is 37w: 4w of captions, 32w of steps and w spare. Only checked signals take a row.
    return {4 * l.w + 16 * 2 * l.w + l.w, l.top + rows * l.rowHeight + 4};
}

void drawTiming(Canvas& canvas, const std::vector<TimingSignal>& signalList, const TraceStrings& trace) {
    const PictureSize size = timingPictureSize(canvas, signalList);
    const TimingLayout l = timingLayout(canvas);
    canvas.fillRect({0, 0, size.width, size.height}, colors::White);
    canvas.setFont(Font{"Times New Roman", 10, true, false, false, colors::Black});
    canvas.text({4, 4}, "Trace");
    canvas.setFont(kTimingFont);
    int top = l.top;
    for (const TimingSignal& s : signalList) {
        if (!s.checked) continue;
        canvas.text({4, top}, s.caption);
        // The index is clamped into the 55 strings.
        const std::string& values = trace.values[static_cast<std::size_t>(std::clamp(s.index, 0, 54))];
        // Inside the row, so that neighbouring rows keep apart.
        const int high = top + 2, low = top + l.rowHeight - 3, middle = (high + low) / 2;
        // An unknown level is drawn halfway between high and low.
        const auto level = [&](char v) { return v == '1' ? high : v == '0' ? low : middle; };
        char previous = 0;
        for (int step = 0; step < 16; ++step) {
            const char v =
                static_cast<std::size_t>(step) < values.size() ? values[static_cast<std::size_t>(step)] : '3';
            // Step k starts at 4w + 2wk, so with w = 8 step 3 starts at 80.
            const int x = 4 * l.w + step * 2 * l.w;
            // A change of value gets a gray vertical edge at the step's left; the first step never
            // does, since previous starts at 0.
            if (previous && previous != v) {
                canvas.setPen(Pen{colors::Gray, 1, PenStyle::Solid});
                canvas.line({x, level(previous)}, {x, level(v)});
            }
            canvas.setPen(Pen{v == '1'   ? colors::Green
                              : v == '0' ? colors::Red
                                         : colors::Gray,
                              1, PenStyle::Solid});
            canvas.line({x, level(v)}, {x + 2 * l.w, level(v)});
            previous = v;
        }
        top += l.rowHeight;
    }
}

}  // namespace pelicor

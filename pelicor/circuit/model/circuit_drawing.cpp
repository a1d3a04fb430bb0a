/*
 * Draws the circuit onto a corvessa Canvas in layers: paintCircuit paints rails, wires, the output
 * symbol, gates and text items in that order, so each layer covers the one before.
 * drawCircuitWindow adds a grid underneath and, on top, the editor's overlay and the check labels.
 * Grid coordinates reach pixels through the view's gridPixelX/Y and fine coordinates through
 * pixelX/Y. For copies, circuitPictureSize measures the drawing's extent; drawCircuitPicture then
 * recomputes that size, shifts the view up by the rows that are cut off, and paints the circuit
 * without grid or overlay.
 */
#include "pelicor/circuit/model/circuit_drawing.h"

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

// A size given for Normal scale, scaled to the view (never below 6 points).
int scaledPoints(int normalPoints, int scale) {
    // Integer arithmetic truncates; the floor of 6 points keeps labels legible at small scales.
    return std::max(6, normalPoints * scale / kNormalScale);
}

int penWidth(int scale) {
    // Lines are two pixels wide from kDoubleScale upward and one pixel below it.
    return scale >= kDoubleScale ? 2 : 1;
}

Point at(const CircuitView& v, double gx, double gy) {
    return {v.gridPixelX(gx), v.gridPixelY(gy)};
}

Point atFine(const CircuitView& v, Point fine) {
    return {v.pixelX(fine.x), v.pixelY(fine.y)};
}

std::vector<Point> finePolyline(const CircuitView& v, const std::vector<Point>& pts) {
    std::vector<Point> out;
    out.reserve(pts.size());
    for (const Point& p : pts) out.push_back(atFine(v, p));
    return out;
}

// originX stays in grid units, with the scroll and the pixel offset (divided by scale) subtracted,
// whereas top is already a pixel row; both unit sizes are the scale.
corvessa::GateFrame frameOf(const CircuitView& v, double gx, double gy) {
    corvessa::GateFrame f;
    f.originX = gx - v.scrollX - static_cast<double>(v.offsetX) / v.scale;
    f.unitX = v.scale;
    f.top = v.gridPixelY(gy);
    f.unitY = v.scale;
    return f;
}

Font railNameFont(int scale) {
    return Font{"Times New Roman", scaledPoints(12, scale), true, false, false, colors::Black};
}

Font outputLabelFont(int scale) {
    return Font{"Times New Roman", scaledPoints(10, scale), true, false, false, circuit_colors::Gate};
}

Font gateNumberFont(int scale) {
    return Font{"Arial", scaledPoints(7, scale), true, false, false, circuit_colors::Gate};
}

// The output symbol: a flag pointing right from its pin, in grid units from its position.
std::vector<Point> outputOutline(const CircuitView& v, double ox, double oy) {
    // Runs from half a unit right of the position to a tip at 2.6 units, between rows 0.4 and 1.6,
    // so it is centred on row +1 like outputPin.
    return {at(v, ox + 0.5, oy + 0.4), at(v, ox + 2, oy + 0.4), at(v, ox + 2.6, oy + 1),
            at(v, ox + 2, oy + 1.6), at(v, ox + 0.5, oy + 1.6)};
}

void paintRails(Canvas& canvas, const Circuit& c, const CircuitView& v, const CircuitPaint& p) {
    canvas.setPen(Pen{colors::Black, penWidth(v.scale), PenStyle::Solid});
    canvas.setBrush(Brush{colors::White, true});
    // The rails reach at least row 6 even when the target is shorter than that.
    const int bottom = std::max(p.bottom, v.gridPixelY(6));
    // Input k's true rail is in column (4-k)*2 + 1, the same mapping as railColumn. A branch at
    // row 4 leads to the complement column, the inverter starts at row 4.5, and the complement
    // line resumes at row 6.
    for (int k = 4; k >= 1; --k) {
        const double col = (4 - k) * 2 + 1;
        canvas.line(at(v, col, 3.4), {v.gridPixelX(col), bottom});
        canvas.line(at(v, col, 4), at(v, col + 1, 4));
        canvas.line(at(v, col + 1, 4), at(v, col + 1, 4.5));
        corvessa::drawRailInverter(canvas, frameOf(v, col + 1, 4.5));
        canvas.line(at(v, col + 1, 6), {v.gridPixelX(col + 1), bottom});
        if (p.railNames) {
            canvas.setFont(railNameFont(v.scale));
            const std::string name(1, c.inputName(k));
            // The name is centred over the true rail at row 1.75, the row circuitPictureSize keeps
            // clear of the cut.
            canvas.text({v.gridPixelX(col) - canvas.textWidth(name) / 2, v.gridPixelY(1.75)}, name);
        }
    }
}

void paintWires(Canvas& canvas, const Circuit& c, const CircuitView& v) {
    canvas.setPen(Pen{circuit_colors::Wire, penWidth(v.scale), PenStyle::Solid});
    // The junction dot is at least 3 pixels, growing with scale/3.
    const int dot = std::max(3, v.scale / 3);
    for (int n = 1; n <= c.wireCount(); ++n) {
        const Wire& w = c.wire(n);
        if (w.points.empty()) continue;
        canvas.polyline(finePolyline(v, w.points));
        const auto source = wireSource(c, n);
        // Only wires fed from a rail get the square dot at their first point, marking where they
        // leave the rail; wires from gates and single-point wires get none.
        if (w.points.size() >= 2 && source && isRailSource(*source)) {
            const Point s = atFine(v, w.points.front());
            canvas.fillRect({s.x - dot / 2, s.y - dot / 2, s.x - dot / 2 + dot, s.y - dot / 2 + dot},
                            circuit_colors::Wire);
        }
    }
}

void paintOutput(Canvas& canvas, const Circuit& c, const CircuitView& v, const CircuitPaint& p) {
    canvas.setPen(Pen{circuit_colors::Gate, penWidth(v.scale), PenStyle::Solid});
    canvas.setBrush(Brush{colors::White, true});
    canvas.polygon(outputOutline(v, c.outputX, c.outputY));
    // An empty suffix draws the symbol without a label.
    if (p.outputSuffix.empty()) return;
    canvas.setFont(outputLabelFont(v.scale));
    const std::string label = std::string(1, c.outputName()) + p.outputSuffix;
    // Starts at column +2.9, just past the tip at 2.6, and is centred vertically on row +1.
    canvas.text({v.gridPixelX(c.outputX + 2.9), v.gridPixelY(c.outputY + 1.0) - canvas.textHeight(label) / 2},
                label);
}

void paintGates(Canvas& canvas, const Circuit& c, const CircuitView& v, const CircuitPaint& p) {
    canvas.setPen(Pen{circuit_colors::Gate, penWidth(v.scale), PenStyle::Solid});
    canvas.setBrush(Brush{colors::White, true});
    canvas.setFont(Font{"Arial", 10, false, false, false, circuit_colors::Gate});
    // Gates use a white brush and follow the wires, so their bodies cover the wire ends; later
    // gates in the vector cover earlier ones.
    for (const Gate& g : c.gates) corvessa::drawGate(canvas, g.gateKind(), frameOf(v, g.x, g.y), p.style);
    if (!p.showNumbers) return;
    canvas.setFont(gateNumberFont(v.scale));
    for (int n = 1; n <= c.gateCount(); ++n) {
        const Gate& g = c.gate(n);
        const std::string number = std::to_string(n);
        // The number's bottom sits on the gate's reference row, one pixel right of its left edge.
        canvas.text({v.gridPixelX(g.x) + 1, v.gridPixelY(g.y) - canvas.textHeight(number)}, number);
    }
}

void paintTexts(Canvas& canvas, const Circuit& c, const CircuitView& v) {
    for (const TextItem& t : c.texts) {
        canvas.setFont(textItemFont(t, v.scale));
        canvas.text({v.pixelX(t.x), v.pixelY(t.y)}, t.text);
    }
}

void paintGrid(Canvas& canvas, const CircuitView& v, int width, int height) {
    // Integer division turns the pixel offset into grid units; one extra unit on each side covers
    // partly visible cells.
    const int firstX = v.scrollX + v.offsetX / v.scale - 1;
    const int lastX = v.scrollX + (width + v.offsetX) / v.scale + 1;
    const int firstY = v.scrollY + v.offsetY / v.scale - 1;
    const int lastY = v.scrollY + (height + v.offsetY) / v.scale + 1;
    // Light lines every unit first, the tiles' edges every five units over them.
    for (int pass = 0; pass < 2; ++pass) {
        canvas.setPen(
            Pen{pass == 0 ? circuit_colors::GridLine : circuit_colors::GridTile, 1, PenStyle::Solid});
        for (int x = firstX; x <= lastX; ++x)
            if ((x % 5 == 0) == (pass == 1)) canvas.line({v.gridPixelX(x), 0}, {v.gridPixelX(x), height});
        for (int y = firstY; y <= lastY; ++y)
            if ((y % 5 == 0) == (pass == 1)) canvas.line({0, v.gridPixelY(y)}, {width, v.gridPixelY(y)});
    }
}

void paintCheck(Canvas& canvas, const Circuit& c, const CircuitView& v, const CircuitCheck& check,
                bool showNumbers) {
    canvas.setFont(checkLabelFont(v.scale));
    if (check.noOutput) canvas.text(at(v, c.outputX - 0.5, c.outputY + 1.8), kNoOutputLabel);
    // Faults are indexed by gate number minus one.
    for (int n : check.wrongGates()) {
        const Gate& g = c.gate(n);
        canvas.text(at(v, g.x, checkLabelRow(g, showNumbers)),
                    gateFaultLabel(check.faults[static_cast<std::size_t>(n - 1)]));
    }
}

void paintOverlay(Canvas& canvas, const Circuit& c, const CircuitView& v, const CircuitOverlay& o,
                  Canvas& metrics) {
    const int pw = penWidth(v.scale);
    // A hollow brush keeps the outlines from covering what they mark.
    canvas.setBrush(Brush{colors::White, false});
    if (c.hasLiveWire(o.selectedWire)) {
        // The selected wire is redrawn on top, one pixel wider than its normal pen.
        canvas.setPen(Pen{circuit_colors::Highlight, pw + 1, PenStyle::Solid});
        canvas.polyline(finePolyline(v, c.wire(o.selectedWire).points));
    }
    canvas.setPen(Pen{circuit_colors::Highlight, 1, PenStyle::Dash});
    if (c.hasGate(o.selectedGate)) {
        const Gate& g = c.gate(o.selectedGate);
        // Adds a margin of 0.4 units around the gate body of 3.45 by 2 units.
        const Point a = at(v, g.x - 0.4, g.y - 0.4), b = at(v, g.x + 3.85, g.y + 2.4);
        canvas.rectangle({a.x, a.y, b.x, b.y});
    }
    // selectedText is a 0-based index into texts; values out of range draw nothing.
    if (o.selectedText >= 0 && o.selectedText < static_cast<int>(c.texts.size())) {
        const Rect r = textItemExtent(metrics, c.texts[static_cast<std::size_t>(o.selectedText)], v.scale);
        canvas.rectangle(
            {v.pixelX(r.left) - 1, v.pixelY(r.top) - 1, v.pixelX(r.right) + 2, v.pixelY(r.bottom) + 2});
    }
    if (!o.wirePoints.empty()) {
        canvas.setPen(Pen{circuit_colors::Wire, pw, PenStyle::Solid});
        canvas.polyline(finePolyline(v, o.wirePoints));
        // The band runs from the last placed point to bandEnd, the wire's next point in progress.
        if (o.bandEnd) {
            canvas.setPen(Pen{circuit_colors::Band, pw, PenStyle::Solid});
            canvas.line(atFine(v, o.wirePoints.back()), atFine(v, *o.bandEnd));
        }
    }
    canvas.setPen(Pen{colors::Black, 1, PenStyle::Dot});
    const Point m = o.moveCell;
    if (o.moving == CircuitOverlay::Moving::Gate && c.hasGate(o.movingIndex)) {
        // The moving gate is shown as its 3.45 by 2 unit body at moveCell, given in grid units.
        const Point a = at(v, m.x, m.y), b = at(v, m.x + 3.45, m.y + 2);
        canvas.rectangle({a.x, a.y, b.x, b.y});
    } else if (o.moving == CircuitOverlay::Moving::Output) {
        canvas.polygon(outputOutline(v, m.x, m.y));
    } else if (o.moving == CircuitOverlay::Moving::Text && o.movingIndex >= 0 &&
               o.movingIndex < static_cast<int>(c.texts.size())) {
        const Rect r = textItemExtent(metrics, c.texts[static_cast<std::size_t>(o.movingIndex)], v.scale);
        // The extent is shifted by moveDelta in fine units, and the sums are formed in 64 bits
        // before conversion.
        canvas.rectangle({v.pixelX(static_cast<long long>(r.left) + o.moveDelta.x),
                          v.pixelY(static_cast<long long>(r.top) + o.moveDelta.y),
                          v.pixelX(static_cast<long long>(r.right) + o.moveDelta.x),
                          v.pixelY(static_cast<long long>(r.bottom) + o.moveDelta.y)});
    }
    if (o.flash) {
        canvas.setPen(Pen{circuit_colors::Flash, 2, PenStyle::Solid});
        // The flash rectangle is in fine units and drawn with a 2-pixel pen.
        canvas.rectangle({v.pixelX(o.flash->left), v.pixelY(o.flash->top), v.pixelX(o.flash->right),
                          v.pixelY(o.flash->bottom)});
    }
}

}  // namespace

corvessa::Font checkLabelFont(int scale) {
    return Font{"Times New Roman", scale <= kHalfScale ? 8 : 10, true, false, false, colors::Red};
}

double checkLabelRow(const Gate& gate, bool showNumbers) {
    return gate.y - (showNumbers ? 1.7 : 1.2);
}

void paintCircuit(Canvas& canvas, const Circuit& c, const CircuitView& v, const CircuitPaint& p) {
    // The order is the layering: rails and wires first, so the white-filled output and gates cover
    // their ends, and text items last.
    paintRails(canvas, c, v, p);
    paintWires(canvas, c, v);
    paintOutput(canvas, c, v, p);
    paintGates(canvas, c, v, p);
    paintTexts(canvas, c, v);
}

void paintGateLabel(Canvas& canvas, const CircuitView& view, const Gate& gate, double rows,
                    const std::string& text) {
    canvas.setFont(checkLabelFont(view.scale));
    // Uses the same position rule as the check labels, a given number of rows above the gate's
    // row.
    canvas.text(at(view, gate.x, gate.y - rows), text);
}

CircuitCheck drawCircuitWindow(Canvas& canvas, const Circuit& c, const CircuitView& v,
                               const CircuitLook& look, const CircuitOverlay& overlay, int width,
                               int height) {
    canvas.fillRect({0, 0, width, height}, colors::White);
    if (look.grid) paintGrid(canvas, v, width, height);
    CircuitPaint p;
    p.style = look.style;
    p.showNumbers = look.showNumbers;
    p.bottom = height;
    paintCircuit(canvas, c, v, p);
    // The window's own canvas also serves to measure the text extents.
    paintOverlay(canvas, c, v, overlay, canvas);
    CircuitCheck check;
    // When the check does not run, a default CircuitCheck is returned.
    if (look.showErrors) {
        check = testCirc(c);
        paintCheck(canvas, c, v, check, look.showNumbers);
    }
    return check;
}

// ---- Copies ----------------------------------------------------------------------------------------

CircuitPicture circuitPictureSize(Canvas& metrics, const Circuit& c, int scale) {
    CircuitView v;
    // Builds the same view that drawCircuitPicture builds, so the measured rows match the drawn
    // ones.
    v.setScaleTag(scale / 6);
    // The rails' columns are always part of the drawing.
    double right = 9, bottom = 6;
    for (const Gate& g : c.gates) {
        right = std::max(right, g.x + 3.45);
        bottom = std::max(bottom, g.y + 2.0);
    }
    metrics.setFont(outputLabelFont(scale));
    const std::string label = std::string(1, c.outputName()) + " out";
    // The label's pixel width is converted to grid units by dividing by scale.
    right = std::max(right, c.outputX + 2.9 + static_cast<double>(metrics.textWidth(label)) / scale);
    metrics.setFont(checkLabelFont(scale));
    // Leaves room for the "No Output!" label that can appear 1.8 rows below the output.
    bottom =
        std::max(bottom, c.outputY + 1.8 + static_cast<double>(metrics.textHeight(kNoOutputLabel)) / scale);
    for (const Wire& w : c.wires)
        for (const Point& p : w.points) {
            // Dividing by 20 (kFineUnits) turns fine units into grid units.
            right = std::max(right, p.x / 20.0);
            bottom = std::max(bottom, p.y / 20.0);
        }
    for (const TextItem& t : c.texts) {
        const Rect r = textItemExtent(metrics, t, scale);
        right = std::max(right, r.right / 20.0);
        bottom = std::max(bottom, r.bottom / 20.0);
    }
    const double extraRows = scale <= kHalfScale ? 8 : 4;
    // Far-off positions read from a file make no picture larger than a canvas can take.
    const auto px = [](double units, int s) {
        // Worked: with right at 12.3, right + 2 = 14.3 rounds up to 15 units, and 15 × scale
        // pixels is then clamped to 0..16000.
        return static_cast<int>(std::clamp(std::ceil(units) * s, 0.0, 16000.0));
    };
    CircuitPicture pic;
    // namesTop is the pixel row of the rail names; the cut stops two pixels above it and never
    // exceeds 54.
    const int namesTop = static_cast<int>((1.75 - v.scrollY) * scale);
    pic.cutTop = std::min(54, namesTop - 2);
    pic.width = px(right + 2, scale);
    // The cut rows are subtracted from the height, which is kept at least 1.
    pic.height = std::max(1, px(bottom + 2 + extraRows - v.scrollY, scale) - pic.cutTop);
    return pic;
}

void drawCircuitPicture(Canvas& canvas, const Circuit& c, int scale, const CircuitLook& look) {
    // The target canvas measures its own text, so the extents match what is drawn.
    const CircuitPicture pic = circuitPictureSize(canvas, c, scale);
    CircuitView v;
    v.setScaleTag(scale / 6);
    // Setting offsetY to cutTop moves the drawing up by the rows that are cut off.
    v.offsetY = pic.cutTop;
    canvas.fillRect({0, 0, pic.width, pic.height}, colors::White);
    CircuitPaint p;
    p.style = look.style;
    p.showNumbers = look.showNumbers;
    p.bottom = pic.height;
    paintCircuit(canvas, c, v, p);
    // The check's result is used only for its labels here and is not kept.
    if (look.showErrors) paintCheck(canvas, c, v, testCirc(c), look.showNumbers);
}

}  // namespace pelicor

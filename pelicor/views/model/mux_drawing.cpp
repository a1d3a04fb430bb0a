/*
 * Draws the multiplexer window's picture on a Canvas, with the positions taken from the geometry
 * functions and scaled by MuxUnits: the width of "W" and the height of "H" in the 12-point bold
 * Times New Roman used for all of the text. drawMuxPicture clears the picture, then draws the
 * multiplexer at muxLeft for the mode and the table at muxTableOrigin. drawMultiplexer draws the
 * rails first, then the body, then the wires, so each wire and its dot lie over the rails. The
 * selection highlight uses the same muxRailX and muxDataRowY as the wires, so it falls exactly on
 * a drawn wire.
 */
#include "pelicor/views/model/mux_drawing.h"

#include "common/model/gate_symbols.h"

#include <cmath>
#include <string>

namespace pelicor {

using corvessa::Canvas;
using corvessa::Color;
using corvessa::Font;
using corvessa::Point;
using corvessa::Rect;
namespace colors = corvessa::colors;

namespace {

int px(double units, int unit) {
    // Rounds to the nearest pixel: 8.5 units at w = 16 gives 136.
    return static_cast<int>(std::lround(units * unit));
}

Font font(Color color) {
    return {"Times New Roman", 12, true, false, false, color};
}

void pen(Canvas& canvas, Color color, int width = 1) {
    canvas.setPen({color, width, corvessa::PenStyle::Solid});
}

// Text centred on x with its top at y.
void centred(Canvas& canvas, int x, int y, const std::string& text, Color color) {
    canvas.setFont(font(color));
    // The half width uses integer division, so a text of odd width sits half a pixel left of
    // centre.
    canvas.text({x - canvas.textWidth(text) / 2, y}, text);
}

void dot(Canvas& canvas, Point at, Color color) {
    pen(canvas, color);
    canvas.setBrush({color, true});
    // The box reaches 3 pixels left and above the point and 4 right and below it, making a small
    // filled dot around the point.
    canvas.ellipse({at.x - 3, at.y - 3, at.x + 4, at.y + 4});
}

// A code of the tables: "0" grey, "1" blue, "X" silver for a don't care.
void code(Canvas& canvas, int x, int y, int value) {
    // Any value other than 0 or 1 shows "X", which covers the code 3 from both muxRowCode and
    // muxSourceOutputs.
    if (value == 0)
        centred(canvas, x, y, "0", colors::Gray);
    else if (value == 1)
        centred(canvas, x, y, "1", colors::Blue);
    else
        centred(canvas, x, y, "X", colors::Silver);
}

// A data input's source in the tables: the name of D (navy), the same name barred in red for its
// complement, "1" blue for +5V, "0" grey for 0V, "X" silver when unconnected.
void source(Canvas& canvas, int x, int y, MuxSource s, char nameD) {
    const std::string name(1, nameD);
    switch (s) {
        case MuxSource::Variable:
            centred(canvas, x, y, name, colors::Navy);
            return;
        case MuxSource::Inverted: {
            centred(canvas, x, y, name, colors::Red);
            // The bar spans the measured width of the name, one pixel below the text's top, so it
            // marks the letter as complemented.
            const int width = canvas.textWidth(name);
            pen(canvas, colors::Red, 2);
            canvas.line({x - width / 2, y + 1}, {x - width / 2 + width, y + 1});
            return;
        }
        case MuxSource::High:
            code(canvas, x, y, 1);
            return;
        case MuxSource::Low:
            code(canvas, x, y, 0);
            return;
        case MuxSource::Unconnected:
            code(canvas, x, y, 3);
            return;
    }
}

struct Body {
    int left, right, top, bottom;
};

Body body(int x0, MuxUnits u) {
    const int left = muxBodyLeft(x0, u);
    // The body runs from 3.3h to 11.7h; with h = 17 that is 56 to 199, enclosing the data rows at
    // 4h to 11h (68 to 187).
    return {left, left + px(5.5, u.w), px(3.3, u.h), px(11.7, u.h)};
}

}  // namespace

Color muxSourceColor(MuxSource source) {
    switch (source) {
        case MuxSource::Variable:
            return colors::Navy;
        case MuxSource::Inverted:
            return colors::Fuchsia;
        case MuxSource::High:
            return colors::Red;
        case MuxSource::Low:
        case MuxSource::Unconnected:
            break;
    }
    // Unconnected also falls to black, but drawMultiplexer never draws a wire for it, so only 0V
    // wires are drawn black.
    return colors::Black;
}

void drawMultiplexer(Canvas& canvas, const MuxDocument& doc, int x0, MuxUnits u) {
    const int w = u.w;
    const int h = u.h;
    // The bars of the D and +5V rails sit just under the text line drawn at y = 1.
    const int barY = h + 2;
    // The D, complement and +5V rails end at 12h, one line below the last data row at 11h.
    const int railBottom = 12 * h;

    // D, its rail and, through an inverter, its complement's rail.
    const int dx = muxRailX(MuxSource::Variable, x0, u);
    const int ix = muxRailX(MuxSource::Inverted, x0, u);
    canvas.setFont(font(colors::Navy));
    canvas.text({x0 + 8, 1}, std::string(1, doc.name(3)));
    pen(canvas, colors::Navy, 3);
    canvas.line({dx - 7, barY}, {dx + 7, barY});
    pen(canvas, colors::Navy);
    canvas.line({dx, barY}, {dx, railBottom});
    const int branchY = px(1.6, h);
    // The complement rail starts again 1.5h below inverterTop, which leaves that span for the
    // inverter symbol.
    const int inverterTop = px(2.1, h);
    canvas.polyline({{dx, branchY}, {ix, branchY}, {ix, inverterTop}});
    dot(canvas, {dx, branchY}, colors::Navy);
    pen(canvas, colors::Fuchsia);
    canvas.setBrush({colors::White, true});
    // The inverter's x is given in units of w (ix / w) rather than in pixels.
    corvessa::drawRailInverter(canvas, {static_cast<double>(ix) / w, w, inverterTop, h});
    canvas.line({ix, inverterTop + h * 3 / 2}, {ix, railBottom});

    // +5V and 0V.
    const int hx = muxRailX(MuxSource::High, x0, u);
    const int lx = muxRailX(MuxSource::Low, x0, u);
    canvas.setFont(font(colors::Red));
    canvas.text({x0 + 3 * w, 1}, "+5V");
    pen(canvas, colors::Red, 3);
    canvas.line({hx - 8, barY}, {hx + 8, barY});
    pen(canvas, colors::Red);
    canvas.line({hx, barY}, {hx, railBottom});
    // The 0V rail runs from the body top down to 14h, below the select labels' first line, and
    // ends in three bars 20, 12 and 4 pixels wide.
    const int groundY = 14 * h;
    pen(canvas, colors::Black);
    canvas.line({lx, px(3.3, h)}, {lx, groundY});
    pen(canvas, colors::Black, 2);
    canvas.line({lx - 10, groundY}, {lx + 10, groundY});
    canvas.line({lx - 6, groundY + 4}, {lx + 6, groundY + 4});
    canvas.line({lx - 2, groundY + 8}, {lx + 2, groundY + 8});

    // The multiplexer's body with its data inputs, output and select inputs.
    const Body b = body(x0, u);
    pen(canvas, colors::Black);
    // The input stubs, half a unit long, are drawn before the filled body so that the rectangle's
    // border covers their ends.
    for (int k = 0; k < 8; ++k) {
        const int y = muxDataRowY(k, u);
        canvas.line({b.left - w / 2, y}, {b.left, y});
    }
    pen(canvas, colors::Black, 2);
    canvas.setBrush({colors::Aqua, true});
    canvas.rectangle({b.left, b.top, b.right, b.bottom});
    canvas.setFont(font(colors::Black));
    for (int k = 0; k < 8; ++k) canvas.text({b.left + 4, muxDataRowY(k, u) - h / 2}, "D" + std::to_string(k));
    const int middle = b.left + px(3.4, w);
    centred(canvas, middle, px(4.3, h), "8:1", colors::Black);
    centred(canvas, middle, px(5.3, h), "MUX", colors::Black);
    const int outY = px(7.5, h);
    canvas.setFont(font(colors::Black));
    canvas.text({b.right - canvas.textWidth("OUT") - 4, outY - h / 2}, "OUT");
    pen(canvas, colors::Black);
    canvas.line({b.right, outY}, {b.right + 2 * w, outY});
    canvas.setBrush({colors::White, true});
    canvas.ellipse({b.right + 2 * w, outY - 3, b.right + 2 * w + 7, outY + 4});
    canvas.setFont(font(colors::Navy));
    canvas.text({b.right + 2 * w + 10, outY - h / 2}, std::string(1, doc.outputName()));

    const int selectTop = b.bottom;
    const int selectEnd = px(12.3, h);
    // The select lines sit 1, 2.75 and 4.5 units into the body, and the leftmost is labelled
    // name(2) as MSB, matching input k being selected when the C, B, A values are k's binary
    // digits.
    const int selectX[3] = {b.left + w, b.left + px(2.75, w), b.left + px(4.5, w)};
    pen(canvas, colors::Black);
    for (int i = 0; i < 3; ++i) {
        canvas.line({selectX[i], selectTop}, {selectX[i], selectEnd});
        centred(canvas, selectX[i], selectEnd, std::string(1, doc.name(2 - i)), colors::Navy);
    }
    centred(canvas, selectX[0], px(13.2, h), "MSB", colors::Black);
    centred(canvas, selectX[2], px(13.2, h), "LSB", colors::Black);
    centred(canvas, (b.left + b.right) / 2, px(14.2, h), "SELECT", colors::Black);

    // The wires, each with a dot on its rail.
    for (int k = 0; k < 8; ++k) {
        const MuxSource s = doc.source(k);
        // An unconnected input keeps only its stub.
        if (s == MuxSource::Unconnected) continue;
        const int y = muxDataRowY(k, u);
        const int x = muxRailX(s, x0, u);
        pen(canvas, muxSourceColor(s));
        canvas.line({x, y}, {b.left, y});
        dot(canvas, {x, y}, muxSourceColor(s));
    }
}

void drawMuxTable(Canvas& canvas, const MuxDocument& doc, MuxUnits u) {
    const int w = u.w;
    const int h = u.h;
    const Point at = muxTableOrigin(doc.mode());
    const bool design = doc.mode() == MuxMode::Design;
    const std::string nameD(1, doc.name(3));
    // Columns: C, B, A, then the source and the two outputs (design mode) or the two outputs and
    // the data input they need (solution mode).
    const std::string headings[6] = {std::string(1, doc.name(2)),          std::string(1, doc.name(1)),
                                     std::string(1, doc.name(0)),          design ? "OUT" : nameD + "=0",
                                     design ? nameD + "=0" : nameD + "=1", design ? nameD + "=1" : "INPUT"};
    // Column offsets are in units of w from the table origin; each column is centred on its
    // heading's centre so that the codes line up under it.
    const double columnAt[6] = {0, 1.2, 2.4, 4.0, 6.5, 8.9};
    int centre[6];
    for (int c = 0; c < 6; ++c) {
        const int x = at.x + px(columnAt[c], w);
        canvas.setFont(font(c < 3 ? colors::Navy : colors::Maroon));
        canvas.text({x, at.y}, headings[c]);
        centre[c] = x + canvas.textWidth(headings[c]) / 2;
    }
    canvas.setFont(font(colors::Black));
    const int right = centre[5] + canvas.textWidth(headings[5]) / 2 + 4;
    pen(canvas, colors::Black);
    canvas.line({at.x - 4, at.y + h + 1}, {right, at.y + h + 1});
    // The divider at 3.6w separates the select columns from the others and spans the heading plus
    // the 8 rows.
    const int split = at.x + px(3.6, w);
    canvas.line({split, at.y}, {split, at.y + 9 * h + 6});

    for (int k = 0; k < 8; ++k) {
        // Row k lies (k + 1)h + 4 below the origin; the select digits are bits 2, 1 and 0 of k, so
        // row 5 reads 1 0 1.
        const int y = at.y + (k + 1) * h + 4;
        for (int c = 0; c < 3; ++c)
            centred(canvas, centre[c], y, ((k >> (2 - c)) & 1) ? "1" : "0", colors::Navy);
        const MuxSource s = doc.source(k);
        if (design) {
            const auto [low, high] = muxSourceOutputs(s);
            source(canvas, centre[3], y, s, nameD[0]);
            code(canvas, centre[4], y, low);
            code(canvas, centre[5], y, high);
        } else {
            // The output columns read the stored function rather than the wiring, so they show the
            // don't cares that the INPUT column has resolved.
            code(canvas, centre[3], y, muxRowCode(doc.function(), k));
            code(canvas, centre[4], y, muxRowCode(doc.function(), k + 8));
            source(canvas, centre[5], y, s, nameD[0]);
        }
    }
}

void drawMuxPicture(Canvas& canvas, const MuxDocument& doc, MuxUnits u) {
    canvas.fillRect({0, 0, kMuxPictureWidth, kMuxPictureHeight}, colors::White);
    drawMultiplexer(canvas, doc, muxLeft(doc.mode()), u);
    drawMuxTable(canvas, doc, u);
}

void drawMuxSelection(Canvas& canvas, const MuxDocument& doc, int selected, MuxUnits u) {
    const MuxSource s = doc.source(selected);
    // doc.source gives Unconnected for any index outside 0 to 7, including -1, so no selection
    // draws nothing.
    if (s == MuxSource::Unconnected) return;
    const int x0 = muxLeft(doc.mode());
    const int y = muxDataRowY(selected, u);
    pen(canvas, colors::Red, 3);
    canvas.line({muxRailX(s, x0, u), y}, {muxBodyLeft(x0, u), y});
}

void drawMuxSolutionPicture(Canvas& canvas, const FunctionHandOver& function, bool swapped) {
    MuxDocument doc(function);
    // Swapping a solution-mode document permutes its function and wires it again before drawing.
    if (swapped) doc.swap();
    // The units are measured on this canvas instead of being taken from a window.
    drawMuxPicture(canvas, doc, muxUnits(canvas));
}

PictureSize muxPictureSize() {
    return {kMuxPictureWidth, kMuxPictureHeight};
}

}  // namespace pelicor

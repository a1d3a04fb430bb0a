/*
 * Draws the Karnaugh-map tutor's screens on a corvessa::Canvas, with every position built from the
 * tutor's text units W and H. The cell geometry is defined once (kmapCell, and kmapLoopEllipses on
 * the same formulas), and the frame, values, loops and heading boxes all line up with it. A
 * truth-table row is placed in the map by Gray order: its low two bits choose the column and its
 * high two bits the row. paintKMapTutor paints one frame by fixed layers on a white background:
 * table, map frame, values, arrow, messages, the constant or the loops with their explanation, the
 * circuit, and the entry marker last.
 */
#include "mirabex/model/kmap_drawing.h"

#include <algorithm>
#include <cmath>

namespace mirabex {

using namespace corvessa;

namespace {

// The pair's value at each map position and the position of each value use the same 0, 1, 3, 2
// swap, so this table and pairValueAt agree.
constexpr int kGray[4] = {0, 1, 3, 2};  // map position of a pair's value 00, 01, 10, 11 -> 0, 1, 3, 2
const char* const kPairCodes[4] = {"00", "01", "11", "10"};  // the pair's value at map position 0..3

int px(double units, int unit) {
    // Rounds to the nearest pixel, with halves away from zero: px(2.5, 13) gives 33.
    return static_cast<int>(std::lround(units * unit));
}

// Map position -> the pair's two bits (P, Q).
int pairValueAt(int position) {
    return position == 0 ? 0 : position == 1 ? 1 : position == 2 ? 3 : 2;
}

void drawMapFrame(Canvas& canvas, const TutorUnits& u) {
    const int W = u.W;
    const int H = u.H;
    // The frame's edges are the outer edges of kmapCell for rows and columns 0 to 3: 3W per column
    // and 1.5H per row, less the same 2- and 7-pixel offsets.
    const int left = 28 * W - 2;
    const int right = 40 * W - 2;
    const int top = 2 * H - 7;
    const int bottom = 8 * H - 7;
    canvas.setPen({colors::Green, 2, PenStyle::Solid});
    for (int j = 0; j <= 4; ++j) canvas.moveLine((3 * j + 28) * W - 2, top, (3 * j + 28) * W - 2, bottom);
    for (int i = 0; i <= 4; ++i) {
        const int y = px(1.5 * i + 2, H) - 7;
        canvas.moveLine(left, y, right, y);
    }
    // The corner: the output's name, a diagonal, the row pair below it and the column pair above.
    canvas.moveLine(px(25.2, W), px(0.5, H), left, top);
    canvas.setFont(tutorFont(16, colors::Blue));
    canvas.text({px(24.0, W), 0}, "Z");
    canvas.setFont(tutorFont(12, colors::Maroon));
    canvas.text({px(26.9, W), 0}, "BA");
    canvas.text({px(25.0, W), px(1.05, H)}, "DC");
    canvas.setFont(tutorFont(12, colors::Black));
    const int th = canvas.textHeight("00");
    for (int j = 0; j < 4; ++j) {
        const int w = canvas.textWidth(kPairCodes[j]);
        // Each column code is centred in its 3W-wide column and set just above the frame.
        canvas.text({(3 * j + 28) * W - 2 + (3 * W - w) / 2, top - th - 2}, kPairCodes[j]);
    }
    for (int i = 0; i < 4; ++i) {
        const Rect cell = kmapCell(u, i, 0);
        // Row codes are centred vertically in their cells, at a fixed x left of the frame.
        canvas.text({px(25.4, W), cell.top + (cell.height() - th) / 2}, kPairCodes[i]);
    }
}

void drawMapValues(Canvas& canvas, const TutorUnits& u, const TutorValues& values, int shown) {
    // Only the first `shown` truth-table rows are drawn, capped at kRows. Example: row 6 gives map
    // row kGray[1] = 1 and column kGray[2] = 3.
    for (int r = 0; r < shown && r < kRows; ++r) {
        const int i = mapRowOf(r);
        const int j = mapColumnOf(r);
        const std::uint8_t v = values[static_cast<std::size_t>(r)];
        canvas.setFont(tutorFont(14, v == kLow ? colors::Gray : colors::Navy));
        // A value that is neither kLow nor kHigh is moved one pixel left; kLow is drawn grey and
        // any other value navy.
        const bool x = v != kLow && v != kHigh;
        canvas.text({(3 * j + 29) * u.W - (x ? 1 : 0), px(1.5 * i + 2, u.H)}, valueText(v));
    }
}

void drawLoops(Canvas& canvas, const TutorUnits& u, const std::vector<Term>& loops, int count) {
    // The clip cuts off the halves of a wrapping loop that reach past the map's edges.
    canvas.setClip(kmapLoopClip(u));
    canvas.setPen({colors::Red, 2, PenStyle::Solid});
    canvas.setBrush({colors::White, false});
    // The first `count` loops are drawn, capped at the number of loops; a loop can take one, two
    // or four ellipses.
    for (int k = 0; k < count && k < static_cast<int>(loops.size()); ++k)
        for (const Rect& e : kmapLoopEllipses(u, loops[static_cast<std::size_t>(k)])) canvas.ellipse(e);
    canvas.clearClip();
}

// The function of the first k loops, one loop a line.
void drawFunction(Canvas& canvas, const TutorUnits& u, const std::vector<Term>& loops, int k) {
    const int W = u.W;
    const int H1 = u.H + 1;
    canvas.setFont(tutorFont(16, colors::Navy));
    const char* letters = "DCBA";
    for (int t = 1; t <= k && t <= static_cast<int>(loops.size()); ++t) {
        // Line t sits at 1.1t + 7.5 units of H + 1; paintKMapTutor's arrow aims at the same
        // formula for the new loop.
        const int y = px(1.1 * t + 7.5, H1);
        if (t == 1)
            canvas.text({27 * W, y}, "Z   =");
        else
            canvas.text({29 * W, y}, " +");
        const Term& loop = loops[static_cast<std::size_t>(t - 1)];
        int c = 0;
        for (int v = 0; v < 4; ++v) {
            const int code = loop.codes[static_cast<std::size_t>(v)];
            // An absent variable is left out of the product. c counts only the letters drawn, so
            // the letters stay packed 2W apart.
            if (code == kAbsent) continue;
            ++c;
            // Letters D, C, B, A match codes 0 to 3; drawLetter is told whether the code is 0.
            drawLetter(canvas, {(2 * c + 29) * W, y}, letters[v], code == 0, 14);
        }
    }
}

// One side of the new loop's explanation: the pair's codes it spans, the arrow, what survives.
void drawPairExplanation(Canvas& canvas, const TutorUnits& u, const Term& loop, bool side) {
    const int W = u.W;
    // The side half explains the row pair (codes 0 and 1, letters D and C); the top half explains
    // the column pair (codes 2 and 3, letters B and A), lower on the screen.
    const int y = side ? px(8.6, u.H) : 13 * u.H;
    const int p = loop.codes[side ? 0 : 2];
    const int q = loop.codes[side ? 1 : 3];
    const char first = side ? 'D' : 'B';
    const char second = side ? 'C' : 'A';
    canvas.setFont(tutorFont(16, colors::Navy));
    const std::string label = side ? "Side Row:" : "Top Row:";
    canvas.text({W, y}, label);
    // The list starts at 6W, or further right if the label is wider.
    int x = std::max(6 * W, W + canvas.textWidth(label) + W / 2);
    const Span span = pairSpan(p, q);
    std::vector<int> positions;
    if (span.wraps)
        positions = {0, 3};
    else
        for (int pos = span.first; pos <= span.last; ++pos) positions.push_back(pos);
    for (const int pos : positions) {
        const int value = pairValueAt(pos);
        // The bits of each spanned position's value give the letters' flags: bit 1 for the first
        // letter, bit 0 for the second.
        x = drawLetter(canvas, {x, y}, first, (value & 2) == 0);
        x = drawLetter(canvas, {x, y}, second, (value & 1) == 0);
        canvas.text({x, y}, " ,");
        x += canvas.textWidth(" ,") + W / 3;
    }
    // The marker is kept at or right of 16.2W, and the result at or right of 17.5W, so the columns
    // line up across the two halves.
    const int arrowX = std::max(x, px(16.2, W));
    canvas.text({arrowX, y}, "\xBB");
    const int rx = std::max(px(17.5, W), arrowX + canvas.textWidth("\xBB ") + W / 3);
    // With both variables absent, a single mark stands in place of the surviving letters.
    if (p == kAbsent && q == kAbsent) {
        canvas.text({rx, y}, "\x97");
    } else {
        int lx = rx;
        if (p != kAbsent) lx = drawLetter(canvas, {lx, y}, first, p == 0);
        if (q != kAbsent) drawLetter(canvas, {lx, y}, second, q == 0);
    }
    // The number of variables the loop keeps chooses the message: 2 means the pair has a single
    // value, 1 means one variable keeps its value, and 0 means both change.
    const int present = (p != kAbsent) + (q != kAbsent);
    canvas.setFont(tutorFont(12, colors::Maroon));
    canvas.text({6 * W, side ? px(9.6, u.H) : 14 * u.H}, present == 2   ? "No values change"
                                                         : present == 1 ? "Keep the value with no change"
                                                                        : "All values change");
}

// Frames the row and column headings the new loop spans.
void frameHeadings(Canvas& canvas, const TutorUnits& u, const Term& loop) {
    const int W = u.W;
    const int H = u.H;
    canvas.setPen({colors::Red, 1, PenStyle::Solid});
    canvas.setBrush({colors::White, false});
    const auto positions = [](const Span& s) {
        std::vector<int> out;
        // The same position list as drawPairExplanation uses: the two edges for a wrapping span,
        // otherwise first through last.
        if (s.wraps) return std::vector<int>{0, 3};
        for (int i = s.first; i <= s.last; ++i) out.push_back(i);
        return out;
    };
    for (const int i : positions(pairSpan(loop.codes[0], loop.codes[1]))) {
        const Rect cell = kmapCell(u, i, 0);
        // Each spanned row code gets a red box around it, left of the frame.
        canvas.rectangle({px(25.1, W), cell.top + 3, px(27.3, W), cell.bottom - 3});
    }
    for (const int j : positions(pairSpan(loop.codes[2], loop.codes[3]))) {
        const Rect cell = kmapCell(u, 0, j);
        // Each spanned column code gets a box in the strip above the frame, inset W/2 from the
        // column's sides.
        canvas.rectangle({cell.left + W / 2, cell.top - H + 2, cell.right - W / 2, cell.top - 2});
    }
}

void drawMessages(Canvas& canvas, const TutorUnits& u, const KMapFrame& f) {
    canvas.setFont(tutorFont(16, colors::Navy));
    const bool five = f.messages.size() == 5;
    for (std::size_t i = 0; i < f.messages.size(); ++i) {
        const int line = five ? static_cast<int>(i) + 2 : i == 0 ? 2 : i == 1 ? 3 : 5;
        canvas.text({u.W, line * u.H}, f.messages[i]);
    }
}

void drawConstant(Canvas& canvas, const TutorUnits& u, bool one) {
    const int W = u.W;
    const int H = u.H;
    canvas.setFont(tutorFont(16, colors::Navy));
    canvas.text({29 * W, px(8.6, H)}, one ? "Z   =   1" : "Z   =   0");
    canvas.setPen({colors::Red, 2, PenStyle::Solid});
    canvas.setBrush({colors::White, false});
    // For 1 one ellipse over the whole map frame, clipped like the loops; for 0 a cross through
    // the map instead.
    if (one) {
        canvas.setClip(kmapLoopClip(u));
        canvas.ellipse({28 * W - 2, 2 * H - 7, 40 * W - 2, 8 * H - 7});
        canvas.clearClip();
    } else {
        canvas.moveLine(29 * W - 2, px(2.5, H) - 7, 39 * W - 2, px(7.5, H) - 7);
        canvas.moveLine(39 * W - 2, px(2.5, H) - 7, 29 * W - 2, px(7.5, H) - 7);
    }
}

}  // namespace

Point kmapPictureSize(const TutorUnits& u) {
    // 43W by 19H, the area that paintKMapTutor fills white and passes on to the circuit drawing.
    return {43 * u.W, 19 * u.H};
}

int mapColumnOf(int row) {
    // The row's low two bits give the column by Gray order.
    return kGray[row % 4];
}

int mapRowOf(int row) {
    // The row's high two bits give the map row by Gray order; this assumes the row is below 16.
    return kGray[row / 4];
}

Rect kmapCell(const TutorUnits& u, int i, int j) {
    // Cell (i, j) is 3W wide and 1.5H tall. Example with W = 8 and H = 16: cell (0, 0) spans x 222
    // to 246 and y 25 to 49.
    return {(3 * j + 28) * u.W - 2, px(1.5 * i + 2, u.H) - 7, (3 * j + 31) * u.W - 2,
            px(1.5 * i + 3.5, u.H) - 7};
}

Rect kmapLoopClip(const TutorUnits& u) {
    // The clip is a little larger than the map frame on most sides, so loops drawn round the edge
    // cells stay whole while the pieces at positions -1 and 4 are cut off.
    return {27 * u.W + 4, u.H + 9, 41 * u.W - 9, 8 * u.H + 1};
}

// Map positions that the two codes cover. A code of 0 or 1 fixes its bit, and any other code spans
// both values. Example: p fixed at 0 and q free covers "00" and "01", positions 0 to 1. p free and
// q at 0 covers "00" and "10", positions 0 and 3, which are not neighbours on the map, so that
// span wraps.
Span pairSpan(int p, int q) {
    if (p == 0 && q == 0) return {0, 0, false};
    if (p == 0 && q == 1) return {1, 1, false};
    if (p == 0) return {0, 1, false};
    if (p == 1 && q == 0) return {3, 3, false};
    if (p == 1 && q == 1) return {2, 2, false};
    if (p == 1) return {2, 3, false};
    if (q == 0) return {3, 0, true};
    if (q == 1) return {1, 2, false};
    return {0, 3, false};
}

std::vector<Rect> kmapLoopEllipses(const TutorUnits& u, const Term& loop) {
    const int W = u.W;
    const int H = u.H;
    const Span rows = pairSpan(loop.codes[0], loop.codes[1]);
    const Span cols = pairSpan(loop.codes[2], loop.codes[3]);
    // A wrapping span reaches one cell past each edge: positions -1..0 and 3..4.
    const auto xSpans = [&]() -> std::vector<std::pair<int, int>> {
        if (cols.wraps) return {{-1, 0}, {3, 4}};
        return {{cols.first, cols.last}};
    }();
    const auto ySpans = [&]() -> std::vector<std::pair<int, int>> {
        if (rows.wraps) return {{-1, 0}, {3, 4}};
        return {{rows.first, rows.last}};
    }();
    // One ellipse for each pair of row piece and column piece: a loop that wraps both ways gives
    // four, one at each corner.
    std::vector<Rect> out;
    for (const auto& [r1, r2] : ySpans)
        for (const auto& [c1, c2] : xSpans)
            out.push_back({(3 * c1 + 28) * W - 2, px(1.5 * r1 + 2, H) - 7, (3 * c2 + 31) * W - 2,
                           px(1.5 * r2 + 3.5, H) - 7});
    return out;
}

void paintKMapTutor(Canvas& canvas, const KMapTutor& tutor, const KMapFrame& f, bool markerOn) {
    const TutorUnits u = tutorUnits(canvas);
    const Point size = kmapPictureSize(u);
    const Rect all{0, 0, size.x, size.y};
    // Each frame starts from a white background, so the layers below never depend on the previous
    // frame.
    canvas.fillRect(all, colors::White);
    const auto& loops = tutor.loops().loops;

    if (f.table) drawTutorTable(canvas, u, tutor.values());
    if (f.mapFrame) drawMapFrame(canvas, u);
    if (f.valuesShown > 0) drawMapValues(canvas, u, tutor.values(), f.valuesShown);
    if (f.arrowRow >= 0) {
        const int r = f.arrowRow;
        const Rect cell = kmapCell(u, mapRowOf(r), mapColumnOf(r));
        // The arrow goes from truth-table row r at (r + 2)H + 16 to the centre of that row's map
        // cell.
        drawArrow(canvas,
                  {{19 * u.W + 4, (r + 2) * u.H + 16}, {cell.left + u.W / 2, cell.top + cell.height() / 2}});
    }

    using Case = KMapFrame::LoopCase;
    if (!f.messages.empty()) drawMessages(canvas, u, f);
    if (f.loopCase == Case::NoPrime) drawConstant(canvas, u, false);
    if (f.loopCase == Case::WholeMap) drawConstant(canvas, u, true);
    if (f.loopCase == Case::Loops) {
        drawFunction(canvas, u, loops, f.shownLoops);
        drawLoops(canvas, u, loops, f.shownLoops);
        // The new loop is numbered from 1; 0 means none. Its headings, arrow and explanation are
        // not drawn on the final screen.
        if (f.newLoop > 0 && !f.finalScreen) {
            const Term& loop = loops[static_cast<std::size_t>(f.newLoop - 1)];
            frameHeadings(canvas, u, loop);
            // Same y as the new loop's line in drawFunction, so the arrow ends on it.
            const int lineY = px(1.1 * f.newLoop + 7.5, u.H + 1);
            canvas.setFont(tutorFont(16, colors::Navy));
            // The arrow starts just after the last message, so f.messages must not be empty
            // whenever newLoop is set.
            const int from = u.W + canvas.textWidth(f.messages.back()) + u.W / 3;
            drawArrow(canvas, {{from, 5 * u.H + u.H / 2}, {px(26.6, u.W), lineY + u.H / 2}});
            drawPairExplanation(canvas, u, loop, true);
            drawPairExplanation(canvas, u, loop, false);
        }
    }

    if (f.circuit) drawTutorCircuit(canvas, u, loops, f.circuitStep, all);

    // The entry marker is drawn last, over everything else, and only while the tutor is taking
    // entries and the marker is on.
    if (tutor.entering() && markerOn) {
        canvas.setPen({colors::Red, 2, PenStyle::Solid});
        canvas.setBrush({colors::White, false});
        canvas.rectangle(entryMarker(u, tutor.entry().cursorRow()));
    }
}

}  // namespace mirabex

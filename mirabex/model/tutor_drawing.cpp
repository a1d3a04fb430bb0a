/*
 * Draws the pieces the tutors share, all sized in TutorUnits measured from the 14-point font:
 * arrows with filled heads, letters with overbars, the sixteen-row truth table and the AND/OR
 * circuit. drawTutorTable places rows with tableRowTop and starts the output column at
 * entryMarker's left, so the values and the entry marker line up. drawTutorCircuit hands a
 * MiniCircuit built from the terms to PaintCirc, then aims its arrows using the letter positions
 * PaintCirc returns.
 */
#include "mirabex/model/tutor_drawing.h"

#include "common/model/mini_circuit.h"

#include <algorithm>
#include <cmath>

namespace mirabex {

using namespace corvessa;

TutorUnits tutorUnits(Canvas& canvas) {
    const Font saved = canvas.font();
    canvas.setFont(tutorFont(14, colors::Navy));
    TutorUnits u;
    // At least 1, so positions built from W never collapse to zero; the caller's font is restored
    // afterwards.
    u.W = std::max(1, canvas.textWidth("H"));
    u.H = canvas.textHeight("H") + 1;
    canvas.setFont(saved);
    return u;
}

Font tutorFont(int pointSize, Color color, bool bold) {
    Font f;
    f.family = "Times New Roman";
    f.pointSize = pointSize;
    f.bold = bold;
    f.color = color;
    return f;
}

void drawArrow(Canvas& canvas, const std::vector<Point>& points, int penWidth, int headWidth, Color color) {
    if (points.size() < 2) return;
    canvas.setPen({color, penWidth, PenStyle::Solid});
    const Point tip = points.back();
    const Point from = points[points.size() - 2];
    const double dx = tip.x - from.x;
    const double dy = tip.y - from.y;
    // A length of at least 1 avoids dividing by zero when the last two points coincide; the head
    // then shrinks to the tip.
    const double len = std::max(1.0, std::hypot(dx, dy));
    const double ux = dx / len;
    const double uy = dy / len;
    const double headLength = headWidth;
    const double half = headWidth / 2.0;
    // The shaft stops where the head begins, so its square end does not poke through the tip.
    std::vector<Point> shaft = points;
    shaft.back() = {static_cast<int>(std::lround(tip.x - ux * headLength * 0.8)),
                    static_cast<int>(std::lround(tip.y - uy * headLength * 0.8))};
    canvas.polyline(shaft);
    // The head's base centre lies headWidth back from the tip, with corners half a headWidth
    // either side along (-uy, ux). Example: from (100, 0) to the tip (100, 50) with headWidth 10,
    // u = (0, 1), the shaft ends at (100, 42) and the corners are (95, 40) and (105, 40).
    const double bx = tip.x - ux * headLength;
    const double by = tip.y - uy * headLength;
    // The head is outlined 1 pixel wide and filled; that pen and brush remain set after return.
    canvas.setPen({color, 1, PenStyle::Solid});
    canvas.setBrush({color, true});
    canvas.polygon(
        {tip,
         {static_cast<int>(std::lround(bx - uy * half)), static_cast<int>(std::lround(by + ux * half))},
         {static_cast<int>(std::lround(bx + uy * half)), static_cast<int>(std::lround(by - ux * half))}});
}

int drawLetter(Canvas& canvas, Point at, char letter, bool complemented, int barLength, int barDrop) {
    const std::string s(1, letter);
    canvas.text(at, s);
    const int w = canvas.textWidth(s);
    // The bar is maroon, 2 pixels wide and barDrop below at.y. It is barLength long, or the
    // letter's width when barLength is 0 or less. The caller's pen is restored, and the returned x
    // ignores the bar.
    if (complemented) {
        const Pen saved = canvas.pen();
        canvas.setPen({colors::Maroon, 2, PenStyle::Solid});
        canvas.line({at.x, at.y + barDrop}, {at.x + (barLength > 0 ? barLength : w), at.y + barDrop});
        canvas.setPen(saved);
    }
    return at.x + w;
}

int tableRowTop(const TutorUnits& u, int row) {
    // With H = 20, row 0 starts at y = 47 and row 15 at y = 347.
    return (row + 2) * u.H + 7;
}

Rect entryMarker(const TutorUnits& u, int row) {
    // Three W past input A's column; with W = 10 the marker spans x 180..195.
    const int left = (2 * 4 + 9) * u.W + 10;
    const int top = (row + 2) * u.H + 7;
    return {left, top, left + static_cast<int>(std::lround(1.5 * u.W)), top + u.H - 3};
}

void drawTutorTable(Canvas& canvas, const TutorUnits& u, const TutorValues& values,
                    const TruthTableStyle& style) {
    const int W = u.W;
    const int xDec = W;
    const int xOnes = 4 * W;
    const auto xInput = [&](int c) { return (2 * c + 6) * W + 10; };  // c = 1 (D) .. 4 (A)
    const int xOutput = entryMarker(u, 0).left;
    const int right = xOutput + 2 * W;

    canvas.setFont(tutorFont(10, colors::Black));
    const int headY = 7;
    canvas.text({xOnes, headY}, "NUM");
    canvas.text({xInput(1), headY}, "INPUTS");
    canvas.text({xOutput - W / 2, headY}, "OUTPUT");
    const int head2 = u.H + 7 - canvas.textHeight("H") + 4;
    canvas.text({xDec, head2}, "DEC");
    canvas.text({xOnes, head2}, "ONES");
    canvas.setFont(tutorFont(14, colors::Black));
    const char* letters = "DCBA";
    for (int c = 1; c <= 4; ++c) canvas.text({xInput(c), u.H + 2}, std::string(1, letters[c - 1]));
    canvas.text({xOutput + W / 3, u.H + 2}, "Z");

    canvas.setPen({colors::Green, 1, PenStyle::Solid});
    for (int r = 0; r < kRows; ++r) {
        const int y = tableRowTop(u, r);
        // Green rules sit above rows 0, 4, 8 and 12; the rule under row 15 is drawn after the
        // loop.
        if (r % 4 == 0) canvas.moveLine(xDec, y, right, y);
        canvas.setFont(tutorFont(14, colors::Blue));
        const std::string dec = std::to_string(r);
        canvas.text({xDec + (r < 10 ? W / 2 : 0), y}, dec);
        canvas.setFont(tutorFont(14, colors::Gray));
        canvas.text({xOnes + W / 2, y}, std::to_string(onesCount(r)));
        canvas.setFont(tutorFont(14, colors::Blue));
        for (int c = 1; c <= 4; ++c) canvas.text({xInput(c), y}, variableBit(c, r) ? "1" : "0");
        // Rows from rowsShown on show their inputs but no output; an "X" sits 1 pixel further
        // left.
        if (r < style.rowsShown) {
            const std::uint8_t v = values[static_cast<std::size_t>(r)];
            canvas.setFont(tutorFont(14, v == kLow ? colors::Gray : colors::Navy));
            canvas.text({xOutput + W / 3 - (v == kLow || v == kHigh ? 0 : 1), y}, valueText(v));
        }
    }
    canvas.setPen({colors::Green, 1, PenStyle::Solid});
    canvas.moveLine(xDec, tableRowTop(u, kRows), right, tableRowTop(u, kRows));
    if (style.highlightRow >= 0) {
        const int y = tableRowTop(u, style.highlightRow);
        canvas.setPen({colors::Red, 2, PenStyle::Solid});
        canvas.setBrush({colors::White, false});
        canvas.rectangle({xDec - 4, y - 1, right + 2, y + u.H - 1});
    }
}

void drawTutorCircuit(Canvas& canvas, const TutorUnits& u, const std::vector<Term>& terms, int circuitStep,
                      const Rect& area) {
    const int m = static_cast<int>(terms.size());
    // One term whose size() is 4 means constant 1, and no terms means constant 0; the circuit is
    // still drawn, but no arrow.
    const bool one = m == 1 && terms.front().size() == 4;
    const bool constant = m == 0 || one;
    // Step 0 shows no gate, steps 1..m show that many term gates, m + 1 adds the OR stage, and m +
    // 2 is the whole circuit without an arrow.
    const int c = std::clamp(circuitStep, 0, m + 2);

    MiniCircuit circuit;
    circuit.n = 4;
    circuit.names = "ABCD";
    circuit.outputName = 'Z';
    circuit.constant = m == 0 ? MiniConstant::Zero : one ? MiniConstant::One : MiniConstant::FromTerms;
    for (const Term& t : terms) {
        MiniTerm mt;
        // An absent variable goes to the circuit as literal 2.
        for (const int code : t.codes) mt.literals.push_back(code == kAbsent ? 2 : code);
        circuit.terms.push_back(mt);
    }
    MiniView view;
    view.unit = u.W;
    view.area = area;
    view.visibleHeight = area.bottom;
    view.shownTerms = std::min(c, m);
    view.showOutputStage = c >= m + 1;
    const MiniCircuitResult r = PaintCirc(canvas, MiniHost::KMap, circuit, view);

    if (constant) return;
    const int W = u.W;
    const int q = r.letterPitch;
    // Both arrows start at y = 2W, at the x of a last letter, then bend and drop one W. One goes
    // to gate c at x = 15W (W = 10, c = 2: tip at (150, 110)), the other to the OR gate at x =
    // 22W.
    if (c >= 1 && c <= m) {
        const int x = q * r.termLastLetter[static_cast<std::size_t>(c - 1)];
        drawArrow(canvas, {{x, 2 * W}, {15 * W, (4 * c + 2) * W}, {15 * W, (4 * c + 3) * W}});
    } else if (c == m + 1) {
        const int x = q * (r.termLastLetter.back() + 1);
        drawArrow(canvas, {{x, 2 * W}, {22 * W, (2 * m + 4) * W}, {22 * W, (2 * m + 5) * W}});
    }
}

}  // namespace mirabex

#pragma once
// Drawing pieces both tutors share: their units, the truth table beside the map or the prime list,
// red arrows with solid heads, letters with overbars, and the AND/OR circuit built up term by term
// with the arrows that point at each new gate.

#include "common/model/canvas.h"
#include "mirabex/model/kmap_loops.h"
#include "mirabex/model/tutor_values.h"

#include <string>
#include <vector>

namespace mirabex {

// W: the width of "H", H: the text height of "H" plus 1, both in 14-point bold Times New Roman.
struct TutorUnits {
    int W = 10;
    int H = 20;
};
TutorUnits tutorUnits(corvessa::Canvas& canvas);

corvessa::Font tutorFont(int pointSize, corvessa::Color color, bool bold = true);

// A red polyline with a solid head at its last point, pointing along its last segment.
void drawArrow(corvessa::Canvas& canvas, const std::vector<corvessa::Point>& points, int penWidth = 2,
               int headWidth = 10, corvessa::Color color = corvessa::colors::Red);

// A letter with an overbar when complemented; returns the x after it.
int drawLetter(corvessa::Canvas& canvas, corvessa::Point at, char letter, bool complemented,
               int barLength = 0, int barDrop = 2);

// The truth table of the tutors: headings "DEC", "NUM" over "ONES", "INPUTS" with D C B A and
// "OUTPUT" with Z; row r at y = (r + 2)H + 7. rowsShown limits the rows written (16: all).
struct TruthTableStyle {
    int rowsShown = kRows;
    int highlightRow = -1;  // framed in red (the row being considered)
};
void drawTutorTable(corvessa::Canvas& canvas, const TutorUnits& u, const TutorValues& values,
                    const TruthTableStyle& style = {});
// Where the output value of a row is written, and the entry marker around it.
int tableRowTop(const TutorUnits& u, int row);
corvessa::Rect entryMarker(const TutorUnits& u, int row);

// The AND/OR circuit of the terms (D first) built up to circuit step c: gates of terms 1..min(c, m),
// the OR gate and output from c = m + 1, arrows at 1 <= c <= m (to gate c) and at c = m + 1 (to the
// OR gate) unless the result is a constant. The picture is the K-map host's, over area.
void drawTutorCircuit(corvessa::Canvas& canvas, const TutorUnits& u, const std::vector<Term>& terms,
                      int circuitStep, const corvessa::Rect& area);

}  // namespace mirabex

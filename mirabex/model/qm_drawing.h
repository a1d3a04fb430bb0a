#pragma once
// The Quine-McCluskey tutor's picture for one frame: the truth table with the first column beside
// it, the prime list table with its groups, ticks and the comparison being made, the prime list,
// the min terms, the cover table with its X's and chosen primes, the equation and the circuit.

#include "common/model/canvas.h"
#include "mirabex/model/qm_tutor.h"
#include "mirabex/model/tutor_drawing.h"

namespace mirabex {

corvessa::Point qmPictureSize(const TutorUnits& u);

// Where the prime list table puts things, for the drawing and its tests.
struct QmTableLayout {
    int left = 0;         // x of column 1
    int columnWidth = 0;  // pixels per column
    int top = 0;          // y of a column's first row
    int rowPitch = 0;
    int groupGap = 0;
    int charWidth = 0;  // of the codes' font
    int panel = 0;      // x of the comparison panel and the prime list
    // y of row index in a column (its group adds the gaps above it).
    int rowY(const std::vector<QmRow>& column, int index) const;
    int columnX(int column) const { return left + column * columnWidth; }
};
QmTableLayout qmTableLayout(corvessa::Canvas& canvas, const TutorUnits& u, bool besideTruthTable);

void paintQmTutor(corvessa::Canvas& canvas, const QmTutor& tutor, const QmFrame& frame, bool markerOn);

}  // namespace mirabex

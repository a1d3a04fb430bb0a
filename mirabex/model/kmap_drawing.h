#pragma once
// The Karnaugh map tutor's picture for one frame: the truth table, the map with its headings and
// values, the arrow of the row being entered, the loop screen's messages, loops, function and
// explanation, the final screen and the circuit.

#include "common/model/canvas.h"
#include "mirabex/model/kmap_tutor.h"
#include "mirabex/model/tutor_drawing.h"

namespace mirabex {

// The picture's size in pixels for the units.
corvessa::Point kmapPictureSize(const TutorUnits& u);

// Map geometry (row i for D C, column j for B A, each in the order 00, 01, 11, 10).
int mapColumnOf(int row);  // g(row mod 4)
int mapRowOf(int row);     // g(row div 4)
corvessa::Rect kmapCell(const TutorUnits& u, int i, int j);
// The clip rectangle of the loops.
corvessa::Rect kmapLoopClip(const TutorUnits& u);
// The cell span of a pair of codes (P the more significant variable): first and last position,
// and whether it wraps round the edge (positions 3 and 0).
struct Span {
    int first = 0;
    int last = 0;
    bool wraps = false;
};
Span pairSpan(int p, int q);
// The ellipses of a loop: one, two (wrapping one way) or four (the four corners).
std::vector<corvessa::Rect> kmapLoopEllipses(const TutorUnits& u, const Term& loop);

// Draws the frame; markerOn: the blinking entry marker is in its visible phase.
void paintKMapTutor(corvessa::Canvas& canvas, const KMapTutor& tutor, const KMapFrame& frame, bool markerOn);

}  // namespace mirabex

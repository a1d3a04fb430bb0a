#pragma once
// What the K-map window draws from a solution: the result lines under the map and the loops
// (ellipses, cut off at the map's edge when a span wraps round) around the chosen terms.

#include "common/model/canvas.h"
#include "pelicor/core/kmap_solver.h"

#include <string>
#include <vector>

namespace pelicor {

// The window's drawing units: w = width of "H" in Times New Roman 16 bold, h = its height plus 1.
struct KMapUnits {
    int w = 0;
    int h = 0;
};
KMapUnits kmapUnits(corvessa::Canvas& canvas);

// Cell positions a loop covers along one axis: first..last, or, when wraps is set, the two edge
// positions 3 and 0.
struct KMapSpan {
    int first = 0;
    int last = 0;
    bool wraps = false;
    friend bool operator==(const KMapSpan&, const KMapSpan&) = default;
};

// The span of one variable's literal (0, 1 or kKMapAbsent) on a two-position axis.
KMapSpan kmapSpan1(int literal);
// The span of two variables' literals (the higher first) on a four-position Gray-coded axis.
KMapSpan kmapSpan2(int high, int low);

// The row and column spans of a prime on the map of n variables.
KMapSpan kmapRowSpan(const KMapPrime& prime, int n);
KMapSpan kmapColumnSpan(const KMapPrime& prime, int n);

// The ellipses (bounding boxes) of a loop: one, two for a span that wraps, four at the corners.
std::vector<corvessa::Rect> kmapLoopEllipses(const KMapPrime& prime, int n, KMapUnits u);

// The map rectangle the loops are clipped to.
corvessa::Rect kmapLoopClip(int n, KMapUnits u);

// View 1 of the K-map window before the result: the truth table on the left (`PaintTruth`) and the
// map with its Gray-coded labels and cell values (`Paint2Map`, `Paint3Map`, `Paint4Map`). values:
// the 16-character output string; names: the four input names, least significant first.
void drawKMapTruthTable(corvessa::Canvas& canvas, const std::string& values, int n, const std::string& names,
                        char output, KMapUnits u);
void drawKMapMap(corvessa::Canvas& canvas, const std::string& values, int n, const std::string& names,
                 char output, KMapUnits u);

// Draws the result lines under the map and then the loops of the selected primes (clipped to the
// map). names: the four input names, least significant first.
void drawKMapResult(corvessa::Canvas& canvas, const KMapSolution& solution, const std::string& names,
                    char output, KMapUnits u);

}  // namespace pelicor

#pragma once
// The equation window's picture: the equation in textbook form (raised dots, circled plus,
// inversion bars at their nesting levels) with the checker's message and caret under it.

#include "common/model/canvas.h"
#include "pelicor/core/equation.h"

#include <string>

namespace pelicor {

// The off-screen picture of the equation window.
inline constexpr int kEquationPictureWidth = 1024;
inline constexpr int kEquationPictureHeight = 130;

// Point size of the equation text at scale 1 (large), 2 (normal) and 3 (small).
int equationFontSize(int scale);
// Pixels between the levels of nested inversion bars at a scale.
int equationBarSpacing(int scale);

struct EquationDrawing {
    int cellWidth = 0;     // width of "A" in the equation font
    int lineHeight = 0;    // its height
    int spacing = 0;       // bar spacing of the scale
    int barDepth = 0;      // deepest nesting of inversion bars
    int displayWidth = 0;  // cells drawn plus 2
    int scrollRange = 0;   // horizontal scroll range of the picture
    bool checked = false;  // the checker ran ("Display Equation Errors" on)
    EquationCheck check;   // its result when it ran
    // A limit that stopped the drawing (more than kMaxInversionBars bars): the message to show.
    std::string limitError;
    // The area "Copy Equation Picture" takes: from the top of the highest bar to the bottom of the
    // text line, as wide as the scroll range.
    corvessa::Rect copyArea() const;
};

// Draws the document at a scale (1..3) onto the picture and, when showErrors is set, runs the
// checker and writes its message and caret in red.
EquationDrawing drawEquation(corvessa::Canvas& canvas, const EquationDocument& doc, int scale,
                             bool showErrors);

}  // namespace pelicor

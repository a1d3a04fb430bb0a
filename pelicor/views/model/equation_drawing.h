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

// How one equation line is laid out: the output name and " =" at label, then one cell per character
// (cell c has its left edge at label.x + (c + 1) cell widths), inversion bars above the cells, the
// innermost on the text's top edge and each outer one barSpacing pixels higher.
struct EquationLineStyle {
    int pointSize = 22;     // Times New Roman
    corvessa::Point label;  // top-left of the output name; its y is the text line's top
    int barSpacing = 5;
    int barPen = 2;                         // the bars' pen width (red)
    int clipRight = kEquationPictureWidth;  // cells from here on are counted but not written
};

struct EquationLine {
    int cells = 0;     // display cells (every character but "[" and "]")
    int barDepth = 0;  // deepest nesting of inversion bars
    int endX = 0;      // left edge of the cell after the last one
    // More than kMaxInversionBars bars: the text is drawn up to the bar that overflowed, and this is
    // the message to show.
    std::string limitError;
};

// Width of "A" and height of the equation font of a size: the cell width and line height.
struct EquationMetrics {
    int cellWidth = 0;
    int lineHeight = 0;
};
EquationMetrics equationMetrics(corvessa::Canvas& canvas, int pointSize);

// The deepest nesting of inversion bars in a text, as the drawing counts it (up to the bar limit).
int equationBarDepth(const std::string& text);
// The display width the equation window's drawing of a text gives (its cells plus 3): what the
// circuit diagram is handed, for callers that do not draw the equation first.
int equationDisplayWidth(const std::string& text);

// Draws one equation line (the text in the stored alphabet, the output name before it).
EquationLine drawEquationLine(corvessa::Canvas& canvas, const std::string& text, char outputName,
                              const EquationLineStyle& style);

// The equation window's picture has a fixed size.
inline corvessa::Rect equationPictureRect() {
    return {0, 0, kEquationPictureWidth, kEquationPictureHeight};
}

// Draws the document at a scale (1..3) onto the picture and, when showErrors is set, runs the
// checker and writes its message and caret in red.
EquationDrawing drawEquation(corvessa::Canvas& canvas, const EquationDocument& doc, int scale,
                             bool showErrors);

}  // namespace pelicor

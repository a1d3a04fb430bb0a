#pragma once
// The two function windows' pictures: "Boolean Function" (TBoolFun) shows the function string,
// "Circuit Functions" (TCircFun) the output line and one line per gate, in textbook form with the
// user's names, a raised dot for AND, a circled plus for exclusive OR and a red bar over every
// inverted part (nested ones stacked). Each on screen and in its copy.

#include "common/model/canvas.h"
#include "pelicor/circuit/model/circuit_solve.h"
#include "pelicor/circuit/model/tracer_drawing.h"

#include <string>

namespace pelicor {

inline constexpr const char* kBoolFunCaptionPrefix = "Boolean Function: ";
inline constexpr const char* kCircFunCaptionPrefix = "Circuit Functions: ";
// Both windows' pictures are 1024 pixels wide; TBoolFun's is 123 high, TCircFun's 42(n + 1).
inline constexpr int kFunctionPictureWidth = 1024;
inline constexpr int kBoolFunPictureHeight = 123;
inline constexpr int kMaxFunctionBars = 100;  // bar records per text or line
inline constexpr corvessa::Color kFunctionBackground = corvessa::colors::Silver;

// What a drawing measured. names everywhere: inputs 1..4 ("A".."D"), then the output, as the
// circuit keeps them.
struct FunctionDrawing {
    int cellWidth = 0;    // W: width of "H" in the drawing's font
    int lineHeight = 0;   // H: its height
    int deepest = 0;      // deepest nesting of "["
    int end = 0;          // x(p_end): the left edge of the cell after the last one
    int scrollRange = 0;  // screen: x(p_end) + 24, or 1024 from 1000 on
    std::string error;    // more than kMaxFunctionBars bars: the drawing stopped
};

// TBoolFun's picture (1024 × 123, silver): 18-point blue text from cell 2, the heading
// "<output>  =", bars 4 pixels apart.
FunctionDrawing drawBooleanFunction(corvessa::Canvas& canvas, const std::string& text,
                                    const std::string& names);
// Its copy ("Copy to Clipboard", the popup's picture item, "Print Equation"): white, 14-point
// black text from cell 1 with the heading "<output> =", bars 3 pixels apart, x(p_end) × (3H + 2).
PictureSize booleanFunctionCopySize(corvessa::Canvas& metrics, const std::string& text,
                                    const std::string& names);
FunctionDrawing drawBooleanFunctionCopy(corvessa::Canvas& canvas, const std::string& text,
                                        const std::string& names);
// "Copy Equation Text to Clipboard": the output name, " = " and the text as handed over.
std::string booleanFunctionCopyText(const std::string& text, const std::string& names);

// TCircFun's drawing: 14-point blue lines from cell 1, the output line on line 1 and gate i on
// line 2i + 1; digits, "=", blanks and "Z" (the output's name) take cells too.
struct GateFunctionsDrawing {
    int cellWidth = 0, lineHeight = 0;
    int widest = 0;    // the largest cell counter after a line
    int scrollX = 0;   // horizontal scroll range: W × widest + 10 below 1000, else the picture's
    int scrollY = 0;   // vertical: (2n + 2) H below 1000, else the picture's
    PictureSize copy;  // the copy's area: (W × widest + 10) × (2n + 2) H
    std::string error;
};
PictureSize gateFunctionsPictureSize(int gateCount);
// background: silver on screen; the copy is the same drawing on white, cut to `copy`.
GateFunctionsDrawing drawGateFunctions(corvessa::Canvas& canvas, const CircuitFunctions& lines,
                                       const std::string& names,
                                       corvessa::Color background = kFunctionBackground);
// The copy's picture: its size, and the drawing on white.
PictureSize gateFunctionsCopySize(corvessa::Canvas& metrics, const CircuitFunctions& lines,
                                  const std::string& names);
void drawGateFunctionsCopy(corvessa::Canvas& canvas, const CircuitFunctions& lines, const std::string& names);

}  // namespace pelicor

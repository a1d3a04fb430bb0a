/*
 * Draws function text as a row of equal-width cells. A Walk moves a cell counter over the text and
 * draws each drawable character at its cell's left edge. It keeps a bar record for every '[' … ']'
 * span and draws those bars in red after the characters. The screen, copy and gate-line pictures
 * share this walk and differ by Mode in font, first cell, left margin and bar spacing. Size
 * functions run the same walk with drawing off, so a copy's size and its drawing agree on the
 * text's width. measure must run before each walk, since the walk's cell width comes from it.
 */
#include "pelicor/circuit/model/function_drawing.h"

#include "pelicor/core/equation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pelicor {

using corvessa::Canvas;
using corvessa::Color;
using corvessa::Font;
using corvessa::Pen;
using corvessa::PenStyle;
namespace colors = corvessa::colors;

namespace {

// Screen is the Boolean function window, Copy its clipboard and print picture, and Gates each line
// of the circuit-functions window, which also gives cells to digits, '=', blanks and 'Z'.
enum class Mode { Screen, Copy, Gates };

// One inverted span: start and end are cell counters, and level is its nesting depth, 1 for the
// outermost bar.
struct Bar {
    int start = 0;
    int end = -1;  // -1 while open
    int level = 0;
};

// Screen uses 18 points; the other two modes use 14, black in a copy and blue in gate lines.
Font tableFont(Mode mode) {
    if (mode == Mode::Screen) return Font{"Times New Roman", 18, false, false, false, colors::Blue};
    return Font{
        "Times New Roman", 14, false, false, false, mode == Mode::Copy ? colors::Black : colors::Blue};
}

// A character outside this set is skipped without taking a cell, so it shifts nothing after it.
bool drawable(char ch, Mode mode) {
    if ((ch >= 'A' && ch <= 'D') || ch == '+' || ch == '(' || ch == ')' || ch == '@' || ch == '*' ||
        ch == kAndChar)
        return true;
    return mode == Mode::Gates && (ch == 'Z' || (ch >= '0' && ch <= '9') || ch == '=' || ch == ' ');
}

// Maps 'A'..'D' to names[0..3] and 'Z' to names[4]. When names is too short the letter itself is
// shown, so 'C' with names "XY" stays 'C'.
char nameOf(char letter, const std::string& names) {
    const std::size_t i = letter == 'Z' ? 4 : static_cast<std::size_t>(letter - 'A');
    return i < names.size() ? names[i] : letter;
}

// The deepest nesting of "[" in a text, as the cell walk counts it.
int deepestLevel(const std::string& text) {
    int depth = 0, deepest = 0;
    for (char ch : text) {
        if (ch == '[') deepest = std::max(deepest, ++depth);
        // A ']' with nothing open leaves depth at 0 rather than letting it go negative.
        if (ch == ']') depth = std::max(0, depth - 1);
    }
    return deepest;
}

// One text's cell walk: characters at x(p), then the bars. Returns p_end; error set when the bar
// records run out.
struct Walk {
    Mode mode;
    int w = 0;  // W
    int firstCell = 1;
    int y0 = 0;
    bool draw = true;

    // Gives the left edge of cell p. Gates starts at the margin and the other modes two cells in,
    // so with w = 10 cell 2 is at 40 on screen but at 20 in a gate line.
    int x(int p) const { return mode == Mode::Gates ? p * w : (p + 2) * w; }

    int run(Canvas& canvas, const std::string& text, const std::string& names, int& deepest,
            std::string& error) const {
        const Font font = tableFont(mode);
        const Color ink = font.color;
        std::vector<Bar> bars;
        // Brackets take no cell and only drawn characters advance p. A bar therefore runs from the
        // cell of its first character to the cell after its last.
        int p = firstCell, depth = 0;
        deepest = 0;
        for (char ch : text) {
            if (ch == '[') {
                // At the limit the walk stops at once and returns the cell reached; no bar is
                // drawn, and the caller sees error set.
                if (static_cast<int>(bars.size()) >= kMaxFunctionBars) {
                    error = kTooManyBarsMessage;
                    return p;
                }
                bars.push_back({p, -1, depth + 1});
                deepest = std::max(deepest, ++depth);
                continue;
            }
            if (ch == ']') {
                // A ']' closes the most recently opened bar that is still open, so nested bars
                // pair like brackets; a ']' with no open bar changes nothing.
                for (auto it = bars.rbegin(); it != bars.rend(); ++it)
                    if (it->end < 0) {
                        it->end = p;
                        depth = std::max(0, depth - 1);
                        break;
                    }
                continue;
            }
            if (!drawable(ch, mode)) continue;
            if (draw) character(canvas, ch, p, names, font, ink);
            ++p;
        }
        // Size passes stop here, with p already counting every drawn cell.
        if (!draw) return p;
        canvas.setPen(Pen{colors::Red, 2, PenStyle::Solid});
        for (const Bar& b : bars) {
            // On screen, bars stack upward from y0. With deepest 2, the level-2 bar is at y0 and
            // the level-1 bar 4 pixels above it. In a copy a bar sits at 3 × level, and y0 there
            // is 3 × deepestLevel, so the innermost bar is at y0 and outer bars lie above it.
            const int y =
                mode == Mode::Copy ? 3 * b.level : y0 - (mode == Mode::Screen ? 4 : 3) * (deepest - b.level);
            // A bar still open at the end runs to 2 pixels short of x(p_end); in a copy, closed
            // bars also stop 2 pixels short of their closing cell.
            const int end = b.end < 0 ? x(p) - 2 : (mode == Mode::Copy ? x(b.end) - 2 : x(b.end));
            canvas.line({x(b.start), y}, {end, y});
        }
        return p;
    }

    void character(Canvas& canvas, char ch, int p, const std::string& names, const Font& font,
                   Color ink) const {
        const int left = x(p);
        canvas.setFont(font);
        if (ch == '+') {
            // Off screen the plus is drawn at 12 points in the same ink.
            if (mode != Mode::Screen) canvas.setFont(Font{font.family, 12, false, false, false, ink});
            canvas.text({left + 2, y0 + 1}, "+");
        } else if (ch == '(' || ch == ')') {
            canvas.text({left + 4, y0 - 2}, std::string(1, ch));
        } else if (ch == '@') {
            canvas.setFont(Font{"Symbol", mode == Mode::Screen ? 16 : 12, false, false, true, ink});
            // '@' is a single Symbol-font glyph, 16 points on screen and 12 elsewhere, drawn one
            // pixel above y0 on screen and one below it otherwise.
            canvas.text({left, mode == Mode::Screen ? y0 - 1 : y0 + 1}, "\xC5");
        } else if (ch == '*' || ch == kAndChar) {
            // Both AND forms draw kAndChar a quarter cell in from the cell's edge, rounded to a
            // pixel. With w = 10 and p = 3 on screen the edge is 52.5, which rounds to 53.
            const double at = mode == Mode::Gates ? p + 0.25 : p + 2.25;
            canvas.text({static_cast<int>(std::lround(w * at)), y0}, std::string(1, kAndChar));
        } else if (ch == '=') {
            canvas.text({left + 2, y0 + 1}, "=");
        } else if (ch == ' ') {
        } else if ((ch >= 'A' && ch <= 'D') || ch == 'Z') {
            canvas.text({left, y0}, std::string(1, nameOf(ch, names)));
        } else {
            canvas.text({left, y0}, std::string(1, ch));
        }
    }
};

// The output's name is names[4], or 'Z' when names has fewer than five characters.
char outputNameOf(const std::string& names) {
    return names.size() >= 5 ? names[4] : 'Z';
}

// Sets cellWidth and lineHeight from "H" in the mode's font, and leaves that font set on the
// canvas.
void measure(Canvas& canvas, Mode mode, FunctionDrawing& d) {
    canvas.setFont(tableFont(mode));
    d.cellWidth = canvas.textWidth("H");
    d.lineHeight = canvas.textHeight("H");
}

}  // namespace

FunctionDrawing drawBooleanFunction(Canvas& canvas, const std::string& text, const std::string& names) {
    FunctionDrawing d;
    measure(canvas, Mode::Screen, d);
    canvas.fillRect({0, 0, kFunctionPictureWidth, kBoolFunPictureHeight}, kFunctionBackground);
    canvas.setClip({0, 0, kFunctionPictureWidth, kBoolFunPictureHeight});
    const Walk walk{Mode::Screen, d.cellWidth, 2, 2 * d.lineHeight, true};
    canvas.setFont(tableFont(Mode::Screen));
    canvas.text({d.cellWidth, 2 * d.lineHeight}, std::string(1, outputNameOf(names)) + "  =");
    const int pEnd = walk.run(canvas, text, names, d.deepest, d.error);
    d.end = walk.x(pEnd);
    // An end of 400 gives a range of 424; from 1000 on, the range is the full picture width.
    d.scrollRange = d.end >= 1000 ? kFunctionPictureWidth : d.end + 24;
    canvas.clearClip();
    return d;
}

PictureSize booleanFunctionCopySize(Canvas& metrics, const std::string& text, const std::string& names) {
    FunctionDrawing d;
    measure(metrics, Mode::Copy, d);
    // Drawing is off, so run only counts cells; its error and depth are discarded.
    const Walk walk{Mode::Copy, d.cellWidth, 1, 0, false};
    int deepest = 0;
    std::string error;
    // The width is x(p_end): W = 8 and 10 drawn cells from cell 1 give x(11) = 104. The height is
    // 3H + 2.
    return {walk.x(walk.run(metrics, text, names, deepest, error)), 3 * d.lineHeight + 2};
}

FunctionDrawing drawBooleanFunctionCopy(Canvas& canvas, const std::string& text, const std::string& names) {
    // The size pass fills its own FunctionDrawing, so measure runs again here for d.
    const PictureSize size = booleanFunctionCopySize(canvas, text, names);
    FunctionDrawing d;
    measure(canvas, Mode::Copy, d);
    canvas.fillRect({0, 0, size.width, size.height}, colors::White);
    // The depth is taken from the whole text, even past a bar-limit stop, which leaves 3 pixels
    // per nesting level above the text line.
    const int y0 = 3 * deepestLevel(text);
    const Walk walk{Mode::Copy, d.cellWidth, 1, y0, true};
    canvas.setFont(tableFont(Mode::Copy));
    canvas.text({d.cellWidth / 2, y0}, std::string(1, outputNameOf(names)) + " =");
    d.end = walk.x(walk.run(canvas, text, names, d.deepest, d.error));
    // A copy has no 1000 cap, so its range is simply the text's end.
    d.scrollRange = d.end;
    return d;
}

std::string booleanFunctionCopyText(const std::string& text, const std::string& names) {
    return std::string(1, outputNameOf(names)) + " = " + text;
}

// ---- Circuit functions -----------------------------------------------------------------------------

PictureSize gateFunctionsPictureSize(int gateCount) {
    // One 42-pixel band per gate plus one for the output, with a negative count taken as 0; 3
    // gates give 168.
    return {kFunctionPictureWidth, 42 * (std::max(0, gateCount) + 1)};
}

namespace {

// The lines in their order with the line number each is drawn on.
std::vector<std::pair<int, const std::string*>> placedLines(const CircuitFunctions& f) {
    std::vector<std::pair<int, const std::string*>> out{{1, &f.outputLine}};
    for (std::size_t i = 0; i < f.gateLines.size(); ++i)
        out.push_back({2 * static_cast<int>(i + 1) + 1, &f.gateLines[i]});
    return out;
}

GateFunctionsDrawing walkGateFunctions(Canvas& canvas, const CircuitFunctions& f, const std::string& names,
                                       bool draw) {
    GateFunctionsDrawing d;
    FunctionDrawing m;
    measure(canvas, Mode::Gates, m);
    d.cellWidth = m.cellWidth;
    d.lineHeight = m.lineHeight;
    // All lines share d.error, so the first line that runs out of bar records stops the remaining
    // lines from being walked.
    for (const auto& [line, text] : placedLines(f)) {
        const Walk walk{Mode::Gates, d.cellWidth, 1, line * d.lineHeight, draw};
        int deepest = 0;
        const int pEnd = walk.run(canvas, *text, names, deepest, d.error);
        // widest counts cells, so a 12-cell Gates line at W = 9 spans 108 pixels.
        d.widest = std::max(d.widest, pEnd);
        if (!d.error.empty()) break;
    }
    const int n = static_cast<int>(f.gateLines.size());
    const PictureSize picture = gateFunctionsPictureSize(n);
    const int across = d.cellWidth * d.widest;
    const int down = (2 * n + 2) * d.lineHeight;
    d.scrollX = across < 1000 ? across + 10 : picture.width;
    d.scrollY = down < 1000 ? down : picture.height;
    // Unlike the scroll ranges, the copy area has no 1000 cap.
    d.copy = {across + 10, down};
    return d;
}

}  // namespace

namespace {

// The area is filled and clipped before the walk, so nothing is drawn outside it.
GateFunctionsDrawing paintGateFunctions(Canvas& canvas, const CircuitFunctions& f, const std::string& names,
                                        Color background, corvessa::Rect area) {
    canvas.fillRect(area, background);
    canvas.setClip(area);
    GateFunctionsDrawing d = walkGateFunctions(canvas, f, names, true);
    canvas.clearClip();
    return d;
}

}  // namespace

GateFunctionsDrawing drawGateFunctions(Canvas& canvas, const CircuitFunctions& f, const std::string& names,
                                       Color background) {
    const PictureSize picture = gateFunctionsPictureSize(static_cast<int>(f.gateLines.size()));
    return paintGateFunctions(canvas, f, names, background, {0, 0, picture.width, picture.height});
}

PictureSize gateFunctionsCopySize(Canvas& metrics, const CircuitFunctions& f, const std::string& names) {
    // A walk with drawing off gives the same widest cell count and line count as the drawing
    // itself.
    return walkGateFunctions(metrics, f, names, false).copy;
}

void drawGateFunctionsCopy(Canvas& canvas, const CircuitFunctions& f, const std::string& names) {
    const PictureSize size = gateFunctionsCopySize(canvas, f, names);
    // The copy is the same drawing on white, clipped to the measured copy area instead of the
    // fixed picture.
    paintGateFunctions(canvas, f, names, colors::White, {0, 0, size.width, size.height});
}

}  // namespace pelicor

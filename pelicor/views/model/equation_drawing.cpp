/*
 * Draws an equation document into the fixed-size off-screen picture and reports the layout it
 * used. drawEquation takes the font size and bar spacing from the scale and measures a cell as the
 * width and height of "A". It hands the text to drawEquationLine, which writes one character per
 * cell and collects inversion bars, drawing them in red only after the whole text is read. From
 * the line's cell count it derives the scroll range and display width, then runs the checker
 * unless a bar limit stopped the drawing. equationBarDepth and equationDisplayWidth repeat the
 * line's counting without drawing.
 */
#include "pelicor/views/model/equation_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pelicor {

using corvessa::Canvas;
using corvessa::Font;
using corvessa::Pen;
using corvessa::PenStyle;
namespace colors = corvessa::colors;

// Any scale other than 2 or 3 falls to the large size, so scale 1 and out-of-range values both
// give 22 points.
int equationFontSize(int scale) {
    switch (scale) {
        case 2:
            return 18;
        case 3:
            return 14;
        default:
            return 22;
    }
}

int equationBarSpacing(int scale) {
    switch (scale) {
        case 2:
            return 4;
        case 3:
            return 2;
        default:
            return 5;
    }
}

corvessa::Rect EquationDrawing::copyArea() const {
    // The text line's top is 2 × lineHeight, and each bar level adds spacing above it; with
    // lineHeight 30, depth 2 and spacing 5 the area runs from y 50 to y 90.
    const int top = 2 * lineHeight - barDepth * spacing;
    return {0, top, scrollRange, top + lineHeight + barDepth * spacing};
}

namespace {

struct Bar {
    int startCell = 0;
    int endCell = -1;  // -1 while open
    int level = 0;
};

}  // namespace

// Leaves the equation font set on the canvas, and drawEquationLine relies on that when it writes
// the label.
EquationMetrics equationMetrics(Canvas& canvas, int pointSize) {
    canvas.setFont(Font{"Times New Roman", pointSize, false, false, false, colors::Black});
    return {canvas.textWidth("A"), canvas.textHeight("A")};
}

int equationBarDepth(const std::string& text) {
    int bars = 0;
    int depth = 0;
    int deepest = 0;
    for (char ch : text) {
        if (ch == '[') {
            // The bar that reaches kMaxInversionBars ends the scan, just as drawEquationLine stops
            // there, so nesting after it never counts.
            if (bars++ >= kMaxInversionBars) break;
            deepest = std::max(deepest, ++depth);
        } else if (ch == ']') {
            // A surplus "]" cannot push the depth below zero, so a later "[" still counts from
            // level 1.
            depth = std::max(0, depth - 1);
        }
    }
    return deepest;
}

int equationDisplayWidth(const std::string& text) {
    int bars = 0;
    int cells = 0;
    for (char ch : text) {
        if (ch == '[') {
            if (bars++ >= kMaxInversionBars) break;
        } else if (ch != ']') {
            ++cells;
        }
    }
    // The result equals drawEquation's displayWidth: its c is cells + 1 and it adds 2.
    return cells + 3;
}

EquationLine drawEquationLine(Canvas& canvas, const std::string& text, char outputName,
                              const EquationLineStyle& style) {
    EquationLine out;
    const int size = style.pointSize;
    const Font textFont{"Times New Roman", size, false, false, false, colors::Black};
    const EquationMetrics m = equationMetrics(canvas, size);
    const int cw = m.cellWidth;
    const int lh = m.lineHeight;
    const int top = style.label.y;
    // Cell c has its left edge at origin + c x cw.
    const int origin = style.label.x + cw;
    canvas.text(style.label, std::string(1, outputName) + " =");

    std::vector<Bar> bars;
    int depth = 0;
    // Cells are numbered from 1, so the first character's left edge is label.x + 2 cell widths.
    int c = 1;
    for (char ch : text) {
        const int left = origin + c * cw;
        if (ch == '[') {
            // The overflowing "[" ends the loop, so the text after it is neither drawn nor counted
            // in cells.
            if (static_cast<int>(bars.size()) >= kMaxInversionBars) {
                out.limitError = kTooManyBarsMessage;
                break;
            }
            // Brackets take no cell: the bar starts at the current cell, and its level is its
            // nesting, 1 for the outermost.
            bars.push_back({c, -1, depth + 1});
            ++depth;
            out.barDepth = std::max(out.barDepth, depth);
            continue;
        }
        if (ch == ']') {
            // A "]" closes the most recently opened bar that is still open; one with no open bar
            // only lowers the depth, never below zero.
            for (auto it = bars.rbegin(); it != bars.rend(); ++it)
                if (it->endCell < 0) {
                    it->endCell = c;
                    break;
                }
            depth = std::max(0, depth - 1);
            continue;
        }
        if (left >= style.clipRight) {
            // Beyond the picture's right edge nothing shows: only the cells are counted, so that a
            // very long text (say, from a file) costs no drawing.
            ++c;
            continue;
        }
        // The font is set again for each cell because "@" switches the canvas to the Symbol font.
        canvas.setFont(textFont);
        if (ch == ' ') {
        } else if (ch == '+') {
            canvas.text({left + 2, top}, "+");
        } else if (ch == '(') {
            canvas.text({left + 7, top - 2}, "(");
        } else if (ch == ')') {
            canvas.text({left, top - 2}, ")");
        } else if (ch == '@') {
            // The circled plus of the Symbol font, 4 points smaller, centred in the line.
            const Font symbolFont{"Symbol", size - 4, false, false, true, colors::Black};
            canvas.setFont(symbolFont);
            const int h = canvas.textHeight("\xC5");
            canvas.text({left, top + (lh - h) / 2}, "\xC5");
        } else if (ch == '*' || ch == kAndChar) {
            // Both "*" and kAndChar are written as kAndChar, a quarter cell in: with cw 16 and c 3
            // it lands 52 pixels past origin.
            canvas.text({origin + static_cast<int>(std::lround(cw * (c + 0.25))), top},
                        std::string(1, kAndChar));
        } else {
            // Input names, "0", "1", "T", and any character the checker will report.
            canvas.text({left, top}, std::string(1, ch));
        }
        ++c;
    }

    canvas.setPen(Pen{colors::Red, style.barPen, PenStyle::Solid});
    for (const Bar& bar : bars) {
        // The deepest bars lie on the text's top edge, and each shallower level sits barSpacing
        // higher: with depth 2 and spacing 5, level 1 is at top - 5.
        const int y = top + (bar.level - out.barDepth) * style.barSpacing;
        // A bar that was never closed runs to the cell after the last one.
        const int end = bar.endCell < 0 ? c : bar.endCell;
        canvas.line({origin + bar.startCell * cw, y}, {origin + end * cw, y});
    }
    // c is one past the last cell, because numbering started at 1.
    out.cells = c - 1;
    out.endX = origin + c * cw;
    return out;
}

EquationDrawing drawEquation(Canvas& canvas, const EquationDocument& doc, int scale, bool showErrors) {
    EquationDrawing d;
    scale = std::clamp(scale, 1, 3);
    const int size = equationFontSize(scale);
    const EquationMetrics m = equationMetrics(canvas, size);
    const int cw = m.cellWidth;
    const int lh = m.lineHeight;
    d.cellWidth = cw;
    d.lineHeight = lh;
    d.spacing = equationBarSpacing(scale);

    canvas.fillRect(equationPictureRect(), colors::White);
    // The output name is the fifth character of names, or 'Z' when names is shorter.
    const char output = doc.names.size() >= 5 ? doc.names[4] : 'Z';
    const int top = 2 * lh;
    const EquationLine line =
        drawEquationLine(canvas, doc.text, output, {size, {cw, top}, d.spacing, scale == 3 ? 1 : 2});
    d.barDepth = line.barDepth;
    d.limitError = line.limitError;
    const int c = line.cells + 1;
    const int product = (c + 2) * cw;
    // With 20 cells, c is 21; at cw 15 the product is 345 and the range 369. From a product of
    // 1000 on, the range is 1024, the picture width.
    d.scrollRange = product >= 1000 ? 1024 : product + 24;
    d.displayWidth = c + 2;

    // When a bar limit stopped the drawing, its message is shown instead and the checker does not
    // run.
    if (showErrors && d.limitError.empty()) {
        d.checked = true;
        d.check = checkEquation(doc.text, doc.names);
        if (!d.check.ok()) {
            canvas.setFont(Font{"Times New Roman", size, false, false, false, colors::Red});
            // The caret points up at the character from the bottom quarter of the text line.
            const int caretX = (d.check.stopCell + 2) * cw;
            // Cell stopCell has its left edge at (stopCell + 2) × cw; a caret past the picture's
            // width is not written.
            if (caretX < kEquationPictureWidth) canvas.text({caretX, top + 3 * lh / 4}, "^");
            canvas.setFont(Font{"Times New Roman", 14, false, false, false, colors::Red});
            canvas.text({2 * cw, 3 * lh + 10}, d.check.message);
        }
    }
    return d;
}

}  // namespace pelicor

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

EquationDrawing drawEquation(Canvas& canvas, const EquationDocument& doc, int scale, bool showErrors) {
    EquationDrawing d;
    scale = std::clamp(scale, 1, 3);
    const int size = equationFontSize(scale);
    const Font textFont{"Times New Roman", size, false, false, false, colors::Black};
    canvas.setFont(textFont);
    const int cw = canvas.textWidth("A");
    const int lh = canvas.textHeight("A");
    d.cellWidth = cw;
    d.lineHeight = lh;
    d.spacing = equationBarSpacing(scale);

    canvas.fillRect({0, 0, kEquationPictureWidth, kEquationPictureHeight}, colors::White);
    const std::string label = doc.names.size() >= 5 ? std::string(1, doc.names[4]) : std::string("Z");
    canvas.text({cw, 2 * lh}, label + " =");

    const int top = 2 * lh;
    std::vector<Bar> bars;
    int depth = 0;
    int c = 1;
    for (char ch : doc.text) {
        const int left = (c + 2) * cw;
        if (ch == '[') {
            if (static_cast<int>(bars.size()) >= kMaxInversionBars) {
                d.limitError = kTooManyBarsMessage;
                break;
            }
            bars.push_back({c, -1, depth + 1});
            ++depth;
            d.barDepth = std::max(d.barDepth, depth);
            continue;
        }
        if (ch == ']') {
            for (auto it = bars.rbegin(); it != bars.rend(); ++it)
                if (it->endCell < 0) {
                    it->endCell = c;
                    break;
                }
            depth = std::max(0, depth - 1);
            continue;
        }
        if (left >= kEquationPictureWidth) {
            // Beyond the picture's right edge nothing shows: only the cells are counted, so that a
            // very long text (say, from a file) costs no drawing.
            ++c;
            continue;
        }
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
            canvas.text({static_cast<int>(std::lround(cw * (c + 2.25))), top}, std::string(1, kAndChar));
        } else {
            // Input names, "0", "1", "T", and any character the checker will report.
            canvas.text({left, top}, std::string(1, ch));
        }
        ++c;
    }

    const int product = (c + 2) * cw;
    d.scrollRange = product >= 1000 ? 1024 : product + 24;

    canvas.setPen(Pen{colors::Red, scale == 3 ? 1 : 2, PenStyle::Solid});
    for (const Bar& bar : bars) {
        const int y = top + (bar.level - d.barDepth) * d.spacing;
        const int end = bar.endCell < 0 ? c : bar.endCell;
        canvas.line({(bar.startCell + 2) * cw, y}, {(end + 2) * cw, y});
    }
    d.displayWidth = c + 2;

    if (showErrors && d.limitError.empty()) {
        d.checked = true;
        d.check = checkEquation(doc.text, doc.names);
        if (!d.check.ok()) {
            canvas.setFont(Font{"Times New Roman", size, false, false, false, colors::Red});
            // The caret points up at the character from the bottom quarter of the text line.
            const int caretX = (d.check.stopCell + 2) * cw;
            if (caretX < kEquationPictureWidth) canvas.text({caretX, top + 3 * lh / 4}, "^");
            canvas.setFont(Font{"Times New Roman", 14, false, false, false, colors::Red});
            canvas.text({2 * cw, 3 * lh + 10}, d.check.message);
        }
    }
    return d;
}

}  // namespace pelicor

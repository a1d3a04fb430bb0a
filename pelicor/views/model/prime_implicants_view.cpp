/*
 * Draws the Prime Implicants view and measures its natural size. Each non-empty list of qm becomes
 * one column: list 1 shows right-aligned row numbers before its terms, and a red tick follows each
 * combined term. primeViewSize and paintPrime step through the columns with the same widths
 * (columnWidth plus one character of gap after the rule), so the measured picture matches the
 * painted one. Both set the Courier face before measuring, because the character width and line
 * height come from the canvas's current font.
 */
#include "pelicor/views/model/prime_implicants_view.h"

#include "pelicor/views/model/qm_view_style.h"
#include "pelicor/views/model/truth_window.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace pelicor {

namespace {

// A check mark one character wide: it starts half a line down, dips to near the bottom at a third
// of the width, then rises to near the top at the full width.
void drawTick(corvessa::Canvas& canvas, int x, int y, int cw, int lh) {
    canvas.setPen({corvessa::colors::Red, 2, corvessa::PenStyle::Solid});
    canvas.polyline({{x, y + lh / 2}, {x + cw / 3, y + lh - 3}, {x + cw, y + 2}});
}

// Lines of a list: its terms and a blank line between groups.
int listLines(const QmList& list) {
    // Groups are separated by one blank line, so a list of g groups adds g - 1 lines, and an empty
    // list has none. Example: groups of 3 and 2 terms give 1 + 5 = 6 lines.
    int lines = list.empty() ? 0 : static_cast<int>(list.size()) - 1;
    for (const QmGroup& g : list) lines += static_cast<int>(g.size());
    return lines;
}

int rowNumberDigits(int n) {
    // This is the number of digits of the largest row number, 2^n - 1, but never fewer than 3. For
    // n = 4, 15 has 2 digits, so the result is 3; for n = 10, 1023 gives 4.
    return std::max(3, static_cast<int>(std::to_string((1 << n) - 1).size()));
}

// Width of the column of list j (from 0), its rule included.
int columnWidth(bool first, int n, int cw) {
    // List 1 adds room for the row numbers plus one space. Every column gets n term characters and
    // four more, which hold the tick at n + 1 and the rule. Example: for n = 4 the first column is
    // (3 + 1)cw + 8cw = 12cw.
    return (first ? (rowNumberDigits(n) + 1) * cw : 0) + (n + 4) * cw;  // room for the tick
}

}  // namespace

ViewSize primeViewSize(corvessa::Canvas& canvas, const QuineMcCluskey& qm) {
    canvas.setFont(qmViewFont(corvessa::colors::Black));
    const int cw = canvas.textWidth("0");
    const int lh = canvas.textHeight("H");
    // The first term line sits two lines below the list heading, and the heading starts 8 pixels
    // under the button strip.
    const int firstLine = kButtonStripHeight + 8 + 2 * lh;
    int x = 8;
    int lines = 0;
    const auto& lists = qm.lists();
    for (std::size_t j = 0; j < lists.size(); ++j) {
        if (lists[j].empty()) continue;
        // Empty lists take no column. Each column adds the cw gap that paintPrime adds after its
        // rule.
        x += columnWidth(j == 0, qm.inputCount(), cw) + cw;
        lines = std::max(lines, listLines(lists[j]));
    }
    // This leaves 8 pixels of margin on the right and one extra line below the longest list.
    return {x + 8, firstLine + lines * lh + lh};
}

int paintPrime(corvessa::Canvas& canvas, const QuineMcCluskey& qm, int width, int height, int scrollLine) {
    using namespace corvessa;
    canvas.fillRect({0, 0, width, height}, colors::White);
    const int n = qm.inputCount();
    canvas.setFont(qmViewFont(colors::Black));
    const int cw = canvas.textWidth("0");
    const int lh = canvas.textHeight("H");
    const int top = kButtonStripHeight + 8;
    const int firstLine = top + 2 * lh;
    const int rowDigits = rowNumberDigits(n);

    int maxLines = 0;
    int x = 8;
    const auto& lists = qm.lists();
    for (std::size_t j = 0; j < lists.size(); ++j) {
        const QmList& list = lists[j];
        if (list.empty()) continue;
        const bool first = j == 0;
        const int termX = x + (first ? (rowDigits + 1) * cw : 0);
        const int listWidth = columnWidth(first, n, cw);
        canvas.setFont(qmViewFont(colors::Black, true));
        canvas.text({x, top}, "List " + std::to_string(j + 1));

        int line = 0;
        for (std::size_t g = 0; g < list.size(); ++g) {
            if (g > 0) ++line;  // blank line between groups
            for (const TImplicant& t : list[g]) {
                // Lines scrolled above the first line, or that would run past the bottom, are
                // skipped but still counted, so line keeps growing for maxLines.
                const int y = firstLine + (line - scrollLine) * lh;
                ++line;
                if (y < firstLine || y + lh > height) continue;
                if (first) {
                    // abs drops any sign of the row number, and the number is padded with leading
                    // spaces to rowDigits so the numbers line up on the right. Don't-care rows are
                    // green, the others navy.
                    std::string number = std::to_string(std::abs(t.rowNumber));
                    number.insert(
                        0, static_cast<std::size_t>(std::max(0, rowDigits - static_cast<int>(number.size()))),
                        ' ');
                    canvas.setFont(qmViewFont(t.dontCare ? colors::Green : colors::Navy));
                    canvas.text({x, y}, number);
                }
                canvas.setFont(qmViewFont(colors::Black));
                canvas.text({termX, y}, t.text(n));
                // The tick goes one character past the n term characters.
                if (t.combined) drawTick(canvas, termX + (n + 1) * cw, y, cw, lh);
            }
        }
        maxLines = std::max(maxLines, line);
        x += listWidth;
        canvas.setPen({colors::Black, 1, PenStyle::Solid});
        // The rule runs from the heading to the bottom, one character left of the column's end;
        // the cw gap is added after it.
        canvas.moveLine(x - cw, top, x - cw, height);
        x += cw;
    }
    // The maximum is the longest list's line count, its blank lines included, less 25 and never
    // below 0.
    return std::max(0, maxLines - 25);
}

bool primeScrollEnabled(const QuineMcCluskey& qm) {
    const auto& lists = qm.lists();
    // Any list with two or more groups enables the bar, whether or not its lines fit in the
    // picture.
    return std::any_of(lists.begin(), lists.end(), [](const QmList& l) { return l.size() >= 2; });
}

}  // namespace pelicor

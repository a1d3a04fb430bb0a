#include "pelicor/views/model/prime_implicants_view.h"

#include "pelicor/views/model/qm_view_style.h"
#include "pelicor/views/model/truth_window.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace pelicor {

namespace {

void drawTick(corvessa::Canvas& canvas, int x, int y, int cw, int lh) {
    canvas.setPen({corvessa::colors::Red, 2, corvessa::PenStyle::Solid});
    canvas.polyline({{x, y + lh / 2}, {x + cw / 3, y + lh - 3}, {x + cw, y + 2}});
}

}  // namespace

int paintPrime(corvessa::Canvas& canvas, const QuineMcCluskey& qm, int width, int height, int scrollLine) {
    using namespace corvessa;
    canvas.fillRect({0, 0, width, height}, colors::White);
    const int n = qm.inputCount();
    canvas.setFont(qmViewFont(colors::Black));
    const int cw = canvas.textWidth("0");
    const int lh = canvas.textHeight("H");
    const int top = kButtonStripHeight + 8;
    const int firstLine = top + 2 * lh;
    const int rowDigits = std::max(3, static_cast<int>(std::to_string((1 << n) - 1).size()));

    int maxLines = 0;
    int x = 8;
    const auto& lists = qm.lists();
    for (std::size_t j = 0; j < lists.size(); ++j) {
        const QmList& list = lists[j];
        if (list.empty()) continue;
        const bool first = j == 0;
        const int termX = x + (first ? (rowDigits + 1) * cw : 0);
        const int columnWidth = (termX - x) + (n + 4) * cw;  // room for the tick before the rule
        canvas.setFont(qmViewFont(colors::Black, true));
        canvas.text({x, top}, "List " + std::to_string(j + 1));

        int line = 0;
        for (std::size_t g = 0; g < list.size(); ++g) {
            if (g > 0) ++line;  // blank line between groups
            for (const TImplicant& t : list[g]) {
                const int y = firstLine + (line - scrollLine) * lh;
                ++line;
                if (y < firstLine || y + lh > height) continue;
                if (first) {
                    std::string number = std::to_string(std::abs(t.rowNumber));
                    number.insert(
                        0, static_cast<std::size_t>(std::max(0, rowDigits - static_cast<int>(number.size()))),
                        ' ');
                    canvas.setFont(qmViewFont(t.dontCare ? colors::Green : colors::Navy));
                    canvas.text({x, y}, number);
                }
                canvas.setFont(qmViewFont(colors::Black));
                canvas.text({termX, y}, t.text(n));
                if (t.combined) drawTick(canvas, termX + (n + 1) * cw, y, cw, lh);
            }
        }
        maxLines = std::max(maxLines, line);
        x += columnWidth;
        canvas.setPen({colors::Black, 1, PenStyle::Solid});
        canvas.moveLine(x - cw, top, x - cw, height);
        x += cw;
    }
    return std::max(0, maxLines - 25);
}

bool primeScrollEnabled(const QuineMcCluskey& qm) {
    const auto& lists = qm.lists();
    return std::any_of(lists.begin(), lists.end(), [](const QmList& l) { return l.size() >= 2; });
}

}  // namespace pelicor

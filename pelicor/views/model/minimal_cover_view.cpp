/*
 * Sizes and paints the prime implicant chart. Rows are the primes, columns are the minterms, and
 * an " X" marks each minterm a prime covers. Chosen primes get coloured lines and loops: red if
 * essential, maroon otherwise. coverViewSize repeats paintMini's layout arithmetic to give the
 * full scrollable size. paintMini draws only the part left after the scroll offsets, and the
 * coverScrollMax functions bound those offsets. coverMiniTerms turns a cover into per-variable
 * literal codes for the minimised-circuit drawing.
 */
#include "pelicor/views/model/minimal_cover_view.h"

#include "pelicor/views/model/qm_view_style.h"
#include "pelicor/views/model/truth_window.h"

#include <algorithm>
#include <string>

namespace pelicor {

ViewSize coverViewSize(corvessa::Canvas& canvas, const QuineMcCluskey& qm) {
    canvas.setFont(qmViewFont(corvessa::colors::Black));
    const int cw = canvas.textWidth("0");
    const int lh = canvas.textHeight("H");
    const int n = qm.inputCount();
    // As paintMini lays the chart out: the prime strings, then four characters per column; the
    // headings, the minterm numbers and two lines per prime.
    const int xCols = 8 + cw + (n + 2) * cw;
    // With cw = 8 and n = 4, xCols is 8 + 8 + 48 = 64, and 10 minterms add 4 * 10 * 8 = 320 pixels
    // of columns.
    const int yChart = kButtonStripHeight + 8 + 4 * lh;
    const int columns = static_cast<int>(qm.onMinterms().size());
    const int rows = static_cast<int>(qm.primes().size());
    canvas.setFont(qmViewFont(corvessa::colors::Black, true));
    // This is the width the headings need when "Min-Terms" is pushed right of "Primes", as
    // paintMini places it. The wider of this and the columns wins.
    const int headings = 8 + cw + canvas.textWidth("Primes") + 2 * cw + canvas.textWidth("Min-Terms");
    return {std::max(xCols + 4 * columns * cw, headings) + cw + 1, yChart + rows * 2 * lh + lh};
}

QmChart paintMini(corvessa::Canvas& canvas, const QuineMcCluskey& qm, int width, int height, int hScroll,
                  int vScroll) {
    using namespace corvessa;
    canvas.fillRect({0, 0, width, height}, colors::White);
    // The cover is chosen and returned even when there are no primes, so the caller always gets
    // the chart.
    const QmChart chart = qm.chooseCover();
    const auto& primes = qm.primes();
    if (primes.empty()) return chart;
    const int n = qm.inputCount();
    canvas.setFont(qmViewFont(colors::Black));
    const int cw = canvas.textWidth("0");
    const int lh = canvas.textHeight("H");
    const int rowPitch = 2 * lh;
    const int top = kButtonStripHeight + 8;
    const int xPrimes = 8 + cw;
    const int xCols = xPrimes + (n + 2) * cw;
    const int yHead = top + 2 * lh;     // minterm numbers
    const int yChart = yHead + 2 * lh;  // first prime row
    // vScroll counts text lines and each prime row is two lines tall, so vScroll 5 starts at prime
    // 2.
    const int firstRow = std::max(0, vScroll / 2);
    const int columns = static_cast<int>(chart.minterms.size());
    // hScroll counts character widths and each column is four wide: with hScroll 4, column 3
    // starts at xCols + 8 * cw.
    auto colLeft = [&](int c) { return xCols + (4 * c - hScroll) * cw; };
    auto rowTop = [&](int p) { return yChart + (p - firstRow) * rowPitch; };
    // lastRow is exclusive and counts only rows that fit whole. If 250 pixels remain below yChart
    // and rowPitch is 40, six rows show, capped at the number of primes.
    const int lastRow =
        std::min(static_cast<int>(primes.size()), firstRow + std::max(0, (height - yChart) / rowPitch));
    // This is the top of the first undrawn row, where the vertical grid lines stop.
    const int chartBottom = rowTop(lastRow);
    const int chartRight = std::min(width, colLeft(columns));

    canvas.setFont(qmViewFont(colors::Black, true));
    canvas.text({xPrimes, top}, "Primes");
    canvas.text({std::max(xCols, xPrimes + canvas.textWidth("Primes") + 2 * cw), top}, "Min-Terms");

    // The clip keeps columns scrolled left from drawing over the prime column.
    canvas.setClip({xCols, 0, width, height});
    for (int c = 0; c < columns; ++c) {
        const int m = chart.minterms[static_cast<std::size_t>(c)];
        // A space pads single-digit numbers, and the label is right-aligned three characters into
        // its column.
        const std::string label = (m < 10 ? " " : "") + std::to_string(m);
        canvas.setFont(qmViewFont(colors::Black));
        canvas.text({colLeft(c) + 3 * cw - canvas.textWidth(label), yHead}, label);
    }
    canvas.clearClip();

    // Grid.
    canvas.setPen({colors::Green, 1, PenStyle::Solid});
    // Going up to lastRow inclusive adds the line under the last visible row.
    for (int p = firstRow; p <= lastRow; ++p) canvas.moveLine(xPrimes - cw, rowTop(p), chartRight, rowTop(p));
    canvas.setClip({xCols, 0, width, height});
    for (int c = 0; c <= columns; ++c) canvas.moveLine(colLeft(c), yHead, colLeft(c), chartBottom);
    canvas.clearClip();
    canvas.moveLine(xCols, yHead, xCols, chartBottom);

    // The chosen primes: essential ones in red, further ones in maroon. Their lines go under the
    // crosses, so the crosses stay readable.
    for (const QmChoice& choice : chart.choices) {
        const int p = choice.prime;
        canvas.setPen({choice.essential ? colors::Red : colors::Maroon, 2, PenStyle::Solid});
        // A chosen prime's row line is drawn only if the row is visible. It runs at mid-row from
        // just right of the prime's n characters.
        canvas.setClip({0, yChart, width, height});
        if (p >= firstRow && p < lastRow)
            canvas.moveLine(xPrimes + n * cw + cw / 2, rowTop(p) + lh, chartRight, rowTop(p) + lh);
        canvas.setClip({xCols, yChart, width, height});
        // A vertical line goes through every column the chosen prime covers, drawn before the
        // crosses so they stay on top.
        for (int c = 0; c < columns; ++c)
            if (primes[static_cast<std::size_t>(p)].covers(chart.minterms[static_cast<std::size_t>(c)])) {
                const int x = colLeft(c) + 2 * cw + cw / 2;
                canvas.moveLine(x, yChart, x, chartBottom);
            }
        canvas.clearClip();
    }

    // Primes and their crosses.
    for (int p = firstRow; p < lastRow; ++p) {
        // The prime text and its crosses share a baseline half a line below the row top.
        const int y = rowTop(p) + lh / 2;
        canvas.setFont(qmViewFont(colors::Blue));
        canvas.text({xPrimes, y}, primes[static_cast<std::size_t>(p)].text(n));
        canvas.setFont(qmViewFont(colors::Navy));
        canvas.setClip({xCols, 0, width, height});
        for (int c = 0; c < columns; ++c)
            if (primes[static_cast<std::size_t>(p)].covers(chart.minterms[static_cast<std::size_t>(c)]))
                canvas.text({colLeft(c) + cw, y}, " X");
        canvas.clearClip();
    }

    canvas.setBrush({colors::White, false});
    for (const QmChoice& choice : chart.choices) {
        const int p = choice.prime;
        // The loops come last, around each visible chosen prime's text, and span its n characters
        // plus half a character on each side.
        if (p < firstRow || p >= lastRow) continue;
        canvas.setPen({choice.essential ? colors::Red : colors::Maroon, 2, PenStyle::Solid});
        canvas.ellipse(
            {xPrimes - cw / 2, rowTop(p) + 2, xPrimes + n * cw + cw / 2, rowTop(p) + rowPitch - 1});
    }
    return chart;
}

int coverScrollMaxH(const QuineMcCluskey& qm) {
    // Fourteen columns fit before scrolling starts, at four units per column: 20 minterms allow up
    // to 24.
    return 4 * std::max(0, static_cast<int>(qm.onMinterms().size()) - 14);
}

int coverScrollMaxV(const QuineMcCluskey& qm) {
    // Ten rows fit, at two units per row: 13 primes allow 6, so firstRow can reach 3.
    return 2 * std::max(0, static_cast<int>(qm.primes().size()) - 10);
}

std::vector<corvessa::MiniTerm> coverMiniTerms(const std::vector<TImplicant>& cover, int n) {
    std::vector<corvessa::MiniTerm> out;
    for (const auto& p : cover) {
        corvessa::MiniTerm t;
        // Gives one literal code per variable index 1..n, in the order p.code returns them.
        for (int i = 1; i <= n; ++i) t.literals.push_back(p.code(i, n));
        out.push_back(std::move(t));
    }
    return out;
}

}  // namespace pelicor

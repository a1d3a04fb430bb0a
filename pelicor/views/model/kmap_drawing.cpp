/*
 * Draws the Karnaugh map window on a canvas: the truth table, the map and the minimized result
 * with its loops. Positions are counted in units of the bold 16-point result font, the width of
 * "H" and its height plus one. kmapUnits measures these once, and the caller passes them to each
 * drawing call. The literals of each selected prime become a row span and a column span of the
 * map. kmapLoopEllipses turns these into ellipses, splitting a wrapping span into two pieces
 * beyond the map's edges. drawKMapResult draws the ellipses inside the kmapLoopClip rectangle, so
 * those pieces are cut at the border.
 */
#include "pelicor/views/model/kmap_drawing.h"

#include <algorithm>
#include <cmath>

namespace pelicor {

using corvessa::Canvas;
using corvessa::Font;
using corvessa::Rect;
namespace colors = corvessa::colors;

namespace {

// Rounds to the nearest pixel: 22.8 units at w 12 is 273.6, which gives 274.
int px(double units, int unit) {
    return static_cast<int>(std::lround(units * unit));
}

const Font kResultFont{"Times New Roman", 16, true, false, false, colors::Navy};

}  // namespace

KMapUnits kmapUnits(Canvas& canvas) {
    // The caller's font is put back, so measuring leaves the canvas as it was.
    const Font saved = canvas.font();
    canvas.setFont(kResultFont);
    KMapUnits u{canvas.textWidth("H"), canvas.textHeight("H") + 1};
    canvas.setFont(saved);
    return u;
}

// Literal 0 selects map position 0, literal 1 position 1, and any other value, an absent variable,
// both positions.
KMapSpan kmapSpan1(int literal) {
    if (literal == 0) return {0, 0, false};
    if (literal == 1) return {1, 1, false};
    return {0, 1, false};
}

// Positions follow the Gray order 00, 01, 11, 10 as 0..3. High absent with low 0 covers positions
// 3 and 0, the only span that wraps; high absent with low 1 covers 1..2.
KMapSpan kmapSpan2(int high, int low) {
    const bool highAbsent = high != 0 && high != 1;
    const bool lowAbsent = low != 0 && low != 1;
    if (highAbsent && lowAbsent) return {0, 3, false};
    if (highAbsent) return low == 0 ? KMapSpan{3, 0, true} : KMapSpan{1, 2, false};
    if (high == 0)
        return lowAbsent ? KMapSpan{0, 1, false} : low == 0 ? KMapSpan{0, 0, false} : KMapSpan{1, 1, false};
    return lowAbsent ? KMapSpan{2, 3, false} : low == 0 ? KMapSpan{3, 3, false} : KMapSpan{2, 2, false};
}

// Rows take the leading literals, which belong to the highest variables: literals[0] alone, or
// literals[0] and [1] when n is 4.
KMapSpan kmapRowSpan(const KMapPrime& prime, int n) {
    if (n == 4) return kmapSpan2(prime.literals[0], prime.literals[1]);
    return kmapSpan1(prime.literals[0]);
}

KMapSpan kmapColumnSpan(const KMapPrime& prime, int n) {
    if (n == 2) return kmapSpan1(prime.literals[1]);
    if (n == 3) return kmapSpan2(prime.literals[1], prime.literals[2]);
    return kmapSpan2(prime.literals[2], prime.literals[3]);
}

// A wrapping span becomes the ranges -1..0 and 3..4, both reaching past the map edge. Wrapping
// rows and columns together give four corner ellipses.
std::vector<Rect> kmapLoopEllipses(const KMapPrime& prime, int n, KMapUnits u) {
    const auto ranges = [](KMapSpan s) {
        std::vector<std::pair<int, int>> out;
        if (s.wraps) {
            out.push_back({-1, 0});
            out.push_back({3, 4});
        } else {
            out.push_back({s.first, s.last});
        }
        return out;
    };
    std::vector<Rect> out;
    for (const auto& [r1, r2] : ranges(kmapRowSpan(prime, n)))
        for (const auto& [c1, c2] : ranges(kmapColumnSpan(prime, n)))
            out.push_back({px(23 + 3 * c1, u.w) - 2, px(2 + 1.5 * r1, u.h) - 7, px(26 + 3 * c2, u.w) - 2,
                           px(3.5 + 1.5 * r2, u.h) - 7});
    return out;
}

Rect kmapLoopClip(int n, KMapUnits u) {
    // The right edge depends on the column count (30 units for two columns, else 36) and the
    // bottom on the row count. Loop pieces that reach past column 0 or column 3 are cut here.
    return {22 * u.w + 4, u.h + 9, (n == 2 ? 30 : 36) * u.w - 9, (n == 4 ? 8 : 5) * u.h + 1};
}

namespace {

Font sized(int points, bool bold, corvessa::Color color) {
    return {"Times New Roman", points, bold, false, false, color};
}

char nameAt(const std::string& names, int variable) {
    // A variable beyond the names string is shown as '?'.
    return variable >= 0 && variable < static_cast<int>(names.size())
               ? names[static_cast<std::size_t>(variable)]
               : '?';
}

// Gray code position to value: 00, 01, 11, 10.
int gray(int position) {
    // Position 2 gives 3 and position 3 gives 2, so neighbouring positions differ in one bit.
    return position ^ (position >> 1);
}

// Writes a label of one or two letters (variables listed high first, with their values) and draws a
// maroon bar over every letter whose variable is 0.
void label(Canvas& canvas, int x, int y, const std::vector<std::pair<char, int>>& letters) {
    for (const auto& [letter, value] : letters) {
        const std::string text(1, letter);
        canvas.setFont(kResultFont);
        canvas.text({x, y}, text);
        const int width = canvas.textWidth(text);
        // The bar runs along y, the top of the letter just written.
        if (value == 0) {
            canvas.setPen({colors::Maroon, 2, corvessa::PenStyle::Solid});
            canvas.line({x, y}, {x + width, y});
        }
        x += width;
    }
}

}  // namespace

void drawKMapTruthTable(Canvas& canvas, const std::string& values, int n, const std::string& names,
                        char output, KMapUnits u) {
    n = std::clamp(n, 2, 4);
    const int w = u.w;
    // The row pitch is the plain height of "H", one less than the unit height.
    const int pitch = u.h - 1;
    const auto value = kmapRowValues(values, n);
    canvas.setFont(sized(8, false, colors::Maroon));
    canvas.text({px(4.5, w), 1}, "INPUTS");
    canvas.text({(2 * n + 5) * w - 1, 1}, "OUTPUT");
    canvas.setFont(sized(12, false, colors::Maroon));
    canvas.text({19, u.h - 8}, "HEX");

    canvas.setFont(sized(16, true, colors::Blue));
    // Column c shows variable n - c, so the highest variable is leftmost and matches bit n - c of
    // the row: for n 3, row 5 reads 1, 0, 1.
    for (int c = 1; c <= n; ++c)
        canvas.text({px(2 * c + 2.5, w), u.h - 12}, std::string(1, nameAt(names, n - c)));
    canvas.text({2 * (n + 3) * w, u.h - 12}, std::string(1, output));

    const int rowsCount = 1 << n;
    for (int i = 0; i < rowsCount; ++i) {
        const int y = (i + 2) * pitch - 10;
        const std::string number(1, "0123456789ABCDEF"[i]);
        canvas.setFont(sized(16, true, colors::Blue));
        // The row number is centred on x 34.
        canvas.text({34 - canvas.textWidth(number) / 2, y}, number);
        canvas.setFont(sized(16, true, colors::Navy));
        for (int c = 1; c <= n; ++c)
            canvas.text({px(2 * c + 2.5, w) + 2, y}, ((i >> (n - c)) & 1) ? "1" : "0");
        const int v = value[static_cast<std::size_t>(i)];
        const int x = 2 * (n + 3) * w + 2;
        if (v == 0) {
            canvas.setFont(sized(16, true, colors::Gray));
            canvas.text({x, y}, "0");
        } else {
            // Any value other than 0 or 1 is shown as "X", one pixel further left; the font stays
            // the navy one set for the inputs.
            canvas.text({v == 1 ? x : x - 1, y}, v == 1 ? "1" : "X");
        }
    }

    canvas.setPen({colors::Green, 1, corvessa::PenStyle::Dash});
    // A dashed line is drawn every four rows from row 0; the solid line drawn next covers the one
    // at row 0.
    for (int i = 0; i < rowsCount; i += 4) {
        const int y = (i + 2) * pitch - 10;
        canvas.line({w, y}, {2 * (n + 4) * w, y});
    }
    canvas.setPen({colors::Green, 2, corvessa::PenStyle::Solid});
    canvas.line({w, 2 * pitch - 10}, {2 * (n + 4) * w, 2 * pitch - 10});
    const int bottom = (rowsCount + 3) * pitch - 14;
    canvas.line({58, 5}, {58, bottom});
    canvas.line({2 * (n + 2) * w + 7, 5}, {2 * (n + 2) * w + 7, bottom});
}

void drawKMapMap(Canvas& canvas, const std::string& values, int n, const std::string& names, char output,
                 KMapUnits u) {
    n = std::clamp(n, 2, 4);
    const int w = u.w;
    const int h = u.h;
    // The map is 2 × 2 for two variables, 2 × 4 for three and 4 × 4 for four.
    const int mapRows = n == 4 ? 4 : 2;
    const int mapColumns = n == 2 ? 2 : 4;
    const auto value = kmapRowValues(values, n);

    canvas.setFont(sized(16, true, colors::Blue));
    canvas.text({px(20.5, w), px(0.2, h)}, std::string(1, output));
    canvas.setPen({colors::Green, 2, corvessa::PenStyle::Solid});
    canvas.line({px(21.6, w), px(1.1, h)}, {px(22.8, w), px(1.7, h)});
    const int left = px(22.8, w);
    const int right = px(22.8 + 3 * mapColumns, w);
    const int top = px(1.7, h);
    const int bottom = px(1.7 + 1.5 * mapRows, h);
    for (int i = 0; i <= mapColumns; ++i)
        canvas.line({px(22.8 + 3 * i, w), top}, {px(22.8 + 3 * i, w), bottom});
    for (int j = 0; j <= mapRows; ++j)
        canvas.line({left, px(1.7 + 1.5 * j, h)}, {right, px(1.7 + 1.5 * j, h)});

    // Column labels: names[0] alone (n = 2), else names[1] names[0] in Gray order.
    for (int i = 0; i < mapColumns; ++i) {
        if (n == 2)
            label(canvas, (24 + 3 * i) * w, px(0.6, h), {{nameAt(names, 0), i}});
        else
            label(canvas, px(23.5 + 3 * i, w), px(0.6, h),
                  {{nameAt(names, 1), gray(i) >> 1}, {nameAt(names, 0), gray(i) & 1}});
    }
    // Row labels: names[1] (n = 2), names[2] (n = 3), names[3] names[2] in Gray order (n = 4).
    for (int r = 0; r < mapRows; ++r) {
        const int y = px(2 + 1.5 * r, h) + 2;
        if (n == 4)
            label(canvas, px(20.3, w), y,
                  {{nameAt(names, 3), gray(r) >> 1}, {nameAt(names, 2), gray(r) & 1}});
        else
            label(canvas, px(21.3, w), y, {{nameAt(names, n - 1), r}});
    }

    for (int r = 0; r < mapRows; ++r) {
        for (int c = 0; c < mapColumns; ++c) {
            // Gray positions map back to row indices: for n 4, r 2 and c 3 give 4 × 3 + 2 = 14;
            // for n 3, the row is the value of names[2].
            const int row = n == 2 ? 2 * r + c : n == 3 ? 4 * r + gray(c) : 4 * gray(r) + gray(c);
            const int v = value[static_cast<std::size_t>(row)];
            canvas.setFont(sized(16, true, v == 0 ? colors::Gray : colors::Navy));
            canvas.text({(24 + 3 * c) * w, px(2 + 1.5 * r, h) + 2}, v == 0 ? "0" : v == 1 ? "1" : "X");
        }
    }
}

void drawKMapResult(Canvas& canvas, const KMapSolution& solution, const std::string& names, char output,
                    KMapUnits u) {
    const int n = solution.n;
    canvas.setFont(kResultFont);
    const std::string out(1, output);
    // With no primes, or the constant zero, only "= 0" is written and no loop is drawn.
    if (solution.primes.empty() || solution.constant == KMapConstant::Zero) {
        canvas.text({24 * u.w, px(n == 4 ? 8.6 : 6, u.h)}, out + "   =   0");
        return;
    }
    if (solution.constant == KMapConstant::One) {
        // The one prime without literals is still looped: the loop takes in the whole map.
        canvas.text({24 * u.w, px(n == 4 ? 8.6 : 6, u.h)}, out + "   =   1");
    }
    // The "=" and "+" columns shift with n so the terms sit under the map.
    const double eqX = n == 2 ? 23 : n == 3 ? 24 : 22;
    const double plusX = eqX + 2;
    int line = 0;
    for (const KMapPrime& prime : solution.primes) {
        // For the constant one the terms are skipped, since "= 1" is already written, but the loop
        // below is still drawn.
        if (!prime.selected || solution.constant == KMapConstant::One) continue;
        ++line;
        // With four variables the terms start below the taller map and are packed 1.1 units apart;
        // with fewer they are 1.5 apart.
        const int y = px(n == 4 ? 7.5 + 1.1 * line : 4.5 + 1.5 * line, u.h);
        canvas.setFont(kResultFont);
        if (line == 1)
            canvas.text({px(eqX, u.w), y}, out + "   =");
        else
            canvas.text({px(plusX, u.w), y}, " +");
        int k = 0;
        for (int i = 0; i < n; ++i) {
            const int literal = prime.literals[static_cast<std::size_t>(i)];
            if (literal == kKMapAbsent) continue;
            ++k;
            // Literal i belongs to variable n - 1 - i, so the highest variable is printed first.
            const int variable = n - 1 - i;
            const char name =
                variable < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(variable)] : '?';
            // k counts only the literals that are present, so an absent variable leaves no gap:
            // the kth letter sits at plusX + 2k units.
            const int x = px(plusX + 2 * k, u.w);
            canvas.setFont(kResultFont);
            canvas.text({x, y}, std::string(1, name));
            if (literal == 0) {
                canvas.setPen({colors::Maroon, 2, corvessa::PenStyle::Solid});
                // The maroon bar is a fixed 14 pixels long, placed 2 pixels below the letter's
                // top.
                canvas.line({x, y + 2}, {x + 14, y + 2});
            }
        }
    }

    // The clip keeps wrapped loop pieces inside the map, and clearClip afterwards frees later
    // drawing from it.
    canvas.setClip(kmapLoopClip(n, u));
    canvas.setPen({colors::Red, 2, corvessa::PenStyle::Solid});
    canvas.setBrush({colors::White, false});
    for (const KMapPrime& prime : solution.primes)
        if (prime.selected)
            for (const Rect& r : kmapLoopEllipses(prime, n, u)) canvas.ellipse(r);
    canvas.clearClip();
}

}  // namespace pelicor

/*
 * Paints one frame of the Quine-McCluskey tutor onto a Canvas: it reads the frame's flags and
 * counters and draws only the parts they switch on, over a white background, in a fixed order. The
 * prime list table's geometry comes from QmTableLayout and the cover table's from a local
 * CoverLayout, both built from TutorUnits and font metrics. Those shared positions let the
 * comparison panel, the prime list and the equation point arrows back at rows drawn earlier. All
 * content comes from the tutor's QmWork; the frame only decides how much of it is revealed.
 */
#include "mirabex/model/qm_drawing.h"

#include <algorithm>
#include <cmath>

namespace mirabex {

using namespace corvessa;

namespace {

// Bold fixed-pitch font for the codes. The layouts measure "0" in it and rely on every character
// having that width to place boxes and ticks by position.
Font codeFont(int points, Color color = colors::Navy) {
    Font f;
    f.family = "Courier New";
    f.pointSize = points;
    f.bold = true;
    f.color = color;
    return f;
}

// Converts a number of tutor units to pixels, rounding to the nearest: 4.6 units of 20 pixels
// gives 92.
int px(double units, int unit) {
    return static_cast<int>(std::lround(units * unit));
}

// A red check mark 9 pixels wide inside a row of height h that starts at (x, y).
void drawTick(Canvas& canvas, int x, int y, int h) {
    canvas.setPen({colors::Red, 2, PenStyle::Solid});
    canvas.polyline({{x, y + h / 2}, {x + 3, y + h - 3}, {x + 9, y + 2}});
}

// Which rows of a column are shown and which are ticked at a moment of the comparisons.
struct ColumnState {
    // rows is how many of the column's rows are drawn. ticks has one flag per row of the whole
    // column, even while fewer rows are shown, so drawColumn can index any drawn row.
    int rows = 0;
    std::vector<bool> ticks;
};

// Columns 0..last as they stand after comparison `upTo` (all comparisons when upTo < 0).
std::vector<ColumnState> columnStates(const QmWork& w, int shownColumns, int upTo) {
    // Each shown column starts with all its rows. When upTo is a comparison index, its column must
    // be among the first shownColumns, which paintQmTutor ensures by passing that column plus one.
    std::vector<ColumnState> states;
    for (int k = 0; k < shownColumns && k < static_cast<int>(w.columns.size()); ++k) {
        ColumnState s;
        const auto& column = w.columns[static_cast<std::size_t>(k)];
        s.rows = static_cast<int>(column.size());
        s.ticks.resize(column.size());
        // In the finished view each row takes the tick the work recorded; otherwise every row
        // starts unticked and ticks are replayed below.
        for (std::size_t r = 0; r < column.size(); ++r) s.ticks[r] = upTo < 0 && column[r].tick;
        states.push_back(std::move(s));
    }
    if (upTo < 0) return states;
    // Columns before the current one show their final ticks, because all their comparisons came
    // earlier in the list.
    const int current = w.comparisons[static_cast<std::size_t>(upTo)].column;
    // Earlier columns stand finished; the current one gets its ticks and the next its rows as made.
    for (int k = 0; k < current && k < static_cast<int>(states.size()); ++k)
        for (std::size_t r = 0; r < states[static_cast<std::size_t>(k)].ticks.size(); ++r)
            states[static_cast<std::size_t>(k)].ticks[r] = w.columns[static_cast<std::size_t>(k)][r].tick;
    // The column being built starts with no rows, and its ticks are sized to its full length.
    ColumnState next;
    if (current + 1 < static_cast<int>(w.columns.size()))
        next.ticks.resize(w.columns[static_cast<std::size_t>(current + 1)].size());
    // Replays comparisons 0..upTo of the current column. A one-difference pair ticks both rows,
    // and a New result reveals the next column up to its row. Example: New results at rows 0 and 1
    // plus a Duplicate of row 0 give next.rows = 2; the duplicate ticks but adds no row.
    for (int i = 0; i <= upTo; ++i) {
        const QmComparison& c = w.comparisons[static_cast<std::size_t>(i)];
        if (c.column != current || c.outcome == QmComparison::Outcome::MoreThanOne) continue;
        auto& ticks = states[static_cast<std::size_t>(current)].ticks;
        ticks[static_cast<std::size_t>(c.first)] = true;
        ticks[static_cast<std::size_t>(c.second)] = true;
        if (c.outcome == QmComparison::Outcome::New) next.rows = std::max(next.rows, c.made + 1);
    }
    // The building column is added only when the work has a column after the current one, so the
    // last column never indexes past w.columns.
    if (current + 1 < static_cast<int>(w.columns.size())) states.push_back(std::move(next));
    return states;
}

// Draws column k's heading, its frame and its first state.rows rows. The frame spans the whole
// column, and is at least two rows tall, even while rows are hidden, so the outline appears before
// its contents.
void drawColumn(Canvas& canvas, const QmTableLayout& l, const std::vector<QmRow>& column, int k,
                const ColumnState& state, bool rowNumbers) {
    const int x = l.columnX(k);
    canvas.setFont(tutorFont(12, colors::Maroon));
    canvas.text({x, l.top - canvas.textHeight("C") - 6}, "Column " + std::to_string(k + 1));
    canvas.setPen({colors::Green, 1, PenStyle::Solid});
    canvas.setBrush({colors::White, false});
    // An empty column gets a frame one row pitch deep, which the max below then raises to two.
    const int bottom = column.empty() ? l.top + l.rowPitch
                                      : l.rowY(column, static_cast<int>(column.size()) - 1) + l.rowPitch;
    canvas.rectangle({x - 4, l.top - 3, x + l.columnWidth - 8, std::max(bottom + 3, l.top + 2 * l.rowPitch)});
    for (int r = 0; r < state.rows && r < static_cast<int>(column.size()); ++r) {
        const QmRow& row = column[static_cast<std::size_t>(r)];
        const int y = l.rowY(column, r);
        // A separating rule half a group gap above the first row of each new group.
        if (r > 0 && column[static_cast<std::size_t>(r - 1)].group != row.group) {
            canvas.setPen({colors::Green, 1, PenStyle::Solid});
            canvas.moveLine(x - 4, y - l.groupGap / 2 - 1, x + l.columnWidth - 8, y - l.groupGap / 2 - 1);
        }
        int cx = x;
        // Row numbers take three character widths. A one-digit number shifts right one width so it
        // lines up with two-digit numbers.
        if (rowNumbers) {
            canvas.setFont(codeFont(9, colors::Gray));
            const std::string n = std::to_string(row.tableRow);
            canvas.text({cx + (n.size() < 2 ? l.charWidth : 0), y}, n);
            cx += 3 * l.charWidth;
        }
        canvas.setFont(codeFont(9));
        canvas.text({cx, y}, row.term.text());
        // The tick sits 3 pixels past the four code characters, inside the box that frameRow
        // draws.
        if (state.ticks[static_cast<std::size_t>(r)])
            drawTick(canvas, cx + 4 * l.charWidth + 3, y, l.rowPitch);
    }
}

// The x just after a row's codes in the table.
int rowRight(const QmTableLayout& l, int k) {
    // Column 0 also carries the three-character row number before its four codes, hence 7 widths
    // instead of 4.
    return l.columnX(k) + (k == 0 ? 7 : 4) * l.charWidth + 2;
}

void frameRow(Canvas& canvas, const QmTableLayout& l, int k, int y, Color color) {
    canvas.setPen({color, 2, PenStyle::Solid});
    canvas.setBrush({colors::White, false});
    // The extra 14 pixels reach past a tick drawn at the code end plus 3 (9 wide), so a framed row
    // encloses its tick.
    canvas.rectangle({l.columnX(k) - 3, y - 1, rowRight(l, k) + 14, y + l.rowPitch});
}

void drawMessageLines(Canvas& canvas, const TutorUnits& u, int x, int y,
                      const std::vector<std::string>& lines) {
    canvas.setFont(tutorFont(12, colors::Navy));
    for (std::size_t i = 0; i < lines.size(); ++i)
        canvas.text({x, y + px(1.0 * static_cast<double>(i), u.H)}, lines[i]);
}

void drawComparison(Canvas& canvas, const TutorUnits& u, const QmTableLayout& l, const QmWork& w,
                    const QmFrame& f) {
    // f.comparison must be a valid comparison index, and both of its rows lie in column c.column.
    const QmComparison& c = w.comparisons[static_cast<std::size_t>(f.comparison)];
    const auto& column = w.columns[static_cast<std::size_t>(c.column)];
    const QmRow& a = column[static_cast<std::size_t>(c.first)];
    const QmRow& b = column[static_cast<std::size_t>(c.second)];
    frameRow(canvas, l, c.column, l.rowY(column, c.first), colors::Red);
    frameRow(canvas, l, c.column, l.rowY(column, c.second), colors::Red);

    // The two rows written large, the differing places boxed, and the result under them.
    const int x = l.panel;
    int y = 2 * u.H;
    canvas.setFont(codeFont(16));
    // The box positions assume a term's text has one cw-wide character per variable, in codes
    // order.
    const int cw = canvas.textWidth("0");
    const int ch = canvas.textHeight("0");
    canvas.text({x, y}, a.term.text());
    canvas.text({x, y + ch + 4}, b.term.text());
    canvas.setPen({colors::Red, 2, PenStyle::Solid});
    canvas.setBrush({colors::White, false});
    // Bit v of differences marks position v. Each box spans both written rows.
    for (int v = 0; v < 4; ++v)
        if (c.differences & (1u << v))
            canvas.rectangle({x + v * cw - 2, y - 2, x + (v + 1) * cw + 2, y + 2 * ch + 7});
    if (c.outcome != QmComparison::Outcome::MoreThanOne) {
        // Builds the combined term shown underneath: a's codes, with each differing place turned
        // into kAbsent.
        Term made = a.term;
        for (int v = 0; v < 4; ++v)
            if (c.differences & (1u << v)) made.codes[static_cast<std::size_t>(v)] = kAbsent;
        canvas.setPen({colors::Navy, 1, PenStyle::Solid});
        canvas.moveLine(x, y + 2 * ch + 10, x + 4 * cw, y + 2 * ch + 10);
        // The result is green when it adds a row and gray when it duplicates one.
        canvas.setFont(codeFont(16, c.outcome == QmComparison::Outcome::New ? colors::Green : colors::Gray));
        const int ry = y + 2 * ch + 14;
        canvas.text({x, ry}, made.text());
        // Relies on a one-difference comparison carrying c.made, a row index in the next column,
        // as computeQmWork sets it.
        const auto& next = w.columns[static_cast<std::size_t>(c.column + 1)];
        const int target = l.rowY(next, c.made);
        // A new row is linked by an arrow to where it lands. A duplicate instead frames, in gray,
        // the existing row it matches.
        if (c.outcome == QmComparison::Outcome::New)
            drawArrow(canvas,
                      {{x - 4, ry + ch / 2}, {rowRight(l, c.column + 1) + 16, target + l.rowPitch / 2}});
        else
            frameRow(canvas, l, c.column + 1, target, colors::Gray);
    }
    // The messages start below the area taken by the two rows, the rule and the result.
    drawMessageLines(canvas, u, x, 2 * u.H + 4 * ch + 20, f.messages);
}

// Lists the first `listed` primes, one row pitch apart, right of the panel. With arrow set, the
// newest prime's source row in the table, found through the column and row stored for it, is
// framed in blue and linked to its list entry.
void drawPrimeList(Canvas& canvas, const TutorUnits& u, const QmTableLayout& l, const QmWork& w, int listed,
                   bool arrow) {
    const int x = l.panel + 4 * u.W;
    canvas.setFont(tutorFont(14, colors::Maroon));
    canvas.text({x, l.top - canvas.textHeight("P") - 6}, "Prime List");
    canvas.setFont(codeFont(9));
    for (int i = 0; i < listed && i < static_cast<int>(w.primes.size()); ++i)
        canvas.text({x + l.charWidth, l.top + i * l.rowPitch},
                    w.primes[static_cast<std::size_t>(i)].term.text());
    if (arrow && listed > 0) {
        const QmPrime& p = w.primes[static_cast<std::size_t>(listed - 1)];
        const auto& column = w.columns[static_cast<std::size_t>(p.column)];
        const int y = l.rowY(column, p.row);
        frameRow(canvas, l, p.column, y, colors::Blue);
        drawArrow(canvas, {{rowRight(l, p.column) + 16, y + l.rowPitch / 2},
                           {x - 4, l.top + (listed - 1) * l.rowPitch + l.rowPitch / 2}});
    }
}

// The cover table: prime strings down the left, min terms along the top.
struct CoverLayout {
    int left = 0;
    int mintermsLeft = 0;
    int columnWidth = 0;
    int headTop = 0;
    int rowsTop = 0;
    int rowPitch = 0;
    // At least one row, so an empty table still has a body: with no primes, rowsTop 92 and pitch
    // 22 give 114.
    int bottom(int primes) const { return rowsTop + std::max(1, primes) * rowPitch; }
    int columnX(int j) const { return mintermsLeft + j * columnWidth; }
};

// Fixed offsets in tutor units: prime labels start at W, minterm columns at 8W, and each column is
// 2.5W wide.
CoverLayout coverLayout(const TutorUnits& u) {
    CoverLayout c;
    c.left = u.W;
    c.mintermsLeft = 8 * u.W;
    c.columnWidth = 2 * u.W + u.W / 2;
    c.headTop = 2 * u.H;
    c.rowsTop = px(4.6, u.H);
    c.rowPitch = px(1.1, u.H);
    return c;
}

// Loops a chosen prime: an ellipse around its label, a line along its row, and a full-height line
// through every minterm column it covers.
void markPrime(Canvas& canvas, const CoverLayout& c, const QmWork& w, int prime, Color color) {
    const int y = c.rowsTop + prime * c.rowPitch;
    const int m = static_cast<int>(w.minterms.size());
    canvas.setPen({color, 2, PenStyle::Solid});
    canvas.setBrush({colors::White, false});
    canvas.ellipse({c.left - 6, y - 3, c.mintermsLeft - 6, y + c.rowPitch - 1});
    canvas.moveLine(c.mintermsLeft - 6, y + c.rowPitch / 2, c.columnX(m), y + c.rowPitch / 2);
    for (int j = 0; j < m; ++j) {
        // A column is struck only if this prime covers that minterm, as QmWork::covers reports.
        if (!w.covers(prime, w.minterms[static_cast<std::size_t>(j)])) continue;
        const int x = c.columnX(j) + c.columnWidth / 2;
        canvas.moveLine(x, c.rowsTop, x, c.bottom(static_cast<int>(w.primes.size())));
    }
}

// Draws the cover table with only what the frame reveals: X's for the first xRows primes, the
// essentials found in the first essentialsUpTo columns, the first secondariesShown secondaries,
// and a box around searchedColumn.
void drawCoverTable(Canvas& canvas, const TutorUnits& u, const QmWork& w, const QmFrame& f) {
    const CoverLayout c = coverLayout(u);
    const int m = static_cast<int>(w.minterms.size());
    const int primes = static_cast<int>(w.primes.size());
    canvas.setFont(tutorFont(12, colors::Maroon));
    canvas.text({c.left, c.headTop}, "Primes        Min Terms");
    canvas.setFont(tutorFont(12, colors::Blue));
    const int numbersTop = px(3.3, u.H);
    for (int j = 0; j < m; ++j) {
        const int n = w.minterms[static_cast<std::size_t>(j)];
        // A one-digit minterm shifts right about half a unit so it centres like a two-digit one.
        canvas.text({c.columnX(j) + (n < 10 ? u.W / 2 + 3 : 3), numbersTop}, std::to_string(n));
    }
    canvas.setFont(codeFont(11, colors::Blue));
    for (int i = 0; i < primes; ++i)
        canvas.text({c.left, c.rowsTop + i * c.rowPitch + 2},
                    w.primes[static_cast<std::size_t>(i)].term.text());
    const int bottom = c.bottom(primes);
    canvas.setPen({colors::Green, 1, PenStyle::Solid});
    canvas.moveLine(c.left - 6, c.rowsTop - 2, c.columnX(m) + 2, c.rowsTop - 2);
    for (int i = 1; i <= primes; ++i)
        canvas.moveLine(c.left - 6, c.rowsTop + i * c.rowPitch - 2, c.columnX(m) + 2,
                        c.rowsTop + i * c.rowPitch - 2);
    // m+1 vertical lines bound the m minterm columns.
    for (int j = 0; j <= m; ++j) canvas.moveLine(c.columnX(j), numbersTop, c.columnX(j), bottom);

    canvas.setFont(tutorFont(12, colors::Navy));
    for (int i = 0; i < f.xRows && i < primes; ++i)
        for (int j = 0; j < m; ++j)
            if (w.covers(i, w.minterms[static_cast<std::size_t>(j)]))
                canvas.text({c.columnX(j) + c.columnWidth / 2 - 5, c.rowsTop + i * c.rowPitch + 1}, "X");

    // essentialOfColumn is -1 where a column needed no essential. A prime that is essential for
    // several columns is simply circled again.
    for (int j = 0; j < f.essentialsUpTo && j < m; ++j) {
        const int p = w.essentialOfColumn[static_cast<std::size_t>(j)];
        if (p >= 0) markPrime(canvas, c, w, p, colors::Red);
    }
    for (int s = 0; s < f.secondariesShown && s < static_cast<int>(w.secondaries.size()); ++s)
        markPrime(canvas, c, w, w.secondaries[static_cast<std::size_t>(s)], colors::Maroon);
    if (f.searchedColumn >= 0 && f.searchedColumn < m) {
        canvas.setPen({colors::Blue, 2, PenStyle::Solid});
        canvas.setBrush({colors::White, false});
        canvas.rectangle({c.columnX(f.searchedColumn) - 1, numbersTop - 2,
                          c.columnX(f.searchedColumn + 1) + 2, bottom + 2});
    }
    // In the equation frame the messages hold the equation text, which drawEquation draws itself.
    if (!f.equation) drawMessageLines(canvas, u, c.left, bottom + u.H, f.messages);
}

// Writes "Z = " below the cover table with the same cases as qmEquationText: no primes gives "0",
// no chosen terms gives kNoLogicHighSuffix, and otherwise the selected primes are joined by " + ".
void drawEquation(Canvas& canvas, const TutorUnits& u, const QmWork& w) {
    const CoverLayout c = coverLayout(u);
    const int top = c.bottom(static_cast<int>(w.primes.size())) + 2 * u.H;
    canvas.setFont(tutorFont(16, colors::Navy));
    int x = c.left;
    canvas.text({x, top + u.H}, "Z = ");
    x += canvas.textWidth("Z = ");
    if (w.primes.empty()) {
        canvas.text({x, top + u.H}, "\"0\"");
        return;
    }
    if (w.equation.empty()) {
        canvas.text({x, top + u.H}, kNoLogicHighSuffix);
        return;
    }
    // Position v of a term belongs to letters[v], so the first code is D and the last is A.
    const char* letters = "DCBA";
    for (std::size_t i = 0; i < w.equation.size(); ++i) {
        const int p = w.equation[i];
        const Term& t = w.primes[static_cast<std::size_t>(p)].term;
        if (i > 0) {
            canvas.setFont(tutorFont(16, colors::Navy));
            canvas.text({x, top + u.H}, " + ");
            x += canvas.textWidth(" + ");
        }
        // Each variable gets a slot wide enough for its letter; its code stands over it.
        canvas.setFont(tutorFont(16, colors::Navy));
        const int slot = canvas.textWidth("D") + 4;
        const std::string codes = t.text();
        for (int v = 0; v < 4; ++v) {
            // Each code character is centred in its slot, one line above the letter.
            const std::string code(1, codes[static_cast<std::size_t>(v)]);
            canvas.setFont(codeFont(12, colors::Blue));
            canvas.text({x + v * slot + (slot - canvas.textWidth(code)) / 2, top}, code);
            const int literal = t.codes[static_cast<std::size_t>(v)];
            canvas.setFont(tutorFont(16, colors::Navy));
            // Absent places get no letter. A 0 code passes true to drawLetter.
            if (literal != kAbsent) {
                const std::string letter(1, letters[v]);
                drawLetter(canvas, {x + v * slot + (slot - canvas.textWidth(letter)) / 2, top + u.H},
                           letters[v], literal == 0);
            }
        }
        // The arrow runs from the prime's row in the cover table to the middle of its term, two
        // slots in.
        const int rowY = c.rowsTop + p * c.rowPitch + c.rowPitch / 2;
        drawArrow(canvas, {{c.mintermsLeft - 8, rowY}, {x + 2 * slot, top - 2}}, 1, 8);
        x += 4 * slot + 4;
    }
    // The same test that qmEquationText uses to append kAllHighSuffix.
    if (w.equation.size() == 1 && w.primes[static_cast<std::size_t>(w.equation[0])].term.size() == 4) {
        canvas.setFont(tutorFont(16, colors::Navy));
        canvas.text({x, top + u.H}, kAllHighSuffix);
    }
}

}  // namespace

Point qmPictureSize(const TutorUnits& u) {
    // A fixed picture of 58 by 26 tutor units; paintQmTutor clears exactly this area.
    return {58 * u.W, 26 * u.H};
}

int QmTableLayout::rowY(const std::vector<QmRow>& column, int index) const {
    // An index outside the column counts as group 1, so one past the end adds no gaps. Example:
    // top 20, pitch 12, gap 6, index 3 in group 2 gives 20+36+6 = 62.
    const int group = index < static_cast<int>(column.size()) && index >= 0
                          ? column[static_cast<std::size_t>(index)].group
                          : 1;
    return top + index * rowPitch + (group - 1) * groupGap;
}

// Sets the codes font before measuring so the widths match what drawColumn draws, and leaves that
// font on the canvas.
QmTableLayout qmTableLayout(Canvas& canvas, const TutorUnits& u, bool besideTruthTable) {
    QmTableLayout l;
    canvas.setFont(codeFont(9));
    l.charWidth = canvas.textWidth("0");
    l.rowPitch = canvas.textHeight("0") + 2;
    l.groupGap = 6;
    l.columnWidth = 11 * l.charWidth;
    // Beside the truth table, column 1 moves to 22W. The panel's x is always computed from the
    // unshifted left edge of W.
    l.left = besideTruthTable ? 22 * u.W : u.W;
    l.top = 2 * u.H + 4;
    l.panel = u.W + 5 * l.columnWidth + 2 * u.W;
    return l;
}

// Later parts draw over earlier ones, and the entry marker comes last so nothing covers it.
void paintQmTutor(Canvas& canvas, const QmTutor& tutor, const QmFrame& f, bool markerOn) {
    const TutorUnits u = tutorUnits(canvas);
    const Point size = qmPictureSize(u);
    const Rect all{0, 0, size.x, size.y};
    canvas.fillRect(all, colors::White);
    const QmWork& w = tutor.work();

    if (f.table) {
        TruthTableStyle style;
        style.highlightRow = f.highlightRow;
        drawTutorTable(canvas, u, tutor.values(), style);
    }
    if (f.firstColumnRows >= 0) {
        const QmTableLayout l = qmTableLayout(canvas, u, true);
        // A static empty column lets a work without columns still draw the outline.
        static const std::vector<QmRow> none;
        const auto& column = w.columns.empty() ? none : w.columns.front();
        ColumnState state;
        state.rows = f.firstColumnRows;
        state.ticks.assign(column.size(), false);
        drawColumn(canvas, l, column, 0, state, true);
        // The arrow runs from beside the highlighted truth table row to the last row entered so
        // far.
        if (f.arrowToColumn && f.firstColumnRows > 0) {
            const int r = f.highlightRow;
            drawArrow(canvas, {{19 * u.W + 4, (r + 2) * u.H + 16},
                               {l.columnX(0) - 6, l.rowY(column, f.firstColumnRows - 1) + l.rowPitch / 2}});
        }
    }
    if (f.mintermsShown >= 0) {
        const QmTableLayout l = qmTableLayout(canvas, u, true);
        canvas.setFont(tutorFont(12, colors::Maroon));
        canvas.text({l.left, l.top - canvas.textHeight("M") - 6}, "Min Terms");
        canvas.setFont(codeFont(9));
        // mintermsShown must not exceed minterms.size(); UpDateBmap clamps it.
        for (int i = 0; i < f.mintermsShown; ++i) {
            const int m = w.minterms[static_cast<std::size_t>(i)];
            Term t;
            // Builds the minterm's four codes one variable at a time with variableBit.
            for (int v = 1; v <= 4; ++v) t.codes[static_cast<std::size_t>(v - 1)] = variableBit(v, m);
            const std::string n = std::to_string(m);
            canvas.text({l.left + (n.size() < 2 ? l.charWidth : 0), l.top + i * l.rowPitch},
                        n + "  " + t.text());
        }
        if (f.mintermsShown > 0) {
            const int m = w.minterms[static_cast<std::size_t>(f.mintermsShown - 1)];
            drawArrow(canvas, {{19 * u.W + 4, (m + 2) * u.H + 16},
                               {l.left - 6, l.top + (f.mintermsShown - 1) * l.rowPitch + l.rowPitch / 2}});
        }
        // The only message in this view is the no-minterms note, drawn where the first row would
        // be.
        if (!f.messages.empty()) {
            canvas.setFont(tutorFont(16, colors::Navy));
            canvas.text({l.left, l.top}, f.messages.front());
        }
    }
    if (f.primeTable) {
        const QmTableLayout l = qmTableLayout(canvas, u, false);
        // Step 23 replays the ticks up to the current comparison; the other steps show the final
        // ticks.
        const auto states = columnStates(w, f.columnsShown, f.step == 23 ? f.comparison : -1);
        for (std::size_t k = 0; k < states.size(); ++k)
            drawColumn(canvas, l, w.columns[k], static_cast<int>(k), states[k], k == 0);
        // Steps 21 and 22 add column 2's outline with no rows.
        if ((f.step == 21 || f.step == 22) && w.columns.size() > 1) {
            ColumnState empty;
            empty.ticks.assign(w.columns[1].size(), false);
            drawColumn(canvas, l, w.columns[1], 1, empty, false);
        }
        if (f.step == 23) drawComparison(canvas, u, l, w, f);
        // Step 25 reveals primes one at a time with an arrow; step 26 has the same list without
        // one.
        if (f.step == 25 || f.step == 26) drawPrimeList(canvas, u, l, w, f.primesListed, f.step == 25);
    }
    if (f.coverTable) drawCoverTable(canvas, u, w, f);
    if (f.equation) drawEquation(canvas, u, w);
    if (f.circuit) drawTutorCircuit(canvas, u, tutor.equationTerms(), f.circuitStep, all);

    if (tutor.entering() && markerOn) {
        canvas.setPen({colors::Red, 2, PenStyle::Solid});
        canvas.setBrush({colors::White, false});
        canvas.rectangle(entryMarker(u, tutor.entry().cursorRow()));
    }
}

}  // namespace mirabex

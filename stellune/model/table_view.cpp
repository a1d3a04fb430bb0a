/*
 * Lays out, edits and paints the truth table as text on a Canvas, in units taken from the picture
 * font's "H". TableCursor keeps the first shown row, the cursor's line in the window and its
 * output column, and after each scroll or resize it keeps the line inside the shown rows.
 * typeTableKey moves the cursor from keys and writes cells, and cursorFrame maps the cursor back
 * to pixels. paintRows draws the headings and rows both for the window, starting at the cursor's
 * top row, and for the whole-table picture, which starts at row 0 and is moved up 30 pixels.
 */
#include "stellune/model/table_view.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace stellune {

using corvessa::Canvas;
using corvessa::Font;
using corvessa::Point;
using corvessa::Rect;
namespace colors = corvessa::colors;

Font pictureFont() {
    Font f;
    f.family = "Times New Roman";
    f.pointSize = 14;
    f.bold = true;
    return f;
}

TableUnits tableUnits(Canvas& metrics) {
    metrics.setFont(pictureFont());
    // The height gets one extra pixel of spacing. Both sizes are at least 1, so later divisions by
    // them never divide by zero.
    return {std::max(1, metrics.textWidth("H")), std::max(1, metrics.textHeight("H")) + 1};
}

int visibleTableLines(int clientHeight, const TableUnits& units) {
    // 90 pixels are kept for headings and margins: a 500-pixel client with h = 20 shows (500 - 90)
    // / 20 = 20 lines.
    return std::max(1, (clientHeight - 90) / std::max(1, units.h));
}

int TableCursor::shownLines() const {
    // Near the end fewer rows remain than the window holds: 16 rows from top 10, with 20 visible,
    // show 6.
    return std::max(0, std::min(visible_, rows_ - top_));
}

int TableCursor::scrollMax() const {
    return std::max(0, rows_ - visible_);
}

void TableCursor::init(int rowCount, int visibleLines) {
    rows_ = std::max(1, rowCount);
    visible_ = std::max(1, visibleLines);
    top_ = 0;
    line_ = 0;
}

void TableCursor::clampLine() {
    // The line may not pass the last shown row; with no rows shown it is 0.
    line_ = std::clamp(line_, 0, std::max(0, shownLines() - 1));
}

void TableCursor::setVisibleLines(int visibleLines) {
    visible_ = std::max(1, visibleLines);
    top_ = std::clamp(top_, 0, scrollMax());
    clampLine();
}

void TableCursor::setTop(int top) {
    top_ = std::clamp(top, 0, scrollMax());
    clampLine();
}

void TableCursor::down() {
    if (row() >= rows_ - 1) return;
    // The cursor walks down the window to its last line, then scrolls the table by one instead.
    if (line_ + 1 < visible_)
        ++line_;
    else
        ++top_;
}

void TableCursor::up() {
    if (line_ > 0)
        --line_;
    else if (top_ > 0)
        --top_;
}

void TableCursor::left() {
    if (column_ > 1) --column_;
}

void TableCursor::right(int outputCount) {
    if (column_ < outputCount) ++column_;
}

void TableCursor::click(Point p, const TableUnits& units, int inputCount, int outputCount) {
    line_ = (p.y - 20) / std::max(1, units.h) - 2;
    clampLine();
    // With u = 10, four inputs and x = 150, 150 / 20 - 2 - 4 = 1.5 rounds to column 2, which is
    // then clamped into 1..outputCount.
    const double at = static_cast<double>(p.x) / (2.0 * std::max(1, units.u)) - 2 - inputCount;
    column_ = std::clamp(static_cast<int>(std::lround(at)), 1, std::max(1, outputCount));
}

TableKeyResult typeTableKey(MultiTruthTable& table, TableCursor& cursor, const corvessa::KeyEvent& key) {
    using corvessa::Key;
    TableKeyResult r;
    switch (key.key) {
        case Key::Up:
            cursor.up();
            r.handled = true;
            return r;
        case Key::Down:
            cursor.down();
            r.handled = true;
            return r;
        case Key::Left:
            cursor.left();
            r.handled = true;
            return r;
        case Key::Right:
            cursor.right(table.outputCount);
            r.handled = true;
            return r;
        case Key::Character:
            break;
        default:
            return r;
    }
    // A table without outputs has no cell to write.
    const int column = std::clamp(cursor.column(), 1, kMaxMultiOutputs);
    const int row = cursor.row();
    const bool hasCell = table.outputCount >= 1;
    switch (key.character) {
        case '0':
        case '1':
        case 'X':
        case 'x':
        case ' ':
            if (!hasCell) return r;
            // Space turns a 1 into 0 and any other value, don't care included, into 1. X and x
            // write 3.
            if (key.character == ' ')
                table.setValue(column, row, table.value(column, row) == 1 ? 0 : 1);
            else
                table.setValue(column, row, key.character == '0' ? 0 : key.character == '1' ? 1 : 3);
            break;
        case '2':
            // Moves on as a written cell does, and counts as a change as one does.
            if (!hasCell) return r;
            break;
        // '8' moves up like the Up key without marking a change. Any other character is left
        // unhandled.
        case '8':
            cursor.up();
            r.handled = true;
            return r;
        default:
            return r;
    }
    table.modified = true;
    cursor.down();
    r.handled = true;
    r.written = true;
    return r;
}

Rect cursorFrame(const TableCursor& cursor, int inputCount, const TableUnits& units) {
    // With u = 10, four inputs and column 2, x = ((2 + 4) * 2 + 3) * 10 + 10 = 160, and the frame
    // is one and a half units wide.
    const int x = ((cursor.column() + inputCount) * 2 + 3) * units.u + 10;
    const int y = (cursor.line() + 1) * units.h + 44;
    return {x, y, x + (3 * units.u) / 2, y + units.h - 3};
}

namespace {

// The headings and the rows first..first + lines - 1, everything moved down by shift pixels from
// the window's layout (the copies move it up by 30).
void paintRows(Canvas& c, const MultiTruthTable& t, const TableUnits& units, int shift, int first, int lines,
               const std::function<void(int)>& progress = {}) {
    const int u = units.u;
    const int h = units.h;
    const int n = t.inputCount;
    const int m = t.outputCount;

    Font heading = pictureFont();
    heading.color = colors::Maroon;
    heading.pointSize = 8;
    c.setFont(heading);
    c.text({5 * u, 30 + shift}, "INPUTS");
    c.text({(2 * n + 6) * u, 30 + shift}, m == 1 ? "OUTPUT" : "OUTPUTS");
    heading.pointSize = 12;
    c.setFont(heading);
    c.text({u, 46 + shift}, "DEC");

    Font names = pictureFont();
    names.color = colors::Blue;
    names.pointSize = 16;
    c.setFont(names);
    for (int i = 1; i <= n; ++i) {
        // Column i shows inputNames[n - i], so the most significant input is at the left, and bit
        // j of the row is drawn under column n - j.
        const char name = t.inputNames[static_cast<std::size_t>(n - i)];
        c.text({(2 * i + 3) * u + (name == 'I' ? 4 : 0), 42 + shift}, std::string(1, name));
    }
    for (int k = 1; k <= m; ++k)
        c.text({(2 * n + 2 * k + 4) * u, 42 + shift},
               std::string(1, t.outputNames[static_cast<std::size_t>(k - 1)]));

    Font number = pictureFont();
    number.color = colors::Blue;
    Font cell = pictureFont();
    cell.color = colors::Navy;
    const int ruleLeft = u / 2;
    const int ruleRight = (2 * (n + m) + 5) * u + u / 2;
    c.setPen({colors::Green, 1});
    c.line({ruleLeft, h + 42 + shift}, {ruleRight, h + 42 + shift});
    for (int i = 0; i < lines; ++i) {
        const int r = first + i;
        const int y = (i + 1) * h + 42 + shift;
        // A green rule marks every fourth row by row number, so the groups of four keep their
        // place as the window scrolls.
        if (r % 4 == 0) {
            c.setPen({colors::Green, 1});
            c.line({ruleLeft, y}, {ruleRight, y});
        }
        c.setFont(number);
        const std::string decimal = std::to_string(r);
        c.text({2 * u - c.textWidth(decimal) / 2, y}, decimal);
        c.setFont(cell);
        for (int j = 0; j < n; ++j) c.text({(2 * (n - j) + 3) * u + 2, y}, ((r >> j) & 1) ? "1" : "0");
        for (int k = 1; k <= m; ++k) {
            const int x = (2 * n + 2 * k + 4) * u;
            switch (t.value(k, r)) {
                case 0:
                    c.text({x + 1, y}, "0");
                    break;
                case 1:
                    c.text({x + 1, y}, "1");
                    break;
                default:
                    c.text({x, y}, "X");
                    break;
            }
        }
        if (progress && i % 64 == 63) progress((i + 1) * 100 / lines);
    }
    const int bottom = (lines + 1) * h + 42 + shift;
    c.setPen({colors::Green, 2});
    c.line({4 * u, 39 + shift}, {4 * u, bottom});
    c.line({(2 * n + 5) * u, 39 + shift}, {(2 * n + 5) * u, bottom});
}

}  // namespace

void paintTableView(Canvas& canvas, const MultiTruthTable& table, const TableCursor& cursor,
                    const TableUnits& units, int width, int height, bool cursorShown) {
    canvas.fillRect({0, 0, width, height}, colors::White);
    paintRows(canvas, table, units, 0, cursor.top(), cursor.shownLines());
    // No frame is drawn when the table has no output column to point at.
    if (cursorShown && table.outputCount >= 1) {
        canvas.setPen({colors::Red, 2});
        canvas.setBrush({colors::White, false});
        canvas.rectangle(cursorFrame(cursor, table.inputCount, units));
    }
}

PictureSize wholeTableSize(const MultiTruthTable& table, const TableUnits& units) {
    // At most kMaxCopiedRows rows are drawn, plus two line heights for the headings. The width is
    // two units per column plus 6.
    const int rows = std::min(1 << std::clamp(table.inputCount, 0, kMaxMultiInputs), kMaxCopiedRows);
    return {(2 * (table.inputCount + table.outputCount) + 6) * units.u, (rows + 2) * units.h};
}

void paintWholeTable(Canvas& canvas, const MultiTruthTable& table, const TableUnits& units,
                     const std::function<void(int)>& progress) {
    const PictureSize size = wholeTableSize(table, units);
    canvas.fillRect({0, 0, size.width, size.height}, colors::White);
    const int rows = std::min(1 << std::clamp(table.inputCount, 0, kMaxMultiInputs), kMaxCopiedRows);
    paintRows(canvas, table, units, -30, 0, rows, progress);
    // A final 100 is sent because the reports every 64 lines may stop short of it.
    if (progress) progress(100);
}

}  // namespace stellune

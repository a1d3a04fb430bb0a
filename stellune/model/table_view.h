#pragma once
// The workspace's truth-table view: its units, the cell cursor with its keys and clicks, and the
// drawing of the visible rows (the window's picture) or of the whole table (copies and prints).

#include "common/model/canvas.h"
#include "common/model/editor.h"
#include "stellune/model/multi_table.h"

#include <functional>

namespace stellune {

// U (the width of "H") and H (its height + 1) in the picture's font, Times New Roman 14 bold.
struct TableUnits {
    int u = 10;
    int h = 20;
};
TableUnits tableUnits(corvessa::Canvas& metrics);

// The picture's font and the rows it has room for: (client height - 90) / H, at least one.
corvessa::Font pictureFont();
int visibleTableLines(int clientHeight, const TableUnits& units);

// Copies of the whole table draw at most this many rows.
inline constexpr int kMaxCopiedRows = 512;

// The cell cursor: an output column (1..M) and a line of the visible rows below the scroll
// position (the first visible row).
class TableCursor {
public:
    int column() const { return column_; }
    int line() const { return line_; }
    int top() const { return top_; }
    int row() const { return top_ + line_; }
    int rowCount() const { return rows_; }
    int visibleLines() const { return visible_; }
    // The lines drawn: the visible ones, at most up to the last row.
    int shownLines() const;
    // The vertical scroll bar's range (row count - visible lines); it is enabled when positive.
    int scrollMax() const;

    // InitTruth: the row count, the table scrolled to its top and the cursor on its first line.
    void init(int rowCount, int visibleLines);
    // The window was resized: the scroll position and the line stay within the new room.
    void setVisibleLines(int visibleLines);
    void setColumn(int column) { column_ = column < 1 ? 1 : column; }
    // The scroll bar moved; the cursor keeps its line.
    void setTop(int top);

    void down();  // never beyond the last row; scrolls when it leaves the visible lines
    void up();    // scrolls at the top line
    void left();
    void right(int outputCount);
    // A left click at p: line (y - 20) / H - 2 within the shown lines, column x / 2U - 2 - n
    // rounded within 1..M.
    void click(corvessa::Point p, const TableUnits& units, int inputCount, int outputCount);

private:
    void clampLine();

    int rows_ = 16;
    int visible_ = 16;
    int top_ = 0;
    int line_ = 0;
    int column_ = 1;
};

// What a key did to the table.
struct TableKeyResult {
    bool handled = false;  // the key is one of the view's keys (repaint)
    bool written = false;  // the cell was written: the table is modified and a result is discarded
};

// A key typed in the table view: "0", "1", "X"/"x" write the cursor cell, a blank toggles it, "2"
// moves down and "8" up; the arrows move. A written cell moves the cursor down.
TableKeyResult typeTableKey(MultiTruthTable& table, TableCursor& cursor, const corvessa::KeyEvent& key);

// The cell cursor's frame (1.5U wide, H - 3 high).
corvessa::Rect cursorFrame(const TableCursor& cursor, int inputCount, const TableUnits& units);

// The window's picture of the table view: a white page of width x height with the visible rows and,
// when cursorShown, the red cursor frame.
void paintTableView(corvessa::Canvas& canvas, const MultiTruthTable& table, const TableCursor& cursor,
                    const TableUnits& units, int width, int height, bool cursorShown);

// The whole table for a copy or a print: (2(n + M) + 6)U wide, (rows + 2)H high, its first 512 rows
// at most, laid out from y = 0. progress gets the percentage drawn now and then.
struct PictureSize {
    int width = 0;
    int height = 0;
};
PictureSize wholeTableSize(const MultiTruthTable& table, const TableUnits& units);
void paintWholeTable(corvessa::Canvas& canvas, const MultiTruthTable& table, const TableUnits& units,
                     const std::function<void(int percent)>& progress = {});

}  // namespace stellune

#pragma once
// Typing in the truth-table window's Truth Table view: the edited row (scroll position and cursor)
// and the keys that set a row's code.

#include "pelicor/core/truth_table.h"

namespace pelicor {

// The edited row of the Truth Table view: the first visible row (the scroll position) and the
// cursor as an offset from it.
class TruthCursor {
public:
    // InitTruth: row count and visible rows, scroll to row 0, cursor on row 0.
    void init(int rowCount, int visibleRows);
    int topRow() const { return top_; }
    int cursorOffset() const { return offset_; }
    int row() const { return top_ + offset_; }
    int visibleRows() const { return visible_; }
    // Largest scroll position: 0 when every row fits.
    int scrollMax() const;
    bool scrollEnabled() const { return scrollMax() > 0; }
    void setTopRow(int top);  // the scroll bar moved; the cursor keeps its place in the window
    // The window was resized: the edited row stays where it is and stays in sight.
    void setVisibleRows(int visibleRows);

    void down();  // Down key, and after typing a code
    void up();    // Up key and "8"
    // A left click at y (view coordinates) with the given row height.
    void click(int y, int rowHeight);

private:
    int rows_ = 16;
    int visible_ = 16;
    int top_ = 0;
    int offset_ = 0;
};

// A key typed in the Truth Table view: "X"/"x", "1", "0" and blank set the cursor row and move
// down, "8" moves up. Returns true when the key was one of these.
bool typeTruthKey(TTruthTable& table, TruthCursor& cursor, char key);

}  // namespace pelicor

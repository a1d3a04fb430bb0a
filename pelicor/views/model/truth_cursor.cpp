/*
 * Keeps the edited row as a scroll position plus an offset within the visible rows, and applies
 * the keys that set a row's code. Every method keeps row() = top + offset between 0 and the row
 * count less one.
 */
#include "pelicor/views/model/truth_cursor.h"

#include <algorithm>

namespace pelicor {

void TruthCursor::init(int rowCount, int visibleRows) {
    // There is at least one row and one visible row, and never more visible rows than rows.
    rows_ = std::max(1, rowCount);
    visible_ = std::max(1, std::min(visibleRows, rows_));
    top_ = 0;
    offset_ = 0;
}

int TruthCursor::scrollMax() const {
    return std::max(0, rows_ - visible_);
}

void TruthCursor::setTopRow(int top) {
    // Clamping top to rows - visible and offset to below visible keeps row() inside the table.
    top_ = std::clamp(top, 0, scrollMax());
    offset_ = std::clamp(offset_, 0, visible_ - 1);
}

void TruthCursor::setVisibleRows(int visibleRows) {
    const int edited = row();
    visible_ = std::max(1, std::min(visibleRows, rows_));
    top_ = std::clamp(top_, 0, scrollMax());
    // Scroll only as far as needed to keep the edited row in sight.
    if (edited < top_) top_ = edited;
    // Example: the edited row is 10, top is 0, and the window shrinks to 8 rows. top becomes 3 and
    // offset becomes 7.
    if (edited >= top_ + visible_) top_ = edited - visible_ + 1;
    offset_ = edited - top_;
}

void TruthCursor::down() {
    // On the last row the cursor stays put. Otherwise it moves down inside the window until it
    // reaches the bottom, and then the view scrolls.
    if (row() >= rows_ - 1) return;
    if (offset_ < visible_ - 1)
        ++offset_;
    else
        ++top_;
}

void TruthCursor::up() {
    if (offset_ > 0)
        --offset_;
    else if (top_ > 0)
        --top_;
}

void TruthCursor::click(int y, int rowHeight) {
    if (rowHeight <= 0) return;
    // Rows start at y = 20 plus two row heights, as paintTruth draws them. With row height 20, y =
    // 95 gives 75 / 20 - 2 = 1. Clicks above the rows land on offset 0, and clicks below them land
    // on the last visible row.
    offset_ = std::clamp((y - 20) / rowHeight - 2, 0, visible_ - 1);
}

bool typeTruthKey(TTruthTable& table, TruthCursor& cursor, char key) {
    const int r = cursor.row();
    switch (key) {
        case 'X':
        case 'x':
            table.setCode(r, kCodeDontCare);
            break;
        case '1':
            table.setCode(r, kCodeHigh);
            break;
        case '0':
            table.setCode(r, kCodeLow);
            break;
        case ' ':
            // Blank toggles the code: a high row becomes low, and any other code, don't-care
            // included, becomes high.
            table.setCode(r, table.code(r) == kCodeHigh ? kCodeLow : kCodeHigh);
            break;
        case '8':
            cursor.up();
            return true;
        default:
            return false;
    }
    // Only the code keys mark the document modified and move the cursor down; '8' has already
    // returned after moving up.
    table.document.setModified();
    cursor.down();
    return true;
}

}  // namespace pelicor

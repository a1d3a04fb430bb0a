#pragma once
// The truth-table window's Truth Table view: the table drawn row by row under its headings, with
// the cursor frame on the edited row.

#include "common/model/canvas.h"
#include "pelicor/core/truth_table.h"
#include "pelicor/views/model/truth_cursor.h"
#include "pelicor/views/model/truth_window.h"

namespace pelicor {

struct TruthViewLayout {
    int rowHeight = 0;    // text height of "H" in 14-point bold Times New Roman, plus 1
    int visibleRows = 0;  // (client height - 90) / row height, at least 1
};

TruthViewLayout truthViewLayout(corvessa::Canvas& canvas, int clientHeight);

// The picture that shows every row of the table: as wide as the columns and tall enough for all
// 2^n rows.
ViewSize truthViewSize(corvessa::Canvas& canvas, const TTruthTable& table);

// PaintTruth: draws the visible rows onto a white page of the given size. The cursor frame is
// drawn when showCursor is set (the window blinks it).
void paintTruth(corvessa::Canvas& canvas, const TTruthTable& table, const TruthCursor& cursor, int width,
                int height, bool showCursor);

}  // namespace pelicor

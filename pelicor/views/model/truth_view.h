#pragma once
// The truth-table window's Truth Table view: the table drawn row by row under its headings, with
// the cursor frame on the edited row.

#include "common/model/canvas.h"
#include "pelicor/core/truth_table.h"
#include "pelicor/views/model/truth_cursor.h"

namespace pelicor {

struct TruthViewLayout {
    int rowHeight = 0;    // text height of "H" in 14-point bold Times New Roman, plus 1
    int visibleRows = 0;  // (client height - 90) / row height, at least 1
};

TruthViewLayout truthViewLayout(corvessa::Canvas& canvas, int clientHeight);

// PaintTruth: draws the visible rows onto a white page of the given size. The cursor frame is
// drawn when showCursor is set (the window blinks it).
void paintTruth(corvessa::Canvas& canvas, const TTruthTable& table, const TruthCursor& cursor, int width,
                int height, bool showCursor);

}  // namespace pelicor

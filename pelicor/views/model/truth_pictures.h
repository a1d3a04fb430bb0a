#pragma once
// The truth-table window's picture in any of its five views, through one call: what the window
// draws on every repaint, and what a batch rendering draws at the view's natural size. Each call
// also says what the view's scroll bars take.

#include "common/model/canvas.h"
#include "pelicor/core/quine_mccluskey.h"
#include "pelicor/core/truth_table.h"
#include "pelicor/views/model/truth_cursor.h"
#include "pelicor/views/model/truth_window.h"

namespace pelicor {

// What one drawing of the window's picture shows.
struct TruthPicture {
    TruthView view = TruthView::TruthTable;
    int width = 0;
    int height = 0;
    // Positions of the scroll bars: Prime Implicants lines; Minimal Cover text lines (down) and
    // characters (across); AND / NAND Circuit units (down) and equation letters (across). The Truth
    // Table view scrolls with its cursor.
    int vScroll = 0;
    int hScroll = 0;
    bool showCursor = false;  // the Truth Table view's frame, in its blink phase
};

// The scroll bars a view leaves: each one's maximum and whether it is on.
struct TruthScrollBars {
    bool vEnabled = false;
    int vMax = 0;
    bool hShown = false;  // the horizontal bar belongs to the chart and the circuits only
    bool hEnabled = false;
    int hMax = 0;
};

// Whether the view has a horizontal scroll bar (it takes its height from the picture).
inline bool truthHorizontalBar(TruthView view) {
    return view == TruthView::MinimalCover || view == TruthView::AndCircuit || view == TruthView::NandCircuit;
}

// Draws the view. qm has run InitPrime on the table for the Prime Implicants view, and InitMini too
// for the Minimal Cover and circuit views (the circuits draw the cover the chart chooses).
TruthScrollBars paintTruthWindow(corvessa::Canvas& canvas, const TTruthTable& table,
                                 const TruthCursor& cursor, const QuineMcCluskey& qm,
                                 const TruthPicture& picture);

// The view's natural picture size (truthViewSize, primeViewSize, coverViewSize, truthCircuitSize).
ViewSize truthWindowViewSize(corvessa::Canvas& metrics, const TTruthTable& table, const QuineMcCluskey& qm,
                             TruthView view);

}  // namespace pelicor

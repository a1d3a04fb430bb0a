/*
 * Drives the truth-table window's model without a real window. It covers typing keys through a
 * TruthCursor, the tab-separated text copy, captions and untitled names, and the painted table's
 * headings, rules and cursor frame. It also covers the TruthWindowState that enables views and
 * commands, and the hand-over of a table. TruthCursor keeps a row, a top row and a visible-row
 * count together, and typing, clicking, moving and resizing must keep the row on a visible line.
 * TruthWindowState moves through filled, a prime run, primeImplicantsShown and showTruthTable, and
 * each step changes what is enabled.
 */
#include "pelicor/views/model/truth_window.h"
#include "pelicor/views/model/truth_cursor.h"
#include "pelicor/views/model/truth_table_text.h"
#include "pelicor/views/model/truth_view.h"

#include "common/model/recording_canvas.h"

#include <gtest/gtest.h>

using namespace pelicor;

TEST(TruthTyping, SetsTheCursorRowMovesDownAndStopsAtTheLastRow) {
    TTruthTable t;
    t.inputCount = 3;
    t.initTruth();
    TruthCursor cur;
    // 8 rows with 5 visible leave a scroll maximum of 8 - 5 = 3.
    cur.init(t.rowCount, 5);  // 8 rows, 5 visible
    EXPECT_EQ(cur.scrollMax(), 3);
    for (char k : std::string("1x0 ")) EXPECT_TRUE(typeTruthKey(t, cur, k));
    // Each key sets the cursor row and steps down: '1', 'x' and '0' give codes 1, 3 and 0 in rows
    // 0 to 2, and the space turns row 3's 0 into 1.
    EXPECT_EQ(t.outputString().substr(0, 5), "13010");
    EXPECT_TRUE(t.document.modified());
    EXPECT_EQ(cur.row(), 4);
    EXPECT_EQ(cur.cursorOffset(), 4);
    // Row 4 is already on the last visible line (offset 4), so the next step scrolls the top to 1
    // and keeps the offset.
    typeTruthKey(t, cur, '1');
    EXPECT_EQ(cur.topRow(), 1);  // scrolled by one
    EXPECT_EQ(cur.cursorOffset(), 4);
    for (int i = 0; i < 5; ++i) typeTruthKey(t, cur, '1');
    EXPECT_EQ(cur.row(), 7);  // never past the last row
    EXPECT_EQ(cur.topRow(), 3);
    t.setCode(7, 3);
    typeTruthKey(t, cur, ' ');  // an X becomes 1
    EXPECT_EQ(t.code(7), 1);
    // Keys outside the accepted set return false.
    EXPECT_FALSE(typeTruthKey(t, cur, 'q'));

    // '8' steps up: six presses take row 7 to row 1, and the top row moves only once the row would
    // leave the view, ending at 1.
    for (int i = 0; i < 6; ++i) typeTruthKey(t, cur, '8');
    EXPECT_EQ(cur.row(), 1);
    EXPECT_EQ(cur.topRow(), 1);
    cur.up();
    cur.up();
    // Two steps up from row 1 end at row 0, so the second does not go below it.
    EXPECT_EQ(cur.row(), 0);

    // With a row height of 22, y = 86 maps to (86 - 20) / 22 - 2 = 1. y = 1000 is held to the last
    // visible offset, 4, and y = 0 gives (0 - 20) / 22 - 2 = -2, held to 0.
    cur.click(20 + 3 * 22, 22);  // third line below the headings
    EXPECT_EQ(cur.cursorOffset(), 1);
    cur.click(1000, 22);
    EXPECT_EQ(cur.cursorOffset(), 4);
    cur.click(0, 22);
    EXPECT_EQ(cur.cursorOffset(), 0);
}

TEST(TruthText, CopyAsTextListsEveryRow) {
    TTruthTable t;
    t.inputCount = 2;
    t.initTruth();
    t.setCode(1, 1);
    t.setCode(3, 3);
    t.setName(1, 'P');
    t.setName(2, 'Q');
    t.setName(13, 'F');
    // Inputs run most significant first (Q, then P), and ONES counts the ones in the row number.
    // Code 3 prints as X, and every line ends with CR LF.
    EXPECT_EQ(truthTableText(t),
              "\t\tINPUTS\tOUTPUTS\r\nDEC\tONES\tQ\tP\tF\r\n"
              "0\t0\t0\t0\t0\r\n1\t1\t0\t1\t1\r\n2\t1\t1\t0\t0\r\n3\t2\t1\t1\tX\r\n");
}

TEST(TruthWindow, CaptionsNewNamesAndHandOvers) {
    // A counter of 7 goes into the name, while 100 is left out.
    EXPECT_EQ(newTruthFileName(7), "Noname7.TRT");
    EXPECT_EQ(newTruthFileName(100), "Noname.TRT");
    TTruthTable t;
    t.document.setPath("noname3.trt");
    EXPECT_TRUE(truthNeedsSaveAs(t));
    // The caption shows the path as it was set, with nothing after the colon once the document is
    // untitled.
    EXPECT_EQ(truthWindowCaption(t), "Truth Table: noname3.trt");
    t.document.startUntitled();
    EXPECT_TRUE(truthNeedsSaveAs(t));
    EXPECT_EQ(truthWindowCaption(t), "Truth Table: ");
    t.document.setPath("/home/a/NONAM.TRT");
    EXPECT_FALSE(truthNeedsSaveAs(t));
    // K-map solving is offered for 4 inputs but not 5, and the multiplexer for 4 but not 3.
    EXPECT_TRUE(canSolveByKMap(4));
    EXPECT_FALSE(canSolveByKMap(5));
    EXPECT_TRUE(canSolveByMux(4));
    EXPECT_FALSE(canSolveByMux(3));
}

TEST(TruthView, DrawsHeadingsRowsRulesAndTheCursorFrame) {
    corvessa::RecordingCanvas canvas;
    TTruthTable t;
    t.inputCount = 3;
    t.initTruth();
    t.setCode(2, 3);
    const auto layout = truthViewLayout(canvas, 400);
    // Row height is the 14-point font's pixel size plus 1. The visible rows are what is left of
    // 400 after 90 pixels, divided by that height.
    EXPECT_EQ(layout.rowHeight, corvessa::pixelsForPoints(14) + 1);
    EXPECT_EQ(layout.visibleRows, (400 - 90) / layout.rowHeight);
    TruthCursor cur;
    cur.init(t.rowCount, layout.visibleRows);
    // The cursor is on row 1, so its frame lands at 20 + (1 + 2) × h.
    cur.down();
    canvas.clear();
    // Code 3 in row 2 is drawn as X.
    paintTruth(canvas, t, cur, 400, 400, true);
    for (const char* s : {"DEC", "NUM", "ONES", "INPUTS", "OUTPUT", "A", "C", "Z", "X"})
        EXPECT_NE(canvas.findText(s), nullptr) << s;
    // Rules above rows 0 and 4 and under the last row.
    int green = 0;
    for (const auto& op : canvas.ofKind(corvessa::DrawOp::Kind::Line))
        if (op.pen.color == corvessa::colors::Green) ++green;
    EXPECT_EQ(green, 3);
    const auto frames = canvas.ofKind(corvessa::DrawOp::Kind::Rectangle);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].pen.color, corvessa::colors::Red);
    EXPECT_EQ(frames[0].rect.top, 20 + 3 * layout.rowHeight);
}

TEST(TruthView, HeadingsSitBetweenTheButtonStripAndTheFirstRow) {
    // The window's button bar covers the top of the picture; a click maps y to (y - 20) / h - 2, so the
    // first row starts at 20 + 2h and both heading lines must fit above it and below the bar.
    corvessa::RecordingCanvas canvas;
    TTruthTable t;
    TruthCursor cur;
    const auto layout = truthViewLayout(canvas, 500);
    cur.init(t.rowCount, layout.visibleRows);
    canvas.clear();
    paintTruth(canvas, t, cur, 500, 500, false);
    // Row r starts at 20 + (r + 2) × h, the inverse of the click mapping, so row 0 starts at 20 +
    // 2h.
    const int firstRow = 20 + 2 * layout.rowHeight;
    for (const char* s : {"NUM", "INPUTS", "OUTPUT", "DEC", "ONES", "A", "D", "Z"}) {
        const auto* op = canvas.findText(s);
        ASSERT_NE(op, nullptr) << s;
        EXPECT_GE(op->points[0].y, kButtonStripHeight) << s;
        canvas.setFont(op->font);
        // Each heading's bottom, measured in its own font, must not pass the first row.
        EXPECT_LE(op->points[0].y + canvas.textHeight(s), firstRow) << s;
    }
    // NUM sits above ONES, so the headings take two lines.
    EXPECT_LT(canvas.findText("NUM")->points[0].y, canvas.findText("ONES")->points[0].y);
    const auto* row0 = canvas.findText("0");
    ASSERT_NE(row0, nullptr);
    EXPECT_EQ(row0->points[0].y, firstRow);
}

TEST(TruthWindow, ViewStepsAndTheCommandsTheyEnable) {
    TruthWindowState w;
    EXPECT_EQ(w.view(), TruthView::TruthTable);
    // In a fresh state only the table is shown and neither cover nor circuit can be shown, while
    // the K-map and multiplexer popups follow the input count.
    EXPECT_FALSE(w.showMinimalCover());
    EXPECT_FALSE(w.showCircuit(false));
    EXPECT_TRUE(w.popupKMapEnabled(4));
    EXPECT_FALSE(w.popupKMapEnabled(5));
    EXPECT_TRUE(w.popupMuxEnabled(4));
    EXPECT_FALSE(w.popupMuxEnabled(3));
    // A fill makes undo available.
    w.filled();
    EXPECT_TRUE(w.undoEnabled());

    w.primeImplicantsShown(false);  // stopped or nothing to combine
    EXPECT_EQ(w.view(), TruthView::TruthTable);
    // Even a prime step that ends without results drops the fill's undo and leaves the cover
    // disabled.
    EXPECT_FALSE(w.undoEnabled());
    EXPECT_FALSE(w.minimalCoverEnabled());

    w.primeImplicantsShown(true);
    EXPECT_EQ(w.view(), TruthView::PrimeImplicants);
    EXPECT_FALSE(w.variablesEnabled());
    EXPECT_FALSE(w.fillsEnabled());
    EXPECT_FALSE(w.popupKMapEnabled(2));
    // A circuit needs the cover first: showCircuit fails before showMinimalCover and succeeds
    // after it, with true choosing NAND and false AND.
    EXPECT_FALSE(w.showCircuit(true));
    EXPECT_TRUE(w.showMinimalCover());
    EXPECT_TRUE(w.showCircuit(true));
    EXPECT_EQ(w.view(), TruthView::NandCircuit);
    EXPECT_TRUE(w.showCircuit(false));
    EXPECT_EQ(w.view(), TruthView::AndCircuit);

    // Back at the table, the variable names are enabled again while the cover and circuits are
    // disabled.
    w.showTruthTable();
    EXPECT_TRUE(w.variablesEnabled());
    EXPECT_FALSE(w.minimalCoverEnabled());
    EXPECT_FALSE(w.circuitsEnabled());
}

TEST(TruthWindow, APrimeRunTurnsEveryViewAndEditOffUntilItEnds) {
    TruthWindowState w;
    w.filled();
    EXPECT_TRUE(w.viewEnabled(TruthView::TruthTable));
    EXPECT_TRUE(w.viewEnabled(TruthView::PrimeImplicants));
    EXPECT_FALSE(w.viewEnabled(TruthView::MinimalCover));
    EXPECT_FALSE(w.viewEnabled(TruthView::AndCircuit));
    EXPECT_TRUE(w.cursorShown());

    // While primes are computed, every view, edit, fill, variable and solve command is off and the
    // cursor is hidden.
    w.primeRunStarted();
    EXPECT_TRUE(w.computing());
    for (auto v : {TruthView::TruthTable, TruthView::PrimeImplicants, TruthView::MinimalCover,
                   TruthView::AndCircuit, TruthView::NandCircuit})
        EXPECT_FALSE(w.viewEnabled(v));
    EXPECT_FALSE(w.undoEnabled());
    EXPECT_FALSE(w.fillsEnabled());
    EXPECT_FALSE(w.editingEnabled());
    EXPECT_FALSE(w.variablesEnabled());
    EXPECT_FALSE(w.solveKMapEnabled(4));
    EXPECT_FALSE(w.cursorShown());
    EXPECT_FALSE(w.showMinimalCover());

    w.primeImplicantsShown(true);
    EXPECT_FALSE(w.computing());
    EXPECT_TRUE(w.viewEnabled(TruthView::TruthTable));
    EXPECT_TRUE(w.viewEnabled(TruthView::MinimalCover));
    EXPECT_FALSE(w.viewEnabled(TruthView::NandCircuit));
    EXPECT_FALSE(w.undoEnabled());  // a fill is undone only before the views are opened
    // The "&Solve" menu looks at n alone; the popup only in the table.
    EXPECT_TRUE(w.solveKMapEnabled(3));
    EXPECT_FALSE(w.solveKMapEnabled(5));
    EXPECT_TRUE(w.solveMuxEnabled(4));
    EXPECT_FALSE(w.solveMuxEnabled(2));
    EXPECT_FALSE(w.popupKMapEnabled(3));
    EXPECT_TRUE(w.showMinimalCover());
    EXPECT_TRUE(w.viewEnabled(TruthView::AndCircuit));
    EXPECT_TRUE(w.viewEnabled(TruthView::NandCircuit));
    // A new input count throws the views away: the view returns to the table and the cover is
    // disabled.
    w.inputCountChanged();
    EXPECT_EQ(w.view(), TruthView::TruthTable);
    EXPECT_FALSE(w.viewEnabled(TruthView::MinimalCover));
}

TEST(TruthWindow, HandsOverTheFirstSixteenRowsNamesAndInputCount) {
    TTruthTable t;
    t.inputCount = 3;
    t.initTruth();
    t.setCode(1, 1);
    t.setCode(2, 3);
    t.setCode(9, 1);  // beyond 2^n, still part of the sixteen
    t.setName(1, 'P');
    t.setName(4, 'S');
    t.setName(13, 'F');
    t.document.setPath("/tmp/t.TRT");
    const FunctionHandOver f = truthHandOver(t);
    EXPECT_EQ(f.source, "/tmp/t.TRT");
    // One digit per row for rows 0 to 15: 1 in row 1, 3 in row 2 and 1 in row 9.
    EXPECT_EQ(f.values, "0130000001000000");
    // Inputs 2 and 3 keep their default names, B and C, between the names set for inputs 1 and 4.
    EXPECT_EQ(f.inputNames, "PBCS");
    EXPECT_EQ(f.outputName, 'F');
    EXPECT_EQ(f.inputCount, 3);
}

TEST(TruthTyping, AResizeKeepsTheEditedRowInSight) {
    TruthCursor cur;
    cur.init(64, 10);
    // After 25 steps from row 0, the top follows at 25 - 9 = 16, keeping the row on the last of 10
    // lines.
    for (int i = 0; i < 25; ++i) cur.down();
    ASSERT_EQ(cur.row(), 25);
    ASSERT_EQ(cur.topRow(), 16);
    cur.setVisibleRows(4);  // smaller: scrolls just enough
    EXPECT_EQ(cur.row(), 25);
    // With four lines the top becomes 25 - 3 = 22 and the offset 3.
    EXPECT_EQ(cur.topRow(), 22);
    EXPECT_EQ(cur.cursorOffset(), 3);
    cur.setVisibleRows(60);  // larger: nothing scrolls past the end
    EXPECT_EQ(cur.row(), 25);
    // With 60 lines the top can be at most 64 - 60 = 4.
    EXPECT_EQ(cur.topRow(), 4);
    EXPECT_EQ(cur.scrollMax(), 4);
    cur.setVisibleRows(100);  // every row fits
    EXPECT_EQ(cur.topRow(), 0);
    EXPECT_EQ(cur.row(), 25);
    EXPECT_FALSE(cur.scrollEnabled());
}

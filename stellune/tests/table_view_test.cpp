/*
 * Checks the truth-table view. Units come from the canvas font, keys write cells and move a
 * TableCursor, and the cursor scrolls and answers clicks. Painting is checked through the
 * operations a RecordingCanvas records, namely text positions, fonts, colours, lines and the
 * cursor frame. The cursor keeps the current row, its line within the shown rows, the top row and
 * the output column. typeTableKey applies a key to both the table and the cursor and reports
 * whether it handled and wrote.
 */
#include "stellune/model/table_view.h"

#include "common/model/recording_canvas.h"

#include <gtest/gtest.h>

using namespace stellune;
using corvessa::DrawOp;
using corvessa::Key;
using corvessa::KeyEvent;
using corvessa::RecordingCanvas;

namespace {

// The recording canvas's metrics: "H" in 14-point bold is 10 wide and 19 high.
constexpr TableUnits kUnits{10, 20};

KeyEvent ch(char c) {
    return {Key::Character, c, corvessa::NoModifier};
}
KeyEvent arrow(Key k) {
    return {k, 0, corvessa::NoModifier};
}

MultiTruthTable table(int n, int m) {
    MultiTruthTable t;
    t.inputCount = n;
    t.outputCount = m;
    t.initTruth();
    return t;
}

}  // namespace

TEST(TableView, UnitsComeFromTheLetterH) {
    RecordingCanvas c;
    const TableUnits u = tableUnits(c);
    EXPECT_EQ(u.u, 10);
    EXPECT_EQ(u.h, 20);
    // A tall window shows 20 lines, and a window too short for one row still shows 1.
    EXPECT_EQ(visibleTableLines(490, u), 20);
    EXPECT_EQ(visibleTableLines(50, u), 1);
}

// '1' and '0' write their values, 'x' and 'X' write don't-care, and space turns 1 into 0 and 0 or
// 3 into 1. Each write touches only the cursor's column, sets modified and moves the cursor down
// one row.
TEST(TableView, KeysWriteTheCellAndMoveDown) {
    MultiTruthTable t = table(3, 2);
    TableCursor cur;
    cur.init(t.rowCount, 4);
    cur.right(t.outputCount);
    const struct {
        char key;
        int before;
        int after;
    } cases[] = {{'1', 0, 1}, {'0', 1, 0}, {'x', 1, 3}, {'X', 0, 3}, {' ', 1, 0}, {' ', 0, 1}, {' ', 3, 1}};
    for (const auto& c : cases) {
        cur.init(t.rowCount, 4);
        cur.setColumn(2);
        t.setValue(2, 0, static_cast<std::uint8_t>(c.before));
        t.modified = false;
        const TableKeyResult r = typeTableKey(t, cur, ch(c.key));
        EXPECT_TRUE(r.handled && r.written) << c.key;
        EXPECT_EQ(t.value(2, 0), c.after) << c.key << " on " << c.before;
        EXPECT_EQ(t.value(1, 0), 0);
        EXPECT_TRUE(t.modified);
        EXPECT_EQ(cur.row(), 1);
    }
    // "2" moves on as a written cell does, without writing; "8" moves up; others are not the view's.
    t.setValue(2, 1, 1);
    EXPECT_TRUE(typeTableKey(t, cur, ch('2')).written);
    EXPECT_EQ(t.value(2, 1), 1);
    EXPECT_EQ(cur.row(), 2);
    const TableKeyResult up = typeTableKey(t, cur, ch('8'));
    EXPECT_TRUE(up.handled && !up.written);
    EXPECT_EQ(cur.row(), 1);
    EXPECT_FALSE(typeTableKey(t, cur, ch('5')).handled);
}

TEST(TableView, CursorScrollsAndStaysInsideTheTable) {
    MultiTruthTable t = table(3, 2);
    TableCursor cur;
    cur.init(t.rowCount, 3);
    EXPECT_EQ(cur.scrollMax(), 5);
    for (int i = 0; i < 3; ++i) typeTableKey(t, cur, arrow(Key::Down));
    EXPECT_EQ(cur.top(), 1);
    EXPECT_EQ(cur.line(), 2);
    // Typing in the last row keeps the cursor on the last row.
    for (int i = 0; i < 10; ++i) typeTableKey(t, cur, ch('1'));
    EXPECT_EQ(cur.row(), 7);
    EXPECT_EQ(cur.top(), 5);
    EXPECT_EQ(t.value(1, 7), 1);
    for (int i = 0; i < 3; ++i) typeTableKey(t, cur, arrow(Key::Up));
    EXPECT_EQ(cur.top(), 4);
    EXPECT_EQ(cur.line(), 0);
    // Columns stay within 1..M.
    for (int i = 0; i < 4; ++i) typeTableKey(t, cur, arrow(Key::Right));
    EXPECT_EQ(cur.column(), 2);
    for (int i = 0; i < 4; ++i) typeTableKey(t, cur, arrow(Key::Left));
    EXPECT_EQ(cur.column(), 1);
    // A taller window shows more rows; the scroll position stays within the new range.
    cur.setVisibleLines(7);
    EXPECT_EQ(cur.top(), 1);
    cur.setVisibleLines(20);
    EXPECT_EQ(cur.top(), 0);
    EXPECT_EQ(cur.shownLines(), 8);
    EXPECT_EQ(cur.scrollMax(), 0);
}

// Clicking the centre of the frame drawn for any column and line selects that cell, which checks
// click against cursorFrame. The last line tried is min(9, rows - 1), because a two-input table
// has only 4 rows.
TEST(TableView, AClickOnACellsFrameChoosesThatCell) {
    for (const auto& [n, m] : {std::pair{2, 1}, std::pair{4, 3}, std::pair{12, 8}}) {
        TableCursor probe;
        probe.init(1 << n, 10);
        for (int column = 1; column <= m; ++column)
            for (int line : {0, 3, std::min(9, (1 << n) - 1)}) {
                TableCursor target;
                target.init(1 << n, 10);
                target.setColumn(column);
                for (int i = 0; i < line; ++i) target.down();
                const corvessa::Rect f = cursorFrame(target, n, kUnits);
                probe.click({(f.left + f.right) / 2, (f.top + f.bottom) / 2}, kUnits, n, m);
                EXPECT_EQ(probe.column(), column) << n << " " << m;
                EXPECT_EQ(probe.line(), line);
            }
        // Clicks beside the table fall to its nearest cell.
        probe.click({0, 0}, kUnits, n, m);
        EXPECT_EQ(probe.column(), 1);
        EXPECT_EQ(probe.line(), 0);
        probe.click({5000, 5000}, kUnits, n, m);
        EXPECT_EQ(probe.column(), m);
        EXPECT_EQ(probe.line(), std::min(9, (1 << n) - 1));
    }
}

TEST(TableView, DrawsHeadingsRowsAndTheCursorWhereTheLayoutSays) {
    MultiTruthTable t = table(3, 2);
    t.inputNames[2] = 'I';  // input 3, the most significant: the first column
    t.setValue(1, 5, 1);
    t.setValue(2, 5, 3);
    TableCursor cur;
    cur.init(t.rowCount, 4);
    cur.setTop(3);
    cur.setColumn(2);
    cur.down();
    RecordingCanvas c;
    paintTableView(c, t, cur, kUnits, 400, 300, true);

    const auto at = [&](const std::string& text) {
        const DrawOp* op = c.findText(text);
        return op ? op->points[0] : corvessa::Point{-1, -1};
    };
    EXPECT_EQ(at("INPUTS"), (corvessa::Point{50, 30}));
    EXPECT_EQ(c.findText("INPUTS")->font.color, corvessa::colors::Maroon);
    EXPECT_EQ(c.findText("INPUTS")->font.pointSize, 8);
    EXPECT_EQ(at("OUTPUTS"), (corvessa::Point{120, 30}));
    EXPECT_EQ(at("DEC"), (corvessa::Point{10, 46}));
    EXPECT_EQ(c.findText("DEC")->font.pointSize, 12);
    EXPECT_EQ(at("I"), (corvessa::Point{54, 42}));  // the letter I 4 pixels further right
    EXPECT_EQ(at("B"), (corvessa::Point{70, 42}));
    EXPECT_EQ(at("Z"), (corvessa::Point{120, 42}));
    EXPECT_EQ(at("Y"), (corvessa::Point{140, 42}));
    EXPECT_EQ(c.findText("Z")->font.pointSize, 16);
    EXPECT_EQ(c.findText("Z")->font.color, corvessa::colors::Blue);

    // Row 5 is the third line: y = 3H + 42; its number centred on 2U, bits 101, outputs 1 and X.
    std::vector<DrawOp> row5;
    for (const DrawOp& op : c.ofKind(DrawOp::Kind::Text))
        if (op.points[0].y == 3 * 20 + 42) row5.push_back(op);
    ASSERT_EQ(row5.size(), 6u);
    EXPECT_EQ(row5[0].text, "5");
    EXPECT_EQ(row5[0].points[0].x, 20 - 5);
    // Row 5 draws, in order, its number, bits 0, 1 and 2 (at x 92, 72 and 52), then its outputs.
    // The 1 is drawn at 121, and the don't-care appears as "X" in navy at 140.
    EXPECT_EQ(row5[1].points[0].x, 92);  // bit 0 at (2(n - 0) + 3)U + 2
    EXPECT_EQ(row5[3].points[0].x, 52);  // bit 2
    EXPECT_EQ(row5[1].text + row5[2].text + row5[3].text, "101");
    EXPECT_EQ(row5[4].text, "1");
    EXPECT_EQ(row5[4].points[0].x, 121);
    EXPECT_EQ(row5[5].text, "X");
    EXPECT_EQ(row5[5].points[0].x, 140);
    EXPECT_EQ(row5[5].font.color, corvessa::colors::Navy);
    // Four lines shown (rows 3..6), so the verticals run to 5H + 42; rules under the heading and
    // above row 4.
    EXPECT_TRUE(c.hasLine({40, 39}, {40, 142}));
    EXPECT_TRUE(c.hasLine({110, 39}, {110, 142}));
    EXPECT_TRUE(c.hasLine({5, 62}, {155, 62}));
    EXPECT_TRUE(c.hasLine({5, 82}, {155, 82}));
    // No rule is drawn above row 5.
    EXPECT_FALSE(c.hasLine({5, 102}, {155, 102}));
    // The cursor on column 2, line 1.
    const auto frames = c.ofKind(DrawOp::Kind::Rectangle);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].rect, (corvessa::Rect{((2 + 3) * 2 + 3) * 10 + 10, 2 * 20 + 44, 140 + 15, 84 + 17}));
    EXPECT_EQ(frames[0].pen.color, corvessa::colors::Red);

    RecordingCanvas hidden;
    paintTableView(hidden, table(2, 1), cur, kUnits, 400, 300, false);
    // Painting with the cursor hidden draws no rectangle, and a single output is headed "OUTPUT".
    EXPECT_TRUE(hidden.ofKind(DrawOp::Kind::Rectangle).empty());
    EXPECT_NE(hidden.findText("OUTPUT"), nullptr);
}

// Twelve inputs and three outputs give a picture (2 * 15 + 6) * 10 = 360 wide. Its height is 512
// drawn rows plus two heading lines, 514 * 20.
TEST(TableView, TheWholeTableDrawsAtMost512RowsFromTheTop) {
    MultiTruthTable t = table(12, 3);
    const PictureSize size = wholeTableSize(t, kUnits);
    EXPECT_EQ(size.width, (2 * 15 + 6) * 10);
    EXPECT_EQ(size.height, 514 * 20);
    RecordingCanvas c;
    std::vector<int> progress;
    paintWholeTable(c, t, kUnits, [&](int p) { progress.push_back(p); });
    EXPECT_EQ(c.findText("INPUTS")->points[0].y, 0);
    EXPECT_EQ(c.findText("DEC")->points[0].y, 16);
    EXPECT_EQ(c.findText("Z")->points[0].y, 12);
    // Row r's text sits at y = (r + 1) * 20 + 12, so row 511 is at 512 * 20 + 12, and rows from
    // 512 on are not drawn. Progress ends at 100.
    EXPECT_EQ(c.findText("0")->points[0].y, 20 + 12);
    ASSERT_NE(c.findText("511"), nullptr);
    EXPECT_EQ(c.findText("511")->points[0].y, 512 * 20 + 12);
    EXPECT_EQ(c.findText("512"), nullptr);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);

    const PictureSize small = wholeTableSize(table(2, 1), kUnits);
    // A two-input table draws its 4 rows plus the two heading lines, 6 * 20.
    EXPECT_EQ(small.height, 6 * 20);
}

/*
 * Tests the state table: its scroll range, its tab-separated text for Moore and Mealy machines,
 * where drawStateTable puts headings, rows, rules and column lines, and the height and placement
 * of the table picture. The drawing tests draw onto a RecordingCanvas and then look up the
 * recorded operations by their text or by the ends of a line. The last test reads OrbanelSettings
 * from an ini file and writes them back, and then checks the scale helpers and the hint topics.
 */
#include "orbanel/model/state_table.h"
#include "common/model/recording_canvas.h"
#include "orbanel/model/orbanel_settings.h"
#include "orbanel_test_util.h"

#include <gtest/gtest.h>

namespace orbanel {
namespace {

using corvessa::DrawOp;
using corvessa::Point;
using corvessa::RecordingCanvas;

// The parity machine plus a third state Z with the Moore output "zz" and no links, so Z's row has
// empty input and next-state columns.
Machine threeStates(bool moore) {
    Machine m = testing::parityMachine(moore);
    m.appendState(testing::makeState("Z", 30, 8, kNormalState, "zz"));
    return m;
}

TEST(StateTable, EveryStateOfALongMachineCanBeScrolledTo) {
    Machine m;
    m.moore = true;
    for (int i = 0; i < 40; ++i) m.appendState(testing::makeState("Q" + std::to_string(i), 5, 5 + 3 * i));
    // Forty states with no links, placed 3 grid rows apart; the parity machine's two states with
    // two links each give a different maximum.
    EXPECT_EQ(tableScrollMax(m), 82);  // headings in rows 0..3, then a row and a rule per state
    EXPECT_EQ(tableScrollMax(testing::parityMachine(true)), 50);
    RecordingCanvas c;
    // Drawing at the largest scroll position in a 300-pixel view must still show the last state
    // inside the view, so the maximum does not scroll past it.
    drawStateTable(c, m, tableScrollMax(m), 300);
    const DrawOp* last = c.findText("Q39");
    ASSERT_NE(last, nullptr);
    EXPECT_GT(last->points[0].y, 0);
    EXPECT_LT(last->points[0].y, 300);
}

TEST(StateTable, MooreOutputsPerStateMealyPerLink) {
    // One line per link, with the columns present state, input, next state and output. The state's
    // name appears only on its first line. A Moore output is written once, on the state's first
    // line; a Mealy output is written on every link's line, and Z's "zz" is dropped.
    EXPECT_EQ(stateTableText(threeStates(true)),
              "S0\t0\tS0\tE\n"
              "\t1\tS1\t\n"
              "S1\t0\tS1\tO\n"
              "\t1\tS0\t\n"
              "Z\t\t\tzz\n");
    EXPECT_EQ(stateTableText(threeStates(false)),
              "S0\t0\tS0\te\n"
              "\t1\tS1\to\n"
              "S1\t0\tS1\to\n"
              "\t1\tS0\te\n"
              "Z\t\t\t\n");
}

TEST(StateTable, Drawing) {
    Machine m = threeStates(true);
    m.states[1].nameSymbol = true;
    RecordingCanvas c;
    drawStateTable(c, m, 0, 400);
    // Column positions below are multiples of W, and row positions are multiples of H.
    const int W = 9, H = 16;  // "H" in 12-point bold
    EXPECT_EQ(c.findText("Present")->points[0], (Point{4, 32}));
    EXPECT_EQ(c.findText("Inputs")->points[0], (Point{6 * W + 3, 42}));
    EXPECT_EQ(c.findText("Next")->points[0], (Point{12 * W + 4, 32}));
    EXPECT_EQ(c.findText("Outputs")->points[0], (Point{17 * W, 42}));
    EXPECT_TRUE(c.findText("Present")->font.bold);
    // Rows from row 4 at round((k + 0.5)H); a rule and a spare row after each state.
    EXPECT_EQ(c.findText("S0")->points[0], (Point{18, 72}));
    EXPECT_FALSE(c.findText("S0")->font.bold);
    EXPECT_EQ(c.findText("E")->points[0], (Point{18 * W, 72}));
    // "S1" also appears in the Next column, so the present-state cell is the one at x = 18.
    const DrawOp* s1 = nullptr;
    for (const auto& op : c.ops())
        if (op.kind == DrawOp::Kind::Text && op.text == "S1" && op.points[0].x == 18) s1 = &op;
    ASSERT_NE(s1, nullptr);
    // S0 fills rows 4 and 5 with its two links and row 6 is its spare row, so S1 starts at row 7:
    // round(7.5 × 16) = 120.
    EXPECT_EQ(s1->points[0].y, 120);  // row 7
    // states[1] is S1, whose nameSymbol flag was set above.
    EXPECT_TRUE(s1->font.symbol);
    // S1 takes rows 7 and 8 and its spare row 9, so Z lands on round(10.5 × 16) = 168.
    EXPECT_EQ(c.findText("Z")->points[0], (Point{18, 168}));  // row 10
    EXPECT_TRUE(c.hasLine({4, 114}, {22 * W, 114}));          // round(6.5 H + 10)
    // The rule under the headings lies at 2 × 16 + 35 = 67 and runs from x = 2 to 22W.
    EXPECT_TRUE(c.hasLine({2, 2 * H + 35}, {22 * W, 2 * H + 35}));
    // The column line runs down to the full height of 400 passed to drawStateTable.
    EXPECT_TRUE(c.hasLine({5 * W, 35}, {5 * W, 400}));

    c.clear();
    // A scroll of 2 moves every row up by two row heights, to 72 − 32 = 40.
    drawStateTable(c, m, 2, 400);
    EXPECT_EQ(c.findText("S0")->points[0], (Point{18, 72 - 2 * H}));
}

TEST(StateTable, Picture) {
    RecordingCanvas c;
    const Machine m = threeStates(true);
    // r = 2 + (2 + 1) + (2 + 1) + (1 + 1) = 10
    EXPECT_EQ(tablePictureHeight(c, m), 168);
    c.clear();
    drawTablePicture(c, m);
    // The picture has no scroll offset, and it puts S0 24 pixels higher than the table at scroll
    // 0, at 48.
    EXPECT_EQ(c.findText("S0")->points[0], (Point{18, 72 - 24}));
}

TEST(OrbanelSettings, ShowHelpAndScale) {
    corvessa::IniFile ini;
    // The lines end in CR LF; ShowHelp=0 must read as false.
    ini.parse("[Options]\r\nShowHelp=0\r\nDrawGrid=1\r\n");
    OrbanelSettings s = OrbanelSettings::read(ini);
    EXPECT_FALSE(s.showHelp);
    s.showHelp = true;
    // Writing replaces ShowHelp and keeps the DrawGrid key that was already in the file.
    s.write(ini);
    EXPECT_NE(ini.text().find("ShowHelp=1"), std::string::npos);
    EXPECT_NE(ini.text().find("DrawGrid=1"), std::string::npos);
    corvessa::IniFile empty;
    // With no key present, showHelp defaults to true.
    EXPECT_TRUE(OrbanelSettings::read(empty).showHelp);

    // 8 scales up to 10, 16 is the top and stays 16, 8 is the bottom and stays 8, and 14 scales
    // down to 12.
    EXPECT_EQ(scaleUp(8), 10);
    EXPECT_EQ(scaleUp(16), 16);
    EXPECT_EQ(scaleDown(8), 8);
    EXPECT_EQ(scaleDown(14), 12);
    EXPECT_EQ(scaleTag(14), 4);
    // There are 17 topics numbered 0 to 16, so 17 gets the fallback message; topic 2 has no
    // picture.
    ASSERT_EQ(hintTopics().size(), 17u);
    EXPECT_EQ(hintTopics()[2].picture, "");
    EXPECT_EQ(noHintTopicMessage(17), "No Help Topic for number - 17");
}

}  // namespace
}  // namespace orbanel

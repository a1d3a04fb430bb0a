// The window's view of the board: the findings ringed on the drawing, and "Test Board" with its
// input switches, output levels and lit LEDs.

#include "lintrove/model/board_view.h"
#include "board_boards.h"
#include "common/model/recording_canvas.h"
#include "lintrove_test_util.h"

#include <gtest/gtest.h>

namespace lintrove {
namespace {

using corvessa::DrawOp;
using testing::BoardBuilder;

TEST(BoardView, TheFindingsPinsAndTerminalsAreRingedInRed) {
    Diagram d = testing::xorBoard(true);
    d.terms.push_back(testing::terminal("LOOSE", 25 * kFine, 70 * kFine));
    const std::vector<Finding> findings = checkBoard(d);
    ASSERT_EQ(findings.size(), 2u);
    const WireView view;
    corvessa::RecordingCanvas all, one;
    drawBoardOverlay(all, d, view, findingsOverlay(findings));
    drawBoardOverlay(one, d, view, findingsOverlay(findings, 1));
    const auto rings = all.ofKind(DrawOp::Kind::Ellipse);
    ASSERT_EQ(rings.size(), 2u);
    for (const DrawOp& r : rings) EXPECT_EQ(r.pen.color, corvessa::colors::Red);
    // The first ring is round pin 13's square, the second round the loose terminal.
    const FineRect sq = pinSquare(d.chips[0], 13);
    EXPECT_LT(rings[0].rect.left, view.pixelX(sq.left));
    EXPECT_GT(rings[0].rect.right, view.pixelX(sq.right));
    EXPECT_EQ(one.ofKind(DrawOp::Kind::Ellipse).size(), 1u);
    EXPECT_EQ(one.ofKind(DrawOp::Kind::Ellipse)[0].rect, rings[1].rect);
}

TEST(BoardView, TestBoardSwitchesInputsAndLightsTheLed) {
    // An inverter from IN drives OUT and an LED to ground through a resistor.
    BoardBuilder b;
    const int inv = b.chip("7404");
    const int in = b.terminal("IN", true);
    b.wire(b.term(in), b.pin(inv, 1));
    b.wire(b.pin(inv, 2), b.term(b.terminal("OUT")));
    b.d.comps.push_back(testing::component(kLed, kDown, 120 * kFine, 50 * kFine, "RED"));
    b.d.comps.push_back(testing::component(kResistor, kDown, 120 * kFine, 60 * kFine, "330"));
    b.wire(b.pin(inv, 2), {{120 * kFine, 46 * kFine}, false});
    auto straight = [&](int fromRow, int toRow) {
        b.d.wires.push_back({{{120 * kFine, fromRow * kFine}, {120 * kFine, toRow * kFine}}});
    };
    straight(54, 56);                     // cathode to the resistor
    straight(64, BoardBuilder::kGndRow);  // the resistor to ground

    BoardTester tester(b.d);
    BoardOverlay o = tester.overlay();
    EXPECT_EQ(o.termLevels[0], Level::Low);
    EXPECT_TRUE(o.termIsInput[0]);
    EXPECT_EQ(o.termLevels[1], Level::High);
    EXPECT_EQ(o.ledLit, (std::vector<bool>{true, false}));

    const WireView view;
    const corvessa::Point onIn{view.pixelX(b.d.terms[0].x) + 3, view.pixelY(b.d.terms[0].y) - 3};
    EXPECT_FALSE(tester.click(view, {onIn.x + 2 * view.scale, onIn.y}));
    EXPECT_TRUE(tester.click(view, onIn));
    o = tester.overlay();
    EXPECT_EQ(o.termLevels[1], Level::Low);
    EXPECT_EQ(o.ledLit, (std::vector<bool>{false, false}));
    EXPECT_FALSE(
        tester.click(view, {view.pixelX(b.d.terms[1].x), view.pixelY(b.d.terms[1].y)}));  // an output

    corvessa::RecordingCanvas c;
    drawBoardOverlay(c, b.d, view, tester.overlay());
    std::vector<std::string> shown;
    for (const DrawOp& t : c.ofKind(DrawOp::Kind::Text)) shown.push_back(t.text);
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "0"}));
}

}  // namespace
}  // namespace lintrove

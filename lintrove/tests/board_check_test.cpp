// The rule check of a wired board, one finding per fault with the chip and pin named as the
// editor labels them, on small boards drawn for each fault.

#include "lintrove/model/board_check.h"
#include "board_boards.h"
#include "lintrove_test_util.h"

#include <gtest/gtest.h>

namespace lintrove {
namespace {

using testing::BoardBuilder;

std::vector<std::string> texts(const Diagram& d) {
    std::vector<std::string> out;
    for (const Finding& f : checkBoard(d)) out.push_back(f.text);
    return out;
}

TEST(BoardCheck, AWellWiredBoardHasNoFindings) {
    EXPECT_EQ(texts(testing::xorBoard()), std::vector<std::string>{});
    EXPECT_EQ(texts(testing::rippleCounterBoard()), std::vector<std::string>{});
    EXPECT_EQ(texts(testing::multiplexerBoard()), std::vector<std::string>{});
}

TEST(BoardCheck, AWireBesideItsPinLeavesTheInputOpen) {
    const std::vector<Finding> f = checkBoard(testing::xorBoard(true));
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].text, "Input 7400 pin 13 (4B) is left open (it reads high).");
    EXPECT_EQ(f[0].pins, (std::vector<PinRef>{{0, 13}}));
}

TEST(BoardCheck, OutputsWiredTogether) {
    BoardBuilder b;
    const int inv = b.chip("7404");
    b.wire(b.term(b.terminal("A")), b.pin(inv, 1));
    b.wire(b.term(b.terminal("B")), b.pin(inv, 3));
    b.wire(b.pin(inv, 2), b.pin(inv, 4));
    b.wire(b.pin(inv, 4), b.term(b.terminal("Y")));
    for (int pin : {5, 9, 11, 13}) b.toGnd(b.pin(inv, pin));
    const std::vector<Finding> f = checkBoard(b.d);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].text, "Outputs 7404 pin 2 (1Y) and 7404 pin 4 (2Y) are wired together.");
    EXPECT_EQ(f[0].pins, (std::vector<PinRef>{{0, 2}, {0, 4}}));
}

TEST(BoardCheck, ThreeStateOutputsMayShareANetWhenEnabledApart) {
    // Two 74251s with their Y outputs on one net: enabled by terminals of their own, or both by
    // one terminal.
    for (bool shared : {false, true}) {
        BoardBuilder b;
        const int m1 = b.chip("74251", 8, 16, 8);
        const int m2 = b.chip("74251", 8, 16, 8);
        for (int chip : {m1, m2})
            for (int pin : {1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15}) b.toGnd(b.pin(chip, pin));
        const int e1 = b.terminal("E1");
        b.wire(b.term(e1), b.pin(m1, 7));
        b.wire(shared ? b.term(e1) : b.term(b.terminal("E2")), b.pin(m2, 7));
        b.wire(b.pin(m1, 5), b.pin(m2, 5));
        b.wire(b.pin(m2, 5), b.term(b.terminal("Y")));
        EXPECT_EQ(texts(b.d),
                  shared ? std::vector<std::string>{"Outputs 74251 #1 pin 5 (Y) and 74251 #2 pin 5 (Y) are "
                                                    "wired together."}
                         : std::vector<std::string>{})
            << shared;
    }
}

TEST(BoardCheck, AMissingGroundAnOutputOnARailAndTheOtherFaults) {
    // A user chip typed as "7400" with its ground on pin 8: the part's pin 7 has no ground and
    // its output 3Y is grounded instead. Beside it a terminal wired to nothing.
    BoardBuilder b;
    const int c = b.chip("7400", 7, 14, 8);
    for (int pin : {1, 2, 4, 5, 9, 10, 12, 13}) b.toVcc(b.pin(c, pin));
    b.terminal("LOOSE");
    EXPECT_EQ(texts(b.d), (std::vector<std::string>{"7400 pin 7 (GND) is not connected to GND.",
                                                    "Output 7400 pin 8 (3Y) is tied to GND.",
                                                    "Terminal \"LOOSE\" is not wired."}));
    // Tying an output to +5 V as well, and a wire between the rails.
    b.toVcc(b.pin(c, 3));
    b.d.wires.push_back({{{10 * kFine, kFine}, {10 * kFine, BoardBuilder::kGndRow * kFine}}});
    EXPECT_EQ(texts(b.d), (std::vector<std::string>{
                              "7400 pin 7 (GND) is not connected to GND.",
                              "Output 7400 pin 3 (1Y) is tied to +5V.",
                              "Output 7400 pin 8 (3Y) is tied to +5V.",
                              "+5V is shorted to GND.",
                              "Terminal \"LOOSE\" is not wired.",
                          }));
}

TEST(BoardCheck, AResistorToARailKeepsAnInputFromBeingOpen) {
    BoardBuilder b;
    const int c = b.chip("7404");
    for (int pin : {3, 5, 9, 11, 13}) b.toGnd(b.pin(c, pin));
    b.d.comps.push_back(testing::component(kResistor, kUp, 42 * kFine, 50 * kFine, "4k7"));
    b.d.wires.push_back({{{42 * kFine, 39 * kFine}, {42 * kFine, 46 * kFine}}});
    EXPECT_EQ(texts(b.d), (std::vector<std::string>{"Input 7404 pin 1 (1A) is left open (it reads high)."}));
    b.d.wires.push_back({{{42 * kFine, 54 * kFine}, {42 * kFine, BoardBuilder::kGndRow * kFine}}});
    EXPECT_EQ(texts(b.d), std::vector<std::string>{});
}

}  // namespace
}  // namespace lintrove

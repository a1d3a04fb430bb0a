// The nets of a wired board: what wires join, the rails and the supply lines, and the listing
// with the labels the editor gives chips and pins.

#include "lintrove/model/board_nets.h"
#include "board_fixture.h"
#include "lintrove_test_util.h"

#include <gtest/gtest.h>

namespace lintrove {
namespace {

using testing::BoardBuilder;

constexpr int G = kFine;

WireLine line(std::initializer_list<std::pair<int, int>> gridPoints) {
    WireLine w;
    for (auto [x, y] : gridPoints) w.points.push_back({x * G, y * G});
    return w;
}

TEST(BoardNets, ListsTheNetsOfAnInverterBoardWithTheirTerminalsPinsAndLeads) {
    BoardBuilder b;
    const int chip = b.chip("7404");
    const int in = b.terminal("IN", true);
    b.wire(b.term(in), b.pin(chip, 1));
    // 1Y lights an LED through a resistor to ground.
    b.d.comps.push_back(testing::component(kLed, kDown, 48 * G, 50 * G, "RED"));
    b.d.comps.push_back(testing::component(kResistor, kDown, 60 * G, 50 * G, "330"));
    b.d.wires.push_back(line({{44, 39}, {44, 45}, {48, 45}, {48, 46}}));  // 1Y to the anode
    b.d.wires.push_back(line({{48, 54}, {48, 56}, {60, 56}, {60, 54}}));  // cathode to the resistor
    b.d.wires.push_back(
        line({{60, 46}, {60, 44}, {70, 44}, {70, BoardBuilder::kGndRow}}));  // resistor to GND
    const BoardNets nets = findNets(b.d);
    EXPECT_EQ(netListing(b.d, nets), (std::vector<std::string>{
                                         "+5V: 7404 pin 14 (VCC)",
                                         "GND: 7404 pin 7 (GND), Resistor \"330\" top lead",
                                         "N1: terminal \"IN\", 7404 pin 1 (1A)",
                                         "N2: 7404 pin 2 (1Y), LED \"RED\" anode",
                                         "N3: LED \"RED\" cathode, Resistor \"330\" bottom lead",
                                     }));
    EXPECT_EQ(nets.netOfPin(chip, 1), nets.termNet[static_cast<std::size_t>(in)]);
    EXPECT_NE(nets.netOfPin(chip, 3), nets.netOfPin(chip, 5));  // open pins stay apart
    EXPECT_EQ(nets.netOfPin(chip, 15), -1);
}

TEST(BoardNets, WiresJoinAtTheirEndsAndCornersOnly) {
    // Two terminals; a wire from the first, and a second wire whose point lands (or not) on it.
    struct Case {
        const char* what;
        WireLine second;
        bool joined;
    } cases[] = {
        {"an end on the other's segment (a T)", line({{20, 8}, {20, 5}, {30, 5}}), true},
        {"a corner on the other's segment", line({{30, 5}, {19, 5}, {19, 8}, {19, 11}}), true},
        {"an end on the other's corner", line({{14, 8}, {14, 5}, {30, 5}}), true},
        {"crossing without a point there", line({{20, 14}, {20, 5}, {30, 5}}), false},
        {"an end one grid unit beside the terminal", line({{24, 8}, {31, 8}, {31, 5}}), false},
        {"an end within half a grid unit of the terminal", line({{24, 8}, {30, 8}, {30, 5}}), true},
    };
    for (const Case& c : cases) {
        Diagram d;
        d.terms = {testing::terminal("A", 10 * G, 10 * G), testing::terminal("B", 30 * G, 5 * G)};
        d.wires = {line({{10, 10}, {14, 10}, {14, 8}}),
                   line({{14, 8}, {24, 8}, {24, 12}, {16, 12}, {16, 10}, {14, 10}})};
        d.wires.push_back(c.second);
        if (std::string(c.what).find("half") != std::string::npos)
            d.wires.back().points.back().x += G / 2 - 1;
        const BoardNets nets = findNets(d);
        EXPECT_EQ(nets.termNet[0] == nets.termNet[1], c.joined) << c.what;
    }
}

TEST(BoardNets, RailsJoinWhatTouchesTheirRowsAndTheSupplyLinesAreTheirs) {
    BoardBuilder b;
    const int chip = b.chip("7473", 7, 4, 11);  // Vcc on the bottom edge, GND on the top edge
    const int t = b.terminal("T");
    b.d.wires.push_back(
        line({{20, BoardBuilder::kBottomTermRow}, {20, 1}}));  // a wire corner on the +5 V rail
    BoardNets nets = findNets(b.d);
    EXPECT_EQ(nets.termNet[static_cast<std::size_t>(t)], nets.vccNet);
    EXPECT_EQ(nets.netOfPin(chip, 4), nets.vccNet);
    EXPECT_EQ(nets.netOfPin(chip, 11), nets.gndNet);
    EXPECT_FALSE(nets.railsShorted());
    // A wire whose corner lies on the Vcc pin's supply line below the chip joins the rail too.
    b.d.wires.push_back(line({{42, 39}, {42, 40}, {36, 40}}));
    nets = findNets(b.d);
    EXPECT_EQ(nets.netOfPin(chip, 1), nets.vccNet);
    // A wire from rail to rail shorts them.
    b.d.wires.push_back(line({{12, 1}, {12, BoardBuilder::kGndRow}}));
    EXPECT_TRUE(findNets(b.d).railsShorted());
}

TEST(BoardNets, ChipsSharingANameAreNumberedLeftToRight) {
    Diagram d;
    d.chips = {testing::chip("7400", 60 * G, 14 * G), testing::chip("7404", 40 * G, 14 * G),
               testing::chip("7400", 20 * G, 14 * G), testing::chip("74XXX", 80 * G, 14 * G, 8, 16, 8)};
    const auto labels = chipLabels(d);
    EXPECT_EQ(labels, (std::vector<std::string>{"7400 #2", "7404", "7400 #1", "74XXX"}));
    EXPECT_EQ(pinLabel(d, labels, {0, 3}), "7400 #2 pin 3 (1Y)");
    EXPECT_EQ(pinLabel(d, labels, {3, 5}), "74XXX pin 5");
    // A chip with a catalogue name but another pin count has no pin names.
    d.chips[1].pinPairs = 8;
    EXPECT_EQ(pinLabel(d, labels, {1, 1}), "7404 pin 1");
}

}  // namespace
}  // namespace lintrove

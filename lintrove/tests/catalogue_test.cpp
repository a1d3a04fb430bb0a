// The chip catalogue, the user chip's checks and the names the internal schematics are found by.

#include "lintrove/model/catalogue.h"
#include "lintrove/model/diagram.h"
#include "lintrove/model/schematics.h"

#include <gtest/gtest.h>

#include <set>

namespace lintrove {
namespace {

// Checks the catalogue's size and a few fixed entries. Entry 14, the 7473, has its supplies on
// pins 4 and 11 rather than at the corners. The list entry, the name and the preview can all
// differ: entry 24 is listed as "LM555" but named "555", and the 311 previews as "LM311". A name
// that is not in the catalogue gives index -1.
TEST(ChipCatalogue, TwentySixChipsInListOrderWithTheirSupplyPins) {
    const auto& cat = chipCatalogue();
    ASSERT_EQ(cat.size(), 26u);
    EXPECT_EQ(cat.front().listEntry, "7400");
    EXPECT_EQ(cat[14].name, "7473");
    EXPECT_EQ(cat[14].vccPin, 4);
    EXPECT_EQ(cat[14].gndPin, 11);
    EXPECT_EQ(cat[24].listEntry, "LM555");
    EXPECT_EQ(cat[24].name, "555");
    EXPECT_EQ(cat[24].gndPin, 1);
    EXPECT_EQ(cat[25].name, "311");
    EXPECT_EQ(cat[25].gndPin, 4);
    EXPECT_EQ(cat[25].preview, "LM311");
    EXPECT_EQ(catalogueIndex("74XXX"), -1);
    EXPECT_EQ(catalogueChip("74194")->preview, "LS194");
}

// For every chip, the pin names cover all 2 × pinPairs pins. The supply pins are named VCC and
// either GND or V-. Every gate pin lies in 1..2 × pinPairs and is neither a supply pin nor NC.
TEST(ChipCatalogue, EveryChipNamesAllItsPinsAndItsGatesUseOnlySignalPins) {
    for (const CatalogueChip& c : chipCatalogue()) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(static_cast<int>(c.pinNames.size()), 2 * c.pinPairs);
        EXPECT_EQ(pinName(c, c.vccPin), "VCC");
        EXPECT_TRUE(pinName(c, c.gndPin) == "GND" || pinName(c, c.gndPin) == "V-");
        // The set spans all of a chip's gates, so a pin may belong to only one gate of that chip,
        // whether as an input or an output.
        std::set<int> used;
        for (const GateUnit& g : c.gates) {
            std::vector<int> pins = g.inputs;
            pins.push_back(g.output);
            for (int p : pins) {
                EXPECT_GE(p, 1);
                EXPECT_LE(p, 2 * c.pinPairs);
                EXPECT_NE(p, c.vccPin);
                EXPECT_NE(p, c.gndPin);
                EXPECT_NE(pinName(c, p), "NC");
                // insert's second member is false when the pin was already seen, in this gate or
                // in an earlier one.
                EXPECT_TRUE(used.insert(p).second) << "pin " << p << " used twice";
            }
        }
    }
    // A chip with no gates, such as the 74151, passes the loop above without any gate checks. The
    // 74133 has a single gate with thirteen inputs.
    EXPECT_EQ(catalogueChip("7400")->gates.size(), 4u);
    EXPECT_EQ(catalogueChip("74133")->gates[0].inputs.size(), 13u);
    EXPECT_TRUE(catalogueChip("7414")->gates[0].schmitt);
    EXPECT_TRUE(catalogueChip("74151")->gates.empty());
}

// The pin count, VCC pin and GND pin as typed, then the expected messages in order, then the
// expected pinPairs, which is -1 when the pin count is not a number.
struct UserCase {
    const char* pins;
    const char* vcc;
    const char* gnd;
    std::vector<std::string> messages;
    int pairs;
};

class UserChip : public ::testing::TestWithParam<UserCase> {};

// All three checks run even after an earlier one fails, and their messages come in the order pin
// count, VCC, GND. The name is cut to ten characters, so "MY CHIP NAME" becomes "MY CHIP NA".
TEST_P(UserChip, ChecksRunAllThree) {
    const UserCase& u = GetParam();
    const UserChipCheck r = checkUserChip("MY CHIP NAME", u.pins, u.vcc, u.gnd);
    EXPECT_EQ(r.messages, u.messages);
    EXPECT_EQ(r.choice.pinPairs, u.pairs);
    EXPECT_EQ(r.choice.name, "MY CHIP NA");
}

// pinPairs is the count halved and rounded down, even when the count is rejected: "9" gives 4 with
// no error, "7" gives 3 with an error, "62" gives 31 with an error. A GND pin equal to VCC, a VCC
// pin of 17 on 16 pins, and a GND pin of 0 are each rejected.
INSTANTIATE_TEST_SUITE_P(
    Checks, UserChip,
    ::testing::Values(UserCase{"16", "16", "8", {}, 8}, UserCase{"9", "8", "4", {}, 4},
                      UserCase{"7", "6", "1", {kPinNumberError}, 3},
                      UserCase{"62", "1", "2", {kPinNumberError}, 31}, UserCase{"60", "60", "30", {}, 30},
                      UserCase{"16", "16", "16", {kGndPositionError}, 8},
                      UserCase{"16", "17", "0", {kVccPositionError, kGndPositionError}, 8},
                      UserCase{"x", "y", "z", {kPinNumberError, kVccPositionError, kGndPositionError}, -1}));

// The picture name is a letter for the scale (5 d, 7 a, 9 b, 11 c, and 3 none), then "s", then the
// chip name with a leading "74" dropped: "74112" at 5 gives "ds112", and "555" keeps its whole
// name. Lookups ignore case, so "AS555" is found.
TEST(SchematicPictures, PicturesAreFoundByScalePrefixAndNameWithoutRegardToCase) {
    EXPECT_EQ(internalPictureName("7400", 7), "as00");
    EXPECT_EQ(internalPictureName("74112", 5), "ds112");
    EXPECT_EQ(internalPictureName("555", 9), "bs555");
    EXPECT_EQ(internalPictureName("311", 11), "cs311");
    EXPECT_EQ(internalPictureName("7400", 3), "");
    EXPECT_EQ(internalPictureName("7", 7), "");
    EXPECT_TRUE(schematicPictureExists("AS555"));
    EXPECT_TRUE(schematicPictureExists("Cs260"));
    EXPECT_FALSE(schematicPictureExists(internalPictureName("74XXX", 7)));
    EXPECT_FALSE(schematicPictureExists("es00"));
    EXPECT_EQ(schematicPictureNames().size(), 104u);
    for (const std::string& n : schematicPictureNames()) EXPECT_TRUE(schematicPictureExists(n)) << n;
    // A picture covers its chip's body at its scale.
    EXPECT_EQ(schematicPictureSize("as00").x, 15 * 7 + 1);
    EXPECT_EQ(schematicPictureSize("cs151").y, 8 * 11 + 1);
}

// The label offset depends on both the component kind and its direction: a resistor facing up gets
// (20, -20), while an LED facing left gets (-20, -40).
TEST(ChipCatalogue, ComponentsAndDirectionsInListOrder) {
    EXPECT_EQ(componentNames(), (std::vector<std::string>{"Resistor", "Capacitor", "Diode", "LED", "XTAL"}));
    EXPECT_EQ(directionNames(), (std::vector<std::string>{"UP", "DOWN", "LEFT", "RIGHT"}));
    EXPECT_EQ(defaultLabelOffset(kResistor, kUp), (FinePoint{20, -20}));
    EXPECT_EQ(defaultLabelOffset(kCapacitor, kDown), (FinePoint{30, -20}));
    EXPECT_EQ(defaultLabelOffset(kLed, kLeft), (FinePoint{-20, -40}));
    EXPECT_EQ(defaultLabelOffset(kXtal, kRight), (FinePoint{-20, -50}));
}

}  // namespace
}  // namespace lintrove

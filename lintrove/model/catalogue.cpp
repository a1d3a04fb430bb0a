/*
 * Holds the fixed chip catalogue and answers lookups on it, checks the user chip's dialog fields,
 * and lists the component and direction names. buildCatalogue assembles each entry through chip()
 * from a pin-name table and, for plain gate chips, a gate list. Helpers let one pin layout serve
 * several gate kinds. chipCatalogue keeps the result in a function-local static, so every lookup
 * returns references into the same vector, which lives for the whole run. catalogueIndex and
 * catalogueChip search by stored name, and the first match wins. checkUserChip parses the texts
 * with fallbacks and collects every failing check rather than stopping at the first.
 */
#include "lintrove/model/catalogue.h"

#include "common/model/text_reader.h"

#include <climits>

namespace lintrove {

namespace {

using corvessa::GateKind;

// Quad two-input gates laid out as the 7400 (outputs on pins 3, 6, 8 and 11).
std::vector<GateUnit> quadLike7400(GateKind kind) {
    // Pin numbers are 1-based and index the pin-name table at pin - 1: output pin 3 is
    // kQuadPins[2], "1Y". This layout serves the NAND, AND, OR and XOR entries.
    return {{kind, {1, 2}, 3}, {kind, {4, 5}, 6}, {kind, {9, 10}, 8}, {kind, {12, 13}, 11}};
}
// Entry k - 1 names pin k: 14 names for the 7 pin pairs.
const std::vector<std::string> kQuadPins = {"1A", "1B", "1Y", "2A", "2B", "2Y", "GND",
                                            "3Y", "3A", "3B", "4Y", "4A", "4B", "VCC"};

// Six single-input gates; the schmitt flag is set on all of them, as the 7414 entry does, or on
// none.
std::vector<GateUnit> hexInverters(bool schmitt) {
    std::vector<GateUnit> g{{GateKind::Not, {1}, 2}, {GateKind::Not, {3}, 4},   {GateKind::Not, {5}, 6},
                            {GateKind::Not, {9}, 8}, {GateKind::Not, {11}, 10}, {GateKind::Not, {13}, 12}};
    for (GateUnit& u : g) u.schmitt = schmitt;
    return g;
}
const std::vector<std::string> kHexPins = {"1A", "1Y", "2A", "2Y", "3A", "3Y", "GND",
                                           "4Y", "4A", "5Y", "5A", "6Y", "6A", "VCC"};

// The first gate takes pin 13 as its third input, which is why "1C" sits at index 12 of
// kTriplePins.
std::vector<GateUnit> tripleThree(GateKind kind) {
    return {{kind, {1, 2, 13}, 12}, {kind, {3, 4, 5}, 6}, {kind, {9, 10, 11}, 8}};
}
const std::vector<std::string> kTriplePins = {"1A", "1B", "2A", "2B", "2C", "2Y", "GND",
                                              "3Y", "3A", "3B", "3C", "1Y", "1C", "VCC"};

// Pins 3 and 11 belong to no gate and are named "NC".
std::vector<GateUnit> dualFour(GateKind kind) {
    return {{kind, {1, 2, 4, 5}, 6}, {kind, {9, 10, 12, 13}, 8}};
}
const std::vector<std::string> kDualFourPins = {"1A", "1B", "NC", "1C", "1D", "1Y", "GND",
                                                "2Y", "2A", "2B", "NC", "2C", "2D", "VCC"};

// Index 6 is pin 7, the one buildCatalogue renames to "~OE" for the 74251 copy.
const std::vector<std::string> kMuxPins = {"D3", "D2", "D1", "D0", "Y",  "W",  "~G", "GND",
                                           "C",  "B",  "A",  "D7", "D6", "D5", "D4", "VCC"};
const std::vector<std::string> kCounterPins = {"B", "QB", "QA",  "~EN", "D/U",  "QC",  "QD", "GND",
                                               "D", "C",  "~LD", "M/M", "~RCO", "CLK", "A",  "VCC"};

// The braced list fills CatalogueChip's fields in declaration order, so it must follow that order:
// list entry, stored name, pin pairs, Vcc pin, Gnd pin, preview, title, pin names, gates. Gates
// default to empty for the chips that are not plain gates.
CatalogueChip chip(std::string entry, std::string name, int pairs, int vcc, int gnd, std::string preview,
                   std::string title, std::vector<std::string> pins, std::vector<GateUnit> gates = {}) {
    return {std::move(entry), std::move(name), pairs,           vcc, gnd, std::move(preview),
            std::move(title), std::move(pins), std::move(gates)};
}

// The entry order here is the dialog's list order, and catalogueIndex returns positions in it. In
// the last two entries the list entry differs from the stored name: catalogueChip("555") finds the
// timer, but "LM555" finds nothing. The 7473 has Vcc on pin 4 and Gnd on pin 11, unlike the other
// 14-pin chips.
std::vector<CatalogueChip> buildCatalogue() {
    std::vector<std::string> muxOe = kMuxPins;
    muxOe[6] = "~OE";
    return {
        chip("7400", "7400", 7, 14, 7, "LS00", "Quad 2-input NAND", kQuadPins, quadLike7400(GateKind::Nand)),
        chip("7402", "7402", 7, 14, 7, "LS02", "Quad 2-input NOR",
             {"1Y", "1A", "1B", "2Y", "2A", "2B", "GND", "3A", "3B", "3Y", "4A", "4B", "4Y", "VCC"},
             {{GateKind::Nor, {2, 3}, 1},
              {GateKind::Nor, {5, 6}, 4},
              {GateKind::Nor, {8, 9}, 10},
              {GateKind::Nor, {11, 12}, 13}}),
        chip("7404", "7404", 7, 14, 7, "LS04", "Hex inverter", kHexPins, hexInverters(false)),
        chip("7408", "7408", 7, 14, 7, "LS08", "Quad 2-input AND", kQuadPins, quadLike7400(GateKind::And)),
        chip("7410", "7410", 7, 14, 7, "LS10", "Triple 3-input NAND", kTriplePins,
             tripleThree(GateKind::Nand)),
        chip("7411", "7411", 7, 14, 7, "LS11", "Triple 3-input AND", kTriplePins, tripleThree(GateKind::And)),
        chip("7414", "7414", 7, 14, 7, "LS14", "Hex Schmitt-trigger inverter", kHexPins, hexInverters(true)),
        chip("7420", "7420", 7, 14, 7, "LS20", "Dual 4-input NAND", kDualFourPins, dualFour(GateKind::Nand)),
        chip("7421", "7421", 7, 14, 7, "LS21", "Dual 4-input AND", kDualFourPins, dualFour(GateKind::And)),
        chip("7427", "7427", 7, 14, 7, "LS27", "Triple 3-input NOR", kTriplePins, tripleThree(GateKind::Nor)),
        chip("7430", "7430", 7, 14, 7, "LS30", "8-input NAND",
             {"A", "B", "C", "D", "E", "F", "GND", "Y", "NC", "NC", "G", "H", "NC", "VCC"},
             {{GateKind::Nand, {1, 2, 3, 4, 5, 6, 11, 12}, 8}}),
        chip("7432", "7432", 7, 14, 7, "LS32", "Quad 2-input OR", kQuadPins, quadLike7400(GateKind::Or)),
        chip("7442", "7442", 8, 16, 8, "LS42", "BCD to decimal decoder",
             {"~0", "~1", "~2", "~3", "~4", "~5", "~6", "GND", "~7", "~8", "~9", "D", "C", "B", "A", "VCC"}),
        chip("7447", "7447", 8, 16, 8, "LS47", "BCD to 7-segment decoder/driver",
             {"B", "C", "~LT", "~BI", "~RBI", "D", "A", "GND", "~e", "~d", "~c", "~b", "~a", "~g", "~f",
              "VCC"}),
        chip("7473", "7473", 7, 4, 11, "LS73", "Dual J-K flip-flop with clear",
             {"1CK", "~1CL", "1K", "VCC", "2CK", "~2CL", "2J", "~2Q", "2Q", "2K", "GND", "1Q", "~1Q", "1J"}),
        chip("7486", "7486", 7, 14, 7, "LS86", "Quad 2-input XOR", kQuadPins, quadLike7400(GateKind::Xor)),
        chip("74112", "74112", 8, 16, 8, "LS112", "Dual J-K flip-flop with preset and clear",
             {"1CK", "1K", "1J", "~1PR", "1Q", "~1Q", "~2Q", "GND", "2Q", "~2PR", "2J", "2K", "2CK", "~2CL",
              "~1CL", "VCC"}),
        chip("74133", "74133", 8, 16, 8, "LS133", "13-input NAND",
             {"A", "B", "C", "D", "E", "F", "G", "GND", "Y", "H", "I", "J", "K", "L", "M", "VCC"},
             {{GateKind::Nand, {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15}, 9}}),
        chip("74151", "74151", 8, 16, 8, "LS151", "8-to-1 multiplexer", kMuxPins),
        chip("74190", "74190", 8, 16, 8, "LS190", "Up/down decade counter", kCounterPins),
        chip("74191", "74191", 8, 16, 8, "LS191", "Up/down binary counter", kCounterPins),
        chip("74194", "74194", 8, 16, 8, "LS194", "4-bit bidirectional shift register",
             {"~CLR", "SR", "A", "B", "C", "D", "SL", "GND", "S0", "S1", "CLK", "QD", "QC", "QB", "QA",
              "VCC"}),
        chip("74251", "74251", 8, 16, 8, "LS251", "8-to-1 multiplexer, 3-state", muxOe),
        chip("74260", "74260", 7, 14, 7, "LS260", "Dual 5-input NOR",
             {"1A", "1B", "1C", "2A", "1Y", "2Y", "GND", "2B", "2C", "2D", "2E", "1D", "1E", "VCC"},
             {{GateKind::Nor, {1, 2, 3, 12, 13}, 5}, {GateKind::Nor, {4, 8, 9, 10, 11}, 6}}),
        chip("LM555", "555", 4, 8, 1, "LM555", "Timer",
             {"GND", "TR", "OUT", "~R", "CV", "THR", "DIS", "VCC"}),
        chip("LM311", "311", 4, 8, 4, "LM311", "Voltage comparator",
             {"GND", "IN+", "IN-", "V-", "BAL", "STRB", "OUT", "VCC"}),
    };
}

// The parsed value is range-checked before narrowing: "12" gives 12, while "x" or a value beyond
// int gives fallback.
int numberOr(const std::string& text, int fallback) {
    const auto v = corvessa::parseDecimal(text);
    if (!v || *v < INT_MIN || *v > INT_MAX) return fallback;
    return static_cast<int>(*v);
}

}  // namespace

const std::vector<CatalogueChip>& chipCatalogue() {
    // Built on the first call only; C++ makes this static's initialisation happen once even with
    // concurrent first calls.
    static const std::vector<CatalogueChip> catalogue = buildCatalogue();
    return catalogue;
}

// A linear scan over the stored names, not the list entries; -1 when none matches.
int catalogueIndex(const std::string& name) {
    const auto& cat = chipCatalogue();
    for (std::size_t i = 0; i < cat.size(); ++i)
        if (cat[i].name == name) return static_cast<int>(i);
    return -1;
}

const CatalogueChip* catalogueChip(const std::string& name) {
    const int i = catalogueIndex(name);
    return i < 0 ? nullptr : &chipCatalogue()[static_cast<std::size_t>(i)];
}

std::string pinName(const CatalogueChip& chip, int pin) {
    // For a 14-pin chip, pins 0 and 15 give "", and pin 1 gives entry 0.
    if (pin < 1 || pin > static_cast<int>(chip.pinNames.size())) return {};
    return chip.pinNames[static_cast<std::size_t>(pin - 1)];
}

ChipChoice catalogueChoice(const CatalogueChip& chip) {
    return {chip.pinPairs, chip.vccPin, chip.gndPin, chip.name};
}

UserChipCheck checkUserChip(const std::string& name, const std::string& pins, const std::string& vcc,
                            const std::string& gnd) {
    UserChipCheck r;
    // The pin count is halved toward zero: "16" gives 8 pairs and "15" gives 7. A text that is no
    // number gives -2 / 2 = -1, which fails the range check below.
    r.choice.pinPairs = numberOr(pins, -2) / 2;
    r.choice.vccPin = numberOr(vcc, -2);
    r.choice.gndPin = numberOr(gnd, -2);
    r.choice.name = name.substr(0, 10);
    // This count, not the typed one, bounds the supply pins: typing "15" allows Vcc only up to 14.
    // With invalid pairs the count is 0 or negative, so both supply checks fail too. Pins "x"
    // gives all three messages.
    const int count = 2 * r.choice.pinPairs;
    if (r.choice.pinPairs < 4 || r.choice.pinPairs > 30) r.messages.push_back(kPinNumberError);
    if (r.choice.vccPin < 1 || r.choice.vccPin > count) r.messages.push_back(kVccPositionError);
    // Gnd fails on the same pin as Vcc, even when Vcc itself also failed.
    if (r.choice.gndPin < 1 || r.choice.gndPin > count || r.choice.gndPin == r.choice.vccPin)
        r.messages.push_back(kGndPositionError);
    return r;
}

// Position i holds kind i + 1, matching ComponentKind from kResistor = 1 to kXtal = 5.
const std::vector<std::string>& componentNames() {
    static const std::vector<std::string> names = {"Resistor", "Capacitor", "Diode", "LED", "XTAL"};
    return names;
}

// Position i holds direction tag i + 1, matching Direction from kUp = 1 to kRight = 4.
const std::vector<std::string>& directionNames() {
    static const std::vector<std::string> names = {"UP", "DOWN", "LEFT", "RIGHT"};
    return names;
}

}  // namespace lintrove

#pragma once
// The wiring diagram: chips in one row between the +5 V rail and the ground rail, components,
// terminals and wire joiners, wires and free texts, with the two header values. Positions are in
// fine units: 31185 of them make one grid unit, so a pixel at any of the five scales (3, 5, 7, 9
// or 11 pixels per grid unit) is a whole number of fine units.

#include <string>
#include <vector>

namespace lintrove {

inline constexpr int kFine = 31185;  // fine units per grid unit

inline constexpr int kDefaultGndRow = 35;
inline constexpr int kDefaultChipRow = 14;
inline constexpr int kVccRow = 1;  // the +5 V rail is always on this grid row

inline constexpr int kNameLength = 10;  // chip names, component values, terminal names
inline constexpr int kTextLength = 100;
inline constexpr int kMaxWirePoints = 20;

// Fonts of component values, terminal names and texts.
inline constexpr int kTimesFont = 1;
inline constexpr int kSymbolFont = 2;

// A wire joiner is a terminal with this name: "DOT" and the bytes 0xB5 0xBC 0xBE.
inline constexpr const char* kJoinerName = "DOT\xB5\xBC\xBE";

// A point or a size in fine units.
struct FinePoint {
    int x = 0, y = 0;
    friend bool operator==(const FinePoint&, const FinePoint&) = default;
};

struct WireChip {
    int x = 0;  // left edge of the body
    int y = 0;  // top edge of the body (the chip row)
    int pinPairs = 7;
    int vccPin = 14;
    int gndPin = 7;
    std::string name;
    friend bool operator==(const WireChip&, const WireChip&) = default;
};

enum ComponentKind { kResistor = 1, kCapacitor = 2, kDiode = 3, kLed = 4, kXtal = 5 };
enum Direction { kUp = 1, kDown = 2, kLeft = 3, kRight = 4 };

struct WireComp {
    int x = 0, y = 0;              // centre
    int labelDx = 0, labelDy = 0;  // value text, tenths of a grid unit from the centre
    int kind = kResistor;
    int direction = kUp;
    int valueFont = kTimesFont;
    std::string value;
    // UP and DOWN lie vertically, LEFT and RIGHT horizontally (a number outside 1..4 as UP).
    bool vertical() const { return direction != kLeft && direction != kRight; }
    friend bool operator==(const WireComp&, const WireComp&) = default;
};

// A terminal, or a wire joiner (see isJoiner).
struct WireTerm {
    int x = 0, y = 0;      // centre
    int labelDx = -31185;  // name, fine units from the centre
    int labelDy = -165912;
    int nameFont = kTimesFont;
    std::string name;
    bool isJoiner() const { return name == kJoinerName; }
    friend bool operator==(const WireTerm&, const WireTerm&) = default;
};

struct WireLine {
    std::vector<FinePoint> points;  // 1..20; consecutive points differ in one coordinate
    friend bool operator==(const WireLine&, const WireLine&) = default;
};

struct WireText {
    int x = 0, y = 0;  // top left
    int font = kTimesFont;
    std::string text;
    friend bool operator==(const WireText&, const WireText&) = default;
};

struct Diagram {
    int gndRow = kDefaultGndRow;
    int chipRow = kDefaultChipRow;
    std::vector<WireChip> chips;
    std::vector<WireComp> comps;
    std::vector<WireTerm> terms;  // terminals and joiners, in creation order
    std::vector<WireLine> wires;
    std::vector<WireText> texts;

    // Holds a chip, component, terminal (or joiner) or text: what makes a picture worth copying.
    bool hasItems() const { return !chips.empty() || !comps.empty() || !terms.empty() || !texts.empty(); }
    bool empty() const { return !hasItems() && wires.empty(); }
    friend bool operator==(const Diagram&, const Diagram&) = default;
};

// A new component's value label offset: (20, -20) lying vertically (30 across for a capacitor or a
// crystal), (-20, -40) lying horizontally (-50 up for a capacitor or a crystal).
FinePoint defaultLabelOffset(int kind, int direction);

// A new wire joiner at a centre.
WireTerm makeJoiner(int x, int y);

// The kinds of item, and one item of a diagram.
enum class ItemKind { None, Chip, Comp, Term, Wire, Text };
struct ItemRef {
    ItemKind kind = ItemKind::None;
    int index = -1;
    bool valid() const { return kind != ItemKind::None && index >= 0; }
    friend bool operator==(const ItemRef&, const ItemRef&) = default;
};

// Whether ref names an item the diagram holds.
bool holds(const Diagram& d, ItemRef ref);

}  // namespace lintrove

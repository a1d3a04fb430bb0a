#pragma once
// The chips and components a diagram offers: the 26 catalogue chips with their pins and, for the
// gate chips, their gates (what each chip is, kept apart from how it is drawn), the user chip and
// its checks, and the five kinds of component with their four directions.

#include "common/model/gate_symbols.h"

#include <string>
#include <vector>

namespace lintrove {

// One gate of a gate chip: its kind, its input pins and its output pin.
struct GateUnit {
    corvessa::GateKind kind = corvessa::GateKind::Nand;
    std::vector<int> inputs;
    int output = 0;
    bool schmitt = false;  // a Schmitt-trigger input (7414)
};

struct CatalogueChip {
    std::string listEntry;  // the entry of "CHIP NUMBER:"
    std::string name;       // the name stored in the diagram
    int pinPairs = 7;
    int vccPin = 14;
    int gndPin = 7;
    std::string preview;                // the preview picture's name
    std::string title;                  // what the chip is
    std::vector<std::string> pinNames;  // pin 1 first; "NC" for a pin with no connection
    std::vector<GateUnit> gates;        // empty for the chips that are not plain gates
};

// The catalogue in the order of the dialog's list.
const std::vector<CatalogueChip>& chipCatalogue();
// The entry whose stored name is name; nullptr for a user chip.
const CatalogueChip* catalogueChip(const std::string& name);
// The index of that entry in the list, -1 when there is none.
int catalogueIndex(const std::string& name);
// The name of pin (1-based) of a catalogue chip; "" outside its pins.
std::string pinName(const CatalogueChip& chip, int pin);

// The dialog's last entry and the user chip's defaults.
inline constexpr const char* kUserEntry = "*User*";
inline constexpr const char* kUserDefaultName = "74XXX";
inline constexpr const char* kUserPreview = "USER";
inline constexpr int kUserDefaultPins = 16;
inline constexpr int kUserDefaultVcc = 16;
inline constexpr int kUserDefaultGnd = 8;

inline constexpr const char* kPinNumberError = "Error in Pin Number!";
inline constexpr const char* kVccPositionError = "Error in Vcc Position!";
inline constexpr const char* kGndPositionError = "Error in Gnd Position!";

// What the chip dialog returns.
struct ChipChoice {
    int pinPairs = 7;
    int vccPin = 14;
    int gndPin = 7;
    std::string name;
    friend bool operator==(const ChipChoice&, const ChipChoice&) = default;
};

ChipChoice catalogueChoice(const CatalogueChip& chip);

// The user chip's checks on the four boxes' texts: every failing check's message, in order, and
// the values taken (pin pairs = the pin count divided by 2 toward zero, a text that is no number
// counting as -2; the name cut to 10 characters).
struct UserChipCheck {
    std::vector<std::string> messages;
    ChipChoice choice;
    bool ok() const { return messages.empty(); }
};
UserChipCheck checkUserChip(const std::string& name, const std::string& pins, const std::string& vcc,
                            const std::string& gnd);

// The components of the list "COMPONENT:" (kind = index + 1) and the directions (tags 1..4).
const std::vector<std::string>& componentNames();
const std::vector<std::string>& directionNames();

// What the component dialog returns.
struct CompChoice {
    int kind = 1;
    int direction = 1;
    std::string value;
    int valueFont = 1;
    friend bool operator==(const CompChoice&, const CompChoice&) = default;
};

}  // namespace lintrove

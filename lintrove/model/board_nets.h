#pragma once
// The nets of a wired board: which chip pins, terminals, joiners and component leads are joined by
// the wires and the rails. A wire joins what lies on its ends and corners (a pin at its wire point
// or inside its square, a terminal, joiner or lead end within half a grid unit, a rail on its row),
// a terminal, joiner or lead end drawn on a rail's row touches the rail,
// and two wires join where an end or corner of one lies on the other. Each chip's supply lines, as
// the editor draws them, are wires of the rails from its Vcc and GND pins.

#include "lintrove/model/diagram.h"

#include <array>
#include <string>
#include <vector>

namespace lintrove {

// Chips with more pins than this (read from a file) are left without pins.
inline constexpr int kMostBoardPins = 60;

// The pins a chip has on the board: all of them (counted wide, `pinCount`), or none when it claims
// more than the board takes.
int boardPinCount(const WireChip& chip);

struct PinRef {
    int chip = 0;
    int pin = 0;  // 1-based
    friend bool operator==(const PinRef&, const PinRef&) = default;
};

struct LeadRef {
    int comp = 0;
    int end = 0;  // 0: the lead up or left, 1: down or right
    friend bool operator==(const LeadRef&, const LeadRef&) = default;
};

struct Net {
    bool vcc = false;  // holds the +5 V rail
    bool gnd = false;  // holds the ground rail
    std::vector<PinRef> pins;
    std::vector<int> terms;  // terminals, joiners left out
    std::vector<int> joiners;
    std::vector<LeadRef> leads;
    std::vector<int> wires;
    // What the net joins besides wires and joiners.
    int attachments() const {
        return static_cast<int>(pins.size() + terms.size() + leads.size()) + (vcc ? 1 : 0) + (gnd ? 1 : 0);
    }
};

struct BoardNets {
    std::vector<Net> nets;  // the rails' nets first, then by the first pin, terminal or lead on each
    std::vector<std::vector<int>> pinNet;     // [chip][pin - 1]; empty for a chip without pins
    std::vector<int> termNet;                 // per terminal or joiner
    std::vector<std::array<int, 2>> leadNet;  // per component
    std::vector<int> wireNet;                 // per wire
    int vccNet = 0;
    int gndNet = 0;

    // -1 for a pin the chip does not have.
    int netOfPin(int chip, int pin) const;
    bool railsShorted() const { return vccNet == gndNet; }
};

BoardNets findNets(const Diagram& d);

// ---- names, as the editor labels things

// Each chip's label: its name, with "#k" counted left to right when several chips share it.
std::vector<std::string> chipLabels(const Diagram& d);
// "7400 pin 3 (1Y)"; the pin's name only where the catalogue knows it.
std::string pinLabel(const Diagram& d, const std::vector<std::string>& chipLabels, PinRef pin);
// "terminal \"A\"", or for a terminal without a name "terminal at column 4, row 27".
std::string terminalLabel(const WireTerm& t);
// "Resistor \"330\" left lead"; a diode's or LED's leads are its anode and cathode.
std::string leadLabel(const WireComp& c, int end);
// The lead end that is the anode of a diode or LED (the triangle points to the cathode).
int anodeEnd(const WireComp& c);

// One line per net that joins something: "+5V: ...", "GND: ...", then "N1: ...", naming the
// terminals, pins and leads on each. Nets of a single pin or lead are left out.
std::vector<std::string> netListing(const Diagram& d, const BoardNets& nets);

}  // namespace lintrove

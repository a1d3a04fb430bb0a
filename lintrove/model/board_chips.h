#pragma once
// What the catalogue's logic chips do, written from the public function tables of the parts: the
// kind of each pin and, for a chip in a given state, the levels its outputs drive. Gates,
// decoders and multiplexers are combinational; the flip-flops, counters and the shift register
// keep a state that clock edges and asynchronous inputs change. The timer, the comparator and
// user chips are opaque: their outputs drive an unknown level.

#include "lintrove/model/diagram.h"

#include <memory>
#include <string>
#include <vector>

namespace lintrove {

// A level on a pin or a net: low, high, unknown (conflict, oscillation, an opaque driver) or not
// driven at all (a tri-state or open-collector output that is off; a net with no driver).
enum class Level : unsigned char { Low, High, Unknown, Off };

inline Level levelOf(bool high) {
    return high ? Level::High : Level::Low;
}
char levelChar(Level l);  // '0', '1', 'X', 'Z'

enum class PinKind : unsigned char {
    NoConnection,
    Supply,         // the catalogue's Vcc or GND pin
    Input,          // a TTL input: left open it reads high
    PullUpInput,    // an input with its own pull-up (the 7447's blanking input): open is fine
    Output,         // a totem-pole output
    TriState,       // drives or is off (74251)
    OpenCollector,  // drives low or is off (7447)
    Analog,         // a timer's or comparator's input: neither drives nor needs a level
    Opaque          // may drive an unknown level (a timer's output, any pin of a user chip)
};

bool isOutput(PinKind k);  // Output, TriState, OpenCollector

// Pin levels of one chip: index 0 unused, pin p at index p.
using PinLevels = std::vector<Level>;

// One placed chip's behaviour and state.
class ChipLogic {
public:
    virtual ~ChipLogic() = default;
    // The levels the outputs drive (other pins are left as they are) from the levels read at the
    // inputs; an input reads Unknown or a definite level (an open input is passed in as High).
    virtual void drive(const PinLevels& in, PinLevels& out) const = 0;
    // Applies asynchronous inputs and the clock edges since the last call; true when the state
    // changed. The first call only notes the clock levels.
    virtual bool update(const PinLevels&) { return false; }
    virtual bool sequential() const { return false; }
    virtual std::unique_ptr<ChipLogic> clone() const = 0;
};

// The pin kinds of a chip as placed: the catalogue chip's when its name and pin count match it,
// otherwise every pin opaque but the stored supply pins.
std::vector<PinKind> pinKinds(const WireChip& chip);
// The catalogue's supply pins of a chip (its stored ones for a user chip).
int supplyPin(const WireChip& chip, bool vcc);
// The behaviour of a chip as placed; nullptr for an opaque chip.
std::unique_ptr<ChipLogic> chipLogic(const WireChip& chip);
// True for the flip-flops, counters and the shift register.
bool isSequentialChip(const std::string& name);

}  // namespace lintrove

#pragma once
// The circuit test run before every start ("&Test Circuit"): every item with inputs must have the
// ones its rule needs connected; each failure names the item and the short text drawn beside it.

#include "vantrel/model/circuit.h"

#include <string>
#include <vector>

namespace vantrel {

inline constexpr const char* kNoInputs = "No Inputs";
inline constexpr const char* kInvalidInputs = "Invalid Inputs";
inline constexpr const char* kWrongInputs = "Wrong Inputs";

struct TestFailure {
    ItemRef item;
    std::string
        kind;  // gate, flipflop, output, sound, hexdisplay, mux, demux, encoder, random, counter, portout
    int number = 1;    // the item's number; 1 for single devices
    std::string text;  // "No Inputs", "Invalid Inputs" or "Wrong Inputs"
    friend bool operator==(const TestFailure&, const TestFailure&) = default;
};

// The failures in item order (gates, flip-flops with one per missing pin, outputs, then the
// devices); empty when the circuit passes.
std::vector<TestFailure> testCircuit(const Circuit& c);

// How each kind of pin counts as connected.
inline bool gatePinConnected(const SignalRef& r) {
    return r.id >= 1;
}
inline bool flipFlopPinConnected(const SignalRef& r) {
    return r.id != 0;
}
inline bool pinConnected(const SignalRef& r) {
    return r.id != 0 && r.kind != 0;
}
// The decoder's, random generator's and counter's inputs also need their wire.
inline bool wiredPinConnected(const SignalRef& r) {
    return r.id != 0 && r.kind != 0 && r.wire != 0;
}

}  // namespace vantrel

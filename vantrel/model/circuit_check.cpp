/*
 * Checks each item's input pins against the rule for its kind and collects a failure for each item
 * that breaks it. Flip-flops are the exception and give one failure per missing pin. The pin tests
 * differ by kind: gates need an id of 1 or more, and flip-flops take any nonzero id, so rail ties
 * of -1 and -2 pass. Outputs and most devices need both id and kind, while the decoder, random
 * generator and counter also need a wire number. Failures follow list order: gates, flip-flops,
 * outputs, then the devices, which report index 0 and number 1.
 */
#include "vantrel/model/circuit_check.h"

#include <algorithm>

namespace vantrel {

namespace {

// True when every pin in the fixed array passes the given test; the devices whose pins must all be
// connected use it.
template <class Pins, class Connected>
bool all(const Pins& pins, Connected connected) {
    return std::all_of(pins.begin(), pins.end(), connected);
}

}  // namespace

std::vector<TestFailure> testCircuit(const Circuit& c) {
    std::vector<TestFailure> f;
    for (std::size_t i = 0; i < c.gates.size(); ++i) {
        const SimGate& g = c.gates[i];
        // Counts only pins with a positive id, so a pin holding a negative id does not count for a
        // gate.
        const auto n = std::count_if(g.inputs.begin(), g.inputs.end(), gatePinConnected);
        bool ok = true;
        // For example, an AND gate with one connected pin gives n = 1, fails the 2..4 rule and
        // reports "Invalid Inputs".
        switch (g.type) {
            case kNot:
            case kBuf:
                ok = n == 1;
                break;
            case kXor:
            case kXnor:
                ok = n == 2;
                break;
            case kAnd:
            case kOr:
            case kNand:
            case kNor:
                ok = n >= 2 && n <= 4;
                break;
            default:
                break;  // a type outside 1..8 has no rule
        }
        // Zero connected pins reports "No Inputs"; any other wrong count reports "Invalid Inputs".
        if (!ok) f.push_back({{ItemKind::Gate, i}, "gate", g.number, n == 0 ? kNoInputs : kInvalidInputs});
    }
    for (std::size_t i = 0; i < c.flipFlops.size(); ++i) {
        const SimFlipFlop& ff = c.flipFlops[i];
        // Clear, clock and J are needed in every mode, and K only in JK mode. A data flip-flop
        // with nothing wired therefore adds three failures for the same item.
        std::vector<const SignalRef*> needed{&ff.clr, &ff.clk, &ff.j};
        if (ff.mode == kModeJK) needed.push_back(&ff.k);
        for (const SignalRef* p : needed)
            if (!flipFlopPinConnected(*p))
                f.push_back({{ItemKind::FlipFlop, i}, "flipflop", ff.number, kNoInputs});
    }
    for (std::size_t i = 0; i < c.outputs.size(); ++i) {
        if (!pinConnected(c.outputs[i].source))
            f.push_back({{ItemKind::Output, i}, "output", c.outputs[i].number, kNoInputs});
    }
    // Single devices are reported with index 0 and number 1.
    auto device = [&](ItemKind kind, const char* name, bool ok, const char* text) {
        if (!ok) f.push_back({{kind, 0}, name, 1, text});
    };
    if (c.sound) device(ItemKind::Sound, "sound", pinConnected(c.sound->input), kNoInputs);
    if (c.hexDisplay)
        device(ItemKind::HexDisplay, "hexdisplay", all(c.hexDisplay->inputs, pinConnected), kWrongInputs);
    if (c.mux)
        device(ItemKind::Mux, "mux", all(c.mux->data, pinConnected) && all(c.mux->select, pinConnected),
               kWrongInputs);
    if (c.demux)
        device(ItemKind::Demux, "demux", pinConnected(c.demux->data) && all(c.demux->select, pinConnected),
               kWrongInputs);
    if (c.encoder) {
        const auto& in = c.encoder->inputs;
        // Only the first inputCount pins are tested, so a 3-bit decoder passes with input 4
        // unwired.
        const bool ok = std::all_of(in.begin(), in.begin() + c.encoder->inputCount(), wiredPinConnected);
        device(ItemKind::Encoder, "encoder", ok, kWrongInputs);
    }
    if (c.random) device(ItemKind::Random, "random", wiredPinConnected(c.random->clock), kWrongInputs);
    if (c.counter) {
        const auto& k = *c.counter;
        device(ItemKind::Counter, "counter",
               wiredPinConnected(k.clk) && wiredPinConnected(k.clr) && wiredPinConnected(k.upDownPin),
               kWrongInputs);
    }
    if (c.portOutput)
        device(ItemKind::PortOutput, "portout", all(c.portOutput->inputs, pinConnected), kWrongInputs);
    return f;
}

}  // namespace vantrel

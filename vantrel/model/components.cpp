/*
 * Implements the per-tick rules declared in components.h. Gates fold their connected input values
 * through their family's step and invert the result afterwards. The flip-flop and counter change
 * only on a falling clock edge (previous level 1, clock now 0), and clear is applied after that.
 * The decoder, multiplexer, hex and port helpers pack input levels into numbers. signalValue
 * resolves a reference to the value the engine published for the item it names.
 */
#include "vantrel/model/components.h"

namespace vantrel {

GateFamily gateFamily(int type) {
    switch (type) {
        case kAnd:
        case kNand:
            return GateFamily::And;
        case kOr:
        case kNor:
            return GateFamily::Or;
        case kXor:
        case kXnor:
            return GateFamily::Xor;
        default:
            return GateFamily::First;  // NOT, BUF and types outside 1..8 take their first input
    }
}

bool gateInverts(int type) {
    return type == kNot || type == kNand || type == kNor || type == kXnor;
}

int gateInputLimit(int type) {
    switch (type) {
        case kNot:
        case kBuf:
            return 1;
        case kXor:
        case kXnor:
            return 2;
        default:
            return 4;
    }
}

// Starts from the first value and folds in the rest; for NAND with 1, 1, 0 the AND fold gives 1,
// then 0, and the inversion makes it 1. The First family looks only at values[0], so NOT of 1
// gives 0.
int gateOutput(int type, const int* values, int count) {
    if (count <= 0) return -1;
    int r = values[0];
    switch (gateFamily(type)) {
        case GateFamily::And:
            for (int i = 1; i < count; ++i) r = andStep(r, values[i]);
            break;
        case GateFamily::Or:
            for (int i = 1; i < count; ++i) r = orStep(r, values[i]);
            break;
        case GateFamily::Xor:
            for (int i = 1; i < count; ++i) r = xorStep(r, values[i]);
            break;
        case GateFamily::First:
            break;
    }
    return gateInverts(type) ? gateInvert(r) : r;
}

// Toggle mode makes K equal J, so J = 1 toggles and J = 0 holds. Any mode other than toggle and JK
// treats J as D and gives K its complement.
FlipFlopStep flipFlopStep(int mode, int q, int prevClock, int j, int k, int clk, int clr) {
    int next = q;
    if (mode == kModeToggle) {
        k = j;
    } else if (mode != kModeJK) {
        k = j != kLow ? kLow : kHigh;  // data: an unknown D gives J = 3, K = 0 and keeps Q
    }
    // Only a falling edge changes Q; a rising or steady clock, or J = K = 0, keeps it.
    if (prevClock == kHigh && clk == kLow) {
        if (j == kLow && k == kHigh) {
            next = kLow;
        } else if (j == kHigh && k == kLow) {
            next = kHigh;
        } else if (j == kHigh && k == kHigh) {
            // An unknown Q stays unknown rather than toggling.
            if (isLevel(q)) next = q ^ 1;
        }
    }
    // Clear at 0 overrides the clocked result whatever the clock does.
    if (clr == kLow) next = kLow;
    // The clock level is returned so the next tick can detect the edge.
    return {next, clk};
}

// Counting down from 0 wraps to 15, which decimal mode then caps at 9. Counting up from 9 in
// decimal mode gives 10, which becomes 0. An unknown U/D leaves the count as it is.
CounterStep counterStep(bool decimal, int count, int prevClock, int upDownValue, int clk, int clr) {
    int next = count;
    if (prevClock == kHigh && clk == kLow) {
        if (upDownValue == kLow) {
            next = count - 1;
            if (next < 0) next = 15;
            if (decimal && next > 9) next = 9;
        } else if (upDownValue == kHigh) {
            next = count + 1;
            if (next > 15) next = 0;
            if (decimal && next > 9) next = 0;
        }
    }
    if (clr == kLow) {
        next = 0;
    } else if (clr != kHigh) {
        next = count;
    }
    return {upDownValue, next, clk};
}

// Reads from the last input down, so input 1 ends up least significant; inputs 1..3 = 1, 0, 1 give
// 5. No inputs give 0.
int decoderValue(const int* inputs, int count) {
    int value = 0;
    for (int i = count - 1; i >= 0; --i) {
        if (!isLevel(inputs[i])) return -1;
        value = value * 2 + inputs[i];
    }
    return value;
}

int selectNumber(const std::array<int, 3>& s) {
    if (!isLevel(s[0]) || !isLevel(s[1]) || !isLevel(s[2])) return -1;
    return s[2] * 4 + s[1] * 2 + s[0];
}

int muxOutput(const std::array<int, 8>& data, const std::array<int, 3>& selects) {
    const int n = selectNumber(selects);
    return n < 0 ? kUnknown : data[static_cast<std::size_t>(n)];
}

int hexValue(const std::array<int, 4>& in) {
    for (int v : in)
        if (!isLevel(v)) return kHexUnknown;
    // Input 1 weighs 8: 1, 0, 1, 0 gives 10, shown as 'A'.
    return 8 * in[0] + 4 * in[1] + 2 * in[2] + in[3];
}

char hexCharacter(int value) {
    if (value < 0 || value > 15) return 'X';
    return "0123456789ABCDEF"[value];
}

int portByte(const std::array<int, 8>& in) {
    int byte = 0;
    // The first input shifts up to bit 7; 1 followed by seven 0s gives 128.
    for (int v : in) byte = byte * 2 + (v == kHigh ? 1 : 0);
    return byte;
}

// An item that does not exist in the circuit reads as unknown.
int signalValue(const Circuit& c, const SignalRef& ref, PinRole role) {
    const int id = ref.id;
    switch (ref.kind) {
        case kSrcInput: {
            // The rail ties count only for a flip-flop's J and K.
            if (role == PinRole::FlipFlopJK && id == kTied5V) return kHigh;
            if (role == PinRole::FlipFlopJK && id == kTied0V) return kLow;
            const SimInput* i = c.inputByNumber(id);
            return i ? i->value : kUnknown;
        }
        case kSrcGate: {
            const SimGate* g = c.gateByNumber(id);
            return g ? g->output : kUnknown;
        }
        case kSrcFlipFlopQ: {
            const SimFlipFlop* f = c.flipFlopByNumber(id);
            return f ? f->q : kUnknown;
        }
        case kSrcFlipFlopQBar: {
            const SimFlipFlop* f = c.flipFlopByNumber(id);
            return inverseQ(f ? f->q : kUnknown);
        }
        case kSrcClock:
            return c.clock ? c.clock->level : kUnknown;
        case kSrcPortInput:
            return c.portInput ? bitLine(c.portInput->lastByte, id) : kUnknown;
        case kSrcCounter:
            return c.counter ? bitLine(c.counter->count, id) : kUnknown;
        case kSrcMux:
            return c.mux ? c.mux->output : kUnknown;
        case kSrcDemux:
            return c.demux ? demuxLine(c.demux->line, c.demux->dataValue, id) : kUnknown;
        case kSrcDecoder:
            return c.encoder ? decoderLine(c.encoder->value, id) : kUnknown;
        case kSrcRandom:
            return c.random ? bitLine(c.random->byte, id) : kUnknown;
        case kSrcRail:
            // Rail id 1 reads 0 and id 2 reads 1.
            return static_cast<int>(static_cast<unsigned>(id) - 1u);
        default:
            return kUnknown;
    }
}

}  // namespace vantrel

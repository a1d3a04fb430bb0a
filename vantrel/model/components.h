#pragma once
// The rule by which each kind of item computes its value in a tick. Every rule reads values
// committed at the end of the previous tick and returns the next value; the engine decides when
// each runs. Values are 0, 1 and 3 (unknown); a value other than 0 and 1 counts as unknown.

#include "vantrel/model/circuit.h"

#include <array>
#include <string>

namespace vantrel {

inline bool isLevel(int v) {
    return v == kLow || v == kHigh;
}

// AND and NAND: 0 wins; 1 leaves the result; anything else makes it unknown, except that a 0
// result stays 0 when the input is 3.
inline int andStep(int r, int v) {
    if (v == kLow) return kLow;
    if (v == kHigh) return r;
    return (r == kLow && v == kUnknown) ? kLow : kUnknown;
}
// OR and NOR: 1 wins; 0 leaves the result; anything else makes it unknown, except that a 1 result
// stays 1 when the input is 3.
inline int orStep(int r, int v) {
    if (v == kHigh) return kHigh;
    if (v == kLow) return r;
    return (r == kHigh && v == kUnknown) ? kHigh : kUnknown;
}
inline int xorStep(int r, int v) {
    if (!isLevel(r) || !isLevel(v)) return kUnknown;
    return r ^ v;
}
// The inversion of NOT, NAND, NOR and XNOR: 0 and 1 swap, any other value is kept.
inline int gateInvert(int v) {
    return isLevel(v) ? (v ^ 1) : v;
}
// Q-bar: 0 and 1 swap, anything else is unknown.
inline int inverseQ(int q) {
    return isLevel(q) ? (q ^ 1) : kUnknown;
}

enum class GateFamily { And, Or, Xor, First };
GateFamily gateFamily(int type);
bool gateInverts(int type);
// The most inputs the editor lets a gate of the type take (NOT and BUF 1, XOR and XNOR 2, else 4).
int gateInputLimit(int type);

// A gate's next output from the values of its connected inputs (source id 1 or more) in pin
// order; -1 when none is connected.
int gateOutput(int type, const int* values, int count);

// A flip-flop's tick: J and K as read (rail ties already applied), the clock and clear values.
struct FlipFlopStep {
    int nextQ;
    int prevClock;
};
FlipFlopStep flipFlopStep(int mode, int q, int prevClock, int j, int k, int clk, int clr);

// The counter's tick.
struct CounterStep {
    int upDown;  // the U/D level kept in the record
    int nextCount;
    int prevClock;
};
CounterStep counterStep(bool decimal, int count, int prevClock, int upDownValue, int clk, int clr);

// The random generator's tick: edge says whether a new byte is drawn (previous level 1, clock 0).
inline bool randomEdge(int prevClock, int clk) {
    return prevClock == kHigh && clk == kLow;
}

// The decoder's next value from its inputs (input 1 least significant); -1 when one is not 0 or 1.
int decoderValue(const int* inputs, int count);
// Output line id of the decoder: 1 when id equals value + 1, else 0.
inline int decoderLine(int value, int id) {
    return static_cast<long long>(id) == static_cast<long long>(value) + 1 ? kHigh : kLow;
}

// The select number of selects 1..3 (select 3 most significant), -1 when one is not 0 or 1.
int selectNumber(const std::array<int, 3>& selects);
// The multiplexer's next output: data input (select + 1) as it is, or 3 for an unknown select.
int muxOutput(const std::array<int, 8>& data, const std::array<int, 3>& selects);
// Output line id of the demultiplexer: 3 while the line is -1, the data value on line + 1, else 0.
inline int demuxLine(int line, int dataValue, int id) {
    if (line == -1) return kUnknown;
    return static_cast<long long>(id) == static_cast<long long>(line) + 1 ? dataValue : kLow;
}

// Bit (id - 1) of a byte or count; 0 for an id outside 1..31.
inline int bitLine(int value, int id) {
    if (id < 1 || id > 31) return kLow;
    return (value >> (id - 1)) & 1;
}

// The hex display's value from inputs 1..4 (weights 8, 4, 2, 1), kHexUnknown when one is not 0
// or 1; and the character it shows ("0".."9", "A".."F", "X").
int hexValue(const std::array<int, 4>& inputs);
char hexCharacter(int value);

// The port output byte: input 1 is bit 7 ... input 8 bit 0; an input that is not 1 gives 0.
int portByte(const std::array<int, 8>& inputs);

// Whether the rule of a pin ties kind 1 ids -1 and -2 to the rails (a flip-flop's J and K).
enum class PinRole { Normal, FlipFlopJK };

// The value a signal reference reads in the circuit as it stands (the run-time fields the engine
// published): the lookup every rule uses.
int signalValue(const Circuit& c, const SignalRef& ref, PinRole role = PinRole::Normal);

}  // namespace vantrel

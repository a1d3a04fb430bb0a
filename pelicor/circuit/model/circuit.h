#pragma once
// The gate circuit of the circuit window: up to 50 gates on a grid, wires as rectilinear polylines
// in fine units, one output, four inputs on fixed rails, free text labels. What drives a gate input
// or the output is one source code; a gate's pins and the rails' positions are fixed here, and so
// is the undo snapshot (the circuit as one value per line), which the tracer also receives.

#include "common/model/canvas.h"
#include "common/model/gate_symbols.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pelicor {

inline constexpr int kMaxGates = 50;
inline constexpr int kMaxWires = 200;
inline constexpr int kMaxWirePoints = 12;
inline constexpr int kMaxTextLength = 100;
inline constexpr int kFineUnits = 20;  // fine units per grid unit
inline constexpr int kOutputDestination = 500;
inline constexpr int kDefaultOutputX = 34;
inline constexpr int kDefaultOutputY = 14;
inline constexpr const char* kDefaultCircuitNames = "ABCDZ";  // inputs 1..4, then the output

// ---- Source codes ------------------------------------------------------------------------------

// 0 nothing, 1..50 a gate's output, 100/150 input 1 and its complement, 200/250 input 2, ...
inline constexpr int kNoSource = 0;
bool isGateSource(int code);
bool isRailSource(int code);
// The input a rail code stands for (1..4) and whether it is the complement.
int railInput(int code);
bool railComplement(int code);
// The rail in grid column 1..8: input 4 in column 1, its complement in 2, ..., input 1's
// complement in 8.
int railSourceForColumn(int column);
int railColumn(int code);
// "A" for input 1, "[A]" for its complement, ... "[D]" (the fixed letters, not the user's names).
std::string railLiteral(int code);

// ---- The circuit -------------------------------------------------------------------------------

struct Gate {
    int kind = 1;                 // 1..7, GateKind's numbers
    std::array<int, 4> source{};  // source codes of input slots 1..4
    std::array<int, 4> wire{};    // numbers of the wires that feed slots 1..4 (0: none)
    int x = 0, y = 0;             // grid column and row of the reference corner

    corvessa::GateKind gateKind() const;
    int connectedInputs() const;  // slots with a source
    friend bool operator==(const Gate&, const Gate&) = default;
};

struct Wire {
    int destination = 0;                  // gate number, or kOutputDestination
    std::vector<corvessa::Point> points;  // fine units, start first; empty: a free slot
    bool isFree() const { return points.empty(); }
    friend bool operator==(const Wire&, const Wire&) = default;
};

struct TextItem {
    int x = 0, y = 0;  // fine units, top-left corner
    int style = 30;    // 10 × (size index + 1), plus 1 for the Symbol font
    std::string text;  // at most kMaxTextLength characters

    // 0..6 (8..20 points at Normal scale); codes outside the table are clamped.
    int sizeIndex() const;
    bool symbol() const { return style % 10 == 1; }
    int pointSize() const { return 8 + 2 * sizeIndex(); }
    friend bool operator==(const TextItem&, const TextItem&) = default;
};

// The style code of a size index and font choice.
int textStyleCode(int sizeIndex, bool symbol);

struct Circuit {
    std::vector<Gate> gates;  // gate n is gates[n - 1]
    std::vector<Wire> wires;  // wire n is wires[n - 1]; the size is the wire count
    int outputSource = kNoSource;
    int outputWire = 0;
    int outputX = kDefaultOutputX, outputY = kDefaultOutputY;
    std::string names = kDefaultCircuitNames;  // inputs 1..4, then the output
    std::vector<TextItem> texts;               // in drawing order

    int gateCount() const { return static_cast<int>(gates.size()); }
    int wireCount() const { return static_cast<int>(wires.size()); }
    bool hasGate(int n) const { return n >= 1 && n <= gateCount(); }
    bool hasWire(int n) const { return n >= 1 && n <= wireCount(); }
    // A wire with points (not a free slot).
    bool hasLiveWire(int n) const { return hasWire(n) && !wire(n).isFree(); }
    Gate& gate(int n) { return gates[static_cast<std::size_t>(n - 1)]; }
    const Gate& gate(int n) const { return gates[static_cast<std::size_t>(n - 1)]; }
    Wire& wire(int n) { return wires[static_cast<std::size_t>(n - 1)]; }
    const Wire& wire(int n) const { return wires[static_cast<std::size_t>(n - 1)]; }

    bool outputConnected() const { return outputSource != kNoSource; }
    // No gate and the output unconnected: such a circuit is not saved.
    bool isEmpty() const { return gates.empty() && !outputConnected(); }
    char inputName(int k) const { return names[static_cast<std::size_t>(k - 1)]; }
    char outputName() const { return names[4]; }

    friend bool operator==(const Circuit&, const Circuit&) = default;
};

// ---- Pins, in fine units --------------------------------------------------------------------------

// Slots of a kind that may be wired: 1 for NOT, 2 for XOR and XNOR, else 4.
int wirableSlots(int kind);
corvessa::Point gateOutputPin(const Gate& gate);
// Input pin of slot 1..4.
corvessa::Point gateInputPin(const Gate& gate, int slot);
corvessa::Point outputPin(const Circuit& circuit);
// The source code of the slot (or the output) a wire ends on, or nothing when the wire is not
// linked from its destination (a wire into the output gives the output's source).
std::optional<int> wireSource(const Circuit& circuit, int wire);

// ---- Undo snapshot ---------------------------------------------------------------------------------

// The circuit as one value per line: gate count; per gate its nine record values, x and y; wire
// count; per wire its point count, destination and the points' x and y; output source and wire;
// output x and y; the output name and the names of inputs 1..4; "STARTTEXT"; per text item its x,
// y, style code and text; "ENDTEXT".
std::vector<std::string> circuitSnapshot(const Circuit& circuit);
// Rebuilds a circuit from a snapshot; nothing when the lines are not one.
std::optional<Circuit> circuitFromSnapshot(const std::vector<std::string>& lines);

// Every value the model looks things up by is in range: kinds 1..7, source codes naming gates
// that exist or rails, wire numbers of the slots and the output naming wires that exist. Positions
// and wire destinations may hold anything.
bool circuitValuesValid(const Circuit& circuit);

// Arithmetic on positions read from a file is done in 64 bits and stored back saturated.
int saturate(long long value);

}  // namespace pelicor

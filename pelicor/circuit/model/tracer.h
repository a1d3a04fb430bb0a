#pragma once
// The logic tracer: its own copy of a circuit with four input switches, the levels of every gate
// and the output for the switches' row (with a cut-off that stops at feedback), the trace of all
// 16 rows behind the all-inputs table and its text copy, and the timing diagram's signals.

#include "pelicor/circuit/model/circuit.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pelicor {

inline constexpr const char* kTracerCaptionPrefix = "Logic Tracer: ";
inline constexpr const char* kTraceTableCaption = "Trace of ALL Inputs";
inline constexpr const char* kTimingCaption = "Digital Logic Timing";
inline constexpr const char* kTracerFeedback = "Feedback Detected";
// Gate computations one redraw may make before it gives up.
inline constexpr int kTracerComputationLimit = 100;

// The levels of one row: gates 0, 1 or -1 (not computed), the output 0, 1 or 3 (not computed).
struct TraceLevels {
    std::vector<int> gates;  // gate n at n - 1
    int output = 3;
    std::vector<int> feedbackGates;  // where "Feedback Detected" is written, in the order met

    int gate(int n) const { return gates[static_cast<std::size_t>(n - 1)]; }
};

// Gates 1..n in number order, then the output; a gate takes the values of its connected slots as
// the evaluation does, working out a gate it needs first. Each gate computation counts; past
// kTracerComputationLimit a computation gives up at its gate, leaving it unknown.
TraceLevels computeLevels(const Circuit& circuit, const std::array<int, 4>& inputs);

// The tracer window's state over its own copy of the circuit.
class Tracer {
public:
    explicit Tracer(Circuit circuit) : circuit_(std::move(circuit)) {}
    // The tracer of a circuit snapshot (the undo format); nothing when the lines are not one.
    static std::optional<Tracer> fromSnapshot(const std::vector<std::string>& lines);

    const Circuit& circuit() const { return circuit_; }
    // Inputs 1..4, each 0 or 1; all 0 when the tracer opens.
    const std::array<int, 4>& inputs() const { return inputs_; }
    // input 1 + 2 × input 2 + 4 × input 3 + 8 × input 4.
    int row() const;
    void setRow(int row);
    // The step buttons by Tag: 1 row 0, 2 the previous row (not below 0), 3 the next (not above
    // 15), 4 row 15.
    void step(int tag);
    void toggleInput(int input);
    // "Display Gate Numbers" (down when the tracer opens): gate numbers and input names.
    bool showNumbers() const { return showNumbers_; }
    void setShowNumbers(bool on) { showNumbers_ = on; }

    // A click in the window (pixels, scroll in grid units): in the switch area (grid column below 8
    // and row below 5, the cell being (pixel − 7) / 14) it toggles the input whose switch spans the
    // horizontal position. True when an input changed.
    bool click(corvessa::Point pixel, int scrollX, int scrollY);
    // The input (1..4) whose switch spans the horizontal pixel position (scroll included), or 0.
    static int switchAt(int x);

    TraceLevels levels() const { return computeLevels(circuit_, inputs_); }

private:
    Circuit circuit_;
    std::array<int, 4> inputs_{};
    bool showNumbers_ = true;
};

// ---- All inputs ------------------------------------------------------------------------------------

// 55 strings of 16 digits: index 0 the output, 1..50 the gates, 51..54 inputs 1..4; character r is
// the value in row r ("0", "1", or "3" where the level was not computed). Unused gates stay empty.
struct TraceStrings {
    std::array<std::string, 55> values;
    const std::string& output() const { return values[0]; }
    const std::string& gate(int n) const { return values[static_cast<std::size_t>(n)]; }
    const std::string& input(int k) const { return values[static_cast<std::size_t>(50 + k)]; }
};
TraceStrings traceAllInputs(const Circuit& circuit);

// "Copy Table as &Text": "\tINPUTS\tOUTPUTS", the heading line, then rows 0..15, fields by tabs,
// lines ended by CR LF.
std::string traceTableText(const Circuit& circuit, const TraceStrings& trace);

// ---- Timing ----------------------------------------------------------------------------------------

struct TimingSignal {
    std::string caption;  // "Output", "Gate 3", "Input A"
    int index = 0;        // into TraceStrings::values
    bool checked = true;
    friend bool operator==(const TimingSignal&, const TimingSignal&) = default;
};
// The "&Signal" menu: "Output", "Gate n" from the highest number down to 1, "Input A".."Input D".
std::vector<TimingSignal> timingSignals(int gateCount);
// "&Add All" / "&Remove All".
void checkAllSignals(std::vector<TimingSignal>& signalList, bool checked);

}  // namespace pelicor

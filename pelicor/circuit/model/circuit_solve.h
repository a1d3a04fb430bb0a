#pragma once
// What the circuit window's "&Solve" menu works out: the check (TestCirc) with its labels, the
// Boolean function string in the equation language, the circuit function lines, the evaluation
// over the 16 input combinations with the input count, and the messages that stop a command.

#include "pelicor/circuit/model/circuit.h"
#include "pelicor/views/model/hand_over.h"

#include <string>
#include <vector>

namespace pelicor {

// ---- Check -----------------------------------------------------------------------------------------

inline constexpr const char* kNoOutputLabel = "No Output!";

enum class GateFault { None, NoInputs, InvalidInputs, FeedbackDetected, ErrorPreviousGate };

// "No Inputs", "Invalid Inputs", "Feedback Detected", "Error Previous Gate" ("" for None).
std::string gateFaultLabel(GateFault fault);

// A gate's trace stops as wrong when its shared visit count reaches this; a count of
// kFeedbackVisits or more reports feedback.
inline constexpr int kTraceVisitLimit = 200;
inline constexpr int kFeedbackVisits = 199;

struct CircuitCheck {
    bool correct = false;
    bool noOutput = false;          // "No Output!" is written under the output
    std::vector<GateFault> faults;  // gate n at n - 1
    std::vector<int> visits;        // the shared visit count of each gate's trace (0 when not traced)

    // Gate numbers with a fault, in number order.
    std::vector<int> wrongGates() const;
};

// TestCirc: the output's label, then every gate in number order: its input count, then a trace
// back to the rails in which every visit of a gate counts. The circuit is correct when no gate is
// wrong and, for a circuit without gates, the output is connected.
CircuitCheck testCirc(const Circuit& circuit);

// ---- Commands --------------------------------------------------------------------------------------

inline constexpr const char* kNoOutputSpecified = "No Output Specified";
inline constexpr const char* kNoOutputSpecifiedBang = "No Output Specified!";
inline constexpr const char* kErrorsDetected = "Errors Detected in Circuit!";

enum class SolveCommand { BooleanFunction, Trace, TruthTableKMap, Mux, CircuitFunctions };

// The error box a command of "&Solve" stops with ("" when it may go on): first the output, then
// the check.
std::string solveRefusal(const Circuit& circuit, SolveCommand command);

// ---- Function strings ------------------------------------------------------------------------------

// The output's function in the equation language over "A".."D" with "[" "]" around inverted
// groups: a rail's literal, or the expansion of the gate that feeds the output with one outer pair
// of "(" ")" removed. A gate's operator is written only between two connected slots. "" when the
// output is not connected. Meant for a circuit that passed the check (an expansion stops at a
// loop).
std::string booleanFunctionString(const Circuit& circuit);

// The line of gate n: "n= " and its own expression (other gates by number), then, when a gate
// feeds it, "  =  " and its full expansion.
std::string gateFunctionLine(const Circuit& circuit, int gate);
// "Z= " followed by the function string.
std::string outputFunctionLine(const Circuit& circuit);

// What the circuit functions window shows, in its order: the output line, then gates 1..n.
struct CircuitFunctions {
    std::string outputLine;
    std::vector<std::string> gateLines;
};
CircuitFunctions circuitFunctions(const Circuit& circuit);

// ---- Evaluation ------------------------------------------------------------------------------------

struct CircuitEvaluation {
    std::string outputs;   // rows 0..15 as "0"/"1"; input 1 is bit 0 of the row
    int highestInput = 0;  // highest input met on a rail on the way from the output, 0 for none
    int inputCount() const { return highestInput < 2 ? 2 : highestInput; }
};

// The output's value for each row (an unconnected output reads 0).
CircuitEvaluation evaluateCircuit(const Circuit& circuit);

// What "&Truth Table && K-Map" and "Implement by a &MUX" hand over.
FunctionHandOver circuitFunctionHandOver(const Circuit& circuit, const std::string& source);

}  // namespace pelicor

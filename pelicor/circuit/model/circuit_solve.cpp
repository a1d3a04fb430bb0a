/*
 * Checks, describes and evaluates a circuit. testCirc classifies each gate by its input count and
 * by a trace back toward the input rails. solveRefusal uses that result to decide whether a solve
 * command may run. The expression builders write each gate as its operator applied to its sources,
 * either flat with gate numbers or fully expanded. evaluateCircuit computes the output for the 16
 * combinations of four inputs, and circuitFunctionHandOver packages those values with the names.
 */
#include "pelicor/circuit/model/circuit_solve.h"

#include <algorithm>

namespace pelicor {

using corvessa::GateKind;

// ---- Check -----------------------------------------------------------------------------------------

std::string gateFaultLabel(GateFault fault) {
    // GateFault::None, meaning no fault, gives an empty label.
    switch (fault) {
        case GateFault::NoInputs:
            return "No Inputs";
        case GateFault::InvalidInputs:
            return "Invalid Inputs";
        case GateFault::FeedbackDetected:
            return "Feedback Detected";
        case GateFault::ErrorPreviousGate:
            return "Error Previous Gate";
        case GateFault::None:
            break;
    }
    return "";
}

// The list holds gate numbers, which count from 1, not indexes.
std::vector<int> CircuitCheck::wrongGates() const {
    std::vector<int> out;
    for (std::size_t i = 0; i < faults.size(); ++i)
        if (faults[i] != GateFault::None) out.push_back(static_cast<int>(i + 1));
    return out;
}

namespace {

// The trace back from one gate: every visit of a gate counts, repeated ones included.
class BackTrace {
public:
    // visits counts every call, so a gate reached along two paths counts twice, and a loop keeps
    // adding until it reaches the limit.
    explicit BackTrace(const Circuit& c) : c_(c) {}
    int visits() const { return visits_; }

    // True when every path from the gate reaches the rails through gates with a connected input.
    bool trace(int gate) {
        // The count goes up before the check, and once the limit is reached every later call fails
        // at once.
        if (++visits_ >= kTraceVisitLimit) return false;
        const Gate& g = c_.gate(gate);
        bool any = false;
        bool ok = true;
        for (int s : g.source) {
            if (s == kNoSource) continue;
            any = true;
            if (isGateSource(s)) {
                // A source naming a gate that does not exist fails the path just as a failed trace
                // does.
                if (!c_.hasGate(s) || !trace(s)) ok = false;
                // After the limit is reached, this returns straight away so the recursion unwinds
                // without tracing the other slots.
                if (visits_ >= kTraceVisitLimit) return false;
            }
        }
        // A gate with no connected source fails. Rail sources end a path successfully.
        return any && ok;
    }

private:
    const Circuit& c_;
    int visits_ = 0;
};

// The kind's allowed range is inclusive at both ends.
bool inputCountFits(const Gate& g) {
    const int n = g.connectedInputs();
    const auto in = corvessa::gateInputs(g.gateKind());
    return n >= in.fewest && n <= in.most;
}

}  // namespace

// Without gates, the circuit is correct only when the output is wired straight to a source. With
// gates, correct ignores noOutput. Callers such as solveRefusal test the output themselves.
CircuitCheck testCirc(const Circuit& c) {
    CircuitCheck r;
    r.noOutput = !c.outputConnected();
    r.faults.assign(c.gates.size(), GateFault::None);
    r.visits.assign(c.gates.size(), 0);
    if (c.gates.empty()) {
        r.correct = c.outputConnected();
        return r;
    }
    bool wrong = false;
    for (int n = 1; n <= c.gateCount(); ++n) {
        const Gate& g = c.gate(n);
        GateFault& fault = r.faults[static_cast<std::size_t>(n - 1)];
        // The tests run in order, so each gate gets the first fault that applies. Gates that fail
        // the input tests are never traced and keep 0 visits.
        if (g.connectedInputs() == 0) {
            fault = GateFault::NoInputs;
        } else if (!inputCountFits(g)) {
            fault = GateFault::InvalidInputs;
        } else {
            BackTrace t(c);
            const bool ok = t.trace(n);
            r.visits[static_cast<std::size_t>(n - 1)] = t.visits();
            // Feedback is tested before the trace result, so a loop, which also makes the trace
            // fail, is reported as feedback rather than as an error in a previous gate.
            if (t.visits() >= kFeedbackVisits)
                fault = GateFault::FeedbackDetected;
            else if (!ok)
                fault = GateFault::ErrorPreviousGate;
        }
        if (fault != GateFault::None) wrong = true;
    }
    r.correct = !wrong;
    return r;
}

// An empty string allows the command. Boolean function, trace and circuit functions get the other
// no-output text.
std::string solveRefusal(const Circuit& c, SolveCommand command) {
    if (!c.outputConnected()) {
        const bool bang = command == SolveCommand::BooleanFunction || command == SolveCommand::Trace ||
                          command == SolveCommand::CircuitFunctions;
        return bang ? kNoOutputSpecifiedBang : kNoOutputSpecified;
    }
    if (!testCirc(c).correct) return kErrorsDetected;
    return "";
}

// ---- Function strings ------------------------------------------------------------------------------

namespace {

// A triangle body gets no operator (0), so nothing is written between its slots. An unknown kind
// is treated as And.
char gateOperator(int kind) {
    switch (corvessa::gateBody(corvessa::gateKindFromNumber(kind).value_or(GateKind::And))) {
        case corvessa::GateBody::And:
            return '*';
        case corvessa::GateBody::Or:
            return '+';
        case corvessa::GateBody::Xor:
            return '@';
        case corvessa::GateBody::Triangle:
            break;
    }
    return 0;
}

bool inverting(int kind) {
    return corvessa::invertsOutput(corvessa::gateKindFromNumber(kind).value_or(GateKind::And));
}

// Expansions deeper than the gates there are only happen on a loop, and more than a checked
// circuit can hold only on a circuit that failed the check; both stop there.
constexpr int kMaxDepth = kMaxGates + 1;
constexpr int kExpansionBudget = 10000;

// A gate's expression: its connected slots in order with the operator between two of them.
// flat: other gates by number and brackets only around inverting gates; else the full expansion.
std::string expression(const Circuit& c, int gate, bool flat, int depth, int& budget) {
    --budget;
    const Gate& g = c.gate(gate);
    const bool inv = inverting(g.kind);
    std::string out;
    if (inv || !flat) out += inv ? '[' : '(';
    bool first = true;
    for (int s : g.source) {
        if (s == kNoSource) continue;
        if (!first) {
            if (const char op = gateOperator(g.kind)) out += op;
        }
        first = false;
        if (isRailSource(s))
            out += railLiteral(s);
        else if (flat)
            out += std::to_string(s);
        else if (c.hasGate(s) && depth < kMaxDepth && budget > 0)
            out += expression(c, s, false, depth + 1, budget);
    }
    if (inv || !flat) out += inv ? ']' : ')';
    return out;
}

// Only a single round pair around the whole string is removed. Square brackets, which mark an
// inverting gate, stay.
std::string withoutOuterRound(std::string s) {
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') s = s.substr(1, s.size() - 2);
    return s;
}

}  // namespace

// An output wired straight to a rail is that rail's literal, and an output naming no gate gives
// "".
std::string booleanFunctionString(const Circuit& c) {
    if (isRailSource(c.outputSource)) return railLiteral(c.outputSource);
    if (!c.hasGate(c.outputSource)) return "";
    int budget = kExpansionBudget;
    return withoutOuterRound(expression(c, c.outputSource, false, 0, budget));
}

// The expanded form is added only when some slot names a gate. Otherwise it would repeat the flat
// form. The second expansion uses whatever budget the first left.
std::string gateFunctionLine(const Circuit& c, int gate) {
    const Gate& g = c.gate(gate);
    int budget = kExpansionBudget;
    std::string line = std::to_string(gate) + "= " + expression(c, gate, true, 0, budget);
    if (std::any_of(g.source.begin(), g.source.end(), [](int s) { return isGateSource(s); }))
        line += "  =  " + withoutOuterRound(expression(c, gate, false, 0, budget));
    return line;
}

std::string outputFunctionLine(const Circuit& c) {
    return "Z= " + booleanFunctionString(c);
}

CircuitFunctions circuitFunctions(const Circuit& c) {
    CircuitFunctions f;
    f.outputLine = outputFunctionLine(c);
    for (int n = 1; n <= c.gateCount(); ++n) f.gateLines.push_back(gateFunctionLine(c, n));
    return f;
}

// ---- Evaluation ------------------------------------------------------------------------------------

namespace {

class RowEvaluator {
public:
    // There is one evaluator per row, so the remembered gate values hold for that row only.
    // highest records the largest input number that any path read.
    RowEvaluator(const Circuit& c, int row) : c_(c), row_(row), state_(c.gates.size(), -1) {}
    int highest = 0;

    int value(int source) {
        if (isRailSource(source)) {
            const int k = railInput(source);
            highest = std::max(highest, k);
            // Input k is bit k-1 of the row. For example, row 5 (binary 0101) sets inputs 1 and 3
            // and clears inputs 2 and 4. A complemented rail flips the bit.
            const int bit = (row_ >> (k - 1)) & 1;
            return railComplement(source) ? 1 - bit : bit;
        }
        if (!c_.hasGate(source)) return 0;
        int& st = state_[static_cast<std::size_t>(source - 1)];
        if (st >= 0) return st;
        if (st == -2) return 0;  // a loop: only a circuit that failed the check has one
        // The mark is set before recursing, so a gate that reaches itself reads 0 instead of
        // recursing without end.
        st = -2;
        st = gateValue(source);
        return st;
    }

private:
    int gateValue(int gate) {
        const Gate& g = c_.gate(gate);
        const GateKind kind = g.gateKind();
        int ones = 0, count = 0;
        for (int s : g.source) {
            if (s == kNoSource) continue;
            ++count;
            ones += value(s);
        }
        int v = 0;
        // A triangle passes any 1 through and an And body needs every connected input at 1. Xor
        // takes parity, so three 1s give 1. An inverting kind then flips the result.
        switch (corvessa::gateBody(kind)) {
            case corvessa::GateBody::Triangle:
                v = ones > 0 ? 1 : 0;
                break;
            case corvessa::GateBody::And:
                v = ones == count ? 1 : 0;
                break;
            case corvessa::GateBody::Or:
                v = ones > 0 ? 1 : 0;
                break;
            case corvessa::GateBody::Xor:
                v = ones % 2;
                break;
        }
        return corvessa::invertsOutput(kind) ? 1 - v : v;
    }

    const Circuit& c_;
    int row_;
    std::vector<int> state_;  // -1 not yet, -2 being worked out, else the value
};

}  // namespace

// The outputs string has 16 characters, with row 0 first. An unconnected output gives sixteen
// '0's, and highestInput stays 0.
CircuitEvaluation evaluateCircuit(const Circuit& c) {
    CircuitEvaluation e;
    for (int row = 0; row < 16; ++row) {
        RowEvaluator r(c, row);
        const int v = c.outputConnected() ? r.value(c.outputSource) : 0;
        e.outputs += v ? '1' : '0';
        e.highestInput = std::max(e.highestInput, r.highest);
    }
    return e;
}

FunctionHandOver circuitFunctionHandOver(const Circuit& c, const std::string& source) {
    const CircuitEvaluation e = evaluateCircuit(c);
    FunctionHandOver h;
    h.source = source;
    h.values = e.outputs;
    // The input names are the first four characters of names, and the output name comes from the
    // circuit.
    h.inputNames = c.names.substr(0, 4);
    h.outputName = c.outputName();
    h.inputCount = e.inputCount();
    return h;
}

}  // namespace pelicor

/*
 * Computes logic levels by memoised recursion. LevelComputer works out a gate from its connected
 * source slots. It reads rails from the switches, computes any gate it needs first, and counts
 * computations so that a feedback loop ends once the limit is passed. Tracer holds the circuit
 * copy and four switch bits, maps step buttons and clicks onto them, and computes levels on
 * demand. traceAllInputs runs computeLevels once per row 0..15 and stores the results as digit
 * strings, which the table text and the timing signals index.
 */
#include "pelicor/circuit/model/tracer.h"

#include <algorithm>

namespace pelicor {

namespace {

class LevelComputer {
public:
    // Every gate starts at -1, so a gate not yet computed and one that could not be computed look
    // the same.
    LevelComputer(const Circuit& c, const std::array<int, 4>& inputs) : c_(c), inputs_(inputs) {
        levels.gates.assign(c.gates.size(), -1);
    }
    TraceLevels levels;

    // The value of a source: 0, 1, or -1 when it could not be computed.
    int valueOf(int source) {
        // A rail reads switch railInput − 1 and is flipped for a complement rail, so switch 1 at 1
        // reads 0 on its complement rail.
        if (isRailSource(source)) {
            const int v = inputs_[static_cast<std::size_t>(railInput(source) - 1)];
            return railComplement(source) ? 1 - v : v;
        }
        if (!c_.hasGate(source)) return -1;
        const int known = levels.gate(source);
        return known >= 0 ? known : compute(source);
    }

    int compute(int gate) {
        // count_ lasts for the whole computeLevels call and is never reset. Once it is past the
        // limit, every later call, including those from the gate loop, gives up at once and adds
        // its gate to feedbackGates.
        if (++count_ > kTracerComputationLimit) {
            levels.feedbackGates.push_back(gate);
            return -1;
        }
        const Gate& g = c_.gate(gate);
        // Every connected slot is worked out, an unknown one too: a loop behind any slot is found.
        int ones = 0, connected = 0;
        bool unknown = false;
        for (int s : g.source) {
            if (s == kNoSource) continue;
            const int v = valueOf(s);
            unknown = unknown || v < 0;
            ++connected;
            ones += v > 0 ? 1 : 0;
        }
        // A gate with no connected slot, or with any unknown slot, stays -1 and is not stored.
        if (connected == 0 || unknown) return -1;
        int v = 0;
        switch (corvessa::gateBody(g.gateKind())) {
            case corvessa::GateBody::Triangle:
            // Triangles and OR share one rule: any 1 gives 1.
            case corvessa::GateBody::Or:
                v = ones > 0 ? 1 : 0;
                break;
            case corvessa::GateBody::And:
                v = ones == connected ? 1 : 0;
                break;
            case corvessa::GateBody::Xor:
                // Parity: slots 1, 1, 0 give 0, which an inverting kind then turns into 1.
                v = ones % 2;
                break;
        }
        if (corvessa::invertsOutput(g.gateKind())) v = 1 - v;
        levels.gates[static_cast<std::size_t>(gate - 1)] = v;
        return v;
    }

private:
    const Circuit& c_;
    const std::array<int, 4>& inputs_;
    int count_ = 0;
};

}  // namespace

TraceLevels computeLevels(const Circuit& c, const std::array<int, 4>& inputs) {
    LevelComputer lc(c, inputs);
    // Gates already set while an earlier gate was computed are skipped.
    for (int n = 1; n <= c.gateCount(); ++n)
        if (lc.levels.gate(n) < 0) lc.compute(n);
    if (c.outputConnected()) {
        // A gate output reads the level the loop left, which may be -1, and any other source gives
        // -1. Not computed maps to 3, and an unconnected output keeps the default 3.
        const int v = isRailSource(c.outputSource) ? lc.valueOf(c.outputSource)
                      : c.hasGate(c.outputSource)  ? lc.levels.gate(c.outputSource)
                                                   : -1;
        lc.levels.output = v < 0 ? 3 : v;
    }
    return lc.levels;
}

std::optional<Tracer> Tracer::fromSnapshot(const std::vector<std::string>& lines) {
    auto c = circuitFromSnapshot(lines);
    if (!c) return std::nullopt;
    return Tracer(std::move(*c));
}

int Tracer::row() const {
    // Input 1 is the lowest bit, so switches 1, 0, 1, 0 give row 5.
    return inputs_[0] + 2 * inputs_[1] + 4 * inputs_[2] + 8 * inputs_[3];
}

void Tracer::setRow(int row) {
    // Clamping keeps step 2 at row 0 and step 3 at row 15; row bit k sets switch k + 1.
    row = std::clamp(row, 0, 15);
    for (std::size_t k = 0; k < 4; ++k) inputs_[k] = (row >> k) & 1;
}

void Tracer::step(int tag) {
    switch (tag) {
        case 1:
            setRow(0);
            break;
        case 2:
            setRow(row() - 1);
            break;
        case 3:
            setRow(row() + 1);
            break;
        case 4:
            setRow(15);
            break;
        default:
            break;
    }
}

void Tracer::toggleInput(int input) {
    if (input < 1 || input > 4) return;
    int& v = inputs_[static_cast<std::size_t>(input - 1)];
    v = 1 - v;
}

int Tracer::switchAt(int x) {
    // Switches 1 to 3 each span 19 pixels, and input 4 spans 1..23; positions between the ranges
    // give 0.
    if (x >= 89 && x <= 107) return 1;
    if (x >= 61 && x <= 79) return 2;
    if (x >= 33 && x <= 51) return 3;
    if (x >= 1 && x <= 23) return 4;
    return 0;
}

bool Tracer::click(corvessa::Point pixel, int scrollX, int scrollY) {
    // Integer division truncates toward zero, so pixels 0 through 20 all give column 0 before the
    // scroll is added.
    const int col = (pixel.x - 7) / 14 + scrollX;
    const int row = (pixel.y - 7) / 14 + scrollY;
    if (col >= 8 || row >= 5) return false;
    // The switch test uses the window pixel plus the scroll converted to pixels, so x 95 at scroll
    // 0 selects input 1.
    const int input = switchAt(pixel.x + scrollX * 14);
    if (input == 0) return false;
    toggleInput(input);
    return true;
}

// ---- All inputs ------------------------------------------------------------------------------------

TraceStrings traceAllInputs(const Circuit& c) {
    TraceStrings t;
    // Both -1 for a gate and 3 for the output become '3'.
    const auto digit = [](int v) { return v == 0 ? '0' : v == 1 ? '1' : '3'; };
    for (int row = 0; row < 16; ++row) {
        std::array<int, 4> inputs{};
        for (std::size_t k = 0; k < 4; ++k) inputs[k] = (row >> k) & 1;
        const TraceLevels l = computeLevels(c, inputs);
        t.values[0] += digit(l.output);
        for (int n = 1; n <= c.gateCount(); ++n) t.values[static_cast<std::size_t>(n)] += digit(l.gate(n));
        // Inputs are stored at 51..54, the indexes that timingSignals uses.
        for (std::size_t k = 0; k < 4; ++k) t.values[51 + k] += digit(inputs[k]);
    }
    return t;
}

std::string traceTableText(const Circuit& c, const TraceStrings& t) {
    std::string out = "\tINPUTS\tOUTPUTS\r\nHEX";
    // Input columns run from 4 down to 1, so the most significant bit comes first.
    for (int k = 4; k >= 1; --k) out += std::string("\t") + c.inputName(k);
    for (int n = 1; n <= c.gateCount(); ++n) out += "\t" + std::to_string(n);
    out += std::string("\t") + c.outputName() + "\r\n";
    const auto bit = [](const std::string& s, int row) {
        // Any character other than '1', including '3' or a missing row, prints as 0.
        return static_cast<std::size_t>(row) < s.size() && s[static_cast<std::size_t>(row)] == '1' ? "1"
                                                                                                   : "0";
    };
    for (int row = 0; row < 16; ++row) {
        out += "0123456789ABCDEF"[row];
        // Row 5 prints 0 1 0 1 under inputs 4, 3, 2, 1.
        for (int k = 4; k >= 1; --k) out += std::string("\t") + (((row >> (k - 1)) & 1) ? "1" : "0");
        for (int n = 1; n <= c.gateCount(); ++n) out += std::string("\t") + bit(t.gate(n), row);
        out += std::string("\t") + bit(t.output(), row) + "\r\n";
    }
    return out;
}

// ---- Timing ----------------------------------------------------------------------------------------

std::vector<TimingSignal> timingSignals(int gateCount) {
    std::vector<TimingSignal> s{{"Output", 0, true}};
    // Gates are listed from the highest number down, and each one's index is its own trace string.
    for (int n = gateCount; n >= 1; --n) s.push_back({"Gate " + std::to_string(n), n, true});
    for (int k = 1; k <= 4; ++k)
        s.push_back({std::string("Input ") + static_cast<char>('A' + k - 1), 50 + k, true});
    return s;
}

void checkAllSignals(std::vector<TimingSignal>& signalList, bool checked) {
    for (TimingSignal& s : signalList) s.checked = checked;
}

}  // namespace pelicor

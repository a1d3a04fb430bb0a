#pragma once
// The simulation engine: runs a circuit in ticks of one gate delay. Every next value is computed
// from the values committed at the end of the previous tick and all are committed together. A
// window drives it one tick at a time, a batch run in a loop.
//
// At start the circuit is flattened once: every signal a pin can read gets a slot in one value
// array, and each gate becomes a small record of slot numbers, so a tick is a few tight loops over
// contiguous memory. publish() copies the run-time values back into the circuit for drawing.

#include "common/model/random_source.h"
#include "vantrel/model/circuit.h"
#include "vantrel/model/circuit_check.h"
#include "vantrel/model/port_access.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {

// The run window's initial value choices (X = 3, 1, 0) for inputs, gate outputs and flip-flops.
struct InitialValues {
    int inputs = kUnknown;
    int gates = kUnknown;
    int flipFlops = kUnknown;
};

// "HexDisp" and a CR when a hex display exists, then each output's name and a CR.
std::string traceHeader(const Circuit& c);
// The number of traces: outputs, plus one for a hex display.
int traceCount(const Circuit& c);
// The pause after each tick for speed position p (1..31): (31 - p) * 5 ms.
int tickPauseMs(int speed);
// The start timer's interval: 466 - 15 * p ms.
int startDelayMs(int speed);
// An input switch clicked during a run: 0 becomes 1, 1 or unknown becomes 0.
inline int clickedValue(int v) {
    return v == kLow ? kHigh : kLow;
}

class Engine {
public:
    // port: where port devices read and write (none: reads give 0, writes go nowhere).
    // random: the random generator's source (none: one seeded from the clock).
    explicit Engine(PortAccess* port = nullptr, corvessa::RandomSource* random = nullptr);

    // Runs the circuit test; when it passes, sets the starting values, builds the trace header
    // and prepares the first tick. The failures (empty when the run started). The circuit must
    // stay in place and unchanged (but through the engine) until stop().
    std::vector<TestFailure> start(Circuit& circuit, const InitialValues& initial = {});
    bool running() const { return circuit_ != nullptr; }
    // 1 at start, one more after every tick.
    int tickNumber() const { return tick_; }
    const std::string& header() const { return header_; }
    int traces() const { return traceCount_; }

    // Runs one tick; returns its record line.
    const std::string& tick();
    const std::string& record() const { return record_; }
    // The sound device's input went from 0 to 1 in the last tick (its tone starts).
    bool soundStarted() const { return soundStarted_; }
    // The byte the port output device wrote in the last tick (-1 without one).
    int portByteWritten() const { return portWritten_; }

    // A click on input switch index (its list index) between ticks; setInput sets a value.
    void clickInput(std::size_t index);
    void setInput(std::size_t index, int value);
    int inputValue(std::size_t index) const;

    // Copies every run-time value into the circuit (for drawing, pin dots and the next run).
    void publish();
    // Publishes and lets the circuit go; the tick number returns to 1.
    void stop();

    // The number of gates evaluated per tick.
    std::size_t gateCount() const { return gateOps_.size(); }
    // Whether the gates run on the table path (every value the circuit can hold is 0, 1 or 3).
    bool tablePath() const { return tablePath_; }

private:
    using Slot = std::uint32_t;
    struct GateOp {
        std::uint8_t family;  // GateFamily
        std::uint8_t count;
        std::uint8_t invert;
        Slot in[4];
    };
    // A run of gates of one rule (input count, family, inversion), side by side in the value array.
    struct GateClass {
        std::size_t begin, end;
        int count;
        std::array<std::uint8_t, 16> combine;  // the family's step on values & 3
        std::array<std::uint8_t, 16> last;     // the last step, inversion included
        std::array<std::uint8_t, 4> single;    // one input: passed on or inverted
    };
    void evaluateGeneral();
    void evaluateTables();
    struct FlipFlopOp {
        Slot j, k, clk, clr;
        int mode;
        int prevClock;
    };

    Slot constant(int value);
    void compile();
    void refreshDerived();
    void refreshPortBits();

    PortAccess* port_;
    corvessa::RandomSource* random_;
    corvessa::RandomSource ownRandom_;
    Circuit* circuit_ = nullptr;
    int tick_ = 1;
    std::string header_;
    int traceCount_ = 0;
    std::string record_;
    bool soundStarted_ = false;
    int portWritten_ = -1;

    // Flattened circuit.
    std::vector<int> values_;  // every readable signal, by slot
    std::vector<std::pair<int, Slot>> constants_;
    Slot inputBase_ = 0, gateBase_ = 0, qBase_ = 0, qBarBase_ = 0;
    Slot clockSlot_ = 0, muxSlot_ = 0, portBits_ = 0, counterBits_ = 0, demuxLines_ = 0, demuxOther_ = 0;
    Slot decoderLines_ = 0, randomBits_ = 0;
    std::vector<GateOp> gateOps_;      // by position in the value array
    std::vector<std::size_t> gateOf_;  // the circuit's gate index at each position
    std::vector<GateClass> classes_;
    std::vector<int> nextGate_;
    bool tablePath_ = false;
    std::vector<FlipFlopOp> flipFlopOps_;
    std::vector<int> q_, nextQ_;
    std::vector<Slot> outputSlots_;
    std::vector<int> outputValues_;
    std::array<Slot, 4> hexSlots_{};
    std::array<Slot, 8> portOutSlots_{};
    Slot soundSlot_ = 0;
    Slot randomClock_ = 0;
    Slot counterClk_ = 0, counterClr_ = 0, counterUpDown_ = 0;
    std::array<Slot, 4> decoderSlots_{};
    std::array<Slot, 8> muxData_{};
    std::array<Slot, 3> muxSelect_{};
    Slot demuxData_ = 0;
    std::array<Slot, 3> demuxSelect_{};

    // Device state while running.
    int clockLevel_ = 0, clockCount_ = 0, clockPeriod_ = 10;
    int portByte_ = 0;
    int randomByte_ = 0, randomNext_ = 0, randomPrev_ = kUnknown;
    int count_ = 0, nextCount_ = 0, counterPrev_ = kUnknown, upDown_ = 1;
    int decoderValue_ = -1, decoderNext_ = -1;
    int muxOut_ = kUnknown, muxNext_ = kUnknown;
    int demuxLine_ = -1, demuxNext_ = -1, demuxValue_ = -1;
    int hexValue_ = -1;
    int soundPrev_ = kUnknown;
};

}  // namespace vantrel

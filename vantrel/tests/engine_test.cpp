// The engine's tick: its strict order, the starting values, the record line and header, the port
// and sound edges, input clicks, and the circuit test that keeps a circuit from running.

#include "vantrel/model/engine.h"
#include "vantrel_test_util.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;
constexpr int X = kUnknown;

std::vector<std::string> run(Engine& e, int ticks) {
    std::vector<std::string> lines;
    for (int t = 0; t < ticks; ++t) lines.push_back(e.tick());
    return lines;
}

TEST(Engine, ThreeNotGatesDelayAChangeByThreeTicks) {
    Circuit c;
    c.inputs = {input(1)};
    c.gates = {gate(1, kNot, {fromInput(1)}), gate(2, kNot, {fromGate(1)}), gate(3, kNot, {fromGate(2)})};
    c.outputs = {output("Out", 1, fromGate(3)), output("In", 2, fromInput(1))};
    Engine e;
    ASSERT_TRUE(e.start(c, {kLow, kLow, X}).empty());
    EXPECT_EQ(run(e, 4), (std::vector<std::string>{"Z1,0,", "Z0,0,", "Z1,0,", "Z1,0,"}));
    e.clickInput(0);
    // The output that reads the switch follows it in the same tick; the chain after three ticks.
    EXPECT_EQ(run(e, 4), (std::vector<std::string>{"Z1,1,", "Z1,1,", "Z0,1,", "Z0,1,"}));
    EXPECT_EQ(e.tickNumber(), 9);
}

TEST(Engine, GateListOrderDoesNotMatter) {
    // The same chain listed backwards gives the same lines: every gate reads last tick's values.
    Circuit c;
    c.inputs = {input(1)};
    c.gates = {gate(3, kNot, {fromGate(2)}), gate(2, kNot, {fromGate(1)}), gate(1, kNot, {fromInput(1)})};
    c.outputs = {output("Out", 1, fromGate(3))};
    Engine e;
    ASSERT_TRUE(e.start(c, {kHigh, kLow, X}).empty());
    EXPECT_EQ(run(e, 4), (std::vector<std::string>{"Z1,", "Z0,", "Z0,", "Z0,"}));
}

TEST(Engine, ClockPeriodTen) {
    Circuit c;
    c.clock = ClockSource{};
    c.outputs = {output("Clk", 1, fromClock())};
    Engine e;
    ASSERT_TRUE(e.start(c).empty());
    const auto lines = run(e, 30);
    for (int t = 1; t <= 30; ++t) {
        const char expected = (t / 10) % 2 == 1 ? '1' : '0';
        EXPECT_EQ(lines[static_cast<std::size_t>(t - 1)][1], expected) << "tick " << t;
    }
}

TEST(Engine, FlipFlopChangesOnTheFallingEdge) {
    Circuit c;
    c.inputs = {input(1)};
    c.clock = ClockSource{1, 2, 2, 0, 3};
    // A JK flip-flop with J = K = 5 V toggles on every fall of the clock.
    c.flipFlops = {
        flipFlop(1, kModeJK, {kTied5V, kSrcInput, 0}, {kTied5V, kSrcInput, 0}, fromClock(), fromInput(1))};
    c.outputs = {output("Clk", 1, fromClock()), output("Q", 2, fromQ(1)), output("NQ", 3, fromQBar(1))};
    Engine e;
    ASSERT_TRUE(e.start(c, {kHigh, X, kLow}).empty());
    const auto lines = run(e, 13);
    // Clock rises at 3, falls at 6, rises at 9, falls at 12.
    std::string clk, q, nq;
    for (const auto& l : lines) {
        clk += l[1];
        q += l[3];
        nq += l[5];
    }
    EXPECT_EQ(clk, "0011100011100");
    EXPECT_EQ(q, "0000011111100");
    EXPECT_EQ(nq, "1111100000011");
    // Clear low holds Q at 0 whatever the clock does.
    e.setInput(0, kLow);
    for (const auto& l : run(e, 12)) EXPECT_EQ(l[3], '0');
}

TEST(Engine, RecordLineValues) {
    Circuit c;
    c.inputs = {input(1), input(2)};
    c.hexDisplay = HexDisplay{1, 1, 1, -1, false, {fromInput(2), fromInput(1), fromInput(2), fromInput(1)}};
    c.outputs = {output("A", 1, fromInput(1)), output("B", 2, fromInput(2))};
    Engine e;
    ASSERT_TRUE(e.start(c).empty());
    EXPECT_EQ(traceHeader(c), "HexDisp\rA\rB\r");
    EXPECT_EQ(traceCount(c), 3);
    EXPECT_EQ(e.header(), "HexDisp\rA\rB\r");
    EXPECT_EQ(e.tick(), "X3,3,");
    e.setInput(0, kHigh);
    e.setInput(1, kLow);
    EXPECT_EQ(e.tick(), "51,0,");
    e.publish();
    EXPECT_EQ(c.hexDisplay->value, 5);
    EXPECT_EQ(c.outputs[0].value, 1);
    // Without a hex display the line starts with "Z"; rails and odd sources print their value.
    Circuit d;
    d.outputs = {output("Hi", 1, fromRail(true)), output("Odd", 2, fromSource(kSrcRail, 13)),
                 output("None", 3, fromSource(99, 1))};
    Engine e2;
    ASSERT_TRUE(e2.start(d).empty());
    EXPECT_EQ(e2.tick(), "Z1,12,3,");
}

TEST(Engine, StartingValuesAndClicks) {
    Circuit c;
    c.inputs = {input(1), input(2)};
    c.gates = {gate(1, kAnd, {fromInput(1), fromInput(2)})};
    c.flipFlops = {flipFlop(1, kModeData, fromGate(1), {}, fromClock(), fromInput(1))};
    c.outputs = {output("G", 1, fromGate(1)), output("Q", 2, fromQ(1))};
    c.clock = ClockSource{};
    c.counter = HexCounter{};
    c.counter->count = 7;
    c.counter->clk = fromClock(1);
    c.counter->clr = fromInput(1, 2);
    c.counter->upDownPin = fromRail(true, 3);
    Engine e;
    ASSERT_TRUE(e.start(c, {X, kHigh, kLow}).empty());
    EXPECT_EQ(c.gates[0].output, 1);
    EXPECT_EQ(c.gates[0].nextOutput, X);
    EXPECT_EQ(c.flipFlops[0].q, 0);
    EXPECT_EQ(c.flipFlops[0].prevClock, X);
    EXPECT_EQ(c.inputs[0].value, X);
    EXPECT_EQ(c.counter->nextCount, 7);
    // A click sets an unknown switch to 0, then 0 to 1 and 1 to 0.
    e.clickInput(0);
    EXPECT_EQ(e.inputValue(0), 0);
    e.clickInput(0);
    EXPECT_EQ(e.inputValue(0), 1);
    e.clickInput(0);
    EXPECT_EQ(e.inputValue(0), 0);
    e.clickInput(0);
    // A counter whose clear is 1 counts on the clock's falls; its count carries to the next run.
    run(e, 20);
    e.stop();
    EXPECT_EQ(c.counter->count, 8);
    EXPECT_EQ(e.tickNumber(), 1);
    ASSERT_TRUE(e.start(c).empty());
    EXPECT_EQ(c.counter->count, 8);
    // A counter whose clear is left unknown never counts.
    run(e, 40);
    e.stop();
    EXPECT_EQ(c.counter->count, 8);
}

TEST(Engine, DevicesReadAtTheirTimes) {
    Circuit c;
    c.inputs = {input(1), input(2), input(3)};
    c.portInput = PortInputDevice{};
    c.portOutput = PortOutputDevice{};
    for (std::size_t i = 0; i < 8; ++i)
        c.portOutput->inputs[i] = fromSource(kSrcPortInput, static_cast<int>(8 - i));
    c.encoder = Encoder{};
    c.encoder->inputs = {fromInput(1, 1), fromInput(2, 2), fromInput(3, 3), {}};
    c.mux = Multiplexer{};
    for (std::size_t i = 0; i < 8; ++i) c.mux->data[i] = fromSource(kSrcDecoder, static_cast<int>(i) + 1);
    c.mux->select = {fromInput(1), fromInput(2), fromInput(3)};
    c.demux = Demultiplexer{};
    c.demux->data = fromRail(true);
    c.demux->select = {fromInput(1), fromInput(2), fromInput(3)};
    c.sound = SoundDevice{};
    c.sound->input = fromSource(kSrcPortInput, 1);
    c.outputs = {output("Bit1", 1, fromSource(kSrcPortInput, 1)),
                 output("Dec6", 2, fromSource(kSrcDecoder, 6)), output("Mux", 3, fromSource(kSrcMux, 1)),
                 output("Dm6", 4, fromSource(kSrcDemux, 6)), output("Dm1", 5, fromSource(kSrcDemux, 1))};
    SimulatedPort port;
    Engine e(&port);
    ASSERT_TRUE(e.start(c, {kLow, X, X}).empty());
    e.setInput(0, 1);
    e.setInput(1, 0);
    e.setInput(2, 1);  // 5
    port.setByte(889, 0b01010101);
    // The port byte is seen in the tick it is read, the decoder and the demultiplexer in the tick
    // after their inputs changed; the multiplexer reads the decoder's committed lines, one later.
    EXPECT_EQ(e.tick(), "Z1,1,0,1,0,");
    // Output input 1 (bit 7) reads line 8 (bit 7): the byte goes out as it came in.
    EXPECT_EQ(port.writes().back(), (SimulatedPort::Write{888, 0b01010101}));
    EXPECT_EQ(e.portByteWritten(), 85);
    EXPECT_FALSE(e.soundStarted());  // the previous level starts unknown
    EXPECT_EQ(e.tick(), "Z1,1,1,1,0,");
    port.setByte(889, 0b10101010);
    e.tick();
    EXPECT_EQ(e.portByteWritten(), 170);
    port.setByte(889, 0);
    EXPECT_EQ(e.tick(), "Z0,1,1,1,0,");
    port.setByte(889, 1);
    e.tick();
    EXPECT_TRUE(e.soundStarted());
    e.tick();
    EXPECT_FALSE(e.soundStarted());
    // An unknown select makes every demultiplexer line and the multiplexer unknown.
    e.setInput(1, X);
    e.tick();
    EXPECT_EQ(e.tick(), "Z1,0,3,3,3,");
    EXPECT_EQ(port.reads(), 8);
}

TEST(Engine, RandomGeneratorDrawsOnItsClockFalls) {
    Circuit c;
    c.clock = ClockSource{1, 0, 0, 0, 2};
    c.random = RandomGenerator{};
    c.random->clock = fromClock(1);
    for (int b = 1; b <= 8; ++b) c.outputs.push_back(output("B", b, fromSource(kSrcRandom, b)));
    corvessa::RandomSource source(42);
    Engine e(nullptr, &source);
    ASSERT_TRUE(e.start(c).empty());
    EXPECT_LT(c.random->byte, 255);
    std::vector<std::string> lines = run(e, 12);
    // The byte changes only in the ticks after a fall (ticks 4, 8, 12 see new bytes).
    for (std::size_t t = 1; t < lines.size(); ++t) {
        const bool fall = (t + 1) % 4 == 0;
        if (!fall) {
            EXPECT_EQ(lines[t], lines[t - 1]) << "tick " << t + 1;
        }
    }
    corvessa::RandomSource again(42);
    Engine e2(nullptr, &again);
    ASSERT_TRUE(e2.start(c).empty());
    EXPECT_EQ(run(e2, 12), lines);
}

struct TestCase {
    const char* what;
    Circuit circuit;
    std::vector<std::string> failures;  // "kind number: text"
};

std::vector<std::string> failureTexts(const Circuit& c) {
    std::vector<std::string> out;
    for (const auto& f : testCircuit(c))
        out.push_back(f.kind + " " + std::to_string(f.number) + ": " + f.text);
    return out;
}

TEST(CircuitTest, EveryRule) {
    auto with = [](auto change) {
        Circuit c;
        c.inputs = {input(1)};
        change(c);
        return c;
    };
    const std::vector<TestCase> cases = {
        {"NOT without input", with([](Circuit& c) { c.gates = {gate(4, kNot, {})}; }), {"gate 4: No Inputs"}},
        {"BUF with two",
         with([](Circuit& c) {
             c.gates = {gate(1, kBuf, {fromInput(1), fromInput(1)})};
         }),
         {"gate 1: Invalid Inputs"}},
        {"XOR with one",
         with([](Circuit& c) { c.gates = {gate(1, kXor, {fromInput(1)})}; }),
         {"gate 1: Invalid Inputs"}},
        {"AND with one",
         with([](Circuit& c) { c.gates = {gate(1, kAnd, {fromInput(1)})}; }),
         {"gate 1: Invalid Inputs"}},
        {"AND with four",
         with([](Circuit& c) {
             c.gates = {gate(1, kAnd, {fromInput(1), fromInput(1), fromInput(1), fromInput(1)})};
         }),
         {}},
        // A gate pin counts from source id 1; a rail of id 0 does not count.
        {"NOR with id 0",
         with([](Circuit& c) {
             c.gates = {gate(1, kNor, {fromInput(1), {0, kSrcRail, 0}})};
         }),
         {"gate 1: Invalid Inputs"}},
        {"flip-flop missing all",
         with([](Circuit& c) { c.flipFlops = {flipFlop(2, kModeJK, {}, {}, {}, {})}; }),
         {"flipflop 2: No Inputs", "flipflop 2: No Inputs", "flipflop 2: No Inputs",
          "flipflop 2: No Inputs"}},
        {"toggle flip-flop needs no K",
         with([](Circuit& c) {
             c.flipFlops = {
                 flipFlop(1, kModeToggle, {kTied0V, kSrcInput, 0}, {}, fromInput(1), fromInput(1))};
         }),
         {}},
        {"output",
         with([](Circuit& c) {
             c.outputs = {output("O", 3, {1, 0, 0})};
         }),
         {"output 3: No Inputs"}},
        {"sound", with([](Circuit& c) { c.sound = SoundDevice{}; }), {"sound 1: No Inputs"}},
        {"hex display",
         with([](Circuit& c) { c.hexDisplay = HexDisplay{}; }),
         {"hexdisplay 1: Wrong Inputs"}},
        {"mux", with([](Circuit& c) { c.mux = Multiplexer{}; }), {"mux 1: Wrong Inputs"}},
        {"demux", with([](Circuit& c) { c.demux = Demultiplexer{}; }), {"demux 1: Wrong Inputs"}},
        // The decoder's inputs need their wire too; the 3-bit size needs three.
        {"decoder without wires",
         with([](Circuit& c) {
             c.encoder = Encoder{};
             c.encoder->inputs = {fromInput(1), fromInput(1), fromInput(1), {}};
         }),
         {"encoder 1: Wrong Inputs"}},
        {"decoder wired",
         with([](Circuit& c) {
             c.encoder = Encoder{};
             c.encoder->inputs = {fromInput(1, 1), fromInput(1, 2), fromInput(1, 3), {}};
         }),
         {}},
        {"4-bit decoder wired for three",
         with([](Circuit& c) {
             c.encoder = Encoder{};
             c.encoder->size = 1;
             c.encoder->inputs = {fromInput(1, 1), fromInput(1, 2), fromInput(1, 3), {}};
         }),
         {"encoder 1: Wrong Inputs"}},
        {"random", with([](Circuit& c) { c.random = RandomGenerator{}; }), {"random 1: Wrong Inputs"}},
        {"counter", with([](Circuit& c) { c.counter = HexCounter{}; }), {"counter 1: Wrong Inputs"}},
        {"port output",
         with([](Circuit& c) { c.portOutput = PortOutputDevice{}; }),
         {"portout 1: Wrong Inputs"}},
        {"port input needs nothing", with([](Circuit& c) { c.portInput = PortInputDevice{}; }), {}},
    };
    for (const auto& k : cases) EXPECT_EQ(failureTexts(k.circuit), k.failures) << k.what;
}

TEST(CircuitTest, AFailedTestKeepsTheCircuitFromRunning) {
    Circuit c;
    c.gates = {gate(1, kAnd, {})};
    c.outputs = {output("O", 1, fromGate(1))};
    Engine e;
    const auto failures = e.start(c);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].item, (ItemRef{ItemKind::Gate, 0}));
    EXPECT_EQ(failures[0].text, "No Inputs");
    EXPECT_FALSE(e.running());
    EXPECT_EQ(c.gates[0].output, X);  // no starting values were set
}

TEST(Engine, Pacing) {
    EXPECT_EQ(tickPauseMs(31), 0);
    EXPECT_EQ(tickPauseMs(1), 150);
    EXPECT_EQ(tickPauseMs(22), 45);
    EXPECT_EQ(startDelayMs(22), 136);
}

}  // namespace
}  // namespace vantrel

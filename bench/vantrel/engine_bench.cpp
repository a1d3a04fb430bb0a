// Ticks per second and gate evaluations per second of the simulation engine on generated
// circuits of 1 000, 10 000 and 100 000 gates with flip-flops (one per twenty gates), a clock and
// sixteen input switches. Every gate reads switches, the clock, flip-flop outputs or other gates
// (earlier or later in the list, so there are feedback loops), with the input counts the circuit
// test allows.
#include "common/model/random_source.h"
#include "vantrel/model/engine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vantrel;

Circuit generate(int gates, std::uint64_t seed) {
    corvessa::RandomSource random(seed);
    Circuit c;
    constexpr int kInputs = 16;
    const int flipFlops = gates / 20;
    for (int i = 1; i <= kInputs; ++i) c.inputs.push_back({i, 1, i, kLow});
    c.clock = ClockSource{1, 1, 1, 0, 10};
    auto source = [&]() -> SignalRef {
        const int pick = random.below(100);
        if (pick < 5) return {random.below(kInputs) + 1, kSrcInput, 0};
        if (pick < 7) return {1, kSrcClock, 0};
        if (pick < 12 && flipFlops > 0)
            return {random.below(flipFlops) + 1, random.below(2) ? kSrcFlipFlopQ : kSrcFlipFlopQBar, 0};
        return {random.below(gates) + 1, kSrcGate, 0};
    };
    for (int g = 1; g <= gates; ++g) {
        SimGate gate;
        gate.number = g;
        gate.type = random.below(8) + 1;
        const int limit = gate.type == kNot || gate.type == kBuf    ? 1
                          : gate.type == kXor || gate.type == kXnor ? 2
                                                                    : 2 + random.below(3);
        for (int i = 0; i < limit; ++i) gate.inputs[static_cast<std::size_t>(i)] = source();
        c.gates.push_back(gate);
    }
    for (int f = 1; f <= flipFlops; ++f) {
        SimFlipFlop ff;
        ff.number = f;
        ff.mode = random.below(3) + 1;
        ff.j = {random.below(gates) + 1, kSrcGate, 0};
        ff.k = {random.below(gates) + 1, kSrcGate, 0};
        ff.clk = {1, kSrcClock, 0};
        ff.clr = {1, kSrcInput, 0};
        c.flipFlops.push_back(ff);
    }
    for (int o = 1; o <= 8; ++o)
        c.outputs.push_back({"Out" + std::to_string(o), o, 50, o, kUnknown, {o * (gates / 8), kSrcGate, 0}});
    return c;
}

void ticks(benchmark::State& state) {
    const int gates = static_cast<int>(state.range(0));
    Circuit c = generate(gates, 20240611u + static_cast<unsigned>(gates));
    Engine engine;
    if (!engine.start(c, {kHigh, kLow, kLow}).empty()) {
        state.SkipWithError("the generated circuit fails the circuit test");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(engine.tick().data());
    const double ticksRun = static_cast<double>(state.iterations());
    state.counters["ticks/s"] = benchmark::Counter(ticksRun, benchmark::Counter::kIsRate);
    state.counters["gate_evals/s"] = benchmark::Counter(ticksRun * gates, benchmark::Counter::kIsRate);
}

BENCHMARK(ticks)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Building the flat representation once per run.
void start(benchmark::State& state) {
    const int gates = static_cast<int>(state.range(0));
    Circuit c = generate(gates, 7u);
    Engine engine;
    for (auto _ : state) benchmark::DoNotOptimize(engine.start(c).size());
}

BENCHMARK(start)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

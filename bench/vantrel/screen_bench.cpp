// Ticks per second on screen: the main window running a circuit of 500 items (16 input switches,
// a clock, 440 gates, 24 flip-flops and 19 outputs, every input pin wired) at the fastest speed,
// each tick redrawn as the run loop does. Two measures: one tick with its redraw as the loop runs
// it, and the run loop itself, started from the run window at speed 31 and left to run.
//
// The window is 1920 by 1200, every item in view. Run it on the platform to be measured: offscreen
// (QT_QPA_PLATFORM=offscreen) or a real display (an X server, e.g. xvfb-run -s "-screen 0
// 1920x1200x24").

#include "vantrel/model/port_access.h"
#include "vantrel/ui/circuit_view.h"
#include "vantrel/ui/sim_run_win.h"
#include "vantrel/ui/trace_win.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace vantrel;

constexpr int kInputs = 16;
constexpr int kColumns = 20;
constexpr int kRows = 22;
constexpr int kFlipFlops = 24;
constexpr int kOutputs = 19;

// A wire from a source pin to a destination pin as the editor lays it: a corner on each side of a
// vertical run just before the destination.
SimWire wireBetween(int number, SignalRef src, WirePoint from, int destId, int destKind, WirePoint to) {
    const int turn = to.x - 10;
    return {number, src.id, src.kind, destId, destKind, {from, {turn, from.y}, {turn, to.y}, to}};
}

Circuit fiveHundredItems() {
    Circuit c;
    int wire = 0;
    for (int i = 1; i <= kInputs; ++i) c.inputs.push_back({i, 2, 2 + 4 * i, kLow});
    c.clock = ClockSource{1, 4, 76, 0, 3};
    // Gates in columns 7 cells apart and rows 3 apart; each reads the two gates (or switches) of the
    // column before it, the rows wrapping round.
    const int types[8] = {kAnd, kOr, kXor, kNand, kNor, kXnor, kNot, kBuf};
    for (int col = 0; col < kColumns; ++col) {
        for (int row = 0; row < kRows; ++row) {
            SimGate g;
            g.number = col * kRows + row + 1;
            g.x = 10 + 7 * col;
            g.y = 2 + 3 * row;
            g.type = types[(col + row) % 8];
            c.gates.push_back(g);
        }
    }
    for (int col = 0; col < kColumns; ++col) {
        for (int row = 0; row < kRows; ++row) {
            SimGate& g = c.gates[static_cast<std::size_t>(col * kRows + row)];
            const int inputs = g.type == kNot || g.type == kBuf ? 1 : 2;
            for (int p = 0; p < inputs; ++p) {
                SignalRef src;
                WirePoint from;
                if (col == 0) {
                    const SimInput& in = c.inputs[static_cast<std::size_t>((row + p) % kInputs)];
                    src = {in.number, kSrcInput, 0};
                    from = inputSwitchPin(in);
                } else {
                    const SimGate& s =
                        c.gates[static_cast<std::size_t>((col - 1) * kRows + (row + p) % kRows)];
                    src = {s.number, kSrcGate, 0};
                    from = gateOutputPin(s);
                }
                const WirePoint to = gateInputPin(g, inputs == 1 ? 1 : 2 * p + 1);
                src.wire = ++wire;
                g.inputs[static_cast<std::size_t>(inputs == 1 ? 0 : 2 * p)] = src;
                c.wires.push_back(wireBetween(wire, src, from, g.number, kDstGate, to));
            }
        }
    }
    // Toggle flip-flops in two rows under the gates, clocked by the clock, cleared by the last
    // switch, each toggled by a gate of the last column.
    for (int f = 0; f < kFlipFlops; ++f) {
        SimFlipFlop ff;
        ff.number = f + 1;
        ff.x = 12 + 10 * (f % 12);
        ff.y = 72 + 9 * (f / 12);
        ff.mode = kModeToggle;
        const SimGate& g = c.gates[static_cast<std::size_t>((kColumns - 1) * kRows + f % kRows)];
        ff.j = {g.number, kSrcGate, ++wire};
        c.wires.push_back(wireBetween(wire, ff.j, gateOutputPin(g), ff.number, kDstFlipFlop,
                                      flipFlopPin(ff, FlipFlopPin::J)));
        ff.clk = {1, kSrcClock, ++wire};
        c.wires.push_back(wireBetween(wire, ff.clk, clockPin(*c.clock), ff.number, kDstFlipFlop,
                                      flipFlopPin(ff, FlipFlopPin::Clk)));
        ff.clr = {kInputs, kSrcInput, ++wire};
        c.wires.push_back(wireBetween(wire, ff.clr, inputSwitchPin(c.inputs.back()), ff.number, kDstFlipFlop,
                                      flipFlopPin(ff, FlipFlopPin::Clr)));
        c.flipFlops.push_back(ff);
    }
    for (int o = 0; o < kOutputs; ++o) {
        SimOutput out;
        out.name = "Out " + std::to_string(o + 1);
        out.number = o + 1;
        out.x = 153;
        out.y = 3 + 3 * o;
        const SimGate& g = c.gates[static_cast<std::size_t>((kColumns - 1) * kRows + o)];
        out.source = {g.number, kSrcGate, ++wire};
        c.wires.push_back(
            wireBetween(wire, out.source, gateOutputPin(g), out.number, kDstOutput, outputPin(out)));
        c.outputs.push_back(out);
    }
    return c;
}

std::size_t itemCount(const Circuit& c) {
    return c.inputs.size() + c.gates.size() + c.flipFlops.size() + c.outputs.size() + (c.clock ? 1 : 0);
}

struct Window {
    Window() : w(std::make_unique<SimulatedPort>()) {
        w.document().runtimeCircuit() = fiveHundredItems();
        w.handle(SimOutcome::edited());
        w.show();
        w.resize(1920, 1200);
        QApplication::processEvents();
        w.runWin()->setSpeed(31);
        w.runWin()->choice(0, kHigh)->setChecked(true);
        w.runWin()->choice(2, kLow)->setChecked(true);
    }
    TTraceWin w;
};

// One tick as the run loop runs it: the engine's tick, the timing window's line, the moving parts
// redrawn on screen at once, pending events handled.
void TickOnScreen(benchmark::State& state) {
    Window win;
    TTraceWin& w = win.w;
    if (itemCount(w.document().circuit()) != 500) state.SkipWithError("the circuit does not hold 500 items");
    w.startSimulation();
    if (!w.running()) state.SkipWithError("the circuit does not start");
    for (auto _ : state) {
        w.runTick();
        QApplication::processEvents();
    }
    // VANTREL_BENCH_SNAPSHOT=file.png keeps the last frame, to see what was measured.
    if (const QString shot = qEnvironmentVariable("VANTREL_BENCH_SNAPSHOT"); !shot.isEmpty())
        w.grab().save(shot);
    w.stopSimulation();
    state.SetItemsProcessed(state.iterations());
    state.counters["ticks_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The run loop itself: Start pressed at the fastest speed, the loop left to run for two seconds.
void RunLoopAtFastestSpeed(benchmark::State& state) {
    Window win;
    TTraceWin& w = win.w;
    for (auto _ : state) {
        w.runWin()->startButton()->click();
        if (!w.running()) state.SkipWithError("the circuit does not start");
        QElapsedTimer clock;
        clock.start();
        int firstTick = -1;
        qint64 firstAt = 0;
        while (clock.elapsed() < 2200) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            // The first tick waits for the start timer; count from it.
            if (firstTick < 0 && w.engine().tickNumber() > 1) {
                firstTick = w.engine().tickNumber();
                firstAt = clock.nsecsElapsed();
            }
        }
        const int ticks = w.engine().tickNumber() - firstTick;
        const double seconds = static_cast<double>(clock.nsecsElapsed() - firstAt) / 1e9;
        w.runWin()->startButton()->click();
        state.counters["ticks_per_second"] = ticks / seconds;
        state.counters["ticks"] = ticks;
    }
}

}  // namespace

BENCHMARK(TickOnScreen)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(RunLoopAtFastestSpeed)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

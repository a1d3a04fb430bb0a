// Oracles for the engine: random combinational circuits settle to the truth table of their
// gates, and random sequential circuits give the same record lines as a plain re-simulation
// written here from the rules, walking the circuit's items tick by tick.

#include "common/model/random_source.h"
#include "vantrel/model/engine.h"
#include "vantrel_test_util.h"

#include <gtest/gtest.h>

#include <functional>

namespace vantrel {
namespace {

using namespace testing;

// Folds the inputs left to right with AND, OR or XOR, then inverts for NOT, NAND, NOR and XNOR; a
// one-input NOT or BUF skips the loop and just passes or inverts in[0], so `in` must not be empty.
bool boolGate(int type, const std::vector<bool>& in) {
    bool r = in[0];
    for (std::size_t i = 1; i < in.size(); ++i) {
        switch (type) {
            case kAnd:
            case kNand:
                r = r && in[i];
                break;
            case kOr:
            case kNor:
                r = r || in[i];
                break;
            case kXor:
            case kXnor:
                r = r != in[i];
                break;
            default:
                break;
        }
    }
    const bool inverted = type == kNot || type == kNand || type == kNor || type == kXnor;
    return inverted ? !r : r;
}

// NOT and BUF take one pin, XOR and XNOR exactly two, and every other type two plus
// random.below(3) more pins.
int pinsFor(int type, corvessa::RandomSource& r) {
    if (type == kNot || type == kBuf) return 1;
    if (type == kXor || type == kXnor) return 2;
    return 2 + r.below(3);
}

TEST(Oracle, CombinationalCircuitsSettleToTheirTruthTable) {
    corvessa::RandomSource random(1234);
    for (int round = 0; round < 60; ++round) {
        const int inputs = 2 + random.below(3);
        const int gates = 3 + random.below(25);
        Circuit c;
        for (int i = 1; i <= inputs; ++i) c.inputs.push_back(input(i));
        // Gate g reads switches and gates numbered below it, so the circuit has no loop.
        for (int g = 1; g <= gates; ++g) {
            const int type = 1 + random.below(8);
            SimGate gate = testing::gate(g, type, {});
            for (int p = 0, n = pinsFor(type, random); p < n; ++p) {
                // The pick covers the switches and the gates numbered below g. With 2 switches and
                // g = 3, picks 0 and 1 give switches 1 and 2, and picks 2 and 3 give gates 1 and
                // 2, so no gate can reach itself.
                const int pick = random.below(inputs + g - 1);
                gate.inputs[static_cast<std::size_t>(p)] =
                    pick < inputs ? fromInput(pick + 1) : fromGate(pick - inputs + 1);
            }
            c.gates.push_back(gate);
        }
        // Shuffle the list: the result must not depend on it.
        for (std::size_t i = c.gates.size(); i > 1; --i)
            std::swap(c.gates[i - 1], c.gates[static_cast<std::size_t>(random.below(static_cast<int>(i)))]);
        // The three outputs read the three highest-numbered gates, the ones most likely to sit at
        // the end of long chains.
        for (int o = 1; o <= 3; ++o)
            c.outputs.push_back(output("O", o, fromGate(gates - o + 1 > 0 ? gates - o + 1 : 1)));

        // Each row is one line of the truth table, with bit i of `row` as the level of switch i +
        // 1.
        for (int row = 0; row < (1 << inputs); ++row) {
            std::vector<bool> value(static_cast<std::size_t>(inputs + gates + 1));
            for (int i = 0; i < inputs; ++i) value[static_cast<std::size_t>(i + 1)] = (row >> i) & 1;
            std::vector<bool> gateValue(static_cast<std::size_t>(gates + 1));
            // Recursive truth value of a source. A switch reads its row bit; a gate is found by
            // number and folded from its connected pins (id ≥ 1). The recursion ends because every
            // gate reads only lower numbers.
            std::function<bool(const SignalRef&)> eval = [&](const SignalRef& r) -> bool {
                if (r.kind == kSrcInput) return (row >> (r.id - 1)) & 1;
                const SimGate& g = *c.gateByNumber(r.id);
                std::vector<bool> in;
                for (const SignalRef& p : g.inputs)
                    if (p.id >= 1) in.push_back(eval(p));
                return boolGate(g.type, in);
            };
            Engine e;
            // Switches start low, gates and flip-flops unknown, so the settled line must not
            // depend on any leftover value.
            ASSERT_TRUE(e.start(c, {kLow, kUnknown, kUnknown}).empty());
            for (int i = 0; i < inputs; ++i) e.setInput(static_cast<std::size_t>(i), (row >> i) & 1);
            std::string line;
            // gates + 1 ticks: each gate adds one tick of delay, and no path runs through more
            // than `gates` gates, so by the last tick every output has settled.
            for (int t = 0; t <= gates; ++t) line = e.tick();
            std::string expected = "Z";
            // With no hex display the line starts with "Z", followed by each output's 0 or 1 and a
            // comma.
            for (const SimOutput& o : c.outputs) expected += std::string(eval(o.source) ? "1" : "0") + ",";
            EXPECT_EQ(line, expected) << "round " << round << " row " << row;
        }
    }
}

// The plain re-simulation: the rules applied to the circuit's own records, values looked up by
// walking the lists, everything recomputed from last tick's values each tick.
class Reference {
public:
    // Works on its own copy of the circuit. prevClock starts at 3, the unknown level used
    // throughout this class, so no flip-flop can see a fall on its first tick.
    Reference(Circuit c, InitialValues init) : c_(std::move(c)) {
        for (auto& i : c_.inputs) i.value = init.inputs;
        for (auto& g : c_.gates) g.output = init.gates;
        for (auto& f : c_.flipFlops) {
            f.q = init.flipFlops;
            f.prevClock = 3;
        }
        if (c_.clock) c_.clock->level = c_.clock->tickCount = 0;
    }

    // Flips only the first switch with that number; any value other than 0, including unknown,
    // becomes 0, the same as the engine's click.
    void click(int number) {
        for (auto& i : c_.inputs) {
            if (i.number == number) {
                i.value = i.value == 0 ? 1 : 0;
                return;
            }
        }
    }

    // Looks each value up by walking the lists. Kind 1 is a switch, 2 a gate, 3 a Q, 4 a Q-bar, 20
    // the clock and 95 a rail whose value is id − 1 (id 13 gives 12). A missing item reads 3. Only
    // J and K pins pass `jk`, which turns ids −1 and −2 into 1 and 0.
    int read(const SignalRef& r, bool jk = false) const {
        if (r.kind == 1) {
            if (jk && r.id == -1) return 1;
            if (jk && r.id == -2) return 0;
            for (const auto& i : c_.inputs)
                if (i.number == r.id) return i.value;
            return 3;
        }
        if (r.kind == 2) {
            for (const auto& g : c_.gates)
                if (g.number == r.id) return g.output;
            return 3;
        }
        if (r.kind == 3 || r.kind == 4) {
            for (const auto& f : c_.flipFlops) {
                if (f.number != r.id) continue;
                if (r.kind == 3) return f.q;
                // Q-bar inverts a known Q; any other Q gives unknown.
                return f.q == 0 ? 1 : f.q == 1 ? 0 : 3;
            }
            return 3;
        }
        if (r.kind == 20) return c_.clock ? c_.clock->level : 3;
        if (r.kind == 95) return r.id - 1;
        return 3;
    }

    // Three-valued fold. For types 2 and 5, a 0 forces 0 and an unknown after a 0 keeps it; any
    // other non-1 value gives 3. So {1, 3, 0} gives 3, then 0. Types 3 and 6 do the same with 1.
    // Types 4 and 7 give 3 unless both sides are 0 or 1. Any other type passes v[0] through.
    static int fold(int type, std::vector<int> v) {
        int r = v[0];
        for (std::size_t i = 1; i < v.size(); ++i) {
            const int x = v[i];
            if (type == 2 || type == 5) {
                if (x == 0) {
                    r = 0;
                } else if (x != 1 && !(r == 0 && x == 3)) {
                    r = 3;
                }
            } else if (type == 3 || type == 6) {
                if (x == 1) {
                    r = 1;
                } else if (x != 0 && !(r == 1 && x == 3)) {
                    r = 3;
                }
            } else if (type == 4 || type == 7) {
                if ((x != 0 && x != 1) || (r != 0 && r != 1)) {
                    r = 3;
                } else {
                    r = r == x ? 0 : 1;
                }
            }
        }
        // Types 1, 5, 6 and 7 swap 0 and 1 and leave unknown or odd values as they are.
        if (type == 1 || type == 5 || type == 6 || type == 7) r = r == 0 ? 1 : r == 1 ? 0 : r;
        return r;
    }

    // Order matters: the clock moves first. Gates and flip-flops are then computed from last
    // tick's gate outputs and Qs and committed together, and only then are outputs read, so they
    // show this tick's values.
    std::string tick() {
        // The level flips once every `period` ticks; a period of 1 flips it every tick.
        if (c_.clock && ++c_.clock->tickCount >= c_.clock->period) {
            c_.clock->level = c_.clock->level == 1 ? 0 : 1;
            c_.clock->tickCount = 0;
        }
        std::vector<int> nextGate;
        for (const auto& g : c_.gates) {
            std::vector<int> v;
            for (const auto& p : g.inputs)
                if (p.id >= 1) v.push_back(read(p));
            nextGate.push_back(fold(g.type, v));
        }
        std::vector<int> nextQ;
        for (auto& f : c_.flipFlops) {
            int q = f.q;
            const int j = read(f.j, true);
            int k = read(f.k, true);
            // Mode 2 copies J to K. Modes other than 1 and 2 drive K with the inverse of J, and an
            // unknown J then gives K = 0, so nothing happens on the edge.
            if (f.mode == 2) k = j;
            if (f.mode != 1 && f.mode != 2) k = j == 0 ? 1 : 0;
            const int clk = read(f.clk);
            // Only a fall from 1 to 0 acts. 0/1 clears, 1/0 sets, and 1/1 toggles only a known Q,
            // so an unknown Q stays unknown.
            if (f.prevClock == 1 && clk == 0) {
                if (j == 0 && k == 1) q = 0;
                if (j == 1 && k == 0) q = 1;
                if (j == 1 && k == 1 && (q == 0 || q == 1)) q = 1 - q;
            }
            // A clear of 0 wins over the edge on every tick; an unknown clear does nothing.
            // prevClock is still updated, so a fall seen while clear is low is used up.
            if (read(f.clr) == 0) q = 0;
            f.prevClock = clk;
            nextQ.push_back(q);
        }
        for (std::size_t i = 0; i < c_.gates.size(); ++i) c_.gates[i].output = nextGate[i];
        for (std::size_t i = 0; i < c_.flipFlops.size(); ++i) c_.flipFlops[i].q = nextQ[i];
        std::string line = "Z";
        // Values are written as numbers, so odd rail values appear as several digits, for example
        // "12,".
        for (const auto& o : c_.outputs) line += std::to_string(read(o.source)) + ",";
        // The four inputs form a binary number, first input highest: 0,1,0,1 gives '5'. Any input
        // that is not 0 or 1 gives 'X', and the table is indexed only when all are known.
        if (c_.hexDisplay) {
            int value = 0;
            bool known = true;
            for (const auto& in : c_.hexDisplay->inputs) {
                const int v = read(in);
                known = known && (v == 0 || v == 1);
                value = value * 2 + v;
            }
            line[0] = known ? "0123456789ABCDEF"[value] : 'X';
        }
        return line;
    }

private:
    Circuit c_;
};

// 1–4 switches, 2–41 gates and 1–6 flip-flops, with a clock period of 1–5. Gates may read any
// gate, themselves and later ones included, so feedback loops occur.
Circuit randomSequential(corvessa::RandomSource& random, bool oddValues) {
    Circuit c;
    const int inputs = 1 + random.below(4);
    const int gates = 2 + random.below(40);
    const int flipFlops = 1 + random.below(6);
    for (int i = 1; i <= inputs; ++i) c.inputs.push_back(input(i));
    c.clock = ClockSource{1, 1, 1, 0, 1 + random.below(5)};
    auto source = [&]() -> SignalRef {
        switch (random.below(6)) {
            case 0:
                // Reaching one past the last switch number tests reads of a switch that does not
                // exist, which give unknown.
                return fromInput(1 + random.below(inputs + 1));  // sometimes a number no switch has
            case 1:
                return fromClock();
            case 2:
                return random.below(2) ? fromQ(1 + random.below(flipFlops))
                                       : fromQBar(1 + random.below(flipFlops));
            case 3:
                // In odd rounds a third of the rail picks use ids 3 to 8, which read as values 2
                // to 7.
                return oddValues && random.below(3) == 0 ? fromSource(kSrcRail, 3 + random.below(6))
                                                         : fromRail(random.below(2));
            default:
                return fromGate(1 + random.below(gates));
        }
    };
    for (int g = 1; g <= gates; ++g) {
        const int type = 1 + random.below(8);
        SimGate gate = testing::gate(g, type, {});
        // Pins may be left free between connected ones.
        for (int p = 0, n = pinsFor(type, random); p < n; ++p)
            gate.inputs[static_cast<std::size_t>(p)] = source();
        c.gates.push_back(gate);
    }
    for (int f = 1; f <= flipFlops; ++f) {
        const int mode = 1 + random.below(3);
        // A quarter of the J (and K) pins are tied to 5 V or 0 V; read() resolves these through
        // its `jk` ids.
        SignalRef j =
            random.below(4) == 0 ? SignalRef{random.below(2) ? kTied5V : kTied0V, kSrcInput, 0} : source();
        SignalRef k =
            random.below(4) == 0 ? SignalRef{random.below(2) ? kTied5V : kTied0V, kSrcInput, 0} : source();
        // Two thirds of the flip-flops are clocked by the clock itself, the rest by any random
        // source; the clear pin is always a random source.
        c.flipFlops.push_back(flipFlop(f, mode, j, k, random.below(3) ? fromClock() : source(), source()));
    }
    for (int o = 1; o <= 4; ++o) c.outputs.push_back(output("O", o, source()));
    // Half the circuits get a hex display, which puts a digit or 'X' in place of the line's
    // leading "Z".
    if (random.below(2))
        c.hexDisplay = HexDisplay{1, 1, 1, -1, false, {source(), source(), source(), source()}};
    return c;
}

TEST(Oracle, SequentialCircuitsMatchAPlainReSimulation) {
    corvessa::RandomSource random(98765);
    int tablePathRuns = 0;
    int generalRuns = 0;
    for (int round = 0; round < 150; ++round) {
        // Every third round allows odd rail values.
        const bool odd = round % 3 == 2;
        Circuit c = randomSequential(random, odd);
        const int choices[] = {kLow, kHigh, kUnknown};
        const InitialValues init{choices[random.below(3)], choices[random.below(3)],
                                 choices[random.below(3)]};
        Reference ref(c, init);
        Engine e;
        ASSERT_TRUE(e.start(c, init).empty()) << "round " << round;
        (e.tablePath() ? tablePathRuns : generalRuns)++;
        for (int t = 1; t <= 120; ++t) {
            // About one tick in ten clicks the same random switch in both simulations. The engine
            // takes the list index, number − 1, because switches are built in number order.
            if (random.below(10) == 0) {
                const int number = 1 + random.below(static_cast<int>(c.inputs.size()));
                ref.click(number);
                e.clickInput(static_cast<std::size_t>(number - 1));
            }
            // ASSERT stops the test at the first mismatching tick and reports the round and tick.
            ASSERT_EQ(e.tick(), ref.tick()) << "round " << round << " tick " << t;
        }
    }
    EXPECT_GT(tablePathRuns, 50);
    EXPECT_GT(generalRuns, 20);
}

}  // namespace
}  // namespace vantrel

/*
 * Runs a circuit tick by tick from one flat value array. start() checks the circuit, resets its
 * run-time state from the chosen initial values and calls compile(), which gives every readable
 * signal a slot in values_, sorts the gates by rule and resolves every pin to a slot. Each tick()
 * reads only committed slots, computes every next value for gates, flip-flops and devices, commits
 * them together, refreshes the slots derived from device state and then reads the outputs into the
 * record line. setInput() changes an input slot between ticks, publish() copies the engine's state
 * back into the circuit, and stop() does the same and then releases the circuit.
 */
#include "vantrel/model/engine.h"

#include "vantrel/model/components.h"

#include <algorithm>
#include <unordered_map>

namespace vantrel {

// With a hex display and outputs A and B the header is "HexDisp\rA\rB\r"; the hex name comes first
// because the first character of each record holds the hex digit.
std::string traceHeader(const Circuit& c) {
    std::string h;
    if (c.hexDisplay) h += "HexDisp\r";
    for (const SimOutput& o : c.outputs) h += o.name + "\r";
    return h;
}

int traceCount(const Circuit& c) {
    return static_cast<int>(c.outputs.size()) + (c.hexDisplay ? 1 : 0);
}

// Speed 31 gives no pause and speed 1 gives 150 ms; each step of speed takes 5 ms off the pause.
int tickPauseMs(int speed) {
    return (31 - speed) * 5;
}

// Speed 1 gives 451 ms and speed 31 gives 1 ms.
int startDelayMs(int speed) {
    return 466 - 15 * speed;
}

// Without a given source the engine draws from its own member generator, so random_ is never null.
Engine::Engine(PortAccess* port, corvessa::RandomSource* random)
    : port_(port), random_(random ? random : &ownRandom_) {}

std::vector<TestFailure> Engine::start(Circuit& c, const InitialValues& initial) {
    // Any earlier run is published into its circuit and released first; a failing test then
    // returns before any value is changed, so the engine stays stopped.
    stop();
    auto failures = testCircuit(c);
    if (!failures.empty()) return failures;

    // Outputs start unknown whatever the choices; inputs, gate outputs and flip-flops take the
    // chosen initial values, and every remembered previous clock level starts unknown.
    for (SimOutput& o : c.outputs) o.value = kUnknown;
    for (SimInput& i : c.inputs) i.value = initial.inputs;
    for (SimGate& g : c.gates) {
        g.output = initial.gates;
        g.nextOutput = kUnknown;
    }
    for (SimFlipFlop& f : c.flipFlops) {
        f.q = f.nextQ = initial.flipFlops;
        f.prevClock = kUnknown;
    }
    // The clock starts low with its count at zero; the hex value, the demux line and the encoder
    // value use -1 for none.
    if (c.clock) c.clock->tickCount = c.clock->level = 0;
    if (c.hexDisplay) c.hexDisplay->value = -1;
    if (c.random) {
        c.random->prevClock = kUnknown;
        c.random->byte = c.random->nextByte = random_->below(255);
    }
    if (c.counter) {
        c.counter->prevClock = kUnknown;
        // The counter keeps its count from the circuit; only its pending count is set to match it.
        c.counter->nextCount = c.counter->count;
    }
    if (c.mux) c.mux->output = c.mux->nextOutput = kUnknown;
    if (c.demux) c.demux->line = c.demux->nextLine = c.demux->dataValue = -1;
    if (c.encoder) c.encoder->value = c.encoder->nextValue = -1;
    if (c.sound) c.sound->prevLevel = kUnknown;

    // circuit_ must be set before compile(), which reads the circuit through it.
    circuit_ = &c;
    header_ = traceHeader(c);
    traceCount_ = traceCount(c);
    tick_ = 1;
    record_.clear();
    soundStarted_ = false;
    portWritten_ = -1;
    compile();
    return {};
}

// Returns the slot that holds value, appending one at the end of values_ on first use, so repeated
// requests for one value share a single slot.
Engine::Slot Engine::constant(int value) {
    for (const auto& [v, slot] : constants_)
        if (v == value) return slot;
    const Slot s = static_cast<Slot>(values_.size());
    values_.push_back(value);
    constants_.emplace_back(value, s);
    return s;
}

// Rebuilds values_ from scratch: the three constants first (low, high and unknown at slots 0, 1
// and 2), then blocks for inputs, gates, Q, Q bar, the clock and each device's lines, then the
// gate records, gate classes, flip-flop records and the slot of every device pin.
void Engine::compile() {
    const Circuit& c = *circuit_;
    values_.clear();
    constants_.clear();
    constant(kLow);
    constant(kHigh);
    constant(kUnknown);
    // Appends n slots that all hold value and returns the slot number of the first.
    auto block = [&](std::size_t n, int value) {
        const Slot s = static_cast<Slot>(values_.size());
        values_.insert(values_.end(), n, value);
        return s;
    };
    // Inputs and Q take their current values at once; gate slots are filled later, in sorted
    // order, once gate positions are known.
    inputBase_ = static_cast<Slot>(values_.size());
    for (const SimInput& i : c.inputs) values_.push_back(i.value);
    gateBase_ = block(c.gates.size(), kUnknown);
    qBase_ = static_cast<Slot>(values_.size());
    for (const SimFlipFlop& f : c.flipFlops) values_.push_back(f.q);
    qBarBase_ = block(c.flipFlops.size(), kUnknown);
    clockSlot_ = block(1, c.clock ? c.clock->level : kUnknown);
    portBits_ = block(8, kLow);
    counterBits_ = block(4, kLow);
    muxSlot_ = block(1, kUnknown);
    demuxLines_ = block(8, kUnknown);
    demuxOther_ = block(1, kUnknown);
    decoderLines_ = block(17, kLow);
    randomBits_ = block(8, kLow);

    // Device state is copied from the circuit, so a compile keeps whatever start() or publish()
    // left there.
    clockLevel_ = c.clock ? c.clock->level : 0;
    clockCount_ = c.clock ? c.clock->tickCount : 0;
    clockPeriod_ = c.clock ? c.clock->period : 0;
    portByte_ = c.portInput ? c.portInput->lastByte : 0;
    if (c.random) {
        randomByte_ = c.random->byte;
        randomNext_ = c.random->nextByte;
        randomPrev_ = c.random->prevClock;
    }
    if (c.counter) {
        count_ = c.counter->count;
        nextCount_ = c.counter->nextCount;
        counterPrev_ = c.counter->prevClock;
        upDown_ = c.counter->upDown;
    }
    if (c.encoder) decoderValue_ = decoderNext_ = c.encoder->value;
    if (c.mux) muxOut_ = muxNext_ = c.mux->output;
    if (c.demux) {
        demuxLine_ = c.demux->line;
        demuxNext_ = c.demux->nextLine;
        demuxValue_ = c.demux->dataValue;
    }
    hexValue_ = c.hexDisplay ? c.hexDisplay->value : -1;
    soundPrev_ = c.sound ? c.sound->prevLevel : kUnknown;

    // The first item of each number is the one a reference reads.
    std::unordered_map<int, Slot> inputAt, gateAt, flipFlopAt;
    // Walking backwards lets the earliest item overwrite later items with the same number. inputAt
    // holds absolute slots, so it is looked up with base 0.
    for (std::size_t i = c.inputs.size(); i-- > 0;)
        inputAt[c.inputs[i].number] = inputBase_ + static_cast<Slot>(i);
    // Gate positions grouped by rule; a reference names the first gate of its number.
    gateOf_.resize(c.gates.size());
    for (std::size_t i = 0; i < gateOf_.size(); ++i) gateOf_[i] = i;
    // A gate's rule is its connected-input count, its family and its inversion. With one connected
    // input or none the family becomes First, so a one-input AND and a one-input OR share a rule.
    auto ruleOf = [&](std::size_t i) {
        const SimGate& g = c.gates[i];
        const int count = static_cast<int>(std::count_if(g.inputs.begin(), g.inputs.end(), gatePinConnected));
        const int family =
            count <= 1 ? static_cast<int>(GateFamily::First) : static_cast<int>(gateFamily(g.type));
        return std::array<int, 3>{count, family, gateInverts(g.type) ? 1 : 0};
    };
    // stable_sort keeps circuit order within a rule; afterwards gateOf_[pos] is the circuit index
    // at each position, and positionOf is its inverse.
    std::stable_sort(gateOf_.begin(), gateOf_.end(),
                     [&](std::size_t a, std::size_t b) { return ruleOf(a) < ruleOf(b); });
    std::vector<Slot> positionOf(c.gates.size());
    for (std::size_t pos = 0; pos < gateOf_.size(); ++pos) positionOf[gateOf_[pos]] = static_cast<Slot>(pos);
    // Gate numbers map to sorted positions, not circuit indices, because gate slots follow the
    // sorted order.
    for (std::size_t i = c.gates.size(); i-- > 0;) gateAt[c.gates[i].number] = positionOf[i];
    for (std::size_t i = c.flipFlops.size(); i-- > 0;)
        flipFlopAt[c.flipFlops[i].number] = static_cast<Slot>(i);
    const Slot unknown = constant(kUnknown);
    // A number that no item has reads the unknown constant.
    auto find = [&](const std::unordered_map<int, Slot>& map, int number, Slot base) {
        const auto it = map.find(number);
        return it == map.end() ? unknown : base + it->second;
    };
    // Turns one pin reference into the slot it reads. An absent device reads unknown; a line
    // number out of range reads low, except on the demux, whose other ids share demuxOther_.
    auto resolveRef = [&](const SignalRef& r, PinRole role) -> Slot {
        const int id = r.id;
        switch (r.kind) {
            case kSrcInput:
                // Only J and K pins treat the tied ids as fixed levels; on any other pin those ids
                // are looked up as input numbers.
                if (role == PinRole::FlipFlopJK && id == kTied5V) return constant(kHigh);
                if (role == PinRole::FlipFlopJK && id == kTied0V) return constant(kLow);
                return find(inputAt, id, 0);
            case kSrcGate:
                return find(gateAt, id, gateBase_);
            case kSrcFlipFlopQ:
                return find(flipFlopAt, id, qBase_);
            case kSrcFlipFlopQBar:
                return find(flipFlopAt, id, qBarBase_);
            case kSrcClock:
                return c.clock ? clockSlot_ : unknown;
            case kSrcPortInput:
                if (!c.portInput) return unknown;
                return id >= 1 && id <= 8 ? portBits_ + static_cast<Slot>(id - 1) : constant(kLow);
            case kSrcCounter:
                if (!c.counter) return unknown;
                return id >= 1 && id <= 4 ? counterBits_ + static_cast<Slot>(id - 1) : constant(kLow);
            case kSrcMux:
                return c.mux ? muxSlot_ : unknown;
            case kSrcDemux:
                if (!c.demux) return unknown;
                return id >= 1 && id <= 8 ? demuxLines_ + static_cast<Slot>(id - 1) : demuxOther_;
            case kSrcDecoder:
                if (!c.encoder) return unknown;
                return id >= 0 && id <= 16 ? decoderLines_ + static_cast<Slot>(id) : constant(kLow);
            case kSrcRandom:
                if (!c.random) return unknown;
                return id >= 1 && id <= 8 ? randomBits_ + static_cast<Slot>(id - 1) : constant(kLow);
            case kSrcRail:
                // A rail of id n reads the constant n - 1, so id 1 reads 0 and id 2 reads 1.
                return constant(static_cast<int>(static_cast<unsigned>(id) - 1u));
            default:
                return unknown;
        }
    };

    // Gates of one rule stand side by side so each rule runs as one tight loop.
    const std::size_t ng = c.gates.size();
    // Each gate record lists only its connected inputs, in pin order; the gate's committed output
    // goes into its position's slot and its pending output into nextGate_.
    gateOps_.assign(ng, GateOp{});
    nextGate_.assign(ng, kUnknown);
    for (std::size_t pos = 0; pos < ng; ++pos) {
        const SimGate& g = c.gates[gateOf_[pos]];
        GateOp& op = gateOps_[pos];
        op.family = static_cast<std::uint8_t>(gateFamily(g.type));
        op.invert = gateInverts(g.type) ? 1 : 0;
        for (const SignalRef& r : g.inputs) {
            if (!gatePinConnected(r)) continue;
            op.in[op.count++] = resolveRef(r, PinRole::Normal);
        }
        // This matches the rule used for sorting, so the runs collected below line up with ruleOf.
        if (op.count <= 1) op.family = static_cast<std::uint8_t>(GateFamily::First);
        values_[gateBase_ + pos] = g.output;
        nextGate_[pos] = g.nextOutput;
    }
    classes_.clear();
    // Equal rules are adjacent after the sort, so each pass collects one maximal run and builds
    // its lookup tables from the run's first record.
    for (std::size_t pos = 0; pos < ng;) {
        const GateOp& first = gateOps_[pos];
        GateClass k{};
        k.begin = pos;
        k.count = first.count;
        while (pos < ng && gateOps_[pos].count == first.count && gateOps_[pos].family == first.family &&
               gateOps_[pos].invert == first.invert)
            ++pos;
        k.end = pos;
        // Table index a is a value & 3: 0 is low, 1 is high and 3 is unknown; index 2 never occurs
        // on the table path and is filled as unknown. For an inverting two-input AND, last[1 * 4 +
        // 1] is the inverse of andStep(1, 1).
        const int probe[] = {kLow, kHigh, kUnknown, kUnknown};
        for (int a = 0; a < 4; ++a) {
            const int va = a == 2 ? kUnknown : probe[a];
            k.single[static_cast<std::size_t>(a)] =
                static_cast<std::uint8_t>(first.invert ? gateInvert(va) : va);
            for (int b = 0; b < 4; ++b) {
                const int vb = b == 2 ? kUnknown : probe[b];
                int r = va;
                switch (static_cast<GateFamily>(first.family)) {
                    case GateFamily::And:
                        r = andStep(va, vb);
                        break;
                    case GateFamily::Or:
                        r = orStep(va, vb);
                        break;
                    case GateFamily::Xor:
                        r = xorStep(va, vb);
                        break;
                    // First passes its first input on unchanged, so r stays va.
                    case GateFamily::First:
                        break;
                }
                // combine feeds the middle steps of three- and four-input gates; last applies the
                // family step once more and then the inversion.
                const std::size_t at = static_cast<std::size_t>(a * 4 + b);
                k.combine[at] = static_cast<std::uint8_t>(r);
                k.last[at] = static_cast<std::uint8_t>(first.invert ? gateInvert(r) : r);
            }
        }
        classes_.push_back(k);
    }
    // The tables hold 0, 1 and 3 only; a circuit that can make any other value takes the general way.
    tablePath_ = std::all_of(constants_.begin(), constants_.end(), [](const auto& k) {
        return k.first == kLow || k.first == kHigh || k.first == kUnknown;
    });
    // A gate with no connected input starts from -1 in evaluateGeneral, which no table can
    // produce.
    for (const GateOp& op : gateOps_)
        if (op.count == 0) tablePath_ = false;
    // The slots up to the last Q hold constants, inputs, gates and flip-flops; any starting value
    // there other than a level or unknown rules out the tables.
    for (std::size_t i = 0; i < qBase_ + c.flipFlops.size(); ++i)
        if (!isLevel(values_[i]) && values_[i] != kUnknown) tablePath_ = false;

    flipFlopOps_.clear();
    q_.clear();
    nextQ_.clear();
    // J and K resolve with the JK role so that tied pins read fixed levels; each record also
    // carries the flip-flop's mode and remembered clock level.
    for (const SimFlipFlop& f : c.flipFlops) {
        flipFlopOps_.push_back({resolveRef(f.j, PinRole::FlipFlopJK), resolveRef(f.k, PinRole::FlipFlopJK),
                                resolveRef(f.clk, PinRole::Normal), resolveRef(f.clr, PinRole::Normal),
                                f.mode, f.prevClock});
        nextQ_.push_back(f.nextQ);
    }

    outputSlots_.clear();
    for (const SimOutput& o : c.outputs) outputSlots_.push_back(resolveRef(o.source, PinRole::Normal));
    // outputValues_ starts unknown and is refilled by each tick.
    outputValues_.assign(c.outputs.size(), kUnknown);
    if (c.hexDisplay)
        for (std::size_t i = 0; i < 4; ++i)
            hexSlots_[i] = resolveRef(c.hexDisplay->inputs[i], PinRole::Normal);
    if (c.portOutput)
        for (std::size_t i = 0; i < 8; ++i)
            portOutSlots_[i] = resolveRef(c.portOutput->inputs[i], PinRole::Normal);
    if (c.sound) soundSlot_ = resolveRef(c.sound->input, PinRole::Normal);
    if (c.random) randomClock_ = resolveRef(c.random->clock, PinRole::Normal);
    if (c.counter) {
        counterClk_ = resolveRef(c.counter->clk, PinRole::Normal);
        counterClr_ = resolveRef(c.counter->clr, PinRole::Normal);
        counterUpDown_ = resolveRef(c.counter->upDownPin, PinRole::Normal);
    }
    if (c.encoder)
        for (std::size_t i = 0; i < 4; ++i)
            decoderSlots_[i] = resolveRef(c.encoder->inputs[i], PinRole::Normal);
    if (c.mux) {
        for (std::size_t i = 0; i < 8; ++i) muxData_[i] = resolveRef(c.mux->data[i], PinRole::Normal);
        for (std::size_t i = 0; i < 3; ++i) muxSelect_[i] = resolveRef(c.mux->select[i], PinRole::Normal);
    }
    if (c.demux) {
        demuxData_ = resolveRef(c.demux->data, PinRole::Normal);
        for (std::size_t i = 0; i < 3; ++i) demuxSelect_[i] = resolveRef(c.demux->select[i], PinRole::Normal);
    }
    // The port and derived slots must match the copied device state before the first tick reads
    // them.
    refreshPortBits();
    refreshDerived();
}

void Engine::refreshPortBits() {
    // Bit b of the last port byte goes to pin id b + 1; a byte of 5 makes pins 1 and 3 high and
    // the rest low.
    for (int b = 0; b < 8; ++b) values_[portBits_ + static_cast<Slot>(b)] = (portByte_ >> b) & 1;
}

// The values read through a device's output lines, from its committed state.
void Engine::refreshDerived() {
    int* v = values_.data();
    const std::size_t nf = flipFlopOps_.size();
    // Q bar follows Q, the bit lines follow the count and the random byte, and the 17 decoder
    // lines, the mux output and the demux lines follow their committed values.
    for (std::size_t i = 0; i < nf; ++i) v[qBarBase_ + i] = inverseQ(v[qBase_ + i]);
    v[clockSlot_] = circuit_->clock ? clockLevel_ : kUnknown;
    for (int b = 0; b < 4; ++b) v[counterBits_ + static_cast<Slot>(b)] = bitLine(count_, b + 1);
    for (int b = 0; b < 8; ++b) v[randomBits_ + static_cast<Slot>(b)] = bitLine(randomByte_, b + 1);
    for (int id = 0; id <= 16; ++id)
        v[decoderLines_ + static_cast<Slot>(id)] = decoderLine(decoderValue_, id);
    v[muxSlot_] = muxOut_;
    for (int n = 1; n <= 8; ++n)
        v[demuxLines_ + static_cast<Slot>(n - 1)] = demuxLine(demuxLine_, demuxValue_, n);
    // Demux ids outside 1..8 read unknown while no line is selected, and low otherwise.
    v[demuxOther_] = demuxLine_ == -1 ? kUnknown : kLow;
}

// Takes any value: each gate folds its connected inputs from the first with its family's step,
// then inverts if needed. With no inputs the result is -1 before inversion.
void Engine::evaluateGeneral() {
    const int* v = values_.data();
    const std::size_t ng = gateOps_.size();
    const GateOp* ops = gateOps_.data();
    int* next = nextGate_.data();
    for (std::size_t g = 0; g < ng; ++g) {
        const GateOp& op = ops[g];
        int r = op.count ? v[op.in[0]] : -1;
        switch (static_cast<GateFamily>(op.family)) {
            case GateFamily::And:
                for (int i = 1; i < op.count; ++i) r = andStep(r, v[op.in[i]]);
                break;
            case GateFamily::Or:
                for (int i = 1; i < op.count; ++i) r = orStep(r, v[op.in[i]]);
                break;
            case GateFamily::Xor:
                for (int i = 1; i < op.count; ++i) r = xorStep(r, v[op.in[i]]);
                break;
            case GateFamily::First:
                break;
        }
        next[g] = op.invert ? gateInvert(r) : r;
    }
}

// Every value is 0, 1 or 3 here, so each step is a lookup in a 4 x 4 table without branches.
void Engine::evaluateTables() {
    // Gates run class by class, branching once per class on the input count; a count above 3 takes
    // the default case, which reads four inputs, the most a record holds.
    const int* v = values_.data();
    const GateOp* ops = gateOps_.data();
    int* next = nextGate_.data();
    for (const GateClass& k : classes_) {
        const std::uint8_t* combine = k.combine.data();
        const std::uint8_t* last = k.last.data();
        switch (k.count) {
            case 1:
                for (std::size_t g = k.begin; g < k.end; ++g)
                    next[g] = k.single[static_cast<std::size_t>(v[ops[g].in[0]] & 3)];
                break;
            case 2:
                for (std::size_t g = k.begin; g < k.end; ++g) {
                    const Slot* in = ops[g].in;
                    next[g] = last[(v[in[0]] & 3) * 4 + (v[in[1]] & 3)];
                }
                break;
            case 3:
                for (std::size_t g = k.begin; g < k.end; ++g) {
                    const Slot* in = ops[g].in;
                    const int r = combine[(v[in[0]] & 3) * 4 + (v[in[1]] & 3)];
                    next[g] = last[r * 4 + (v[in[2]] & 3)];
                }
                break;
            default:
                for (std::size_t g = k.begin; g < k.end; ++g) {
                    const Slot* in = ops[g].in;
                    int r = combine[(v[in[0]] & 3) * 4 + (v[in[1]] & 3)];
                    r = combine[r * 4 + (v[in[2]] & 3)];
                    next[g] = last[r * 4 + (v[in[3]] & 3)];
                }
                break;
        }
    }
}

const std::string& Engine::tick() {
    // The sound and port flags describe this tick only, so they are cleared first; while stopped,
    // the last record is returned unchanged.
    soundStarted_ = false;
    portWritten_ = -1;
    if (!circuit_) return record_;
    const Circuit& c = *circuit_;
    int* v = values_.data();

    // The clock's new level is seen by everything in this tick.
    if (c.clock) {
        // The clock toggles once clockPeriod_ ticks have passed since the last toggle: with a
        // period of 10 it stays high for 10 ticks, then low for 10.
        if (++clockCount_ >= clockPeriod_) {
            clockLevel_ = clockLevel_ == kHigh ? kLow : kHigh;
            clockCount_ = 0;
        }
        v[clockSlot_] = clockLevel_;
    }
    if (c.portInput) {
        // Without a port, every read gives 0.
        portByte_ = port_ ? port_->readByte(c.portInput->address) : 0;
        refreshPortBits();
    }

    // Next values, all from the values committed at the end of the previous tick.
    if (tablePath_) {
        evaluateTables();
    } else {
        evaluateGeneral();
    }
    const std::size_t nf = flipFlopOps_.size();
    // Each flip-flop's remembered clock level belongs to it alone, so it is updated in place
    // rather than waiting for the commit.
    for (std::size_t i = 0; i < nf; ++i) {
        FlipFlopOp& f = flipFlopOps_[i];
        const FlipFlopStep s =
            flipFlopStep(f.mode, v[qBase_ + i], f.prevClock, v[f.j], v[f.k], v[f.clk], v[f.clr]);
        nextQ_[i] = s.nextQ;
        f.prevClock = s.prevClock;
    }
    if (c.random) {
        const int clk = v[randomClock_];
        // The random byte changes only on a clock edge; otherwise the next byte equals the current
        // one.
        randomNext_ = randomByte_;
        if (randomEdge(randomPrev_, clk)) randomNext_ = random_->below(256);
        randomPrev_ = clk;
    }
    if (c.counter) {
        const CounterStep s = counterStep(c.counter->decimal(), count_, counterPrev_, v[counterUpDown_],
                                          v[counterClk_], v[counterClr_]);
        upDown_ = s.upDown;
        nextCount_ = s.nextCount;
        counterPrev_ = s.prevClock;
    }
    if (c.encoder) {
        int in[4];
        for (int i = 0; i < 4; ++i) in[i] = v[decoderSlots_[static_cast<std::size_t>(i)]];
        decoderNext_ = decoderValue(in, c.encoder->inputCount());
    }
    if (c.mux) {
        std::array<int, 8> data;
        std::array<int, 3> sel;
        for (std::size_t i = 0; i < 8; ++i) data[i] = v[muxData_[i]];
        for (std::size_t i = 0; i < 3; ++i) sel[i] = v[muxSelect_[i]];
        muxNext_ = muxOutput(data, sel);
    }
    if (c.demux) {
        const std::array<int, 3> sel{v[demuxSelect_[0]], v[demuxSelect_[1]], v[demuxSelect_[2]]};
        demuxNext_ = selectNumber(sel);
        // demuxValue_ takes the data only while the select lines give a line number, so otherwise
        // it keeps the last data.
        if (demuxNext_ >= 0) demuxValue_ = v[demuxData_];
    }

    // Commit.
    std::copy(nextGate_.begin(), nextGate_.end(), v + gateBase_);
    std::copy(nextQ_.begin(), nextQ_.end(), v + qBase_);
    randomByte_ = randomNext_;
    count_ = nextCount_;
    decoderValue_ = decoderNext_;
    muxOut_ = muxNext_;
    demuxLine_ = demuxNext_;
    refreshDerived();

    // Outputs follow their sources at once; then the hex display.
    const std::size_t no = outputSlots_.size();
    // The record starts with a placeholder 'Z', then each output's value and a comma: outputs 1, 0
    // and unknown give "Z1,0,3,", and a value outside 0..9, such as -1, is written in full.
    record_.assign(1, 'Z');
    for (std::size_t i = 0; i < no; ++i) {
        const int value = v[outputSlots_[i]];
        outputValues_[i] = value;
        if (value >= 0 && value <= 9) {
            record_ += static_cast<char>('0' + value);
        } else {
            record_ += std::to_string(value);
        }
        record_ += ',';
    }
    if (c.hexDisplay) {
        hexValue_ = hexValue({v[hexSlots_[0]], v[hexSlots_[1]], v[hexSlots_[2]], v[hexSlots_[3]]});
        // The hex digit overwrites the placeholder.
        record_[0] = hexCharacter(hexValue_);
    }
    if (c.portOutput) {
        std::array<int, 8> in;
        for (std::size_t i = 0; i < 8; ++i) in[i] = v[portOutSlots_[i]];
        // The byte is computed and recorded even when there is no port to write to.
        portWritten_ = portByte(in);
        if (port_) port_->writeByte(c.portOutput->address, static_cast<std::uint8_t>(portWritten_));
    }
    if (c.sound) {
        const int level = v[soundSlot_];
        // This holds only for a change from low to high between two ticks; a change from unknown
        // does not count.
        soundStarted_ = soundPrev_ == kLow && level == kHigh;
        soundPrev_ = level;
    }
    ++tick_;
    return record_;
}

void Engine::clickInput(std::size_t index) {
    setInput(index, clickedValue(inputValue(index)));
}

// Writes both the slot and the circuit, so drawing sees the change before publish(). A value other
// than a level or unknown turns the table path off until the next compile, because the tables
// cannot read it.
void Engine::setInput(std::size_t index, int value) {
    if (!circuit_ || index >= circuit_->inputs.size()) return;
    values_[inputBase_ + index] = value;
    circuit_->inputs[index].value = value;
    if (!isLevel(value) && value != kUnknown) tablePath_ = false;
}

int Engine::inputValue(std::size_t index) const {
    // While stopped, or for an index out of range, the value reads as unknown.
    if (!circuit_ || index >= circuit_->inputs.size()) return kUnknown;
    return values_[inputBase_ + index];
}

// Gate values go back through gateOf_ because slots follow sorted positions; the port output's
// byte is stored only if the last tick wrote one.
void Engine::publish() {
    if (!circuit_) return;
    Circuit& c = *circuit_;
    for (std::size_t i = 0; i < c.inputs.size(); ++i) c.inputs[i].value = values_[inputBase_ + i];
    for (std::size_t i = 0; i < c.outputs.size(); ++i) c.outputs[i].value = outputValues_[i];
    for (std::size_t pos = 0; pos < gateOf_.size(); ++pos) {
        c.gates[gateOf_[pos]].output = values_[gateBase_ + pos];
        c.gates[gateOf_[pos]].nextOutput = nextGate_[pos];
    }
    for (std::size_t i = 0; i < c.flipFlops.size(); ++i) {
        c.flipFlops[i].q = values_[qBase_ + i];
        c.flipFlops[i].nextQ = nextQ_[i];
        c.flipFlops[i].prevClock = flipFlopOps_[i].prevClock;
    }
    if (c.clock) {
        c.clock->level = clockLevel_;
        c.clock->tickCount = clockCount_;
    }
    if (c.portInput) c.portInput->lastByte = portByte_;
    if (c.random) {
        c.random->byte = randomByte_;
        c.random->nextByte = randomNext_;
        c.random->prevClock = randomPrev_;
    }
    if (c.counter) {
        c.counter->count = count_;
        c.counter->nextCount = nextCount_;
        c.counter->prevClock = counterPrev_;
        c.counter->upDown = upDown_;
    }
    if (c.encoder) {
        c.encoder->value = decoderValue_;
        c.encoder->nextValue = decoderNext_;
    }
    if (c.mux) {
        c.mux->output = muxOut_;
        c.mux->nextOutput = muxNext_;
    }
    if (c.demux) {
        c.demux->line = demuxLine_;
        c.demux->nextLine = demuxNext_;
        c.demux->dataValue = demuxValue_;
    }
    if (c.hexDisplay) c.hexDisplay->value = hexValue_;
    if (c.sound) c.sound->prevLevel = soundPrev_;
    if (c.portOutput && portWritten_ >= 0) c.portOutput->lastByte = portWritten_;
}

// After this, running() is false and tick() returns the old record without simulating.
void Engine::stop() {
    publish();
    circuit_ = nullptr;
    tick_ = 1;
}

}  // namespace vantrel

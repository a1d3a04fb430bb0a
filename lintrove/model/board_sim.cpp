/*
 * Simulates a wired board's logic levels net by net. The constructor finds the nets and each
 * chip's pin kinds and logic. It marks a chip powered when its Vcc pin is on the +5 V net, its GND
 * pin is on ground and the rails are not shorted. It also sorts terminals into inputs and outputs.
 * resolve computes one round of net levels from rails, inputs, powered chip outputs and resistors;
 * iterate repeats it until a fixed point, and settle alternates that with chip updates. Callers
 * set inputs, then call settle before output, termLevel or ledLit, which only read the stored
 * levels.
 */
#include "lintrove/model/board_sim.h"

#include <algorithm>
#include <map>

namespace lintrove {

namespace {

constexpr Level L = Level::Low;
constexpr Level H = Level::High;
constexpr Level X = Level::Unknown;
constexpr Level Off = Level::Off;

// Two drivers on one net: the same level stays, differing levels give Unknown.
Level combine(Level a, Level b) {
    // Off is the identity, so a single driver gives its own level: combine(H, Off) = H, combine(H,
    // L) = X and combine(X, H) = X.
    if (a == Off) return b;
    if (b == Off) return a;
    return a == b ? a : X;
}

// Opaque pins count as drivers here, so a terminal on such a pin's net becomes an output and never
// an input.
bool drivesBoard(PinKind k) {
    return isOutput(k) || k == PinKind::Opaque;
}

}  // namespace

BoardSim::BoardSim(const Diagram& d) : d_(d), nets_(findNets(d)) {
    const std::size_t chips = d_.chips.size();
    for (std::size_t c = 0; c < chips; ++c) {
        std::vector<PinKind> k = pinKinds(d_.chips[c]);
        // The kinds are padded or cut to the pin count the nets give, with Opaque for any missing
        // kind; a chip left without pins gets an empty list.
        k.resize(nets_.pinNet[c].size(), PinKind::Opaque);
        kinds_.push_back(std::move(k));
        logic_.push_back(chipLogic(d_.chips[c]));
        const int c1 = static_cast<int>(c);
        const int vccNet = nets_.netOfPin(c1, supplyPin(d_.chips[c], true));
        const int gndNet = nets_.netOfPin(c1, supplyPin(d_.chips[c], false));
        // netOfPin gives -1 for a pin the chip lacks, and -1 never equals a rail net, so such a
        // chip stays unpowered.
        powered_.push_back(!nets_.railsShorted() && vccNet == nets_.vccNet && gndNet == nets_.gndNet);
    }

    // Sort the terminals into inputs and outputs by what their nets hold.
    std::map<std::string, std::vector<int>> inputs;
    std::map<std::string, int> outputs;
    for (std::size_t t = 0; t < d_.terms.size(); ++t) {
        if (d_.terms[t].isJoiner()) continue;
        const Net& net = nets_.nets[static_cast<std::size_t>(nets_.termNet[t])];
        // Joiners and terminals on a rail's net are neither inputs nor outputs.
        if (net.vcc || net.gnd) continue;
        bool driven = false;
        for (const PinRef& p : net.pins)
            driven |=
                drivesBoard(kinds_[static_cast<std::size_t>(p.chip)][static_cast<std::size_t>(p.pin - 1)]);
        // A net with a driving pin makes the terminal an output. Otherwise the terminal is an
        // input only if its net reaches a pin or a lead, so a terminal on bare wire is neither.
        // emplace keeps only the first terminal of each output name, while all terminals of an
        // input name are collected.
        if (driven)
            outputs.emplace(d_.terms[t].name, static_cast<int>(t));
        else if (!net.pins.empty() || !net.leads.empty())
            inputs[d_.terms[t].name].push_back(static_cast<int>(t));
    }
    netInputs_.resize(nets_.nets.size());
    // The maps are ordered, so indices follow the sorted names: inputs "A" and "B" get 0 and 1.
    // netInputs_ lists, for each net, the inputs wired to it.
    for (auto& [name, terms] : inputs) {
        const int index = static_cast<int>(io_.inputs.size());
        io_.inputs.push_back(name);
        io_.inputTerms.push_back(terms);
        for (int t : terms)
            netInputs_[static_cast<std::size_t>(nets_.termNet[static_cast<std::size_t>(t)])].push_back(index);
    }
    for (auto& [name, term] : outputs) {
        io_.outputs.push_back(name);
        io_.outputTerm.push_back(term);
    }
    inputs_.assign(io_.inputs.size(), false);
    // Every net starts out Unknown until the first settle.
    levels_.assign(nets_.nets.size(), X);
}

BoardSim::BoardSim(const BoardSim& o)
    : d_(o.d_),
      nets_(o.nets_),
      kinds_(o.kinds_),
      powered_(o.powered_),
      io_(o.io_),
      inputs_(o.inputs_),
      netInputs_(o.netInputs_),
      levels_(o.levels_) {
    // Each chip's logic is cloned, so the copy's flip-flop state changes apart from the
    // original's.
    for (const auto& l : o.logic_) logic_.push_back(l ? l->clone() : nullptr);
}

BoardSim::~BoardSim() = default;

int BoardSim::inputIndex(const std::string& name) const {
    const auto it = std::find(io_.inputs.begin(), io_.inputs.end(), name);
    // -1 for a name that no input has; parseSteps relies on this to refuse unknown names.
    return it == io_.inputs.end() ? -1 : static_cast<int>(it - io_.inputs.begin());
}

std::vector<std::string> BoardSim::sequentialChips() const {
    const std::vector<std::string> labels = chipLabels(d_);
    std::vector<std::string> out;
    for (std::size_t c = 0; c < d_.chips.size(); ++c)
        if (logic_[c] && logic_[c]->sequential()) out.push_back(labels[c]);
    return out;
}

void BoardSim::setInput(int input, bool high) {
    // input must be an index below the input count; levels change only at the next settle.
    inputs_[static_cast<std::size_t>(input)] = high;
}

void BoardSim::forgetLevels() {
    // Only the net levels are cleared; the inputs and the chips' logic state stay as they were.
    std::fill(levels_.begin(), levels_.end(), X);
}

PinLevels BoardSim::readPins(int chip, const std::vector<Level>& levels) const {
    const auto& nets = nets_.pinNet[static_cast<std::size_t>(chip)];
    // PinLevels is 1-based: index 0 stays X and index p holds pin p's net level.
    PinLevels in(nets.size() + 1, X);
    for (std::size_t p = 0; p < nets.size(); ++p) {
        const Level l = levels[static_cast<std::size_t>(nets[p])];
        in[p + 1] = l == Off ? H : l;  // an open TTL input reads high
    }
    return in;
}

// One pass: every driver's level from the levels now, then what each net takes.
std::vector<Level> BoardSim::resolve(const std::vector<Level>& levels) const {
    // Reads the given levels rather than levels_, so in one call every chip sees the same round.
    // The strong drivers are the rails, the input terminals and the chip outputs.
    const std::size_t n = nets_.nets.size();
    std::vector<Level> strong(n, Off);
    std::vector<bool> opaque(n, false);
    // Shorted rails share one net, which then drives X.
    if (nets_.railsShorted()) {
        strong[static_cast<std::size_t>(nets_.vccNet)] = X;
    } else {
        strong[static_cast<std::size_t>(nets_.vccNet)] = H;
        strong[static_cast<std::size_t>(nets_.gndNet)] = L;
    }
    for (std::size_t net = 0; net < n; ++net)
        for (int i : netInputs_[net])
            strong[net] = combine(strong[net], levelOf(inputs_[static_cast<std::size_t>(i)]));
    for (std::size_t c = 0; c < d_.chips.size(); ++c) {
        const auto& kinds = kinds_[c];
        const auto& nets = nets_.pinNet[c];
        PinLevels out;
        // out stays empty for a chip without logic or power, so each of its output pins drives X.
        if (logic_[c] && powered_[c]) {
            out.assign(nets.size() + 1, X);
            logic_[c]->drive(readPins(static_cast<int>(c), levels), out);
        }
        for (std::size_t p = 0; p < nets.size(); ++p) {
            const std::size_t net = static_cast<std::size_t>(nets[p]);
            // Opaque pins do not drive, but they mark their net so that it ends as X instead of
            // Off when nothing drives it.
            if (kinds[p] == PinKind::Opaque) opaque[net] = true;
            if (!isOutput(kinds[p])) continue;
            strong[net] = combine(strong[net], out.empty() ? X : out[p + 1]);
        }
    }
    // Nets nothing drives take what resistors bring them from driven nets.
    std::vector<Level> next = strong;
    std::vector<std::size_t> queue;
    for (std::size_t net = 0; net < n; ++net)
        if (strong[net] != Off) queue.push_back(net);
    std::vector<bool> weak(n, false);
    for (std::size_t q = 0; q < queue.size(); ++q) {
        const std::size_t from = queue[q];
        for (const LeadRef& lead : nets_.nets[from].leads) {
            if (d_.comps[static_cast<std::size_t>(lead.comp)].kind != kResistor) continue;
            const std::size_t to = static_cast<std::size_t>(
                nets_.leadNet[static_cast<std::size_t>(lead.comp)][static_cast<std::size_t>(1 - lead.end)]);
            if (strong[to] != Off || to == from) continue;
            const bool first = !weak[to] && next[to] == Off;
            next[to] = combine(next[to], next[from]);
            weak[to] = true;
            if (first) queue.push_back(to);
        }
    }
    // Other undriven nets stay Off, which readPins reads as High.
    for (std::size_t net = 0; net < n; ++net)
        if (next[net] == Off && opaque[net]) next[net] = X;
    return next;
}

// True once a round leaves the levels unchanged. False when the rounds run out while the levels
// still change; levels_ holds the last round either way.
bool BoardSim::iterate(int rounds) {
    for (int i = 0; i < rounds; ++i) {
        std::vector<Level> next = resolve(levels_);
        if (next == levels_) return true;
        levels_ = std::move(next);
    }
    return false;
}

void BoardSim::settle() {
    // The round limit grows with the net count: 10 nets allow 26 rounds per try. There are at most
    // 64 passes, after which settle returns with the last levels even if chips still change.
    const int rounds = static_cast<int>(nets_.nets.size()) + 16;
    for (int pass = 0; pass < 64; ++pass) {
        if (!iterate(rounds)) {
            // The levels do not settle from where they were (an oscillating loop): from unknown
            // levels they settle, or the nets still changing stay unknown.
            forgetLevels();
            if (!iterate(rounds)) {
                // When even a start from unknown levels fails, one more round marks as X each net
                // that would still change and keeps the nets that had settled.
                const std::vector<Level> next = resolve(levels_);
                for (std::size_t n = 0; n < next.size(); ++n)
                    if (next[n] != levels_[n]) levels_[n] = X;
            }
        }
        bool changed = false;
        // Chips update only from settled levels. Any change brings another pass, so new flip-flop
        // outputs spread through the board.
        for (std::size_t c = 0; c < logic_.size(); ++c)
            if (logic_[c] && powered_[c])
                changed |= logic_[c]->update(readPins(static_cast<int>(c), levels_));
        if (!changed) return;
    }
}

Level BoardSim::termLevel(int term) const {
    return levels_[static_cast<std::size_t>(nets_.termNet[static_cast<std::size_t>(term)])];
}

Level BoardSim::output(int output) const {
    return termLevel(io_.outputTerm[static_cast<std::size_t>(output)]);
}

bool BoardSim::ledLit(int comp) const {
    const WireComp& c = d_.comps[static_cast<std::size_t>(comp)];
    // Lit only when the anode's net is High and the cathode's net is Low; X, Off or a reversed
    // pair leave it dark, and any other component gives false.
    if (c.kind != kLed) return false;
    const auto& n = nets_.leadNet[static_cast<std::size_t>(comp)];
    const int anode = anodeEnd(c);
    return levels_[static_cast<std::size_t>(n[static_cast<std::size_t>(anode)])] == H &&
           levels_[static_cast<std::size_t>(n[static_cast<std::size_t>(1 - anode)])] == L;
}

}  // namespace lintrove

/*
 * Models the catalogue's logic chips for the simulator by giving each pin of a placed chip a kind
 * and building a ChipLogic whose drive turns input levels into output levels. For the clocked
 * parts, update also advances a kept state. The three-valued helpers (inv, and2, or2, xor2) carry
 * Unknown through, so an unknown input gives X only where it could change the result. Gate chips
 * take their gates from the catalogue entry, and chipLogic matches the other parts by name. For
 * sequential parts, drive reads the kept state and the asynchronous inputs only, so a clock edge
 * shows at the outputs only after update has run.
 */
#include "lintrove/model/board_chips.h"

#include "lintrove/model/board_nets.h"
#include "lintrove/model/catalogue.h"

#include <array>
#include <map>

namespace lintrove {

namespace {

using corvessa::GateKind;
// Off has no short name and is written out in full wherever an output is turned off.
constexpr Level L = Level::Low;
constexpr Level H = Level::High;
constexpr Level X = Level::Unknown;

// Off counts as not known here just as Unknown does, so inv and xor2 turn an Off operand into X.
bool known(Level l) {
    return l == L || l == H;
}

Level inv(Level a) {
    return a == L ? H : a == H ? L : X;
}

// Low dominates: and2(L, X) is L because the result is low whatever X turns out to be, and only
// two highs give H.
Level and2(Level a, Level b) {
    if (a == L || b == L) return L;
    return a == H && b == H ? H : X;
}

// High dominates in the same way: or2(H, X) is H, and only two lows give L.
Level or2(Level a, Level b) {
    if (a == H || b == H) return H;
    return a == L && b == L ? L : X;
}

// Unlike and2 and or2, no single level decides an exclusive-or, so both operands must be known.
Level xor2(Level a, Level b) {
    if (!known(a) || !known(b)) return X;
    return levelOf(a != b);
}

// The value of pins taken as a binary number, least significant first; -1 when one is unknown.
int number(const PinLevels& in, std::initializer_list<int> pins) {
    // Example: pins {15, 14, 13, 12} reading H, L, H, L give 1 + 4 = 5. An Off pin counts as
    // unknown and gives -1.
    int v = 0, bit = 1;
    for (int p : pins) {
        const Level l = in[static_cast<std::size_t>(p)];
        if (!known(l)) return -1;
        if (l == H) v |= bit;
        bit <<= 1;
    }
    return v;
}

void setBits(PinLevels& out, std::initializer_list<int> pins, int value) {
    // A negative value (an unknown count) sets every listed pin to X. Otherwise bit k goes to the
    // k-th pin, so 6 on {3, 2, 6, 7} gives pin 3 L, pin 2 H, pin 6 H and pin 7 L.
    int bit = 1;
    for (int p : pins) {
        out[static_cast<std::size_t>(p)] = value < 0 ? X : levelOf((value & bit) != 0);
        bit <<= 1;
    }
}

// ---- gates

class GateChip : public ChipLogic {
public:
    explicit GateChip(std::vector<GateUnit> gates) : gates_(std::move(gates)) {}
    void drive(const PinLevels& in, PinLevels& out) const override {
        for (const GateUnit& g : gates_) {
            // g.inputs must not be empty, since front() on an empty vector is undefined. With one
            // input the loop below does nothing and only the inversion applies.
            Level v = in[static_cast<std::size_t>(g.inputs.front())];
            for (std::size_t i = 1; i < g.inputs.size(); ++i) {
                const Level b = in[static_cast<std::size_t>(g.inputs[i])];
                switch (g.kind) {
                    case GateKind::And:
                    case GateKind::Nand:
                        v = and2(v, b);
                        break;
                    case GateKind::Or:
                    case GateKind::Nor:
                        v = or2(v, b);
                        break;
                    // Every kind not listed above folds with xor2; Xnor is then complemented by
                    // the inverting test below.
                    default:
                        v = xor2(v, b);
                        break;
                }
            }
            // Nand, Nor and Xnor share the fold of their non-inverting kinds and are complemented
            // only once, after all inputs are combined.
            const bool inverting = g.kind == GateKind::Nand || g.kind == GateKind::Nor ||
                                   g.kind == GateKind::Not || g.kind == GateKind::Xnor;
            out[static_cast<std::size_t>(g.output)] = inverting ? inv(v) : v;
        }
    }
    std::unique_ptr<ChipLogic> clone() const override { return std::make_unique<GateChip>(*this); }

private:
    std::vector<GateUnit> gates_;
};

// ---- decoders

// 7442: the output of the BCD number on D C B A goes low; 10..15 leave every output high.
class Bcd1of10 : public ChipLogic {
public:
    void drive(const PinLevels& in, PinLevels& out) const override {
        // Output k is at outputs[k]; pin 8 is not among the outputs.
        static constexpr std::array<int, 10> outputs = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11};
        // Pin 15 is the least significant bit. An unknown bit makes all ten outputs X, and a value
        // of 10..15 matches no k, so every output reads high.
        const int v = number(in, {15, 14, 13, 12});
        for (int k = 0; k < 10; ++k)
            out[static_cast<std::size_t>(outputs[static_cast<std::size_t>(k)])] = v < 0 ? X : levelOf(v != k);
    }
    std::unique_ptr<ChipLogic> clone() const override { return std::make_unique<Bcd1of10>(*this); }
};

// 7447: BCD to seven segments, open-collector outputs that pull low for a lit segment.
class SevenSegment : public ChipLogic {
public:
    void drive(const PinLevels& in, PinLevels& out) const override {
        // Segments a..g lit for 0..15 (bit 0 = a), as the part's function table shows them.
        static constexpr std::array<int, 16> lit = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7C, 0x07,
                                                    0x7F, 0x67, 0x58, 0x4C, 0x62, 0x69, 0x78, 0x00};
        static constexpr std::array<int, 7> pins = {13, 12, 11, 10, 9, 15, 14};  // a..g
        // Pin 7 is the least significant input bit, then pins 1, 2 and 6.
        const int v = number(in, {7, 1, 2, 6});
        const Level lt = in[3], bi = in[4], rbi = in[5];
        // -1 stands for undecidable, which makes every segment X. The checks below run in priority
        // order: blanking low wins over the lamp test, and both win over decoding.
        int segments = -1;
        if (bi == L)
            segments = 0;
        else if (known(bi) && lt == L)
            segments = 0x7F;
        else if (known(bi) && lt == H && v >= 0 && known(rbi))
            segments = (v == 0 && rbi == L) ? 0 : lit[static_cast<std::size_t>(v)];
        // A lit segment pulls low. An unlit one is Off rather than High because the outputs are
        // open collector.
        for (int s = 0; s < 7; ++s)
            out[static_cast<std::size_t>(pins[static_cast<std::size_t>(s)])] = segments < 0 ? X
                                                                               : (segments >> s & 1)
                                                                                   ? L
                                                                                   : Level::Off;
    }
    std::unique_ptr<ChipLogic> clone() const override { return std::make_unique<SevenSegment>(*this); }
};

// 74151 and 74251: Y is the data input C B A selects, W its complement. The 74151's strobe high
// gives Y low; the 74251's output control high turns both outputs off.
class Multiplexer : public ChipLogic {
public:
    explicit Multiplexer(bool threeState) : threeState_(threeState) {}
    void drive(const PinLevels& in, PinLevels& out) const override {
        // Data input k sits at pin data[k].
        static constexpr std::array<int, 8> data = {4, 3, 2, 1, 15, 14, 13, 12};
        const Level g = in[7];
        Level y = X;
        // Pin 7 is the strobe or output control. While it is unknown, y stays X.
        if (g == H) {
            if (threeState_) {
                out[5] = out[6] = Level::Off;
                return;
            }
            y = L;
        } else if (g == L) {
            // Pin 11 is the least significant select bit. For example, pins 11 H, 10 L, 9 H give
            // sel 5, which picks pin 14.
            const int sel = number(in, {11, 10, 9});
            if (sel >= 0) y = in[static_cast<std::size_t>(data[static_cast<std::size_t>(sel)])];
            // A selected input that is neither L nor H is reported as X.
            if (!known(y)) y = X;
        }
        // Pin 5 is Y and pin 6 is its complement W.
        out[5] = y;
        out[6] = inv(y);
    }
    std::unique_ptr<ChipLogic> clone() const override { return std::make_unique<Multiplexer>(*this); }

private:
    bool threeState_;
};

// ---- flip-flops

// A falling edge between two noted clock levels.
bool falling(Level before, Level now) {
    // An edge needs both noted levels known, so a clock that was X at the previous call gives no
    // edge.
    return before == H && now == L;
}
bool rising(Level before, Level now) {
    return before == L && now == H;
}

// 7473 and 74112: negative-edge J-K flip-flops with clear (and preset on the 74112). Preset and
// clear low together drive both outputs high and leave the state undefined.
class JkPair : public ChipLogic {
public:
    // A pre of 0 means no preset pin, and that side then reads as high.
    struct Pins {
        int clk, j, k, clr, pre, q, qn;  // pre 0: none
    };
    explicit JkPair(std::array<Pins, 2> pins) : pins_(pins) {}
    bool sequential() const override { return true; }
    // Clear and preset act here as well as in update, so the outputs follow them at once, before
    // any update.
    void drive(const PinLevels& in, PinLevels& out) const override {
        for (std::size_t i = 0; i < 2; ++i) {
            const Pins& p = pins_[i];
            const Level clr = in[static_cast<std::size_t>(p.clr)];
            const Level pre = p.pre ? in[static_cast<std::size_t>(p.pre)] : H;
            Level q = state_[i], qn = inv(state_[i]);
            if (clr == L && pre == L) {
                q = qn = H;
            } else if (clr == L) {
                q = L, qn = H;
            } else if (pre == L) {
                q = H, qn = L;
            } else if (!known(clr) || !known(pre)) {
                q = qn = X;
            }
            out[static_cast<std::size_t>(p.q)] = q;
            out[static_cast<std::size_t>(p.qn)] = qn;
        }
    }
    // The same priority as drive applies: both low, clear, preset, unknown asynchronous input, and
    // only then the clock. J and K both low match no branch and hold the state, and toggling an X
    // state stays X.
    bool update(const PinLevels& in) override {
        bool changed = false;
        for (std::size_t i = 0; i < 2; ++i) {
            const Pins& p = pins_[i];
            const Level clk = in[static_cast<std::size_t>(p.clk)];
            const Level clr = in[static_cast<std::size_t>(p.clr)];
            const Level pre = p.pre ? in[static_cast<std::size_t>(p.pre)] : H;
            Level next = state_[i];
            if (clr == L && pre == L)
                next = X;
            else if (clr == L)
                next = L;
            else if (pre == L)
                next = H;
            else if (!known(clr) || !known(pre))
                next = X;
            else if (falling(clock_[i], clk)) {
                const Level j = in[static_cast<std::size_t>(p.j)], k = in[static_cast<std::size_t>(p.k)];
                if (!known(j) || !known(k))
                    next = X;
                else if (j == H && k == H)
                    next = inv(state_[i]);
                else if (j == H)
                    next = H;
                else if (k == H)
                    next = L;
            }
            // The clock level is noted on every call, even while clear or preset wins, so an edge
            // that falls during a clear is never seen afterwards.
            clock_[i] = clk;
            changed |= next != state_[i];
            state_[i] = next;
        }
        return changed;
    }
    std::unique_ptr<ChipLogic> clone() const override { return std::make_unique<JkPair>(*this); }

private:
    std::array<Pins, 2> pins_;
    // Both start cleared.
    std::array<Level, 2> state_ = {L, L};  // both start cleared
    // The clock starts unknown so that the first update cannot see an edge.
    std::array<Level, 2> clock_ = {X, X};
};

// 74190 (decade) and 74191 (binary): synchronous up/down counters counting on the rising clock
// edge while the enable is low (D/U low up, high down), loading D C B A while the load input is
// low. MAX/MIN is high at the top count counting up and at 0 counting down; the ripple clock
// output is low while the enable is low, MAX/MIN high and the clock low.
class UpDownCounter : public ChipLogic {
public:
    explicit UpDownCounter(bool decade) : decade_(decade) {}
    bool sequential() const override { return true; }
    void drive(const PinLevels& in, PinLevels& out) const override {
        // QA..QD are pins 3, 2, 6 and 7. An unknown count (-1) makes all four X.
        setBits(out, {3, 2, 6, 7}, count_);
        const Level down = in[5];
        Level maxMin = X;
        if (count_ >= 0 && known(down))
            maxMin = levelOf(down == H ? count_ == 0 : count_ == (decade_ ? 9 : 15));
        out[12] = maxMin;
        // Pin 13 goes low only when enable (pin 4) is low, MAX/MIN is high and the clock (pin 14)
        // is low. An enable that is high makes pin 13 high whatever the other two are.
        out[13] = inv(and2(and2(inv(in[4]), maxMin), inv(in[14])));
    }
    bool update(const PinLevels& in) override {
        const Level clk = in[14];
        const Level load = in[11];
        int next = count_;
        // Load on pin 11 acts asynchronously and reads A B C D from pins 15, 1, 10 and 9, least
        // significant first.
        if (load == L)
            next = number(in, {15, 1, 10, 9});
        else if (!known(load))
            next = -1;
        else if (rising(clock_, clk) && in[4] != H) {
            // On a rising edge with the enable not high, the counter needs a low enable, a known
            // D/U and a known count. An unknown enable or D/U makes the count unknown, and an
            // unknown count stays unknown until a load.
            if (in[4] == L && known(in[5]) && count_ >= 0)
                next = in[5] == H ? stepDown(count_) : stepUp(count_);
            else
                next = -1;
        }
        // The clock level is noted even during a load, as in JkPair.
        clock_ = clk;
        const bool changed = next != count_;
        count_ = next;
        return changed;
    }
    std::unique_ptr<ChipLogic> clone() const override { return std::make_unique<UpDownCounter>(*this); }

private:
    int stepUp(int v) const {
        // A binary count wraps with a mask, so 15 steps up to 0.
        if (!decade_) return (v + 1) & 15;
        // A decade counter's states above 9 find their way back into the count.
        static constexpr std::array<int, 16> next = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 11, 6, 13, 4, 15, 2};
        return next[static_cast<std::size_t>(v)];
    }
    int stepDown(int v) const {
        // Adding 15 under the mask steps down with wraparound: 0 gives 15 and 5 gives 4. A decade
        // count of 0 goes to 9, and any other value, including 10..15, just drops by one.
        if (!decade_) return (v + 15) & 15;
        return v == 0 ? 9 : v - 1;
    }
    bool decade_;
    int count_ = 0;  // -1: unknown
    Level clock_ = X;
};

// 74194: the 4-bit bidirectional shift register. Clear low empties it; on the rising clock edge
// S1 S0 = 00 holds, 01 shifts right (SR into QA), 10 shifts left (SL into QD), 11 loads A B C D.
class ShiftRegister : public ChipLogic {
public:
    bool sequential() const override { return true; }
    // The outputs show only the kept state, so a clear is seen at the outputs only after update.
    void drive(const PinLevels&, PinLevels& out) const override {
        static constexpr std::array<int, 4> q = {15, 14, 13, 12};  // QA..QD
        for (std::size_t i = 0; i < 4; ++i) out[static_cast<std::size_t>(q[i])] = state_[i];
    }
    bool update(const PinLevels& in) override {
        // Pin 11 is the clock, pin 1 is clear, pins 9 and 10 are S0 and S1, pin 2 is SR, pin 7 is
        // SL, and pins 3..6 are A..D.
        const Level clk = in[11];
        std::array<Level, 4> next = state_;
        if (in[1] == L) {
            next = {L, L, L, L};
        } else if (!known(in[1])) {
            next = {X, X, X, X};
        } else if (rising(clock_, clk)) {
            const Level s0 = in[9], s1 = in[10];
            // S1 S0 = 00 matches no branch below, so next keeps the current state.
            if (!known(s0) || !known(s1))
                next = {X, X, X, X};
            else if (s1 == L && s0 == H)
                next = {in[2], state_[0], state_[1], state_[2]};
            else if (s1 == H && s0 == L)
                next = {state_[1], state_[2], state_[3], in[7]};
            else if (s1 == H && s0 == H)
                next = {in[3], in[4], in[5], in[6]};
        }
        clock_ = clk;
        const bool changed = next != state_;
        state_ = next;
        return changed;
    }
    std::unique_ptr<ChipLogic> clone() const override { return std::make_unique<ShiftRegister>(*this); }

private:
    std::array<Level, 4> state_ = {L, L, L, L};
    Level clock_ = X;
};

// Pin kinds by letters, pin 1 first: I input, U input with pull-up, O output, T tri-state,
// C open collector, S supply, A analog, Q opaque output, N no connection.
const std::map<std::string, std::string>& kindLetters() {
    // The letter at index p - 1 is pin p. A string shorter than the chip's pin count leaves the
    // remaining pins Opaque, as pinKinds sets them.
    static const std::map<std::string, std::string> letters = {
        {"7442", "OOOOOOOSOOOIIIIS"},  {"7447", "IIIUIIISCCCCCCCS"},  {"7473", "IIISIIIOOISOOI"},
        {"74112", "IIIIOOOSOIIIIIIS"}, {"74151", "IIIIOOISIIIIIIIS"}, {"74251", "IIIITTISIIIIIIIS"},
        {"74190", "IOOIIOOSIIIOOIIS"}, {"74191", "IOOIIOOSIIIOOIIS"}, {"74194", "IIIIIIISIIIOOOOS"},
        {"555", "SAQAAAQS"},           {"311", "AAASAAQS"},
    };
    return letters;
}

PinKind kindOfLetter(char c) {
    switch (c) {
        case 'I':
            return PinKind::Input;
        case 'U':
            return PinKind::PullUpInput;
        case 'O':
            return PinKind::Output;
        case 'T':
            return PinKind::TriState;
        case 'C':
            return PinKind::OpenCollector;
        case 'S':
            return PinKind::Supply;
        case 'A':
            return PinKind::Analog;
        case 'Q':
            return PinKind::Opaque;
        // Any letter not listed, N included, gives NoConnection.
        default:
            return PinKind::NoConnection;
    }
}

// The catalogue entry a placed chip follows: its name and pin count must match.
const CatalogueChip* knownChip(const WireChip& chip) {
    // A catalogue name with a different pin count is treated as a user chip, which pinKinds makes
    // opaque and chipLogic leaves without logic.
    const CatalogueChip* c = catalogueChip(chip.name);
    return c && c->pinPairs == chip.pinPairs ? c : nullptr;
}

}  // namespace

char levelChar(Level l) {
    switch (l) {
        case Level::Low:
            return '0';
        case Level::High:
            return '1';
        case Level::Off:
            return 'Z';
        // Unknown and any other value print as X.
        default:
            return 'X';
    }
}

bool isOutput(PinKind k) {
    return k == PinKind::Output || k == PinKind::TriState || k == PinKind::OpenCollector;
}

int supplyPin(const WireChip& chip, bool vcc) {
    // For a matched chip the catalogue's pins win over any supply pins stored with it.
    if (const CatalogueChip* c = knownChip(chip)) return vcc ? c->vccPin : c->gndPin;
    return vcc ? chip.vccPin : chip.gndPin;
}

std::vector<PinKind> pinKinds(const WireChip& chip) {
    // Every pin starts Opaque, which is the result for a user chip apart from its supply pins.
    const int count = boardPinCount(chip);
    std::vector<PinKind> kinds(static_cast<std::size_t>(count), PinKind::Opaque);
    const CatalogueChip* c = knownChip(chip);
    if (!c) {
        for (int p : {chip.vccPin, chip.gndPin})
            if (p >= 1 && p <= count) kinds[static_cast<std::size_t>(p - 1)] = PinKind::Supply;
        return kinds;
    }
    const auto it = kindLetters().find(c->name);
    if (it != kindLetters().end()) {
        for (int p = 0; p < count && p < static_cast<int>(it->second.size()); ++p)
            kinds[static_cast<std::size_t>(p)] = kindOfLetter(it->second[static_cast<std::size_t>(p)]);
        return kinds;
    }
    // A catalogue chip without a letter string is built from its gates. A pin that is neither a
    // gate input nor a gate output stays NoConnection.
    std::fill(kinds.begin(), kinds.end(), PinKind::NoConnection);
    for (const GateUnit& g : c->gates) {
        // The catalogue's pin numbers are taken to lie in 1..count; they are used as indexes
        // without a check.
        for (int p : g.inputs) kinds[static_cast<std::size_t>(p - 1)] = PinKind::Input;
        kinds[static_cast<std::size_t>(g.output - 1)] = PinKind::Output;
    }
    kinds[static_cast<std::size_t>(c->vccPin - 1)] = PinKind::Supply;
    kinds[static_cast<std::size_t>(c->gndPin - 1)] = PinKind::Supply;
    return kinds;
}

bool isSequentialChip(const std::string& name) {
    // This goes by name only, whereas chipLogic also requires the pin count to match.
    return name == "7473" || name == "74112" || name == "74190" || name == "74191" || name == "74194";
}

std::unique_ptr<ChipLogic> chipLogic(const WireChip& chip) {
    const CatalogueChip* c = knownChip(chip);
    if (!c) return nullptr;
    // The gate list is tested first, so any catalogue chip that has gates becomes a GateChip
    // whatever its name.
    if (!c->gates.empty()) return std::make_unique<GateChip>(c->gates);
    const std::string& n = c->name;
    if (n == "7442") return std::make_unique<Bcd1of10>();
    if (n == "7447") return std::make_unique<SevenSegment>();
    if (n == "74151") return std::make_unique<Multiplexer>(false);
    if (n == "74251") return std::make_unique<Multiplexer>(true);
    if (n == "7473")
        return std::make_unique<JkPair>(
            std::array<JkPair::Pins, 2>{{{1, 14, 3, 2, 0, 12, 13}, {5, 7, 10, 6, 0, 9, 8}}});
    if (n == "74112")
        return std::make_unique<JkPair>(
            std::array<JkPair::Pins, 2>{{{1, 3, 2, 15, 4, 5, 6}, {13, 11, 12, 14, 10, 9, 7}}});
    if (n == "74190") return std::make_unique<UpDownCounter>(true);
    if (n == "74191") return std::make_unique<UpDownCounter>(false);
    if (n == "74194") return std::make_unique<ShiftRegister>();
    return nullptr;  // the timer and the comparator
}

}  // namespace lintrove

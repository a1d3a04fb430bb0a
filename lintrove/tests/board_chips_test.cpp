// The chips' behaviour, pin by pin as the parts' function tables give it: every gate chip's gates
// over all their inputs, the decoders, the multiplexers, the flip-flops, the counters and the
// shift register.

#include "lintrove/model/board_chips.h"
#include "lintrove/model/catalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace lintrove {
namespace {

constexpr Level L = Level::Low;
constexpr Level H = Level::High;

std::unique_ptr<ChipLogic> logicOf(const std::string& name) {
    const CatalogueChip* c = catalogueChip(name);
    return chipLogic({0, 0, c->pinPairs, c->vccPin, c->gndPin, name});
}

// Pins all low but those given.
PinLevels pins(int count, std::map<int, Level> set = {}) {
    PinLevels p(static_cast<std::size_t>(count) + 1, L);
    for (auto [pin, l] : set) p[static_cast<std::size_t>(pin)] = l;
    return p;
}

PinLevels driven(const ChipLogic& chip, const PinLevels& in) {
    PinLevels out(in.size(), Level::Unknown);
    chip.drive(in, out);
    return out;
}

TEST(ChipBehaviour, EveryGateOfTheGateChipsFollowsItsFunctionOnItsPins) {
    using F = std::function<bool(const std::vector<bool>&)>;
    const F nand = [](const auto& v) { return !std::all_of(v.begin(), v.end(), [](bool b) { return b; }); };
    const F andf = [](const auto& v) { return std::all_of(v.begin(), v.end(), [](bool b) { return b; }); };
    const F nor = [](const auto& v) { return std::none_of(v.begin(), v.end(), [](bool b) { return b; }); };
    const F orf = [](const auto& v) { return std::any_of(v.begin(), v.end(), [](bool b) { return b; }); };
    const F xorf = [](const auto& v) { return v[0] != v[1]; };
    const F notf = [](const auto& v) { return !v[0]; };
    // Chip, function, then each gate as {output pin, input pins}, from the parts' pin-outs.
    struct Gate {
        int out;
        std::vector<int> in;
    };
    struct Case {
        const char* chip;
        F f;
        std::vector<Gate> gates;
    } cases[] = {
        {"7400", nand, {{3, {1, 2}}, {6, {4, 5}}, {8, {9, 10}}, {11, {12, 13}}}},
        {"7402", nor, {{1, {2, 3}}, {4, {5, 6}}, {10, {8, 9}}, {13, {11, 12}}}},
        {"7404", notf, {{2, {1}}, {4, {3}}, {6, {5}}, {8, {9}}, {10, {11}}, {12, {13}}}},
        {"7408", andf, {{3, {1, 2}}, {6, {4, 5}}, {8, {9, 10}}, {11, {12, 13}}}},
        {"7410", nand, {{12, {1, 2, 13}}, {6, {3, 4, 5}}, {8, {9, 10, 11}}}},
        {"7411", andf, {{12, {1, 2, 13}}, {6, {3, 4, 5}}, {8, {9, 10, 11}}}},
        {"7414", notf, {{2, {1}}, {4, {3}}, {6, {5}}, {8, {9}}, {10, {11}}, {12, {13}}}},
        {"7420", nand, {{6, {1, 2, 4, 5}}, {8, {9, 10, 12, 13}}}},
        {"7421", andf, {{6, {1, 2, 4, 5}}, {8, {9, 10, 12, 13}}}},
        {"7427", nor, {{12, {1, 2, 13}}, {6, {3, 4, 5}}, {8, {9, 10, 11}}}},
        {"7430", nand, {{8, {1, 2, 3, 4, 5, 6, 11, 12}}}},
        {"7432", orf, {{3, {1, 2}}, {6, {4, 5}}, {8, {9, 10}}, {11, {12, 13}}}},
        {"7486", xorf, {{3, {1, 2}}, {6, {4, 5}}, {8, {9, 10}}, {11, {12, 13}}}},
        {"74133", nand, {{9, {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15}}}},
        {"74260", nor, {{5, {1, 2, 3, 12, 13}}, {6, {4, 8, 9, 10, 11}}}},
    };
    for (const Case& c : cases) {
        const auto chip = logicOf(c.chip);
        ASSERT_TRUE(chip) << c.chip;
        const int count = 2 * catalogueChip(c.chip)->pinPairs;
        for (const Gate& g : c.gates) {
            const int n = static_cast<int>(g.in.size());
            for (int v = 0; v < (1 << n); ++v) {
                PinLevels in = pins(count);
                std::vector<bool> bits;
                for (int i = 0; i < n; ++i) {
                    bits.push_back((v >> i & 1) != 0);
                    in[static_cast<std::size_t>(g.in[static_cast<std::size_t>(i)])] = levelOf(bits.back());
                }
                EXPECT_EQ(driven(*chip, in)[static_cast<std::size_t>(g.out)], levelOf(c.f(bits)))
                    << c.chip << " pin " << g.out << " inputs " << v;
            }
        }
    }
    // An unknown input decides nothing a known one does not: 0 NAND X is 1, 1 NAND X unknown.
    const auto nand7400 = logicOf("7400");
    EXPECT_EQ(driven(*nand7400, pins(14, {{1, L}, {2, Level::Unknown}}))[3], H);
    EXPECT_EQ(driven(*nand7400, pins(14, {{1, H}, {2, Level::Unknown}}))[3], Level::Unknown);
}

TEST(ChipBehaviour, TheDecodersLightTheirOutputs) {
    // 7442: D C B A on pins 12..15; output n low (pins 1-7, 9-11), none for 10..15.
    const auto bcd = logicOf("7442");
    const int outPins[10] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11};
    for (int v = 0; v < 16; ++v) {
        const PinLevels out = driven(
            *bcd,
            pins(16,
                 {{15, levelOf(v & 1)}, {14, levelOf(v & 2)}, {13, levelOf(v & 4)}, {12, levelOf(v & 8)}}));
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(out[static_cast<std::size_t>(outPins[k])], levelOf(k != v)) << v << " " << k;
    }
    // 7447: open-collector segment outputs a..g on pins 13, 12, 11, 10, 9, 15, 14, pulled low when lit.
    const auto seg = logicOf("7447");
    auto lit = [&](int v, Level lt, Level bi, Level rbi) {
        const PinLevels out = driven(*seg, pins(16, {{7, levelOf(v & 1)},
                                                     {1, levelOf(v & 2)},
                                                     {2, levelOf(v & 4)},
                                                     {6, levelOf(v & 8)},
                                                     {3, lt},
                                                     {4, bi},
                                                     {5, rbi}}));
        std::string s;
        const char* names = "abcdefg";
        const int segPins[7] = {13, 12, 11, 10, 9, 15, 14};
        for (int i = 0; i < 7; ++i) {
            const Level l = out[static_cast<std::size_t>(segPins[i])];
            EXPECT_TRUE(l == L || l == Level::Off);
            if (l == L) s += names[i];
        }
        return s;
    };
    const char* digits[16] = {"abcdef",  "bc",    "abdeg", "abcdg", "bcfg", "acdfg", "cdefg", "abc",
                              "abcdefg", "abcfg", "deg",   "cdg",   "bfg",  "adfg",  "defg",  ""};
    for (int v = 0; v < 16; ++v) EXPECT_EQ(lit(v, H, H, H), digits[v]) << v;
    EXPECT_EQ(lit(5, L, H, H), "abcdefg");  // lamp test
    EXPECT_EQ(lit(8, L, L, H), "");         // blanking wins
    EXPECT_EQ(lit(0, H, H, L), "");         // a leading zero blanked
    EXPECT_EQ(lit(3, H, H, L), "abcdg");
}

TEST(ChipBehaviour, TheMultiplexersSelectTheirDataInputs) {
    const int data[8] = {4, 3, 2, 1, 15, 14, 13, 12};  // D0..D7
    for (const char* name : {"74151", "74251"}) {
        const auto mux = logicOf(name);
        for (int sel = 0; sel < 8; ++sel) {
            // Only the selected input high: Y high and W low; then only it low.
            std::map<int, Level> set{{11, levelOf(sel & 1)}, {10, levelOf(sel & 2)}, {9, levelOf(sel & 4)}};
            set[data[sel]] = H;
            PinLevels out = driven(*mux, pins(16, set));
            EXPECT_EQ(out[5], H) << name << sel;
            EXPECT_EQ(out[6], L) << name << sel;
            for (int d : data) set[d] = d == data[sel] ? L : H;
            out = driven(*mux, pins(16, set));
            EXPECT_EQ(out[5], L) << name << sel;
        }
        const PinLevels off = driven(*mux, pins(16, {{7, H}, {4, H}}));
        const bool threeState = std::string(name) == "74251";
        EXPECT_EQ(off[5], threeState ? Level::Off : L) << name;
        EXPECT_EQ(off[6], threeState ? Level::Off : H) << name;
        EXPECT_EQ(pinKinds({0, 0, 8, 16, 8, name})[4], threeState ? PinKind::TriState : PinKind::Output);
    }
}

// Clocks a sequential chip: the clock pin taken to `to` with the other pins as given.
void clockTo(ChipLogic& chip, PinLevels in, int clockPin, Level to) {
    in[static_cast<std::size_t>(clockPin)] = to;
    chip.update(in);
}

TEST(ChipBehaviour, JkFlipFlopsTakeTheFallingEdgeAndTheirAsynchronousInputs) {
    // 7473 flip-flop 1: CK 1, ~CL 2, K 3, J 14, Q 12, ~Q 13.
    auto ff = logicOf("7473");
    PinLevels in = pins(14, {{2, H}, {3, H}, {14, H}});  // toggling, not cleared
    ff->update(in);
    std::vector<Level> q;
    for (int i = 0; i < 4; ++i) {
        clockTo(*ff, in, 1, H);
        q.push_back(driven(*ff, in)[12]);  // a rising edge changes nothing
        clockTo(*ff, in, 1, L);
        q.push_back(driven(*ff, in)[12]);
    }
    EXPECT_EQ(q, (std::vector<Level>{L, H, H, L, L, H, H, L}));
    EXPECT_EQ(driven(*ff, in)[13], H);
    // J high, K low sets; J low, K high resets; clear low empties at once.
    in[3] = L;
    clockTo(*ff, in, 1, H);
    clockTo(*ff, in, 1, L);
    EXPECT_EQ(driven(*ff, in)[12], H);
    in[2] = L;
    ff->update(in);
    EXPECT_EQ(driven(*ff, in)[12], L);

    // 74112 flip-flop 2: CK 13, K 12, J 11, ~PR 10, ~CL 14, Q 9, ~Q 7.
    auto jk = logicOf("74112");
    PinLevels p = pins(16, {{10, L}, {14, H}, {15, H}, {4, H}});
    jk->update(p);
    EXPECT_EQ(driven(*jk, p)[9], H);
    p[14] = L;  // preset and clear both low: both outputs high
    EXPECT_EQ(driven(*jk, p)[9], H);
    EXPECT_EQ(driven(*jk, p)[7], H);
}

TEST(ChipBehaviour, CountersCountLoadAndSignalTheirEnds) {
    // 74190/74191: CLK 14 (rising), ~EN 4, D/U 5, ~LD 11, QA 3 QB 2 QC 6 QD 7, MAX/MIN 12, ~RCO 13.
    auto count = [](const PinLevels& out) {
        return (out[3] == H) + 2 * (out[2] == H) + 4 * (out[6] == H) + 8 * (out[7] == H);
    };
    for (const char* name : {"74190", "74191"}) {
        const int top = std::string(name) == "74190" ? 9 : 15;
        auto c = logicOf(name);
        PinLevels in = pins(16, {{11, H}});
        c->update(in);
        for (int i = 1; i <= top + 1; ++i) {
            clockTo(*c, in, 14, H);
            clockTo(*c, in, 14, L);
            const PinLevels out = driven(*c, in);
            EXPECT_EQ(count(out), i % (top + 1)) << name;
            EXPECT_EQ(out[12], levelOf(i == top)) << name << i;
            EXPECT_EQ(out[13], levelOf(i != top)) << name << i;  // clock low, at the top: ripple low
        }
        in[5] = H;  // counting down from 0 wraps to the top
        clockTo(*c, in, 14, H);
        EXPECT_EQ(count(driven(*c, in)), top) << name;
        in[4] = H;  // disabled: no count
        clockTo(*c, in, 14, L);
        clockTo(*c, in, 14, H);
        EXPECT_EQ(count(driven(*c, in)), top) << name;
        in[11] = L;  // load D C B A = 0101
        in[15] = H, in[10] = H;
        c->update(in);
        EXPECT_EQ(count(driven(*c, in)), 5) << name;
    }
}

TEST(ChipBehaviour, TheShiftRegisterHoldsShiftsBothWaysLoadsAndClears) {
    // 74194: ~CLR 1, SR 2, A-D 3-6, SL 7, S0 9, S1 10, CLK 11 (rising), QA 15 QB 14 QC 13 QD 12.
    auto sr = logicOf("74194");
    auto q = [&](const PinLevels& in) {
        const PinLevels out = driven(*sr, in);
        std::string s;
        for (int p : {15, 14, 13, 12}) s += levelChar(out[static_cast<std::size_t>(p)]);
        return s;
    };
    auto clock = [&](PinLevels in) {
        clockTo(*sr, in, 11, L);
        clockTo(*sr, in, 11, H);
        return q(in);
    };
    PinLevels in = pins(16, {{1, H}, {3, H}, {5, H}, {9, H}, {10, H}});
    sr->update(in);
    EXPECT_EQ(clock(in), "1010");  // load
    in[10] = L, in[2] = H;         // shift right, SR high
    EXPECT_EQ(clock(in), "1101");
    in[9] = L, in[10] = H;  // shift left, SL low
    EXPECT_EQ(clock(in), "1010");
    in[10] = L;  // hold
    EXPECT_EQ(clock(in), "1010");
    in[1] = L;
    sr->update(in);
    EXPECT_EQ(q(in), "0000");
}

TEST(ChipBehaviour, OpaqueChipsAndMismatchedPinCountsHaveNoLogic) {
    EXPECT_FALSE(chipLogic({0, 0, 4, 8, 1, "555"}));
    EXPECT_FALSE(chipLogic({0, 0, 8, 16, 8, "74XXX"}));
    EXPECT_FALSE(chipLogic({0, 0, 8, 16, 8, "7400"}));
    const auto user = pinKinds({0, 0, 4, 8, 3, "MYCHIP"});
    EXPECT_EQ(user,
              (std::vector<PinKind>{PinKind::Opaque, PinKind::Opaque, PinKind::Supply, PinKind::Opaque,
                                    PinKind::Opaque, PinKind::Opaque, PinKind::Opaque, PinKind::Supply}));
    EXPECT_EQ(pinKinds({0, 0, 4, 8, 1, "555"})[2], PinKind::Opaque);  // the timer's output
    EXPECT_EQ(supplyPin({0, 0, 7, 14, 8, "7400"}, false), 7);         // the part's own GND pin
}

}  // namespace
}  // namespace lintrove

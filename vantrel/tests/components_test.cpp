// Each component's rule as a table of cases, and the sound device's wave byte for byte.

#include "vantrel/model/components.h"
#include "vantrel/model/wave_tone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vantrel {
namespace {

constexpr int X = kUnknown;

struct GateCase {
    int type;
    std::vector<int> inputs;
    int expected;
};

class GateRule : public ::testing::TestWithParam<GateCase> {};

TEST_P(GateRule, Output) {
    const GateCase& k = GetParam();
    EXPECT_EQ(gateOutput(k.type, k.inputs.data(), static_cast<int>(k.inputs.size())), k.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Gates, GateRule,
    ::testing::Values(
        // AND: 0 wins over X, X spoils 1.
        GateCase{kAnd, {1, X, 0}, 0}, GateCase{kAnd, {1, X, 1}, X}, GateCase{kAnd, {X, 0}, 0},
        GateCase{kAnd, {0, X}, 0}, GateCase{kAnd, {1, 1, 1, 1}, 1}, GateCase{kAnd, {1, 1, 1, 0}, 0},
        GateCase{kAnd, {X, X}, X},
        // A value that is neither 0, 1 nor 3 is unknown and does not keep a 0.
        GateCase{kAnd, {0, 7}, X}, GateCase{kAnd, {7, 1}, 7},
        // OR: 1 wins over X.
        GateCase{kOr, {X, 1}, 1}, GateCase{kOr, {1, X}, 1}, GateCase{kOr, {0, X}, X},
        GateCase{kOr, {0, 0, 0}, 0}, GateCase{kOr, {0, 0, 0, 1}, 1}, GateCase{kOr, {1, 7}, X},
        // XOR: any unknown makes X.
        GateCase{kXor, {0, 1}, 1}, GateCase{kXor, {1, 1}, 0}, GateCase{kXor, {X, 0}, X},
        GateCase{kXor, {1, X}, X},
        // The inverted ones.
        GateCase{kNand, {1, X}, X}, GateCase{kNand, {1, 1}, 0}, GateCase{kNand, {0, X}, 1},
        GateCase{kNor, {0, 0}, 1}, GateCase{kNor, {X, 1}, 0}, GateCase{kXnor, {1, 1}, 1},
        GateCase{kXnor, {0, X}, X}, GateCase{kNot, {X}, X}, GateCase{kNot, {0}, 1}, GateCase{kNot, {1}, 0},
        GateCase{kBuf, {1}, 1}, GateCase{kBuf, {X}, X},
        // NOT and BUF take only their first input; no input gives -1.
        GateCase{kNot, {1, 0}, 0}, GateCase{kAnd, {}, -1}, GateCase{kNot, {}, -1},
        // A type outside 1..8 passes its first input on.
        GateCase{9, {0, 1}, 0}));

struct FlipFlopCase {
    int mode, q, prevClock, j, k, clk, clr;
    int nextQ;
};

class FlipFlopRule : public ::testing::TestWithParam<FlipFlopCase> {};

TEST_P(FlipFlopRule, NextQ) {
    const FlipFlopCase& c = GetParam();
    const FlipFlopStep s = flipFlopStep(c.mode, c.q, c.prevClock, c.j, c.k, c.clk, c.clr);
    EXPECT_EQ(s.nextQ, c.nextQ);
    EXPECT_EQ(s.prevClock, c.clk);
}

INSTANTIATE_TEST_SUITE_P(
    FlipFlops, FlipFlopRule,
    ::testing::Values(
        // JK on the falling edge only.
        FlipFlopCase{kModeJK, 0, 1, 1, 0, 0, 1, 1}, FlipFlopCase{kModeJK, 1, 1, 0, 1, 0, 1, 0},
        FlipFlopCase{kModeJK, 0, 1, 1, 1, 0, 1, 1}, FlipFlopCase{kModeJK, 1, 1, 1, 1, 0, 1, 0},
        FlipFlopCase{kModeJK, X, 1, 1, 1, 0, 1, X}, FlipFlopCase{kModeJK, 1, 1, 0, 0, 0, 1, 1},
        FlipFlopCase{kModeJK, 0, 0, 1, 0, 1, 1, 0},  // rising edge
        FlipFlopCase{kModeJK, 0, X, 1, 0, 0, 1, 0},  // no edge from an unknown level
        FlipFlopCase{kModeJK, 0, 1, 1, 0, X, 1, 0}, FlipFlopCase{kModeJK, 0, 1, X, 0, 0, 1, 0},
        // Toggle: K follows J.
        FlipFlopCase{kModeToggle, 0, 1, 1, 0, 0, 1, 1}, FlipFlopCase{kModeToggle, 1, 1, 1, 0, 0, 1, 0},
        FlipFlopCase{kModeToggle, 1, 1, 0, 1, 0, 1, 1},
        // Data: D = J; an unknown D keeps the state; modes other than 1 and 2 are data.
        FlipFlopCase{kModeData, 0, 1, 1, 0, 0, 1, 1}, FlipFlopCase{kModeData, 1, 1, 0, 0, 0, 1, 0},
        FlipFlopCase{kModeData, 1, 1, X, 0, 0, 1, 1}, FlipFlopCase{kModeData, 0, 1, X, 1, 0, 1, 0},
        FlipFlopCase{7, 0, 1, 1, 1, 0, 1, 1},
        // Clear: 0 wins over the clock, X does nothing.
        FlipFlopCase{kModeJK, 1, 0, 0, 0, 0, 0, 0}, FlipFlopCase{kModeJK, 0, 1, 1, 0, 0, 0, 0},
        FlipFlopCase{kModeJK, 0, 1, 1, 0, 0, X, 1}));

struct CounterCase {
    bool decimal;
    int count, prevClock, upDown, clk, clr;
    int next;
};

class CounterRule : public ::testing::TestWithParam<CounterCase> {};

TEST_P(CounterRule, NextCount) {
    const CounterCase& c = GetParam();
    const CounterStep s = counterStep(c.decimal, c.count, c.prevClock, c.upDown, c.clk, c.clr);
    EXPECT_EQ(s.nextCount, c.next);
    EXPECT_EQ(s.upDown, c.upDown);
    EXPECT_EQ(s.prevClock, c.clk);
}

INSTANTIATE_TEST_SUITE_P(
    Counters, CounterRule,
    ::testing::Values(CounterCase{false, 3, 1, 1, 0, 1, 4}, CounterCase{false, 15, 1, 1, 0, 1, 0},
                      CounterCase{false, 0, 1, 0, 0, 1, 15}, CounterCase{true, 0, 1, 0, 0, 1, 9},
                      CounterCase{true, 9, 1, 1, 0, 1, 0}, CounterCase{true, 5, 1, 0, 0, 1, 4},
                      CounterCase{true, 12, 1, 0, 0, 1, 9},
                      CounterCase{false, 3, 1, X, 0, 1, 3},  // unknown U/D does not count
                      CounterCase{false, 3, 0, 1, 1, 1, 3},  // rising edge
                      CounterCase{false, 3, 1, 1, 0, 0, 0},  // clear
                      CounterCase{false, 3, 1, 1, 0, X, 3},  // unknown clear holds
                      CounterCase{false, 3, 0, 1, 0, 0, 0}));

TEST(DecoderRule, ValueAndLines) {
    const int in[] = {1, 0, 1};  // inputs 1..3: input 3 most significant
    EXPECT_EQ(decoderValue(in, 3), 5);
    for (int line = 1; line <= 8; ++line) EXPECT_EQ(decoderLine(5, line), line == 6 ? 1 : 0) << line;
    const int unknown[] = {1, X, 0};
    EXPECT_EQ(decoderValue(unknown, 3), -1);
    for (int line = 1; line <= 8; ++line) EXPECT_EQ(decoderLine(-1, line), 0);
    const int four[] = {1, 1, 1, 1};
    EXPECT_EQ(decoderValue(four, 4), 15);
    EXPECT_EQ(decoderLine(15, 16), 1);
}

TEST(MuxRules, SelectsAndLines) {
    std::array<int, 8> data{0, 0, 0, 1, 0, 0, 0, 0};
    // C, B, A = 0, 1, 1 passes data input 4 (select number 3).
    EXPECT_EQ(muxOutput(data, {1, 1, 0}), 1);
    EXPECT_EQ(muxOutput(data, {0, 1, 0}), 0);
    EXPECT_EQ(muxOutput(data, {1, X, 0}), X);
    data[3] = X;
    EXPECT_EQ(muxOutput(data, {1, 1, 0}), X);
    // Demultiplexer lines: X everywhere while the line is unknown, the data on line + 1, else 0.
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(demuxLine(-1, 1, n), X);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(demuxLine(2, 1, n), n == 3 ? 1 : 0);
    EXPECT_EQ(demuxLine(2, X, 3), X);
    EXPECT_EQ(selectNumber({0, 0, 1}), 4);
}

TEST(DisplayRules, HexAndPortByte) {
    EXPECT_EQ(hexValue({0, 1, 0, 1}), 5);
    EXPECT_EQ(hexValue({1, 1, 1, 1}), 15);
    EXPECT_EQ(hexValue({1, X, 1, 1}), kHexUnknown);
    EXPECT_EQ(hexCharacter(5), '5');
    EXPECT_EQ(hexCharacter(10), 'A');
    EXPECT_EQ(hexCharacter(kHexUnknown), 'X');
    EXPECT_EQ(portByte({1, 0, 1, 0, 1, 0, 1, 0}), 170);
    EXPECT_EQ(portByte({X, 0, 0, 0, 0, 0, 0, 1}), 1);
    EXPECT_EQ(bitLine(0b1010, 2), 1);
    EXPECT_EQ(bitLine(0b1010, 1), 0);
    EXPECT_EQ(bitLine(255, 9), 0);
    EXPECT_EQ(bitLine(255, 0), 0);
}

std::uint32_t le32(const std::string& s, std::size_t at) {
    return static_cast<std::uint8_t>(s[at]) | static_cast<std::uint8_t>(s[at + 1]) << 8 |
           static_cast<std::uint8_t>(s[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[at + 3])) << 24;
}

TEST(WaveTone, FiftyMillisecondsAt1000Hz) {
    const std::string wave = makeTone(1000, 50);
    ASSERT_EQ(toneSamples(50), 551);
    ASSERT_EQ(wave.size(), 551u + 46u);
    const std::string header(
        "RIFF\x4D\x02\x00\x00WAVEfmt "
        "\x12\x00\x00\x00\x01\x00\x01\x00\x11\x2B\x00\x00\x11\x2B\x00\x00\x01\x00\x08\x00"
        "\x00\x00"
        "data\x27\x02\x00\x00",
        46);
    EXPECT_EQ(wave.substr(0, 46), header);
    EXPECT_EQ(le32(wave, 4), 551u + 38u);
    EXPECT_EQ(le32(wave, 42), 551u);
    // Samples: trunc(sin(2 pi f k / 11025) * 127) + 127.
    for (int k = 0; k < 551; ++k) {
        const double s = std::sin(2.0 * 3.14159265358979323846 * 1000.0 * k / 11025.0) * 127.0;
        const int expected = static_cast<int>(s) + 127;
        ASSERT_EQ(static_cast<std::uint8_t>(wave[46 + static_cast<std::size_t>(k)]), expected)
            << "sample " << k;
    }
    EXPECT_EQ(static_cast<std::uint8_t>(wave[46]), 127);
    // A quarter period of 1000 Hz lies near k = 2.76: sample 3 is just past the top (sin 1.7097 = 0.9903).
    EXPECT_EQ(static_cast<std::uint8_t>(wave[46 + 3]), 127 + 125);
    EXPECT_EQ(makeTone(440, 0).size(), 46u);
    EXPECT_EQ(makeTone(440, -5).size(), 46u);
    EXPECT_EQ(toneSamples(200), 2205);
}

}  // namespace
}  // namespace vantrel

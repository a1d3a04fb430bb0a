// The circuit text: every section's record, the optional sections, the reversals of a round trip,
// the cut-offs and every reader message.

#include "vantrel/model/sim_file.h"
#include "vantrel_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vantrel {
namespace {

using namespace testing;

// A circuit with two or more of every list item and one of every single device.
Circuit fullCircuit() {
    // Holds two records in each list section and one in each single-device section, so that each
    // section is written and read and the lists' order can be seen to change.
    Circuit c;
    // The layout test expects these two inputs written as "1", "2", "2" and "2", "2", "4".
    c.inputs = {input(1), input(2)};
    c.outputs = {output("Sum", 1, fromGate(1, 1)), output("Carry", 2, fromQ(1, 2))};
    // The layout test expects this wire's record as 1, 1, 2, 1, 1, 3 and then its six coordinates,
    // so the gate source and output destination kinds are the written values 2 and 1.
    c.wires.push_back({1, 1, kSrcGate, 1, kDstOutput, {{100, 40}, {200, 40}, {200, 60}}});
    c.wires.push_back({2, 1, kSrcFlipFlopQ, 2, kDstOutput, {{300, 40}}});
    c.wires.push_back({3, 2, kSrcInput, 1, kDstGate, {{90, 40}, {90, 80}}});
    c.gates = {gate(1, kXor, {fromInput(1), fromInput(2, 3)}),
               gate(2, kNand, {fromInput(1), fromGate(1), fromQBar(1)})};
    c.flipFlops = {
        flipFlop(1, kModeJK, {kTied5V, kSrcInput, 0}, {kTied0V, kSrcInput, 0}, fromClock(), fromInput(2)),
        flipFlop(2, kModeData, fromGate(2), {}, fromClock(), fromRail(true))};
    c.hexDisplay = HexDisplay{1, 30, 5, -1, false, {fromGate(1), fromGate(2), fromQ(1), fromQ(2)}};
    PortOutputDevice po;
    po.x = 25;
    po.y = 12;
    po.address = 956;
    po.inputs[0] = fromGate(1);
    po.inputs[7] = fromRail(false);
    c.portOutput = po;
    // The fifth value, 7, is the period; the layout test expects it on the line just before
    // ENDCLOCK.
    c.clock = ClockSource{1, 4, 9, 0, 7, 0, false};
    PortInputDevice pi;
    pi.x = 3;
    pi.y = 14;
    pi.address = 633;
    c.portInput = pi;
    HexCounter counter;
    counter.x = 8;
    counter.y = 16;
    counter.type = 1;
    // CounterCountIsNotKept reads upDown back as 0, which this value makes the expected one.
    counter.upDown = 0;
    counter.clk = fromClock(4);
    counter.clr = fromRail(true, 5);
    counter.upDownPin = fromInput(1, 6);
    c.counter = counter;
    Multiplexer mux;
    mux.x = 13;
    mux.y = 22;
    // Data inputs alternate between input 1 and input 2 (i % 2 + 1 gives 1, 2, 1, 2, ...).
    for (std::size_t i = 0; i < 8; ++i) mux.data[i] = fromInput(static_cast<int>(i % 2) + 1);
    mux.select = {fromSource(kSrcCounter, 1), fromSource(kSrcCounter, 2), fromSource(kSrcCounter, 3)};
    c.mux = mux;
    Encoder enc;
    enc.x = 9;
    enc.y = 18;
    enc.size = 1;
    enc.inputs = {fromSource(kSrcRandom, 1, 7), fromSource(kSrcRandom, 2, 8), fromSource(kSrcRandom, 3, 9),
                  fromSource(kSrcRandom, 4, 10)};
    c.encoder = enc;
    c.texts = {SimText{120, 340, 21, "Half adder"}, SimText{400, 20, 31, "abc"}};
    // Frequency 440 and duration 120, which the layout test finds three and four lines after
    // ENDTEXT.
    c.sound = SoundDevice{1, 26, 13, 440, 120, kUnknown, false, fromSource(kSrcDecoder, 3)};
    // Two rails, so that reversal on reading changes their order.
    c.rails = {PowerRail{1, 8, 8, 1}, PowerRail{2, 8, 28, 0}};
    Demultiplexer demux;
    demux.x = 15;
    demux.y = 24;
    demux.data = fromSource(kSrcMux, 1);
    demux.select = {fromInput(1), fromInput(2), fromRail(false)};
    c.demux = demux;
    RandomGenerator rnd;
    rnd.x = 11;
    rnd.y = 20;
    rnd.clock = fromClock(11);
    c.random = rnd;
    return c;
}

// The circuit with every list in reverse order, as one read of its text gives it.
Circuit reversed(Circuit c) {
    // Only inputs, wires, gates, flip-flops, texts and rails are reversed; the outputs keep their
    // order, as RoundTripReversesTheListsEachTime checks.
    std::reverse(c.inputs.begin(), c.inputs.end());
    std::reverse(c.wires.begin(), c.wires.end());
    std::reverse(c.gates.begin(), c.gates.end());
    std::reverse(c.flipFlops.begin(), c.flipFlops.end());
    std::reverse(c.texts.begin(), c.texts.end());
    std::reverse(c.rails.begin(), c.rails.end());
    return c;
}

// Gives lines.size() when the line is absent, which is why callers ASSERT_LT on the result before
// indexing with it.
std::size_t indexOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

// n must not exceed lines.size(); callers pass an index found by indexOf, which is at most the
// size.
std::vector<std::string> firstLines(const std::vector<std::string>& lines, std::size_t n) {
    return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(n)};
}

TEST(SimFile, WritesEverySectionInItsLayout) {
    const auto lines = writeCircuitLines(fullCircuit());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "SIMULATION FILE");
    EXPECT_EQ(lines[1], "DATA");
    EXPECT_EQ(lines.back(), "ENDDATA");
    // Inputs are number, x, y; the first output follows ENDINPUT with its name first.
    EXPECT_EQ(firstLines(lines, 12), (std::vector<std::string>{"SIMULATION FILE", "DATA", "1", "2", "2", "2",
                                                               "2", "4", "ENDINPUT", "Sum", "1", "40"}));
    // A wire: number, source id and kind, destination id and kind, point count, then the points.
    const std::size_t w = indexOf(lines, "ENDOUTPUT") + 1;
    EXPECT_EQ(
        std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(w),
                                 lines.begin() + static_cast<std::ptrdiff_t>(w) + 12),
        (std::vector<std::string>{"1", "1", "2", "1", "1", "3", "100", "40", "200", "40", "200", "60"}));
    // Section keywords in their order, each once.
    std::size_t last = 0;
    // Walks the Section enum from its first value to Random; each end keyword must exist and come
    // later than the one before, so the section order in the text follows the enum's order.
    for (int s = 0; s <= static_cast<int>(Section::Random); ++s) {
        const std::size_t at = indexOf(lines, endKeyword(static_cast<Section>(s)));
        ASSERT_LT(at, lines.size()) << endKeyword(static_cast<Section>(s));
        // last starts at 0, so even the first keyword must come after the header line.
        EXPECT_GT(at, last);
        last = at;
    }
    // The sound device keeps its frequency and duration; the clock its period.
    const std::size_t sound = indexOf(lines, "ENDTEXT") + 1;
    EXPECT_EQ(lines[sound + 3], "440");
    EXPECT_EQ(lines[sound + 4], "120");
    EXPECT_EQ(lines[indexOf(lines, "ENDCLOCK") - 1], "7");
    // The bytes: one line per value with CR LF.
    EXPECT_EQ(writeSimText(Circuit{}),
              "SIMULATION "
              "FILE\r\nDATA\r\nENDINPUT\r\nENDOUTPUT\r\nENDWIRE\r\nENDGATES\r\nENDFLIPFLOP\r\nENDHEXDISP\r\n"
              "ENDPORTDEV\r\nENDCLOCK\r\nENDPORTINPUT\r\nENDHEXCOUNTER\r\nENDMUX\r\nENDENCODER\r\nENDTEXT\r\n"
              "ENDSOUND\r\nENDPOWERRAILS\r\nENDDEMUX\r\nENDRANDOM\r\nENDDATA\r\n");
}

TEST(SimFile, RoundTripReversesTheListsEachTime) {
    const Circuit c = fullCircuit();
    // One read of the written text gives back the lists in reverse order.
    const auto once = readSimText(writeSimText(c));
    ASSERT_TRUE(once.ok()) << once.message;
    EXPECT_TRUE(once.document.portMessages.empty());
    EXPECT_EQ(once.document.circuit, reversed(c));
    // Outputs keep their order.
    EXPECT_EQ(once.document.circuit.outputs[0].name, "Sum");
    const std::string text = writeSimText(c);
    const std::string again = writeSimText(once.document.circuit);
    // The second text differs because its lists are in the reversed order.
    EXPECT_NE(again, text);
    const auto twice = readSimText(again);
    ASSERT_TRUE(twice.ok());
    // A second write and read reverses them again, giving back the original circuit and the same
    // bytes.
    EXPECT_EQ(twice.document.circuit, c);
    EXPECT_EQ(writeSimText(twice.document.circuit), text);
}

TEST(SimFile, HeaderMessages) {
    // A text that stops after ENDINPUT, and an empty one, both count as lacking the header.
    EXPECT_EQ(readCircuitLines({"SIMULATION FILE", "DATA", "ENDINPUT"}).message,
              "Data has no Header or lacking Header information.");
    EXPECT_EQ(readCircuitLines({}).message, "Data has no Header or lacking Header information.");
    auto lines = writeCircuitLines(Circuit{});
    // The header lines must match exactly: a trailing space or lower case gives the wrong-header
    // message.
    lines[0] = "SIMULATION FILE ";
    EXPECT_EQ(readCircuitLines(lines).message, "Data does not have the correct header.");
    lines[0] = "simulation file";
    EXPECT_EQ(readCircuitLines(lines).message, "Data does not have the correct header.");
    lines[0] = "SIMULATION FILE";
    lines[1] = "DATA ";
    EXPECT_EQ(readCircuitLines(lines).message, "Data does not have the correct header.");
}

struct SectionCase {
    Section section;
    const char* message;
};

// Run once for each section in the list below.
class SectionError : public ::testing::TestWithParam<SectionCase> {};

// A text that ends inside a section, at a record's start or in the middle of one, gives that
// section's message and leaves nothing of the circuit.
TEST_P(SectionError, CutShortGivesItsMessage) {
    const SectionCase& k = GetParam();
    EXPECT_STREQ(sectionMessage(k.section), k.message);
    const auto lines = writeCircuitLines(fullCircuit());
    // Only the first occurrence is found; each keyword appears once, as the layout test checks.
    const std::size_t end = indexOf(lines, endKeyword(k.section));
    ASSERT_LT(end, lines.size());
    // end drops the section's end keyword, so the text stops after a whole record; end - 1 also
    // drops the last value of that record.
    for (std::size_t cut : {end, end - 1}) {
        const auto r = readCircuitLines(firstLines(lines, cut));
        EXPECT_EQ(r.message, k.message) << "cut at line " << cut;
        // On a format error none of the circuit is kept.
        EXPECT_TRUE(r.document.circuit.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    EverySection, SectionError,
    ::testing::Values(
        SectionCase{Section::Inputs, "Data has incorrect format, (Incorrect Inputs). "},
        SectionCase{Section::Outputs, "Data has incorrect format, (Incorrect Outputs). "},
        SectionCase{Section::Wires, "Data has incorrect format, (Incorrect Connectors). "},
        SectionCase{Section::Gates, "Data has incorrect format, (Incorrect Gates). "},
        SectionCase{Section::FlipFlops, "Data has incorrect format, (Incorrect Flip-flops). "},
        SectionCase{Section::HexDisplay, "Data has incorrect format, (Incorrect Hex Display). "},
        SectionCase{Section::PortOutput, "Data has incorrect format, (Incorrect Port Output Device). "},
        SectionCase{Section::Clock, "Data has incorrect format, (Incorrect Clock Input). "},
        SectionCase{Section::PortInput, "Data has incorrect format, (Incorrect Port Input Device). "},
        SectionCase{Section::Counter, "Data has incorrect format, (Incorrect Hex Counter Device). "},
        SectionCase{Section::Mux, "Data has incorrect format, (Incorrect MUX Device). "},
        SectionCase{Section::Encoder, "Data has incorrect format, (Incorrect Encoder Device). "},
        SectionCase{Section::Texts, "Data has incorrect format, (Incorrect Text List). "},
        SectionCase{Section::Sound, "Data has incorrect format, (Incorrect Sound Device). "},
        SectionCase{Section::PowerRails, "Data has incorrect format, (Incorrect Power Rails). "},
        SectionCase{Section::Demux, "Data has incorrect format, (Incorrect DeMultiplexer). "},
        SectionCase{Section::Random, "Data has incorrect format, (Incorrect Random Generator). "}));

TEST(SimFile, WirePointCountOutsideOneToTen) {
    // Zero, eleven and a negative count are all refused.
    for (int n : {0, 11, -1}) {
        Circuit c;
        c.wires.push_back({1, 1, kSrcInput, 1, kDstGate, {{0, 0}}});
        auto lines = writeCircuitLines(c);
        // The count is the sixth line of the first wire record, after its number, source id and
        // kind, and destination id and kind.
        const std::size_t count = indexOf(lines, "ENDOUTPUT") + 6;
        lines[count] = std::to_string(n);
        // Enough point lines follow for any count, so only the count itself is wrong.
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(count) + 1, 22, "0");
        EXPECT_EQ(readCircuitLines(lines).message, "Data has incorrect format, (Incorrect Connectors). ")
            << n;
    }
    // Ten points read.
    Circuit ten;
    // Ten points, the largest count allowed, round-trip without change.
    ten.wires.push_back({1, 1, kSrcInput, 1, kDstGate, std::vector<WirePoint>(10, WirePoint{5, 6})});
    const auto r = readCircuitLines(writeCircuitLines(ten));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.document.circuit, ten);
}

TEST(SimFile, EndDataWhereAnOptionalSectionWouldBeginEndsTheCircuit) {
    const Circuit c = fullCircuit();
    const auto lines = writeCircuitLines(c);
    // After each section from the clock on, "ENDDATA" in place of the rest.
    const Section lastRead[] = {Section::Clock, Section::PortInput,  Section::Counter,
                                Section::Mux,   Section::Encoder,    Section::Texts,
                                Section::Sound, Section::PowerRails, Section::Demux};
    // Keeps everything up to and including this section's end keyword, then ends the text with
    // "ENDDATA".
    for (Section s : lastRead) {
        auto cut = firstLines(lines, indexOf(lines, endKeyword(s)) + 1);
        cut.emplace_back("ENDDATA");
        const auto r = readCircuitLines(cut);
        ASSERT_TRUE(r.ok()) << endKeyword(s) << ": " << r.message;
        const Circuit& got = r.document.circuit;
        // The clock section is always read, since each cut comes after it.
        EXPECT_TRUE(got.clock.has_value());
        EXPECT_EQ(got.portInput.has_value(), s >= Section::PortInput);
        EXPECT_EQ(got.counter.has_value(), s >= Section::Counter);
        EXPECT_EQ(got.mux.has_value(), s >= Section::Mux);
        EXPECT_EQ(got.encoder.has_value(), s >= Section::Encoder);
        EXPECT_EQ(got.texts.size(), s >= Section::Texts ? 2u : 0u);
        EXPECT_EQ(got.sound.has_value(), s >= Section::Sound);
        EXPECT_EQ(got.rails.size(), s >= Section::PowerRails ? 2u : 0u);
        EXPECT_EQ(got.demux.has_value(), s >= Section::Demux);
        // The random generator's section is never reached in these cuts.
        EXPECT_FALSE(got.random.has_value());
    }
    // The text may end after the random generator without "ENDDATA"; anything after it is not read.
    auto noEnd = lines;
    // The last line, "ENDDATA", becomes "whatever" and a further line is added; reading still
    // succeeds, so nothing after the random section is read.
    noEnd.back() = "whatever";
    noEnd.emplace_back("more");
    EXPECT_TRUE(readCircuitLines(noEnd).ok());
    // Removes both lines, so the text stops right after ENDRANDOM.
    noEnd.resize(noEnd.size() - 2);
    EXPECT_TRUE(readCircuitLines(noEnd).ok());
}

TEST(SimFile, OlderFileEndingAfterTheClock) {
    const auto lines = writeCircuitLines(fullCircuit());
    auto cut = firstLines(lines, indexOf(lines, "ENDCLOCK") + 1);
    // Without "ENDDATA" the port input section is cut short.
    EXPECT_EQ(readCircuitLines(cut).message, "Data has incorrect format, (Incorrect Port Input Device). ");
    cut.emplace_back("ENDDATA");
    const auto r = readCircuitLines(cut);
    ASSERT_TRUE(r.ok());
    // The earlier sections are kept in full.
    EXPECT_EQ(r.document.circuit.gates.size(), 2u);
}

TEST(SimFile, CutsNamesAndTextsAndReadsBadNumbersAsZero) {
    Circuit c;
    c.outputs.push_back(output("ABCDEFGHIJKLM", 1, fromInput(1)));
    c.texts.push_back({0, 0, 10, std::string(150, 'x')});
    auto lines = writeCircuitLines(c);
    // The output's source id is the line before its source kind.
    const std::size_t kind = indexOf(lines, "ENDINPUT") + 6;  // the output's source kind
    lines[kind] = "one";
    // Spaces around a number are allowed: " 12 " reads as 12.
    lines[kind - 1] = " 12 ";
    const auto r = readCircuitLines(lines);
    ASSERT_TRUE(r.ok());
    const SimOutput& o = r.document.circuit.outputs[0];
    // Names are cut to ten characters and texts to 100.
    EXPECT_EQ(o.name, "ABCDEFGHIJ");
    EXPECT_EQ(o.source.kind, 0);  // a kind that is no number: not connected
    EXPECT_EQ(o.source.id, 12);
    EXPECT_EQ(r.document.circuit.texts[0].text, std::string(100, 'x'));
    // An empty line, stray characters, a value too large, two signs and hex notation all read as
    // zero.
    for (const char* bad : {"", "x1", "1x", "99999999999", "+-3", "0x10"})
        EXPECT_EQ(lineValue(bad), 0) << bad;
    // A single leading sign is allowed either way.
    EXPECT_EQ(lineValue("-7"), -7);
    EXPECT_EQ(lineValue("+7"), 7);
}

TEST(SimFile, SingleDeviceSectionKeepsItsLastRecord) {
    Circuit a;
    a.clock = ClockSource{1, 1, 1, 0, 3};
    Circuit b;
    b.clock = ClockSource{1, 9, 9, 0, 12};
    auto lines = writeCircuitLines(a);
    const auto other = writeCircuitLines(b);
    // The last four lines before b's ENDCLOCK are spliced in before a's ENDCLOCK; the read takes x
    // 9 and period 12 from them, so the later record replaces the earlier one.
    const std::size_t at = indexOf(lines, "ENDCLOCK");
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                 other.begin() + static_cast<std::ptrdiff_t>(at - 4),
                 other.begin() + static_cast<std::ptrdiff_t>(at));
    const auto r = readCircuitLines(lines);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.document.circuit.clock->period, 12);
    EXPECT_EQ(r.document.circuit.clock->x, 9);
}

TEST(SimFile, CounterCountIsNotKept) {
    Circuit c = fullCircuit();
    // The count is not written, so after reading it is 0 whatever it was.
    c.counter->count = 7;
    const auto r = readSimText(writeSimText(c));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.document.circuit.counter->count, 0);
    EXPECT_EQ(r.document.circuit.counter->upDown, 0);
}

TEST(SimFile, PortDevicesNeedTheDriver) {
    const std::string problem = "Error: Driver could NOT load or Start!";
    int checks = 0;
    // Counts its calls and always reports the driver problem.
    const DriverCheck failing = [&] {
        ++checks;
        return problem;
    };
    const auto lines = writeCircuitLines(fullCircuit());
    const auto r = readCircuitLines(lines, failing);
    ASSERT_TRUE(r.ok()) << r.message;
    // Called once per port section that holds a device, and each call's message is kept.
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(r.document.portMessages, (std::vector<std::string>{problem, problem}));
    Circuit expected = reversed(fullCircuit());
    // The port devices are dropped from the circuit while the rest reads as usual.
    expected.portInput.reset();
    expected.portOutput.reset();
    EXPECT_EQ(r.document.circuit, expected);

    // Empty port sections ask nothing.
    checks = 0;
    // With no port devices the check is never called.
    EXPECT_TRUE(readCircuitLines(writeCircuitLines(Circuit{}), failing).document.portMessages.empty());
    EXPECT_EQ(checks, 0);

    // A skipped port input device also stops at "ENDDATA".
    auto cut = firstLines(lines, indexOf(lines, "ENDPORTINPUT"));
    cut.emplace_back("ENDDATA");
    const auto r2 = readCircuitLines(cut, failing);
    ASSERT_TRUE(r2.ok()) << r2.message;
    EXPECT_FALSE(r2.document.circuit.portInput);
    EXPECT_FALSE(r2.document.circuit.counter);
    // Skipping into the end of the text is a format error of the section; the message shown for
    // the driver stays with the result, the circuit does not.
    const auto r3 = readCircuitLines(firstLines(lines, indexOf(lines, "ENDPORTDEV")), failing);
    EXPECT_EQ(r3.message, "Data has incorrect format, (Incorrect Port Output Device). ");
    // The port output's driver message was recorded before the format error and stays in the
    // result.
    EXPECT_EQ(r3.document.portMessages.size(), 1u);
    EXPECT_TRUE(r3.document.circuit.empty());
}

TEST(SimFile, FileThatCannotBeRead) {
    TempDir dir;
    const std::string missing = dir.file("none.sim");
    // The message names the path that could not be read.
    EXPECT_EQ(readSimFile(missing).message, "File " + missing + " Could not be Read.");
    const std::string path = dir.file("c.sim");
    // writeSimFile returns an empty string when it succeeds.
    ASSERT_EQ(writeSimFile(path, fullCircuit()), "");
    const auto r = readSimFile(path);
    ASSERT_TRUE(r.ok());
    // Reading the file reverses the lists just as reading the text does.
    EXPECT_EQ(r.document.circuit, reversed(fullCircuit()));
}

}  // namespace
}  // namespace vantrel

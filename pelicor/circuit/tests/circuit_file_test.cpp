// The circuit file: byte-for-byte round trips, what the reader accepts and keeps, its messages and
// limits; the undo snapshot's line format.

#include "pelicor/circuit/model/circuit_file.h"

#include "circuit_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace pelicor {
namespace {

using namespace pelicor::test;

// A circuit as the editor leaves it: two gates, a free wire slot, the output, a text item.
const std::string kFile =
    "BOOLEAN CIRCUIT\r\n"
    "     2\r\n"
    "     5   100   200     0     0     1     2     0     0    12     3\r\n"
    "     1     1     0     0     0     4     0     0     0    22     3\r\n"
    "     5\r\n"
    "     2     1   140    65   240    65\r\n"
    "     3     1   100    60   100    75   240    75\r\n"
    "     0     2\r\n"
    "     4     2   309    80   400    80   400    80   440    80\r\n"
    "     2   500   509    80   610    80\r\n"
    "     2     5\r\n"
    "    30     3\r\n"
    "PQRSF\r\n"
    "STARTTEXT\r\n"
    "   200   300    31\r\n"
    "ab\xe7\r\n"
    "ENDTEXT\r\n";

// Parses the editor's file section by section: gate records (kind, four sources, four wires, x,
// y), the wire count, then each wire's point count, destination and coordinate pairs, the output
// source and wire, the output position, the names, and the STARTTEXT blocks. A wire with zero
// points, like wire 3, keeps its destination and counts as free.
TEST(CircuitFile, ReadsWhatTheEditorWritesAndWritesItBackByteForByte) {
    const auto r = parseCircuitFile("/c/x.CIR", kFile);
    ASSERT_TRUE(r.ok()) << r.message;
    const Circuit& c = r.document;
    ASSERT_EQ(c.gateCount(), 2);
    EXPECT_EQ(c.gate(1).kind, 5);
    EXPECT_EQ(c.gate(1).source, (std::array<int, 4>{100, 200, 0, 0}));
    EXPECT_EQ(c.gate(1).wire, (std::array<int, 4>{1, 2, 0, 0}));
    EXPECT_EQ(c.gate(2).x, 22);
    ASSERT_EQ(c.wireCount(), 5);
    EXPECT_TRUE(c.wire(3).isFree());
    EXPECT_EQ(c.wire(3).destination, 2);
    EXPECT_EQ(c.wire(4).points.back(), (corvessa::Point{440, 80}));
    EXPECT_EQ(c.outputSource, 2);
    EXPECT_EQ(c.outputWire, 5);
    EXPECT_EQ(c.outputX, 30);
    EXPECT_EQ(c.names, "PQRSF");
    ASSERT_EQ(c.texts.size(), 1u);
    EXPECT_EQ(c.texts[0], (TextItem{200, 300, 31, "ab\xe7"}));
    EXPECT_TRUE(c.texts[0].symbol());
    EXPECT_EQ(c.texts[0].pointSize(), 12);
    // Writing must reproduce every byte: the CRLF endings, each number as a space plus five
    // right-aligned characters, and the raw non-ASCII text byte.
    EXPECT_EQ(circuitFileBytes(c), kFile);
}

// Each round trip reverses the text list, so first, second, third reads back as third, second,
// first, and a second write and read restores the whole circuit.
TEST(CircuitFile, TextItemsComeBackReversedAndTwiceRestored) {
    Circuit c;
    c.texts = {{10, 20, 10, "first"}, {30, 40, 70, "second"}, {50, 60, 41, "third"}};
    const auto once = parseCircuitFile("p", circuitFileBytes(c));
    ASSERT_TRUE(once.ok());
    ASSERT_EQ(once.document.texts.size(), 3u);
    EXPECT_EQ(once.document.texts[0].text, "third");
    EXPECT_EQ(once.document.texts[2].text, "first");
    const auto twice = parseCircuitFile("p", circuitFileBytes(once.document));
    EXPECT_EQ(twice.document, c);
}

// Values wider than five characters, such as 123456 and -12345, still get their leading space, so
// they read back as separate numbers.
TEST(CircuitFile, WideNumbersStayApart) {
    CircuitBuilder b;
    const int g = b.gate(2, 123456, -12345);
    b.feed(g, 1, kA);
    b.feed(g, 2, kB);
    // Gives wire 1's first point a negative and a seven-digit coordinate, so wire points are
    // checked at width too.
    b.c.wire(1).points[0] = {-99999, 1234567};
    const std::string bytes = circuitFileBytes(b.c);
    EXPECT_NE(bytes.find("  2   100   200     0     0     1     2     0     0 123456 -12345\r\n"),
              std::string::npos)
        << bytes;
    const auto r = parseCircuitFile("p", bytes);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.document, b.c);
}

// The bytes to parse, whether they must be accepted, and for a refusal the reason expected after
// the format message, empty when there is none.
struct ReadCase {
    const char* name;
    std::string bytes;
    bool ok;
    std::string reason;  // after the format message
};

// The gate count is unpadded, and the reader cases accept it just like the written columns.
std::string header(int gates) {
    return "BOOLEAN CIRCUIT\r\n" + std::to_string(gates) + "\r\n";
}
// Wire count 0, output source and wire 0, output position 34 14. With no gates this is the
// shortest body accepted, because the file may end right after the output position.
const std::string kNoGatesBody = "     0\r\n     0     0\r\n    34    14\r\n";

class CircuitReader : public ::testing::TestWithParam<ReadCase> {};

// A refusal names the path in the format message, adds any reason after a lone carriage return,
// and leaves the document equal to a default Circuit.
TEST_P(CircuitReader, AcceptsOrRefusesWithItsMessage) {
    const ReadCase& rc = GetParam();
    const auto r = parseCircuitFile("/d/f.CIR", rc.bytes);
    EXPECT_EQ(r.ok(), rc.ok) << r.message;
    if (!rc.ok) {
        std::string expected = "File /d/f.CIR has incorrect format.";
        if (!rc.reason.empty()) expected += "\r" + rc.reason;
        EXPECT_EQ(r.message, expected);
        EXPECT_EQ(r.document, Circuit{});  // a failed read keeps the empty circuit
    }
}

// Makes n unconnected kind-2 gates at x 10 and y 2, 6, 10 and so on. The reader accepts them
// without inputs, so only the count limit decides.
std::string gatesLines(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "2 0 0 0 0 0 0 0 0 10 " + std::to_string(2 + 4 * i) + "\r\n";
    return s;
}

// Only the three size limits add a reason: 50 gates, 200 wires and 12 points per wire. Other
// refusals give the bare message, such as kind 8, a source naming a missing gate or the non-rail
// 120, or an unclosed text block. A short names line, or any other line in place of STARTTEXT, is
// still accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, CircuitReader,
    ::testing::Values(
        ReadCase{"EndsAfterOutputPosition", header(0) + kNoGatesBody, true, ""},
        ReadCase{"ShortNamesLine", header(0) + kNoGatesBody + "PQRS\r\n", true, ""},
        ReadCase{"NoStartText", header(0) + kNoGatesBody + "PQRSF\r\n", true, ""},
        ReadCase{"OtherLineInsteadOfStartText", header(0) + kNoGatesBody + "PQRSF\r\nmore\r\nstuff", true,
                 ""},
        ReadCase{"StartTextWithoutEndText", header(0) + kNoGatesBody + "PQRSF\r\nSTARTTEXT\r\n", false, ""},
        ReadCase{"TextPairCut", header(0) + kNoGatesBody + "PQRSF\r\nSTARTTEXT\r\n    10    20    30\r\n",
                 false, ""},
        ReadCase{"TextColumnsNotNumbers",
                 header(0) + kNoGatesBody + "PQRSF\r\nSTARTTEXT\r\n  10 20 30\r\nx\r\nENDTEXT\r\n", false,
                 ""},
        ReadCase{"WrongHeader", "BOOLEAN CIRCUIT \r\n" + std::string("0\r\n") + kNoGatesBody, false, ""},
        ReadCase{"EmptyFile", "", false, ""},
        ReadCase{"EndsInAGate", header(1) + "2 0 0 0 0 0 0 0 0 10\r\n", false, ""},
        ReadCase{"NotANumber", header(1) + "2 0 0 0 0 0 0 0 0 10 x\r\n" + kNoGatesBody, false, ""},
        ReadCase{"FiftyGates", header(50) + gatesLines(50) + kNoGatesBody, true, ""},
        ReadCase{"FiftyOneGates", header(51) + gatesLines(51) + kNoGatesBody, false,
                 "Too many gates, (Has 51, but maximum is 50)."},
        ReadCase{"NegativeGateCount", header(-1) + kNoGatesBody, false, ""},
        ReadCase{"TooManyWires", header(0) + "   201\r\n", false,
                 "Too many connectors, (Has 201, but maximum is 200)."},
        ReadCase{"TooManyPoints", header(0) + "     1\r\n    13   500\r\n", false,
                 "Connector 1 has too many points, (Has 13, but maximum is 12)."},
        ReadCase{"UnknownKind", header(1) + "8 0 0 0 0 0 0 0 0 10 2\r\n" + kNoGatesBody, false, ""},
        ReadCase{"SourceOfAGateThatIsNotThere", header(1) + "2 2 0 0 0 0 0 0 0 10 2\r\n" + kNoGatesBody,
                 false, ""},
        ReadCase{"SourceThatIsNoRail", header(1) + "2 120 0 0 0 0 0 0 0 10 2\r\n" + kNoGatesBody, false, ""},
        ReadCase{"WireNumberBeyondTheWires", header(1) + "2 100 0 0 0 1 0 0 0 10 2\r\n" + kNoGatesBody, false,
                 ""},
        ReadCase{"OutputSourceMissingGate", header(0) + "     0\r\n     3     0\r\n    34    14\r\n", false,
                 ""}),
    [](const auto& param) { return std::string(param.param.name); });

// A names line shorter than five characters is replaced whole by ABCDZ, not padded; a longer one
// keeps its first five. Text is cut to 100 characters, and anything after the three position
// columns is ignored.
TEST(CircuitFile, NamesAndFreeSlots) {
    const auto shortNames = parseCircuitFile("p", header(0) + kNoGatesBody + "PQRS\r\n");
    EXPECT_EQ(shortNames.document.names, "ABCDZ");
    const auto longNames = parseCircuitFile("p", header(0) + kNoGatesBody + "PQRSFXY\r\n");
    EXPECT_EQ(longNames.document.names, "PQRSF");
    const auto text =
        parseCircuitFile("p", header(0) + kNoGatesBody + "PQRSF\r\nSTARTTEXT\r\n     1     2    30" +
                                  std::string(150, 'x') + "\r\n" + std::string(130, 'y') + "\r\nENDTEXT\r\n");
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text.document.texts[0].text, std::string(100, 'y'));
}

// Uses a per-run directory named from the test's random seed and removes it at the end.
TEST(CircuitFile, ReadingFromDiskAndItsMessages) {
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("pelicor_circuit_file_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "a.CIR").string();
    // Reading a missing path gives the not-found message, while writeCircuitFile returns an empty
    // string on success.
    EXPECT_EQ(readCircuitFile(path).message, "File " + path + " Could not be found.");
    const auto parsed = parseCircuitFile("p", kFile);
    EXPECT_EQ(writeCircuitFile(path, parsed.document), "");
    // Binary mode keeps the CRLF pairs, so the file on disk is compared exactly with kFile.
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kFile);
    EXPECT_EQ(readCircuitFile(path).document, parsed.document);
    // A directory exists but cannot be read as a file, which gives a different message from a
    // missing path. Writing under a missing subdirectory gives the access-error text.
    EXPECT_EQ(readCircuitFile(dir.string()).message, "File " + dir.string() + " Could not be assigned.");
    EXPECT_EQ(writeCircuitFile((dir / "no" / "b.CIR").string(), parsed.document),
              "File Access Error\rIs the file Read Only?");
    std::filesystem::remove_all(dir);
}

// ---- Undo snapshot ---------------------------------------------------------------------------------

TEST(CircuitSnapshot, OneValuePerLineInTheStatedOrder) {
    // The snapshot holds one unpadded value per string, in file order. The names come out as the
    // output name first and then inputs 1 to 4, and each text item sits between STARTTEXT and
    // ENDTEXT.
    CircuitBuilder b;
    const int g = b.gate(1, 12, 4);
    b.feed(g, 1, kNotD);
    // Feeding slot 1 and then the output each add a wire, hence two wires, with destinations 1 and
    // 500.
    b.output(g);
    b.c.names = "PQRSF";
    b.c.texts = {{5, 6, 20, "hi"}};
    const std::vector<std::string> lines = circuitSnapshot(b.c);
    const std::vector<std::string> expected{
        "1",                                                                          // gate count
        "1",         "450", "0",   "0",   "0",   "1",      "0", "0", "0", "12", "4",  // record, x, y
        "2",                                                                          // wire count
        "2",         "1",   "40",  "100", "240", "100",  // points, destination, x y ...
        "2",         "500", "309", "300", "690", "300",  //
        "1",         "2",                                // output source and wire
        "34",        "14",                               // output position
        "F",         "P",   "Q",   "R",   "S",           // output name, inputs 1..4
        "STARTTEXT", "5",   "6",   "20",  "hi",  "ENDTEXT"};
    EXPECT_EQ(lines, expected);
    // Reading back gives the same circuit. Without the closing ENDTEXT, circuitFromSnapshot yields
    // an empty result.
    const auto back = circuitFromSnapshot(lines);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, b.c);
    auto cut = lines;
    cut.pop_back();
    EXPECT_FALSE(circuitFromSnapshot(cut));
}

}  // namespace
}  // namespace pelicor

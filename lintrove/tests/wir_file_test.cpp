// The .wir file: the writer's exact layout, the reader of both versions with every message, and
// round trips byte for byte.

#include "lintrove/model/wir_file.h"
#include "common/model/line_file.h"
#include "lintrove_test_util.h"

#include <gtest/gtest.h>

namespace lintrove {
namespace {

using testing::sampleCircuit;

// Tests the .wir text format using two small hand-written files, one for each version. Each file
// holds one record of every kind: after the header come GND row 35 and chip row 14, then a chip, a
// component, two terminals, a wire of three points and a text, each list closed by its END
// keyword. The tests read these files, check the fields, write them back and compare the bytes.
// Parameterised cases cut or alter kSmallV2 to reach each reader message. The remaining tests
// cover spaces around the header, a zero GND row, unreadable numbers and long names, exact
// keywords, line endings, cleared diagrams and files on disk.
const std::string kSmallV2 =
    "WIRING DIAGRAM FILE 2\r\n35\r\n14\r\n"
    "264870\r\n436590\r\n7\r\n14\r\n7\r\n7400\r\nENDCHIP\r\n"
    "592515\r\n841995\r\n-20\r\n-40\r\n1\r\n4\r\n1\r\n330\r\nENDCOMP\r\n"
    "124740\r\n841995\r\n-31185\r\n-"
    "165912\r\n1\r\nIN\r\n311850\r\n779625\r\n0\r\n0\r\n1\r\nDOT\xB5\xBC\xBE\r\n"
    "ENDTERM\r\n3\r\n124740\r\n841995\r\n311850\r\n841995\r\n311850\r\n717255\r\nENDWIRE\r\n"
    "124740\r\n93555\r\n2\r\nabc\r\nENDFILE\r\n";

// Differs from kSmallV2 in its header, which lacks " 2", and in having no font line in the
// component, the two terminals or the text. Version 1 reads all of these as kTimesFont, the 1 that
// kSmallV2 holds in the first three, so only the text's font line changes on writing.
const std::string kSmallV1 =
    "WIRING DIAGRAM FILE\r\n35\r\n14\r\n"
    "264870\r\n436590\r\n7\r\n14\r\n7\r\n7400\r\nENDCHIP\r\n"
    "592515\r\n841995\r\n-20\r\n-40\r\n1\r\n4\r\n330\r\nENDCOMP\r\n"
    "124740\r\n841995\r\n-31185\r\n-165912\r\nIN\r\n311850\r\n779625\r\n0\r\n0\r\nDOT\xB5\xBC\xBE\r\n"
    "ENDTERM\r\n3\r\n124740\r\n841995\r\n311850\r\n841995\r\n311850\r\n717255\r\nENDWIRE\r\n"
    "124740\r\n93555\r\nabc\r\nENDFILE\r\n";

// from must occur in text: with no match, find gives npos and std::string::replace throws
// std::out_of_range. Only the first match is replaced.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// Reads kSmallV2, then writes it again and expects the very same bytes, so the writer's layout is
// checked against the literal.
TEST(WirFile, WritesVersionTwoRecordByRecord) {
    const auto r = readWirText(kSmallV2);
    ASSERT_TRUE(r.ok()) << r.message;
    const Diagram& d = r.document;
    ASSERT_EQ(d.chips.size(), 1u);
    EXPECT_EQ(d.chips[0], (WireChip{264870, 436590, 7, 14, 7, "7400"}));
    ASSERT_EQ(d.comps.size(), 1u);
    EXPECT_EQ(d.comps[0].kind, kResistor);
    EXPECT_EQ(d.comps[0].direction, kRight);
    EXPECT_EQ(d.comps[0].labelDy, -40);
    ASSERT_EQ(d.terms.size(), 2u);
    EXPECT_FALSE(d.terms[0].isJoiner());
    EXPECT_TRUE(d.terms[1].isJoiner());
    ASSERT_EQ(d.wires.size(), 1u);
    EXPECT_EQ(d.wires[0].points.size(), 3u);
    EXPECT_EQ(d.wires[0].points[2], (FinePoint{311850, 717255}));
    ASSERT_EQ(d.texts.size(), 1u);
    EXPECT_EQ(d.texts[0].font, kSymbolFont);
    EXPECT_EQ(writeWirText(d), kSmallV2);
}

TEST(WirFile, VersionOneReadsWithFontOneAndSavesAsVersionTwo) {
    const auto r = readWirText(kSmallV1);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.document.terms[0].nameFont, kTimesFont);
    EXPECT_EQ(r.document.comps[0].valueFont, kTimesFont);
    EXPECT_EQ(r.document.texts[0].font, kTimesFont);
    std::string expected = kSmallV2;
    // The only difference: the text's font, which version 1 does not hold.
    expected.replace(expected.find("93555\r\n2\r\n"), 10, "93555\r\n1\r\n");
    EXPECT_EQ(writeWirText(r.document), expected);
}

TEST(WirFile, TheSampleCircuitRoundTripsByteForByte) {
    const Diagram d = sampleCircuit();
    const std::string text = writeWirText(d);
    const auto r = readWirText(text);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.document, d);
    EXPECT_EQ(writeWirText(r.document), text);
    // A joiner survives saving and opening.
    EXPECT_TRUE(r.document.terms[1].isJoiner());
    // Lines end in CR LF: the first LF comes straight after the first CR.
    EXPECT_EQ(text.find('\n'), text.find('\r') + 1);
}

// Blanks around the header are accepted, but a tab before it is not; see the bad-header cases.
TEST(WirFile, HeaderWithSpacesAroundIsRead) {
    const auto v2 = readWirText(replaced(kSmallV2, "WIRING DIAGRAM FILE 2", "  WIRING DIAGRAM FILE 2   "));
    ASSERT_TRUE(v2.ok());
    EXPECT_EQ(v2.document.texts[0].font, kSymbolFont);  // read as version 2
    const auto v1 = readWirText(replaced(kSmallV1, "WIRING DIAGRAM FILE", " WIRING DIAGRAM FILE "));
    ASSERT_TRUE(v1.ok());
    EXPECT_EQ(v1.document.texts[0].text, "abc");
}

struct Broken {
    const char* what;
    std::string text;
    const char* message;
};

class WirFileErrors : public ::testing::TestWithParam<Broken> {};

// Every broken text must fail with exactly its message and leave an empty document, not a partly
// read one.
TEST_P(WirFileErrors, GiveTheirMessage) {
    const auto r = readWirText(GetParam().text);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.message, GetParam().message);
    EXPECT_TRUE(r.document.empty());
}

// Each case cuts kSmallV2 at a chosen line or alters it there. A point count of 0 or 21 is refused
// where 3 is read. A version 1 file headed as version 2 fails at its component, which is one line
// short of the version 2 layout.
INSTANTIATE_TEST_SUITE_P(
    Messages, WirFileErrors,
    ::testing::Values(
        Broken{"empty", "", kTooShort},
        Broken{"three lines", "WIRING DIAGRAM FILE 2\r\n35\r\n14\r\n", kTooShort},
        Broken{"bad header", replaced(kSmallV2, "FILE 2", "FILE 3"), kBadHeader},
        Broken{"tab before the header", "\t" + kSmallV2, kBadHeader},
        Broken{"negative GND row", replaced(kSmallV2, "\r\n35\r\n", "\r\n-1\r\n"), kBadGndRow},
        Broken{"negative chip row", replaced(kSmallV2, "\r\n14\r\n264870", "\r\n-5\r\n264870"), kBadChipRow},
        Broken{"no ENDCHIP", "WIRING DIAGRAM FILE 2\r\n35\r\n14\r\n1\r\n2\r\n", kBadChips},
        Broken{"chip cut short", "WIRING DIAGRAM FILE 2\r\n35\r\n14\r\n1\r\n2\r\n7\r\n14\r\n7\r\n",
               kBadChips},
        Broken{"component cut short", kSmallV2.substr(0, kSmallV2.find("330\r\n")), kBadComps},
        Broken{"no ENDCOMP", kSmallV2.substr(0, kSmallV2.find("ENDCOMP")), kBadComps},
        Broken{"terminal cut short", kSmallV2.substr(0, kSmallV2.find("IN\r\n")), kBadTerms},
        Broken{"wire of 21 points", replaced(kSmallV2, "ENDTERM\r\n3\r\n", "ENDTERM\r\n21\r\n"), kBadWires},
        Broken{"wire of no points", replaced(kSmallV2, "ENDTERM\r\n3\r\n", "ENDTERM\r\n0\r\n"), kBadWires},
        Broken{"wire count not a number", replaced(kSmallV2, "ENDTERM\r\n3\r\n", "ENDTERM\r\nthree\r\n"),
               kBadWires},
        Broken{"wire cut short", kSmallV2.substr(0, kSmallV2.find("717255")), kBadWires},
        Broken{"text cut short", kSmallV2.substr(0, kSmallV2.find("abc")), kBadTexts},
        Broken{"no ENDFILE", kSmallV2.substr(0, kSmallV2.find("ENDFILE")), kBadTexts},
        Broken{"version 1 component read as version 2", replaced(kSmallV1, "FILE\r\n", "FILE 2\r\n"),
               kBadComps}),
    [](const ::testing::TestParamInfo<Broken>& p) {
        // Test names allow only letters, digits and underscores, so every other character becomes
        // '_': "no ENDCHIP" gives no_ENDCHIP.
        std::string n;
        for (char c : std::string(p.param.what)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return n;
    });

// Zero is a valid GND row, while -1 is refused.
TEST(WirFile, AGndRowOfZeroIsAccepted) {
    const auto r = readWirText(replaced(kSmallV2, "\r\n35\r\n", "\r\n0\r\n"));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.document.gndRow, 0);
}

// A number line that does not read, such as "x12", or one too large, such as 99999999999, becomes
// 0 without an error. A chip name is cut to 10 characters ("74HC00-LON") and a text to 100.
TEST(WirFile, NumbersThatDoNotReadAreZeroAndNamesAreCut) {
    std::string text = replaced(kSmallV2, "264870\r\n436590", "x12\r\n99999999999");
    text = replaced(text, "7400\r\n", "74HC00-LONG-NAME\r\n");
    text = replaced(text, "abc\r\n", std::string(130, 't') + "\r\n");
    const auto r = readWirText(text);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.document.chips[0].x, 0);
    EXPECT_EQ(r.document.chips[0].y, 0);
    EXPECT_EQ(r.document.chips[0].name, "74HC00-LON");
    EXPECT_EQ(r.document.texts[0].text, std::string(100, 't'));
}

TEST(WirFile, KeywordsCompareExactly) {
    // "ENDCHIP " with a blank is a chip's x, and the lines after it are read as that chip.
    const auto r = readWirText(replaced(kSmallV2, "ENDCHIP\r\n", "ENDCHIP \r\n"));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.message, kBadChips);
}

TEST(WirFile, LinesMayEndInCrOrLfAlone) {
    // Strips every CR so that lines end in LF alone. The written text still ends its lines in CR
    // LF.
    std::string lf;
    for (char c : kSmallV2)
        if (c != '\r') lf += c;
    const auto r = readWirText(lf);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(writeWirText(r.document), kSmallV2);
}

TEST(WirFile, ClearedDiagramTakesTheScalesMultiple) {
    // Each chip row is a multiple of its scale: 18 = 6 × 3, 20 = 4 × 5, 14 = 2 × 7, 18 = 2 × 9, 11
    // = 1 × 11.
    EXPECT_EQ(clearedDiagram(3).chipRow, 18);
    EXPECT_EQ(clearedDiagram(5).chipRow, 20);
    EXPECT_EQ(clearedDiagram(7).chipRow, 14);
    EXPECT_EQ(clearedDiagram(9).chipRow, 18);
    EXPECT_EQ(clearedDiagram(11).chipRow, 11);
    EXPECT_EQ(clearedDiagram(7).gndRow, 47);
    EXPECT_TRUE(clearedDiagram(7).empty());
}

TEST(WirFile, FilesOnDisk) {
    testing::TempDir dir;
    const std::string path = dir.file("d.wir");
    // writeWirFile returns an empty string on success. The file then holds exactly writeWirText's
    // bytes, and a missing file gives a message naming its path.
    ASSERT_EQ(writeWirFile(path, sampleCircuit()), "");
    EXPECT_EQ(testing::slurp(path), writeWirText(sampleCircuit()));
    const auto r = readWirFile(path);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.document, sampleCircuit());
    const auto missing = readWirFile(dir.file("none.wir"));
    EXPECT_EQ(missing.message, "File " + dir.file("none.wir") + " Could not be Read.");
}

}  // namespace
}  // namespace lintrove

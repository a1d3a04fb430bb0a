/*
 * Checks the truth-table file round trip, what a failed or partial read leaves behind, PLA import
 * with its error texts, the whole-table fills with their one-step undo, and the name and hand-over
 * strings. Most tests read into presetTable, whose count, codes and names all differ from the
 * defaults, so each field checked after a read shows whether the reader touched it. The
 * parameterized suites list, for each input text, the expected outcome, message, input count and
 * the codes of the first eight rows.
 */
#include "pelicor/core/truth_table.h"
#include "common/tests/temp_folder.h"

#include "common/model/line_file.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace pelicor;

namespace {

// Turns rows 0..count-1 into one digit each, so a case can name a whole expected prefix such as
// "01311111".
std::string codesOf(const TTruthTable& t, int count) {
    std::string s;
    for (int r = 0; r < count; ++r) s += static_cast<char>('0' + t.code(r));
    return s;
}

// The whole names array as one string, thirteen characters as the expected strings show.
std::string namesOf(const TTruthTable& t) {
    return std::string(t.names.begin(), t.names.end());
}

// A table that differs from the defaults everywhere a failed read could leave its mark.
TTruthTable presetTable() {
    TTruthTable t;
    t.inputCount = 3;
    t.initTruth();
    // Every row is set to 1, not only the eight that three inputs use, so the eight-digit checks
    // show exactly which rows a read overwrote.
    for (int r = 0; r < kTruthRows; ++r) t.setCode(r, 1);
    // Lower-case names, none equal to a default, so a reset to A..M or a copy from the file shows
    // in the result.
    const std::string names = "pqrstuvwxyzab";
    std::copy(names.begin(), names.end(), t.names.begin());
    return t;
}

}  // namespace

TEST(TruthFile, WritesFourCrLfLinesAndReadsThemBackByteForByte) {
    TTruthTable t;
    t.inputCount = 2;
    t.initTruth();
    t.setCode(1, 1);
    t.setCode(2, 3);
    t.setCode(3, 9);  // an odd code read from a file survives a save
    // Positions here count from 1: the expected bytes show 1 landing on the first name and 13 on
    // the last.
    t.setName(1, 'P');
    t.setName(13, 'Q');
    // Two inputs give four code characters, so the third line is 0139; the names line always
    // carries all thirteen names.
    const std::string bytes = truthFileBytes(t);
    EXPECT_EQ(bytes, "BOOLEAN TRUTH TABLE\r\n2\r\n0139\r\nPBCDEFGHIJKLQ\r\n");

    // Reading into presetTable checks that a successful read replaces the preset's count, codes
    // and names.
    const auto r = parseTruthFile(presetTable(), "x.TRT", bytes);
    ASSERT_TRUE(r.ok()) << r.message;
    const TTruthTable& back = r.document;
    EXPECT_EQ(back.inputCount, 2);
    EXPECT_EQ(back.rowCount, 4);
    EXPECT_EQ(codesOf(back, 4), "0139");
    EXPECT_EQ(namesOf(back), "PBCDEFGHIJKLQ");
    EXPECT_EQ(back.document.name(), "x.TRT");
    // Writing what was read gives the same bytes, so a load and save changes nothing.
    EXPECT_EQ(truthFileBytes(back), bytes);
}

TEST(TruthFile, WriterRoundTripsThroughDiskAndClearsModified) {
    const corvessa::testing::TempFolder dir("pelicor_trt");
    const std::string path = dir.file("t.TRT");
    TTruthTable t;
    corvessa::RandomSource random(7);
    // The fill marks the table modified; inputCount is set to 8 afterwards so all 256 rows are
    // saved and compared.
    fillTruthTable(t, TruthFill::RandomX, random);
    t.inputCount = 8;
    ASSERT_TRUE(t.document.modified());
    // An empty string from the writer means success, and success clears the modified flag.
    EXPECT_EQ(writeTruthFile(t, path), "");
    EXPECT_FALSE(t.document.modified());
    const auto back = readTruthFile({}, path);
    ASSERT_TRUE(back.ok());
    // The bytes on disk equal what the read-back table would write, so the writer wrote exactly
    // truthFileBytes.
    EXPECT_EQ(corvessa::readFileBytes(path).bytes, truthFileBytes(back.document));
    EXPECT_EQ(codesOf(back.document, 256), codesOf(t, 256));

    // Writing into a folder that does not exist fails with kTruthWriteError and leaves the table
    // marked modified, so its unsaved state is kept.
    t.document.setModified();
    EXPECT_EQ(writeTruthFile(t, dir.file("missing/t.TRT")), kTruthWriteError);
    EXPECT_TRUE(t.document.modified());
}

// One case of the parameterized read suite; what only labels the case.
struct TruthReadCase {
    const char* what;
    std::string bytes;
    bool ok;
    int n;              // input count after the read
    std::string codes;  // codes of rows 0..7 after the read
    std::string names;  // all 13 names after the read
};

class TruthRead : public ::testing::TestWithParam<TruthReadCase> {};

TEST_P(TruthRead, LeavesWhatItsRuleSays) {
    const auto& c = GetParam();
    // On any failure inputCount stays at the preset's 3, because the reader assigns it only at the
    // end of a successful read, while codes it already read remain.
    const auto r = parseTruthFile(presetTable(), "C:\\d\\f.TRT", c.bytes);
    const TTruthTable& t = r.document;
    EXPECT_EQ(r.ok(), c.ok);
    EXPECT_EQ(r.message, c.ok ? "" : "File C:\\d\\f.TRT has incorrect format.");
    EXPECT_EQ(t.inputCount, c.n);
    // rowCount has to follow inputCount in both outcomes, since parseTruthFile calls initTruth
    // after every read.
    EXPECT_EQ(t.rowCount, 1 << c.n);
    EXPECT_EQ(codesOf(t, 8), c.codes);
    EXPECT_EQ(namesOf(t), c.names);
    // The new path is taken even when the read fails.
    EXPECT_EQ(t.document.name(), "C:\\d\\f.TRT");
}

// Trace for "file ends right after the last code": with two inputs the reader stores three 0s,
// then reads the fourth 0 at the very end and fails before storing it, so rows 0..2 are 0 and the
// rest keep the preset's 1. For "empty names line" the names are reset to A..M before the line is
// checked, so the failure leaves the defaults.
INSTANTIATE_TEST_SUITE_P(
    Cases, TruthRead,
    ::testing::Values(
        TruthReadCase{"ends after the codes: names stay", "BOOLEAN TRUTH TABLE\r\n2\r\n0130\r\n", true, 2,
                      "01301111", "pqrstuvwxyzab"},
        TruthReadCase{"three names: the rest A..M", "BOOLEAN TRUTH TABLE\r\n2\r\n0000\r\nXYZ\r\n", true, 2,
                      "00001111", "XYZDEFGHIJKLM"},
        TruthReadCase{"codes 2 and 9 kept as digits", "BOOLEAN TRUTH TABLE\r\n2\r\n2901\r\n", true, 2,
                      "29011111", "pqrstuvwxyzab"},
        TruthReadCase{"LF line ends", "BOOLEAN TRUTH TABLE\n3\n00110011\nABCDEFGHIJKLZ\n", true, 3,
                      "00110011", "ABCDEFGHIJKLZ"},
        TruthReadCase{"longer codes line: rest skipped", "BOOLEAN TRUTH TABLE\r\n2\r\n000011\r\n", true, 2,
                      "00001111", "pqrstuvwxyzab"},
        TruthReadCase{"header case matters", "Boolean Truth Table\r\n2\r\n0000\r\n", false, 3, "11111111",
                      "pqrstuvwxyzab"},
        TruthReadCase{"header is the last line", "BOOLEAN TRUTH TABLE\r\n", false, 3, "11111111",
                      "pqrstuvwxyzab"},
        TruthReadCase{"nine inputs", "BOOLEAN TRUTH TABLE\r\n9\r\n0000\r\n", false, 3, "11111111",
                      "pqrstuvwxyzab"},
        TruthReadCase{"one input", "BOOLEAN TRUTH TABLE\r\n1\r\n00\r\n", false, 3, "11111111",
                      "pqrstuvwxyzab"},
        TruthReadCase{"count not a number", "BOOLEAN TRUTH TABLE\r\nfour\r\n0000\r\n", false, 3, "11111111",
                      "pqrstuvwxyzab"},
        TruthReadCase{"count is the last line", "BOOLEAN TRUTH TABLE\r\n2\r\n", false, 3, "11111111",
                      "pqrstuvwxyzab"},
        TruthReadCase{"blank among the codes: earlier codes stay", "BOOLEAN TRUTH TABLE\r\n3\r\n00 00000\r\n",
                      false, 3, "00111111", "pqrstuvwxyzab"},
        TruthReadCase{"short codes line", "BOOLEAN TRUTH TABLE\r\n3\r\n000\r\nABC\r\n", false, 3, "00011111",
                      "pqrstuvwxyzab"},
        TruthReadCase{"file ends right after the last code", "BOOLEAN TRUTH TABLE\r\n2\r\n0000", false, 3,
                      "00011111", "pqrstuvwxyzab"},
        TruthReadCase{"empty names line: names already reset", "BOOLEAN TRUTH TABLE\r\n2\r\n0000\r\n\r\n",
                      false, 3, "00001111", "ABCDEFGHIJKLM"},
        TruthReadCase{"fourteen names", "BOOLEAN TRUTH TABLE\r\n2\r\n0000\r\nABCDEFGHIJKLMN\r\n", false, 3,
                      "00001111", "ABCDEFGHIJKLM"},
        TruthReadCase{"empty file", "", false, 3, "11111111", "pqrstuvwxyzab"}));

// A file that cannot be opened changes only the path: count, codes, names and the modified flag
// stay, and the message differs from the format error.
TEST(TruthFile, UnreadableFileLeavesTheTableAsItWasButForItsName) {
    TTruthTable before = presetTable();
    before.document.setModified();
    const auto r = readTruthFile(before, "/nonexistent/dir/a.TRT");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.message, "File /nonexistent/dir/a.TRT Could not be Read.");
    EXPECT_EQ(r.document.inputCount, 3);
    EXPECT_EQ(codesOf(r.document, 8), "11111111");
    EXPECT_EQ(namesOf(r.document), "pqrstuvwxyzab");
    EXPECT_EQ(r.document.document.name(), "/nonexistent/dir/a.TRT");
    EXPECT_TRUE(r.document.document.modified());
}

struct PlaImportCase {
    const char* what;
    std::string text;
    bool ok;
    std::string message;  // the text after "File p.PLA has incorrect format.\r", or the note
    int n;
    std::string codes;  // rows 0..7
};

class PlaImport : public ::testing::TestWithParam<PlaImportCase> {};

TEST_P(PlaImport, ReadsTheFirstOutputOrReportsItsError) {
    const auto& c = GetParam();
    TTruthTable before = presetTable();
    // Giving the table a path first shows that import drops it: an imported table ends untitled
    // whatever the outcome.
    before.document.setPath("old.TRT");
    const auto r = importPla(before, "p.PLA", c.text);
    const TTruthTable& t = r.document;
    EXPECT_EQ(r.ok(), c.ok);
    if (c.ok) {
        // A successful import reports a note, the multi-output one when the file declares two or
        // more outputs, in place of an error message.
        EXPECT_EQ(r.note, c.message);
    } else {
        // A failure message is the format error, a carriage return, then the specific reason.
        EXPECT_EQ(r.message, "File p.PLA has incorrect format.\r" + c.message);
    }
    EXPECT_EQ(t.document.name(), "");
    EXPECT_EQ(t.inputCount, c.n);
    EXPECT_EQ(t.rowCount, 1 << c.n);
    EXPECT_EQ(codesOf(t, 8), c.codes);
}

// Traces: in "data ends before p rows", .p 4 asks for four terms but three follow, so row 3 fails
// with 3 + 3 = 6 while rows 0..2 already hold 0. In "negative outputs", .i has already passed, so
// the failure leaves two inputs. In the first case the - output becomes code 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaImport,
    ::testing::Values(
        PlaImportCase{"written by the front end",
                      ".i 2\r\n.o 1\r\n.p 4\r\n.type fr\r\n00 0\r\n01 1\r\n10 -\r\n11 1\r\n.e\r\n", true, "",
                      2, "01311111"},
        PlaImportCase{"two outputs: the note", ".i 2\n.o 2\n.p 4\n00 01\n01 10\n10 11\n11 00\n.e\n", true,
                      kPlaMultiOutputNote, 2, "01101111"},
        PlaImportCase{"four inputs: the sixth character", ".i 4\n.o 1\n.p 2\n0000|0\n0001|1\n", true, "", 4,
                      "01111111"},
        PlaImportCase{"input part not read: rows in file order", ".i 2\n.o 1\n.p 2\n11 1\n00 0\n", true, "",
                      2, "10111111"},
        PlaImportCase{"other tools: comments, blank lines, .ilb, .ob, .type fd",
                      "# made elsewhere\n\n.i 3\n.o 1\n.ilb a b c\n.ob f\n.type fd\n.p 2\n\n# terms\n000  "
                      "1\n\n001\t0\n.e\n",
                      true, "", 3, "10111111"},
        PlaImportCase{"empty file", "", false, "File is Empty!", 3, "11111111"},
        PlaImportCase{"no .i line", ".o 1\n.p 2\n0 1\n", false, "Error in read of number of inputs.", 3,
                      "11111111"},
        PlaImportCase{".i unreadable", ".i x\n.o 1\n.p 2\n", false, "Error in read of number of inputs.", 3,
                      "11111111"},
        PlaImportCase{"nine inputs", ".i 9\n.o 1\n.p 2\n", false,
                      "Error in number of inputs, (Has 9, but maximum is 8).", 3, "11111111"},
        PlaImportCase{"one input", ".i 1\n.o 1\n.p 2\n", false,
                      "Error in number of inputs, (Has 1, but maximum is 8).", 3, "11111111"},
        PlaImportCase{"negative outputs: inputs already taken", ".i 2\n.o -1\n.p 2\n", false,
                      "Error in read of number of outputs.", 2, "11111111"},
        PlaImportCase{"300 terms", ".i 2\n.o 1\n.p 300\n", false,
                      "Error in read of number of terms in table.", 2, "11111111"},
        PlaImportCase{"one term", ".i 2\n.o 1\n.p 1\n00 0\n", false,
                      "Error in read of number of terms in table.", 2, "11111111"},
        PlaImportCase{"data ends before p rows: row index plus 3", ".i 2\n.o 1\n.p 4\n00 0\n01 0\n10 0\n.e\n",
                      false, "Error in read of input number: 6", 2, "00011111"},
        PlaImportCase{"short first data line", ".i 3\n.o 1\n.p 2\n000\n001 1\n", false,
                      "Error in read of input number: 3", 3, "11111111"}));

// Unlike an unreadable truth file, which takes the new path, an unreadable PLA file leaves the
// table untitled; its content and modified flag are kept.
TEST(PlaImport, UnreadableFileOnlyDropsTheName) {
    TTruthTable before = presetTable();
    before.document.setPath("old.TRT");
    before.document.setModified();
    const auto r = importPlaFile(before, "/nonexistent/dir/p.PLA");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.message, "File /nonexistent/dir/p.PLA Could not be Read.");
    EXPECT_EQ(r.document.document.name(), "");
    EXPECT_TRUE(r.document.document.modified());
    EXPECT_EQ(r.document.inputCount, 3);
    EXPECT_EQ(codesOf(r.document, 8), "11111111");
    EXPECT_EQ(namesOf(r.document), "pqrstuvwxyzab");
}

// Row 4000 lies past the eight rows three inputs use; setting it shows that fills and undo reach
// all 4096 rows.
TEST(TruthFill, FillsEveryRowAndUndoRestoresAll4096) {
    TTruthTable t;
    t.inputCount = 3;
    t.initTruth();
    t.setCode(4000, 3);
    corvessa::RandomSource random(1);
    fillTruthTable(t, TruthFill::Alternate, random);
    EXPECT_EQ(codesOf(t, 8), "01010101");
    EXPECT_TRUE(t.document.modified());
    // Parity gives 1 for an odd count of ones in the row index: row 3 has two so 0, row 4 has one
    // so 1, row 4095 has twelve so 0.
    fillTruthTable(t, TruthFill::Parity, random);
    EXPECT_EQ(codesOf(t, 8), "01101001");
    EXPECT_EQ(t.code(4095), 0);  // twelve ones
    // Undo goes back one fill only: it restores the codes saved by the last fill, here the
    // Alternate pattern, where the even row 4000 is 0.
    undoFill(t);
    EXPECT_EQ(codesOf(t, 8), "01010101");
    EXPECT_EQ(t.code(4000), 0);

    fillTruthTable(t, TruthFill::DontCares, random);
    fillTruthTable(t, TruthFill::Zeros, random);
    // After DontCares then Zeros, undo brings back the DontCares code 3, not the codes from before
    // both fills.
    undoFill(t);
    EXPECT_EQ(t.code(4000), 3);
    EXPECT_EQ(t.code(0), 3);

    // Both random fills redraw a 2 as 0 or 1, so 2 never appears, and only RandomX can produce 3.
    for (auto fill : {TruthFill::Random, TruthFill::RandomX}) {
        fillTruthTable(t, fill, random);
        int seen[4] = {};
        for (int r = 0; r < kTruthRows; ++r) {
            ASSERT_NE(t.code(r), 2);
            ++seen[t.code(r)];
        }
        EXPECT_GT(seen[0], 0);
        EXPECT_GT(seen[1], 0);
        EXPECT_EQ(seen[3] > 0, fill == TruthFill::RandomX);
    }
}

TEST(TruthTable, NamesAndHandOverStrings) {
    TTruthTable t;
    EXPECT_EQ(namesOf(t), "ABCDEFGHIJKLZ");
    t.inputCount = 2;
    t.setCode(3, 1);
    t.setCode(15, 3);
    // outputString always gives the first sixteen codes whatever inputCount is, so row 15 shows
    // though two inputs use only rows 0..3.
    EXPECT_EQ(t.outputString(), "0001000000000003");
    t.document.setModified(false);
    // The first eight characters name the inputs and the ninth goes to the last of the thirteen
    // names; I..L keep their values.
    t.setVariableNames("abcdefghF");
    EXPECT_EQ(namesOf(t), "abcdefghIJKLF");
    EXPECT_TRUE(t.document.modified());
    // An out-of-range count is clamped, here to 8, and the codes survive the change: row 3 still
    // holds 1.
    t.setInputCount(9);
    EXPECT_EQ(t.inputCount, 8);
    EXPECT_EQ(t.rowCount, 256);
    EXPECT_EQ(t.code(3), 1);
}

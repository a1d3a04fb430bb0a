/*
 * Checks MultiTruthTable's PLA text writer and reader, saving to disk, import of truth-table (TRT)
 * files and the fill operations. Each reader takes a prior table and returns a result with the
 * document, a message and ok(). After a format error the document is reset to 4 inputs and 1
 * output, yet rows the reader never reached keep the prior values. After a file that cannot be
 * read, the prior table comes back whole. Cell values are 0, 1 and 3, where 3 is a don't-care
 * written as '-'.
 */
#include "stellune/model/multi_table.h"
#include "common/tests/temp_folder.h"

#include "common/model/line_file.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace stellune;

namespace {

// Gives the value codes of the first rows of one output as digits, so a don't-care shows as '3'.
std::string column(const MultiTruthTable& t, int output, int rows) {
    std::string s;
    for (int r = 0; r < rows; ++r) s += static_cast<char>('0' + t.value(output, r));
    return s;
}

// Sets every stored row of all eight outputs to 1, so any cell a reader leaves alone shows up as
// '1' in the checks.
MultiTruthTable presetTable() {
    MultiTruthTable t;
    t.inputCount = 3;
    t.outputCount = 2;
    t.initTruth();
    for (int k = 1; k <= 8; ++k)
        for (int r = 0; r < kMultiRows; ++r) t.setValue(k, r, 1);
    t.modified = true;
    return t;
}

}  // namespace

TEST(MultiPla, WritesTheFullTableAndReadsItBack) {
    MultiTruthTable t;
    t.inputCount = 2;
    t.outputCount = 2;
    t.initTruth();
    t.setValue(1, 1, 1);
    t.setValue(1, 2, 3);
    t.setValue(2, 0, 3);
    t.setValue(2, 3, 1);
    const std::string text = multiPlaText(t);
    // The writer emits every row in ascending order, with input bits most significant first, a "-"
    // for 3, a ".type fr" line and CRLF line ends.
    EXPECT_EQ(text, ".i 2\r\n.o 2\r\n.p 4\r\n.type fr\r\n00 0-\r\n01 10\r\n10 -0\r\n11 01\r\n.e\r\n");

    // Reading into the preset table rewrites rows 0..3 only. That is why the five-row column
    // "01301" ends in the preset's 1 for row 4.
    const auto r = openMultiPla(presetTable(), "t.PLA", text);
    ASSERT_TRUE(r.ok()) << r.message;
    const MultiTruthTable& back = r.document;
    EXPECT_EQ(back.inputCount, 2);
    EXPECT_EQ(back.outputCount, 2);
    EXPECT_EQ(back.rowCount, 4);
    EXPECT_FALSE(back.modified);
    EXPECT_EQ(column(back, 1, 5), "01301");  // row 4 keeps its value
    EXPECT_EQ(column(back, 2, 4), "3001");
    EXPECT_EQ(multiPlaText(back), text);
}

// Uses 12 inputs, 8 outputs and a seeded random fill with don't-cares. A successful save returns
// an empty string and clears modified, and reopening gives the same values vector.
TEST(MultiPla, SaveThroughDiskAndItsFailure) {
    const corvessa::testing::TempFolder dir("stellune_multi");
    const std::string path = dir.file("m.PLA");
    MultiTruthTable t;
    t.inputCount = 12;
    t.outputCount = 8;
    corvessa::RandomSource random(3);
    fillMultiTable(t, MultiFill::RandomXAll, 1, random);
    EXPECT_EQ(saveMultiPla(t, path), "");
    EXPECT_FALSE(t.modified);
    const auto back = openMultiPlaFile({}, path);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.document.values, t.values);
    EXPECT_EQ(corvessa::readFileBytes(path).bytes, multiPlaText(back.document));

    t.modified = true;
    // A file in a missing subfolder cannot be saved. The message parts are separated by "\r", and
    // modified stays set.
    const std::string bad = dir.file("no/m.PLA");
    EXPECT_EQ(saveMultiPla(t, bad),
              "Unable to Save to " + bad +
                  "\rThe file or disk may be read only!\rSave file to a New name, or to "
                  "another disk drive.");
    EXPECT_TRUE(t.modified);
    // A file that cannot be read leaves the table as it was, modified flag and all.
    const auto unread = openMultiPlaFile(presetTable(), bad);
    EXPECT_FALSE(unread.ok());
    EXPECT_EQ(unread.message, "File " + bad + " Could not be Read.");
    EXPECT_EQ(unread.document.inputCount, 3);
    EXPECT_EQ(unread.document.outputCount, 2);
    EXPECT_TRUE(unread.document.modified);
    EXPECT_EQ(column(unread.document, 1, 4), "1111");
}

// Holds one PLA text for the parameterised read test, with the expected reason, the input and
// output counts after the read, and rows 0..3 of outputs 1 and 2.
struct MultiReadCase {
    const char* what;
    std::string text;
    std::string reason;  // "" when the read succeeds
    int n, m;
    std::string out1, out2;  // rows 0..3 of outputs 1 and 2 after the read
};

class MultiRead : public ::testing::TestWithParam<MultiReadCase> {};

// The row count always follows the input count as 1 << n, including after the fallback to four
// inputs.
TEST_P(MultiRead, ReadsOrFallsBackToFourInputsAndOneOutput) {
    const auto& c = GetParam();
    const auto r = openMultiPla(presetTable(), "f.PLA", c.text);
    const MultiTruthTable& t = r.document;
    EXPECT_EQ(r.ok(), c.reason.empty());
    EXPECT_EQ(r.message, c.reason.empty() ? "" : "File f.PLA has incorrect format.\r" + c.reason);
    EXPECT_EQ(t.inputCount, c.n);
    EXPECT_EQ(t.outputCount, c.m);
    EXPECT_EQ(t.rowCount, 1 << c.n);
    EXPECT_FALSE(t.modified);  // cleared whether the read succeeds or not
    EXPECT_EQ(column(t, 1, 4), c.out1);
    EXPECT_EQ(column(t, 2, 4), c.out2);
}

// "rows out of order" shows that the input columns are ignored and the terms fill rows 0, 1, ...
// in file order. So "11 10" sets row 0 to 1/0 and "00 01" sets row 1 to 0/1, while rows 2 and 3
// keep the preset 1s. In "other tools", comments, blank lines and .ilb/.ob/.type lines are skipped
// and '~' reads as 3. A short third term still leaves rows 0 and 1 as read.
INSTANTIATE_TEST_SUITE_P(
    Cases, MultiRead,
    ::testing::Values(
        MultiReadCase{"rows out of order: inputs ignored", ".i 2\n.o 2\n.p 2\n11 10\n00 01\n", "", 2, 2,
                      "1011", "0111"},
        MultiReadCase{"other tools",
                      "#c\n.i 2\n.o 1\n.ilb a b\n.ob f\n.type fd\n\n.p 2\n01 ~\n\n# x\n10 0\n.e\n", "", 2, 1,
                      "3011", "1111"},
        MultiReadCase{"no inputs", ".i 0\n.o 1\n.p 1\n 1\n", "", 0, 1, "1111", "1111"},
        MultiReadCase{"empty", "", "File is Empty!", 4, 1, "1111", "1111"},
        MultiReadCase{"13 inputs", ".i 13\n.o 1\n.p 1\n", "Error in read of number of inputs.", 4, 1, "1111",
                      "1111"},
        MultiReadCase{"9 outputs", ".i 2\n.o 9\n.p 1\n", "Error in read of number of outputs.", 4, 1, "1111",
                      "1111"},
        MultiReadCase{"no .o", ".i 2\n.p 1\n00 1\n", "Error in read of number of outputs.", 4, 1, "1111",
                      "1111"},
        MultiReadCase{"5000 terms", ".i 2\n.o 1\n.p 5000\n", "Error in read of number of terms.", 4, 1,
                      "1111", "1111"},
        MultiReadCase{"first term missing", ".i 2\n.o 1\n.p 3\n.e\n", "Error in read in of 3 Terms.", 4, 1,
                      "1111", "1111"},
        MultiReadCase{"third term short: two rows stay", ".i 2\n.o 2\n.p 4\n00 00\n01 00\n10 0\n11 00\n",
                      "Error in read of input number: 3", 4, 1, "0011", "0011"}));

// A TRT file is a fixed header, an input count, one code per row (2^10 = 1024 codes here) and a
// names line. Both '2' and '3' read as don't-care, so the codes 0,1,3,2 give "0133". Only output 1
// is written, so output 2 and row 1024 keep the preset 1s. The name is dropped and modified is
// cleared.
TEST(MultiPla, ImportsTruthTableFiles) {
    MultiTruthTable before = presetTable();
    before.fileName = "was.PLA";
    std::string codes(1024, '0');
    codes[1] = '1';
    codes[2] = '3';
    codes[3] = '2';
    codes[1023] = '1';
    const auto r =
        importTruthFile(before, "t.TRT", "BOOLEAN TRUTH TABLE\r\n10\r\n" + codes + "\r\nABCDEFGHIJKLZ\r\n");
    ASSERT_TRUE(r.ok());
    const MultiTruthTable& t = r.document;
    EXPECT_EQ(t.fileName, "");
    EXPECT_FALSE(t.modified);
    EXPECT_EQ(t.inputCount, 10);
    EXPECT_EQ(t.outputCount, 1);
    EXPECT_EQ(t.rowCount, 1024);
    EXPECT_EQ(column(t, 1, 4), "0133");
    EXPECT_EQ(t.value(1, 1023), 1);
    EXPECT_EQ(t.value(1, 1024), 1);  // beyond the table: kept
    EXPECT_EQ(t.value(2, 0), 1);

    // These are a missing codes line, 13 inputs, 7 codes where 3 inputs need 8, a lowercase header
    // and a count that is not a number. Each gives the reasonless format message and the same
    // reset to 4 inputs, 1 output and 16 rows.
    const char* bad[] = {"BOOLEAN TRUTH TABLE\r\n2\r\n", "BOOLEAN TRUTH TABLE\r\n13\r\n0\r\n",
                         "BOOLEAN TRUTH TABLE\r\n3\r\n0000000\r\n", "boolean truth table\r\n2\r\n0000\r\n",
                         "BOOLEAN TRUTH TABLE\r\nx\r\n0000\r\n"};
    for (const char* text : bad) {
        const auto failed = importTruthFile(before, "t.TRT", text);
        EXPECT_FALSE(failed.ok()) << text;
        EXPECT_EQ(failed.message, "File t.TRT has incorrect format.");
        EXPECT_EQ(failed.document.fileName, "");
        EXPECT_FALSE(failed.document.modified);
        EXPECT_EQ(failed.document.inputCount, 4);
        EXPECT_EQ(failed.document.outputCount, 1);
        EXPECT_EQ(failed.document.rowCount, 16);
        EXPECT_EQ(column(failed.document, 1, 4), "1111");
    }

    // A file that cannot be read still drops the name; the rest of the table stays.
    const auto unread = importTruthFileFromDisk(before, "/nonexistent/t.TRT");
    EXPECT_FALSE(unread.ok());
    EXPECT_EQ(unread.message, "File /nonexistent/t.TRT Could not be Read.");
    EXPECT_EQ(unread.document.fileName, "");
    EXPECT_EQ(unread.document.inputCount, 3);
    // Unlike a format error, a file that cannot be read keeps the prior input count and modified
    // flag.
    EXPECT_TRUE(unread.document.modified);
}

// Fills that name a column write only that column, while the "All" fills write all eight outputs.
// Alternate writes 0,1,0,1,... down to the last stored row, which is why row 4095 holds 1. Every
// fill sets modified.
TEST(MultiFills, CurrentColumnOrAllColumns) {
    MultiTruthTable t;
    corvessa::RandomSource random(5);
    fillMultiTable(t, MultiFill::Alternate, 3, random);
    EXPECT_EQ(column(t, 3, 4), "0101");
    EXPECT_EQ(t.value(3, 4095), 1);
    EXPECT_EQ(column(t, 1, 4), "0000");
    EXPECT_TRUE(t.modified);
    fillMultiTable(t, MultiFill::OneAll, 1, random);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(t.value(k, 4095), 1);
    fillMultiTable(t, MultiFill::DontCares, 2, random);
    EXPECT_EQ(column(t, 2, 2), "33");
    EXPECT_EQ(column(t, 1, 2), "11");
    fillMultiTable(t, MultiFill::ZeroAll, 1, random);
    EXPECT_EQ(column(t, 2, 2), "00");
    fillMultiTable(t, MultiFill::DontCareAll, 1, random);
    EXPECT_EQ(t.value(8, 7), 3);
    fillMultiTable(t, MultiFill::Zeros, 8, random);
    EXPECT_EQ(t.value(8, 7), 0);
    fillMultiTable(t, MultiFill::Ones, 8, random);
    EXPECT_EQ(t.value(8, 7), 1);
    // The counts cover all eight columns. Only RandomAll rewrites every column without
    // don't-cares, so only it can be required to leave no 3s. No random fill ever writes 2, and
    // the X fills produce more than 1000 don't-cares.
    for (auto fill : {MultiFill::Random, MultiFill::RandomX, MultiFill::RandomAll, MultiFill::RandomXAll}) {
        fillMultiTable(t, fill, 1, random);
        int seen[4] = {};
        for (int k = 1; k <= 8; ++k)
            for (int r = 0; r < kMultiRows; ++r) ++seen[t.value(k, r) & 3];
        EXPECT_EQ(seen[2], 0);
        const bool withX = fill == MultiFill::RandomX || fill == MultiFill::RandomXAll;
        if (fill == MultiFill::RandomAll) {
            EXPECT_EQ(seen[3], 0);
        }
        if (withX) {
            EXPECT_GT(seen[3], 1000);
        }
    }
    // A freshly built table has no high.
    EXPECT_FALSE(MultiTruthTable().hasHigh());
}

// The tutors' table: random values, entry keys and clicks, and the truth-table file the tutors read.

#include "mirabex/model/tutor_values.h"
#include "mirabex/tests/mirabex_test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace mirabex {
namespace {

using namespace testing;

// Both generators draw from one source seeded with 11, so every run sees the same values. Each
// round adds kRows values per generator. Over 2000 rounds, the don't-care share of each generator
// is compared with its own expected fraction within 0.02.
TEST(RandomValues, TutorAndQuizDrawTheirOwnShares) {
    corvessa::RandomSource random(11);
    int tutorX = 0, quizX = 0, draws = 0;
    for (int i = 0; i < 2000; ++i) {
        for (const auto v : randomTutorValues(random)) {
            ASSERT_TRUE(v == kLow || v == kHigh || v == kDontCare);
            // The comparison gives a bool, so this adds 1 for each don't care and 0 otherwise.
            tutorX += v == kDontCare;
        }
        for (const auto v : randomQuizValues(random)) {
            ASSERT_TRUE(v == kLow || v == kHigh || v == kDontCare);
            quizX += v == kDontCare;
        }
        draws += kRows;
    }
    // A quarter of the tutor's values and a third of the quiz's are don't cares.
    EXPECT_NEAR(tutorX / double(draws), 0.25, 0.02);
    EXPECT_NEAR(quizX / double(draws), 1 / 3.0, 0.02);
}

// The keys are typed in order. The test then expects the marker to be on row cursor and the 16
// rows to read as values.
struct KeyCase {
    const char* keys;
    int cursor;
    const char* values;
};

class EntryKeys : public ::testing::TestWithParam<KeyCase> {};

// Each case starts with a new entry and a value-initialised table. The "q" case shows that such a
// table reads as all 0s, and that an unknown key changes nothing.
TEST_P(EntryKeys, SetValuesAndMoveTheMarker) {
    TableEntry entry;
    TutorValues v{};
    for (const char* k = GetParam().keys; *k; ++k) entry.typeChar(*k, v);
    EXPECT_EQ(entry.cursorRow(), GetParam().cursor);
    EXPECT_EQ(valuesCodes(v), GetParam().values);
}

// Typing a value or the space bar also moves the marker down one row. For "2 8X", "2" moves to row
// 1. The space turns row 1's 0 into 1 and moves to row 2. "8" goes back to row 1, and X overwrites
// the 1 and moves to row 2, which gives "0X00…" with the marker on row 2.
INSTANTIATE_TEST_SUITE_P(
    Keys, EntryKeys,
    ::testing::Values(KeyCase{"1x0X", 4, "1X0X000000000000"},
                      // The space bar makes 1 of anything but 1, and 0 of a 1; "2" only moves down.
                      KeyCase{" 8 8 ", 1, "1000000000000000"}, KeyCase{"2 8X", 2, "0X00000000000000"},
                      // "8" stops at the first row and typing at the last.
                      KeyCase{"88881", 1, "1000000000000000"},
                      KeyCase{"11111111111111111111", 15, "1111111111111111"},
                      KeyCase{"q", 0, "0000000000000000"}));

// The cases fit a row of (y − 5) / lineHeight − 2. 5 + 2·20 gives row 0. 5 + 7·20 + 19 gives 7 − 2
// = 5, because the extra 19 stays inside that line. y = 2 and y = 2000 fall outside rows 0..15 and
// are clamped to 0 and 15.
TEST(EntryClick, RowFromTheLineHeightClamped) {
    TableEntry entry;
    entry.click(5 + 2 * 20, 20);
    EXPECT_EQ(entry.cursorRow(), 0);
    entry.click(5 + 7 * 20 + 19, 20);
    EXPECT_EQ(entry.cursorRow(), 5);
    entry.click(2, 20);
    EXPECT_EQ(entry.cursorRow(), 0);
    entry.click(2000, 20);
    EXPECT_EQ(entry.cursorRow(), 15);
}

// The valid file is a header line, the input count, one code for each of the 16 rows and a line of
// names. The "no_names" case shows that the names line may be left out.
const std::string kValid = "BOOLEAN TRUTH TABLE\r\n4\r\n10X1203910100003\r\nABCDEFGHIJKLZ\r\n";

struct FileCase {
    const char* name;
    std::string bytes;
    bool ok;
};

class TutorFile : public ::testing::TestWithParam<FileCase> {};

// The table starts with some rows already set. This way a failed read, which must leave the values
// as they were, can be told apart from one that cleared the table.
TEST_P(TutorFile, ReadsFourInputTablesOnly) {
    const TutorValues before = rows({3, 4});
    const auto r = parseTutorFile(before, "/x/t.TRT", GetParam().bytes);
    EXPECT_EQ(r.ok(), GetParam().ok);
    if (!GetParam().ok) {
        EXPECT_EQ(r.message, "File /x/t.TRT has incorrect format.");
        EXPECT_EQ(r.document, before);  // the table keeps its values
    }
}

// The lambda names each instance after its case. Google Test accepts only letters, digits and
// underscores in these names, which is why the names are written like "ends_after_count".
INSTANTIATE_TEST_SUITE_P(
    Files, TutorFile,
    ::testing::Values(FileCase{"valid", kValid, true},
                      FileCase{"no_names", "BOOLEAN TRUTH TABLE\r\n4\r\n0000111100001111\r\n", true},
                      // A valid table of three inputs is not the tutor's.
                      FileCase{"three_inputs", "BOOLEAN TRUTH TABLE\r\n3\r\n01101001\r\nABCDEFGHIJKLZ\r\n",
                               false},
                      FileCase{"header", "BOOLEAN TRUTH TABLES\r\n4\r\n0000111100001111\r\n", false},
                      FileCase{"short_codes", "BOOLEAN TRUTH TABLE\r\n4\r\n00001111\r\n", false},
                      FileCase{"ends_after_count", "BOOLEAN TRUTH TABLE\r\n4", false},
                      FileCase{"empty", "", false}),
    [](const auto& p) { return std::string(p.param.name); });

// Codes other than 0 and 1 come back as don't cares. The 2, the 3 and the 9 in "10X1203910100003"
// each become X, which gives "10X1X0XX1010000X".
TEST(TutorFile, CodesBecomeValues) {
    const auto r = parseTutorFile({}, "t.TRT", kValid);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(valuesCodes(r.document), "10X1X0XX1010000X");
}

// A file that cannot be opened gives its own message, not the format message. The table is still
// left unchanged.
TEST(TutorFile, MissingFileCannotBeAssigned) {
    const TutorValues before = rows({1});
    const auto r = readTutorFile(before, "/no/such/dir/t.TRT");
    EXPECT_EQ(r.message, "File /no/such/dir/t.TRT Could not be assigned.");
    EXPECT_EQ(r.document, before);
}

TEST(TutorFile, ReadsFromDisk) {
    // The process id in the folder name keeps test runs that happen at the same time from sharing
    // a folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("mirabex_values_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = (dir / "t.TRT").string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the read. Binary mode writes the "\r\n" endings byte for byte.
    std::ofstream(path, std::ios::binary) << kValid;
    const auto r = readTutorFile({}, path);
    // These are EXPECT checks, which don't end the test when they fail, so remove_all below still
    // runs.
    EXPECT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(valuesCodes(r.document), "10X1X0XX1010000X");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace mirabex

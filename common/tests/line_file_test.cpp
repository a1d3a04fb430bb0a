#include "common/model/line_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace corvessa;
namespace fs = std::filesystem;

struct SplitCase {
    std::string bytes;
    std::vector<std::string> lines;
    friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.bytes); }
};

class SplitLines : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLines, SplitsAtEveryLineEnd) {
    EXPECT_EQ(splitLines(GetParam().bytes), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitLines,
                         ::testing::Values(SplitCase{"", {}}, SplitCase{"a", {"a"}},
                                           SplitCase{"a\r\nb\r\n", {"a", "b"}}, SplitCase{"a\nb", {"a", "b"}},
                                           SplitCase{"a\rb\r", {"a", "b"}},
                                           SplitCase{"a\r\n\r\nb", {"a", "", "b"}},
                                           SplitCase{"a\n\rb", {"a", "", "b"}},
                                           SplitCase{"\xe9\x80 x\r\n", {"\xe9\x80 x"}}));

class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("corvessa-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

using AtomicSave = TempDir;

TEST_F(AtomicSave, WritesCrLfAndReadsBack) {
    const auto path = (dir / "t.TRT").string();
    ASSERT_EQ(writeLinesCrlf(path, {"BOOLEAN TRUTH TABLE", "4"}), "");
    EXPECT_EQ(readFileBytes(path).bytes, "BOOLEAN TRUTH TABLE\r\n4\r\n");
    EXPECT_EQ(readLines(path).lines, (std::vector<std::string>{"BOOLEAN TRUTH TABLE", "4"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no temporary left";
}

TEST_F(AtomicSave, FailedSaveLeavesThePreviousFileIntact) {
    const auto path = (dir / "keep.TRT").string();
    ASSERT_EQ(writeLinesCrlf(path, {"old"}), "");
    // A save whose rename cannot happen (the target name is a non-empty folder) fails as a
    // whole, even for root, and leaves both the folder and the other file alone.
    const auto blocker = dir / "blocked";
    fs::create_directories(blocker / "inside");
    EXPECT_NE(writeFileAtomic(blocker.string(), "new\r\n"), "");
    EXPECT_TRUE(fs::is_directory(blocker / "inside")) << "the failed target is untouched";
    EXPECT_EQ(readFileBytes(path).bytes, "old\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2) << "no temporary left";
}

TEST_F(AtomicSave, MissingFileReportsAnError) {
    const auto r = readLines((dir / "nope").string());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
}

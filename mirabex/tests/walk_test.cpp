// Golden-text walks of both tutors: the hint texts and screen messages from the first "Next" to
// the last, for the tables whose walks the rules single out.

#include "mirabex/tests/mirabex_test_util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace mirabex {
namespace {

using namespace testing;

// The name both picks the golden file and forms the test's name.
struct WalkCase {
    const char* name;
    TutorValues values;
};

// A mismatch reports the golden file's path next to the difference.
void compareWithGolden(const std::string& name, const std::string& text) {
    const std::string path = goldenPath(name);
    // When the variable is set, whatever its value, the current text is written first. The
    // comparison then passes, and the golden file is refreshed.
    if (std::getenv("MIRABEX_WRITE_GOLDEN")) std::ofstream(path, std::ios::binary) << text;
    EXPECT_EQ(text, readText(path)) << "golden file " << path;
}

class KMapWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(KMapWalk, MatchesGoldenText) {
    // Each walk starts from fixed values, not random ones, and not in entry mode.
    KMapTutor t(GetParam().values, false, false);
    compareWithGolden(std::string("kmap_") + GetParam().name + ".txt", walkText(t));
}

// The name generator turns each case's name into the test name, so names must stay letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Tables, KMapWalk,
                         ::testing::Values(WalkCase{"all_zero", rows({})},
                                           WalkCase{"all_one_or_x", codes("1X11111X11111111")},
                                           WalkCase{"dont_cares_and_zeros", codes("X00X0X00000X000X")},
                                           WalkCase{"corners", rows({0, 2, 8, 10})},
                                           WalkCase{"checkerboard", rows({1, 2, 4, 7, 8, 11, 13, 14})},
                                           WalkCase{"mixed", codes("1101X1100X11000X")}),
                         [](const auto& p) { return std::string(p.param.name); });

class QmWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(QmWalk, MatchesGoldenText) {
    QmTutor t(GetParam().values, false, false);
    compareWithGolden(std::string("qm_") + GetParam().name + ".txt", walkText(t));
}

// The Quine-McCluskey walks use their own cases and files prefixed "qm_", so a name such as
// all_zero can appear in both suites.
INSTANTIATE_TEST_SUITE_P(Tables, QmWalk,
                         ::testing::Values(WalkCase{"only_dont_cares", codes("XXXXXXXXXXXXXXXX")},
                                           WalkCase{"all_one", rows({}, kHigh)},
                                           WalkCase{"rows_0_to_3", rows({0, 1, 2, 3})},
                                           WalkCase{"cyclic", rows({0, 1, 2, 5, 6, 7})},
                                           WalkCase{"all_zero", rows({})}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace mirabex

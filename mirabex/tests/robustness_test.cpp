// The tutors' file reader on thousands of mutated and truncated truth-table files: each either
// reads a table of 0, 1 and don't care values or gives its message and keeps the values it had.

#include "mirabex/model/tutor_values.h"
#include "mirabex/tests/mirabex_test_util.h"

#include <gtest/gtest.h>

#include <random>

namespace mirabex {
namespace {

using namespace testing;

TEST(TutorFileRobustness, MutatedAndTruncatedFiles) {
    const std::string seed = "BOOLEAN TRUTH TABLE\r\n4\r\n1X01003311010X10\r\nDCBAEFGHIJKLZ\r\n";
    const std::string path = "m.TRT";
    const std::string bad = "File m.TRT has incorrect format.";
    const TutorValues before = rows({0, 5, 10, 15});
    std::mt19937 random(2024);
    const std::string alphabet = std::string("01234X\r\n -+\x1A\xFF") + '\0';
    int accepted = 0;
    for (int i = 0; i < 6000; ++i) {
        std::string bytes = seed;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            const std::size_t at = random() % bytes.size();
            switch (random() % 4) {
                case 0:
                    bytes[at] = alphabet[random() % alphabet.size()];
                    break;
                case 1:
                    bytes.erase(at, 1 + random() % 3);
                    break;
                case 2:
                    bytes.insert(at, 1, alphabet[random() % alphabet.size()]);
                    break;
                default:
                    bytes.resize(at);  // truncated
                    break;
            }
        }
        const auto r = parseTutorFile(before, path, bytes);
        if (r.ok()) {
            ++accepted;
            for (const auto v : r.document) ASSERT_TRUE(v == kLow || v == kHigh || v == kDontCare);
        } else {
            ASSERT_EQ(r.message, bad) << bytes;
            ASSERT_EQ(r.document, before);
        }
    }
    // Both outcomes happen often, so both paths were exercised.
    EXPECT_GT(accepted, 500);
    EXPECT_LT(accepted, 5500);
}

}  // namespace
}  // namespace mirabex

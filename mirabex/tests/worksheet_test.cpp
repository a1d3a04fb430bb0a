// Worksheets: the exercises of a seed, their answer key, and the same pages for the same seed.

#include "mirabex/model/worksheet.h"
#include "common/model/recording_canvas.h"
#include "mirabex/tests/mirabex_test_util.h"

#include <gtest/gtest.h>

namespace mirabex {
namespace {

using corvessa::DrawOp;

// Every page's drawing as text, to compare two sheets.
std::string pagesText(const Worksheet& sheet) {
    std::string out;
    for (int p = 0; p < worksheetPageCount(sheet); ++p) {
        corvessa::RecordingCanvas c;
        paintWorksheetPage(c, sheet, p);
        for (const DrawOp& op : c.ops()) {
            out += std::to_string(static_cast<int>(op.kind)) + ":" + op.text;
            for (const auto& pt : op.points) out += "," + std::to_string(pt.x) + "/" + std::to_string(pt.y);
            out += "," + std::to_string(op.rect.left) + "/" + std::to_string(op.rect.top) + "\n";
        }
    }
    return out;
}

TEST(Worksheet, ExercisesAreTheQuizQuestionsOfTheSeed) {
    const auto values = worksheetValues(5, 77);
    corvessa::RandomSource random(77);
    for (const auto& v : values) EXPECT_EQ(v, randomQuizValues(random));
    const Worksheet sheet = makeWorksheet(5, 77);
    ASSERT_EQ(sheet.exercises.size(), 5u);
    for (const auto& e : sheet.exercises)
        EXPECT_EQ(e.solution.loops.size(), solveQuiz(e.values).loops.size());
}

TEST(Worksheet, SameSeedSamePagesOtherSeedOtherPages) {
    EXPECT_EQ(pagesText(makeWorksheet(9, 5)), pagesText(makeWorksheet(9, 5)));
    EXPECT_NE(pagesText(makeWorksheet(9, 5)), pagesText(makeWorksheet(9, 6)));
}

TEST(Worksheet, ExercisePagesThenAnswerKeyPages) {
    EXPECT_EQ(worksheetPageCount(makeWorksheet(6, 1)), 2);
    EXPECT_EQ(worksheetPageCount(makeWorksheet(7, 1)), 4);
    const Worksheet sheet = makeWorksheet(7, 1);
    corvessa::RecordingCanvas page;
    paintWorksheetPage(page, sheet, 1);
    EXPECT_NE(page.findText("Exercise 7"), nullptr);
    EXPECT_EQ(page.findText("Exercise 1"), nullptr);
    corvessa::RecordingCanvas key;
    paintWorksheetPage(key, sheet, 2);
    EXPECT_NE(key.findText("Karnaugh Map Worksheet - Answer Key"), nullptr);
    EXPECT_NE(key.findText("Exercise 1"), nullptr);
    // The key shows the solution's loops on the maps; the exercise pages show none.
    EXPECT_TRUE(page.ofKind(DrawOp::Kind::Ellipse).empty());
    EXPECT_FALSE(key.ofKind(DrawOp::Kind::Ellipse).empty());
}

}  // namespace
}  // namespace mirabex

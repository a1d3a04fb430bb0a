// The Quine-McCluskey tutor: the work it walks (columns, comparisons, primes, cover) and its step
// machine, forwards and backwards, on the rule's tables and on many random ones.

#include "common/model/recording_canvas.h"
#include "mirabex/model/qm_drawing.h"
#include "mirabex/tests/mirabex_test_util.h"

#include <gtest/gtest.h>

namespace mirabex {
namespace {

using namespace testing;

// The cap is 3000 presses rather than 200 because the comparison screens alone can run long.
template <class Done>
void nextUntil(QmTutor& t, Done done) {
    for (int i = 0; i < 3000 && !done(t) && t.nextEnabled(); ++i) t.NextScreen();
    ASSERT_TRUE(done(t));
}

TEST(QmWork, RowsZeroToThreeMakeTheDuplicate) {
    // For rows 0 to 3, columns[0] holds the single rows, columns[1] the four pairs and columns[2]
    // the one block 00--. Two pairs of pairs give that same block, so exactly one comparison is a
    // Duplicate.
    const QmWork w = computeQmWork(rows({0, 1, 2, 3}));
    ASSERT_EQ(w.columns.size(), 3u);
    EXPECT_EQ(w.columns[1].size(), 4u);
    ASSERT_EQ(w.columns[2].size(), 1u);
    EXPECT_EQ(w.columns[2][0].term.text(), "00--");
    int duplicates = 0;
    for (const auto& c : w.comparisons) duplicates += c.outcome == QmComparison::Outcome::Duplicate;
    EXPECT_EQ(duplicates, 1);
    ASSERT_EQ(w.primes.size(), 1u);
    EXPECT_EQ(qmEquationText(w), "Z = 00--");
}

TEST(QmWork, CyclicCoverHasNoEssentialAndTakesTheLastAmongEquals) {
    // This cyclic table has six primes and none essential, so every column's entry is -1. Three
    // secondaries are chosen, starting with 011-, and the equation lists them in that order.
    const QmWork w = computeQmWork(rows({0, 1, 2, 5, 6, 7}));
    ASSERT_EQ(w.primes.size(), 6u);
    for (const int e : w.essentialOfColumn) EXPECT_EQ(e, -1);
    ASSERT_EQ(w.secondaries.size(), 3u);
    EXPECT_EQ(w.primes[static_cast<std::size_t>(w.secondaries[0])].term.text(), "011-");
    EXPECT_EQ(qmEquationText(w), "Z = 011- + 0-01 + 00-0");
}

TEST(QmWork, EquationTexts) {
    // No 1s, all don't cares and all 1s each have their own equation text.
    EXPECT_EQ(qmEquationText(computeQmWork(rows({}))), "Z = \"0\"");
    EXPECT_EQ(qmEquationText(computeQmWork(codes("XXXXXXXXXXXXXXXX"))),
              "Z =   \"0\"       (No logic high positions)");
    EXPECT_EQ(qmEquationText(computeQmWork(rows({}, kHigh))),
              "Z = ----  \"1\"       (All positions are logic high)");
}

// Previous inside the comparisons goes first to the start of the current column (6 to 4), then to
// the start of the previous column (4 to 0), and from the first column back to step 21.
TEST(QmTutorSteps, PreviousInTheComparisons) {
    QmTutor t(rows({0, 1, 2, 3}), false, false);
    // Comparisons 0..3 belong to the first column, 4..7 to the second.
    nextUntil(t, [](const QmTutor& q) { return q.step() == 23 && q.comparison() == 6; });
    t.PrevScreen();
    EXPECT_EQ(t.comparison(), 4);  // the current column starts again
    t.PrevScreen();
    EXPECT_EQ(t.comparison(), 0);  // it had not begun: the previous column
    t.PrevScreen();
    EXPECT_EQ(t.step(), 21);  // the first column: back before the comparisons
    t.NextScreen();
    EXPECT_EQ(t.step(), 22);
    // Previous from step 24 returns to the last comparison, 7, not to the first.
    nextUntil(t, [](const QmTutor& q) { return q.step() == 24; });
    t.PrevScreen();
    EXPECT_EQ(t.step(), 23);
    EXPECT_EQ(t.comparison(), 7);
}

TEST(QmTutorSteps, PreviousInTheCoverAndTheCircuit) {
    QmTutor t(rows({0, 1, 2, 5, 6, 7}), false, false);
    // Previous from step 34 goes to step 32 with all three secondaries shown, and then to step 31
    // with the counter at 1.
    nextUntil(t, [](const QmTutor& q) { return q.step() == 34; });
    t.PrevScreen();
    EXPECT_EQ(t.step(), 32);
    EXPECT_EQ(t.frame().secondariesShown, 3);
    t.PrevScreen();
    EXPECT_EQ(t.step(), 31);
    EXPECT_EQ(t.counter(), 1);
    // Previous from circuit step 1 goes to circuit step 0, and from there back to step 34.
    nextUntil(t, [](const QmTutor& q) { return q.step() == 35 && q.circuitStep() == 1; });
    t.PrevScreen();
    EXPECT_EQ(t.circuitStep(), 0);
    t.PrevScreen();
    EXPECT_EQ(t.step(), 34);
}

TEST(QmTutorSteps, EntryStageAndStepZero) {
    // After the entry stage this tutor starts at step 0 (the Karnaugh map tutor starts at step 1),
    // and Previous cannot go below it.
    QmTutor t({}, false, true);
    EXPECT_FALSE(t.nextEnabled());
    EXPECT_TRUE(t.typeChar('1'));
    t.finishTable();
    EXPECT_EQ(t.step(), 0);
    EXPECT_EQ(t.caption(),
              "Now that a Truth Table has been obtained, the Prime List table is then determined. ");
    EXPECT_FALSE(t.previousEnabled());
    t.NextScreen();
    t.PrevScreen();
    EXPECT_EQ(t.step(), 0);
    EXPECT_FALSE(t.previousEnabled());
}

// Every table walks forwards to the last screen and back to the first, each screen drawable.
TEST(QmTutorSteps, RandomTablesWalkBothWays) {
    // Every screen is painted in both directions, forwards to kQmLastStep and back to step 0; the
    // caps of 5000 presses keep a stuck machine from looping forever.
    corvessa::RandomSource random(3);
    corvessa::RecordingCanvas canvas;
    for (int i = 0; i < 60; ++i) {
        QmTutor t(randomTutorValues(random), true, false);
        int presses = 0;
        for (; t.nextEnabled() && presses < 5000; ++presses) {
            t.NextScreen();
            canvas.clear();
            paintQmTutor(canvas, t, t.frame(), false);
        }
        ASSERT_FALSE(t.nextEnabled());
        EXPECT_EQ(t.step(), kQmLastStep);
        for (int back = 0; t.previousEnabled() && back < 5000; ++back) {
            t.PrevScreen();
            canvas.clear();
            paintQmTutor(canvas, t, t.frame(), false);
        }
        EXPECT_EQ(t.step(), 0);
    }
}

}  // namespace
}  // namespace mirabex

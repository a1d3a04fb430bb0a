// The Karnaugh map tutor's step machine ("Next", "Previous", the entry stage, new values) and where
// its picture puts the map, the values, the arrows, the loops and the constant results.

#include "common/model/recording_canvas.h"
#include "mirabex/model/kmap_drawing.h"
#include "mirabex/tests/mirabex_test_util.h"

#include <gtest/gtest.h>

namespace mirabex {
namespace {

using namespace testing;
using corvessa::DrawOp;
using corvessa::Point;
using corvessa::Rect;

// Presses Next until done holds, at most 200 times and only while Next is enabled, then requires
// done to hold.
template <class Done>
void nextUntil(KMapTutor& t, Done done) {
    for (int i = 0; i < 200 && !done(t) && t.nextEnabled(); ++i) t.NextScreen();
    ASSERT_TRUE(done(t));
}

// Presses Next until the step number is reached, with the same cap and the same check.
void nextTo(KMapTutor& t, int step) {
    for (int i = 0; i < 200 && t.step() != step && t.nextEnabled(); ++i) t.NextScreen();
    ASSERT_EQ(t.step(), step);
}

// The third constructor argument true starts in the entry stage, where keys fill the table row by
// row and Next stays off; finishTable moves to step 1.
TEST(KMapTutorSteps, EntryStageKeepsNextOffUntilFinished) {
    KMapTutor t({}, false, true);
    EXPECT_TRUE(t.entering());
    EXPECT_FALSE(t.nextEnabled());
    EXPECT_EQ(t.caption(), kFirstHintText);
    EXPECT_TRUE(t.typeChar('1'));
    EXPECT_EQ(t.entry().cursorRow(), 1);
    t.NextScreen();  // off: nothing happens
    EXPECT_EQ(t.step(), 0);
    t.finishTable();
    EXPECT_EQ(t.step(), 1);
    EXPECT_TRUE(t.nextEnabled());
    EXPECT_FALSE(t.previousEnabled());
    EXPECT_FALSE(t.typeChar('1'));  // keys are ignored once the demonstration runs
    EXPECT_EQ(t.loopCount(), 1);    // the loops follow what was typed
}

// This table needs loops. The second loop appears at step 22, and Previous goes back to step 20,
// where no loop is shown yet, then to 19, and then to the table.
TEST(KMapTutorSteps, PreviousFromTheLoopPhaseAndTheCircuit) {
    KMapTutor t(codes("1101X1100X11000X"), false, false);
    nextUntil(t, [](const KMapTutor& k) { return k.shownLoops() == 2; });
    EXPECT_EQ(t.step(), 22);
    t.PrevScreen();
    EXPECT_EQ(t.step(), 20);
    EXPECT_EQ(t.shownLoops(), 0);
    t.PrevScreen();
    EXPECT_EQ(t.step(), 19);
    EXPECT_EQ(t.tableShown(), 2);  // the table comes back only below step 19
    t.PrevScreen();
    EXPECT_EQ(t.tableShown(), 1);

    // Two Next presses from step 27 reach circuit step 2, and Previous then counts the circuit
    // steps down one at a time.
    nextTo(t, 27);
    t.NextScreen();
    t.NextScreen();
    EXPECT_EQ(t.circuitStep(), 2);
    t.PrevScreen();
    EXPECT_EQ(t.circuitStep(), 1);
    t.PrevScreen();
    EXPECT_EQ(t.step(), 20);  // circuit step 0 or less: back to the start of the loop phase
}

// The all-0 table and the all-1 table (with don't cares) have no loop phase: Previous from 27
// returns to 19, and Next from 20 jumps straight to 25.
TEST(KMapTutorSteps, ConstantFunctionsGoBackToTheFilledMap) {
    for (const auto& v : {rows({}), codes("1X11111X11111111")}) {
        KMapTutor t(v, false, false);
        nextTo(t, 27);
        t.PrevScreen();
        EXPECT_EQ(t.step(), 19);
        nextTo(t, 20);
        t.NextScreen();
        EXPECT_EQ(t.step(), 25);  // the constant screen moves straight on to the final screen
        t.PrevScreen();
        EXPECT_EQ(t.step(), 19);
    }
}

// The four corners make one loop. Previous stays off at step 1, and the last circuit step is
// loopCount + 2, here 3.
TEST(KMapTutorSteps, LastCircuitStepTurnsNextOffAndPreviousStopsAtOne) {
    KMapTutor t(rows({0, 2, 8, 10}), false, false);
    EXPECT_FALSE(t.previousEnabled());
    t.NextScreen();
    t.PrevScreen();
    EXPECT_EQ(t.step(), 1);
    EXPECT_FALSE(t.previousEnabled());
    nextTo(t, 27);
    while (t.nextEnabled()) t.NextScreen();
    EXPECT_EQ(t.circuitStep(), t.loopCount() + 2);
    EXPECT_EQ(t.caption(),
              "Now the Final circuit diagram of the resulting simplified function has now been determined.");
}

// New values in the middle of the loop phase restart it at step 19 with no loops shown, and the
// loops are worked out again: the corners give one.
TEST(KMapTutorSteps, NewValuesRedoTheLoopPhase) {
    KMapTutor t(codes("1101X1100X11000X"), false, false);
    nextTo(t, 23);
    t.setValues(rows({0, 2, 8, 10}));
    EXPECT_EQ(t.step(), 19);
    EXPECT_EQ(t.shownLoops(), 0);
    EXPECT_EQ(t.loopCount(), 1);
}

// Every table walks forwards to the last screen and back to the first, each screen drawable, and the
// final function lists exactly the loops.
TEST(KMapTutorSteps, RandomTablesWalkBothWays) {
    // Each screen of 100 random tables is painted, so the drawing code meets every frame. The caps
    // of 200 presses keep a stuck machine from looping forever.
    corvessa::RandomSource random(9);
    corvessa::RecordingCanvas canvas;
    for (int i = 0; i < 100; ++i) {
        KMapTutor t(randomTutorValues(random), true, false);
        bool sawFinal = false;
        for (int presses = 0; t.nextEnabled() && presses < 200; ++presses) {
            t.NextScreen();
            if (t.frame().finalScreen && t.frame().loopCase == KMapFrame::LoopCase::Loops) {
                EXPECT_EQ(t.frame().shownLoops, t.loopCount());
                sawFinal = true;
            }
            canvas.clear();
            paintKMapTutor(canvas, t, t.frame(), false);
        }
        EXPECT_EQ(t.step(), kKMapLastStep);
        // A table with no prime, or whose first loop is the whole map, may never reach a final
        // screen with the loop case.
        EXPECT_TRUE(sawFinal || t.loops().noPrime() || t.loops().firstIsWholeMap());
        for (int back = 0; t.previousEnabled() && back < 200; ++back) t.PrevScreen();
        EXPECT_EQ(t.step(), 1);
    }
}

// ---- The picture --------------------------------------------------------------------------------

TutorUnits recordingUnits() {
    // The units come from a RecordingCanvas, so every expected position below is written in W and
    // H rather than in pixels.
    corvessa::RecordingCanvas c;
    return tutorUnits(c);
}

TEST(KMapDrawing, CellsAndValuesWhereTheRuleSays) {
    const TutorUnits u = recordingUnits();
    const int W = u.W, H = u.H;
    // Map cell (0, 0) spans 28W - 2 to 31W - 2 across; each column is 3W wide, so column 3 starts
    // at 28W + 9W - 2 = 37W - 2.
    EXPECT_EQ(kmapCell(u, 0, 0), (Rect{28 * W - 2, 2 * H - 7, 31 * W - 2, (7 * H) / 2 - 7}));
    EXPECT_EQ(kmapCell(u, 2, 3).left, 37 * W - 2);
    // Row r goes to column g(r mod 4) and row g(r div 4).
    EXPECT_EQ(mapColumnOf(6), 3);
    EXPECT_EQ(mapRowOf(6), 1);
    EXPECT_EQ(mapRowOf(11), 3);

    KMapTutor t(rows({6}), false, false);
    nextTo(t, 19);
    corvessa::RecordingCanvas c;
    paintKMapTutor(c, t, t.frame(), false);
    // Row 6's "1" in row 1, column 3 of the map.
    bool found = false;
    for (const DrawOp& op : c.ofKind(DrawOp::Kind::Text))
        if (op.text == "1" && op.points[0] == Point{(3 * 3 + 29) * W, (3 * H) / 2 + 2 * H}) found = true;
    EXPECT_TRUE(found);
}

TEST(KMapDrawing, ArrowRunsFromTheTableRowBeingEntered) {
    const TutorUnits u = recordingUnits();
    KMapTutor t(rows({}), false, false);
    // At step 8 the table's row 5 is being entered, so rows 0 to 5 (six values) are shown. The
    // last polyline drawn is the arrow, starting beside that row.
    nextTo(t, 8);  // row 5 is entered
    corvessa::RecordingCanvas c;
    paintKMapTutor(c, t, t.frame(), false);
    const auto lines = c.ofKind(DrawOp::Kind::Polyline);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().points.front(), (Point{19 * u.W + 4, 7 * u.H + 16}));
    EXPECT_EQ(t.frame().valuesShown, 6);
}

TEST(KMapDrawing, CornersAreFourClippedEllipses) {
    const TutorUnits u = recordingUnits();
    // -0-0 is drawn as four ellipses: the first spans columns -1 to 0 and the second columns 3 to
    // 4, each partly outside the map. 01-- needs one ellipse and ---0 needs two.
    const auto e = kmapLoopEllipses(u, Term{{kAbsent, 0, kAbsent, 0}});
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].left, 25 * u.W - 2);   // columns -1..0
    EXPECT_EQ(e[1].right, 43 * u.W - 2);  // columns 3..4
    EXPECT_EQ(kmapLoopEllipses(u, Term{{0, 1, kAbsent, kAbsent}}).size(), 1u);
    EXPECT_EQ(kmapLoopEllipses(u, Term{{kAbsent, kAbsent, kAbsent, 0}}).size(), 2u);

    KMapTutor t(rows({0, 2, 8, 10}), false, false);
    // Stops at the first screen that shows loop 1. The first clip drawn is the map area, which
    // cuts the ellipses off at the map's edges.
    nextUntil(t, [](const KMapTutor& k) { return k.frame().newLoop == 1; });
    corvessa::RecordingCanvas c;
    paintKMapTutor(c, t, t.frame(), false);
    EXPECT_EQ(c.ofKind(DrawOp::Kind::Ellipse).size(), 4u);
    const auto clips = c.ofKind(DrawOp::Kind::Clip);
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(clips.front().rect, (Rect{27 * u.W + 4, u.H + 9, 41 * u.W - 9, 8 * u.H + 1}));
    // Both pairs keep one variable: C' at the side, A' at the top.
    int keeps = 0;
    for (const DrawOp& op : c.ofKind(DrawOp::Kind::Text)) keeps += op.text == "Keep the value with no change";
    EXPECT_EQ(keeps, 2);
    EXPECT_EQ(c.findText("No values change"), nullptr);
}

TEST(KMapDrawing, ConstantScreens) {
    const TutorUnits u = recordingUnits();
    KMapTutor zero(rows({}), false, false);
    nextTo(zero, 20);
    corvessa::RecordingCanvas c;
    paintKMapTutor(c, zero, zero.frame(), false);
    const auto* z = c.findText("Z   =   0");
    ASSERT_NE(z, nullptr);
    // The zero screen writes its result at (29W, 8.6H) and draws a diagonal line from (29W - 2,
    // 2.5H - 7) to (39W - 2, 7.5H - 7).
    EXPECT_EQ(z->points[0], (Point{29 * u.W, (86 * u.H) / 10}));
    EXPECT_TRUE(c.hasLine({29 * u.W - 2, (5 * u.H) / 2 - 7}, {39 * u.W - 2, (15 * u.H) / 2 - 7}));

    KMapTutor one(codes("1X11111X11111111"), false, false);
    nextTo(one, 20);
    c.clear();
    paintKMapTutor(c, one, one.frame(), false);
    EXPECT_NE(c.findText("Z   =   1"), nullptr);
    // For the all-1 table the single whole-map loop is one ellipse.
    EXPECT_EQ(c.ofKind(DrawOp::Kind::Ellipse).size(), 1u);
}

TEST(KMapDrawing, CircuitArrowPointsAtTheNewGate) {
    const TutorUnits u = recordingUnits();
    KMapTutor t(codes("1101X1100X11000X"), false, false);
    nextTo(t, 27);
    t.NextScreen();  // circuit step 1
    corvessa::RecordingCanvas c;
    paintKMapTutor(c, t, t.frame(), false);
    const auto lines = c.ofKind(DrawOp::Kind::Polyline);
    bool found = false;
    // The arrow to the new gate is a red polyline with three points, its middle point at (15W,
    // 6W).
    for (const DrawOp& op : lines)
        if (op.pen.color == corvessa::colors::Red && op.points.size() == 3 &&
            op.points[1] == Point{15 * u.W, 6 * u.W})
            found = true;
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace mirabex

/*
 * Paints the Quine–McCluskey prime-implicant lists and minimal-cover chart onto a recording
 * canvas, then checks the recorded texts, colours, shapes and positions. It also checks the scroll
 * maxima these views report, the cover repaint throttle and the conversion of a cover into
 * per-input terms. Every case builds its minimiser through minimised, where initPrime must end
 * with Done before initMini runs. The paint calls then only read that minimiser.
 */
#include "pelicor/views/model/minimal_cover_view.h"
#include "pelicor/views/model/prime_implicants_view.h"
#include "pelicor/views/model/truth_window.h"

#include "common/model/recording_canvas.h"

#include <gtest/gtest.h>

#include <bit>

using namespace pelicor;

namespace {

// The minimiser after InitPrime and InitMini on codes given as digits, row 0 first.
QuineMcCluskey minimised(int n, const std::string& digits) {
    std::vector<std::uint8_t> codes;
    // Each digit becomes one row's code, so "0133" gives codes 0, 1, 3 and 3 for rows 0 to 3.
    for (char c : digits) codes.push_back(static_cast<std::uint8_t>(c - '0'));
    QuineMcCluskey qm;
    // EXPECT rather than ASSERT because the helper returns a value; the digits are streamed so
    // that a failure names the case.
    EXPECT_EQ(qm.initPrime(n, codes), PrimeOutcome::Done) << digits;
    qm.initMini();
    return qm;
}

}  // namespace

TEST(QuineMcCluskeyViews, PrimeViewShowsListsRowNumbersAndTicks) {
    const QuineMcCluskey qm = minimised(2, "0133");
    corvessa::RecordingCanvas canvas;
    // paintPrime returns the vertical scroll maximum, and lists this short give 0.
    EXPECT_EQ(paintPrime(canvas, qm, 600, 400, 0), 0);
    ASSERT_NE(canvas.findText("List 1"), nullptr);
    ASSERT_NE(canvas.findText("List 2"), nullptr);
    EXPECT_EQ(canvas.findText("List 3"), nullptr);
    ASSERT_NE(canvas.findText("  1"), nullptr);
    // Row-number texts carry colour: in this minimisation row 1 is Navy and row 2 is Green.
    EXPECT_EQ(canvas.findText("  1")->font.color, corvessa::colors::Navy);
    ASSERT_NE(canvas.findText("  2"), nullptr);
    EXPECT_EQ(canvas.findText("  2")->font.color, corvessa::colors::Green);
    // Three ticks in list 1, none in list 2.
    EXPECT_EQ(canvas.ofKind(corvessa::DrawOp::Kind::Polyline).size(), 3u);
    // Combined terms show a dash for the input that differs, as in -1 and 1-.
    EXPECT_NE(canvas.findText("-1"), nullptr);
    EXPECT_NE(canvas.findText("1-"), nullptr);
}

TEST(QuineMcCluskeyViews, CoverViewMarksEssentialAndFurtherPrimes) {
    corvessa::RecordingCanvas canvas;
    // The returned chart offers three choices for this three-input table.
    const auto chart = paintMini(canvas, minimised(3, "11100111"), 800, 600, 0, 0);
    EXPECT_EQ(chart.choices.size(), 3u);
    EXPECT_NE(canvas.findText("Primes"), nullptr);
    EXPECT_NE(canvas.findText("Min-Terms"), nullptr);
    EXPECT_NE(canvas.findText(" 5"), nullptr);
    const auto circles = canvas.ofKind(corvessa::DrawOp::Kind::Ellipse);
    // Each circle is drawn with a Maroon pen two pixels wide.
    ASSERT_EQ(circles.size(), 3u);
    for (const auto& e : circles) {
        EXPECT_EQ(e.pen.color, corvessa::colors::Maroon);
        EXPECT_EQ(e.pen.width, 2);
    }
    int crosses = 0;
    for (const auto& op : canvas.ofKind(corvessa::DrawOp::Kind::Text)) crosses += op.text == " X";
    EXPECT_EQ(crosses, 12);  // six primes of two minterms each

    canvas.clear();
    // A second, smaller table, whose circles are all Red rather than Maroon.
    paintMini(canvas, minimised(2, "0111"), 800, 600, 0, 0);
    for (const auto& e : canvas.ofKind(corvessa::DrawOp::Kind::Ellipse))
        EXPECT_EQ(e.pen.color, corvessa::colors::Red);
}

TEST(QuineMcCluskeyViews, NothingIsDrawnUnderTheButtonStrip) {
    // The truth-table window's button bar covers the top of every view's picture.
    const QuineMcCluskey qm = minimised(4, "1110011100110013");
    corvessa::RecordingCanvas canvas;
    paintPrime(canvas, qm, 700, 500, 0);
    paintMini(canvas, qm, 700, 500, 0, 0);
    ASSERT_NE(canvas.findText("List 1"), nullptr);
    ASSERT_NE(canvas.findText("Primes"), nullptr);
    // Texts and polylines are checked point by point, and ellipses by the top of their rectangle.
    for (const auto& op : canvas.ops()) {
        if (op.kind == corvessa::DrawOp::Kind::Text || op.kind == corvessa::DrawOp::Kind::Polyline) {
            for (const auto& p : op.points) EXPECT_GE(p.y, kButtonStripHeight) << op.text;
        } else if (op.kind == corvessa::DrawOp::Kind::Ellipse) {
            EXPECT_GE(op.rect.top, kButtonStripHeight);
        }
    }
}

TEST(QuineMcCluskeyViews, CoverRepaintIsThrottled) {
    CoverRepaintThrottle throttle;
    // Nothing is wanted for (0, 0); a change to (4, 0) is wanted, and the first paint is allowed
    // at once.
    EXPECT_FALSE(throttle.wantsRepaint(0, 0));
    EXPECT_TRUE(throttle.wantsRepaint(4, 0));
    EXPECT_TRUE(throttle.mayRepaint(0, false));
    // After (4, 0) is painted at time 1000, the same pair wants nothing while a new second value
    // does. A further paint waits until 1300, 300 later, and a true second argument to mayRepaint
    // refuses even at 5000.
    throttle.painted(4, 0, 1000);
    EXPECT_FALSE(throttle.wantsRepaint(4, 0));
    EXPECT_TRUE(throttle.wantsRepaint(4, 2));
    EXPECT_FALSE(throttle.mayRepaint(1299, false));
    EXPECT_TRUE(throttle.mayRepaint(1300, false));
    EXPECT_FALSE(throttle.mayRepaint(5000, true));
}

TEST(QuineMcCluskeyViews, PrimeViewScrollMaximumIsTheLongestListLessTwentyFive) {
    // Eight inputs with 256 ones make every row a minterm, so every list fills.
    std::vector<std::uint8_t> codes(256, 1);
    QuineMcCluskey qm;
    ASSERT_EQ(qm.initPrime(8, codes), PrimeOutcome::Done);
    EXPECT_TRUE(primeScrollEnabled(qm));
    corvessa::RecordingCanvas canvas;
    // The longest is list 3: 28 x 64 terms in 7 groups, so 1798 lines.
    EXPECT_EQ(paintPrime(canvas, qm, 2000, 600, 0), 1798 - 25);
    canvas.clear();
    // Scrolled by 100 lines, row 0, the first term of list 1, is out of view while list 9 is still
    // drawn.
    paintPrime(canvas, qm, 2000, 600, 100);
    EXPECT_EQ(canvas.findText("  0"), nullptr);  // scrolled out of view
    EXPECT_NE(canvas.findText("List 9"), nullptr);
}

TEST(QuineMcCluskeyViews, PrimeViewScrollsWhenSomeListHasTwoGroups) {
    // Scrolling depends on a list having two groups, not on its length: row 0 alone forms one
    // group.
    EXPECT_FALSE(primeScrollEnabled(minimised(2, "1000")));
    EXPECT_TRUE(primeScrollEnabled(minimised(2, "1001")));  // rows 0 and 3: two groups, nothing combined
}

TEST(QuineMcCluskeyViews, CoverScrollMaximaCountBeyondFourteenColumnsAndTenPrimes) {
    // Parity of five inputs: 16 minterms, 16 single-row primes.
    std::string parity;
    // A row is a minterm when its number has an odd count of ones.
    for (int r = 0; r < 32; ++r) parity += (std::popcount(static_cast<unsigned>(r)) % 2) ? '1' : '0';
    const QuineMcCluskey odd = minimised(5, parity);
    // Columns past 14 cost 4 each and primes past 10 cost 2 each: 16 of each give 8 and 12.
    EXPECT_EQ(coverScrollMaxH(odd), 4 * (16 - 14));
    EXPECT_EQ(coverScrollMaxV(odd), 2 * (16 - 10));
    const QuineMcCluskey small = minimised(2, "0111");
    // A chart inside both limits has no scroll range at all.
    EXPECT_EQ(coverScrollMaxH(small), 0);
    EXPECT_EQ(coverScrollMaxV(small), 0);
}

TEST(QuineMcCluskeyViews, CoverBecomesRailsMostSignificantInputFirst) {
    const QuineMcCluskey qm = minimised(3, "00001100");  // rows 4 and 5: 10-
    const auto terms = coverMiniTerms(qm.minimalCover(), 3);
    ASSERT_EQ(terms.size(), 1u);
    // One value per input, most significant first, and an empty outputs list.
    EXPECT_EQ(terms[0].literals, (std::vector<int>{1, 0, 3}));
    EXPECT_TRUE(terms[0].outputs.empty());
}

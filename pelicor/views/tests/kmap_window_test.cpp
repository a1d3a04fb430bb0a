/*
 * Exercises KMapWindowState, which holds a handed-over function and keeps its circuit views behind
 * solve(). The truth table view comes first, selectTab refuses tabs 1 and 2 until solve() has run,
 * and going back to the table after a constant result clears the solved flag again. The same state
 * decides the caption, popup and copy enabling, the copy texts and the mini circuit, and
 * drawKMapWindow paints whichever view is current. The file also checks copy areas for each input
 * count, and checks that the batch picture matches the window's drawing.
 */
#include "pelicor/views/model/kmap_window.h"

#include "common/model/recording_canvas.h"
#include "pelicor/core/tests/kmap_test_util.h"

#include <gtest/gtest.h>

namespace pelicor {
namespace {

using corvessa::DrawOp;
using corvessa::RecordingCanvas;
using corvessa::Rect;
using testing::rows;
namespace colors = corvessa::colors;

// Builds a hand-over with only source, values and input count set; input names and output name are
// left unset.
FunctionHandOver function(const std::string& values, int n, const std::string& source = "FUNC.TRT") {
    FunctionHandOver f;
    f.source = source;
    f.values = values;
    f.inputCount = n;
    return f;
}

TEST(KMapWindow, TabsRefusedUntilSolvedThenCaptionsFollowTheView) {
    KMapWindowState s(function(rows({1, 2, 3}), 2));
    EXPECT_EQ(s.caption(), "Truth Table and Karnaugh Map of: FUNC.TRT");
    EXPECT_TRUE(s.circuitTabsGrey());
    // Tabs 1 and 2 are the AND/OR and NAND/NAND circuits. Before solve() both are refused and the
    // view does not move.
    EXPECT_FALSE(s.selectTab(1));
    EXPECT_FALSE(s.selectTab(2));
    EXPECT_EQ(s.view(), KMapView::TruthTable);

    s.solve();
    EXPECT_TRUE(s.solved());
    EXPECT_FALSE(s.circuitTabsGrey());
    ASSERT_TRUE(s.selectTab(1));
    EXPECT_EQ(s.view(), KMapView::AndCircuit);
    EXPECT_EQ(s.caption(), "AND/OR Minimised Circuit of: FUNC.TRT");
    // The Solve command is hidden on the circuit tabs and shown again on the table tab.
    EXPECT_FALSE(s.solveShown());
    ASSERT_TRUE(s.selectTab(2));
    EXPECT_EQ(s.caption(), "NAND/NAND Equivalent Circuit of: FUNC.TRT");
    ASSERT_TRUE(s.selectTab(0));
    EXPECT_TRUE(s.solveShown());
    // A result that is not constant stays solved: the circuit tabs may be chosen again at once.
    EXPECT_TRUE(s.solved());
    EXPECT_TRUE(s.selectTab(1));
}

TEST(KMapWindow, BackToTheTableAfterAConstantNeedsSolveAgain) {
    // With three inputs, both an all-zero and an all-one function give a constant, so leaving a
    // circuit tab for the table drops the solved state and solve() must run again.
    for (const std::string& values : {std::string(16, '0'), std::string(16, '1')}) {
        KMapWindowState s(function(values, 3));
        s.solve();
        EXPECT_NE(s.constantState(), KMapConstant::None);
        ASSERT_TRUE(s.selectTab(2));
        ASSERT_TRUE(s.selectTab(0));
        EXPECT_FALSE(s.solved());
        EXPECT_FALSE(s.selectTab(1));
        s.solve();
        EXPECT_TRUE(s.selectTab(1));
    }
}

TEST(KMapWindow, PopupItemsFollowTheView) {
    KMapWindowState s(function(rows({0, 5}), 3));
    const auto items = [&s] {
        return std::vector<bool>{
            s.popupItemEnabled(KMapPopupItem::CopyTruthTable), s.popupItemEnabled(KMapPopupItem::CopyKMap),
            s.popupItemEnabled(KMapPopupItem::CopyEquation), s.popupItemEnabled(KMapPopupItem::CopyCircuit)};
    };
    // In the unsolved table view only the truth table and K-map copies are on. The output text can
    // be copied, but the equation text cannot until a solution exists.
    EXPECT_EQ(items(), (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(s.copyEnabled(KMapCopy::OutputText));
    EXPECT_FALSE(s.copyEnabled(KMapCopy::EquationText));
    s.solve();
    s.selectTab(2);
    // On the NAND circuit tab the table items give way to the equation and circuit ones, and the
    // map picture can no longer be copied, while the display still can.
    EXPECT_EQ(items(), (std::vector<bool>{false, false, true, true}));
    EXPECT_TRUE(s.copyEnabled(KMapCopy::EquationPicture));
    EXPECT_FALSE(s.copyEnabled(KMapCopy::MapPicture));
    EXPECT_TRUE(s.copyEnabled(KMapCopy::Display));
}

struct AreaCase {
    KMapCopy copy;
    int n;
    Rect area;
};

class KMapCopyAreaTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(KMapCopyAreaTest, AreaInUnits) {
    const AreaCase& c = GetParam();
    // Areas scale with the units passed, here 15 wide and 25 high. The table picture is 16 widths
    // across and 6, 10 or 17 heights tall for 2, 3 or 4 inputs, and a text copy has an empty area.
    EXPECT_EQ(kmapCopyArea(c.copy, c.n, {15, 25}), c.area);
}

INSTANTIATE_TEST_SUITE_P(Copies, KMapCopyAreaTest,
                         ::testing::Values(AreaCase{KMapCopy::Display, 2, {0, 0, 597, 428}},
                                           AreaCase{KMapCopy::TablePicture, 2, {0, 0, 240, 150}},
                                           AreaCase{KMapCopy::TablePicture, 3, {0, 0, 240, 250}},
                                           AreaCase{KMapCopy::TablePicture, 4, {0, 0, 240, 425}},
                                           AreaCase{KMapCopy::MapPicture, 3, {300, 0, 540, 125}},
                                           AreaCase{KMapCopy::MapPicture, 4, {300, 0, 540, 200}},
                                           AreaCase{KMapCopy::EquationPicture, 4, {0, 0, 595, 29}},
                                           AreaCase{KMapCopy::CircuitPicture, 4, {0, 30, 595, 425}},
                                           AreaCase{KMapCopy::TableText, 4, {}}));

TEST(KMapWindow, CopyTexts) {
    FunctionHandOver f = function("01X1", 2);
    f.inputNames = "PQ";
    f.outputName = 'Y';
    KMapWindowState s(f);
    // Given names cover only the first two inputs, and names() fills the rest with C and D.
    EXPECT_EQ(s.names(), "PQCD");
    EXPECT_EQ(s.copyText(KMapCopy::TableText),
              "   Q P  Y\r\n"
              "0  0 0  0\r\n"
              "1  0 1  1\r\n"
              "2  1 0 X\r\n"
              "3  1 1  1\r\n");
    EXPECT_EQ(s.copyText(KMapCopy::OutputText), "Y = 01X1");
    s.solve();
    // Rows 1 and 3 are 1 and row 2 is a don't care, so the whole cover is the single literal P.
    EXPECT_EQ(s.copyText(KMapCopy::EquationText), "Y  = P");
    EXPECT_EQ(s.copyText(KMapCopy::MapPicture), "");
}

TEST(KMapWindow, MiniCircuitTakesTheCoverAndTheConstant) {
    KMapWindowState s(function(rows({0, 2, 8, 10}), 4));
    s.solve();
    const corvessa::MiniCircuit c = s.miniCircuit();
    EXPECT_EQ(c.n, 4);
    ASSERT_EQ(c.terms.size(), 1u);
    // Literals run from the most significant input: D and B are absent and C and A are at 0, which
    // is the [C]*[A] corner term.
    EXPECT_EQ(c.terms[0].literals, (std::vector<int>{kKMapAbsent, 0, kKMapAbsent, 0}));
    EXPECT_EQ(c.constant, corvessa::MiniConstant::FromTerms);

    KMapWindowState one(function(std::string(16, '1'), 2));
    one.solve();
    EXPECT_TRUE(one.miniCircuit().terms.empty());
    // A constant result hands no terms to the circuit and marks the constant instead.
    EXPECT_EQ(one.miniCircuit().constant, corvessa::MiniConstant::One);
}

int count(const RecordingCanvas& c, DrawOp::Kind kind) {
    return static_cast<int>(c.ofKind(kind).size());
}

TEST(KMapWindow, DisplayOfEachView) {
    KMapWindowState s(function(rows({0, 2}), 3));
    RecordingCanvas before;
    // Unsolved, the window shows a silver background over the whole 597 by 428 area and the truth
    // table, with no loops and no equation line.
    drawKMapWindow(before, s);
    const auto fills = before.ofKind(DrawOp::Kind::FillRect);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].rect, (Rect{0, 0, 597, 428}));
    EXPECT_EQ(fills[0].fill, colors::Silver);
    EXPECT_NE(before.findText("INPUTS"), nullptr);
    EXPECT_EQ(count(before, DrawOp::Kind::Ellipse), 0);
    EXPECT_EQ(before.findText("Z   ="), nullptr);

    s.solve();
    RecordingCanvas after;
    drawKMapWindow(after, s);
    // The wrapping term is two half ellipses cut off by the map.
    EXPECT_EQ(count(after, DrawOp::Kind::Ellipse), 2);
    EXPECT_NE(after.findText("Z   ="), nullptr);

    s.selectTab(2);
    RecordingCanvas nand;
    drawKMapWindow(nand, s);
    // The NAND view drops the table and prints the equation at the top of the circuit area.
    EXPECT_EQ(nand.findText("INPUTS"), nullptr);
    const DrawOp* eq = nand.findText("Z  =");
    ASSERT_NE(eq, nullptr);
    EXPECT_EQ(eq->points[0].y, 10);  // the K-map host's equation line
    EXPECT_EQ(nand.ofKind(DrawOp::Kind::FillRect)[0].fill, colors::Silver);
}

TEST(KMapWindow, BatchPictureIsTheWindowsDisplay) {
    const FunctionHandOver f = function(rows({1, 3, 5, 7}), 3);
    for (const KMapView view : {KMapView::TruthTable, KMapView::AndCircuit, KMapView::NandCircuit}) {
        KMapWindowState s(f);
        s.solve();
        s.selectTab(static_cast<int>(view) - 1);
        RecordingCanvas window;
        drawKMapWindow(window, s);
        RecordingCanvas batch;
        drawKMapWindowPicture(batch, f, view, true);
        // The batch picture is compared with the window by operation count only.
        EXPECT_EQ(batch.ops().size(), window.ops().size());
        EXPECT_EQ(kmapWindowPictureSize(3, view), (PictureSize{597, 428}));
    }
    // A constant stays solved in the batch picture of the table view.
    RecordingCanvas zero;
    drawKMapWindowPicture(zero, function(std::string(16, '0'), 4), KMapView::TruthTable, true);
    EXPECT_NE(zero.findText("Z   =   0"), nullptr);
    RecordingCanvas unsolved;
    // With the last argument false the constant is not solved, so no result line is drawn.
    drawKMapWindowPicture(unsolved, function(std::string(16, '0'), 4), KMapView::TruthTable, false);
    EXPECT_EQ(unsolved.findText("Z   =   0"), nullptr);
}

}  // namespace
}  // namespace pelicor

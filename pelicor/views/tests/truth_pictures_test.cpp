/*
 * Checks that each truth-window view's natural size holds its whole drawing, and that the scroll
 * bars each view reports match its content. Helpers build a table from digit strings or parity
 * strings and a minimiser from a table; expectInside then walks the recorded texts and lines
 * against a size. Sizes come from the per-view size calls and truthWindowViewSize. Painting goes
 * through each view's paint call or through paintTruthWindow, which also returns the
 * TruthScrollBars. Circuits are built by truthMiniCircuit from the table and its minimal cover.
 */
#include "pelicor/views/model/truth_pictures.h"
#include "pelicor/views/model/minimal_cover_view.h"
#include "pelicor/views/model/prime_implicants_view.h"
#include "pelicor/views/model/truth_circuit_view.h"
#include "pelicor/views/model/truth_view.h"

#include "common/model/recording_canvas.h"

#include <gtest/gtest.h>

#include <bit>

using namespace pelicor;
using corvessa::DrawOp;
using corvessa::RecordingCanvas;

namespace {

// With the recording canvas U = 10 (Times New Roman 14 bold: 9 pixels a character, plus 1).
constexpr int U = 10;

// Digits set rows from 0 upward after initTruth; tableOf(2, "0111") sets row 0 to 0 and rows 1 to
// 3 to 1.
TTruthTable tableOf(int n, const std::string& digits) {
    TTruthTable t;
    t.inputCount = n;
    t.initTruth();
    for (std::size_t r = 0; r < digits.size(); ++r)
        t.setCode(static_cast<int>(r), static_cast<std::uint8_t>(digits[r] - '0'));
    return t;
}

std::string parity(int n) {
    std::string s;
    // parity(3) is "01101001": a 1 wherever the row number has an odd count of ones.
    for (int r = 0; r < (1 << n); ++r) s += (std::popcount(static_cast<unsigned>(r)) % 2) ? '1' : '0';
    return s;
}

QuineMcCluskey minimised(const TTruthTable& t) {
    QuineMcCluskey qm;
    // Both steps run in order: initPrime, which must end with Done, and then initMini.
    EXPECT_EQ(qm.initPrime(t), PrimeOutcome::Done);
    qm.initMini();
    return qm;
}

int countText(const RecordingCanvas& c, const std::string& text) {
    int k = 0;
    // Counts every match, whereas findText returns only one.
    for (const auto& op : c.ofKind(DrawOp::Kind::Text)) k += op.text == text;
    return k;
}

// Every text of the drawing starts inside the picture and every line ends inside it or on its edge
// (rails and rules run down to the bottom).
void expectInside(const RecordingCanvas& c, ViewSize size, const char* what) {
    for (const auto& op : c.ops()) {
        if (op.kind != DrawOp::Kind::Text && op.kind != DrawOp::Kind::Line) continue;
        // Lines may end on the right or bottom edge, one past the last pixel, while texts must
        // start strictly inside.
        const int edge = op.kind == DrawOp::Kind::Line ? 1 : 0;
        for (const auto& p : op.points) {
            EXPECT_LT(p.x, size.width + edge) << what << " " << op.text;
            EXPECT_LT(p.y, size.height + edge) << what << " " << op.text;
        }
    }
}

}  // namespace

TEST(TruthPictures, NaturalSizesShowEverythingOfEachView) {
    // Parity of five inputs: 32 rows, 16 single-row primes, nothing combined.
    const TTruthTable big = tableOf(5, parity(5));
    const QuineMcCluskey qm = minimised(big);
    RecordingCanvas c;

    const ViewSize table = truthViewSize(c, big);
    TruthCursor cur;
    // The cursor is sized from the natural height, so all 32 rows fit and nothing scrolls.
    cur.init(big.rowCount, truthViewLayout(c, table.height).visibleRows);
    EXPECT_FALSE(cur.scrollEnabled());
    c.clear();
    paintTruth(c, big, cur, table.width, table.height, false);
    EXPECT_NE(c.findText("31"), nullptr);
    expectInside(c, table, "table");

    const ViewSize primes = primeViewSize(c, qm);
    c.clear();
    paintPrime(c, qm, primes.width, primes.height, 0);
    // Row 21, 10101, has three ones and appears exactly once in the lists.
    EXPECT_EQ(countText(c, "10101"), 1);
    EXPECT_NE(c.findText(" 31"), nullptr);  // the last term of list 1 is drawn
    expectInside(c, primes, "primes");

    const ViewSize cover = coverViewSize(c, qm);
    c.clear();
    paintMini(c, qm, cover.width, cover.height, 0, 0);
    // With nothing combined, each of the 16 primes covers one minterm, giving one cross per row
    // and per column.
    EXPECT_EQ(countText(c, " X"), 16);  // every prime row, every column
    EXPECT_NE(c.findText("31"), nullptr);
    expectInside(c, cover, "cover");

    for (const auto view : {TruthView::AndCircuit, TruthView::NandCircuit}) {
        const ViewSize circuit = truthWindowViewSize(c, big, qm, view);
        EXPECT_EQ(circuit, truthCircuitSize(c, truthMiniCircuit(big, qm.minimalCover())));
        // 16 terms at 4 units each plus 8 make 72 units, which is 720 pixels.
        EXPECT_EQ(circuit.height, (4 * 16 + 8) * U);
        c.clear();
        TruthPicture p;
        p.view = view;
        p.width = circuit.width;
        p.height = circuit.height;
        const TruthScrollBars bars = paintTruthWindow(c, big, cur, qm, p);
        EXPECT_EQ(bars.vMax, 0);
        EXPECT_FALSE(bars.vEnabled);
        expectInside(c, circuit, "circuit");
        // No gate is culled: the same drawing as on a picture far taller.
        const std::size_t drawn = c.ops().size();
        c.clear();
        // Ten times the height gives the same number of ops, so nothing was left out at the
        // natural size.
        p.height *= 10;
        paintTruthWindow(c, big, cur, qm, p);
        EXPECT_EQ(c.ops().size(), drawn);
    }
}

TEST(TruthPictures, CircuitViewNamesItsRailsAfterTheTableAndScrollsByUnits) {
    TTruthTable t = tableOf(3, "00001100");  // rows 4 and 5: C and not B
    // Names are set by index, 1 to 3 for the inputs and 13 for the output, as the circuit's names
    // and outputName show.
    t.setName(1, 'P');
    t.setName(2, 'Q');
    t.setName(3, 'R');
    t.setName(13, 'F');
    const QuineMcCluskey qm = minimised(t);
    const auto circuit = truthMiniCircuit(t, qm.minimalCover());
    EXPECT_EQ(circuit.names, "PQR");
    EXPECT_EQ(circuit.outputName, 'F');
    ASSERT_EQ(circuit.terms.size(), 1u);
    EXPECT_EQ(circuit.terms[0].literals, (std::vector<int>{1, 0, 3}));

    RecordingCanvas c;
    paintTruthCircuit(c, circuit, corvessa::MiniForm::AndOr, 500, 400, {});
    // This host sits one unit right: rail 1 (R, the most significant) at 2U.
    const auto* r = c.findText("R");
    ASSERT_NE(r, nullptr);
    // The letter starts 3 pixels left of that rail at y = 45: x = 20 - 3 = 17.
    EXPECT_EQ(r->points[0], (corvessa::Point{2 * U - 3, 45}));
    EXPECT_NE(c.findText("F  ="), nullptr);
    c.clear();
    // Scrolling 2 units down moves every text up 20 pixels, so y goes from 45 to 25.
    paintTruthCircuit(c, circuit, corvessa::MiniForm::AndOr, 500, 400, {2, 0});
    EXPECT_EQ(c.findText("R")->points[0].y, 45 - 2 * U);
    c.clear();
    paintTruthCircuit(c, circuit, corvessa::MiniForm::AndOr, 500, 400, {0, 1});
    // One step across is one 8-pixel letter, taking the equation from x = 8 to 0.
    EXPECT_EQ(c.findText("F  =")->points[0].x, 8 - 8);  // one letter (8 pixels) along
}

TEST(TruthPictures, CircuitRangesFollowTheDrawingsHeightAndTheEquation) {
    const TTruthTable t = tableOf(5, parity(5));
    const QuineMcCluskey qm = minimised(t);
    RecordingCanvas c;
    const auto circuit = truthMiniCircuit(t, qm.minimalCover());
    // 16 terms: 72 units high; the equation 3 + 16 x (5 + 2) letters long.
    EXPECT_EQ(truthCircuitRanges(c, circuit, 400), (TruthCircuitScroll{32, 3 + 16 * 7 - 57}));
    // 720 - 395 = 325 pixels is 32.5 units, rounded up to 33.
    EXPECT_EQ(truthCircuitRanges(c, circuit, 395).down, 33);  // a part of a unit counts whole
    EXPECT_EQ(truthCircuitRanges(c, circuit, 2000).down, 0);
    const auto small = truthMiniCircuit(tableOf(2, "0111"), minimised(tableOf(2, "0111")).minimalCover());
    // A small circuit fits in 400 pixels both ways.
    EXPECT_EQ(truthCircuitRanges(c, small, 400), (TruthCircuitScroll{0, 0}));
}

TEST(TruthPictures, EachViewSaysWhatItsScrollBarsTake) {
    const TTruthTable t = tableOf(5, parity(5));
    const QuineMcCluskey qm = minimised(t);
    RecordingCanvas c;
    TruthCursor cur;
    cur.init(t.rowCount, truthViewLayout(c, 300).visibleRows);
    TruthPicture p;
    p.width = 600;
    p.height = 300;

    p.view = TruthView::TruthTable;
    TruthScrollBars bars = paintTruthWindow(c, t, cur, qm, p);
    EXPECT_TRUE(bars.vEnabled);
    // For the table, the range is 32 rows less the visible rows that truthViewLayout gives for 300
    // pixels.
    EXPECT_EQ(bars.vMax, 32 - cur.visibleRows());
    EXPECT_FALSE(bars.hShown);

    p.view = TruthView::PrimeImplicants;
    bars = paintTruthWindow(c, t, cur, qm, p);
    EXPECT_EQ(bars.vMax, 0);     // the longest list, list 1, has 16 terms in 3 groups: 18 lines
    EXPECT_TRUE(bars.vEnabled);  // list 1 has more than one group
    EXPECT_FALSE(bars.hShown);

    p.view = TruthView::MinimalCover;
    bars = paintTruthWindow(c, t, cur, qm, p);
    EXPECT_TRUE(bars.hShown);
    // For the cover, these are the same 8 and 12 that coverScrollMaxH and coverScrollMaxV give for
    // this table.
    EXPECT_EQ(bars.hMax, 8);
    EXPECT_EQ(bars.vMax, 12);
    EXPECT_TRUE(bars.hEnabled);
    EXPECT_TRUE(bars.vEnabled);

    p.view = TruthView::NandCircuit;
    bars = paintTruthWindow(c, t, cur, qm, p);
    EXPECT_TRUE(bars.hShown);
    // For the circuit, (720 - 300) / 10 = 42 units down, and the 58 letters of the equation
    // across.
    EXPECT_EQ(bars.vMax, (72 * U - 300) / U);
    EXPECT_EQ(bars.hMax, 3 + 16 * 7 - 57);

    const TTruthTable small = tableOf(2, "0111");
    p.view = TruthView::AndCircuit;
    bars = paintTruthWindow(c, small, cur, minimised(small), p);
    EXPECT_TRUE(bars.hShown);
    // A shown horizontal bar can still be disabled when nothing reaches past the picture.
    EXPECT_FALSE(bars.hEnabled);
    EXPECT_FALSE(bars.vEnabled);
}

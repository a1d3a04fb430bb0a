/*
 * Sends the truth-table window's picture to the painter of its current view and gathers what that
 * view leaves for the scroll bars. truthWindowViewSize picks the matching size function in the
 * same way. The circuit views rebuild the circuit from the table and qm's minimal cover on every
 * call. The Transition view draws only white, but it is sized like the table.
 */
#include "pelicor/views/model/truth_pictures.h"

#include "pelicor/views/model/minimal_cover_view.h"
#include "pelicor/views/model/prime_implicants_view.h"
#include "pelicor/views/model/truth_circuit_view.h"
#include "pelicor/views/model/truth_view.h"

namespace pelicor {

TruthScrollBars paintTruthWindow(corvessa::Canvas& canvas, const TTruthTable& table,
                                 const TruthCursor& cursor, const QuineMcCluskey& qm,
                                 const TruthPicture& picture) {
    TruthScrollBars bars;
    const int w = picture.width;
    const int h = picture.height;
    switch (picture.view) {
        case TruthView::TruthTable:
            paintTruth(canvas, table, cursor, w, h, picture.showCursor);
            // The Truth Table view's range is the cursor's scroll maximum; picture.vScroll is not
            // used for it.
            bars.vEnabled = cursor.scrollEnabled();
            bars.vMax = cursor.scrollMax();
            break;
        case TruthView::PrimeImplicants:
            // paintPrime returns the vertical maximum as it draws.
            bars.vMax = paintPrime(canvas, qm, w, h, picture.vScroll);
            bars.vEnabled = primeScrollEnabled(qm);
            break;
        case TruthView::MinimalCover:
            paintMini(canvas, qm, w, h, picture.hScroll, picture.vScroll);
            // The Minimal Cover maxima come from qm alone, not from the picture's size.
            bars.vMax = coverScrollMaxV(qm);
            bars.hMax = coverScrollMaxH(qm);
            break;
        case TruthView::AndCircuit:
        case TruthView::NandCircuit: {
            const auto circuit = truthMiniCircuit(table, qm.minimalCover());
            const auto form = picture.view == TruthView::NandCircuit ? corvessa::MiniForm::NandNand
                                                                     : corvessa::MiniForm::AndOr;
            // The scroll pair is built with down first: vScroll in drawing units, hScroll in
            // equation letters.
            paintTruthCircuit(canvas, circuit, form, w, h, {picture.vScroll, picture.hScroll});
            // The ranges are measured on the same canvas, for the picture height h.
            const TruthCircuitScroll ranges = truthCircuitRanges(canvas, circuit, h);
            bars.vMax = ranges.down;
            bars.hMax = ranges.equation;
            break;
        }
        case TruthView::Transition:
            canvas.fillRect({0, 0, w, h}, corvessa::colors::White);
            break;
    }
    // For the chart and the circuits, each bar is enabled only by a positive maximum, which
    // overrides anything the case set. For the other views hShown stays false, and Transition
    // leaves both bars off.
    if (truthHorizontalBar(picture.view)) {
        bars.hShown = true;
        bars.hEnabled = bars.hMax > 0;
        bars.vEnabled = bars.vMax > 0;
    }
    return bars;
}

ViewSize truthWindowViewSize(corvessa::Canvas& metrics, const TTruthTable& table, const QuineMcCluskey& qm,
                             TruthView view) {
    switch (view) {
        case TruthView::TruthTable:
        case TruthView::Transition:
            return truthViewSize(metrics, table);
        case TruthView::PrimeImplicants:
            return primeViewSize(metrics, qm);
        case TruthView::MinimalCover:
            return coverViewSize(metrics, qm);
        case TruthView::AndCircuit:
        case TruthView::NandCircuit:
            return truthCircuitSize(metrics, truthMiniCircuit(table, qm.minimalCover()));
    }
    // This is reached only with a value outside the enum, and gives an empty size.
    return {};
}

}  // namespace pelicor

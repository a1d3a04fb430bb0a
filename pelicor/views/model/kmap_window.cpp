/*
 * Holds one opening of the K-map window and draws it. The constructor copies the handed-over
 * function. solve() must run before selectTab will accept a tab, since an unsolved state refuses
 * every tab. The current view drives the caption, the popup and copy enabling, and drawKMapWindow.
 * That function paints either the table, the map and the result, or passes miniCircuit() to
 * paintMiniCircuit. drawKMapWindowPicture replays the same solve and tab calls for batch output.
 */
#include "pelicor/views/model/kmap_window.h"

#include "pelicor/views/model/kmap_texts.h"

#include <algorithm>

namespace pelicor {

using corvessa::Canvas;
using corvessa::Rect;

KMapWindowState::KMapWindowState(const FunctionHandOver& function)
    : title_(function.source),
      values_(function.values),
      names_(function.inputNames),
      output_(function.outputName),
      n_(std::clamp(function.inputCount, 2, 4)) {
    const std::string defaults = "ABCD";
    // Missing names are taken from "ABCD" by position: "XY" becomes "XYCD", and a longer string is
    // left unchanged.
    if (names_.size() < defaults.size()) names_ += defaults.substr(names_.size());
    // Set so that an unsolved solution_ already has n_ variables when the equation text reads
    // solution.n.
    solution_.n = n_;
}

void KMapWindowState::solve() {
    solution_ = solveKMap(values_, n_);
    // Each solve overwrites constant_ with the new solution's constant, which selectTab and
    // miniCircuit read.
    constant_ = solution_.constant;
    solved_ = true;
}

bool KMapWindowState::selectTab(int tab) {
    if (!solved_ || tab < 0 || tab > 2) return false;
    // Tabs 0..2 map to enum values 1..3, the inverse of tab().
    view_ = static_cast<KMapView>(tab + 1);
    // A constant has nothing to loop or wire that the table view would keep: "Solve!" again first.
    if (view_ == KMapView::TruthTable && constant_ != KMapConstant::None) solved_ = false;
    return true;
}

std::string KMapWindowState::caption() const {
    switch (view_) {
        case KMapView::TruthTable:
            return kKMapTableCaption + title_;
        case KMapView::AndCircuit:
            return kKMapAndCaption + title_;
        case KMapView::NandCircuit:
            return kKMapNandCaption + title_;
    }
    // Reached only for a value outside the enum.
    return {};
}

bool KMapWindowState::popupItemEnabled(KMapPopupItem item) const {
    const bool table = view_ == KMapView::TruthTable;
    switch (item) {
        case KMapPopupItem::CopyTruthTable:
        case KMapPopupItem::CopyKMap:
            // Table and K-map copies belong to the table view, equation and circuit copies to the
            // two circuit views.
            return table;
        case KMapPopupItem::CopyEquation:
        case KMapPopupItem::CopyCircuit:
            return !table;
    }
    return false;
}

bool KMapWindowState::copyEnabled(KMapCopy copy) const {
    switch (copy) {
        case KMapCopy::Display:
            return true;
        case KMapCopy::TablePicture:
        case KMapCopy::TableText:
        case KMapCopy::OutputText:
            // Each copy kind defers to its popup item, so menu and copy enabling cannot disagree.
            return popupItemEnabled(KMapPopupItem::CopyTruthTable);
        case KMapCopy::MapPicture:
            return popupItemEnabled(KMapPopupItem::CopyKMap);
        case KMapCopy::EquationPicture:
        case KMapCopy::EquationText:
            return popupItemEnabled(KMapPopupItem::CopyEquation);
        case KMapCopy::CircuitPicture:
            return popupItemEnabled(KMapPopupItem::CopyCircuit);
    }
    return false;
}

std::string KMapWindowState::copyText(KMapCopy copy) const {
    switch (copy) {
        case KMapCopy::TableText:
            return kmapTruthTableText(values_, n_, names_, output_);
        case KMapCopy::OutputText:
            return kmapOutputOnlyText(values_, n_, output_);
        case KMapCopy::EquationText:
            return kmapEquationText(solution_, names_, output_);
        default:
            return {};
    }
}

corvessa::MiniCircuit KMapWindowState::miniCircuit() const {
    corvessa::MiniCircuit c;
    c.n = n_;
    c.names = names_;
    c.outputName = output_;
    for (const KMapPrime& prime : solution_.cover())
        c.terms.push_back({std::vector<int>(prime.literals.begin(), prime.literals.begin() + n_), {}});
    // A constant solution is drawn as that constant; otherwise the circuit is built from the
    // terms.
    c.constant = constant_ == KMapConstant::Zero  ? corvessa::MiniConstant::Zero
                 : constant_ == KMapConstant::One ? corvessa::MiniConstant::One
                                                  : corvessa::MiniConstant::FromTerms;
    return c;
}

Rect kmapCopyArea(KMapCopy copy, int n, KMapUnits u) {
    switch (copy) {
        case KMapCopy::Display:
            return {0, 0, kKMapDisplayWidth, kKMapDisplayHeight};
        case KMapCopy::TablePicture:
            // Heights in line units depend on n: 6, 10 or 17 for n = 2, 3 or 4. With u.h = 20 and
            // n = 3, the bottom edge is 200.
            return {0, 0, 16 * u.w, (n == 2 ? 6 : n == 3 ? 10 : 17) * u.h};
        case KMapCopy::MapPicture:
            return {20 * u.w, 0, 36 * u.w, (n == 4 ? 8 : 5) * u.h};
        case KMapCopy::EquationPicture:
            return {0, 0, 595, 29};
        case KMapCopy::CircuitPicture:
            return {0, 30, 595, 30 + 395};
        case KMapCopy::TableText:
        case KMapCopy::OutputText:
        case KMapCopy::EquationText:
            // Text copies take no area, so they get an empty Rect.
            return {};
    }
    return {};
}

void drawKMapWindow(Canvas& canvas, const KMapWindowState& state) {
    const KMapUnits u = kmapUnits(canvas);
    const Rect display{0, 0, kKMapDisplayWidth, kKMapDisplayHeight};
    // The silver fill goes first so the table, map and result draw over it. The result and loops
    // appear only once solved.
    if (state.view() == KMapView::TruthTable) {
        canvas.fillRect(display, corvessa::colors::Silver);
        drawKMapTruthTable(canvas, state.values(), state.n(), state.names(), state.outputName(), u);
        drawKMapMap(canvas, state.values(), state.n(), state.names(), state.outputName(), u);
        if (state.solved()) drawKMapResult(canvas, state.solution(), state.names(), state.outputName(), u);
        return;
    }
    corvessa::MiniView view;
    view.unit = u.w;
    view.area = display;
    // The whole display is visible, so the visible height equals its bottom edge.
    view.visibleHeight = display.bottom;
    corvessa::paintMiniCircuit(
        canvas, corvessa::MiniHost::KMap,
        state.view() == KMapView::AndCircuit ? corvessa::MiniForm::AndOr : corvessa::MiniForm::NandNand,
        state.miniCircuit(), view);
}

void drawKMapWindowPicture(Canvas& canvas, const FunctionHandOver& function, KMapView view, bool solved) {
    KMapWindowState state(function);
    // Circuit views always need a solution, and selectTab would refuse without one, so they solve
    // even when solved is false.
    if (solved || view != KMapView::TruthTable) state.solve();
    // The view is converted back to its tab index, for example NandCircuit (3) to tab 2.
    if (view != KMapView::TruthTable) state.selectTab(static_cast<int>(view) - 1);
    drawKMapWindow(canvas, state);
}

// Both parameters are unnamed because the size is the same for every n and view.
PictureSize kmapWindowPictureSize(int, KMapView) {
    return {kKMapDisplayWidth, kKMapDisplayHeight};
}

}  // namespace pelicor

#pragma once
// The Karnaugh map window's rules that need no toolkit: its views and tab bar, when "Solve!" shows and
// which popup items are enabled, the caption of each view, the areas each copy and print takes, and
// the window's picture itself (table and map, with the result once solved, or either circuit), drawn
// through the Canvas so that the window and batch rendering show the same pixels.

#include "common/model/canvas.h"
#include "common/model/mini_circuit.h"
#include "pelicor/core/kmap_solver.h"
#include "pelicor/views/model/hand_over.h"
#include "pelicor/views/model/kmap_drawing.h"
#include "pelicor/views/model/picture_size.h"

#include <string>

namespace pelicor {

// The views of the window; the tab bar's tabs are 0, 1 and 2.
enum class KMapView { TruthTable = 1, AndCircuit = 2, NandCircuit = 3 };

// The tab bar's captions.
inline constexpr const char* kKMapTabCaptions[3] = {" Truth Table ", " AND Circuit ", " NAND Circuit "};

inline constexpr const char* kKMapTableCaption = "Truth Table and Karnaugh Map of: ";
inline constexpr const char* kKMapAndCaption = "AND/OR Minimised Circuit of: ";
inline constexpr const char* kKMapNandCaption = "NAND/NAND Equivalent Circuit of: ";

// The display above the tab bar: what the window shows and "Copy" and "Print" take.
inline constexpr int kKMapDisplayWidth = 597;
inline constexpr int kKMapDisplayHeight = 428;

// What a copy (or print) takes from the display.
enum class KMapCopy {
    Display,          // "Copy" and "Print" buttons
    TablePicture,     // "Copy &Truth Table" / "As &Picture"
    TableText,        // "Copy &Truth Table" / "As &Text"
    OutputText,       // "Copy &Truth Table" / "As Text (&Output only)"
    MapPicture,       // "Copy &K-Map"
    EquationPicture,  // "Copy &Equation" / "As &Picture"
    EquationText,     // "Copy &Equation" / "As &Text"
    CircuitPicture,   // "Copy &Circuit"
};

// The popup menu's items whose enabling follows the view.
enum class KMapPopupItem { CopyTruthTable, CopyKMap, CopyEquation, CopyCircuit };

// One opening of the window: the function handed over, the solution once "Solve!" was pressed and
// the view shown.
class KMapWindowState {
public:
    // values: 16 characters ("0", "1", anything else a don't care); n is clamped to 2..4; names are
    // the four input names, least significant first (missing ones default to A..D).
    explicit KMapWindowState(const FunctionHandOver& function);

    const std::string& title() const { return title_; }
    const std::string& values() const { return values_; }
    const std::string& names() const { return names_; }
    char outputName() const { return output_; }
    int n() const { return n_; }

    // "Solve!": minimises the output values again and sets the solved flag.
    void solve();
    bool solved() const { return solved_; }
    const KMapSolution& solution() const { return solution_; }
    // The constant-result state: None until a solution was constant, then kept.
    KMapConstant constantState() const { return constant_; }

    KMapView view() const { return view_; }
    int tab() const { return static_cast<int>(view_) - 1; }
    // A tab chosen on the tab bar. Refused (false, nothing changes) while the function is not
    // solved. Tab 0 clears the solved flag again when the result was a constant.
    bool selectTab(int tab);

    // The caption of the current view.
    std::string caption() const;
    // "Solve!" shows in the table view only.
    bool solveShown() const { return view_ == KMapView::TruthTable; }
    // The circuit tabs are drawn grey while the function is not solved.
    bool circuitTabsGrey() const { return !solved_; }
    bool popupItemEnabled(KMapPopupItem item) const;
    // Whether a copy is offered in the current view (the buttons' whole display always is).
    bool copyEnabled(KMapCopy copy) const;

    // The text a text copy puts on the clipboard; empty for the picture copies.
    std::string copyText(KMapCopy copy) const;

    // The solution as the minimised-circuit drawing takes it.
    corvessa::MiniCircuit miniCircuit() const;

private:
    std::string title_;
    std::string values_;
    std::string names_;
    char output_ = 'Z';
    int n_ = 4;
    bool solved_ = false;
    KMapSolution solution_;
    KMapConstant constant_ = KMapConstant::None;
    KMapView view_ = KMapView::TruthTable;
};

// The part of the display a picture copy takes (Display for "Copy" and "Print"); u are the window's
// units. Empty for the text copies.
corvessa::Rect kmapCopyArea(KMapCopy copy, int n, KMapUnits u);

// The window's display as it shows now: the silver ground, then the table and map with the result
// and loops once solved (view 1), or the AND/OR or NAND/NAND circuit. The units are measured on the
// canvas, as the window measures them when it is created.
void drawKMapWindow(corvessa::Canvas& canvas, const KMapWindowState& state);

// Batch rendering: the display of the window opened with function, in view, after "Solve!" when
// solved is set (the circuit views are always drawn solved, as the window shows them only then).
void drawKMapWindowPicture(corvessa::Canvas& canvas, const FunctionHandOver& function, KMapView view,
                           bool solved);
// Its natural size: the display above the tab bar, the same for every n and view.
PictureSize kmapWindowPictureSize(int n, KMapView view);

}  // namespace pelicor

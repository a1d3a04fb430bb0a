#pragma once
// The truth-table window's own rules: which view it shows and which commands that leaves enabled
// (Truth Table -> Prime Implicants -> Minimal Cover -> AND / NAND Circuit, the undo of the last
// fill, the menus that depend on the view and the input count), its questions, its caption and
// when "Save" asks for a name. Qt-free; the window mirrors it.

#include "pelicor/core/truth_table.h"

#include <string>

namespace pelicor {

// The window's button bar lies over the top of every view's picture (copies and prints leave it out),
// so the views draw nothing above it.
inline constexpr int kButtonStripHeight = 29;

inline constexpr const char* kFillQuestion = "Do you wish to make changes to Truth Table ?";
inline constexpr const char* kSaveChangesQuestion = "Do you wish to SAVE changes to Truth Table ?";
inline constexpr const char* kCloseQuestion = "Do you wish to Save changes to Truth Table ?";

// "Noname" + k + ".TRT", the number left out from 100 on.
std::string newTruthFileName(int documentCounter);
// The window caption: "Truth Table: " and the file name.
std::string truthWindowCaption(const TTruthTable& table);
// "&Save" asks for a name first when the name is empty or starts with "NONAME" in any case.
bool truthNeedsSaveAs(const TTruthTable& table);

// Which hand-over commands the input count allows.
inline bool canSolveByKMap(int n) {
    return n <= 4;
}
inline bool canSolveByMux(int n) {
    return n == 4;
}

enum class TruthView {
    Transition = 0,
    TruthTable = 1,
    PrimeImplicants = 2,
    MinimalCover = 3,
    AndCircuit = 4,
    NandCircuit = 5
};

class TruthWindowState {
public:
    TruthView view() const { return view_; }
    bool minimalCoverEnabled() const { return minimalCover_; }
    bool circuitsEnabled() const { return circuits_; }
    bool undoEnabled() const { return undo_; }

    // "Variable N&umber ..." and "Variable &Names ..."; the fills of the popup menu (the window asks
    // kFillQuestion first when the table is modified).
    bool variablesEnabled() const { return view_ == TruthView::TruthTable; }
    bool fillsEnabled() const { return view_ == TruthView::TruthTable; }
    // "Solve by &K-Map" and "Solve by &MUX" in the popup menu (the "&Solve" menu only looks at n).
    bool popupKMapEnabled(int n) const { return view_ == TruthView::TruthTable && n <= 4; }
    bool popupMuxEnabled(int n) const { return view_ == TruthView::TruthTable && n == 4; }

    // "Truth Table": back to the table; the later steps must be taken again.
    void showTruthTable() {
        view_ = TruthView::TruthTable;
        minimalCover_ = false;
        circuits_ = false;
    }
    // "Prime Implicants" after InitPrime: listsBuilt is false when the run failed or was stopped.
    void primeImplicantsShown(bool listsBuilt) {
        undo_ = false;
        circuits_ = false;
        minimalCover_ = listsBuilt;
        view_ = listsBuilt ? TruthView::PrimeImplicants : TruthView::TruthTable;
    }
    // "Minimal Cover": only after the prime implicants.
    bool showMinimalCover() {
        if (!minimalCover_) return false;
        undo_ = false;
        view_ = TruthView::MinimalCover;
        circuits_ = true;
        return true;
    }
    // "AND Circuit" / "NAND Circuit": only after the minimal cover was shown.
    bool showCircuit(bool nand) {
        if (!circuits_) return false;
        undo_ = false;
        view_ = nand ? TruthView::NandCircuit : TruthView::AndCircuit;
        return true;
    }
    void filled() { undo_ = true; }
    void undone() { undo_ = false; }
    // A new input count returns to the table.
    void inputCountChanged() { showTruthTable(); }

private:
    TruthView view_ = TruthView::TruthTable;
    bool minimalCover_ = false;
    bool circuits_ = false;
    bool undo_ = false;
};

}  // namespace pelicor

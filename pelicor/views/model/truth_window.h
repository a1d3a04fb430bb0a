#pragma once
// The truth-table window's own rules: which view it shows and which commands that leaves enabled
// (Truth Table -> Prime Implicants -> Minimal Cover -> AND / NAND Circuit, the undo of the last
// fill, the menus that depend on the view and the input count), its questions, its caption and
// when "Save" asks for a name. Qt-free; the window mirrors it.

#include "pelicor/core/truth_table.h"
#include "pelicor/views/model/hand_over.h"

#include <string>

namespace pelicor {

// The window's button bar lies over the top of every view's picture (copies and prints leave it out),
// so the views draw nothing above it.
inline constexpr int kButtonStripHeight = 29;

// A view's natural picture: everything it shows with nothing scrolled out of sight (the band under
// the button strip included, as the window's picture has it).
struct ViewSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const ViewSize&, const ViewSize&) = default;
};

inline constexpr const char* kFillQuestion = "Do you wish to make changes to Truth Table ?";
inline constexpr const char* kSaveChangesQuestion = "Do you wish to SAVE changes to Truth Table ?";
inline constexpr const char* kCloseQuestion = "Do you wish to Save changes to Truth Table ?";

// "Save &As..."'s dialog.
inline constexpr const char* kTruthSaveTitle = "Save Truth Table as:";
inline constexpr const char* kTruthFileFilter = "Trurth Tables Files (*.TRT)|*.TRT|All Files (*.*)|*.*";
inline constexpr const char* kTruthDefaultExtension = "TRT";

// The hint topic the window shows when it opens.
inline constexpr int kTruthWindowHintTopic = 29;

// "Noname" + k + ".TRT", the number left out from 100 on.
std::string newTruthFileName(int documentCounter);
// The window caption: "Truth Table: " and the file name.
std::string truthWindowCaption(const TTruthTable& table);
// "&Save" asks for a name first when the name is empty or starts with "NONAME" in any case.
bool truthNeedsSaveAs(const TTruthTable& table);

// What "Solve by &K-Map" and "Solve by &MUX" hand over: the file name, rows 0..15, names 1..4,
// the output name and n.
FunctionHandOver truthHandOver(const TTruthTable& table);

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
    bool minimalCoverEnabled() const { return minimalCover_ && !computing_; }
    bool circuitsEnabled() const { return circuits_ && !computing_; }
    bool undoEnabled() const { return undo_ && !computing_; }
    // The prime implicants are being computed: every view button is off until the run ends, and
    // nothing may change the table meanwhile.
    bool computing() const { return computing_; }

    // The five view buttons and their "&Solve" items.
    bool viewEnabled(TruthView v) const {
        if (computing_) return false;
        switch (v) {
            case TruthView::TruthTable:
            case TruthView::PrimeImplicants:
                return true;
            case TruthView::MinimalCover:
                return minimalCover_;
            case TruthView::AndCircuit:
            case TruthView::NandCircuit:
                return circuits_;
            case TruthView::Transition:
                break;
        }
        return false;
    }

    // "Variable N&umber ..." and "Variable &Names ..."; the fills of the popup menu (the window asks
    // kFillQuestion first when the table is modified); typing and clicking in the table.
    bool variablesEnabled() const { return view_ == TruthView::TruthTable && !computing_; }
    bool fillsEnabled() const { return view_ == TruthView::TruthTable && !computing_; }
    bool editingEnabled() const { return view_ == TruthView::TruthTable && !computing_; }
    // "Solve by &K-Map" and "Solve by &MUX" in the popup menu.
    bool popupKMapEnabled(int n) const { return fillsEnabled() && canSolveByKMap(n); }
    bool popupMuxEnabled(int n) const { return fillsEnabled() && canSolveByMux(n); }
    // The same items of the "&Solve" menu, set as it opens: only n counts (and no run may be under way).
    bool solveKMapEnabled(int n) const { return !computing_ && canSolveByKMap(n); }
    bool solveMuxEnabled(int n) const { return !computing_ && canSolveByMux(n); }
    // The cursor frame is drawn in the Truth Table view only, and not while the primes are computed.
    bool cursorShown() const { return view_ == TruthView::TruthTable && !computing_; }

    // "Truth Table": back to the table; the later steps must be taken again.
    void showTruthTable() {
        view_ = TruthView::TruthTable;
        minimalCover_ = false;
        circuits_ = false;
    }
    // "Prime Implicants" pressed: the run starts.
    void primeRunStarted() {
        computing_ = true;
        undo_ = false;
    }
    // "Prime Implicants" after InitPrime: listsBuilt is false when the run failed or was stopped.
    void primeImplicantsShown(bool listsBuilt) {
        computing_ = false;
        undo_ = false;
        circuits_ = false;
        minimalCover_ = listsBuilt;
        view_ = listsBuilt ? TruthView::PrimeImplicants : TruthView::TruthTable;
    }
    // "Minimal Cover": only after the prime implicants.
    bool showMinimalCover() {
        if (!minimalCover_ || computing_) return false;
        undo_ = false;
        view_ = TruthView::MinimalCover;
        circuits_ = true;
        return true;
    }
    // "AND Circuit" / "NAND Circuit": only after the minimal cover was shown.
    bool showCircuit(bool nand) {
        if (!circuits_ || computing_) return false;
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
    bool computing_ = false;
};

}  // namespace pelicor

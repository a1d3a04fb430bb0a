#pragma once
// The minimised-circuit drawing: a sum of products drawn as AND gates feeding an OR gate, or as the
// equivalent NAND/NAND circuit, with the inputs as rails on the left and the equation along the
// top. Three hosts draw with it (multi-output workspace, truth-table window, K-map window); they
// differ only in the details MiniHost selects.

#include "common/model/canvas.h"

#include <string>
#include <vector>

namespace corvessa {

enum class MiniHost { Workspace, TruthTable, KMap };
enum class MiniForm { AndOr, NandNand };

// One product term of the term list.
struct MiniTerm {
    // One literal per rail, rail 1 (the most significant variable) first: 0 complemented, 1 true,
    // 2 or more absent.
    std::vector<int> literals;
    // Workspace only: membership per output (1 = the term belongs to that output's sum).
    std::vector<int> outputs;
};

// The constant-result state the K-map window hands over; the other hosts take the constant from
// the drawn terms (FromTerms).
enum class MiniConstant { FromTerms, Zero, One };

// What one drawing shows.
struct MiniCircuit {
    int n = 4;          // input variables (rails)
    std::string names;  // one letter per variable, least significant first
    std::vector<MiniTerm> terms;
    int output = -1;  // workspace: the shown output (terms filtered by its flag); -1 draws all
    char outputName = 'Z';
    MiniConstant constant = MiniConstant::FromTerms;
};

// Where and how far the drawing is scrolled.
struct MiniView {
    int unit = 10;           // U in pixels (K-map host: w), see miniUnit/kmapUnit
    int scroll = 0;          // V, vertical scroll position in units (scrolling hosts)
    int equationScroll = 0;  // H, horizontal scroll of the equation line in letter positions
    int visibleHeight = 0;   // pixels; rails run down to it (0: to the drawing's height)
    Rect area{};             // cleared first (white, or silver in the K-map host); empty: the extent
    // Build-up for step-by-step hosts: the gates and wires of the first shownTerms terms only
    // (-1: all), and whether the output stage is drawn. The equation line is always whole.
    int shownTerms = -1;
    bool showOutputStage = true;
};

// What a drawing computed, for the host's scrolling and copying.
struct MiniCircuitResult {
    int terms = 0;                    // m, the drawn terms
    std::vector<int> literalCounts;   // L of each drawn term
    std::vector<int> termLastLetter;  // letter position of each drawn term's last letter (0: none)
    int equationLength = 0;           // the letter position after the equation
    int equationScrollRange = 0;      // equationLength - 57, at least 0 (0 disables the scroll bar)
    int letterPitch = 0;              // q in pixels
    bool constantZero = false;
    bool constantOne = false;
    // The drawing's extent in pixels, for scrolling and copying: the wider of the equation's end and
    // the output terminal's column ((2n + 20)U, a unit more in the other hosts); down to one unit
    // below the last gate band ((4m + 8)U), 16U for a constant 0 (room for "0V" under its bar) and
    // 11U for a constant 1. The K-map host measures its gate stage in its own units.
    int width = 0;
    int height = 0;
};

// U: the width of "H" in Times New Roman 14 bold on this canvas (workspace and truth-table hosts).
int miniUnit(Canvas& canvas);
// w: the width of "H" in Times New Roman 16 bold (K-map host).
int kmapUnit(Canvas& canvas);

// Draws the circuit and returns its measures. The drawn terms are those whose flag for
// circuit.output is set (all terms when output is -1), in list order.
MiniCircuitResult paintMiniCircuit(Canvas& canvas, MiniHost host, MiniForm form, const MiniCircuit& circuit,
                                   const MiniView& view);

// The measures alone (nothing is drawn): what the host needs for its scroll ranges.
MiniCircuitResult measureMiniCircuit(Canvas& metrics, MiniHost host, const MiniCircuit& circuit,
                                     const MiniView& view);

// The AND/OR and NAND/NAND drawings by the names the hosts use.
inline MiniCircuitResult PaintCirc(Canvas& canvas, MiniHost host, const MiniCircuit& circuit,
                                   const MiniView& view) {
    return paintMiniCircuit(canvas, host, MiniForm::AndOr, circuit, view);
}
inline MiniCircuitResult PaintNCirc(Canvas& canvas, MiniHost host, const MiniCircuit& circuit,
                                    const MiniView& view) {
    return paintMiniCircuit(canvas, host, MiniForm::NandNand, circuit, view);
}

}  // namespace corvessa

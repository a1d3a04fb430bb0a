#pragma once
// The truth-table window's AND Circuit and NAND Circuit views: its minimal cover drawn as a
// two-level circuit, the rails named after the table's inputs. The picture scrolls down by whole
// drawing units and along the equation line by letter positions.

#include "common/model/canvas.h"
#include "common/model/mini_circuit.h"
#include "pelicor/core/quine_mccluskey.h"
#include "pelicor/core/truth_table.h"
#include "pelicor/views/model/truth_window.h"

#include <vector>

namespace pelicor {

// Scroll positions of the two bars (or their maxima).
struct TruthCircuitScroll {
    int down = 0;      // vertical, in drawing units
    int equation = 0;  // horizontal, in letter positions of the equation line
    friend bool operator==(const TruthCircuitScroll&, const TruthCircuitScroll&) = default;
};

// The drawing's input: n and the names of the table, the cover's primes in the order chosen.
corvessa::MiniCircuit truthMiniCircuit(const TTruthTable& table, const std::vector<TImplicant>& cover);

// Draws the view onto a white picture of the given size; gates below it are left out.
corvessa::MiniCircuitResult paintTruthCircuit(corvessa::Canvas& canvas, const corvessa::MiniCircuit& circuit,
                                              corvessa::MiniForm form, int width, int height,
                                              TruthCircuitScroll scroll);

// The bars' maxima for a picture visibleHeight high: down far enough for the drawing's bottom to
// come into sight; along the equation its letter positions less 57 (0: the bar is off).
TruthCircuitScroll truthCircuitRanges(corvessa::Canvas& metrics, const corvessa::MiniCircuit& circuit,
                                      int visibleHeight);

// The whole drawing: the equation's end or the output terminal, down to below the last gate.
ViewSize truthCircuitSize(corvessa::Canvas& metrics, const corvessa::MiniCircuit& circuit);

}  // namespace pelicor

/*
 * Connects a truth table and its minimal cover to the shared mini-circuit drawing.
 * truthMiniCircuit builds the circuit description. The paint, range and size calls each fill a
 * MiniView with the canvas's drawing unit and call the corvessa drawing with the truth-table host.
 * Ranges and size are measured with nothing scrolled, so they depend only on the circuit and the
 * canvas.
 */
#include "pelicor/views/model/truth_circuit_view.h"

#include "pelicor/views/model/minimal_cover_view.h"

#include <algorithm>

namespace pelicor {

using corvessa::MiniHost;

corvessa::MiniCircuit truthMiniCircuit(const TTruthTable& table, const std::vector<TImplicant>& cover) {
    corvessa::MiniCircuit c;
    c.n = table.inputCount;
    // Only the first inputCount names are copied, so table.names must hold at least that many.
    c.names.assign(table.names.begin(), table.names.begin() + table.inputCount);  // input 1 first
    c.outputName = table.outputName();
    c.terms = coverMiniTerms(cover, table.inputCount);
    return c;
}

corvessa::MiniCircuitResult paintTruthCircuit(corvessa::Canvas& canvas, const corvessa::MiniCircuit& circuit,
                                              corvessa::MiniForm form, int width, int height,
                                              TruthCircuitScroll scroll) {
    corvessa::MiniView view;
    view.unit = corvessa::miniUnit(canvas);
    view.scroll = scroll.down;
    view.equationScroll = scroll.equation;
    view.visibleHeight = height;
    view.area = {0, 0, width, height};
    // The shared painter's result is passed back unchanged.
    return corvessa::paintMiniCircuit(canvas, MiniHost::TruthTable, form, circuit, view);
}

TruthCircuitScroll truthCircuitRanges(corvessa::Canvas& metrics, const corvessa::MiniCircuit& circuit,
                                      int visibleHeight) {
    corvessa::MiniView view;
    view.unit = corvessa::miniUnit(metrics);
    const auto r = corvessa::measureMiniCircuit(metrics, MiniHost::TruthTable, circuit, view);
    // The hidden height is rounded up to whole drawing units: a drawing 250 high in a 200-pixel
    // picture with unit 16 gives (50 + 15) / 16 = 4.
    const int hidden = r.height - visibleHeight;
    return {hidden > 0 ? (hidden + view.unit - 1) / view.unit : 0, r.equationScrollRange};
}

ViewSize truthCircuitSize(corvessa::Canvas& metrics, const corvessa::MiniCircuit& circuit) {
    corvessa::MiniView view;
    view.unit = corvessa::miniUnit(metrics);
    const auto r = corvessa::measureMiniCircuit(metrics, MiniHost::TruthTable, circuit, view);
    return {r.width, r.height};
}

}  // namespace pelicor

/*
 * Builds the circuit window's caption and its save, close and function-window rules from the
 * document name and whether the circuit is empty. A name starting with "Noname" turns Save into
 * Save As, and a circuit with no gates opens the Boolean function window.
 */
#include "pelicor/circuit/model/circuit_window.h"

namespace pelicor {

std::string circuitCaption(const corvessa::DocumentState& document) {
    return kCircuitCaptionPrefix + document.name();
}

CircuitSaveAction circuitSaveAction(const corvessa::DocumentState& document, const Circuit& circuit) {
    if (circuit.isEmpty()) return CircuitSaveAction::Nothing;
    // Emptiness is tested first, so an empty unnamed circuit still gives Nothing.
    if (document.name().starts_with("Noname")) return CircuitSaveAction::SaveAs;
    return CircuitSaveAction::Write;
}

bool circuitSaveAsWrites(const Circuit& circuit) {
    return !circuit.isEmpty();
}

std::string circuitClosePrompt(const corvessa::DocumentState& document) {
    return "File is not Saved.\rDo you wish to Save Changes to '" + document.name() + "'?";
}

FunctionWindow circuitFunctionsWindow(const Circuit& circuit) {
    return circuit.gates.empty() ? FunctionWindow::BooleanFunction : FunctionWindow::CircuitFunctions;
}

}  // namespace pelicor

#pragma once
// The circuit window's texts and rules over its document state: the caption, what "&Save" and
// "Save &As..." do, the question asked when a modified window closes, and which function window
// "Circuit &Functions" opens.

#include "common/model/document_state.h"
#include "pelicor/circuit/model/circuit.h"

#include <string>

namespace pelicor {

inline constexpr const char* kCircuitCaptionPrefix = "Circuit: ";

// "Circuit: " and the document's name (its path, or the "Noname" name of a new circuit).
std::string circuitCaption(const corvessa::DocumentState& document);

enum class CircuitSaveAction { Nothing, SaveAs, Write };
// "&Save": nothing for a circuit with no gate and the output unconnected; "Save &As..." when the
// name starts with "Noname" (exact case); else write the file under its name.
CircuitSaveAction circuitSaveAction(const corvessa::DocumentState& document, const Circuit& circuit);
// "Save &As...": the file is written (and the caption changed) only for a circuit with a gate or a
// connected output.
bool circuitSaveAsWrites(const Circuit& circuit);

// The question asked when a modified window closes (Yes, No, Cancel).
std::string circuitClosePrompt(const corvessa::DocumentState& document);

// "Circuit &Functions" on a circuit without gates shows the Boolean function window instead.
enum class FunctionWindow { BooleanFunction, CircuitFunctions };
FunctionWindow circuitFunctionsWindow(const Circuit& circuit);

}  // namespace pelicor

#pragma once
// The debug information window's text: the circuit's wires, inputs, outputs, flip-flops and gates
// as plain lines for a fixed-pitch font.

#include "vantrel/model/circuit.h"

#include <string>
#include <vector>

namespace vantrel {

// The kind name of a source or destination kind code, padded to 10 characters.
std::string debugKindName(int kind);
std::vector<std::string> debugDump(const Circuit& c);

}  // namespace vantrel

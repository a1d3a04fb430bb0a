#pragma once
// The circuit file (.CIR): "BOOLEAN CIRCUIT", the gates, the wires, the output, the names and the
// text items, numbers right-aligned in fields of six. Reading is a pure function from bytes; a
// failed read keeps the empty circuit.

#include "common/model/text_reader.h"
#include "pelicor/circuit/model/circuit.h"

#include <string>

namespace pelicor {

inline constexpr const char* kCircuitHeader = "BOOLEAN CIRCUIT";
inline constexpr const char* kCircuitWriteError = "File Access Error\rIs the file Read Only?";

// The save dialog of the circuit window.
inline constexpr const char* kCircuitSaveTitle = "Save Circuit to File";
inline constexpr const char* kCircuitFilter = "Circuit (*.CIR)|*.CIR|All Files (*.*)|*.*";
inline constexpr const char* kCircuitExtension = "CIR";

using CircuitReadResult = corvessa::ReaderResult<Circuit>;

// "File <path> Could not be found." and "File <path> Could not be assigned.".
std::string circuitNotFoundMessage(const std::string& path);
std::string circuitNotAssignedMessage(const std::string& path);
// The reasons given after the format message when a count exceeds its limit.
std::string tooManyGatesReason(long long count);
std::string tooManyWiresReason(long long count);
std::string tooManyPointsReason(int wire, long long count);

// The bytes of a circuit file, text items in list order.
std::string circuitFileBytes(const Circuit& circuit);
// Reads a circuit from its bytes (path names the file in messages). Text items are put in front
// of the list as they are read, so a save and a read reverse their order.
CircuitReadResult parseCircuitFile(const std::string& path, const std::string& bytes);
// Reads a circuit file from disk.
CircuitReadResult readCircuitFile(const std::string& path);
// Writes the file atomically; "" on success, else kCircuitWriteError.
std::string writeCircuitFile(const std::string& path, const Circuit& circuit);

}  // namespace pelicor

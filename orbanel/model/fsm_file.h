#pragma once
// The state machine file (.FSM): writer, reader with its messages, and the undo snapshot that
// holds the same values one per line.

#include "orbanel/model/machine.h"

#include <string>
#include <vector>

namespace orbanel {

inline constexpr const char* kMooreHeader = "Finite State Machines: Moore Machine";
inline constexpr const char* kMealyHeader = "Finite State Machines: Mealy Machine";
// Shown when the file cannot be created for writing (two lines joined by a CR).
inline constexpr const char* kFileAccessError = "File Access Error\rIs the file Read Only?";

// "File <path> has incorrect format."
std::string incorrectFormatMessage(const std::string& path);

// The file's bytes for a machine (CR LF line ends).
std::string writeFsmText(const Machine& machine);

struct FsmReadResult {
    bool ok = false;
    Machine machine;      // empty after a failure
    std::string message;  // the error message box text after a failure
};

// Reads a machine from the file's bytes; path only names the file in the message.
FsmReadResult readFsmText(const std::string& bytes, const std::string& path);
// Reads the file at path (an empty path reads nothing and has no message).
FsmReadResult readFsmFile(const std::string& path);
// Writes the machine atomically; returns "" or kFileAccessError. A machine without states
// writes nothing and succeeds.
std::string writeFsmFile(const std::string& path, const Machine& machine);

// The undo snapshot: the file's values without the header, every value on a line of its own.
std::vector<std::string> snapshotLines(const Machine& machine);
// Rebuilds the states from a snapshot into machine (its kind is kept); false when the
// snapshot is not whole (machine then unchanged).
bool restoreSnapshot(const std::vector<std::string>& lines, Machine& machine);

}  // namespace orbanel

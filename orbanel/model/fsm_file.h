#pragma once
// The state machine file (.FSM): writer, reader with its messages, and the undo snapshot that
// holds the same values one per line.

#include "common/model/text_reader.h"
#include "orbanel/model/machine.h"

#include <string>
#include <vector>

namespace orbanel {

inline constexpr const char* kMooreHeader = "Finite State Machines: Moore Machine";
inline constexpr const char* kMealyHeader = "Finite State Machines: Mealy Machine";
// Shown when the file cannot be created for writing (two lines joined by a CR).
inline constexpr const char* kFileAccessError = "File Access Error\rIs the file Read Only?";

// The file's bytes for a machine (CR LF line ends).
std::string writeFsmText(const Machine& machine);

// The machine read, or the error box text; nothing of the machine is kept after a failure.
using FsmReadResult = corvessa::ReaderResult<Machine>;

// Reads a machine from the file's bytes; path only names the file in the message.
FsmReadResult readFsmText(const std::string& bytes, const std::string& path);
// Reads the file at path; a file that cannot be read has the format message too. An empty path
// reads nothing: an empty machine and no message.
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

#pragma once
// The circuit text: one value per line, the `.SIM` file and the undo snapshot alike. The writer
// gives the lines (the file joins them with CR LF); the reader walks them section by section and
// stops at the first format error with that section's message and an empty circuit.

#include "common/model/text_reader.h"
#include "vantrel/model/circuit.h"

#include <functional>
#include <string>
#include <vector>

namespace vantrel {

inline constexpr const char* kSimHeader = "SIMULATION FILE";
inline constexpr const char* kSimData = "DATA";
inline constexpr const char* kNoHeader = "Data has no Header or lacking Header information.";
inline constexpr const char* kWrongHeader = "Data does not have the correct header.";

// The sections of the circuit text in file order, with their end keywords and messages.
enum class Section {
    Inputs,
    Outputs,
    Wires,
    Gates,
    FlipFlops,
    HexDisplay,
    PortOutput,
    Clock,
    PortInput,
    Counter,
    Mux,
    Encoder,
    Texts,
    Sound,
    PowerRails,
    Demux,
    Random,
};
const char* endKeyword(Section s);
// "Data has incorrect format, (Incorrect ...). " of the section.
const char* sectionMessage(Section s);

// What the reader gives: the circuit, and the port driver's error texts shown while reading (one
// for each port device whose record was skipped because the driver was not ready).
struct CircuitRead {
    Circuit circuit;
    std::vector<std::string> portMessages;
};
using CircuitReadResult = corvessa::ReaderResult<CircuitRead>;

// The driver check of the port-access layer: "" when port devices may be kept, else its message.
using DriverCheck = std::function<std::string()>;

// The circuit text's lines (no run-time fields; the counter's count is not kept).
std::vector<std::string> writeCircuitLines(const Circuit& c);
// The `.SIM` file's bytes: the lines with CR LF after each.
std::string writeSimText(const Circuit& c);

// Reads a circuit from its lines. driverCheck decides whether port devices are kept (none given:
// they are). On a format error the circuit is empty and message holds the section's text.
CircuitReadResult readCircuitLines(const std::vector<std::string>& lines,
                                   const DriverCheck& driverCheck = {});
// The file's bytes split into lines (at CR, LF or CR LF), then read as above.
CircuitReadResult readSimText(const std::string& bytes, const DriverCheck& driverCheck = {});
// The file at path; one that cannot be read gives "File <path> Could not be Read.".
CircuitReadResult readSimFile(const std::string& path, const DriverCheck& driverCheck = {});
// Writes the file atomically; "" or the reason it failed.
std::string writeSimFile(const std::string& path, const Circuit& c);

// A numeric line as the reader takes it: a decimal integer, or 0 when the line is not one.
int lineValue(const std::string& line);

}  // namespace vantrel

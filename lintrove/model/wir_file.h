#pragma once
// The diagram text: the .wir file, which is also the one-level undo snapshot. The writer always
// writes version 2 with CR LF line ends; the reader takes version 1 (no font lines) and version 2,
// and gives the message of the first fault it finds.

#include "common/model/text_reader.h"
#include "lintrove/model/diagram.h"

#include <string>
#include <vector>

namespace lintrove {

inline constexpr const char* kHeaderV1 = "WIRING DIAGRAM FILE";
inline constexpr const char* kHeaderV2 = "WIRING DIAGRAM FILE 2";

inline constexpr const char* kEndChip = "ENDCHIP";
inline constexpr const char* kEndComp = "ENDCOMP";
inline constexpr const char* kEndTerm = "ENDTERM";
inline constexpr const char* kEndWire = "ENDWIRE";
inline constexpr const char* kEndFile = "ENDFILE";

inline constexpr const char* kTooShort = "Data has incorrect length, (too short).";
inline constexpr const char* kBadHeader = "Data does not have the correct header.";
inline constexpr const char* kBadGndRow = "Data has incorrect format. (Gnd Position<1).";
inline constexpr const char* kBadChipRow = "Data has incorrect format. (Chip Position<1).";
inline constexpr const char* kBadChips = "Data has incorrect format. (Read Chip Values).";
inline constexpr const char* kBadComps = "Data has incorrect format. (Read Component Values).";
inline constexpr const char* kBadTerms = "Data has incorrect format. (Read Terminal Values).";
inline constexpr const char* kBadWires = "Data has incorrect format. (Read Wire Values).";
inline constexpr const char* kBadTexts = "Data has incorrect format. (Read Text Values).";

// The diagram text, one value a line (the snapshot), and the same as the file's bytes.
std::vector<std::string> wirLines(const Diagram& d);
std::string writeWirText(const Diagram& d);

// The diagram read, or the message of its box. A failed read keeps nothing: the caller clears
// the diagram (clearedDiagram).
using WirReadResult = corvessa::ReaderResult<Diagram>;
WirReadResult readWirLines(const std::vector<std::string>& lines);
WirReadResult readWirText(const std::string& bytes);
// A file that cannot be read at all gives "File <path> Could not be Read.".
WirReadResult readWirFile(const std::string& path);

// The version a text's first line names: 1, 2, or 0 for neither.
int wirVersion(const std::string& firstLine);

// The diagram after it has been cleared: no items, GND row 47, and the chip row the largest
// multiple of the scale's pixel size that is at most 20.
Diagram clearedDiagram(int scale);

// Writes the diagram atomically; "" or the reason it could not be written.
std::string writeWirFile(const std::string& path, const Diagram& d);

}  // namespace lintrove

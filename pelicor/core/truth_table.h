#pragma once
// The single-output truth table: the table itself with its names and document state, its file
// (.TRT), the PLA import, and the fills with their undo copy. Qt-free; the window shows the messages
// these return.

#include "common/model/document_state.h"
#include "common/model/random_source.h"
#include "common/model/text_reader.h"

#include <array>
#include <cstdint>
#include <string>

namespace pelicor {

inline constexpr int kTruthRows = 4096;  // rows held whatever the input count is
inline constexpr int kTruthNames = 13;   // inputs 1..12, the output at position 13
inline constexpr int kMinTruthInputs = 2;
inline constexpr int kMaxTruthInputs = 8;

inline constexpr const char* kTruthHeader = "BOOLEAN TRUTH TABLE";
inline constexpr const char* kTruthWriteError = "File Access Error\rIs the file Read Only?";
inline constexpr const char* kPlaMultiOutputNote =
    "Note: The PLA has more than one output.\r      Only the first output will be used.";

// Codes a row can hold. Other values only come from files and are kept as read.
inline constexpr std::uint8_t kCodeLow = 0;
inline constexpr std::uint8_t kCodeHigh = 1;
inline constexpr std::uint8_t kCodeDontCare = 3;

// Number of 1 bits among the low 12 bits of a row number.
int onesCount(int row);

// One single-output Boolean function of 2..8 inputs; input 1 is bit 0 of the row number.
struct TTruthTable {
    TTruthTable();

    int inputCount = 4;
    int rowCount = 16;
    std::array<std::uint8_t, kTruthRows> codes{};
    std::array<std::uint8_t, kTruthRows> undoCodes{};
    std::array<char, kTruthNames> names{};  // names[0] is position 1
    // The file name ("" when there is none) and the modified flag.
    corvessa::DocumentState document;

    // Position 1..13 (13 is the output).
    char name(int position) const { return names[static_cast<std::size_t>(position - 1)]; }
    void setName(int position, char c) { names[static_cast<std::size_t>(position - 1)] = c; }
    char outputName() const { return names[12]; }
    std::uint8_t code(int row) const { return codes[static_cast<std::size_t>(row)]; }
    void setCode(int row, std::uint8_t c) { codes[static_cast<std::size_t>(row)] = c; }

    // InitTruth's part on the table: the row count follows the input count.
    void initTruth() { rowCount = 1 << inputCount; }

    // The 16-character output string handed to the K-map and multiplexer windows: rows 0..15 as
    // decimal digits, whatever n is.
    std::string outputString() const;
    // Names 1..4 (input 1 first) as the K-map window takes them.
    std::string inputNames4() const { return std::string(names.begin(), names.begin() + 4); }
    bool hasOnRow() const;  // some row 0..2^n-1 has code 1

    // "Variable N&umber ...": n from the dialog (2..8); the codes stay, so rows keep their codes.
    void setInputCount(int n);
    // "Variable &Names ...": names 1..8 then the output name, as the dialog hands them back.
    void setVariableNames(const std::string& nine);
};

// ---- The truth-table file -----------------------------------------------------------------------

// The four CR LF lines of the file.
std::string truthFileBytes(const TTruthTable& table);

// The table read, or the error box text and what the reader left of the table before it.
using TruthReadResult = corvessa::ReaderResult<TTruthTable>;

// OpenFile on the bytes of path, over the table the window held before: the table gets path as its
// file name and is re-initialised in every case. On a format error the input count stays as it was
// and the codes read so far stay; the names are reset to "A".."M" once the line of codes was read
// and a names line follows.
TruthReadResult parseTruthFile(TTruthTable before, const std::string& path, const std::string& bytes);
// The same from disk; a file that cannot be read leaves the table as it was but for its file name.
TruthReadResult readTruthFile(TTruthTable before, const std::string& path);

// SaveFile: writes the file atomically under path; on success clears the modified flag and returns
// "", else returns kTruthWriteError and leaves the flag as it was.
std::string writeTruthFile(TTruthTable& table, const std::string& path);

// ---- PLA import ---------------------------------------------------------------------------------

// The table with the first output of a PLA file, with a note after a successful import of a file of
// more than one output; or the error box text and what the import left of the table.
using PlaImportResult = corvessa::ReaderResult<TTruthTable>;

// OpenFilePLA over the table the window held before: reads the first output of a PLA file and
// clears the file name. The input count changes as soon as the ".i " line is accepted; codes read
// before an error stay.
PlaImportResult importPla(TTruthTable before, const std::string& path, const std::string& bytes);
PlaImportResult importPlaFile(TTruthTable before, const std::string& path);

// ---- Fills and undo -----------------------------------------------------------------------------

enum class TruthFill {
    Zeros = 1,
    Ones = 2,
    DontCares = 3,
    Random = 4,
    RandomX = 5,
    Alternate = 6,
    Parity = 7
};

// The fill of popup Tag 1..7 over all 4096 rows, after copying every code into the undo codes.
void fillTruthTable(TTruthTable& table, TruthFill fill, corvessa::RandomSource& random);
// "&Undo": the undo codes back into all 4096 rows.
void undoFill(TTruthTable& table);

}  // namespace pelicor

#pragma once
// The single-output truth table of the truth-table window: the table itself, its file (.TRT), the
// PLA import, the fills with their undo copy, the typing and cursor rules, the text copy and the
// Truth Table view drawing. Qt-free; the window shows the messages these return.

#include "common/model/canvas.h"
#include "common/model/random_source.h"

#include <array>
#include <cstdint>
#include <string>

namespace pelicor {

inline constexpr int kTruthRows = 4096;  // rows held whatever the input count is
inline constexpr int kTruthNames = 13;   // inputs 1..12, the output at position 13
inline constexpr int kMinTruthInputs = 2;
inline constexpr int kMaxTruthInputs = 8;
// The window's button bar lies over the top of every view's picture (copies and prints leave it out),
// so the views draw nothing above it.
inline constexpr int kButtonStripHeight = 29;

inline constexpr const char* kTruthHeader = "BOOLEAN TRUTH TABLE";
inline constexpr const char* kTruthWriteError = "File Access Error\rIs the file Read Only?";
inline constexpr const char* kFillQuestion = "Do you wish to make changes to Truth Table ?";
inline constexpr const char* kSaveChangesQuestion = "Do you wish to SAVE changes to Truth Table ?";
inline constexpr const char* kCloseQuestion = "Do you wish to Save changes to Truth Table ?";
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
    std::string fileName;
    bool modified = false;

    // Position 1..13 (13 is the output).
    char name(int position) const { return names[static_cast<std::size_t>(position - 1)]; }
    void setName(int position, char c) { names[static_cast<std::size_t>(position - 1)] = c; }
    char outputName() const { return names[12]; }
    std::uint8_t code(int row) const { return codes[static_cast<std::size_t>(row)]; }
    void setCode(int row, std::uint8_t c) { codes[static_cast<std::size_t>(row)] = c; }

    // InitTruth's part on the table: the row count follows the input count.
    void initTruth() { rowCount = 1 << inputCount; }
    // "Noname" + k + ".TRT", the number left out from 100 on.
    static std::string newFileName(int documentCounter);
    // The window caption: "Truth Table: " and the file name.
    std::string caption() const { return "Truth Table: " + fileName; }
    // "&Save" asks for a name first when the name is empty or starts with "NONAME" in any case.
    bool needsSaveAs() const;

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

struct TruthReadResult {
    bool ok = false;
    std::string message;  // the error box text on failure
};

// OpenFile: stores path as the file name and reads the bytes into the table. On a format error the
// input count stays as it was and the codes read so far stay; the names are reset to "A".."M" once
// the line of codes was read and a names line follows. The table is re-initialised in every case.
TruthReadResult parseTruthFile(TTruthTable& table, const std::string& path, const std::string& bytes);
// The same from disk; a file that cannot be read leaves the table unchanged but for its file name.
TruthReadResult readTruthFile(TTruthTable& table, const std::string& path);

// SaveFile: writes the file atomically under path; on success clears the modified flag and returns
// "", else returns kTruthWriteError and leaves the flag as it was.
std::string writeTruthFile(TTruthTable& table, const std::string& path);

// ---- PLA import ---------------------------------------------------------------------------------

struct PlaImportResult {
    bool ok = false;
    std::string message;  // error box text on failure
    std::string note;     // information box text after a successful import (more than one output)
};

// OpenFilePLA: reads the first output of a PLA file into the table. Clears the file name. The input
// count changes as soon as the ".i " line is accepted; codes read before an error stay.
PlaImportResult importPla(TTruthTable& table, const std::string& path, const std::string& bytes);
PlaImportResult importPlaFile(TTruthTable& table, const std::string& path);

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
// The caller asks kFillQuestion first when the table is modified.
void fillTruthTable(TTruthTable& table, TruthFill fill, corvessa::RandomSource& random);
// "&Undo": the undo codes back into all 4096 rows.
void undoFill(TTruthTable& table);

// Which hand-over commands the input count allows.
inline bool canSolveByKMap(int n) {
    return n <= 4;
}
inline bool canSolveByMux(int n) {
    return n == 4;
}

// ---- Text copy ----------------------------------------------------------------------------------

// "Copy &Truth table as text": tab-separated CR LF lines.
std::string truthTableText(const TTruthTable& table);

// ---- Typing and the cursor ----------------------------------------------------------------------

// The edited row of the Truth Table view: the first visible row (the scroll position) and the
// cursor as an offset from it.
class TruthCursor {
public:
    // InitTruth: row count and visible rows, scroll to row 0, cursor on row 0.
    void init(int rowCount, int visibleRows);
    int topRow() const { return top_; }
    int cursorOffset() const { return offset_; }
    int row() const { return top_ + offset_; }
    int visibleRows() const { return visible_; }
    // Largest scroll position: 0 when every row fits.
    int scrollMax() const;
    bool scrollEnabled() const { return scrollMax() > 0; }
    void setTopRow(int top);  // the scroll bar moved; the cursor keeps its place in the window

    void down();  // Down key, and after typing a code
    void up();    // Up key and "8"
    // A left click at y (view coordinates) with the given row height.
    void click(int y, int rowHeight);

private:
    int rows_ = 16;
    int visible_ = 16;
    int top_ = 0;
    int offset_ = 0;
};

// A key typed in the Truth Table view: "X"/"x", "1", "0" and blank set the cursor row and move
// down, "8" moves up. Returns true when the key was one of these.
bool typeTruthKey(TTruthTable& table, TruthCursor& cursor, char key);

// ---- The Truth Table view -----------------------------------------------------------------------

struct TruthViewLayout {
    int rowHeight = 0;    // text height of "H" in 14-point bold Times New Roman, plus 1
    int visibleRows = 0;  // (client height - 90) / row height, at least 1
};

TruthViewLayout truthViewLayout(corvessa::Canvas& canvas, int clientHeight);

// PaintTruth: draws the visible rows onto a white page of the given size. The cursor frame is
// drawn when showCursor is set (the window blinks it).
void paintTruth(corvessa::Canvas& canvas, const TTruthTable& table, const TruthCursor& cursor, int width,
                int height, bool showCursor);

}  // namespace pelicor

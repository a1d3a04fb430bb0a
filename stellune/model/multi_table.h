#pragma once
// The multi-output truth table of the minimiser front end: up to 12 inputs and 8 outputs, its PLA
// file (writer and reader), the import of a single-output truth-table file and the eleven fills.
// Qt-free; the workspace shows the messages these return.

#include "common/model/random_source.h"
#include "common/model/text_reader.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace stellune {

inline constexpr int kMultiRows = 4096;
inline constexpr int kMaxMultiInputs = 12;
inline constexpr int kMaxMultiOutputs = 8;

inline constexpr const char* kModifyOutputsQuestion = "Do you wish to modify the outputs?";
inline constexpr const char* kTrtImportNote =
    "Note: TruthTable will be loaded and converted to the PLA standard.\r"
    "       File will need to be saved to a new *.pla name";

// Truth table of the workspace. Input 1 (A) is bit 0 of the row number; values are 0, 1 and 3.
struct MultiTruthTable {
    MultiTruthTable();

    int inputCount = 4;
    int outputCount = 1;
    int rowCount = 16;
    std::array<char, kMaxMultiInputs> inputNames{};    // "A".."L"
    std::array<char, kMaxMultiOutputs> outputNames{};  // "Z", "Y", "X", "W", "V", "U", "T", "S"
    std::vector<std::uint8_t> values;                  // 8 x 4096, output-major
    std::string fileName;
    bool modified = false;

    // Output 1..8, row 0..4095.
    std::uint8_t value(int output, int row) const { return values[index(output, row)]; }
    void setValue(int output, int row, std::uint8_t v) { values[index(output, row)] = v; }

    void clearTruth();  // ClearTruth: every value 0
    void initTruth() { rowCount = 1 << inputCount; }
    // Some output 1..M has a 1 in a row 0..2^n-1.
    bool hasHigh() const;

private:
    static std::size_t index(int output, int row) {
        return static_cast<std::size_t>(output - 1) * kMultiRows + static_cast<std::size_t>(row);
    }
};

// SaveFile's text: the full table as PLA lines, CR LF after each.
std::string multiPlaText(const MultiTruthTable& table);
// SaveFile to a file: "" on success (and the modified flag cleared), else the error box text.
std::string saveMultiPla(MultiTruthTable& table, const std::string& path);

// The table read, or the error box text and what the reader left of the table before it.
using MultiReadResult = corvessa::ReaderResult<MultiTruthTable>;

// FileOpen over the table the workspace held before (the caller keeps the path as the file name).
// On an error the table has 4 inputs and 1 output, and the values read so far stay. The table is
// re-initialised and its modified flag cleared in every case but a file that cannot be read, which
// leaves the table as it was.
MultiReadResult openMultiPla(MultiTruthTable before, const std::string& path, const std::string& bytes);
MultiReadResult openMultiPlaFile(MultiTruthTable before, const std::string& path);

// FileOpenTRT over the table the workspace held before: imports a single-output truth-table file
// (up to 12 inputs) into output 1 and clears the file name, also when the file cannot be read. On
// an error the table has 4 inputs and 1 output and its values stay. The caller shows kTrtImportNote
// first.
MultiReadResult importTruthFile(MultiTruthTable before, const std::string& path, const std::string& bytes);
MultiReadResult importTruthFileFromDisk(MultiTruthTable before, const std::string& path);

enum class MultiFill {
    Zeros = 1,
    Ones = 2,
    DontCares = 3,
    Random = 4,
    RandomX = 5,
    Alternate = 6,
    ZeroAll = 7,
    OneAll = 8,
    DontCareAll = 9,
    RandomAll = 10,
    RandomXAll = 11
};

// mnFillClick: Tags 1..6 write the current output column (1..8), 7..11 all eight, over all 4096
// rows; sets the modified flag. The caller asks kModifyOutputsQuestion first when modified, then
// moves the cell cursor to output 1, row 0 and discards a minimised result.
void fillMultiTable(MultiTruthTable& table, MultiFill fill, int currentOutput,
                    corvessa::RandomSource& random);

}  // namespace stellune

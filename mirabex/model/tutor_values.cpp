/*
 * Keeps the sixteen output values of a four-input table as codes 0, 1 and 3, and converts them to
 * and from text, random draws and truth-table files. TableEntry moves a clamped cursor over rows
 * 0..15 and writes typed values into the TutorValues the caller passes in. Each file failure
 * returns the values given as before, with a message.
 */
#include "mirabex/model/tutor_values.h"

#include "common/model/line_file.h"
#include "pelicor/core/truth_table.h"

#include <algorithm>
#include <bit>

namespace mirabex {

int onesCount(int row) {
    // Only the low four bits count: row 13 (1101) gives 3.
    return std::popcount(static_cast<unsigned>(row) & 0xFu);
}

std::string valueText(std::uint8_t value) {
    // Any code other than 0 and 1 reads as "X".
    return value == kLow ? "0" : value == kHigh ? "1" : "X";
}

TutorValues randomTutorValues(corvessa::RandomSource& random) {
    TutorValues v{};
    for (auto& value : v) {
        int d = random.below(4);
        // A 3 from the first draw is kept as it is, since kDontCare is 3.
        if (d == 2) d = random.below(2);
        value = static_cast<std::uint8_t>(d);
    }
    return v;
}

TutorValues randomQuizValues(corvessa::RandomSource& random) {
    TutorValues v{};
    for (auto& value : v) {
        const int d = random.below(3);
        value = static_cast<std::uint8_t>(d == 2 ? kDontCare : d);
    }
    return v;
}

bool valuesFromCodes(const std::string& codes, TutorValues& values) {
    // A wrong length leaves values untouched. 'X' reads as a don't care, so text from valuesCodes
    // comes back unchanged.
    if (codes.size() != kRows) return false;
    for (std::size_t r = 0; r < kRows; ++r)
        values[r] = codes[r] == '0' ? kLow : codes[r] == '1' ? kHigh : kDontCare;
    return true;
}

std::string valuesCodes(const TutorValues& values) {
    std::string s;
    for (const auto v : values) s += valueText(v);
    return s;
}

void TableEntry::setCursorRow(int row) {
    cursor_ = std::clamp(row, 0, kRows - 1);
}

bool TableEntry::typeChar(char c, TutorValues& values) {
    auto& value = values[static_cast<std::size_t>(cursor_)];
    switch (c) {
        case 'X':
        case 'x':
            value = kDontCare;
            break;
        case '1':
            value = kHigh;
            break;
        case '0':
            value = kLow;
            break;
        case ' ':
            // The space bar turns 1 into 0, and turns 0 or a don't care into 1.
            value = value == kHigh ? kLow : kHigh;
            break;
        case '2':
            break;
        case '8':
            up();
            return true;
        // Unknown keys neither change the value nor move the cursor. Every accepted key but '8'
        // then moves down, staying on row 15 at the bottom.
        default:
            return false;
    }
    down();
    return true;
}

void TableEntry::up() {
    setCursorRow(cursor_ - 1);
}

void TableEntry::down() {
    setCursorRow(cursor_ + 1);
}

void TableEntry::click(int y, int lineHeight) {
    // div truncates toward zero, as the row rule was written.
    setCursorRow((y - 5) / std::max(1, lineHeight) - 2);
}

std::string couldNotBeAssignedMessage(const std::string& path) {
    return "File " + path + " Could not be assigned.";
}

corvessa::ReaderResult<TutorValues> parseTutorFile(const TutorValues& before, const std::string& path,
                                                   const std::string& bytes) {
    using Result = corvessa::ReaderResult<TutorValues>;
    // The file's format is the truth table's; the tutors take only its four-input tables.
    const auto table = pelicor::parseTruthFile(pelicor::TTruthTable{}, path, bytes);
    if (!table.ok()) return Result::failure(before, table.message);
    // Any table without exactly four inputs gets the incorrect-format message.
    if (table.document.inputCount != 4)
        return Result::failure(before, corvessa::incorrectFormatMessage(path));
    TutorValues values{};
    for (int r = 0; r < kRows; ++r) {
        const std::uint8_t code = table.document.code(r);
        // Codes other than 0 and 1 become kDontCare.
        values[static_cast<std::size_t>(r)] = code == kLow || code == kHigh ? code : kDontCare;
    }
    return Result::success(values);
}

corvessa::ReaderResult<TutorValues> readTutorFile(const TutorValues& before, const std::string& path) {
    const auto file = corvessa::readFileBytes(path);
    if (!file.ok)
        return corvessa::ReaderResult<TutorValues>::failure(before, couldNotBeAssignedMessage(path));
    return parseTutorFile(before, path, file.bytes);
}

}  // namespace mirabex

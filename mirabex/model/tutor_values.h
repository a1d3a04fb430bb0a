#pragma once
// The four-input table the tutors and the quiz work on: sixteen output values of rows 0..15, how
// they are drawn at random, typed in entry mode and read from a truth-table file.

#include "common/model/random_source.h"
#include "common/model/text_reader.h"

#include <array>
#include <cstdint>
#include <string>

namespace mirabex {

inline constexpr int kRows = 16;
inline constexpr std::uint8_t kLow = 0;
inline constexpr std::uint8_t kHigh = 1;
inline constexpr std::uint8_t kDontCare = 3;

// Values of rows 0..15: 0, 1 or 3 (don't care). Row r has D = bit 3, C = bit 2, B = bit 1, A = bit 0.
using TutorValues = std::array<std::uint8_t, kRows>;

// Bit of variable v (1 = D, 2 = C, 3 = B, 4 = A) in row r.
inline int variableBit(int v, int row) {
    return (row >> (4 - v)) & 1;
}
int onesCount(int row);

// "0", "1" or "X", as the tables and maps show a value.
std::string valueText(std::uint8_t value);

// The tutors' random table: a draw from 0..3, a 2 drawn again from 0..1 (0 and 1 each 3/8, don't
// care 1/4).
TutorValues randomTutorValues(corvessa::RandomSource& random);
// The quiz's question: each value drawn from 0..2, a 2 becoming a don't care (each 1/3).
TutorValues randomQuizValues(corvessa::RandomSource& random);

// Sixteen codes as text: "0" is 0, "1" is 1, any other character a don't care. Nothing unless the
// text holds exactly 16 characters.
bool valuesFromCodes(const std::string& codes, TutorValues& values);
// The values as sixteen characters "0", "1", "X".
std::string valuesCodes(const TutorValues& values);

// Entry mode of the tutors: the row the red marker stands on, and what keys and clicks do to it.
class TableEntry {
public:
    int cursorRow() const { return cursor_; }
    void setCursorRow(int row);
    // A typed character: "X"/"x" don't care, "1", "0", the space bar toggling 1; these and "2" move
    // down, "8" moves up. True when the key was one of them.
    bool typeChar(char c, TutorValues& values);
    void up();
    void down();
    // A left click at y in the picture: row (y - 5) div H - 2, clamped to 0..15.
    void click(int y, int lineHeight);

private:
    int cursor_ = 0;
};

// "File <path> Could not be assigned.": the path does not lead to a readable file.
std::string couldNotBeAssignedMessage(const std::string& path);

// OpenFile of the tutors: a truth-table file of exactly four inputs. The values are the codes of
// rows 0..15 (a code other than 0 and 1 becomes a don't care); on any failure the values before
// stay and the message is the box text.
corvessa::ReaderResult<TutorValues> parseTutorFile(const TutorValues& before, const std::string& path,
                                                   const std::string& bytes);
corvessa::ReaderResult<TutorValues> readTutorFile(const TutorValues& before, const std::string& path);

}  // namespace mirabex

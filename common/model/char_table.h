#pragma once
// The character pickers' table: characters 32..255 in 14 rows of 16 cells, each 32 by 24
// pixels, row by row; which cell a point falls in, and what a click on it does.

#include "common/model/canvas.h"

#include <optional>
#include <string>

namespace corvessa {

inline constexpr int kCharTableColumns = 16;
inline constexpr int kCharTableRows = 14;
inline constexpr int kCharCellWidth = 32;
inline constexpr int kCharCellHeight = 24;
inline constexpr int kCharTableWidth = kCharTableColumns * kCharCellWidth;
inline constexpr int kCharTableHeight = kCharTableRows * kCharCellHeight;
inline constexpr int kFirstTableCode = 32;
inline constexpr int kLastTableCode = 255;

// The cell index (0..223, row by row) under a point given relative to the table's top-left
// corner; none outside the table.
std::optional<int> charCellAt(Point p);
// The character code of a cell, and the cell of a code (none outside 32..255).
int charCodeOfCell(int cell);
std::optional<int> charCellOfCode(int code);
// A cell's rectangle relative to the table's corner.
Rect charCellRect(int cell);
// The code under a point, 0 when the point is not over a cell.
int charCodeAt(Point p);

// The size list of the text picker: index 0..6 stands for 8, 10, ... 20 points.
inline constexpr int kTextSizeCount = 7;
inline int textSizePoints(int sizeIndex) {
    return 8 + 2 * sizeIndex;
}

// Whether a click on the single-character picker's table ends it. With `needsCharacter` (the
// wiring editor's form) only a code above 27 does, so a click that finds no character is ignored.
bool singlePickClickEnds(int code, bool needsCharacter);

// Text of the pickers' edit line: stored as bytes (Windows-1252, or Symbol codes when the
// Symbol font is chosen) and shown as Unicode. Turning what is shown back into bytes takes, in
// Symbol mode, the code whose glyph it is, else a typed character as its own byte; a character
// with no byte becomes '?'.
std::u32string bytesToDisplay(const std::string& bytes, bool symbol);
std::string displayToBytes(const std::u32string& text, bool symbol);

}  // namespace corvessa

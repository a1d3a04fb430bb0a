/*
 * Maps points on the character pickers' table to cells and codes, and converts the pickers' edit
 * line between stored bytes and shown Unicode. A point gives a cell by integer division by the
 * cell size, and a cell gives a code by adding kFirstTableCode. displayToBytes is the reverse of
 * bytesToDisplay: in Symbol mode it looks for the table code whose glyph matches, and otherwise it
 * uses the Windows-1252 byte.
 */
#include "common/model/char_table.h"

#include "common/model/encoding.h"

namespace corvessa {

std::optional<int> charCellAt(Point p) {
    if (p.x < 0 || p.y < 0 || p.x >= kCharTableWidth || p.y >= kCharTableHeight) return std::nullopt;
    // For example, point (70, 50) is row 50/24 = 2 and column 70/32 = 2, so cell 2*16+2 = 34,
    // whose code is 66.
    return (p.y / kCharCellHeight) * kCharTableColumns + p.x / kCharCellWidth;
}

// There is no range check; callers pass a cell from 0 to 223.
int charCodeOfCell(int cell) {
    return kFirstTableCode + cell;
}

std::optional<int> charCellOfCode(int code) {
    if (code < kFirstTableCode || code > kLastTableCode) return std::nullopt;
    return code - kFirstTableCode;
}

Rect charCellRect(int cell) {
    const int x = (cell % kCharTableColumns) * kCharCellWidth;
    const int y = (cell / kCharTableColumns) * kCharCellHeight;
    return {x, y, x + kCharCellWidth, y + kCharCellHeight};
}

int charCodeAt(Point p) {
    const auto cell = charCellAt(p);
    return cell ? charCodeOfCell(*cell) : 0;
}

bool singlePickClickEnds(int code, bool needsCharacter) {
    // charCodeAt gives 0 off the table, so with needsCharacter such a click never ends the picker;
    // without it, every click ends it.
    return !needsCharacter || code > 27;
}

std::u32string bytesToDisplay(const std::string& bytes, bool symbol) {
    std::u32string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out += symbol ? symbolToUnicode(b) : cp1252ToUnicode(b);
    }
    return out;
}

std::string displayToBytes(const std::u32string& text, bool symbol) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (symbol) {
            int found = 0;
            // This is a linear search of codes 32 to 255 for the first whose Symbol glyph equals
            // c. Zero serves as "not found" because no code below 32 is searched.
            for (int code = kFirstTableCode; code <= kLastTableCode && found == 0; ++code)
                if (symbolToUnicode(static_cast<unsigned char>(code)) == c) found = code;
            if (found != 0) {
                out += static_cast<char>(found);
                continue;
            }
        }
        const unsigned char b = unicodeToCp1252(c);
        // A zero from unicodeToCp1252 means there is no byte for the character, so it is written
        // as '?'.
        out += (b == 0) ? '?' : static_cast<char>(b);
    }
    return out;
}

}  // namespace corvessa

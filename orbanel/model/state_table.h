#pragma once
// The state table: its rows (Moore outputs per state, Mealy outputs per link), its drawing in
// the table window and as a picture, and its plain text for batch mode.

#include "common/model/canvas.h"
#include "orbanel/model/machine.h"

#include <string>
#include <vector>

namespace orbanel {

inline constexpr int kTableWindowWidth = 290;
inline constexpr int kTablePictureWidth = 285;

struct TableCell {
    std::string text;
    bool symbol = false;
    friend bool operator==(const TableCell&, const TableCell&) = default;
};

// One row of the table; a state's first row holds its name (and its Moore output).
struct TableRow {
    TableCell present;
    TableCell input;
    TableCell next;
    TableCell output;
    bool firstOfState = false;
    int state = 0;
    friend bool operator==(const TableRow&, const TableRow&) = default;
};

std::vector<TableRow> stateTableRows(const Machine& m);
// One line per row, four tab-separated fields, no heading.
std::string stateTableText(const Machine& m);

// The table window's picture: headings, rules and rows, shifted up by scrollRows x H, with the
// vertical rules running down to height.
void drawStateTable(corvessa::Canvas& canvas, const Machine& m, int scrollRows, int height);
// The table window's scroll range in rows: 0..50, or to the last row when the table is longer, so
// that every state can be reached.
int tableScrollMax(const Machine& m);
// The copy and print picture: 285 pixels wide, round((r + 0.5)H) high.
int tablePictureHeight(corvessa::Canvas& canvas, const Machine& m);
void drawTablePicture(corvessa::Canvas& canvas, const Machine& m);

}  // namespace orbanel

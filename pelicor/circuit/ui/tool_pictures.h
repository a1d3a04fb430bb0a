#pragma once
// The circuit window's tool-bar glyphs: the seven gates in the chosen style (they switch with
// "Display in ANSI &Gates"), move, wire and text; and the mouse cursor of each tool.

#include "common/model/gate_symbols.h"

#include <QCursor>
#include <QPixmap>

namespace pelicor {

// The glyph of a tool button by its Tag (1..11; the select tool's is the shared pointer).
QPixmap circuitToolPicture(int tag, corvessa::GateStyle style);
QCursor circuitToolCursor(int tag);

}  // namespace pelicor

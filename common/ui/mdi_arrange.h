#pragma once
// The "&Window" menu's arrangements of a multi-document frame: tile, cascade, arrange icons.

class QMdiArea;

namespace corvessa {

// "Tile &Horizontally" (true: one above the other) and "Tile &Vertically"; minimised windows stay
// where they are, as the platform tiles.
void tileSubWindows(QMdiArea* area, bool horizontally);
// "&Cascade": the windows stepped by a title bar, each kept large (see corvessa::cascade).
void cascadeSubWindows(QMdiArea* area);
// "Arrange &Icons": minimised windows in a row along the bottom of the client area.
void arrangeIcons(QMdiArea* area);

}  // namespace corvessa

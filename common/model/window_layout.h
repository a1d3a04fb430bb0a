#pragma once
// Rules of the suite's windows that need no toolkit: where "Tile", "Cascade" and "Arrange Icons"
// put the child windows of a multi-document frame, and how file dialogs read the programs' filters.

#include <string>
#include <vector>

namespace corvessa {

// A child window's place inside the frame's client area.
struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// "Tile Horizontally" (one window above the other, each as wide as the client area) and "Tile
// Vertically" (side by side, each as high as the client area), for count windows.
std::vector<WindowRect> tiling(int count, int clientWidth, int clientHeight, bool horizontally);

// "Cascade": each window step pixels (a title bar) right of and below the one before it, all of one
// size: as large as the client area allows for the offsets, but never below two thirds of it (the
// offsets start again at the top left when there are too many windows for that).
std::vector<WindowRect> cascade(int count, int clientWidth, int clientHeight, int step);

// "Arrange Icons": minimised windows of the given sizes in a row along the bottom of the client area,
// from the left.
std::vector<WindowRect> iconRow(const std::vector<WindowRect>& sizes, int clientHeight);

// "Name (*.X)|*.X|All Files (*.*)|*.*", as the programs keep their filters, as the toolkit's
// "Name (*.X);;All Files (*.*)".
std::string dialogNameFilters(const std::string& filter);
// A chosen name without an extension gets the default one, unless such a file exists.
std::string withDefaultExtension(const std::string& path, const std::string& ext, bool exists);

}  // namespace corvessa

#pragma once
// What the main window reads and writes besides the diagram: its settings keys, where it opens and
// what it saves as its bounds, the hint topics, which copy and print commands are enabled, and
// where a printed picture goes on the page.

#include "common/model/canvas.h"
#include "common/model/help_navigator.h"
#include "common/model/ini_file.h"
#include "lintrove/model/diagram.h"

#include <string>

namespace lintrove {

// Section "WirePosition" ("Left", "Top", "Width", "Height"; -1 = absent) and section "Options"
// ("DrawGrid", "ShowHelp") of Quillon.ini.
struct LintroveSettings {
    int left = -1;
    int top = -1;
    int width = -1;
    int height = -1;
    bool drawGrid = true;
    bool showHelp = true;
    static LintroveSettings read(const corvessa::IniFile& ini);
    void write(corvessa::IniFile& ini) const;
};

struct WindowBounds {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const WindowBounds&, const WindowBounds&) = default;
};

// Where the window opens on a screen of that size: 640 by 480 (800 wide on a screen wider than
// 790, 600 high on one taller than 550), centred; then the remembered bounds when all four are
// present and the window fits the screen with them.
WindowBounds startBounds(int screenWidth, int screenHeight, const LintroveSettings& s);
// What is written when the window closes: its bounds, or 10, 10, 100 by 100 when it fills the
// screen.
WindowBounds closingBounds(const WindowBounds& window, int screenWidth, int screenHeight, bool maximized);

// The hint window's twenty topics.
corvessa::HintTopicTable lintroveHintTopics();
// Topic 1 shows a wiring diagram across the window, above its one-space text.
inline constexpr corvessa::Rect kHintDiagramPlace{4, 3, corvessa::kHintWidth - 4, 110};

// "&Copy Circuit as Bitmap" and "&Copy Circuit as &Metafile": the picture exceeds 9 pixels each way
// and the diagram holds a chip, component, terminal or text. "&Print...": a chip and the size.
bool canCopyPicture(const Diagram& d, int width, int height);
bool canPrintPicture(const Diagram& d, int width, int height);

// The printed picture: 76 % of the page width wide, 12 % of the page width from the left edge and
// 10 printer pixels from the top, keeping its proportions.
corvessa::Rect printPlacement(int pageWidth, int pictureWidth, int pictureHeight);

// OK is refused while a text holds a character the file's code page cannot keep (a character typed
// from another script): the message names it (UTF-8).
std::string unkeptCharacterMessage(const std::string& character);

}  // namespace lintrove

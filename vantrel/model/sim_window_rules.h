#pragma once
// Rules of the simulator's windows that need no toolkit: the settings keys, which commands are
// enabled, the captions, the device items' captions and hints, and where the timing window goes.
// The windows only apply them.

#include "common/model/ini_file.h"
#include "vantrel/model/circuit.h"

#include <string>

namespace vantrel {

class SimDocument;

// Quillon.ini: "Options" "DrawGrid" (on) and "ShowNames" (off); "OutVals" "AutoName" (off) and
// "ShowName" (on).
struct VantrelSettings {
    bool drawGrid = true;
    bool showGateNumbers = false;
    bool autoName = false;
    bool showOutputNames = true;
    static VantrelSettings read(const corvessa::IniFile& ini);
    void write(corvessa::IniFile& ini) const;
    friend bool operator==(const VantrelSettings&, const VantrelSettings&) = default;
};

// What is enabled, by the circuit and the run.
struct CommandEnabling {
    // "&Save", "Save &As...", "&Print" and "&Copy Circuit Image": only with a circuit.
    bool save = false;
    bool print = false;
    bool copy = false;
    bool undo = false;
    // The delete button and "&Delete Selected Item": while something is selected.
    bool remove = false;
    // While running: the tool bar, the "&Component", "&File", "&Edit", "&Options" and "&Help"
    // menus and the run window's device buttons are disabled; so are "&Test Circuit" and
    // "&View LOG File ..." (the log is being written).
    bool menus = true;
    bool tools = true;
    bool deviceButtons = true;
    bool testCircuit = true;
    bool viewLog = true;
    friend bool operator==(const CommandEnabling&, const CommandEnabling&) = default;
};
CommandEnabling commandEnabling(const SimDocument& doc, bool running, bool selected);

// "Simulation Timing: " and the file name.
std::string timingCaption(const std::string& fileName);
// "Simulation: " and the tick number while running, "Simulation: " otherwise.
std::string runCaption(int tick, bool running);
// The start button's text.
inline constexpr const char* kStartSimulation = "Start Simulation";
inline constexpr const char* kStopSimulation = "Stop Simulation";
inline constexpr const char* kHideMenuOptions = "Hide Menu Options";
inline constexpr const char* kShowMenuOptions = "Show Menu Options";

// The "&Component" menu's item and the run window's hint of a device.
const char* deviceMenuCaption(Device d);
const char* deviceHint(Device d);
inline constexpr const char* k5VMenuCaption = "&5V Supply Input";
inline constexpr const char* k0VMenuCaption = "&0V Gnd  Input";
inline constexpr const char* k5VHint = "5V Supply Input";
inline constexpr const char* k0VHint = "0V Gnd Input";

// The timing window goes to the right edge of the screen area, at its top.
struct WindowPlace {
    int x = 0, y = 0;
};
WindowPlace timingWindowPlace(int screenLeft, int screenTop, int screenWidth, int frameWidth);

// A main window whose frame covers the screen area (the start size leaves a pixel on each side)
// is shrunk to 10, 10, 100 x 100 as it closes, so that it does not open again over the whole
// screen; the window's smallest size still holds.
struct WindowBox {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const WindowBox&, const WindowBox&) = default;
};
inline constexpr WindowBox kClosedWindowBox{10, 10, 100, 100};
bool shrinkOnClose(const WindowBox& frame, const WindowBox& screen, bool maximized);

}  // namespace vantrel

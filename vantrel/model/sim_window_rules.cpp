/*
 * Holds the main window's small rules: reading and writing the display options in an INI file,
 * which commands are enabled, the window captions, the device menu texts and hints, where the
 * timing window goes, and when the main window shrinks on close. Apart from the INI access, each
 * function uses only its arguments.
 */
#include "vantrel/model/sim_window_rules.h"

#include "vantrel/model/sim_document.h"

namespace vantrel {

VantrelSettings VantrelSettings::read(const corvessa::IniFile& ini) {
    VantrelSettings s;
    // Missing keys fall back to grid on, gate numbers off, auto-name off and output names on;
    // showGateNumbers is stored under the key ShowNames.
    s.drawGrid = ini.readBool("Options", "DrawGrid", true);
    s.showGateNumbers = ini.readBool("Options", "ShowNames", false);
    s.autoName = ini.readBool("OutVals", "AutoName", false);
    s.showOutputNames = ini.readBool("OutVals", "ShowName", true);
    return s;
}

void VantrelSettings::write(corvessa::IniFile& ini) const {
    ini.writeBool("Options", "DrawGrid", drawGrid);
    ini.writeBool("Options", "ShowNames", showGateNumbers);
    ini.writeBool("OutVals", "AutoName", autoName);
    ini.writeBool("OutVals", "ShowName", showOutputNames);
}

CommandEnabling commandEnabling(const SimDocument& doc, bool running, bool selected) {
    CommandEnabling e;
    // Save, print and copy depend only on the circuit having content, so they stay on during a
    // run. Undo, delete and every other command are off while running.
    const bool circuit = !doc.circuit().empty();
    e.save = e.print = e.copy = circuit;
    e.undo = doc.canUndo() && !running;
    e.remove = selected && !running;
    e.menus = e.tools = e.deviceButtons = e.testCircuit = e.viewLog = !running;
    return e;
}

std::string timingCaption(const std::string& fileName) {
    return "Simulation Timing: " + fileName;
}

std::string runCaption(int tick, bool running) {
    // The tick number is appended only while running.
    return running ? "Simulation: " + std::to_string(tick) : "Simulation: ";
}

// The & marks the menu's accelerator letter. A value outside the enum gets an empty caption.
const char* deviceMenuCaption(Device d) {
    switch (d) {
        case Device::Clock:
            return "&Clock Input ...";
        case Device::HexDisplay:
            return "&Hex Display Output ...";
        case Device::Sound:
            return "&Sound Output ...";
        case Device::Counter:
            return "Counter &4 Bit ...";
        case Device::Encoder:
            return "&Encoder 8 or 16 Bit ...";
        case Device::Mux:
            return "&Multiplexer 8:1 ...";
        case Device::Demux:
            return "&De-multiplexer 1:8 ...";
        case Device::Random:
            return "&Random Input ...";
        case Device::PortInput:
            return "Port &Input ...";
        case Device::PortOutput:
            return "Port &Output ...";
    }
    return "";
}

const char* deviceHint(Device d) {
    switch (d) {
        case Device::Clock:
            return "Clock Input";
        case Device::HexDisplay:
            return "Hex Display Output";
        case Device::Sound:
            return "Sound Output";
        case Device::Counter:
            return "Counter 4 Bit";
        case Device::Encoder:
            return "Encoder 8 or 16 Bit";
        case Device::Mux:
            return "Multiplexer 8:1";
        case Device::Demux:
            return "De-multiplexer 1:8";
        case Device::Random:
            return "Random Input";
        case Device::PortInput:
            return "Port Input";
        case Device::PortOutput:
            return "Port Output";
    }
    return "";
}

WindowPlace timingWindowPlace(int screenLeft, int screenTop, int screenWidth, int frameWidth) {
    // Right-aligns the timing window's frame with the screen's right edge, at the screen top. For
    // example, left 0, width 1920 and frame 400 give x 1520.
    return {screenLeft + screenWidth - frameWidth, screenTop};
}

bool shrinkOnClose(const WindowBox& frame, const WindowBox& screen, bool maximized) {
    // A frame within 2 pixels of the screen size on both axes counts as filling it. On a 1024 by
    // 768 screen, a 1022 by 766 frame qualifies.
    return maximized || (frame.width >= screen.width - 2 && frame.height >= screen.height - 2);
}

}  // namespace vantrel

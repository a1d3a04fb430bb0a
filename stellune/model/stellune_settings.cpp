/*
 * Reads and writes the window frame, the time-out and the help flag through the ini file, and
 * turns the saved frame into the window's first frame. A saved -1, the default for a missing key,
 * counts as absent.
 */
#include "stellune/model/stellune_settings.h"

#include "common/model/program_run.h"
#include "common/model/text_reader.h"

#include <limits>

namespace stellune {

StelluneSettings StelluneSettings::read(const corvessa::IniFile& ini) {
    StelluneSettings s;
    s.left = ini.readInt("Espresso", "Left", -1);
    s.top = ini.readInt("Espresso", "Top", -1);
    s.width = ini.readInt("Espresso", "Width", -1);
    s.height = ini.readInt("Espresso", "Height", -1);
    s.timeOut = ini.readInt("Espresso", "TimeOut", corvessa::minimiser::kDefaultTimeOut);
    s.showHelp = ini.readBool("Options", "ShowHelp", true);
    return s;
}

void StelluneSettings::write(corvessa::IniFile& ini) const {
    ini.writeInt("Espresso", "Left", left);
    ini.writeInt("Espresso", "Top", top);
    ini.writeInt("Espresso", "Width", width);
    ini.writeInt("Espresso", "Height", height);
    ini.writeInt("Espresso", "TimeOut", timeOut);
    ini.writeBool("Options", "ShowHelp", showHelp);
}

corvessa::Rect initialWindowRect(const corvessa::Rect& screen, const StelluneSettings& s) {
    const int sw = screen.width();
    const int sh = screen.height();
    const bool large = sw >= 791 && sh >= 551;
    int width = large ? 800 : 640;
    int height = large ? 600 : 480;
    if (s.width >= kMinWindowWidth && s.width <= sw) width = s.width;
    if (s.height >= kMinWindowHeight && s.height <= sh) height = s.height;
    // With nothing saved, a 1024 x 768 screen at 0,0 gives an 800 x 600 frame at 112,84. A saved
    // Left or Top counts from the screen's corner.
    int left = screen.left + (sw - width) / 2;
    int top = screen.top + (sh - height) / 2;
    if (s.left >= 0 && s.left < sw) left = screen.left + s.left;
    if (s.top >= 0 && s.top < sh) top = screen.top + s.top;
    return {left, top, left + width, top + height};
}

int parseTimeOut(const std::string& text) {
    const auto value = corvessa::parseDecimal(text);
    // Text that is no number, or a number outside int, falls back to the default. Zero and
    // negative numbers are returned as they are.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return corvessa::minimiser::kDefaultTimeOut;
    return static_cast<int>(*value);
}

}  // namespace stellune

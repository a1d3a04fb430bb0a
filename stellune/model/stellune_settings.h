#pragma once
// The workspace's settings keys (section "Espresso": window place and size, the minimiser's
// time-out; section "Options": "ShowHelp"), the window's first place and size, and the answer of
// the time-out box. Qt-free.

#include "common/model/canvas.h"
#include "common/model/ini_file.h"

#include <string>

namespace stellune {

inline constexpr const char* kTimeOutTitle = "Enter Time out Period";
inline constexpr const char* kTimeOutPrompt = "Time (sec) = ";
inline constexpr int kMinWindowWidth = 639;
inline constexpr int kMinWindowHeight = 479;

struct StelluneSettings {
    int left = -1;
    int top = -1;
    int width = -1;
    int height = -1;
    int timeOut = 90;
    bool showHelp = true;

    static StelluneSettings read(const corvessa::IniFile& ini);
    void write(corvessa::IniFile& ini) const;
};

// The window's frame when created: 800 x 600 on a screen of at least 791 x 551, else 640 x 480,
// centred on the screen's area; each of the kept Left, Top, Width and Height replaces its part
// when it is present and lies within the screen.
corvessa::Rect initialWindowRect(const corvessa::Rect& screen, const StelluneSettings& settings);

// "Set Calculation &Time-Out Period ...": the answer as an integer, 90 for any other text.
int parseTimeOut(const std::string& text);

}  // namespace stellune

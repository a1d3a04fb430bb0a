#pragma once
// The shared settings file as a window reads and writes it: loaded when the main window is created,
// saved when it closes. A save that fails says so in a warning box instead of losing the settings
// silently.

#include "common/model/ini_file.h"

class QWidget;

namespace corvessa {

// Quillon.ini as it is on disk now (a missing file is an empty one).
IniFile loadSettings();
// Writes this program's keys into the file; on failure shows "The settings could not be saved to
// <path>:" and the reason, and returns false.
bool saveSettings(IniFile& ini, QWidget* parent);

}  // namespace corvessa

/*
 * Loads the settings file from the path startup chooses and saves it back, turning a failed save's
 * error text into a warning box.
 */
#include "common/ui/settings.h"

#include "common/ui/messages.h"
#include "common/ui/startup.h"

namespace corvessa {

IniFile loadSettings() {
    IniFile ini(settingsFilePath().toStdString());
    ini.load();
    return ini;
}

bool saveSettings(IniFile& ini, QWidget* parent) {
    const std::string error = ini.save();
    if (error.empty()) return true;
    showWarning(parent, "The settings could not be saved to " + ini.path() + ":\r" + error);
    return false;
}

}  // namespace corvessa

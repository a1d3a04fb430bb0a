#pragma once
// The suite's programs and what the start-up protocol knows of each: executable, the
// single-instance name, the application title, help file, splash and the forms created at start.

#include <string>
#include <vector>

namespace corvessa {

enum class ProgramId { Pelicor, Vantrel, Mirabex, Stellune, Lintrove, Orbanel };

struct ProgramInfo {
    ProgramId id;
    std::string executable;  // lower-case executable name on this platform
    std::string mutexName;   // names the single-instance socket
    std::string appTitle;    // application title
    std::string helpFile;    // "" when the program sets none at start
    bool splash;
    std::vector<std::string> forms;  // created at start, in order; the first is the main window
    std::string summary;             // the launcher's line on what the program is for
};

const std::vector<ProgramInfo>& programTable();
const ProgramInfo& programInfo(ProgramId id);

// The launcher: its window title (the name the programs look for) and executable.
inline constexpr const char* kLauncherTitle = "Corvessa";
inline constexpr const char* kLauncherExecutable = "tessaly";
// The launcher's option that starts a program of the suite once its window is up:
// "--then PROGRAM [DOCUMENT]" (a program started without the launcher keeps its document so).
inline constexpr const char* kLauncherThenOption = "--then";

// The animation player started by the "Play" items of the help menus.
inline constexpr const char* kAnimationPlayer = "Flickon.exe";
enum class AnimationFailure { Corrupted, NotFound, NotLoaded, Other };
std::string animationPlayerMessage(AnimationFailure failure);

}  // namespace corvessa

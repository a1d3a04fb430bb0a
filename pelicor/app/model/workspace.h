#pragma once
// The Evaluator main window's rules that need no toolkit: its caption and settings, what "&Open..."
// does with a file by its extension, and the videos of the "Play" items.

#include "common/model/ini_file.h"
#include "pelicor/views/model/document_kind.h"

#include <string>

namespace pelicor {

inline constexpr const char* kMainCaption = "Boolean Evaluator";
inline constexpr const char* kOpenTitle = "Load Circuit, Equation File, or Truth Table";
inline constexpr const char* kOpenFilter =
    "Boolean Files (*.CIR,*.EQU,*.TRT) |*.CIR;*.EQU;*.TRT|Circuit Files (*.CIR)|*.CIR|Equation Files "
    "(*.EQU)|*.EQU|Truth Table Files (*.TRT)|*.TRT|PLA Files (*.PLA)|*.PLA|All Files (*.*)|*.*";
inline constexpr const char* kPlaOpenNote =
    "Note: PLA file will be loaded and converted to a Corvessa TruthTable.\r      File will need to be saved "
    "to "
    "a new *.TRT name";
inline constexpr const char* kSelectCaption = "Select the Pelicor Operation";

// What "&Open..." does with a path: the window it opens, or the error box.
struct OpenPlan {
    enum class Action { Circuit, Equation, TruthTable, ImportPla, Unknown };
    Action action = Action::Unknown;
    std::string caption;  // the new window's caption ("Circuit: " + path ...)
    std::string note;     // shown first (the PLA note), OK only
    std::string error;    // Unknown: "Unknown file type: " + path
};
// The extension, compared in upper case, decides.
OpenPlan planOpen(const std::string& path);

// The three keys of section "Options".
struct PelicorSettings {
    bool showHelp = true;
    bool drawGrid = true;
    bool maxWindows = false;
    static PelicorSettings read(const corvessa::IniFile& ini);
    void write(corvessa::IniFile& ini) const;
};

// The video of a "Play" item of "&Help" by its Tag 1..4; "" for any other tag.
std::string animationVideo(int tag);

// The title lines of the about box and the splash.
inline constexpr const char* kAboutTitle = "Pelicor";
inline constexpr const char* kAboutLines =
    "Boolean Evaluator\rCircuits, equations, truth tables,\rKarnaugh maps and multiplexers";

}  // namespace pelicor

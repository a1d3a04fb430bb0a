/*
 * Works out from a path's extension which document window "&Open..." makes, along with its
 * caption, the PLA note or the error text. It also reads and writes the three "Options" keys
 * through an IniFile and gives the video name for each "Play" tag. planOpen compares against
 * upperExtension's result, so ".pla", ".Pla" and ".PLA" all take the same branch.
 */
#include "pelicor/app/model/workspace.h"

#include <algorithm>

namespace pelicor {

namespace {

// Returns the text from the last dot on, dot included, with ASCII letters upper-cased; it returns
// "" when there is no dot or the last dot belongs to a directory name. For example, "/x.d/file"
// has its dot before the last slash and gives "", while "/x/b.pla" gives ".PLA".
std::string upperExtension(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); });
    return ext;
}

}  // namespace

OpenPlan planOpen(const std::string& path) {
    OpenPlan plan;
    const std::string ext = upperExtension(path);
    if (ext == ".CIR") {
        plan.action = OpenPlan::Action::Circuit;
        plan.caption = captionPrefix(DocumentKind::Circuit) + path;
    } else if (ext == ".EQU") {
        plan.action = OpenPlan::Action::Equation;
        plan.caption = captionPrefix(DocumentKind::Equation) + path;
    } else if (ext == ".TRT") {
        plan.action = OpenPlan::Action::TruthTable;
        plan.caption = captionPrefix(DocumentKind::TruthTable) + path;
    } else if (ext == ".PLA") {
        plan.action = OpenPlan::Action::ImportPla;
        plan.caption = captionPrefix(DocumentKind::TruthTable) + path;
        // A PLA file opens as a truth table, so it takes the truth-table caption prefix and adds
        // the note that is shown before the window.
        plan.note = kPlaOpenNote;
    } else {
        // Only error is set here; action stays Unknown and caption stays empty.
        plan.error = "Unknown file type: " + path;
    }
    return plan;
}

PelicorSettings PelicorSettings::read(const corvessa::IniFile& ini) {
    PelicorSettings s;
    // A missing key falls back to the same value the struct's initialiser gives it.
    s.showHelp = ini.readBool("Options", "ShowHelp", true);
    s.drawGrid = ini.readBool("Options", "DrawGrid", true);
    s.maxWindows = ini.readBool("Options", "MaxWindows", false);
    return s;
}

void PelicorSettings::write(corvessa::IniFile& ini) const {
    ini.writeBool("Options", "ShowHelp", showHelp);
    ini.writeBool("Options", "DrawGrid", drawGrid);
    ini.writeBool("Options", "MaxWindows", maxWindows);
}

std::string animationVideo(int tag) {
    switch (tag) {
        case 1:
            return "Circuit.avi";
        case 2:
            return "Equation.avi";
        case 3:
            return "TruthTable.avi";
        case 4:
            return "DigiTrace.avi";
        default:
            return {};
    }
}

}  // namespace pelicor

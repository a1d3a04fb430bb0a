#include "common/model/program_table.h"

namespace corvessa {

const std::vector<ProgramInfo>& programTable() {
    static const std::vector<ProgramInfo> table = {
        {ProgramId::Pelicor,
         "pelicor",
         "Pelicor83",
         "Pelicor",
         "Pelicor.hlp",
         true,
         {"TBoolMain", "THelpWin", "TVarNumDlg"},
         "Boolean Evaluator: gate circuits, equations, truth tables, Karnaugh maps and multiplexers"},
        {ProgramId::Vantrel,
         "vantrel",
         "Vantrel83",
         "Digital Simulator",
         "Vantrel.hlp",
         true,
         {"TTraceWin", "TSimRunWin", "TTimingWin"},
         "Digital Simulator: sequential circuits run one gate delay per tick"},
        {ProgramId::Mirabex,
         "mirabex",
         "Mirabex83",
         "Karnaugh Map and Quine-McCluskey Tutor",
         "",
         false,
         {"TStartUpDlg", "THelpWin"},
         "Karnaugh Map and Quine-McCluskey Tutor: both methods step by step, and a quiz"},
        {ProgramId::Stellune,
         "stellune",
         "Stellune83",
         "Stellune",
         "STELLUNE.HLP",
         false,
         {"TMainWin", "THelpWin"},
         "Multi-output minimiser: truth tables of up to 12 inputs and 8 outputs as PLA files"},
        {ProgramId::Lintrove,
         "lintrove",
         "Lintrove83",
         "Wiring Diagram",
         "Lintrove.hlp",
         false,
         {"TMainWin", "TSelCompDLG", "TSelChipDLG", "TStrgInDlg", "THelpWin"},
         "Wiring Diagram editor: breadboard layouts of chips, components and wires"},
        {ProgramId::Orbanel,
         "orbanel",
         "Orbanel83",
         "State Machines",
         "",
         false,
         {"TStateWin", "TNewStateDlg", "TStateInputDlg", "TLinkInputDlg", "TRunDialog", "TCharWin",
          "TEnterStrDlg", "THelpWin", "TSelectDLG"},
         "Finite State Machines: Moore and Mealy diagrams, state tables and runs"},
    };
    return table;
}

const ProgramInfo& programInfo(ProgramId id) {
    for (const auto& p : programTable())
        if (p.id == id) return p;
    return programTable().front();
}

std::string animationPlayerMessage(AnimationFailure failure) {
    switch (failure) {
        case AnimationFailure::Corrupted:
            return "Animation Player \"Flickon.exe\" is corrupted.";
        case AnimationFailure::NotFound:
            return "Animation Player \"Flickon.exe\" NOT found.";
        case AnimationFailure::NotLoaded:
            return "Animation Player \"Flickon.exe\" could NOT be loaded.";
        case AnimationFailure::Other:
            break;
    }
    return "Animation Player \"Flickon.exe\" has error.";
}

}  // namespace corvessa

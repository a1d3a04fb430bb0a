#include "pelicor/views/model/equation_window.h"

namespace pelicor {

std::string equationCaption(const corvessa::DocumentState& document) {
    return kEquationCaptionPrefix + document.name();
}

EquationSaveAction equationSaveAction(const corvessa::DocumentState& document, const std::string& text) {
    if (!document.modified() || text.empty()) return EquationSaveAction::Nothing;
    if (document.name().starts_with("Noname")) return EquationSaveAction::SaveAs;
    return EquationSaveAction::Write;
}

std::string equationClosePrompt(const corvessa::DocumentState& document) {
    return "File is not Saved.\rDo you wish to Save Changes to '" + document.name() + "'?";
}

}  // namespace pelicor

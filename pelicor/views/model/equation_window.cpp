/*
 * Derives the equation window's caption, Save action, close question and Edit menu state from its
 * document state. It also builds what the window hands to the K-map, multiplexer and circuit
 * diagram windows. The function hand-overs go through evaluateEquation, the diagram hand-over
 * through checkEquation. When that step fails, the result carries an error message in place of the
 * data.
 */
#include "pelicor/views/model/equation_window.h"

namespace pelicor {

std::string equationCaption(const corvessa::DocumentState& document) {
    return kEquationCaptionPrefix + document.name();
}

EquationSaveAction equationSaveAction(const corvessa::DocumentState& document, const std::string& text) {
    // Empty text is never saved, even when the document is marked modified.
    if (!document.modified() || text.empty()) return EquationSaveAction::Nothing;
    if (document.name().starts_with("Noname")) return EquationSaveAction::SaveAs;
    return EquationSaveAction::Write;
}

std::string equationClosePrompt(const corvessa::DocumentState& document) {
    return "File is not Saved.\rDo you wish to Save Changes to '" + document.name() + "'?";
}

bool modifiedAfterChange(bool modified, const std::string& text) {
    return modified || !text.empty();
}

EquationEditItems equationEditItems(bool canUndo, bool hasSelection, bool clipboardHasText) {
    // The values follow the field order undo, cut, copy, paste, clearAll; cut, copy and clear all
    // depend only on the selection.
    return {canUndo, hasSelection, hasSelection, clipboardHasText, hasSelection};
}

EquationFunction kmapHandOver(const EquationDocument& doc, const std::string& fileName) {
    EquationFunction out;
    const EquationEvaluation eval = evaluateEquation(doc.text, doc.names);
    // On failure only the error is set, and the function keeps its defaults.
    if (!eval.ok) {
        out.error = eval.error;
        return out;
    }
    FunctionHandOver& f = out.function;
    f.source = fileName;
    f.values = eval.outputs;
    f.inputNames = doc.names.substr(0, 4);
    // A names string shorter than five characters gives output 'Z', as the drawing does.
    f.outputName = doc.names.size() >= 5 ? doc.names[4] : 'Z';
    f.inputCount = eval.inputCount();
    return out;
}

EquationFunction multiplexerHandOver(const EquationDocument& doc, const std::string& fileName) {
    EquationFunction out = kmapHandOver(doc, fileName);
    // Only the input count changes: the values stay the output string the evaluation gave.
    out.function.inputCount = 4;
    return out;
}

EquationDiagram diagramHandOver(const EquationDocument& doc, const std::string& fileName, int displayWidth) {
    EquationDiagram out;
    const EquationCheck check = checkEquation(doc.text, doc.names);
    if (!check.ok()) {
        // Any checker failure gives the one fixed message, not the checker's own.
        out.error = kEquationHasErrors;
        return out;
    }
    out.diagram = {fileName, check.postfix, doc.text, doc.names, displayWidth};
    return out;
}

}  // namespace pelicor

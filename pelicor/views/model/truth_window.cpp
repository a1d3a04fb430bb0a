/*
 * Derives the truth-table window's new file name, caption and save rule from the table's document
 * state, and packs the table for the K-Map and MUX hand-over.
 */
#include "pelicor/views/model/truth_window.h"

#include <optional>

namespace pelicor {

std::string newTruthFileName(int documentCounter) {
    return corvessa::DocumentState::untitledName(
        ".TRT", documentCounter >= 100 ? std::nullopt : std::optional<int>(documentCounter));
}

std::string truthWindowCaption(const TTruthTable& table) {
    // "Truth Table: " stays whole when the table has no name (after a PLA import).
    return "Truth Table: " + table.document.name();
}

bool truthNeedsSaveAs(const TTruthTable& table) {
    const std::string& name = table.document.name();
    // Save goes through Save As when the name is empty or when the document state takes it for an
    // untitled name.
    return name.empty() || corvessa::DocumentState::looksUntitled(name);
}

FunctionHandOver truthHandOver(const TTruthTable& table) {
    FunctionHandOver f;
    f.source = table.document.name();
    // The values, input names and output name come straight from the table's own accessors.
    f.values = table.outputString();
    f.inputNames = table.inputNames4();
    f.outputName = table.outputName();
    f.inputCount = table.inputCount;
    return f;
}

}  // namespace pelicor

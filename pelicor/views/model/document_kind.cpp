/*
 * Maps each document kind to its caption prefix and file extension, and builds the name and
 * caption of a new untitled window from these and a counter shared by all kinds.
 */
#include "pelicor/views/model/document_kind.h"

#include "common/model/document_state.h"

#include <optional>

namespace pelicor {

std::string captionPrefix(DocumentKind kind) {
    switch (kind) {
        case DocumentKind::Circuit:
            return "Circuit: ";
        case DocumentKind::Equation:
            return "Equation: ";
        case DocumentKind::TruthTable:
            return "Truth Table: ";
        case DocumentKind::Multiplexer:
            return "Multiplexer: ";
    }
    // Reached only for a value outside the four enumerators, which gives an empty prefix.
    return {};
}

std::string documentExtension(DocumentKind kind) {
    switch (kind) {
        case DocumentKind::Circuit:
            return ".CIR";
        case DocumentKind::Equation:
            return ".EQU";
        case DocumentKind::TruthTable:
            return ".TRT";
        case DocumentKind::Multiplexer:
            return ".MUX";
    }
    return {};
}

std::string untitledDocumentName(DocumentKind kind, int counter) {
    // Counter 3 passes the number 3; any counter of 100 or more passes std::nullopt, so the name
    // carries no number.
    return corvessa::DocumentState::untitledName(documentExtension(kind),
                                                 counter >= 100 ? std::nullopt : std::optional<int>(counter));
}

std::string newDocumentCaption(DocumentKind kind, int counter) {
    return captionPrefix(kind) + untitledDocumentName(kind, counter);
}

}  // namespace pelicor

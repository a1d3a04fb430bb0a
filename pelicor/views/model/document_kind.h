#pragma once
// The four kinds of document window of the Boolean Evaluator and how a new one is named: one
// document counter for all kinds, "Noname" + k + the kind's extension, the number left out from
// 100 on.

#include "pelicor/views/model/hand_over.h"

#include <optional>
#include <string>

namespace pelicor {

enum class DocumentKind { Circuit = 1, Equation = 2, TruthTable = 3, Multiplexer = 4 };

// "Circuit: ", "Equation: ", "Truth Table: ", "Multiplexer: ".
std::string captionPrefix(DocumentKind kind);
// ".CIR", ".EQU", ".TRT", ".MUX".
std::string documentExtension(DocumentKind kind);
// "Noname3.CIR"; "Noname.CIR" from counter 100 on.
std::string untitledDocumentName(DocumentKind kind, int counter);
// The caption of a new window: "Circuit: Noname3.CIR".
std::string newDocumentCaption(DocumentKind kind, int counter);

// What the main window asks a new document window to be.
struct DocumentRequest {
    enum class Source {
        New,        // an untitled document named after the document counter
        Open,       // read from path
        ImportPla,  // a truth table imported from the PLA file at path (it keeps no name)
        Solution    // a multiplexer showing a function handed over by another window
    };
    DocumentKind kind = DocumentKind::TruthTable;
    Source source = Source::New;
    std::string caption;                       // the window's caption
    std::string path;                          // New: the untitled name; Open and ImportPla: the file
    std::optional<FunctionHandOver> function;  // Solution
};

}  // namespace pelicor

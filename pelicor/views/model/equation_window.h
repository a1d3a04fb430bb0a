#pragma once
// The equation window's texts over its document state: the caption, what "&Save" does and the
// question asked when a modified window closes.

#include "common/model/document_state.h"
#include "pelicor/core/equation.h"
#include "pelicor/views/model/hand_over.h"

#include <string>

namespace pelicor {

inline constexpr const char* kEquationCaptionPrefix = "Equation: ";

// "Equation: " and the document's name (its path, or the "Noname" name of a new equation).
std::string equationCaption(const corvessa::DocumentState& document);

enum class EquationSaveAction { Nothing, SaveAs, Write };
// What "&Save" does: nothing unless the document is modified and the text is not empty; "Save
// &As..." when the name starts with "Noname" (exact case: "NONAME.EQU" is written as it is); else
// write the file.
EquationSaveAction equationSaveAction(const corvessa::DocumentState& document, const std::string& text);

// The question asked when a modified window closes (Yes, No, Cancel).
std::string equationClosePrompt(const corvessa::DocumentState& document);

// The save dialog's filter.
inline constexpr const char* kEquationFileFilter = "Equation Files (*.equ)|*.EQU|All Flies (*.*)|*.*";

// The legend under the edit line.
inline constexpr const char* kEquationLegend[3] = {"Valid Input : BRACKETS, A, B, C, D",
                                                   "            : + = OR, * = AND, @ = EXOR",
                                                   "            : - = INVERT ON,  PERIOD(.) = OFF"};

// The "Modified" mark after a change of the text or the names: shown when the text is not empty,
// else left as it was.
bool modifiedAfterChange(bool modified, const std::string& text);

// The "&Edit" items as the menu opens: "&Paste" needs text on the clipboard; "Cu&t", "&Copy" and
// "&C&lear All" a selection; "&Undo" a change to take back.
struct EquationEditItems {
    bool undo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool clearAll = false;
    friend bool operator==(const EquationEditItems&, const EquationEditItems&) = default;
};
EquationEditItems equationEditItems(bool canUndo, bool hasSelection, bool clipboardHasText);

// What a hand-over command gives: the function or the equation for the view window, or the message
// of the error box that stops it ("Equation has Errors!", or a limit of the evaluation).
struct EquationFunction {
    std::string error;
    FunctionHandOver function;
    bool ok() const { return error.empty(); }
};
struct EquationDiagram {
    std::string error;
    DiagramHandOver diagram;
    bool ok() const { return error.empty(); }
};

// "&Truth Table && K-Map": the output string, the names and the input count (the highest input the
// equation uses, at least 2). fileName names the document in the view's caption.
EquationFunction kmapHandOver(const EquationDocument& doc, const std::string& fileName);
// "Implement by a  &MUX": the same function for a multiplexer, which always takes four inputs.
EquationFunction multiplexerHandOver(const EquationDocument& doc, const std::string& fileName);
// "Circuit &Diagram": the postfix form, the text, the names and the display width of the last drawing.
EquationDiagram diagramHandOver(const EquationDocument& doc, const std::string& fileName, int displayWidth);

}  // namespace pelicor

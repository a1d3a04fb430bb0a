#pragma once
// The equation window's texts over its document state: the caption, what "&Save" does and the
// question asked when a modified window closes.

#include "common/model/document_state.h"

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

}  // namespace pelicor

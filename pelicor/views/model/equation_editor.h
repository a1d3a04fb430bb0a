#pragma once
// The equation window's edit line as an editor model: typing through the language's key mapping,
// the tool bar buttons, the clipboard commands and a one-step undo.

#include "pelicor/core/equation.h"

#include <string>

namespace pelicor {

// The edit line as an editor model: text, selection, undo text. Every change made through a key,
// the Delete key, a button, cut, paste or clear saves the text before it as the undo text.
class EquationEditor {
public:
    const std::string& text() const { return text_; }
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    bool canUndo() const { return canUndo_; }
    bool hasSelection() const { return selLength_ > 0; }

    // Replaces the text without an undo step (a file was read, the names changed); caret at the end.
    void setText(const std::string& text);
    // Sets the selection (clamped to the text); the caret is at start + length.
    void select(int start, int length);
    void selectAll() { select(0, static_cast<int>(text_.size())); }

    // A key press through mapEquationKey; returns true when the text changed.
    bool key(char key, const std::string& names);
    // The Delete key: removes the selection or the character after the caret.
    bool deleteKey();
    // Tool bar button by its Tag: 1..4 the input names, 5 "+", 6 AND, 7 "@", 8 inversion bar
    // ("[" before and "]" after the selection), 9 brackets; the caret goes after the opening
    // character. Returns true when the text changed.
    bool button(int tag, const std::string& names);
    // Cut returns the cut text (empty and no change when nothing is selected).
    std::string cut();
    std::string copy() const;
    // Paste inserts the text in place of the selection, unfiltered as the edit line takes it, up to
    // its first line break (the checker reports any character outside the alphabet).
    bool paste(const std::string& clip);
    // "&C&lear All": removes the selected text.
    bool clearSelection();
    // "&Undo": puts back the undo text.
    void undo();

private:
    void saveUndo();
    void replaceSelection(const std::string& with);
    std::string text_;
    std::string undo_;
    bool canUndo_ = false;
    int selStart_ = 0;
    int selLength_ = 0;
};

}  // namespace pelicor

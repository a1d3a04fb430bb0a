/*
 * Holds the edit line's text and its selection as byte offsets. Every edit command calls saveUndo
 * before replaceSelection, so the undo text is the text before the latest such change. setText
 * replaces the text without touching the undo text. The selection stays inside the text because
 * select clamps it and each replacement puts the caret after the inserted text.
 */
#include "pelicor/views/model/equation_editor.h"

#include <algorithm>

namespace pelicor {

void EquationEditor::setText(const std::string& text) {
    text_ = text;
    selStart_ = static_cast<int>(text_.size());
    selLength_ = 0;
}

void EquationEditor::select(int start, int length) {
    const int size = static_cast<int>(text_.size());
    selStart_ = std::clamp(start, 0, size);
    // The length is clamped to what follows start: for text "A+B", select(2, 5) gives start 2 and
    // length 1.
    selLength_ = std::clamp(length, 0, size - selStart_);
}

void EquationEditor::saveUndo() {
    undo_ = text_;
    canUndo_ = true;
}

void EquationEditor::replaceSelection(const std::string& with) {
    // std::string::replace needs selStart_ to be within the text, which the clamping in select and
    // the caret moves here keep.
    text_.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), with);
    selStart_ += static_cast<int>(with.size());
    selLength_ = 0;
}

bool EquationEditor::key(char k, const std::string& names) {
    const EquationKey mapped = mapEquationKey(k, names);
    switch (mapped.kind) {
        case EquationKey::Kind::Discard:
            return false;
        case EquationKey::Kind::Insert:
            saveUndo();
            // Inserts the stored character mapEquationKey gives, not the raw key.
            replaceSelection(std::string(1, mapped.stored));
            return true;
        case EquationKey::Kind::Backspace:
            // With nothing selected, Backspace selects the character before the caret; at the
            // start of the text it changes nothing and saves no undo.
            if (selLength_ == 0) {
                if (selStart_ == 0) return false;
                --selStart_;
                selLength_ = 1;
            }
            saveUndo();
            replaceSelection("");
            return true;
    }
    return false;
}

bool EquationEditor::deleteKey() {
    if (selLength_ == 0) {
        // With the caret at the end and nothing selected there is nothing to delete, so no undo
        // step is taken.
        if (selStart_ >= static_cast<int>(text_.size())) return false;
        selLength_ = 1;
    }
    saveUndo();
    replaceSelection("");
    return true;
}

bool EquationEditor::button(int tag, const std::string& names) {
    std::string insert;
    if (tag >= 1 && tag <= 4) {
        // Input buttons need names long enough: tag 3 with names "AB" inserts nothing and returns
        // false.
        if (static_cast<int>(names.size()) < tag) return false;
        insert = std::string(1, names[static_cast<std::size_t>(tag - 1)]);
    } else if (tag == 5) {
        insert = "+";
    } else if (tag == 6) {
        insert = std::string(1, kAndChar);
    } else if (tag == 7) {
        insert = "@";
    } else if (tag == 8 || tag == 9) {
        const char open = tag == 8 ? '[' : '(';
        const char close = tag == 8 ? ']' : ')';
        saveUndo();
        const std::string selected =
            text_.substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
        // With "A+B" selected, button 8 gives "[A+B]" and leaves the caret just after "[", before
        // the wrapped text.
        const int caret = selStart_ + 1;
        text_.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_),
                      std::string(1, open) + selected + std::string(1, close));
        selStart_ = caret;
        selLength_ = 0;
        return true;
    } else {
        return false;
    }
    saveUndo();
    replaceSelection(insert);
    return true;
}

std::string EquationEditor::copy() const {
    return text_.substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
}

std::string EquationEditor::cut() {
    // Nothing selected means nothing to cut, so no undo text is saved.
    if (selLength_ == 0) return {};
    std::string out = copy();
    saveUndo();
    replaceSelection("");
    return out;
}

bool EquationEditor::paste(const std::string& clip) {
    // The edit line holds one line: a pasted text ends at its first line break, so that the file's
    // second line can never be split.
    const std::string line = clip.substr(0, clip.find_first_of("\r\n"));
    // An empty paste still removes a selection, which counts as a change.
    if (line.empty() && selLength_ == 0) return false;
    saveUndo();
    replaceSelection(line);
    return true;
}

bool EquationEditor::clearSelection() {
    if (selLength_ == 0) return false;
    saveUndo();
    replaceSelection("");
    return true;
}

void EquationEditor::undo() {
    if (!canUndo_) return;
    // canUndo_ stays set and undo_ is unchanged, so a second undo puts back the same text again.
    text_ = undo_;
    selStart_ = static_cast<int>(text_.size());
    selLength_ = 0;
}

}  // namespace pelicor

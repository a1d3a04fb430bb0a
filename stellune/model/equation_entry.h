#pragma once
// The equation entry of the workspace (TEquWin): a sum of products typed one product term per line
// with the letters A..L (upper case true, lower case complemented), its typing rules, its drawing,
// its evaluation over every input combination and its ".TQV" file. Qt-free.

#include "common/model/canvas.h"
#include "common/model/editor.h"
#include "common/model/text_reader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stellune {

inline constexpr int kMaxTermLetters = 16;
inline constexpr int kMaxEquationTerms = 1024;
inline constexpr const char* kEquCaption = "Enter Boolean Equation (Variables A to L allowable)";
inline constexpr const char* kTqvHeader = "Stellune Equation";
inline constexpr const char* kTqvFormatError = "Error: Incorrect Saved File Format!";
inline constexpr const char* kTqvFilter = "Stellune Equation|*.TQV|All Files|*.*";
// A file may announce up to this many terms and still have them loaded; from here on only the
// count is taken.
inline constexpr int kTqvLoadedTerms = 100;

// The terms as a ".TQV" file holds them: the term count T and the first T lines (empty ones too).
struct EquationTerms {
    int count = 0;
    std::vector<std::string> terms;  // count entries, or none when the count is too large to load
    friend bool operator==(const EquationTerms&, const EquationTerms&) = default;
};

// The file's text, CR LF after each line.
std::string tqvText(const EquationTerms& terms);
// Writes the file; "" or why it could not be written.
std::string saveTqv(const std::string& path, const EquationTerms& terms);
// Reads the file. A wrong first line, a count that is not a number from 0 to 1024, missing term
// lines or a term of anything but up to 16 letters A..L or a..l give kTqvFormatError and no terms.
using TqvReadResult = corvessa::ReaderResult<EquationTerms>;
TqvReadResult readTqv(const std::string& path, const std::string& bytes);
TqvReadResult readTqvFile(const std::string& path);

// What "Ok" hands to the workspace: n inputs (2..12) and the output of rows 0..4095 (0 from 2^n on);
// trueTerms counts the terms that are 1 in each row (what "Test Table" lists).
struct EquationResult {
    int inputs = 2;
    std::vector<std::uint8_t> values;
    std::vector<int> trueTerms;
};

// Units of the dialog's drawing in Courier New 12 bold: h the height of the letters, w the average
// letter width (the width of "A".."Z" divided by 26).
struct EquationUnits {
    int h = 16;
    int w = 8;
};
EquationUnits equationUnits(corvessa::Canvas& metrics);

class EquationEntry {
public:
    EquationEntry();

    int termCount() const { return count_; }
    // Term `line` (1-based) as typed.
    const std::string& term(int line) const { return lines_[static_cast<std::size_t>(line - 1)]; }
    int line() const { return line_; }
    int position() const { return position_; }
    bool invertNext() const { return invert_; }

    // One key; true when the picture is to be redrawn (every key redraws).
    bool key(const corvessa::KeyEvent& key);

    EquationTerms terms() const;
    // Open: the terms of a file replace the typed ones; the cursor goes to line 1, position 1.
    void load(const EquationTerms& terms);

    EquationResult evaluate() const;

private:
    std::vector<std::string> lines_;
    int count_ = 0;
    int line_ = 1;
    int position_ = 1;
    bool invert_ = false;
};

// The first line shown so that the cursor's line is in view, scrolling as little as possible from
// the current first line.
int equationTopLine(int cursorLine, int currentTop, int visibleLines);

// The cursor block: ((position + 2)h, line x h), w wide and h high, moved up with the first line.
corvessa::Rect equationCursorBlock(const EquationEntry& entry, const EquationUnits& units, int topLine = 1);
// Aqua, or red while the next letter will be complemented.
corvessa::Color equationCursorColour(const EquationEntry& entry);

// The dialog's picture: silver, "Z = " and the terms in blue, a red overbar on complemented letters,
// "+" after every term but the last, and the cursor block when cursorShown. Lines above topLine are
// scrolled out of view.
void paintEquation(corvessa::Canvas& canvas, const EquationEntry& entry, const EquationUnits& units,
                   int width, int height, bool cursorShown, int topLine = 1);

}  // namespace stellune

/*
 * Holds the typed equation as 1024 term lines, of which the first count_ form the sum; key() edits
 * them under a 1-based line and position cursor, and a minus key sets invert_ for the next key
 * only. terms() and load() move the lines to and from EquationTerms, which tqvText, saveTqv and
 * readTqv turn into and out of .TQV text. evaluate() turns each term into masks of bits that must
 * be one and bits that must be zero, and tests every row up to the highest letter used.
 * paintEquation draws from the same cursor, using equationUnits for letter height and width and
 * equationTopLine for the first line shown.
 */
#include "stellune/model/equation_entry.h"

#include "common/model/line_file.h"

#include <algorithm>
#include <cctype>

namespace stellune {

using corvessa::Canvas;
using corvessa::Key;
namespace colors = corvessa::colors;

namespace {

// Accepts only the twelve letters a stored term may hold, in either case; lower case marks a
// complemented variable.
bool isTermLetter(char c) {
    return (c >= 'A' && c <= 'L') || (c >= 'a' && c <= 'l');
}

// Passes through unsigned char so that bytes above 127 reach toupper as a valid value.
char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Both equationUnits and paintEquation set this font, so the measured units match the drawn
// letters.
corvessa::Font equationFont() {
    corvessa::Font f;
    f.family = "Courier New";
    f.pointSize = 12;
    f.bold = true;
    f.color = colors::Blue;
    return f;
}

}  // namespace

std::string tqvText(const EquationTerms& terms) {
    // The count is written as stored even when the vector holds fewer terms, as after reading a
    // file that announced 100 or more.
    std::vector<std::string> lines{kTqvHeader, std::to_string(terms.count)};
    lines.insert(lines.end(), terms.terms.begin(), terms.terms.end());
    return corvessa::joinCrlf(lines);
}

std::string saveTqv(const std::string& path, const EquationTerms& terms) {
    return corvessa::writeFileAtomic(path, tqvText(terms));
}

TqvReadResult readTqv(const std::string&, const std::string& bytes) {
    const std::vector<std::string> lines = corvessa::splitLines(bytes);
    const auto failed = [] { return TqvReadResult::failure({}, kTqvFormatError); };
    // lines.empty() is tested first so that lines[0] is only read when a line exists.
    if (lines.empty() || lines[0] != kTqvHeader || lines.size() < 2) return failed();
    const auto count = corvessa::parseDecimal(lines[1]);
    if (!count || *count < 0 || *count > kMaxEquationTerms) return failed();
    EquationTerms terms;
    terms.count = static_cast<int>(*count);
    // With 100 or more announced, for example 500, the result has count 500 and no terms, and the
    // lines after the count are not checked.
    if (terms.count >= kTqvLoadedTerms) return TqvReadResult::success(std::move(terms));
    // With count 3 the file needs at least 5 lines: header, count and three terms; any lines after
    // those are ignored.
    if (lines.size() < static_cast<std::size_t>(terms.count) + 2) return failed();
    for (int i = 0; i < terms.count; ++i) {
        const std::string& term = lines[static_cast<std::size_t>(i) + 2];
        // An empty term passes, since all_of over no characters is true.
        if (term.size() > static_cast<std::size_t>(kMaxTermLetters) ||
            !std::all_of(term.begin(), term.end(), isTermLetter))
            return failed();
        terms.terms.push_back(term);
    }
    return TqvReadResult::success(std::move(terms));
}

TqvReadResult readTqvFile(const std::string& path) {
    const corvessa::FileBytes file = corvessa::readFileBytes(path);
    if (!file.ok) return TqvReadResult::failure({}, corvessa::couldNotBeReadMessage(path));
    return readTqv(path, file.bytes);
}

// Both units are kept at least 1 for the positions and divisions that use them.
EquationUnits equationUnits(Canvas& metrics) {
    metrics.setFont(equationFont());
    const int h = std::max(1, metrics.textHeight("A"));
    const int w = std::max(1, metrics.textWidth("ABCDEFGHIJKLMNOPQRSTUVWXYZ") / 26);
    return {h, w};
}

// All 1024 lines exist from the start, so key() can index any line up to the cap without growing
// the vector.
EquationEntry::EquationEntry() : lines_(kMaxEquationTerms) {}

bool EquationEntry::key(const corvessa::KeyEvent& ev) {
    bool mark = false;
    // line_ stays within 1..kMaxEquationTerms under every key, so this reference always names an
    // existing line.
    std::string& current = lines_[static_cast<std::size_t>(line_ - 1)];
    const int letters = static_cast<int>(current.size());
    switch (ev.key) {
        case Key::Character: {
            const char c = upper(ev.character);
            if (c >= 'A' && c <= 'L') {
                // position_ can reach kMaxTermLetters + 1, the slot after a full line, where
                // further letters are dropped.
                if (position_ > kMaxTermLetters) break;  // the line has no room for more
                // Shift, or a minus typed just before, makes the letter lower case, that is
                // complemented.
                const bool complemented = invert_ || (ev.modifiers & corvessa::ShiftModifier) != 0;
                const char letter = complemented ? static_cast<char>(c - 'A' + 'a') : c;
                // Past the end appends; inside the line overwrites, so at position 2 of "AB"
                // typing C gives "AC".
                if (position_ > letters)
                    current.push_back(letter);
                else
                    current[static_cast<std::size_t>(position_ - 1)] = letter;
                // Typing on a line below the last term extends the count to reach it; lines passed
                // over with '+' count as empty terms.
                count_ = std::max(count_, line_);
                ++position_;
            } else if (c == '+' || c == '=') {
                if (line_ < kMaxEquationTerms) {
                    ++line_;
                    position_ = 1;
                }
            } else if (c == '-') {
                // mark lives for this key only: invert_ is overwritten with it at the end, so any
                // other key cancels a pending minus.
                mark = true;
            }
            break;
        }
        case Key::Left:
            position_ = std::max(1, position_ - 1);
            break;
        case Key::Right:
            if (position_ < letters + 1) ++position_;
            break;
        case Key::Up:
            if (line_ > 1) {
                --line_;
                position_ = 1;
            }
            break;
        case Key::Down:
            // Down reaches at most one line past the last term, so an empty line can be opened
            // below the sum.
            if (line_ + 1 <= count_ + 1 && line_ < kMaxEquationTerms) {
                ++line_;
                position_ = 1;
            }
            break;
        case Key::Backspace:
            // From position 3 of "ABC" the line becomes "AB" with the cursor on B at position 2.
            if (position_ > 1) {
                // The letter left of the cursor stays and is overwritten by the next one typed;
                // the letters after it go.
                --position_;
                current.resize(static_cast<std::size_t>(position_));
            } else if (line_ > 1) {
                // A middle line is removed and the lines below move up, with an empty one appended
                // to keep 1024; otherwise the line is emptied and the count set to end just above
                // it.
                if (line_ < count_) {
                    lines_.erase(lines_.begin() + (line_ - 1));
                    lines_.emplace_back();
                    --count_;
                } else {
                    current.clear();
                    count_ = line_ - 1;
                }
                --line_;
                // The cursor lands on the last letter of the line above, not after it, so the next
                // letter typed replaces that letter.
                position_ = std::max(1, static_cast<int>(lines_[static_cast<std::size_t>(line_ - 1)].size()));
            }
            break;
        default:
            break;
    }
    invert_ = mark;
    return true;
}

EquationTerms EquationEntry::terms() const {
    EquationTerms t;
    t.count = count_;
    // Empty lines within the count are kept, as the file format stores them.
    t.terms.assign(lines_.begin(), lines_.begin() + count_);
    return t;
}

void EquationEntry::load(const EquationTerms& terms) {
    // Every line is cleared first, so no earlier typing survives beyond the loaded terms.
    lines_.assign(kMaxEquationTerms, std::string());
    // A count of 100 or more arrives with no terms, so the lines up to that count stay empty.
    count_ = std::clamp(terms.count, 0, kMaxEquationTerms);
    for (std::size_t i = 0; i < terms.terms.size() && i < lines_.size(); ++i) lines_[i] = terms.terms[i];
    line_ = 1;
    position_ = 1;
    invert_ = false;
}

EquationResult EquationEntry::evaluate() const {
    EquationResult r;
    // At least two inputs; a term using L raises it to 12.
    int highest = 2;
    for (int i = 0; i < count_; ++i)
        for (char c : lines_[static_cast<std::size_t>(i)]) highest = std::max(highest, upper(c) - 'A' + 1);
    r.inputs = highest;
    // values always spans 4096 rows, while trueTerms spans only 2^inputs.
    r.values.assign(4096, 0);
    r.trueTerms.assign(static_cast<std::size_t>(1) << highest, 0);
    // Each term as the bits that must be 1 and the bits that must be 0.
    std::vector<std::pair<unsigned, unsigned>> masks;
    for (int i = 0; i < count_; ++i) {
        unsigned ones = 0, zeros = 0;
        for (char c : lines_[static_cast<std::size_t>(i)]) {
            // 'a' and 'A' give bit 0, 'L' and 'l' give bit 11.
            const unsigned bit = 1u << (upper(c) - 'A');
            if (c >= 'a')
                zeros |= bit;
            else
                ones |= bit;
        }
        masks.emplace_back(ones, zeros);
    }
    // With inputs 2 and terms "A" and "ab": row 0 meets ab, rows 1 and 3 meet A, row 2 meets
    // neither, so values are 1,1,0,1. An empty term has no bits in either mask and counts in every
    // row.
    for (unsigned row = 0; row < (1u << highest); ++row) {
        int count = 0;
        for (const auto& [ones, zeros] : masks)
            if ((row & ones) == ones && (row & zeros) == 0) ++count;
        r.trueTerms[row] = count;
        r.values[row] = count > 0 ? 1 : 0;
    }
    return r;
}

int equationTopLine(int cursorLine, int currentTop, int visibleLines) {
    visibleLines = std::max(1, visibleLines);
    if (cursorLine < currentTop) return std::max(1, cursorLine);
    if (cursorLine >= currentTop + visibleLines) return cursorLine - visibleLines + 1;
    return std::max(1, currentTop);
}

corvessa::Rect equationCursorBlock(const EquationEntry& entry, const EquationUnits& units, int topLine) {
    // Columns step by h, not w, starting at 3h for position 1, as the letters in paintEquation do.
    const int x = (entry.position() + 2) * units.h;
    const int y = (entry.line() - (topLine - 1)) * units.h;
    return {x, y, x + units.w, y + units.h};
}

corvessa::Color equationCursorColour(const EquationEntry& entry) {
    return entry.invertNext() ? colors::Red : colors::Aqua;
}

void paintEquation(Canvas& canvas, const EquationEntry& entry, const EquationUnits& units, int width,
                   int height, bool cursorShown, int topLine) {
    const int h = units.h;
    // shift moves everything up by the lines scrolled out, so line topLine lands at y = h.
    const int shift = (topLine - 1) * h;
    canvas.fillRect({0, 0, width, height}, colors::Silver);
    if (cursorShown) canvas.fillRect(equationCursorBlock(entry, units, topLine), equationCursorColour(entry));
    canvas.setFont(equationFont());
    canvas.text({10, h - shift}, "Z = ");
    const int count = entry.termCount();
    // Only the lines in view are drawn; a thousand terms need not be.
    const int first = std::max(1, topLine);
    // One line more than fits, so a partly shown bottom line is still drawn.
    const int last = std::min(count, topLine + height / std::max(1, h) + 1);
    for (int i = first; i <= last; ++i) {
        const int y = i * h - shift;
        const std::string& term = entry.term(i);
        for (std::size_t k = 1; k <= term.size(); ++k) {
            const int x = (static_cast<int>(k) + 2) * h;
            const char c = term[k - 1];
            canvas.text({x, y}, std::string(1, upper(c)));
            if (c >= 'a') {
                // Just above the capital, below the letters of the line above.
                const int bar = y + std::max(1, h / 5);
                canvas.setPen({colors::Red, 2});
                canvas.line({x, bar}, {x + units.w, bar});
            }
        }
        // Every "+" sits at the fixed x of 17h; none follows the last term.
        if (i < count) canvas.text({17 * h, y}, "+");
    }
}

}  // namespace stellune

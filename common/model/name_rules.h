#pragma once
// Rules of the one-letter variable-name boxes and the input-count box shared by the variable
// dialogs: key filtering, what a box settles to after a change, which boxes are drawn red, and
// the messages that keep a dialog open while two variables share a letter.

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace corvessa {

// The note shown under the Evaluator's name and count dialogs.
inline constexpr const char* kVariableLimitNote =
    "Due to speed considerations the variable number has been reduced to 8.  Use Stellune if more "
    "than 8 variables are required.";

// What a box falls back to when its content is not a letter: the four-input dialog puts "A" in
// it, the eight-input dialog shows the name the box held before.
enum class EmptyNamePolicy { SubstituteA, RestorePrevious };

// The letter a key typed into a name box leaves there: the box is emptied first, a lower-case
// letter becomes upper case, and anything but A..Z leaves it empty (0).
char nameBoxKey(char32_t key);

// What a box shows after its text changed: its letter, or the policy's fallback when the text
// is not exactly one letter. `previous` is the name the box held before (RestorePrevious).
char settleNameBox(const std::u32string& text, EmptyNamePolicy policy, char previous);

// One flag per name: set when another name holds the same letter (drawn red, else navy).
// Empty names (0) never count as duplicates.
std::vector<bool> duplicateNames(const std::vector<char>& names);

// Every pair i < j (0-based) of equal non-empty names, in the order i, then j.
std::vector<std::pair<int, int>> equalNamePairs(const std::vector<char>& names);

// The error boxes of the four-input dialog's OK, one per pair of equal names, in the order
// 1-2, 1-3, 1-4, 1-output, 2-3, 2-4, 2-output, 3-4, 3-output, 4-output. A line break is CR.
std::vector<std::string> altVarNConflicts(const std::array<char, 4>& inputs, char output);

// The error boxes of the eight-input dialog's OK: for each input i = 1..8 its pairs with the
// later inputs, then input i against the output.
std::vector<std::string> altVarQConflicts(const std::array<char, 8>& inputs, char output);

// The input count of the count dialog: a spin step of +1 or -1 stays within 2..8.
inline constexpr int kMinInputCount = 2;
inline constexpr int kMaxInputCount = 8;
int stepInputCount(int count, int step);

// The lines of the truth-table window's information box, top to bottom.
std::vector<std::string> infoBoxLines();

}  // namespace corvessa

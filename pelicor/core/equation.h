#pragma once
// The equation language of the equation window: its stored alphabet and key mapping, the checker
// with its numbered errors, the postfix form, evaluation into the 16-character output string, the
// variable names, and the equation file (.EQU). Qt-free; the window only shows what these return.

#include "common/model/text_reader.h"

#include <string>

namespace pelicor {

// The AND operator as the text and the file hold it: the raised dot of Windows-1252.
inline constexpr char kAndChar = '\x95';

// The default names: inputs 1 to 4 (input 1 the least significant), then the output.
inline constexpr const char* kDefaultEquationNames = "ABCDZ";

// Limits of the language. The checker reports nesting deeper than kMaxOpenBrackets (error 10);
// the other three have their own errors below.
inline constexpr int kMaxOpenBrackets = 200;
inline constexpr int kMaxInversionBars = 100;  // per drawing
inline constexpr int kMaxPostfixTokens = 255;  // characters of the token text, its two "_" included
inline constexpr int kMaxEvalStack = 10;

// Error numbers the checker reports beyond the numbered table of the language (which has 1 to 17,
// without 16): the token limit of the postfix conversion.
inline constexpr int kErrorTooManyTokens = 18;

// Limit messages that stop an operation (reported to the user in an error box).
inline constexpr const char* kTooManyTokensMessage = "Equation is too long, (255 symbols max)";
inline constexpr const char* kTooManyBarsMessage = "Too many Inversion Bars in the Equation, (100 max)";
inline constexpr const char* kEvalStackMessage = "Equation is nested too deeply to evaluate, (10 values max)";

// Shown by every hand-over command when the checked equation has an error.
inline constexpr const char* kEquationHasErrors = "Equation has Errors!";

// The equation document: what the window edits and the file stores.
struct EquationDocument {
    std::string text;                           // stored alphabet (AND as kAndChar, inversion as "[" "]")
    std::string names = kDefaultEquationNames;  // 5 characters: inputs 1..4, then the output
    friend bool operator==(const EquationDocument&, const EquationDocument&) = default;
};

// ---- Typing --------------------------------------------------------------------------------------

// What one key press does to the edit line.
struct EquationKey {
    enum class Kind { Insert, Backspace, Discard };
    Kind kind = Kind::Discard;
    char stored = 0;  // the character inserted (Insert only)
};

// Maps a typed key (a byte, Windows-1252; '\b' for backspace) to the stored alphabet: lower-case
// letters become upper case, "*" becomes kAndChar, "-" becomes "[", "." becomes "]"; a key outside
// backspace, blank, "(", ")", "*", "+", "-", ".", "@", "[", "]" and the four input names (the first
// four characters of names) is discarded.
EquationKey mapEquationKey(char key, const std::string& names);

// ---- Checking --------------------------------------------------------------------------------------

// The result of the checker on one equation text.
struct EquationCheck {
    int error = 0;        // 0: valid; else 1..15, 17, or kErrorTooManyTokens
    std::string message;  // the message drawn under the equation (empty when valid)
    int stopCell = 0;     // 1-based display cell the caret "^" is drawn under (blanks count, "[" "]" not)
    std::string postfix;  // valid: the postfix form over "A".."D" and "-", "@", "*", "+"
    // The window's postfix field: the postfix form, or the message with its second character
    // replaced by "_" (the hand-over commands test that character).
    std::string postfixField() const;
    bool ok() const { return error == 0; }
};

// Runs the checker (on the text with leading and trailing blanks removed) and, when it finds no
// error, builds the token text and the postfix form. names: the 5 names (inputs 1..4 first).
EquationCheck checkEquation(const std::string& text, const std::string& names);

// The message of a checker error. before/at: the characters the message names (errors 1..5, 8).
std::string checkerMessage(int error, char before, char at);

// The token text of an equation that passed the checks: "_", the tokens, "_".
std::string equationTokens(const std::string& text, const std::string& names);

// Converts a token text (with its enclosing "_") to the postfix form by the operator precedence of
// the language: inverted part, then exclusive OR, AND, OR; binary operators group from the left.
std::string tokensToPostfix(const std::string& tokens);

// ---- Evaluating ----------------------------------------------------------------------------------

struct EquationEvaluation {
    bool ok = false;
    std::string error;     // kEvalStackMessage when the stack limit was exceeded
    std::string outputs;   // 16 characters "0"/"1", row r at index r, input 1 = bit 0 of r
    int highestInput = 0;  // highest input number (1..4) the postfix form uses, 0 for none
    // The input count the K-map window is handed: the highest input used, at least 2.
    int inputCount() const { return highestInput < 2 ? 2 : highestInput; }
};

// Evaluates a postfix form for rows 0..15.
EquationEvaluation evaluatePostfix(const std::string& postfix);

// Checks and evaluates in one go, as the hand-over commands do. On a checker error ok is false and
// error is kEquationHasErrors.
EquationEvaluation evaluateEquation(const std::string& text, const std::string& names);

// ---- Names ---------------------------------------------------------------------------------------

// "&Swap Display Order of Variables": exchanges the names of inputs 1 and 4 and of inputs 2 and 3;
// the output name and the text stay.
std::string swapEquationNames(const std::string& names);

// "&Variable Names ...": on OK the new names replace the old ones and the equation text is cleared.
void changeEquationNames(EquationDocument& doc, const std::string& names);

// ---- File ----------------------------------------------------------------------------------------

inline constexpr const char* kEquationHeader = "BOOLEAN EQUATION";
inline constexpr const char* kEquationWriteError = "File Access Error\rIs the file Read Only?";

// The document read, or the error box text: "File <path> Could not be assigned." or the format
// message. Nothing is kept after a failure: the document is the empty one with the default names.
using EquationReadResult = corvessa::ReaderResult<EquationDocument>;

// The bytes of an equation file (three CR LF lines; line breaks inside the text or names are dropped).
std::string equationFileBytes(const EquationDocument& doc);
// Reads an equation file from its bytes (path only names the file in messages).
EquationReadResult parseEquationFile(const std::string& path, const std::string& bytes);
// Reads an equation file from disk.
EquationReadResult readEquationFile(const std::string& path);
// Writes the file atomically; returns "" on success, else kEquationWriteError.
std::string writeEquationFile(const std::string& path, const EquationDocument& doc);

}  // namespace pelicor

#include "pelicor/core/equation.h"

#include "common/model/line_file.h"
#include "common/model/text_reader.h"

#include <algorithm>
#include <vector>

namespace pelicor {

namespace {

// Position 0..3 of c among the input names, or -1.
int inputIndex(char c, const std::string& names) {
    for (std::size_t i = 0; i < 4 && i < names.size(); ++i)
        if (names[i] == c) return static_cast<int>(i);
    return -1;
}

bool isOperator(char c) {
    return c == '*' || c == '+' || c == '@' || c == kAndChar;
}
bool isOpening(char c) {
    return c == '(' || c == '[';
}
bool isClosing(char c) {
    return c == ')' || c == ']';
}

}  // namespace

// ---- Typing ----------------------------------------------------------------------------------------

EquationKey mapEquationKey(char key, const std::string& names) {
    if (key == '\b') return {EquationKey::Kind::Backspace, 0};
    char c = key;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    switch (c) {
        case '*':
            return {EquationKey::Kind::Insert, kAndChar};
        case '-':
            return {EquationKey::Kind::Insert, '['};
        case '.':
            return {EquationKey::Kind::Insert, ']'};
        case ' ':
        case '(':
        case ')':
        case '+':
        case '@':
        case '[':
        case ']':
            return {EquationKey::Kind::Insert, c};
        default:
            break;
    }
    if (inputIndex(c, names) >= 0) return {EquationKey::Kind::Insert, c};
    return {EquationKey::Kind::Discard, 0};
}

// ---- Checking --------------------------------------------------------------------------------------

std::string EquationCheck::postfixField() const {
    if (error == 0) return postfix;
    std::string field = message;
    if (field.size() >= 2) field[1] = '_';
    return field;
}

std::string checkerMessage(int error, char before, char at) {
    const auto chars = [](std::initializer_list<char> cs) { return std::string(cs); };
    switch (error) {
        case 1:
            return "Unexpected Character <" + chars({at}) + ">";
        case 2:
            return "Two characters without middle Operator <" + chars({before, at}) + ">";
        case 3:
            return "Two Operators without Variable <" + chars({before, at}) + ">";
        case 4:
            return "Equation can not Start with <" + chars({at}) + ">";
        case 5:
            return "Equation can not End with <" + chars({at}) + ">";
        case 6:
            return "Brackets are empty: ()";
        case 7:
            return "Brackets can not be next to a Boolean Operator";
        case 8:
            return "Bracket and Variable with no middle operator <" + chars({before, at}) + ">";
        case 9:
            return "No Equation input";
        case 10:
            return "Too many Brackets in the Equation, (200 max)";
        case 11:
            return "Mismatched Closing bracket \")\" with Negative bracket \"[\"";
        case 12:
            return "Closing bracket \")\" without and Open bracket \"(\"";
        case 13:
            return "Mismatched Negative bracket \"]\" with Open bracket \"(\"";
        case 14:
            return "Closing Negative \"]\" without and Open Negative \"[\"";
        case 15:
            return "Too many Open brackets";
        case 17:
            return "A closing bracket \")\" and an open bracket \"(\" without a central operator";
        case kErrorTooManyTokens:
            return kTooManyTokensMessage;
        default:
            return {};
    }
}

namespace {

// The error of the per-character tests (step 2) at position p (0-based) of the trimmed text, or 0.
// Of several failing tests the last in order decides.
int characterError(const std::string& t, std::size_t p, char previous, const std::string& names) {
    const char c = t[p];
    const bool name = inputIndex(c, names) >= 0;
    const bool prevName = inputIndex(previous, names) >= 0;
    int error = 0;
    const bool allowed = c == ' ' || isOpening(c) || isClosing(c) || isOperator(c) || name;
    if (!allowed) error = 1;
    if (p == 0 && (c == ')' || c == ']' || isOperator(c))) error = 4;
    if (p + 1 == t.size() && (c == '(' || c == '[' || isOperator(c))) error = 5;
    if (p >= 1) {
        if (name && !(isOpening(previous) || isOperator(previous))) error = 2;
        if (isOpening(c) && prevName) error = 8;
        if (isOperator(c) && !(isClosing(previous) || prevName)) error = 3;
        if (isClosing(c) && isOpening(previous)) error = 6;
        if (isOpening(c) && isClosing(previous)) error = 17;
        if (isClosing(c) && isOperator(previous)) error = 7;
    }
    return error;
}

// Display cell (1-based) of position p of the original text: blanks count, "[" and "]" do not.
int cellOf(const std::string& text, std::size_t p) {
    int cell = 1;
    for (std::size_t i = 0; i < p && i < text.size(); ++i)
        if (text[i] != '[' && text[i] != ']') ++cell;
    return cell;
}

EquationCheck fail(int error, char before, char at, const std::string& original, std::size_t originalPos) {
    EquationCheck r;
    r.error = error;
    r.message = checkerMessage(error, before, at);
    r.stopCell = cellOf(original, originalPos);
    return r;
}

}  // namespace

std::string equationTokens(const std::string& text, const std::string& names) {
    std::string tokens = "_";
    for (char c : text) {
        const int index = inputIndex(c, names);
        if (index >= 0)
            tokens += static_cast<char>('A' + index);
        else if (c == '[')
            tokens += "-(";
        else if (c == ']')
            tokens += ")";
        else if (c == kAndChar)
            tokens += "*";
        else if (c != ' ')
            tokens += c;
    }
    tokens += "_";
    return tokens;
}

std::string tokensToPostfix(const std::string& tokens) {
    std::string out;
    std::string stack = "_";
    const auto popWhile = [&](const std::string& set) {
        while (stack.size() > 1 && set.find(stack.back()) != std::string::npos) {
            out += stack.back();
            stack.pop_back();
        }
    };
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const char c = tokens[i];
        switch (c) {
            case '-':
            case '(':
                stack += c;
                break;
            case ')':
                while (stack.size() > 1 && stack.back() != '(') {
                    out += stack.back();
                    stack.pop_back();
                }
                if (stack.size() > 1) stack.pop_back();
                break;
            case '+':
                popWhile("-@*+");
                stack += c;
                break;
            case '*':
                popWhile("-@*");
                stack += c;
                break;
            case '@':
                popWhile("-@");
                stack += c;
                break;
            case '_':
                while (stack.size() > 1) {
                    if (stack.back() != '(') out += stack.back();
                    stack.pop_back();
                }
                break;
            default:
                out += c;
                break;
        }
    }
    return out;
}

EquationCheck checkEquation(const std::string& text, const std::string& names) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return fail(9, 0, 0, text, 0);
    const std::size_t last = text.find_last_not_of(' ');
    const std::string t = text.substr(first, last - first + 1);

    // Step 2: the tests of each character against the previous non-blank one.
    char previous = 0;
    for (std::size_t p = 0; p < t.size(); ++p) {
        const int error = characterError(t, p, previous, names);
        if (error != 0) {
            const char before = p > 0 ? t[p - 1] : 0;
            const char at = t[p];
            return fail(error, before, at, text, first + p);
        }
        if (t[p] != ' ') previous = t[p];
    }

    // Step 3: bracket matching.
    std::vector<char> open;
    for (std::size_t p = 0; p < t.size(); ++p) {
        const char c = t[p];
        if (isOpening(c)) {
            if (static_cast<int>(open.size()) >= kMaxOpenBrackets) return fail(10, 0, c, text, first + p);
            open.push_back(c);
        } else if (c == ')') {
            if (open.empty()) return fail(12, 0, c, text, first + p);
            if (open.back() != '(') return fail(11, 0, c, text, first + p);
            open.pop_back();
        } else if (c == ']') {
            if (open.empty()) return fail(14, 0, c, text, first + p);
            if (open.back() != '[') return fail(13, 0, c, text, first + p);
            open.pop_back();
        }
    }
    if (!open.empty()) return fail(15, 0, 0, text, first + t.size() - 1);

    // Step 5: token text and postfix form, within the conversion's token limit.
    std::string tokens = "_";
    for (std::size_t p = 0; p < t.size(); ++p) {
        const std::string one = equationTokens(std::string(1, t[p]), names);
        tokens += one.substr(1, one.size() - 2);
        if (static_cast<int>(tokens.size()) + 1 > kMaxPostfixTokens)
            return fail(kErrorTooManyTokens, 0, 0, text, first + p);
    }
    tokens += "_";
    EquationCheck r;
    r.postfix = tokensToPostfix(tokens);
    return r;
}

// ---- Evaluating ----------------------------------------------------------------------------------

EquationEvaluation evaluatePostfix(const std::string& postfix) {
    EquationEvaluation r;
    r.outputs.assign(16, '0');
    for (char c : postfix)
        if (c >= 'A' && c <= 'D') r.highestInput = std::max(r.highestInput, c - 'A' + 1);
    for (int row = 0; row < 16; ++row) {
        std::vector<int> stack;
        for (char c : postfix) {
            if (c >= 'A' && c <= 'D') {
                if (static_cast<int>(stack.size()) >= kMaxEvalStack) {
                    r.error = kEvalStackMessage;
                    r.outputs.assign(16, '0');
                    return r;
                }
                stack.push_back((row >> (c - 'A')) & 1);
            } else if (c == '-') {
                if (!stack.empty()) stack.back() = 1 - stack.back();
            } else if (c == '@' || c == '*' || c == '+') {
                if (stack.size() < 2) continue;
                const int b = stack.back();
                stack.pop_back();
                const int a = stack.back();
                stack.back() = c == '@' ? (a != b) : c == '*' ? (a & b) : (a | b);
            }
        }
        r.outputs[static_cast<std::size_t>(row)] = !stack.empty() && stack.front() ? '1' : '0';
    }
    r.ok = true;
    return r;
}

EquationEvaluation evaluateEquation(const std::string& text, const std::string& names) {
    const EquationCheck check = checkEquation(text, names);
    if (!check.ok()) {
        EquationEvaluation r;
        r.outputs.assign(16, '0');
        r.error = kEquationHasErrors;
        return r;
    }
    return evaluatePostfix(check.postfix);
}

// ---- Names ---------------------------------------------------------------------------------------

std::string swapEquationNames(const std::string& names) {
    std::string out = names;
    if (out.size() >= 4) {
        std::swap(out[0], out[3]);
        std::swap(out[1], out[2]);
    }
    return out;
}

void changeEquationNames(EquationDocument& doc, const std::string& names) {
    doc.names = names;
    doc.text.clear();
}

// ---- File ----------------------------------------------------------------------------------------

namespace {

// A value written as one line of the file: line breaks inside it would shift the lines after it.
std::string oneLine(const std::string& value) {
    std::string out;
    for (char c : value)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

}  // namespace

std::string equationFileBytes(const EquationDocument& doc) {
    return corvessa::joinCrlf({kEquationHeader, oneLine(doc.text), oneLine(doc.names)});
}

EquationReadResult parseEquationFile(const std::string& path, const std::string& bytes) {
    corvessa::TextReader in(bytes);
    if (in.readLine() != kEquationHeader || in.eof())
        return EquationReadResult::failure({}, corvessa::incorrectFormatMessage(path));
    EquationDocument doc;
    doc.text = in.readLine();
    if (!in.eof()) {
        // Names shorter than five characters leave the default names.
        const std::string names = in.readLine();
        if (names.size() > 4) doc.names = names.substr(0, 5);
    }
    return EquationReadResult::success(std::move(doc));
}

EquationReadResult readEquationFile(const std::string& path) {
    const corvessa::FileBytes file = corvessa::readFileBytes(path);
    if (!file.ok) return EquationReadResult::failure({}, "File " + path + " Could not be assigned.");
    return parseEquationFile(path, file.bytes);
}

std::string writeEquationFile(const std::string& path, const EquationDocument& doc) {
    const std::string error = corvessa::writeFileAtomic(path, equationFileBytes(doc));
    return error.empty() ? std::string() : std::string(kEquationWriteError);
}

}  // namespace pelicor

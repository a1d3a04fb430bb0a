/*
 * Tests the Boolean equation path from typed keys to a truth table and a file. mapEquationKey
 * turns a typed character into a stored one. checkEquation either reports the first numbered
 * error, with a message and a caret cell, or returns a postfix string. evaluatePostfix turns that
 * string into a 16-row output column, and evaluateEquation runs the check and the evaluation
 * together. A small recursive-descent reference parser and two seeded random loops cross-check the
 * evaluator and the checker. File tests write bytes into a temporary folder and compare the read
 * document and the rewritten bytes exactly.
 */
#include "pelicor/core/equation.h"
#include "common/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace pelicor {
namespace {

// Copy of the default input names, passed as the names argument wherever a test does not pick its
// own.
const std::string kNames = kDefaultEquationNames;
// One-character string holding the stored AND character, so expected texts can splice it in where
// a typed '*' would be stored.
const std::string AND(1, kAndChar);

// ---- Typing ----------------------------------------------------------------------------------------

struct KeyCase {
    char key;
    EquationKey::Kind kind;
    // Compared only when kind is Insert; the 0 in the Backspace and Discard rows is never checked.
    char stored;
};

class EquationKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(EquationKeyTest, MapsToStoredAlphabet) {
    const KeyCase& c = GetParam();
    const EquationKey k = mapEquationKey(c.key, kNames);
    EXPECT_EQ(k.kind, c.kind) << c.key;
    // A stored character is only meaningful for an inserted key, so Backspace and Discard compare
    // the kind alone.
    if (c.kind == EquationKey::Kind::Insert) {
        EXPECT_EQ(k.stored, c.stored) << c.key;
    }
}

// Lower-case letters are stored upper-case ('a' becomes 'A'). '*' becomes the AND character, and
// '-' and '.' become '[' and ']'. Digits, 'e', '/' and the high byte 0x95 are discarded with the
// default names. Backspace is its own kind.
INSTANTIATE_TEST_SUITE_P(
    Keys, EquationKeyTest,
    ::testing::Values(
        KeyCase{'a', EquationKey::Kind::Insert, 'A'}, KeyCase{'D', EquationKey::Kind::Insert, 'D'},
        KeyCase{'*', EquationKey::Kind::Insert, kAndChar}, KeyCase{'-', EquationKey::Kind::Insert, '['},
        KeyCase{'.', EquationKey::Kind::Insert, ']'}, KeyCase{'[', EquationKey::Kind::Insert, '['},
        KeyCase{']', EquationKey::Kind::Insert, ']'}, KeyCase{'+', EquationKey::Kind::Insert, '+'},
        KeyCase{'@', EquationKey::Kind::Insert, '@'}, KeyCase{' ', EquationKey::Kind::Insert, ' '},
        KeyCase{'(', EquationKey::Kind::Insert, '('}, KeyCase{'\b', EquationKey::Kind::Backspace, 0},
        KeyCase{'e', EquationKey::Kind::Discard, 0}, KeyCase{'1', EquationKey::Kind::Discard, 0},
        KeyCase{'/', EquationKey::Kind::Discard, 0}, KeyCase{'\x95', EquationKey::Kind::Discard, 0}));

// Accepted letters follow the names string rather than a fixed alphabet: with "PQRSY", 'p' stores
// 'P' while 'a' is discarded.
TEST(EquationKey, FollowsTheCurrentNames) {
    EXPECT_EQ(mapEquationKey('p', "PQRSY").stored, 'P');
    EXPECT_EQ(mapEquationKey('a', "PQRSY").kind, EquationKey::Kind::Discard);
}

// ---- Checker ---------------------------------------------------------------------------------------

struct CheckCase {
    std::string text;
    int error;
    std::string message;
    // One-based cell of the character where checking stopped: "A+x" stops at cell 3 on the 'x',
    // and the empty text reports cell 1.
    int stopCell;
};

class EquationCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(EquationCheckTest, ReportsTheFirstError) {
    const CheckCase& c = GetParam();
    const EquationCheck r = checkEquation(c.text, kNames);
    EXPECT_EQ(r.error, c.error) << c.text;
    EXPECT_EQ(r.message, c.message) << c.text;
    EXPECT_EQ(r.stopCell, c.stopCell) << c.text;
    // Every case in this suite is an error, and on an error the postfix field shows the message
    // with its second character replaced by '_'.
    EXPECT_EQ(r.postfixField()[1], '_');
}

// The first failing rule decides the error number. Blanks count as characters, so "A B" fails as
// two characters without an operator at cell 3. In "  A+" the '+' is the fourth character, so the
// caret lands at cell 4 even though blanks are trimmed for the checks.
INSTANTIATE_TEST_SUITE_P(
    Errors, EquationCheckTest,
    ::testing::Values(
        CheckCase{"A+x", 1, "Unexpected Character <x>", 3},
        CheckCase{"a+b", 1, "Unexpected Character <a>", 1},
        CheckCase{"AB", 2, "Two characters without middle Operator <AB>", 2},
        CheckCase{"A B", 2, "Two characters without middle Operator < B>", 3},
        CheckCase{"(A)B", 2, "Two characters without middle Operator <)B>", 4},
        CheckCase{"A++B", 3, "Two Operators without Variable <++>", 3},
        CheckCase{"(" + AND + "A)", 3, "Two Operators without Variable <(" + AND + ">", 2},
        CheckCase{"+A", 4, "Equation can not Start with <+>", 1},
        CheckCase{"]A", 4, "Equation can not Start with <]>", 1},
        CheckCase{"A+", 5, "Equation can not End with <+>", 2},
        CheckCase{"A+[", 5, "Equation can not End with <[>", 3},
        // At one character the last failing test decides: "+" alone fails tests 2 and 3.
        CheckCase{"+", 5, "Equation can not End with <+>", 1},
        // "A(" at the end fails test 3 and test 5: error 8.
        CheckCase{"A(", 8, "Bracket and Variable with no middle operator <A(>", 2},
        CheckCase{"A+()", 6, "Brackets are empty: ()", 4}, CheckCase{"A+[ ]", 6, "Brackets are empty: ()", 4},
        CheckCase{"(A+)", 7, "Brackets can not be next to a Boolean Operator", 4},
        CheckCase{"A[B]", 8, "Bracket and Variable with no middle operator <A[>", 2},
        CheckCase{"", 9, "No Equation input", 1}, CheckCase{"   ", 9, "No Equation input", 1},
        CheckCase{"[A)", 11, "Mismatched Closing bracket \")\" with Negative bracket \"[\"", 2},
        CheckCase{"A)", 12, "Closing bracket \")\" without and Open bracket \"(\"", 2},
        CheckCase{"(A+B]", 13, "Mismatched Negative bracket \"]\" with Open bracket \"(\"", 5},
        CheckCase{"A]", 14, "Closing Negative \"]\" without and Open Negative \"[\"", 2},
        CheckCase{"((A)", 15, "Too many Open brackets", 4},
        CheckCase{"(A)(B)", 17,
                  "A closing bracket \")\" and an open bracket \"(\" without a central operator", 4},
        CheckCase{"[A][B]", 17,
                  "A closing bracket \")\" and an open bracket \"(\" without a central operator", 2},
        // Leading blanks are trimmed for the checks but the caret stays under the character.
        CheckCase{"  A+", 5, "Equation can not End with <+>", 4}));

TEST(EquationCheck, BracketNestingLimit) {
    // 200 open brackets pass the matching (and then exceed the token limit of the conversion).
    const std::string ok = std::string(200, '(') + "A" + std::string(200, ')');
    // 200 opening brackets pass the bracket rule, but the 401 characters exceed the token limit,
    // so the error is the token-limit one.
    EXPECT_EQ(checkEquation(ok, kNames).error, kErrorTooManyTokens);
    // With 201 opening brackets the bracket count goes over 200, giving error 10 with the caret on
    // the 201st '('.
    const std::string deep = std::string(201, '(') + "A" + std::string(201, ')');
    const EquationCheck r = checkEquation(deep, kNames);
    EXPECT_EQ(r.error, 10);
    EXPECT_EQ(r.message, "Too many Brackets in the Equation, (200 max)");
    EXPECT_EQ(r.stopCell, 201);
}

TEST(EquationCheck, TokenLimitOfThePostfixConversion) {
    // "A+" repeated gives two tokens a pair; 126 pairs and a last "A" fill 253 tokens plus the two "_".
    std::string fits;
    // 126 copies of "A+" plus the final "A" make 253 characters, which with the two '_' fill
    // exactly 255 symbols.
    for (int i = 0; i < 126; ++i) fits += "A+";
    fits += "A";
    EXPECT_TRUE(checkEquation(fits, kNames).ok());
    // Two more characters push the total to 257, one pair over the limit.
    const EquationCheck r = checkEquation("A+" + fits, kNames);
    EXPECT_EQ(r.error, kErrorTooManyTokens);
    EXPECT_EQ(r.message, "Equation is too long, (255 symbols max)");
    // The second character of "Equation" is replaced, giving "E_uation".
    EXPECT_EQ(r.postfixField(), "E_uation is too long, (255 symbols max)");
}

TEST(EquationCheck, PostfixFieldReplacesSecondCharacterOfMessage) {
    // The 'w' of "Two" is the second character, so the field starts "T_o".
    EXPECT_EQ(checkEquation("AB", kNames).postfixField(), "T_o characters without middle Operator <AB>");
}

// ---- Postfix and evaluation ----------------------------------------------------------------------

struct PostfixCase {
    std::string text;
    std::string postfix;
    // Sixteen '0'/'1' characters, one per row, with input A as bit 0 of the row number.
    std::string outputs;
    // Input count the evaluation reports: "A" alone still reports 2, "A+C" reports 3 and "D"
    // reports 4.
    int inputCount;
};

class EquationPostfixTest : public ::testing::TestWithParam<PostfixCase> {};

TEST_P(EquationPostfixTest, ConvertsAndEvaluates) {
    const PostfixCase& c = GetParam();
    const EquationCheck check = checkEquation(c.text, kNames);
    ASSERT_TRUE(check.ok()) << check.message;
    EXPECT_EQ(check.postfix, c.postfix);
    // On success the postfix field is the postfix string itself, with no message substitution.
    EXPECT_EQ(check.postfixField(), c.postfix);
    // Evaluation works from the postfix string alone, without the names.
    const EquationEvaluation e = evaluatePostfix(check.postfix);
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.outputs, c.outputs);
    EXPECT_EQ(e.inputCount(), c.inputCount);
}

// Operands keep their order and operators follow them. '[...]' becomes a trailing '-', and the
// stored AND becomes '*'. For "A*B", row 3 has A=1 and B=1, so only rows 3, 7, 11 and 15 are '1'.
// The output column repeats every 2^k rows for k used inputs.
INSTANTIATE_TEST_SUITE_P(
    Equations, EquationPostfixTest,
    ::testing::Values(
        // Row r at index r; input 1 (A) is bit 0 of r.
        PostfixCase{"A+B*C", "ABC*+", "0101011101010111", 3},
        PostfixCase{"A@B*C", "AB@C*", "0000011000000110", 3},  // exclusive OR binds tighter than AND
        PostfixCase{"A" + AND + "B + [C]", "AB*C-+", "1111000111110001", 3},
        PostfixCase{"A*B", "AB*", "0001000100010001", 2}, PostfixCase{"[A+B]", "AB+-", "1000100010001000", 2},
        PostfixCase{"[[A]+B]", "A-B+-", "0100010001000100", 2},
        PostfixCase{"A+C", "AC+", "0101111101011111", 3}, PostfixCase{"A", "A", "0101010101010101", 2},
        PostfixCase{"D", "D", "0000000011111111", 4},
        PostfixCase{"A+B+C", "AB+C+", "0111111101111111", 3},  // left grouping
        PostfixCase{"A@B@C@D", "AB@C@D@", "0110100110010110", 4},
        PostfixCase{"(A+B)*C", "AB+C*", "0000011100000111", 3},
        PostfixCase{" A + B ", "AB+", "0111011101110111", 2}));

// An independent reading of the language for the oracle test: OR below AND below exclusive OR
// below brackets and inversion; binary operators group from the left.
class Reference {
public:
    // Holds the equation text and the row whose bits give the input values, with A read from bit
    // 0.
    Reference(const std::string& text, int row) : t_(text), row_(row) {}
    // Starts at OR, the loosest level, so each tighter level is parsed inside it.
    int parse() { return orExpr(); }

private:
    // Skips blanks and returns 0 at the end of the text, which none of the operator loops accept.
    char peek() {
        while (i_ < t_.size() && t_[i_] == ' ') ++i_;
        return i_ < t_.size() ? t_[i_] : 0;
    }
    int orExpr() {
        int v = andExpr();
        while (peek() == '+') {
            ++i_;
            // Each loop folds the next operand into the running value, so "A+B+C" groups as
            // (A+B)+C.
            v |= andExpr();
        }
        return v;
    }
    int andExpr() {
        int v = xorExpr();
        // Both the typed '*' and the stored AND character mean AND here.
        while (peek() == '*' || peek() == kAndChar) {
            ++i_;
            v &= xorExpr();
        }
        return v;
    }
    int xorExpr() {
        int v = primary();
        while (peek() == '@') {
            ++i_;
            v ^= primary();
        }
        return v;
    }
    int primary() {
        const char c = peek();
        ++i_;
        // The closing bracket is skipped without being checked. This parser is only used on texts
        // the checker has already accepted.
        if (c == '(' || c == '[') {
            const int v = orExpr();
            peek();
            ++i_;
            // Square brackets invert their contents by turning 1 into 0 and 0 into 1.
            return c == '[' ? 1 - v : v;
        }
        // Letter offset from 'A' picks the row bit: for row 5 (binary 0101), 'C' gives (5 >> 2) &
        // 1 = 1.
        return (row_ >> (c - 'A')) & 1;
    }
    std::string t_;
    std::size_t i_ = 0;
    int row_;
};

// Builds one to three terms joined by '+', '*' or '@'. While depth remains, half of the terms
// become a nested equation in round brackets (kind 2) or square brackets (kind 3). At depth 0 only
// the letters A to D appear, so depth bounds the nesting.
std::string randomEquation(std::mt19937& rng, int depth) {
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::string out;
    const int terms = 1 + pick(3);
    for (int i = 0; i < terms; ++i) {
        // Each operator gets a blank on either side with one chance in three, which exercises
        // blank handling in the checker.
        if (i > 0) out += std::string(pick(3) == 0 ? " " : "") + "+*@"[pick(3)] + (pick(3) == 0 ? " " : "");
        const int kind = depth > 0 ? pick(4) : 0;
        if (kind <= 1)
            out += static_cast<char>('A' + pick(4));
        else
            out +=
                std::string(kind == 2 ? "(" : "[") + randomEquation(rng, depth - 1) + (kind == 2 ? ")" : "]");
    }
    return out;
}

TEST(EquationEvaluate, AgreesWithAReferenceParserOnRandomEquations) {
    // Fixed seed, so every run generates the same 2000 equations.
    std::mt19937 rng(11);
    int evaluated = 0;
    for (int n = 0; n < 2000; ++n) {
        std::string text = randomEquation(rng, 3);
        // About half of the '*' are turned into the stored AND character, so both spellings of AND
        // are compared.
        for (char& c : text)
            if (c == '*' && rng() % 2) c = kAndChar;
        const EquationEvaluation e = evaluateEquation(text, kNames);
        // The only acceptable failures are the stack limit and a checker rejection; any other
        // failure stops the test.
        ASSERT_TRUE(e.ok || e.error == kEvalStackMessage || e.error == kEquationHasErrors) << text;
        if (!e.ok) continue;
        ++evaluated;
        for (int row = 0; row < 16; ++row)
            ASSERT_EQ(e.outputs[static_cast<std::size_t>(row)] - '0', Reference(text, row).parse())
                << text << " row " << row;
    }
    // Requires at least 1500 of the 2000 equations to be compared, so rejections cannot leave the
    // loop testing nothing.
    EXPECT_GT(evaluated, 1500);
}

TEST(EquationEvaluate, StackLimitIsAnError) {
    // A+(A+(A+...)) keeps one value per nesting level on the stack.
    const auto nested = [](int values) {
        // For values = 3 this gives "A+(A+(A))", one stacked value per level.
        std::string t = "A";
        for (int i = 1; i < values; ++i) t = "A+(" + t + ")";
        return t;
    };
    // Ten values still fit, and every term is A, so the column is A's pattern.
    const EquationEvaluation ten = evaluateEquation(nested(10), kNames);
    EXPECT_TRUE(ten.ok);
    EXPECT_EQ(ten.outputs, "0101010101010101");
    // One more level goes over the ten-value stack, and evaluation fails with that message.
    const EquationEvaluation eleven = evaluateEquation(nested(11), kNames);
    EXPECT_FALSE(eleven.ok);
    EXPECT_EQ(eleven.error, "Equation is nested too deeply to evaluate, (10 values max)");
}

TEST(EquationCheck, AnyBytesAndOddNamesGiveAResultOrAMessage) {
    // Texts read from a file may hold any byte, and names from a file may collide with the
    // operators; the checker must still end with a valid postfix form or a numbered message.
    std::mt19937 rng(5);
    const std::string alphabet = "ABCD+*@[]() \x95";
    // Name sets that collide with '+', '[' or ')', repeat a letter, or hold only two characters.
    for (const std::string& names : {std::string(kNames), std::string("+BCDZ"), std::string("[)CDZ"),
                                     std::string("AAAAZ"), std::string("AB")}) {
        for (int i = 0; i < 3000; ++i) {
            std::string text;
            const int length = static_cast<int>(rng() % 30);
            for (int k = 0; k < length; ++k)
                text += rng() % 8 == 0 ? static_cast<char>(rng() % 256) : alphabet[rng() % alphabet.size()];
            const EquationCheck c = checkEquation(text, names);
            if (c.ok()) {
                ASSERT_FALSE(c.postfix.empty()) << text;
                const EquationEvaluation e = evaluatePostfix(c.postfix);
                ASSERT_TRUE(e.ok || e.error == kEvalStackMessage) << text;
                // The output column has 16 characters even when evaluation stops on the stack
                // limit.
                ASSERT_EQ(e.outputs.size(), 16u);
            } else {
                // A message of at least two characters gives postfixField a second character to
                // replace.
                ASSERT_GE(c.message.size(), 2u) << c.error;
                ASSERT_EQ(c.postfixField()[1], '_');
                ASSERT_GE(c.stopCell, 1);
            }
        }
    }
}

TEST(EquationEvaluate, CheckerErrorStopsTheHandOver) {
    // "A+" fails the checker, so evaluateEquation stops there and reports only the general
    // message.
    const EquationEvaluation e = evaluateEquation("A+", kNames);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.error, "Equation has Errors!");
}

TEST(EquationNames, UserNamesBecomePositionLetters) {
    // Names map by position: Q is the second name and S the fourth, so the postfix uses B and D.
    const EquationCheck c = checkEquation("Q+S", "PQRSY");
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c.postfix, "BD+");
}

TEST(EquationNames, SwappingMirrorsTheInputsAndKeepsTheText) {
    // The first four names are reversed and the fifth stays in place.
    EXPECT_EQ(swapEquationNames("ABCDZ"), "DCBAZ");
    // The text "A" now names input 4: the truth table changes.
    EXPECT_EQ(evaluateEquation("A", swapEquationNames(kNames)).outputs, "0000000011111111");
    EXPECT_EQ(evaluateEquation("A", swapEquationNames(kNames)).inputCount(), 4);
}

TEST(EquationNames, ChangingTheNamesClearsTheEquation) {
    EquationDocument doc{"A+B", kNames};
    // Changing the names leaves the document with the new names and an empty text.
    changeEquationNames(doc, "PQRSY");
    EXPECT_EQ(doc, (EquationDocument{"", "PQRSY"}));
}

// ---- File ----------------------------------------------------------------------------------------

class EquationFileTest : public ::testing::Test {
protected:
    corvessa::testing::TempFolder folder{"pelicor_equation"};
    // Bound to the folder's path; folder is declared first, so it is constructed before this
    // reference is taken.
    const std::filesystem::path& dir = folder.path();
    // Writes the bytes under the given name in the temporary folder and returns the full path for
    // the reader.
    std::string write(const std::string& name, const std::string& bytes) { return folder.write(name, bytes); }
};

TEST_F(EquationFileTest, RoundTripsByteForByte) {
    // Header line, equation text and names, each ended by CR LF.
    const std::string bytes = "BOOLEAN EQUATION\r\n[P" + AND + "Q]+R@S\r\nPQRSY\r\n";
    const std::string path = write("a.equ", bytes);
    const EquationReadResult r = readEquationFile(path);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.document.text, "[P" + AND + "Q]+R@S");
    EXPECT_EQ(r.document.names, "PQRSY");
    // Regenerating the bytes from the parsed document reproduces the file exactly.
    EXPECT_EQ(equationFileBytes(r.document), bytes);

    const std::string out = (dir / "b.equ").string();
    // An empty string means the write succeeded; on failure a message is returned, as in the last
    // test.
    EXPECT_EQ(writeEquationFile(out, r.document), "");
    std::ifstream in(out, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
}

struct FileCase {
    std::string name;
    std::string bytes;
    bool ok;
    std::string text;
    std::string names;
};

class EquationReadTest : public EquationFileTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(EquationReadTest, ReadsOrRefuses) {
    const FileCase& c = GetParam();
    const std::string path = write("f.equ", c.bytes);
    const EquationReadResult r = readEquationFile(path);
    EXPECT_EQ(r.ok(), c.ok) << c.name;
    if (c.ok) {
        EXPECT_EQ(r.document.text, c.text) << c.name;
        EXPECT_EQ(r.document.names, c.names) << c.name;
    } else {
        EXPECT_EQ(r.message, "File " + path + " has incorrect format.") << c.name;
        // A refused file resets the document to its default, not a partial read.
        EXPECT_EQ(r.document, EquationDocument{}) << c.name;  // nothing of the file is kept
    }
}

// The header must match exactly, including case. Missing or four-character names fall back to the
// default names, and six names are cut to five. A text is kept even with illegal characters, and
// bare LF line ends are accepted.
INSTANTIATE_TEST_SUITE_P(
    Files, EquationReadTest,
    ::testing::Values(FileCase{"wrong header", "BOOLEAN TRUTH TABLE\r\nA\r\nABCDZ\r\n", false, "", ""},
                      FileCase{"header case", "Boolean Equation\r\nA\r\nABCDZ\r\n", false, "", ""},
                      FileCase{"header only", "BOOLEAN EQUATION\r\n", false, "", ""},
                      FileCase{"empty file", "", false, "", ""},
                      FileCase{"no names", "BOOLEAN EQUATION\r\nA+B\r\n", true, "A+B", "ABCDZ"},
                      FileCase{"short names", "BOOLEAN EQUATION\r\nA+B\r\nPQRS\r\n", true, "A+B", "ABCDZ"},
                      FileCase{"long names", "BOOLEAN EQUATION\r\nA\r\nPQRSYX\r\n", true, "A", "PQRSY"},
                      FileCase{"empty text", "BOOLEAN EQUATION\r\n\r\nABCDZ\r\n", true, "", "ABCDZ"},
                      // The reader leaves the characters to the checker.
                      FileCase{"bad characters", "BOOLEAN EQUATION\r\nA$B\r\nABCDZ\r\n", true, "A$B",
                               "ABCDZ"},
                      FileCase{"LF line ends", "BOOLEAN EQUATION\nA\nABCDZ\n", true, "A", "ABCDZ"}),
    [](const auto& param) {
        std::string n = param.param.name;
        // Blanks are replaced with '_' so the case names can serve as test names.
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(EquationFile, LineBreaksNeverSplitTheFile) {
    // Line breaks inside the text are dropped on writing, so the names remain on the third line.
    const std::string bytes = equationFileBytes({"A+\r\nB", "ABCDZ"});
    EXPECT_EQ(bytes, "BOOLEAN EQUATION\r\nA+B\r\nABCDZ\r\n");
    EXPECT_EQ(parseEquationFile("x", bytes).document.names, "ABCDZ");
}

TEST_F(EquationFileTest, MissingFileCannotBeAssigned) {
    const std::string path = (dir / "missing.equ").string();
    const EquationReadResult r = readEquationFile(path);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.message, "File " + path + " Could not be assigned.");
    EXPECT_EQ(r.document, EquationDocument{});
}

TEST_F(EquationFileTest, WriteFailureMessage) {
    const std::string path = (dir / "no_such_folder" / "x.equ").string();
    // The message separates its two lines with a carriage return.
    EXPECT_EQ(writeEquationFile(path, {}), "File Access Error\rIs the file Read Only?");
}

}  // namespace
}  // namespace pelicor

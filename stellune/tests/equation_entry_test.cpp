#include "stellune/model/equation_entry.h"

#include "common/model/recording_canvas.h"
#include "common/tests/temp_folder.h"

#include <gtest/gtest.h>

using namespace stellune;
using corvessa::DrawOp;
using corvessa::Key;
using corvessa::KeyEvent;

namespace {

// Types a script: letters as they are (a lower-case letter is typed with Shift), "+" and "-" as
// such, "<" Backspace, and "L", "R", "U", "D" after a "^" as the arrows.
void type(EquationEntry& e, const std::string& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const char c = keys[i];
        if (c == '<') {
            e.key({Key::Backspace, 0, 0});
        } else if (c == '^') {
            const char a = keys[++i];
            e.key({a == 'L' ? Key::Left : a == 'R' ? Key::Right : a == 'U' ? Key::Up : Key::Down, 0, 0});
        } else if (c >= 'a' && c <= 'z') {
            e.key({Key::Character, static_cast<char>(c - 'a' + 'A'), corvessa::ShiftModifier});
        } else {
            e.key({Key::Character, c, 0});
        }
    }
}

std::vector<std::string> terms(const EquationEntry& e) {
    return e.terms().terms;
}

std::vector<int> onesOf(const EquationResult& r) {
    std::vector<int> rows;
    for (int row = 0; row < 4096; ++row)
        if (r.values[static_cast<std::size_t>(row)]) rows.push_back(row);
    return rows;
}

}  // namespace

TEST(EquationEntry, TypingBuildsTermsLineByLine) {
    EquationEntry e;
    type(e, "AB+c");
    EXPECT_EQ(terms(e), (std::vector<std::string>{"AB", "c"}));
    EXPECT_EQ(e.line(), 2);
    EXPECT_EQ(e.position(), 2);

    // Backspace puts the cursor onto B and C overwrites it.
    EquationEntry b;
    type(b, "AB<C");
    EXPECT_EQ(terms(b), (std::vector<std::string>{"AC"}));
    // Backspace cuts the letters after the cursor.
    type(b, "^L^L^RD<E");
    EXPECT_EQ(terms(b), (std::vector<std::string>{"AE"}));

    // The minus key complements the next letter only.
    EquationEntry m;
    type(m, "-A");
    EXPECT_FALSE(m.invertNext());
    type(m, "B-");
    EXPECT_TRUE(m.invertNext());
    type(m, "^LC");  // another key clears the mark
    EXPECT_EQ(terms(m), (std::vector<std::string>{"aC"}));
}

TEST(EquationEntry, CursorMovesAndLineDeletion) {
    EquationEntry e;
    type(e, "A+BC+D");
    EXPECT_EQ(e.termCount(), 3);
    type(e, "^D");  // to the line after the last term
    EXPECT_EQ(e.line(), 4);
    type(e, "^D");  // not beyond T + 1
    EXPECT_EQ(e.line(), 4);
    type(e, "^U^U");
    EXPECT_EQ(e.line(), 2);
    EXPECT_EQ(e.position(), 1);
    type(e, "^R^R^R^R");  // not beyond the letter count + 1
    EXPECT_EQ(e.position(), 3);
    type(e, "^L^L^L");
    EXPECT_EQ(e.position(), 1);
    // Backspace at position 1 deletes the line; the cursor goes onto the last letter above.
    type(e, "<");
    EXPECT_EQ(terms(e), (std::vector<std::string>{"A", "D"}));
    EXPECT_EQ(e.line(), 1);
    EXPECT_EQ(e.position(), 1);
    // On the last line it only shortens the list.
    type(e, "^D<");
    EXPECT_EQ(terms(e), (std::vector<std::string>{"A"}));
    type(e, "<");  // line 1, position 1: nothing
    EXPECT_EQ(e.termCount(), 1);
    // Sixteen letters fill a term; a seventeenth has no room.
    EquationEntry full;
    type(full, "ABCDEFGHIJKLABCDE");
    EXPECT_EQ(terms(full), (std::vector<std::string>{"ABCDEFGHIJKLABCD"}));
}

TEST(EquationEntry, EvaluationOverEveryRow) {
    EquationEntry e;
    type(e, "AB+c");
    const EquationResult r = e.evaluate();
    EXPECT_EQ(r.inputs, 3);
    EXPECT_EQ(onesOf(r), (std::vector<int>{0, 1, 2, 3, 7}));
    EXPECT_EQ(r.trueTerms[3], 2);
    EXPECT_EQ(r.trueTerms[7], 1);

    EquationEntry gap;
    type(gap, "AB++c");  // an empty line between terms is a term that is always 1
    EXPECT_EQ(gap.termCount(), 3);
    EXPECT_EQ(onesOf(gap.evaluate()).size(), 8u);

    EquationEntry l;
    type(l, "L");
    const EquationResult lr = l.evaluate();
    EXPECT_EQ(lr.inputs, 12);
    const auto ones = onesOf(lr);
    ASSERT_EQ(ones.size(), 2048u);
    EXPECT_EQ(ones.front(), 2048);

    const EquationResult none = EquationEntry().evaluate();
    EXPECT_EQ(none.inputs, 2);
    EXPECT_TRUE(onesOf(none).empty());
}

TEST(EquationEntry, TqvFileRoundTripsAndItsErrors) {
    const corvessa::testing::TempFolder dir("stellune_tqv");
    EquationEntry e;
    type(e, "Ab++cL");
    const std::string text = tqvText(e.terms());
    EXPECT_EQ(text, "Stellune Equation\r\n3\r\nAb\r\n\r\ncL\r\n");
    const std::string path = dir.file("f.TQV");
    ASSERT_EQ(saveTqv(path, e.terms()), "");
    const TqvReadResult back = readTqvFile(path);
    ASSERT_TRUE(back.ok()) << back.message;
    EquationEntry loaded;
    type(loaded, "K+K+K+K");
    loaded.load(back.document);
    EXPECT_EQ(loaded.terms(), e.terms());
    EXPECT_EQ(loaded.line(), 1);
    EXPECT_EQ(loaded.position(), 1);
    EXPECT_EQ(tqvText(loaded.terms()), text);

    // A hundred terms or more: the count is taken, no term is loaded (so every term is 1).
    const TqvReadResult many = readTqv("m.TQV", "Stellune Equation\r\n150\r\nA\r\n");
    ASSERT_TRUE(many.ok());
    EXPECT_EQ(many.document.count, 150);
    EXPECT_TRUE(many.document.terms.empty());
    loaded.load(many.document);
    EXPECT_EQ(onesOf(loaded.evaluate()).size(), 4u);

    for (const char* bad :
         {"", "Stellune equation\r\n1\r\nA\r\n", "Stellune Equation\r\n", "Stellune Equation\r\nx\r\n",
          "Stellune Equation\r\n-1\r\n", "Stellune Equation\r\n2\r\nA\r\n",
          "Stellune Equation\r\n1\r\nAM\r\n", "Stellune Equation\r\n1\r\nABCDEFGHIJKLABCDE\r\n",
          "Stellune Equation\r\n1025\r\n"}) {
        const TqvReadResult r = readTqv("b.TQV", bad);
        EXPECT_EQ(r.message, "Error: Incorrect Saved File Format!") << bad;
        EXPECT_EQ(r.document, EquationTerms{});
    }
    EXPECT_EQ(readTqvFile(dir.file("none.TQV")).message,
              "File " + dir.file("none.TQV") + " Could not be Read.");
}

TEST(EquationEntry, DrawsTermsOverbarsAndTheCursor) {
    corvessa::RecordingCanvas c;
    const EquationUnits u = equationUnits(c);  // Courier New 12 bold: 16 high, 9 wide
    EXPECT_EQ(u.h, 16);
    EXPECT_EQ(u.w, 9);
    EquationEntry e;
    type(e, "Ab+C-");
    paintEquation(c, e, u, 300, 200, true);
    const auto texts = c.ofKind(DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].text, "Z = ");
    EXPECT_EQ(texts[0].points[0], (corvessa::Point{10, 16}));
    EXPECT_EQ(texts[1].points[0], (corvessa::Point{3 * 16, 16}));
    EXPECT_EQ(texts[2].text, "B");
    EXPECT_EQ(texts[2].points[0], (corvessa::Point{4 * 16, 16}));
    EXPECT_EQ(texts[3].text, "+");
    EXPECT_EQ(texts[3].points[0], (corvessa::Point{17 * 16, 16}));
    EXPECT_EQ(texts[4].points[0], (corvessa::Point{3 * 16, 32}));
    EXPECT_TRUE(c.hasLine({64, 19}, {73, 19}));
    EXPECT_EQ(c.ofKind(DrawOp::Kind::Line).size(), 1u);
    // The cursor block after C on line 2, red while the mark is set.
    const auto fills = c.ofKind(DrawOp::Kind::FillRect);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].fill, corvessa::colors::Silver);
    EXPECT_EQ(fills[1].rect, (corvessa::Rect{4 * 16, 32, 4 * 16 + 9, 48}));
    EXPECT_EQ(fills[1].fill, corvessa::colors::Red);
    type(e, "^L");
    EXPECT_EQ(equationCursorColour(e), corvessa::colors::Aqua);

    EXPECT_EQ(equationTopLine(30, 1, 10), 21);
    EXPECT_EQ(equationTopLine(5, 21, 10), 5);
    EXPECT_EQ(equationTopLine(25, 21, 10), 21);
}

#include "orbanel/model/fsm_string.h"
#include "common/model/recording_canvas.h"
#include "orbanel_test_util.h"

#include <gtest/gtest.h>

namespace orbanel {
namespace {

void type(FsmString& s, const std::string& text) {
    for (char c : text) s.typeChar(static_cast<unsigned char>(c));
}

TEST(FsmString, TypingReplacesThenAppendsUpToThreeCharacters) {
    FsmString s;
    s.openDialog();
    type(s, "abcd");
    EXPECT_EQ(s.symbol(0).text, "abc");
    EXPECT_EQ(s.lastIndex(), 0);
    s.key(StringKey::Enter);
    EXPECT_EQ(s.cursor(), 1);
    type(s, "x");
    s.key(StringKey::Left);
    type(s, "Q");  // a move sets new entry: the text is replaced
    EXPECT_EQ(s.symbol(0).text, "Q");
    s.key(StringKey::Backspace);
    EXPECT_EQ(s.symbol(0).text, "");
    EXPECT_FALSE(s.typeChar(13));  // control codes are not typed
    EXPECT_EQ(s.lastIndex(), 1);
}

TEST(FsmString, RightStopsAtAnEmptyLastEntry) {
    FsmString s;
    s.key(StringKey::Right);
    EXPECT_EQ(s.cursor(), 0);  // empty entry at the end of the string
    type(s, "a");
    s.key(StringKey::Right);
    s.key(StringKey::Right);
    EXPECT_EQ(s.cursor(), 1);
}

TEST(FsmString, CursorMovesAndScrolling) {
    FsmString s;
    std::vector<StringSymbol> many(70, StringSymbol{"0", '0'});
    s.setSymbols(many);
    s.openDialog();
    for (int i = 0; i < 5; ++i) s.key(StringKey::Down);
    EXPECT_EQ(s.cursor(), 50);
    EXPECT_EQ(s.firstShown(), 10);
    s.key(StringKey::Down);
    s.key(StringKey::Down);
    EXPECT_EQ(s.cursor(), 69);  // not past the last index
    EXPECT_EQ(s.firstShown(), 20);
    for (int i = 0; i < 6; ++i) s.key(StringKey::Up);
    EXPECT_EQ(s.cursor(), 9);
    EXPECT_EQ(s.firstShown(), 0);
    s.key(StringKey::Up);
    EXPECT_EQ(s.cursor(), 0);
    s.key(StringKey::Left);
    EXPECT_EQ(s.cursor(), 0);
}

TEST(FsmString, DeleteShrinksTheStringPastEmptyEntries) {
    FsmString s;
    s.setSymbols({{"a", '0'}, {"b", '0'}, {"c", '0'}, {"d", '0'}});
    s.openDialog();
    s.key(StringKey::Right);
    s.key(StringKey::Delete);  // an empty symbol inside the string stays
    EXPECT_EQ(s.lastIndex(), 3);
    EXPECT_EQ(s.symbol(1).text, "");
    for (int i = 0; i < 2; ++i) s.key(StringKey::Right);
    s.key(StringKey::Delete);  // the last one; "c" is still there
    EXPECT_EQ(s.lastIndex(), 2);
    s.key(StringKey::Left);
    s.key(StringKey::Delete);  // deleting "c" leaves an empty tail that is dropped too
    EXPECT_EQ(s.lastIndex(), 0);
    EXPECT_EQ(s.cursor(), 1);
}

TEST(FsmString, DeleteNeverLeavesTheCursorOutOfView) {
    // 61 symbols with an empty middle: deleting the last one brings the cursor back to entry 1,
    // and the shown rows follow it however far back that is.
    std::vector<StringSymbol> list(61);
    list[0] = {"a", '0'};
    list[60] = {"z", '0'};
    FsmString s;
    s.setSymbols(list);
    s.openDialog();
    for (int i = 0; i < 6; ++i) s.key(StringKey::Down);
    ASSERT_EQ(s.cursor(), 60);
    ASSERT_EQ(s.firstShown(), 20);
    s.key(StringKey::Delete);
    EXPECT_EQ(s.lastIndex(), 0);
    EXPECT_EQ(s.cursor(), 1);
    EXPECT_EQ(s.firstShown(), 0);
}

TEST(FsmString, ClickPickerAndClearAll) {
    FsmString s;
    s.setSymbols({{"a", '0'}, {"b", '0'}, {"c", '0'}});
    const StringGridMetrics m{10, 10};
    EXPECT_TRUE(s.clickAt(5 + 5 * 10 * 2 + 3, 5 + 4 * 10 * 0 + 3, m));
    EXPECT_EQ(s.cursor(), 2);
    EXPECT_FALSE(s.clickAt(5 + 5 * 10 * 3 + 3, 8, m));  // beyond the last index
    EXPECT_FALSE(s.clickAt(8, 5 + 4 * 10 + 3, m));
    EXPECT_EQ(s.cursor(), 2);
    EXPECT_TRUE(s.clickAt(2, 3, m));  // the frame's edge: ((2 - 5) div 5) div w is column 0
    EXPECT_EQ(s.cursor(), 0);
    EXPECT_TRUE(s.clickAt(5 + 5 * 10 * 2 + 3, 5 + 4 * 10 * 0 + 3, m));
    s.addPickedChar(0xE1, true);
    EXPECT_EQ(s.symbol(2).text, "\xE1");
    EXPECT_TRUE(s.cursorSymbol());
    s.addPickedChar(0, true);  // cancelled
    EXPECT_EQ(s.symbol(2).text, "\xE1");
    EXPECT_TRUE(s.canStore());
    s.clearAll();
    EXPECT_EQ(s.lastIndex(), -1);
    EXPECT_FALSE(s.canStore());
    EXPECT_EQ(s.caption(), "Enter the FSM String");
    EXPECT_FALSE(s.symbol(2).symbol());
}

TEST(FssFile, RoundTripAndLayout) {
    testing::TempDir dir;
    FsmString s;
    s.setSymbols({{"a", '1'}, {"", '0'}, {"long", '0'}});
    const std::string path = dir.file("s.FSS");
    EXPECT_EQ(s.saveFss(path), "");
    EXPECT_EQ(testing::slurp(path), "FSM String\r\n2\r\n1\r\na\r\n0\r\n\r\n0\r\nlong\r\n");
    EXPECT_EQ(s.caption(), "FSM String: " + path);
    FsmString t;
    EXPECT_EQ(t.loadFss(path), "");
    EXPECT_EQ(t.symbols(), s.symbols());
    EXPECT_EQ(t.lastIndex(), 2);
    EXPECT_EQ(t.caption(), "FSM String: " + path);
}

TEST(FssFile, LongStringsReadBack) {
    testing::TempDir dir;
    FsmString s;
    s.setSymbols(std::vector<StringSymbol>(100, StringSymbol{"ab", '0'}));
    ASSERT_EQ(s.saveFss(dir.file("long.FSS")), "");
    FsmString t;
    EXPECT_EQ(t.loadFss(dir.file("long.FSS")), "");
    EXPECT_EQ(t.lastIndex(), 99);
}

TEST(FssFile, OneSymbolIsNotSavedAndSaysSo) {
    testing::TempDir dir;
    FsmString s;
    s.setSymbols({{"a", '0'}});
    EXPECT_TRUE(s.canStore());
    EXPECT_FALSE(s.canSaveFile());
    EXPECT_EQ(s.saveFss(dir.file("one.FSS")),
              "An FSM String of one symbol cannot be saved.\rEnter at least two symbols.");
    EXPECT_FALSE(std::filesystem::exists(dir.file("one.FSS")));
    EXPECT_EQ(s.caption(), "Enter the FSM String");  // no file was written, so none is named
    EXPECT_EQ(s.fileName(), "*.FSS");
    s.setSymbols({{"a", '0'}, {"b", '0'}});
    EXPECT_EQ(s.saveFss(dir.file("no/folder/x.FSS")), "Error in Save file");
}

TEST(FssFile, LoadErrorsClearTheString) {
    const std::string ok = "FSM String\r\n1\r\n0\r\nab\r\n1\r\ncdefgh\r\n";
    FsmString s;
    ASSERT_TRUE(s.parseFss(ok));
    EXPECT_EQ(s.symbol(1).text, "cdefg");
    EXPECT_TRUE(s.symbol(1).symbol());
    for (const std::string& bad :
         {std::string(), std::string("FSM string\r\n1\r\n0\r\na\r\n0\r\nb\r\n"),
          std::string("FSM String\r\n"), std::string("FSM String\r\n0\r\n0\r\na\r\n"),
          std::string("FSM String\r\n100\r\n"), std::string("FSM String\r\ntwo\r\n0\r\na\r\n0\r\nb\r\n"),
          std::string("FSM String\r\n1\r\n0\r\na\r\n0\r\n"),
          std::string("FSM String\r\n1\r\n0\r\na\r\n\r\nb\r\n")}) {
        FsmString t;
        t.setSymbols({{"keep", '0'}, {"me", '0'}});
        EXPECT_FALSE(t.parseFss(bad)) << bad;
        EXPECT_EQ(t.lastIndex(), -1);
    }
    testing::TempDir dir;
    FsmString t;
    EXPECT_EQ(t.loadFss(dir.file("missing.FSS")), "Error in Save file");
    EXPECT_EQ(t.caption(), "FSM String: " + dir.file("missing.FSS"));
}

TEST(FsmString, GridDrawing) {
    corvessa::RecordingCanvas c;
    const StringGridMetrics m = measureStringGrid(c);
    EXPECT_EQ(m.w, 9);  // 14 points: 19 pixels high
    FsmString s;
    s.setSymbols({{"a", '0'}, {"b", '1'}});
    drawStringGrid(c, s, m, true);
    const auto* a = c.findText("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->points[0], (corvessa::Point{m.w + 5, m.h + 5}));
    EXPECT_EQ(a->font.color, corvessa::colors::Navy);
    const auto* b = c.findText("b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->points[0], (corvessa::Point{5 * m.w + m.w + 5, m.h + 5 - 4}));
    EXPECT_TRUE(b->font.symbol);
    const auto rects = c.ofKind(corvessa::DrawOp::Kind::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].rect, (corvessa::Rect{4, 4, 50 * m.w + 6, 20 * m.h + 6}));
    EXPECT_EQ(rects[1].pen, (corvessa::Pen{corvessa::colors::Red, 2}));
    EXPECT_EQ(rects[1].rect.width(), 4 * m.w);
    EXPECT_EQ(rects[1].rect.height(), 3 * m.h);
    EXPECT_NE(c.findText("4"), nullptr);  // row numbers 0..4
}

}  // namespace
}  // namespace orbanel

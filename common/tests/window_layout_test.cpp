// Where the arrangements of a multi-document frame put its windows, and the file dialogs' filters.

#include "common/model/window_layout.h"

#include <gtest/gtest.h>

using namespace corvessa;

TEST(WindowLayout, TilingLeavesNoGap) {
    // Uneven sizes leave no gap: the last window takes the remainder.
    const std::vector<WindowRect> h = tiling(2, 1000, 601, true);
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0], (WindowRect{0, 0, 1000, 300}));
    EXPECT_EQ(h[1], (WindowRect{0, 300, 1000, 301}));
    const std::vector<WindowRect> v = tiling(3, 1000, 600, false);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0], (WindowRect{0, 0, 333, 600}));
    EXPECT_EQ(v[2], (WindowRect{666, 0, 334, 600}));
    EXPECT_TRUE(tiling(0, 1000, 600, true).empty());
}

TEST(WindowLayout, CascadeKeepsWindowsLarge) {
    const std::vector<WindowRect> two = cascade(2, 1000, 600, 30);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], (WindowRect{0, 0, 970, 570}));
    EXPECT_EQ(two[1], (WindowRect{30, 30, 970, 570}));
    // Many windows: never below two thirds of the client area; the offsets start again.
    const std::vector<WindowRect> many = cascade(12, 900, 600, 30);
    for (const WindowRect& r : many) {
        EXPECT_GE(r.width, 600);
        EXPECT_GE(r.height, 400);
        EXPECT_LE(r.x + r.width, 900);
        EXPECT_LE(r.y + r.height, 600);
    }
    EXPECT_EQ(many[0].x, 0);
    EXPECT_GT(many[1].x, 0);
    EXPECT_TRUE(cascade(0, 900, 600, 30).empty());
    EXPECT_EQ(cascade(1, 900, 600, 30)[0], (WindowRect{0, 0, 900, 600}));
}

TEST(WindowLayout, IconsRunAlongTheBottom) {
    const std::vector<WindowRect> row = iconRow({{0, 0, 160, 30}, {0, 0, 150, 28}}, 500);
    EXPECT_EQ(row[0], (WindowRect{0, 470, 160, 30}));
    EXPECT_EQ(row[1], (WindowRect{160, 472, 150, 28}));
}

TEST(WindowLayout, DialogFiltersAndDefaultExtension) {
    EXPECT_EQ(dialogNameFilters("State Machine Files (*.FSM)|*.FSM|All Files (*.*)|*.*"),
              "State Machine Files (*.FSM);;All Files (*.*)");
    EXPECT_EQ(dialogNameFilters("FSM String (*.FSS)|*.FSS"), "FSM String (*.FSS)");

    struct Case {
        const char* path;
        bool exists;
        const char* expected;
    };
    for (const Case& c :
         {Case{"/d/m", false, "/d/m.FSM"}, Case{"/d/m.fsm", false, "/d/m.fsm"}, Case{"/d/m", true, "/d/m"},
          Case{"/d.x/m", false, "/d.x/m.FSM"}, Case{"/d/m.", false, "/d/m.FSM"}, Case{"", false, ""}})
        EXPECT_EQ(withDefaultExtension(c.path, "FSM", c.exists), c.expected) << c.path;
}

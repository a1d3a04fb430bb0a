#include "common/model/char_table.h"

#include "common/model/encoding.h"

#include <gtest/gtest.h>

using namespace corvessa;

TEST(CharTable, PointsFallInCellsRowByRow) {
    const std::pair<Point, int> cases[] = {{{0, 0}, 32},
                                           {{31, 23}, 32},
                                           {{32, 0}, 33},
                                           {{511, 0}, 47},
                                           {{0, 24}, 48},
                                           {{511, 335}, 255},
                                           {{5 * 32 + 3, 13 * 24 + 1}, 240 + 5},
                                           {{512, 0}, 0},
                                           {{0, 336}, 0},
                                           {{-1, 5}, 0}};
    for (auto [p, code] : cases) EXPECT_EQ(charCodeAt(p), code) << p.x << "," << p.y;
}

TEST(CharTable, CodesAndCellsMatch) {
    for (int code = 32; code <= 255; ++code) {
        const auto cell = charCellOfCode(code);
        ASSERT_TRUE(cell);
        EXPECT_EQ(charCodeOfCell(*cell), code);
        const Rect r = charCellRect(*cell);
        EXPECT_EQ(r.width(), 32);
        EXPECT_EQ(r.height(), 24);
        EXPECT_EQ(charCodeAt({r.left + 16, r.top + 12}), code);
    }
    EXPECT_FALSE(charCellOfCode(31));
    EXPECT_FALSE(charCellOfCode(256));
    EXPECT_EQ(charCellRect(*charCellOfCode(240)), (Rect{0, 13 * 24, 32, 14 * 24}));
}

TEST(CharTable, WiringEditorIgnoresClicksWithoutACharacter) {
    EXPECT_TRUE(singlePickClickEnds(65, true));
    EXPECT_FALSE(singlePickClickEnds(0, true));
    EXPECT_TRUE(singlePickClickEnds(0, false));
}

TEST(CharTable, EditTextRoundTripsInBothFonts) {
    std::string all;
    for (int c = 32; c <= 255; ++c) all += static_cast<char>(c);
    EXPECT_EQ(displayToBytes(bytesToDisplay(all, false), false), all);
    // Symbol codes that show the same glyph collapse to the first; the letters and signs survive.
    EXPECT_EQ(displayToBytes(bytesToDisplay("abW>\xb3", true), true), "abW>\xb3");
    EXPECT_EQ(bytesToDisplay("a", true), U"\u03b1");
    // A plain letter typed while the Symbol font is on is that letter's code: alpha.
    EXPECT_EQ(displayToBytes(U"a", true), "a");
    EXPECT_EQ(displayToBytes(U"\u03b1", false), "?");
    // Every glyph the table shows is a single UTF-16 unit, so edit positions are byte positions.
    for (int c = 32; c <= 255; ++c) EXPECT_LT(symbolToUnicode(static_cast<unsigned char>(c)), 0x10000u);
}

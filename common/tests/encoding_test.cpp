#include "common/model/encoding.h"

#include <gtest/gtest.h>

using namespace corvessa;

TEST(Encoding, Cp1252RoundTripsEveryAssignedByte) {
    for (int b = 1; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(one)), one) << b;
    }
    EXPECT_EQ(cp1252ToUtf8("\x95"), "\u2022");  // the bullet of the NAND equation line
    EXPECT_EQ(cp1252ToUtf8("\x80"), "\u20ac");
    EXPECT_EQ(utf8ToCp1252("\u03b1"), "?");  // no byte for alpha
}

TEST(Encoding, SymbolFontShowsGreekAndMathematics) {
    EXPECT_EQ(symbolToUnicode('a'), U'\u03b1');
    EXPECT_EQ(symbolToUnicode('W'), U'\u03a9');
    EXPECT_EQ(symbolToUnicode(0xB3), U'\u2265');
    EXPECT_EQ(symbolToUnicode(0xAE), U'\u2192');
    EXPECT_EQ(symbolToUnicode('1'), U'1');
    EXPECT_EQ(symbolToUnicode(0x90), U' ');
    EXPECT_EQ(symbolToUtf8("pr"), "\u03c0\u03c1");
}

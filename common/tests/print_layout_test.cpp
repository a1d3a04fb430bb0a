#include "common/model/print_layout.h"

#include <gtest/gtest.h>

using namespace corvessa;

TEST(PrintLayout, FillsTheWidthOnPortraitAndTheHeightOnLandscapePages) {
    // Portrait A4 at 600 dpi: 4960 x 7016, margin 600; a 200 x 100 picture becomes 3760 x 1880.
    auto p = printLayout(4960, 7016, 600, 200, 100, 120);
    EXPECT_EQ(p.picture, (Rect{600, 600, 4360, 2480}));
    EXPECT_EQ(p.title, (Point{600, 480}));
    // Landscape: the height less the margins (3760) decides, width follows the proportions.
    p = printLayout(7016, 4960, 600, 100, 100, 120);
    EXPECT_EQ(p.picture, (Rect{600, 600, 4360, 4360}));
    // A wide picture on a landscape page would run off it: it is shrunk to the width instead.
    p = printLayout(7016, 4960, 600, 200, 100, 120);
    EXPECT_EQ(p.picture, (Rect{600, 600, 6416, 600 + 2908}));
}

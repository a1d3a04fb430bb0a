#include "common/model/extent_canvas.h"
#include "common/model/recording_canvas.h"

#include <gtest/gtest.h>

using namespace corvessa;

TEST(RecordingCanvas, RecordsOperationsWithTheirPenAndFixedTextMetrics) {
    RecordingCanvas c;
    c.setPen({colors::Red, 2, PenStyle::Solid});
    c.moveLine(1, 2, 3, 4);
    c.setFont({"Times New Roman", 12, true});
    c.text({5, 6}, "AB");
    ASSERT_EQ(c.ops().size(), 2u);
    EXPECT_TRUE(c.hasLine({3, 4}, {1, 2}));
    EXPECT_EQ(c.ops()[0].pen.color, colors::Red);
    EXPECT_EQ(c.findText("AB")->points[0], (Point{5, 6}));
    EXPECT_EQ(c.textWidth("AB"), 2 * (16 / 2 + 1));  // 12 pt = 16 px
    EXPECT_EQ(c.textHeight("AB"), 16);
}

TEST(ExtentCanvas, BoundsEverythingButWhiteFills) {
    RecordingCanvas metrics;
    ExtentCanvas e(metrics);
    EXPECT_FALSE(e.extent().has_value());
    e.fillRect({0, 0, 1000, 1000}, colors::White);
    EXPECT_FALSE(e.extent().has_value());
    e.moveLine(10, 20, 30, 20);
    e.ellipse({5, 15, 12, 40});
    e.setFont({"Arial", 12, false});
    e.text({25, 0}, "XYZ");  // 3 * 8 wide, 16 high
    EXPECT_EQ(*e.extent(), (Rect{5, 0, 49, 40}));
}

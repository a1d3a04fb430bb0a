// The timing chart and the log viewer: where their names, digits and waveforms land, and the
// viewer's zoom rules.

#include "common/model/recording_canvas.h"
#include "vantrel/model/log_viewer.h"
#include "vantrel/model/timing_chart.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using corvessa::DrawOp;
using corvessa::RecordingCanvas;

TEST(TimingChart, SizeRowsAndWaveforms) {
    TimingChart chart;
    chart.clear(3, "HexDisp\rA\rB\r");
    EXPECT_EQ(chart.names(), (std::vector<std::string>{"HexDisp", "A", "B"}));
    RecordingCanvas c;
    const auto m = chart.metrics(c);
    // 10-point text on the recording canvas: W is 6 wide, H 13 high.
    EXPECT_EQ(m.w, 6);
    EXPECT_EQ(m.h, 13);
    EXPECT_EQ(m.r, 10);
    EXPECT_EQ(chart.width(c), (32 + 7) * 6 + 5);
    chart.setTicks(TimingChart::kLarge);
    EXPECT_EQ(chart.width(c), (64 + 7) * 6 + 5);
    chart.setTicks(TimingChart::kNormal);
    chart.add("51,0,");
    chart.add("51,1,");
    chart.add("X3,1,");
    chart.draw(c);
    ASSERT_NE(c.findText("Each tick is one gate Propagation Delay"), nullptr);
    EXPECT_EQ(c.findText("Each tick is one gate Propagation Delay")->font.pointSize, 8);
    EXPECT_TRUE(c.findText("TRACE")->font.bold);
    // The newest line stands in column 37; the digits in the first row, the values below.
    const int x = 37 * 6;
    const DrawOp* digit = c.findText("X");
    ASSERT_NE(digit, nullptr);
    EXPECT_EQ(digit->points[0].x, x + 1);
    const int rowA = m.top + 2 * m.r;
    const int rowB = m.top + 4 * m.r;
    EXPECT_TRUE(c.hasLine({x, rowB + m.r / 2}, {x + 6, rowB + m.r / 2}));                // B high
    EXPECT_TRUE(c.hasLine({x, rowA + m.r / 2}, {x + 6, rowA + 2 * m.r - m.r / 2}));      // A crossed
    EXPECT_TRUE(c.hasLine({x - 6, rowB + m.r / 2}, {x - 6, rowB + 2 * m.r - m.r / 2}));  // B's rising edge
    // Only the last ticks + 1 lines are kept.
    for (int i = 0; i < 100; ++i) chart.add("Z0,0,");
    EXPECT_EQ(chart.shown().size(), 33u);
}

TEST(LogViewer, ZoomRules) {
    LogViewer v;
    v.setClientSize(489, 300);  // 400 pixels of chart
    LogData log;
    log.names = {"A"};
    for (int i = 0; i < 200; ++i) log.records.push_back(i % 2 ? "Z1," : "Z0,");
    v.setLog(log);
    EXPECT_DOUBLE_EQ(v.pixelsPerTick(), 2.0);
    EXPECT_EQ(v.visibleTicks(), 200);
    v.zoomIn();
    EXPECT_DOUBLE_EQ(v.pixelsPerTick(), 4.0);
    EXPECT_EQ(v.visibleTicks(), 100);
    for (int i = 0; i < 10; ++i) v.zoomIn();
    EXPECT_DOUBLE_EQ(v.pixelsPerTick(), 20.0);
    EXPECT_EQ(v.scrollMax(), 180);
    v.setScroll(500);
    EXPECT_EQ(v.scroll(), 180);
    v.zoomOut();
    EXPECT_DOUBLE_EQ(v.pixelsPerTick(), 10.0);
    v.zoomOut();
    v.zoomOut();
    v.zoomOut();  // 80 visible would double to 160; once more reaches the whole log
    v.zoomOut();
    EXPECT_DOUBLE_EQ(v.pixelsPerTick(), 2.0);
    EXPECT_EQ(v.scroll(), 0);
    // A three-tick range zooms to ten ticks from its first.
    v.press(LogViewer::kChartLeft + 100);
    v.drag(LogViewer::kChartLeft + 105);
    v.release(LogViewer::kChartLeft + 105);
    EXPECT_DOUBLE_EQ(v.pixelsPerTick(), 20.0);
    EXPECT_EQ(v.scroll(), 50);
    EXPECT_EQ(v.visibleTicks(), 20);
    // A press on the names does nothing.
    v.press(40);
    EXPECT_FALSE(v.markedRange());
}

TEST(LogViewer, DrawsNamesDigitsAndWaveforms) {
    LogViewer v;
    v.setClientSize(489, 200);
    v.setLog({{"HexDisp", "A"}, {"51,", "70,", "X3,"}});
    RecordingCanvas c;
    v.draw(c);
    EXPECT_NE(c.findText("TRACE"), nullptr);
    EXPECT_NE(c.findText("HexDisp"), nullptr);
    ASSERT_NE(c.findText("5"), nullptr);
    EXPECT_EQ(c.findText("5")->font.pointSize, 16);
    EXPECT_NE(c.findText("X"), nullptr);
    EXPECT_EQ(c.ofKind(DrawOp::Kind::FillRect).size(), 2u);  // background and one unknown block
    // Without a hex display no digits are drawn.
    v.setLog({{"A"}, {"Z1,", "Z0,"}});
    RecordingCanvas d;
    v.draw(d);
    EXPECT_EQ(d.findText("Z"), nullptr);
    // An empty log: names only, zoom does nothing.
    v.setLog({{"A"}, {}});
    const double p = v.pixelsPerTick();
    v.zoomIn();
    EXPECT_EQ(v.pixelsPerTick(), p);
    EXPECT_EQ(LogViewer::caption("/x/c.log"), "LOG Viewer - /x/c.log");
}

}  // namespace
}  // namespace vantrel

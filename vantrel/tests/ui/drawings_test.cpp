// The timing chart and the log viewer drawn on real images: written to VANTREL_SCREENSHOT_DIR
// when it is set, so they can be looked at, and checked to hold ink where the waveforms run.

#include "common/ui/qpainter_canvas.h"
#include "vantrel/model/log_viewer.h"
#include "vantrel/model/timing_chart.h"

#include <QImage>
#include <QtTest>

#include <cstdlib>

namespace {

// Writes the image only when VANTREL_SCREENSHOT_DIR is set, as dir + "/" + name; whether the save
// succeeded is not checked, so a bad folder never fails the test.
void save(const QImage& image, const char* name) {
    if (const char* dir = std::getenv("VANTREL_SCREENSHOT_DIR")) image.save(QString(dir) + "/" + name);
}

// Counts the pixels of row y in the half-open column range [from, to) that are not pure white; the
// caller must keep y and the range inside the image.
int inkInRow(const QImage& image, int y, int from, int to) {
    int n = 0;
    for (int x = from; x < to; ++x)
        if (image.pixelColor(x, y) != Qt::white) ++n;
    return n;
}

}  // namespace

class DrawingsTest : public QObject {
    Q_OBJECT
private slots:
    void timingChart() {
        vantrel::TimingChart chart;
        // Four traces named in one string with each name ended by '\r'; each record added below
        // must then carry four values in the same order.
        chart.clear(4, "HexDisp\rClock\rQ\rCarry\r");
        // Each record is one hex character (or 'X') followed by comma-separated levels. Clock is
        // (t/3)%2, so it is 0 for t=1..2, 1 for t=3..5 and 0 for t=6..8, changing every three
        // ticks. Q changes every six ticks and reads "3" before t=5. Carry is Clock AND Q.
        for (int t = 1; t <= 40; ++t) {
            const int clk = (t / 3) % 2;
            const int q = (t / 6) % 2;
            const char hex = "0123456789ABCDEF"[t % 16];
            std::string r(1, t < 4 ? 'X' : hex);
            r += std::to_string(clk) + "," + (t < 5 ? "3" : std::to_string(q)) + "," +
                 std::to_string(clk & q) + ",";
            chart.add(r);
        }
        // Width and height come from a measuring canvas first, so the image canvas can be made
        // exactly the chart's size before anything is drawn.
        corvessa::MeasuringCanvas measure;
        const int w = chart.width(measure.canvas());
        const int h = chart.height(measure.canvas());
        corvessa::ImageCanvas image(w, h);
        chart.draw(image.canvas());
        const QImage picture = image.finish();
        save(picture, "timing_chart.png");
        QVERIFY(picture.width() == w);
        const auto m = chart.metrics(measure.canvas());
        // The clock row's high or low line crosses the waveform area.
        const int row = m.top + 2 * m.r;
        // Samples two lines, r/2 inside the top and the bottom of the 2r-tall band that starts at
        // top + 2r, from column 6w to the right edge. A clock trace drawn across the waveform area
        // puts ink on one line or the other in every column it covers.
        QVERIFY(inkInRow(picture, row + m.r / 2, 6 * m.w, w) +
                    inkInRow(picture, row + 2 * m.r - m.r / 2, 6 * m.w, w) >
                20 * m.w);
    }

    void logViewer() {
        vantrel::LogViewer viewer;
        // The client size matches the 700 x 200 canvases below, so the viewer lays out for exactly
        // the area drawn.
        viewer.setClientSize(700, 200);
        vantrel::LogData log;
        log.names = {"HexDisp", "Clock", "Q"};
        for (int t = 0; t < 120; ++t) {
            std::string r(1, t < 3 ? 'X' : "0123456789ABCDEF"[(t / 10) % 16]);
            // Clock flips every 5 ticks, Q reads "3" before t=8 and then flips every 10 ticks, and
            // the hex digit advances every 10 ticks.
            r += std::to_string((t / 5) % 2) + "," + (t < 8 ? "3" : std::to_string((t / 10) % 2)) + ",";
            log.records.push_back(r);
        }
        viewer.setLog(log);
        corvessa::ImageCanvas all(700, 200);
        viewer.draw(all.canvas());
        const QImage whole = all.finish();
        save(whole, "log_viewer_all.png");
        // A press at 60 and a release at 200 pixels right of the chart's left edge select a span,
        // and the viewer zooms into it; the later inequality check relies on this changing the
        // picture.
        viewer.press(vantrel::LogViewer::kChartLeft + 60);
        viewer.release(vantrel::LogViewer::kChartLeft + 200);
        corvessa::ImageCanvas zoomed(700, 200);
        viewer.draw(zoomed.canvas());
        const QImage part = zoomed.finish();
        save(part, "log_viewer_zoomed.png");
        // Five pixels below the top of the second row (Clock), between columns 90 and 690, the
        // full log drawn should leave more than 100 inked pixels.
        QVERIFY(inkInRow(whole, vantrel::LogViewer::kRowsTop + vantrel::LogViewer::kRowHeight + 5, 90, 690) >
                100);
        QVERIFY(whole != part);
    }
};

QTEST_MAIN(DrawingsTest)
#include "drawings_test.moc"

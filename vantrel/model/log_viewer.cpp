/*
 * Shows a recorded run as a waveform chart: the trace names run down the left and, for each tick,
 * a level line, an unknown band or a hex digit. The view is set by p_, the pixels per tick, and
 * scroll_, the first tick shown; setLog, the zoom calls and a press, drag and release change them.
 * Most of these changes end in setScroll so that scroll_ stays within 0..scrollMax(). draw() reads
 * that state and paints the names, the ruler, the rows and the marked range.
 */
#include "vantrel/model/log_viewer.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

using corvessa::Canvas;
using corvessa::Font;
using corvessa::Pen;
namespace colors = corvessa::colors;

namespace {

Font viewerFont(int size, bool bold = false) {
    Font f;
    f.family = "Times New Roman";
    f.pointSize = size;
    f.bold = bold;
    return f;
}

}  // namespace

// An empty file name gives the bare title.
std::string LogViewer::caption(const std::string& fileName) {
    return fileName.empty() ? std::string(kLogViewerTitle) : std::string(kLogViewerTitle) + " - " + fileName;
}

// A new log drops any drag and zooms to show every tick at the current width.
void LogViewer::setLog(LogData log) {
    log_ = std::move(log);
    dragFrom_.reset();
    scroll_ = 0;
    p_ = 1.0;
    zoomAll();
}

// The scroll is clamped again because the number of ticks that fit changes; p_ is kept.
void LogViewer::setClientSize(int width, int height) {
    width_ = width;
    height_ = height;
    setScroll(scroll_);
}

int LogViewer::visibleTicks() const {
    const int chart = std::max(1, width_ - kMargin);
    // The small epsilon keeps a width that holds exactly n ticks from flooring to n - 1 through
    // rounding; the result lies between 1 and the log's length.
    const int n = static_cast<int>(std::floor(chart / p_ + 1e-9));
    return std::clamp(n, 1, std::max(1, totalTicks()));
}

int LogViewer::scrollMax() const {
    return std::max(0, totalTicks() - visibleTicks());
}

void LogViewer::setScroll(int position) {
    scroll_ = std::clamp(position, 0, scrollMax());
}

void LogViewer::zoomAll() {
    if (!usable()) return;
    // Fits the whole log into the chart width; for example, 600 pixels over 1200 ticks gives 0.5
    // pixels per tick.
    p_ = static_cast<double>(std::max(1, width_ - kMargin)) / totalTicks();
    scroll_ = 0;
}

void LogViewer::zoomIn() {
    if (!usable()) return;
    p_ = std::min(kMaxPixelsPerTick, p_ * 2);
    setScroll(scroll_);
}

void LogViewer::zoomOut() {
    if (!usable()) return;
    // If doubling the span would reach the whole log, the whole log is fitted instead, so zooming
    // out never shows past its end.
    if (visibleTicks() * 2 >= totalTicks()) {
        zoomAll();
        return;
    }
    p_ /= 2;
    setScroll(scroll_);
}

int LogViewer::tickAt(int x) const {
    const int t = scroll_ + static_cast<int>(std::floor((x - kChartLeft) / p_));
    // Positions left of the chart or past the end clamp to the first or the last tick.
    return std::clamp(t, 0, std::max(0, totalTicks() - 1));
}

void LogViewer::press(int x) {
    // A click in the name column does not start a mark.
    if (!usable() || x <= kNameColumn) return;
    dragFrom_ = x;
    dragTo_ = x;
}

void LogViewer::drag(int x) {
    if (dragFrom_) dragTo_ = x;
}

std::optional<std::pair<int, int>> LogViewer::markedRange() const {
    if (!dragFrom_) return std::nullopt;
    const int a = tickAt(*dragFrom_);
    const int b = tickAt(dragTo_);
    return std::make_pair(std::min(a, b), std::max(a, b));
}

void LogViewer::release(int x) {
    if (!dragFrom_) return;
    dragTo_ = x;
    const auto range = markedRange();
    dragFrom_.reset();
    // The marked range becomes the whole view, widened to kMinRange ticks when shorter and limited
    // by kMaxPixelsPerTick: ticks 10 to 19 give a count of 10 and scroll to tick 10.
    const int count = std::max(kMinRange, range->second - range->first + 1);
    p_ = std::min(kMaxPixelsPerTick, static_cast<double>(std::max(1, width_ - kMargin)) / count);
    setScroll(range->first);
}

void LogViewer::draw(Canvas& c) const {
    c.fillRect({0, 0, width_, height_}, colors::White);
    c.setFont(viewerFont(10, true));
    c.text({5, 2}, "TRACE");
    c.setFont(viewerFont(10));
    const int th = c.textHeight("H");
    for (std::size_t t = 0; t < log_.names.size(); ++t) {
        const int top = kRowsTop + static_cast<int>(t) * kRowHeight;
        c.text({5, top + (kRowHeight - th) / 2}, log_.names[t]);
    }
    c.setPen(Pen{colors::Gray, 1});
    c.line({kNameColumn, 0}, {kNameColumn, height_});
    if (!usable()) return;

    const int visible = visibleTicks();
    const int last = std::min(totalTicks(), scroll_ + visible);
    auto xOf = [&](int tick) { return kChartLeft + static_cast<int>(std::lround((tick - scroll_) * p_)); };
    const int rowsBottom = kRowsTop + static_cast<int>(log_.names.size()) * kRowHeight;

    // The ruler: a mark every k ticks, every tenth longer, labelled and carried down the chart.
    const int k = std::max(1, static_cast<int>(std::lround(5.0 / p_)));
    c.setFont(viewerFont(8));
    for (int m = 0; scroll_ + m * k < last; ++m) {
        const int tick = scroll_ + m * k;
        const int x = xOf(tick);
        if (m % 10 == 0) {
            c.setPen(Pen{colors::Silver, 1, corvessa::PenStyle::Dot});
            c.line({x, kRulerTop + 10}, {x, rowsBottom});
            c.setPen(Pen{colors::Black, 1});
            c.line({x, kRulerTop}, {x, kRulerTop + 10});
            c.text({x + 2, kRulerTop - 14}, std::to_string(tick));
        } else {
            c.setPen(Pen{colors::Black, 1});
            c.line({x, kRulerTop}, {x, kRulerTop + 4});
        }
    }

    // The first character of the first record decides whether the top row shows hex digits; 'Z'
    // means there is none.
    const bool hexRow = log_.records.front().empty() ? false : log_.records.front()[0] != 'Z';
    c.setFont(viewerFont(16));
    if (hexRow) {
        // A digit that would run into the one before it is left out, so a zoomed-out row stays
        // readable.
        int free = kChartLeft;
        for (int t = scroll_; t < last; ++t) {
            const std::string& r = log_.records[static_cast<std::size_t>(t)];
            if (r.empty() || r[0] == 'Z') continue;
            const std::string digit(1, r[0]);
            const int x = xOf(t) + 1;
            if (x < free) continue;
            c.text({x, kRowsTop + 2}, digit);
            free = x + c.textWidth(digit) + 2;
        }
    }
    const std::size_t rows = log_.names.size();
    const std::size_t firstValueRow = hexRow ? 1 : 0;
    for (std::size_t row = firstValueRow; row < rows; ++row) {
        const std::size_t value = row - firstValueRow;
        const int top = kRowsTop + static_cast<int>(row) * kRowHeight;
        const int high = top + 5;
        const int low = top + kRowHeight - 5;
        // before is 0 after a gap, so the first value after a gap draws no edge.
        char before = 0;
        for (int t = scroll_; t < last; ++t) {
            const char v = recordValue(log_.records[static_cast<std::size_t>(t)], value);
            const int x0 = xOf(t);
            const int x1 = xOf(t + 1);
            // A tick with no value for this trace leaves a gap.
            if (v == 0) {
                before = 0;
                continue;
            }
            c.setPen(Pen{colors::Blue, 1});
            // Unknown fills a silver band at least one pixel wide; 0 draws on the low line and any
            // other value on the high line.
            if (v == '3') {
                c.fillRect({x0, high, std::max(x1, x0 + 1), low + 1}, colors::Silver);
            } else {
                const int y = v == '0' ? low : high;
                c.line({x0, y}, {x1, y});
            }
            const int levelNow = v == '3' ? 3 : v == '0' ? 0 : 1;
            const int levelBefore = before == 0 ? levelNow : before == '3' ? 3 : before == '0' ? 0 : 1;
            // A vertical edge joins high and low wherever the level differs from the previous
            // tick's.
            if (levelNow != levelBefore) c.line({x0, high}, {x0, low});
            before = v;
        }
    }
    // The marked range is outlined in red dashes and includes its last tick.
    if (const auto range = markedRange()) {
        const int x0 = xOf(range->first);
        const int x1 = xOf(range->second + 1);
        c.setPen(Pen{colors::Red, 1, corvessa::PenStyle::Dash});
        c.setBrush(corvessa::Brush{colors::White, false});
        c.rectangle({x0, kRulerTop, std::max(x1, x0 + 1), rowsBottom});
    }
}

}  // namespace vantrel

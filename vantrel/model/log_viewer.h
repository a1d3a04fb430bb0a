#pragma once
// The log viewer: a whole log file as a zoomable timing diagram. The names stand in the left 79
// pixels; to the right the record lines are drawn from the scroll position on, p pixels per tick,
// under a ruler.

#include "common/model/canvas.h"
#include "vantrel/model/run_log.h"

#include <optional>
#include <string>

namespace vantrel {

inline constexpr const char* kLogViewerTitle = "LOG Viewer";
inline constexpr const char* kLogFilter = "Log Files (*.log)|*.LOG|All Files (*.*)|*.*";

class LogViewer {
public:
    static constexpr int kNameColumn = 79;  // names to the left of it
    static constexpr int kChartLeft = 84;   // the first tick's left edge
    static constexpr int kMargin = 89;      // client width less the chart's width
    static constexpr double kMaxPixelsPerTick = 20.0;
    static constexpr int kMinRange = 10;

    // A log opened: zooms all.
    void setLog(LogData log);
    const LogData& log() const { return log_; }
    // "LOG Viewer - " and the file name ("LOG Viewer" without one).
    static std::string caption(const std::string& fileName);

    void setClientSize(int width, int height);
    int clientWidth() const { return width_; }
    int clientHeight() const { return height_; }

    double pixelsPerTick() const { return p_; }
    int scroll() const { return scroll_; }
    int totalTicks() const { return static_cast<int>(log_.records.size()); }
    // Ticks that fit the chart at the present zoom.
    int visibleTicks() const;
    // The scroll bar's range: 0 .. total less visible.
    int scrollMax() const;
    void setScroll(int position);

    void zoomAll();
    void zoomIn();
    void zoomOut();
    // A mouse drag across the chart (starting right of the names) marks a range of ticks;
    // release zooms to it, at least 10 ticks wide, scrolled to its first tick.
    void press(int x);
    void drag(int x);
    void release(int x);
    std::optional<std::pair<int, int>> markedRange() const;
    // The tick under pixel column x.
    int tickAt(int x) const;

    void draw(corvessa::Canvas& c) const;

    // Rows: the ruler, then one row per trace.
    static constexpr int kRulerTop = 18;
    static constexpr int kRowsTop = 34;
    static constexpr int kRowHeight = 26;

private:
    bool usable() const { return !log_.records.empty(); }
    LogData log_;
    int width_ = 640;
    int height_ = 400;
    double p_ = 1.0;
    int scroll_ = 0;
    std::optional<int> dragFrom_;
    int dragTo_ = 0;
};

}  // namespace vantrel

#pragma once
// The timing window's strip chart: the trace names down the left and the last ticks' values as
// waveforms that scroll one column to the left with every record line. The chart keeps the lines
// it shows and draws them whole, so any repaint gives the picture the scrolling built.

#include "common/model/canvas.h"

#include <deque>
#include <string>
#include <vector>

namespace vantrel {

inline constexpr const char* kTimingTitle = "Digital Logic Timing";
inline constexpr const char* kTimingNote = "Each tick is one gate Propagation Delay";

class TimingChart {
public:
    // The display sizes: "&Normal" 32 ticks, "&Medium" 48, "&Large" 64.
    static constexpr int kNormal = 32;
    static constexpr int kMedium = 48;
    static constexpr int kLarge = 64;

    // Starts a run's chart: the trace count and the header (names each ended by a CR).
    void clear(int traceCount, const std::string& header);
    // The record line of the next tick.
    void add(const std::string& record);
    void setTicks(int n);
    int ticks() const { return ticks_; }
    const std::vector<std::string>& names() const { return names_; }
    int traceCount() const { return traceCount_; }
    // The lines shown, oldest first (at most ticks() + 1).
    const std::deque<std::string>& shown() const { return shown_; }

    // Measures of the chart in the canvas's 10-point "Times New Roman": w the width of "W", h the
    // height of "H", r the half row height.
    struct Metrics {
        int w = 0, h = 0, r = 0;
        int top = 0;  // where the first trace row starts
    };
    Metrics metrics(corvessa::Canvas& c) const;
    int width(corvessa::Canvas& c) const;
    int height(corvessa::Canvas& c) const;
    // The note, heading, names and tick marks, and the shown lines in columns 5 .. ticks + 5 (in
    // units of w), the newest on the right.
    void draw(corvessa::Canvas& c) const;

private:
    int ticks_ = kNormal;
    int traceCount_ = 0;
    bool hexRow_ = false;
    std::vector<std::string> names_;
    std::deque<std::string> shown_;
};

}  // namespace vantrel

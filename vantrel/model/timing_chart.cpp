/*
 * Holds the timing window's strip chart and paints it. clear splits the header into trace names
 * and notes whether a hex display row comes first; add and setTicks keep at most ticks + 1 record
 * lines, dropping the oldest. metrics measures the 10-point font once per call, so width, height
 * and draw share one layout. draw repaints everything from the stored lines, so it relies on clear
 * having set the names and the trace count before the first add.
 */
#include "vantrel/model/timing_chart.h"

#include "vantrel/model/run_log.h"

namespace vantrel {

using corvessa::Canvas;
using corvessa::Font;
using corvessa::Pen;
using corvessa::Point;
namespace colors = corvessa::colors;

namespace {

// The one font of every measure and label; only the "TRACE" heading and each record's first
// character are drawn bold.
Font chartFont(bool bold = false) {
    Font f;
    f.family = "Times New Roman";
    f.pointSize = 10;
    f.bold = bold;
    return f;
}

}  // namespace

void TimingChart::clear(int traceCount, const std::string& header) {
    traceCount_ = traceCount;
    names_.clear();
    std::string name;
    // A CR ends each name, so "A\rB\r" gives A and B, and "A\r\rB" keeps an empty name between
    // them; text after the last CR still counts as a name.
    for (char ch : header) {
        if (ch == '\r') {
            names_.push_back(name);
            name.clear();
        } else {
            name += ch;
        }
    }
    if (!name.empty()) names_.push_back(name);
    // A header whose first name is "HexDisp" moves every value row down by one, leaving row 0 to
    // the record's first character.
    hexRow_ = header.rfind("HexDisp\r", 0) == 0;
    shown_.clear();
}

// Holding ticks + 1 lines fills columns 5 to ticks + 5 exactly; older lines fall off the front.
void TimingChart::add(const std::string& record) {
    shown_.push_back(record);
    while (shown_.size() > static_cast<std::size_t>(ticks_) + 1) shown_.pop_front();
}

// Fewer than one tick becomes one. Shrinking drops the oldest lines at once; growing only lets
// more lines build up.
void TimingChart::setTicks(int n) {
    ticks_ = n < 1 ? 1 : n;
    while (shown_.size() > static_cast<std::size_t>(ticks_) + 1) shown_.pop_front();
}

// The canvas's own font is put back, so the caller's font is unchanged. r rounds 3h/4 up: h = 16
// gives (48 + 3) / 4 = 12. top leaves two text lines and 12 pixels for the note and the heading.
TimingChart::Metrics TimingChart::metrics(Canvas& canvas) const {
    Metrics m;
    const Font old = canvas.font();
    canvas.setFont(chartFont());
    m.w = canvas.textWidth("W");
    m.h = canvas.textHeight("H");
    canvas.setFont(old);
    m.r = (3 * m.h + 3) / 4;
    m.top = 2 * m.h + 12;
    return m;
}

// ticks + 7 columns of w plus a 5-pixel margin: 32 ticks at w = 10 give 395.
int TimingChart::width(Canvas& c) const {
    return (ticks_ + 7) * metrics(c).w + 5;
}

// At least one row even with no traces, plus half a row below the last. With top = 44, r = 12 and
// 3 traces: 44 + 72 + 12 = 128.
int TimingChart::height(Canvas& c) const {
    const Metrics m = metrics(c);
    const int rows = traceCount_ > 0 ? traceCount_ : 1;
    return m.top + rows * 2 * m.r + m.r;
}

void TimingChart::draw(Canvas& c) const {
    const Metrics m = metrics(c);
    const int width = this->width(c);
    const int height = this->height(c);
    c.fillRect({0, 0, width, height}, colors::White);

    Font note = chartFont();
    note.pointSize = 8;
    note.color = colors::Gray;
    c.setFont(note);
    c.text({5, 2}, kTimingNote);
    c.setFont(chartFont(true));
    c.text({5, m.h + 2}, "TRACE");
    // One tick mark above each shown column.
    c.setPen(Pen{colors::Black, 1});
    // The marks are 4 pixels tall, end 2 pixels above the first row, and stand at x = (6 + i) * w
    // for i from 0 to ticks - 1.
    const int markTop = m.top - 6;
    for (int i = 0; i < ticks_; ++i) {
        const int x = (6 + i) * m.w;
        c.line({x, markTop}, {x, markTop + 4});
    }
    c.setFont(chartFont());
    for (std::size_t t = 0; t < names_.size(); ++t) {
        const int rowTop = m.top + static_cast<int>(t) * 2 * m.r;
        c.text({5, rowTop + m.r - m.h / 2}, names_[t]);
    }

    // The newest line stands in column ticks + 5, the older ones to its left.
    const int newest = ticks_ + 5;
    const int count = static_cast<int>(shown_.size());
    c.setPen(Pen{colors::Blue, 1});
    for (int k = 0; k < count; ++k) {
        const std::string& record = shown_[static_cast<std::size_t>(k)];
        const std::string* previous = k > 0 ? &shown_[static_cast<std::size_t>(k - 1)] : nullptr;
        // With ticks = 32 and a full deque of 33 lines, k = 0 gives column 37 - 32 = 5 and the
        // newest, k = 32, gives column 37.
        const int x0 = (newest - (count - 1 - k)) * m.w;
        const int x1 = x0 + m.w;
        if (!record.empty() && record[0] != 'Z') {
            c.setFont(chartFont(true));
            c.text({x0 + 1, m.top + m.r - m.h / 2}, std::string(1, record[0]));
        }
        // Each value takes two characters of the record; an odd last character is ignored.
        const std::size_t values = record.size() / 2;
        for (std::size_t i = 0; i < values; ++i) {
            const int row = static_cast<int>(i) + (hexRow_ ? 1 : 0);
            const int rowTop = m.top + row * 2 * m.r;
            const int high = rowTop + m.r / 2;
            // The high level lies r/2 below the row's top and the low level r/2 above its bottom;
            // '3' is drawn as a cross and any other value draws nothing.
            const int low = rowTop + 2 * m.r - m.r / 2;
            const char v = recordValue(record, i);
            if (v == '0') {
                c.line({x0, low}, {x1, low});
            } else if (v == '1') {
                c.line({x0, high}, {x1, high});
            } else if (v == '3') {
                c.line({x0, high}, {x1, low});
                c.line({x0, low}, {x1, high});
            }
            // A vertical edge is drawn at the column's left only when this column and the one
            // before both hold a level and the two differ; the oldest column has none.
            const char before = previous ? recordValue(*previous, i) : 0;
            const bool level = v == '0' || v == '1' || v == '3';
            const bool levelBefore = before == '0' || before == '1' || before == '3';
            if (level && levelBefore && before != v) c.line({x0, high}, {x0, low});
        }
    }
}

}  // namespace vantrel

#pragma once
// TTimingWin: "Digital Logic Timing", the strip chart of a run. It stays on top, sizes itself to the
// chart and sits at the right edge of the screen; "&Display" chooses 32, 48 or 64 ticks.

#include "common/ui/menu_commands.h"
#include "vantrel/model/timing_chart.h"

#include <QMainWindow>

#include <memory>

class QPrinter;

namespace vantrel {

class TTimingWin : public QMainWindow {
    Q_OBJECT
public:
    enum class Command { Print, PrintSetup, Exit, Copy, Normal, Medium, Large };

    explicit TTimingWin(QWidget* parent = nullptr);
    ~TTimingWin() override;

    TimingChart& chart() { return chart_; }
    // A run starts: the traces and their header.
    void clear(int traceCount, const std::string& header);
    // The record line of a tick.
    void add(const std::string& record);
    // "&Normal" 32, "&Medium" 48, "&Large" 64 ticks.
    void setTicks(int ticks);
    QAction* command(Command id) const { return commands_[id]; }

    // The chart as drawn (copied and printed).
    QImage picture() const;
    QSize chartSize() const;

private:
    void fit();
    void copyDisplay();
    void printDisplay();

    TimingChart chart_;
    QWidget* view_;
    corvessa::MenuCommands<Command> commands_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace vantrel

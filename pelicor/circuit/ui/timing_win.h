#pragma once
// TTimingWin: "Digital Logic Timing", the waveform of every signal of the traced circuit over the 16
// input rows. The "&Signal" menu chooses the signals shown; the diagram is printed or copied.

#include "common/ui/menu_commands.h"
#include "pelicor/circuit/model/tracer.h"

#include <QImage>
#include <QPrinter>
#include <QWidget>

#include <vector>

class QLabel;
class QMenu;
class QMenuBar;
class QScrollArea;

namespace pelicor {

enum class TimingCommand { PrintDisplay, PrintSetup, Exit, Redraw, CopyDisplay, AddAll, RemoveAll };

class TTimingWin : public QWidget {
    Q_OBJECT
public:
    // A window of its own over parent (it closes with it); freed when closed.
    TTimingWin(TraceStrings trace, int gateCount, QWidget* parent = nullptr);

    const std::vector<TimingSignal>& signalList() const { return signals_; }
    QAction* command(TimingCommand id) const { return commands_[id]; }
    // The "&Signal" menu's item of signal i (in menu order).
    QAction* signalItem(std::size_t i) const { return items_[i]; }
    QMenuBar* menuBar() const { return menuBar_; }
    QScrollArea* scrollArea() const { return scroll_; }
    const QImage& picture() const { return picture_; }

    void toggleSignal(std::size_t i);
    void checkAll(bool on);

private:
    void redraw();
    void print();

    TraceStrings trace_;
    std::vector<TimingSignal> signals_;
    std::vector<QAction*> items_;
    QImage picture_;
    QPrinter printer_;
    QMenuBar* menuBar_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* view_ = nullptr;
    corvessa::MenuCommands<TimingCommand> commands_;
};

}  // namespace pelicor

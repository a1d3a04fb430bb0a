#pragma once
// TTraceWin: "Logic Tracer:", the document window "Tr&ace Circuit" opens with a copy of the checked
// circuit. Four switches set the inputs (clicked, or stepped through the 16 rows), every gate and
// the output show their level as a light; from here the all-inputs table and the timing diagram
// open.

#include "common/ui/menu_commands.h"
#include "common/ui/qpainter_canvas.h"
#include "pelicor/circuit/model/tracer.h"
#include "pelicor/circuit/model/tracer_drawing.h"
#include "pelicor/circuit/ui/timing_win.h"
#include "pelicor/views/ui/document_win.h"

#include <QImage>
#include <QPointer>

#include <array>

class QScrollBar;
class QToolButton;

namespace pelicor {

enum class TraceCommand {
    Open,
    Save,
    SaveAs,
    Print,
    PrinterSetup,
    Exit,
    CopyBitmap,
    Scale,  // the disabled "Sca&le" menu
    TruthTable,
    TimingDiagram,
};

class TTraceWin : public TDocumentWin {
    Q_OBJECT
public:
    // fileName: the circuit's, for the caption; style: the circuit window's gate style.
    TTraceWin(Tracer tracer, const std::string& fileName, corvessa::GateStyle style,
              QWidget* parent = nullptr);

    int firstHintTopic() const override { return 47; }
    QSize sizeHint() const override { return {720, 480}; }

    const Tracer& tracer() const { return tracer_; }
    QAction* command(TraceCommand id) const { return commands_[id]; }
    // Step buttons by Tag (1..4).
    QToolButton* stepButton(int tag) const { return steps_[static_cast<std::size_t>(tag - 1)]; }
    QToolButton* numbersButton() const { return numbers_; }
    QToolButton* tableButton() const { return table_; }
    QToolButton* timingButton() const { return timing_; }
    QToolButton* copyButton() const { return copy_; }
    QToolButton* printButton() const { return print_; }
    // The drawing surface: clicks on the switches go here.
    QWidget* canvas() const { return canvas_; }
    QScrollBar* horizontalBar() const { return hbar_; }
    QScrollBar* verticalBar() const { return vbar_; }
    // The timing window opened last (it closes with the tracer).
    TTimingWin* timingWindow() const { return timingWin_; }

    // The window's picture as it shows now, and the whole drawing " Copy" and " Print" take.
    QImage windowPicture() const;
    QImage tracerImage() const;

    void stepButClick(int tag);
    void setShowNumbers(bool on);
    // " Table" / "&Truth Table": the all-inputs table, modally.
    void tableButClick();
    // " Timing" / "Timing &Diagram".
    void timingButClick();
    // " Copy" (Tag 1) and " Print" (Tag 2).
    void copyButClick(int tag);
    void canvasClick(QPoint pixel);
    void paintCanvas(QPainter& painter);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildToolBar(QWidget* bar);
    void buildMenus();
    void updateScrollRanges();
    void redraw();

    Tracer tracer_;
    corvessa::GateStyle style_;
    mutable corvessa::MeasuringCanvas metrics_;
    corvessa::MenuCommands<TraceCommand> commands_;
    QWidget* toolBar_ = nullptr;
    QWidget* canvas_ = nullptr;
    QScrollBar* hbar_ = nullptr;
    QScrollBar* vbar_ = nullptr;
    std::array<QToolButton*, 4> steps_{};
    QToolButton* numbers_ = nullptr;
    QToolButton* table_ = nullptr;
    QToolButton* timing_ = nullptr;
    QToolButton* copy_ = nullptr;
    QToolButton* print_ = nullptr;
    QPointer<TTimingWin> timingWin_;
};

}  // namespace pelicor

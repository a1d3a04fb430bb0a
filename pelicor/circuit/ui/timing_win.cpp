/*
 * Draws the timing diagram of a traced circuit into an image shown in a scroll area, with menus to
 * print, set up the page, copy, redraw and choose signals. signals_ is the only state the menus
 * change: each "&Signal" item flips its entry, "&Add All" and "&Remove All" set all entries, and
 * every change ends in redraw. redraw first sets the items' check marks from signals_ and then
 * rebuilds picture_, which is what printing and copying take. printer_ keeps the page setup from
 * one print to the next.
 */
#include "pelicor/circuit/ui/timing_win.h"

#include "common/ui/messages.h"
#include "common/ui/picture_helpers.h"
#include "common/ui/qpainter_canvas.h"
#include "pelicor/circuit/model/tracer_drawing.h"

#include <QLabel>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace pelicor {

TTimingWin::TTimingWin(TraceStrings trace, int gateCount, QWidget* parent)
    : QWidget(parent, Qt::Window),
      trace_(std::move(trace)),
      signals_(timingSignals(gateCount)),
      printer_(QPrinter::HighResolution) {
    // The window frees itself when closed, so any pointer kept to it is invalid after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kTimingCaption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    layout->setMenuBar(menuBar_);
    scroll_ = new QScrollArea(this);
    scroll_->setBackgroundRole(QPalette::Base);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The bar is there from the start and comes alive when the rows do not fit.
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view_ = new QLabel;
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll_->setWidget(view_);
    layout->addWidget(scroll_);

    const auto add = [this](TimingCommand id, QMenu* menu, const QString& caption,
                            std::function<void()> slot) {
        return commands_.add(id, menu, caption, this, std::move(slot));
    };
    QMenu* file = menuBar_->addMenu("&File");
    add(TimingCommand::PrintDisplay, file, "&Print Display", [this] { print(); });
    add(TimingCommand::PrintSetup, file, "Print &Setup...", [this] {
        QPageSetupDialog dialog(&printer_, this);
        dialog.exec();
    });
    file->addSeparator();
    add(TimingCommand::Exit, file, "E&xit", [this] { close(); });
    QMenu* edit = menuBar_->addMenu("&Edit");
    add(TimingCommand::Redraw, edit, "&Redraw Waveforms", [this] { redraw(); });
    add(TimingCommand::CopyDisplay, edit, "&Copy Display", [this] { corvessa::StoreBMPClip(picture_); });
    QMenu* signalMenu = menuBar_->addMenu("&Signal");
    // items_ is filled in the same order as signals_, so index i names the same signal in both;
    // toggleSignal and redraw rely on this.
    for (std::size_t i = 0; i < signals_.size(); ++i) {
        QAction* a = signalMenu->addAction(QString::fromStdString(signals_[i].caption));
        a->setCheckable(true);
        a->setChecked(signals_[i].checked);
        connect(a, &QAction::triggered, this, [this, i] { toggleSignal(i); });
        items_.push_back(a);
    }
    signalMenu->addSeparator();
    add(TimingCommand::AddAll, signalMenu, "&Add All", [this] { checkAll(true); });
    add(TimingCommand::RemoveAll, signalMenu, "&Remove All", [this] { checkAll(false); });

    // The picture must exist before resize, because the window size is computed from it.
    redraw();
    // The width is at least 360, otherwise the picture plus a scroll bar and 8 pixels. The height
    // is the picture plus the menu bar and 8, capped at 560; for example, a 700-high picture with
    // a 20-pixel menu bar gives min(728, 560) = 560.
    resize(std::max(360, picture_.width() + scroll_->verticalScrollBar()->sizeHint().width() + 8),
           std::min(picture_.height() + menuBar_->sizeHint().height() + 8, 560));
}

void TTimingWin::toggleSignal(std::size_t i) {
    // An index past the signal list is ignored.
    if (i >= signals_.size()) return;
    signals_[i].checked = !signals_[i].checked;
    redraw();
}

void TTimingWin::checkAll(bool on) {
    checkAllSignals(signals_, on);
    redraw();
}

void TTimingWin::redraw() {
    // Qt has already flipped a triggered item's check mark; setting every mark from signals_ here
    // keeps them in step after the constructor, a toggle or a check-all.
    for (std::size_t i = 0; i < signals_.size(); ++i) items_[i]->setChecked(signals_[i].checked);
    // The text is measured on a separate canvas, because the diagram's size has to be known before
    // its image can be made.
    corvessa::MeasuringCanvas metrics;
    const PictureSize size = timingPictureSize(metrics.canvas(), signals_);
    corvessa::ImageCanvas image(size.width, size.height);
    drawTiming(image.canvas(), signals_, trace_);
    picture_ = image.finish();
    view_->setPixmap(QPixmap::fromImage(picture_));
    view_->resize(picture_.size());
}

void TTimingWin::print() {
    QPrintDialog dialog(&printer_, this);
    // Nothing is printed if the dialog is cancelled. printer_ carries the settings from "Print
    // &Setup..." into this dialog.
    if (dialog.exec() == QDialog::Accepted) corvessa::printPicture(printer_, picture_, windowTitle());
}

}  // namespace pelicor

/*
 * Shows the tracer's table of every input row for one circuit as a bitmap in a scroll box, with
 * buttons to copy, print, switch to the alternate form and close. redraw is the only place that
 * sets picture_; the label, "  Copy Table" and "Print Table" all use it, so they always take the
 * form last shown. Toggling the alternate button redraws the table. The text copy, reached from
 * the context menu, is built from the same circuit and trace, not from the picture. circuit_ is a
 * reference, so the circuit must outlive the dialog.
 */
#include "pelicor/circuit/ui/simulate_dlg.h"

#include "common/ui/messages.h"
#include "common/ui/picture_helpers.h"
#include "common/ui/qpainter_canvas.h"
#include "pelicor/circuit/model/tracer_drawing.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pelicor {

TSimulateDlg::TSimulateDlg(const Circuit& circuit, TraceStrings trace, QWidget* parent)
    : QDialog(parent), circuit_(circuit), trace_(std::move(trace)) {
    setWindowTitle(kTraceTableCaption);
    auto* layout = new QVBoxLayout(this);
    // The table sits 16 pixels in from the dialog's corner.
    layout->setContentsMargins(16, 16, 16, 10);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view_ = new QLabel;
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll_->setWidget(view_);
    layout->addWidget(scroll_, 1);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    copy_ = button("  Copy Table");
    print_ = button("Print Table");
    alternate_ = button(" Alternate Table");
    // The checked state of this button is what alternate() reports and what the drawing reads.
    alternate_->setCheckable(true);
    buttons->addStretch();
    close_ = button("Close Table");
    layout->addLayout(buttons);
    // The two lambdas route through buttonClick with tags 1 and 2, the same entry point that
    // callers of the public method use.
    connect(copy_, &QPushButton::clicked, this, [this] { buttonClick(1); });
    connect(print_, &QPushButton::clicked, this, [this] { buttonClick(2); });
    connect(alternate_, &QPushButton::toggled, this, &TSimulateDlg::redraw);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    popup_ = new QMenu(this);
    commands_.add(SimulateCommand::CopyText, popup_, "Copy Table as &Text", this, [this] { copyText(); });

    // The table must be drawn before resize, so the label already has its size when the window is
    // laid out.
    redraw();
    const PictureSize size = traceTablePictureSize(circuit_.gateCount());
    // The window size is the table size plus the left and right margins (16 + 16) and 4 spare
    // pixels, plus the top and bottom margins (16 + 10) and 50 for the button row; for example, a
    // 400 × 300 table asks for 436 × 376.
    QSize want(size.width + 32 + 4, size.height + 16 + 10 + 50);
    // The size is capped at nine tenths of the primary screen's free area, so a tall table scrolls
    // instead. With no primary screen, the uncapped size is used.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        want = want.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(want);
}

bool TSimulateDlg::alternate() const {
    return alternate_->isChecked();
}

void TSimulateDlg::redraw() {
    const PictureSize size = traceTablePictureSize(circuit_.gateCount());
    // The image depends only on the gate count, so both forms are drawn on a silver ground of the
    // same size.
    corvessa::ImageCanvas image(size.width, size.height, corvessa::colors::Silver);
    drawTraceTable(image.canvas(), circuit_, trace_, alternate());
    picture_ = image.finish();
    view_->setPixmap(QPixmap::fromImage(picture_));
    view_->resize(picture_.size());
}

// Any tag other than 1 or 2 does nothing.
void TSimulateDlg::buttonClick(int tag) {
    if (tag == 1)
        corvessa::StoreBMPClip(picture_);
    else if (tag == 2)
        corvessa::PrintBmp(this, picture_, windowTitle());
}

void TSimulateDlg::copyText() {
    // The text comes from the model, not from the bitmap, so it is the same whichever form is
    // shown.
    QApplication::clipboard()->setText(corvessa::fromModelText(traceTableText(circuit_, trace_)));
}

// The popup opens at the screen position of the click, anywhere in the dialog.
void TSimulateDlg::contextMenuEvent(QContextMenuEvent* event) {
    popup_->popup(event->globalPos());
}

}  // namespace pelicor

#include "orbanel/ui/run_dialog.h"

#include "common/ui/messages.h"
#include "common/ui/qpainter_canvas.h"
#include "orbanel/model/fsm_document.h"
#include "orbanel/model/ui_rules.h"

#include <QKeyEvent>
#include <QPainter>

namespace orbanel {

TRunDialog::TRunDialog(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowCloseButtonHint) {
    setWindowTitle(kRunCaption);
    setFixedSize(kRunDialogWidth, kRunDialogHeight);
    setModal(false);
    QFont f = corvessa::toQFont({"Courier New", 10, true, false, false, {}});
    setFont(f);
    corvessa::MeasuringCanvas probe;
    w_ = measureRunUnit(probe.canvas());
}

void TRunDialog::placeBeside(QWidget* mainWindow) {
    const QRect f = mainWindow->frameGeometry();
    const corvessa::Point p = runDialogOrigin({f.left(), f.top(), f.left() + f.width(), f.top() + f.height()},
                                              frameGeometry().width());
    move(p.x, p.y);
}

void TRunDialog::step() {
    if (!doc_) return;
    const std::optional<Message> message = doc_->stepRun();
    update();
    emit runChanged();
    if (message) {
        if (message->kind == Message::Kind::Warning)
            corvessa::showWarning(this, message->text);
        else
            corvessa::showError(this, message->text);
    }
}

void TRunDialog::keyPressEvent(QKeyEvent* event) {
    // Only the space bar steps, held down as well; every other key (Escape included) does nothing.
    if (event->key() == Qt::Key_Space) step();
}

void TRunDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // The window system hides it with a minimised main window; the run goes on behind it.
    if (event->spontaneous()) return;
    if (doc_ && doc_->run().shown()) {
        doc_->stopRun();
        emit runChanged();
    }
}

void TRunDialog::paintEvent(QPaintEvent*) {
    corvessa::ImageCanvas picture(width(), height(), {192, 192, 192});
    corvessa::Canvas& c = picture.canvas();
    drawRunDialogFrame(c, width(), height());
    if (doc_) drawRunRows(c, doc_->run(), w_);
    QPainter p(this);
    p.drawImage(0, 0, picture.finish());
}

}  // namespace orbanel

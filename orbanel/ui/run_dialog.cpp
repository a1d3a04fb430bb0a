#include "orbanel/ui/run_dialog.h"

#include "common/ui/qpainter_canvas.h"
#include "orbanel/model/fsm_document.h"
#include "orbanel/ui/messages.h"

#include <QKeyEvent>
#include <QPainter>

namespace orbanel {

TRunDialog::TRunDialog(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowCloseButtonHint) {
    setWindowTitle(kRunCaption);
    setFixedSize(kRunDialogWidth, kRunDialogHeight);
    setModal(false);
    QFont f = corvessa::toQFont({"Courier New", 10, true, false, false, {}});
    setFont(f);
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter p(&probe);
    corvessa::QPainterCanvas canvas(p);
    w_ = measureRunUnit(canvas);
}

void TRunDialog::placeBeside(QWidget* mainWindow) {
    const QRect frame = mainWindow->frameGeometry();
    move(frame.left() + frame.width() - frameGeometry().width(), frame.top() + 22);
}

void TRunDialog::step() {
    if (!doc_) return;
    const std::optional<Message> message = doc_->stepRun();
    update();
    emit runChanged();
    if (message) {
        const QString text = QString::fromStdString(message->text);
        if (message->kind == Message::Kind::Warning)
            showWarning(this, text);
        else
            showError(this, text);
    }
}

void TRunDialog::keyPressEvent(QKeyEvent* event) {
    // Only the space bar steps; every other key (Escape included) does nothing.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) step();
}

void TRunDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (doc_ && doc_->run().shown()) {
        doc_->stopRun();
        emit runChanged();
    }
}

void TRunDialog::paintEvent(QPaintEvent*) {
    corvessa::ImageCanvas picture(width(), height(), {192, 192, 192});
    corvessa::Canvas& c = picture.canvas();
    // The two framed rows with their purple labels.
    c.setPen({{128, 128, 128}, 1});
    c.setBrush({{192, 192, 192}, false});
    c.rectangle({3, 3, width() - 3, 34});
    c.rectangle({3, 38, width() - 3, 67});
    c.setFont({"Courier New", 10, true, false, false, corvessa::colors::Purple});
    c.text({8, 11}, "INPUT:");
    c.text({8, 45}, "OUTPUT:");
    if (doc_) drawRunRows(c, doc_->run(), w_);
    QPainter p(this);
    p.drawImage(0, 0, picture.finish());
}

}  // namespace orbanel

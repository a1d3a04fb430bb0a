/*
 * A frameless, stay-on-top tool window with four auto-repeating arrow buttons and a close button.
 * Each arrow emits pan with a one-step dx, dy, and the close button only hides the panel. The
 * panel has no title bar, so it is moved by dragging its own background and paints its own border.
 */
#include "vantrel/ui/pan_panel.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace vantrel {

TPanPanel::TPanPanel(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle("Pan Circuit");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(2);
    // Each entry gives a button's arrow, its grid cell and its pan step. The four cells leave the
    // centre, row 1 column 1, free for the close button.
    const struct {
        Qt::ArrowType type;
        int row, column, dx, dy;
        const char* hint;
    } arrows[4] = {{Qt::UpArrow, 0, 1, 0, -1, "Pan Up"},
                   {Qt::LeftArrow, 1, 0, -1, 0, "Pan Left"},
                   {Qt::RightArrow, 1, 2, 1, 0, "Pan Right"},
                   {Qt::DownArrow, 2, 1, 0, 1, "Pan Down"}};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(this);
        b->setArrowType(arrows[i].type);
        b->setFixedSize(26, 26);
        b->setToolTip(arrows[i].hint);
        // With auto-repeat, a held button keeps emitting clicked, so holding it keeps panning.
        b->setAutoRepeat(true);
        const int dx = arrows[i].dx, dy = arrows[i].dy;
        connect(b, &QToolButton::clicked, this, [this, dx, dy] { emit pan(dx, dy); });
        grid->addWidget(b, arrows[i].row, arrows[i].column);
        arrows_[i] = b;
    }
    auto* close = new QToolButton(this);
    close->setText("X");
    close->setToolTip("Close");
    close->setFixedSize(26, 26);
    connect(close, &QToolButton::clicked, this, &QWidget::hide);
    grid->addWidget(close, 1, 1);
    // Fixed at its size hint, since none of its contents grow.
    setFixedSize(sizeHint());
}

QToolButton* TPanPanel::arrow(Qt::ArrowType direction) const {
    for (QToolButton* b : arrows_)
        if (b->arrowType() == direction) return b;
    return nullptr;
}

void TPanPanel::mousePressEvent(QMouseEvent* event) {
    // Stores the press point's offset from the window's top-left corner, so the move handler keeps
    // that offset and the panel does not jump under the cursor.
    grab_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TPanPanel::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - grab_);
}

// Adjusting by -1 keeps the right and bottom edges of the one-pixel border inside the widget.
void TPanPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(QColor(96, 96, 96));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace vantrel

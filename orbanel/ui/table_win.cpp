/*
 * Paints the document machine's state table as one image over the whole widget, under two child
 * widgets that resizeEvent lays out: a row of Check, Input, Run and Stop buttons along the top,
 * and a vertical scroll bar down the right edge. The buttons only re-emit their clicks as this
 * widget's signals. The scroll bar's value is the offset passed to drawStateTable, and its range
 * comes from tableScrollMax, so refresh must follow every change to the machine. The document is
 * held by reference and must outlive the window.
 */
#include "orbanel/ui/table_win.h"

#include "common/ui/qpainter_canvas.h"
#include "orbanel/model/fsm_document.h"
#include "orbanel/model/state_table.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

namespace orbanel {

namespace {
// The button row above the headings (which start 32 pixels down).
constexpr int kButtonRowHeight = 30;
}  // namespace

TTableWin::TTableWin(const FsmDocument& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
    setWindowTitle("State Table");
    setMinimumSize(150, 120);
    buttons_ = new QWidget(this);
    buttons_->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(buttons_);
    row->setContentsMargins(3, 2, 3, 2);
    row->setSpacing(3);
    check_ = new QPushButton("Check");
    input_ = new QPushButton("Input");
    run_ = new QPushButton("Run");
    stop_ = new QPushButton("Stop");
    for (QPushButton* b : {check_, input_, run_, stop_}) {
        b->setFocusPolicy(Qt::NoFocus);
        // At 26 pixels tall, the buttons plus the 2-pixel top and bottom margins fill the 30-pixel
        // row exactly.
        b->setFixedHeight(kButtonRowHeight - 4);
        row->addWidget(b);
    }
    // Stop starts disabled, and only setStopEnabled turns it on.
    stop_->setEnabled(false);
    connect(check_, &QPushButton::clicked, this, &TTableWin::checkClicked);
    connect(input_, &QPushButton::clicked, this, &TTableWin::inputClicked);
    connect(run_, &QPushButton::clicked, this, &TTableWin::runClicked);
    connect(stop_, &QPushButton::clicked, this, &TTableWin::stopClicked);

    vbar_ = new QScrollBar(Qt::Vertical, this);
    vbar_->setRange(0, tableScrollMax(doc_.machine()));
    vbar_->setPageStep(10);
    vbar_->setFocusPolicy(Qt::NoFocus);
    // Any scroll repaints, because paintEvent redraws the picture from vbar_->value().
    connect(vbar_, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

void TTableWin::refresh() {
    vbar_->setMaximum(tableScrollMax(doc_.machine()));
    update();
}

void TTableWin::setStopEnabled(bool on) {
    stop_->setEnabled(on);
}

QImage TTableWin::windowPicture() const {
    // qMax keeps the image at least 1 by 1 while the widget has no size yet.
    corvessa::ImageCanvas picture(qMax(1, width()), qMax(1, height()));
    drawStateTable(picture.canvas(), doc_.machine(), vbar_->value(), height());
    return picture.finish();
}

QImage TTableWin::copyPicture() const {
    corvessa::MeasuringCanvas probe;
    // A measuring pass first finds the height the whole table needs, so the copy is sized to the
    // table rather than to the window.
    const int height = tablePictureHeight(probe.canvas(), doc_.machine());
    corvessa::ImageCanvas picture(kTablePictureWidth, qMax(1, height));
    drawTablePicture(picture.canvas(), doc_.machine());
    return picture.finish();
}

void TTableWin::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, windowPicture());
}

void TTableWin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    buttons_->setGeometry(0, 0, width() - bar, kButtonRowHeight);
    vbar_->setGeometry(width() - bar, 0, bar, height());
}

}  // namespace orbanel

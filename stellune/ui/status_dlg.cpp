/*
 * Builds the borderless, always-on-top box shown while the minimiser runs. A bold text, an
 * animated bar and a countdown label are stacked vertically, and the box is centred on the primary
 * screen. TDistractBar runs its own timer only while it is visible and moves a lit bar back and
 * forth across kBars cells. setCountdown lets the caller replace the countdown text as the run
 * goes on.
 */
#include "stellune/ui/status_dlg.h"

#include "common/model/program_run.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace stellune {

TDistractBar::TDistractBar(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
    // Each bar takes 12 pixels: 10 of fill at 3 + i × 12 plus a 2-pixel gap. The extra 4 pixels
    // leave room for the border, so the last bar ends at 12 × kBars + 1, inside the width.
    setFixedSize(kBars * 12 + 4, 18);
    timer_->setInterval(kStepMs);
    connect(timer_, &QTimer::timeout, this, &TDistractBar::step);
}

void TDistractBar::step() {
    // The direction flips before the step whenever the next position would leave 0 to kBars - 1.
    // For example, at kBars - 1 moving +1, the direction becomes -1 and the bar moves to kBars -
    // 2.
    if (position_ + direction_ < 0 || position_ + direction_ >= kBars) direction_ = -direction_;
    position_ += direction_;
    update();
}

void TDistractBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The timer runs only between show and hide, so a hidden bar neither steps nor repaints.
    timer_->start();
}

void TDistractBar::hideEvent(QHideEvent* event) {
    timer_->stop();
    QWidget::hideEvent(event);
}

void TDistractBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(192, 192, 192));
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    for (int i = 0; i < kBars; ++i) {
        // The lit bar in blue, its two neighbours fading, the rest grey.
        const int distance = std::abs(i - position_);
        const QColor colour = distance == 0   ? QColor(0, 0, 255)
                              : distance == 1 ? QColor(64, 64, 192)
                              : distance == 2 ? QColor(112, 112, 160)
                                              : QColor(160, 160, 160);
        p.fillRect(QRect(3 + i * 12, 3, 10, height() - 6), colour);
    }
}

TStatusDlg::TStatusDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QString::fromLatin1(corvessa::minimiser::kStatusCaption.data(),
                                       static_cast<qsizetype>(corvessa::minimiser::kStatusCaption.size())));
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    silver.setColor(QPalette::WindowText, Qt::black);
    setPalette(silver);
    setAutoFillBackground(true);
    text_ = new QLabel(QString::fromLatin1(corvessa::minimiser::kStatusText.data(),
                                           static_cast<qsizetype>(corvessa::minimiser::kStatusText.size())),
                       this);
    QFont bold = text_->font();
    bold.setBold(true);
    text_->setFont(bold);
    text_->setAlignment(Qt::AlignCenter);
    bar_ = new TDistractBar(this);
    countdown_ = new QLabel(this);
    countdown_->setAlignment(Qt::AlignCenter);
    // The countdown starts with the text for the default time-out until the caller sets the real
    // one.
    setCountdown(QString::fromStdString(
        corvessa::countdownText(corvessa::minimiser::kRunTexts, corvessa::minimiser::kDefaultTimeOut)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 12, 18, 12);
    layout->addWidget(text_);
    layout->addWidget(bar_, 0, Qt::AlignHCenter);
    layout->addWidget(countdown_);
    adjustSize();
    // The size is fixed after the layout has set it, so the centring below uses the final size.
    setFixedSize(size());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // The box is centred on the whole screen's geometry, not on its available area.
        move(area.center() - rect().center());
    }
}

void TStatusDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // Without a title bar the box keeps a raised edge of its own.
    QPainter p(this);
    // White on the top and left and grey on the right and bottom give the raised look. It is drawn
    // after the base painting so it stays on top.
    p.setPen(Qt::white);
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
}

void TStatusDlg::setCountdown(const QString& text) {
    countdown_->setText(text);
}

QString TStatusDlg::countdown() const {
    return countdown_->text();
}

QString TStatusDlg::text() const {
    return text_->text();
}

}  // namespace stellune

#include "common/ui/help_win.h"

#include "common/model/encoding.h"

#include "common/ui/qpainter_canvas.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>

namespace corvessa {

namespace {

const QColor kLightYellow(255, 255, 225);
constexpr int kButtonTop = kHintHeight - 25;
constexpr int kButtonHeight = 22;
// Topic texts are bold Times New Roman 16 pixels high (12 points at 96 dpi): the programs' topic
// texts break their lines for the window's width at that size; at 16 points they would overflow.
constexpr int kTextPixels = 16;

QPushButton* makeButton(QWidget* parent, const QString& caption, const QString& name, QRect place) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(place);
    // The focus belongs to the main window; the hint window's buttons never take it.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QRect toQRect(const Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

}  // namespace

// The topic text, word-wrapped; lines beside the picture wrap at its left edge so that no word
// runs under it.
class HintText : public QLabel {
public:
    explicit HintText(QWidget* parent) : QLabel(parent) {}
    void setExclusion(const QRect& r) {
        exclusion_ = r;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics fm(font());
        const int full = width();
        qreal y = 0;
        for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
            if (paragraph.isEmpty()) {
                y += fm.lineSpacing();
                continue;
            }
            QTextLayout layout(paragraph, font());
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                const bool beside =
                    !exclusion_.isNull() && y < exclusion_.bottom() + 1 && y + fm.height() > exclusion_.top();
                line.setLineWidth(beside ? std::max(20, exclusion_.left() - 2) : full);
                line.setPosition(QPointF(0, y));
                y += line.height();
            }
            layout.endLayout();
            layout.draw(&painter, QPointF(0, 0));
        }
    }

private:
    QRect exclusion_;
};

THelpWin::THelpWin(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      loadPicture_([](const QString& name) { return QPixmap(QStringLiteral(":/") + name); }) {
    setObjectName(QStringLiteral("THelpWin"));
    setFixedSize(kHintWidth, kHintHeight);
    setToolTip(QStringLiteral("Drag this window to the best location."));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kLightYellow);
    setPalette(pal);

    text_ = new HintText(this);
    text_->setObjectName(QStringLiteral("HelpText"));
    text_->setGeometry(4, 2, kHintWidth - 8, kButtonTop - 4);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setWordWrap(true);
    // The topic texts are written for this box: line breaks every thirty-odd characters and up
    // to five lines, which fit at 16 pixels (12 points at 96 dots per inch) and overflow at 16 points.
    QFont font = toQFont(Font{"Times New Roman", 12, true});
    font.setPixelSize(kTextPixels);
    text_->setFont(font);
    // Presses on the text and the picture reach the window, which is dragged by them.
    text_->setAttribute(Qt::WA_TransparentForMouseEvents);

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("HelpPicture"));
    picture_->setGeometry(toQRect(kHintPictureSquare));
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);

    previous_ = makeButton(this, QStringLiteral("Previous"), QStringLiteral("PreviousBut"),
                           QRect(4, kButtonTop, 80, kButtonHeight));
    next_ = makeButton(this, QStringLiteral("Next"), QStringLiteral("NextBut"),
                       QRect(88, kButtonTop, 80, kButtonHeight));
    close_ = makeButton(this, QStringLiteral("Close"), QStringLiteral("CloseBut"),
                        QRect(kHintWidth - 84, kButtonTop, 80, kButtonHeight));
    connect(previous_, &QPushButton::clicked, this, &THelpWin::clickPrevious);
    connect(next_, &QPushButton::clicked, this, &THelpWin::clickNext);
    connect(close_, &QPushButton::clicked, this, &THelpWin::clickClose);

    syncButtons();
    placeAtScreenCorner();
}

void THelpWin::setTopicTable(HintTopicTable table) {
    navigator_ = HelpNavigator(std::move(table));
    hasTable_ = true;
    rebuildSectionButtons();
    showCurrent();
}

void THelpWin::setPictureLoader(std::function<QPixmap(const QString&)> loader) {
    loadPicture_ = std::move(loader);
    if (hasTable_) showCurrent();
}

void THelpWin::rebuildSectionButtons() {
    for (QPushButton* b : sections_) delete b;
    sections_.clear();
    int y = 4;
    for (const HintSectionButton& s : navigator_.table().sectionButtons) {
        QPushButton* b =
            makeButton(this, QString::fromStdString(s.caption), QStringLiteral("SectionBut%1").arg(s.tag),
                       QRect(24, y, kHintWidth - 48, kButtonHeight));
        const int tag = s.tag;
        connect(b, &QPushButton::clicked, this, [this, tag] {
            navigator_.section(tag);
            showCurrent();
            returnFocus();
        });
        b->hide();
        sections_.push_back(b);
        y += kButtonHeight + 2;
    }
}

void THelpWin::setTopic(int topicPlusOne) {
    navigator_.setTopic(topicPlusOne);
    showCurrent();
}

void THelpWin::showCurrent() {
    const HintView v = navigator_.view();
    // The picture goes back to the top-right square and is cleared before the topic sets it.
    picture_->setGeometry(toQRect(v.picturePlace));
    picture_->clear();
    if (!v.picture.empty()) {
        const QPixmap pm = loadPicture_ ? loadPicture_(QString::fromStdString(v.picture)) : QPixmap();
        picture_->setPixmap(pm);
    }
    picture_->raise();
    text_->setText(QString::fromStdString(cp1252ToUtf8(v.text)));  // topic texts are Windows-1252
    avoidPicture();
    for (QPushButton* b : sections_) b->setVisible(v.selectionPage);
    syncButtons();
    update();
}

void THelpWin::syncButtons() {
    next_->setEnabled(navigator_.nextEnabled());
    previous_->setEnabled(navigator_.previousEnabled());
}

void THelpWin::setText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text_->setText(shown);
}

QString THelpWin::text() const {
    return text_->text();
}

void THelpWin::setPicture(const QPixmap& picture, const QRect& place) {
    picture_->setGeometry(place.isNull() ? toQRect(kHintPictureSquare) : place);
    if (picture.isNull())
        picture_->clear();
    else
        picture_->setPixmap(picture);
    picture_->raise();
    avoidPicture();
}

void THelpWin::avoidPicture() {
    const bool shown = !picture_->pixmap().isNull();
    text_->setExclusion(shown ? picture_->geometry().translated(-text_->pos()) : QRect());
}

void THelpWin::setNextEnabled(bool on) {
    next_->setEnabled(on);
}
void THelpWin::setPreviousEnabled(bool on) {
    previous_->setEnabled(on);
}

void THelpWin::clickNext() {
    if (!next_->isEnabled()) return;
    if (hasTable_) {
        navigator_.next();
        showCurrent();
    }
    returnFocus();
    emit nextClicked();
}

void THelpWin::clickPrevious() {
    if (!previous_->isEnabled()) return;
    if (hasTable_) {
        navigator_.previous();
        showCurrent();
    }
    returnFocus();
    emit previousClicked();
}

void THelpWin::clickClose() {
    hide();
    returnFocus();
    emit closed();
}

void THelpWin::returnFocus() {
    if (!mainWindow_) return;
    mainWindow_->activateWindow();
    mainWindow_->setFocus(Qt::OtherFocusReason);
}

void THelpWin::placeAtScreenCorner() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect a = s->availableGeometry();
    const Point p = hintWindowOrigin({a.left(), a.top(), a.left() + a.width(), a.top() + a.height()}, width(),
                                     height(), false);
    move(p.x, p.y);
    trackScreen();
}

void THelpWin::trackScreen() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s == screen_) return;
    if (screen_) disconnect(screen_, nullptr, this, nullptr);
    screen_ = s;
    if (!s) return;
    connect(s, &QScreen::availableGeometryChanged, this, &THelpWin::placeAfterScreenResize);
}

void THelpWin::placeAfterScreenResize(const QRect& a) {
    const Point p = hintWindowOrigin({a.left(), a.top(), a.left() + a.width(), a.top() + a.height()}, width(),
                                     height(), true);
    move(p.x, p.y);
}

void THelpWin::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    trackScreen();
}

void THelpWin::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    dragging_ = true;
    dragOffset_ = event->globalPosition().toPoint() - pos();
    event->accept();
}

void THelpWin::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return QWidget::mouseMoveEvent(event);
    move(event->globalPosition().toPoint() - dragOffset_);
    event->accept();
}

void THelpWin::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_) trackScreen();  // it may have been dragged onto another screen
    dragging_ = false;
    QWidget::mouseReleaseEvent(event);
}

void THelpWin::keyPressEvent(QKeyEvent* event) {
    returnFocus();
    event->accept();
}

}  // namespace corvessa

/*
 * Shows a loaded log as a chart inside a dialog. A private chart widget paints the image the
 * dialog renders from its LogViewer, and passes mouse presses, drags and releases on to that
 * viewer as x positions. The zoom buttons and opening a log each change the viewer, then call
 * syncScrollBar and repaint the chart, so the bar's range, page and value follow the viewer's own.
 * Moving the scroll bar goes the other way and sets the viewer's scroll. The viewer's client size
 * is set from the chart widget's size on construction, on resize and before a log is loaded.
 */
#include "vantrel/ui/log_win.h"

#include "common/ui/file_dialogs.h"
#include "common/ui/messages.h"
#include "common/ui/qpainter_canvas.h"
#include "common/ui/shared_pictures.h"
#include "common/ui/startup.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {

class LogChart : public QWidget {
public:
    explicit LogChart(TLogWin* owner) : QWidget(owner), owner_(owner) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(300, 120);
        setCursor(Qt::CrossCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, owner_->picture());
    }
    // Whether every tick was in view is read before the new size is passed on. A chart that showed
    // the whole log then zooms to all again at the new width, while a zoomed-in chart keeps its
    // zoom.
    void resizeEvent(QResizeEvent*) override {
        const bool all = owner_->viewer().visibleTicks() >= owner_->viewer().totalTicks();
        owner_->viewer().setClientSize(width(), height());
        if (all) owner_->viewer().zoomAll();
        owner_->syncScrollBar();
    }
    void mousePressEvent(QMouseEvent* e) override {
        owner_->viewer().press(e->position().toPoint().x());
        update();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        // Only moves with the left button held are passed on as drags; plain hovering is ignored.
        if (!(e->buttons() & Qt::LeftButton)) return;
        owner_->viewer().drag(e->position().toPoint().x());
        update();
    }
    // Unlike press and drag, a release also resyncs the scroll bar with the viewer before the
    // repaint.
    void mouseReleaseEvent(QMouseEvent* e) override {
        owner_->viewer().release(e->position().toPoint().x());
        owner_->syncScrollBar();
        update();
    }

private:
    TLogWin* owner_;
};

// Paints the Zoom All button icon: a frame with a horizontal line across its middle and an
// arrowhead at each end of that line.
QPixmap zoomAllPicture() {
    return corvessa::toolPicture([](QPainter& p) {
        p.setPen(QPen(QColor(0, 0, 128), 1.5));
        p.drawRect(QRectF(3, 5, 18, 14));
        corvessa::drawArrowHead(p, QPointF(3, 12), QPointF(12, 12), 4);
        corvessa::drawArrowHead(p, QPointF(21, 12), QPointF(12, 12), 4);
        p.drawLine(QPointF(4, 12), QPointF(20, 12));
    });
}

}  // namespace

TLogWin::TLogWin(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromStdString(LogViewer::caption("")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menus = new QMenuBar(this);
    QMenu* file = menus->addMenu("&File");
    file->addAction("&Open Log File", this, [this] { mnOpenLogClick(); });
    layout->setMenuBar(menus);

    auto* tools = new QWidget(this);
    auto* row = new QHBoxLayout(tools);
    row->setContentsMargins(6, 4, 6, 4);
    // The buttons are indexed 0 all, 1 in, 2 out, the order that zoomButton and the three connects
    // below depend on.
    const std::pair<QPixmap, const char*> buttons[3] = {{zoomAllPicture(), "Zoom All"},
                                                        {corvessa::sharedPicture("TOOLZOOMIN"), "Zoom In"},
                                                        {corvessa::sharedPicture("TOOLZOOMOUT"), "Zoom Out"}};
    for (int i = 0; i < 3; ++i) {
        zoom_[i] = new QToolButton(tools);
        zoom_[i]->setIcon(buttons[i].first);
        zoom_[i]->setIconSize(QSize(24, 24));
        zoom_[i]->setToolTip(buttons[i].second);
        zoom_[i]->setFocusPolicy(Qt::NoFocus);
        row->addWidget(zoom_[i]);
    }
    row->addStretch();
    connect(zoom_[0], &QToolButton::clicked, this, &TLogWin::zoomAll);
    connect(zoom_[1], &QToolButton::clicked, this, &TLogWin::zoomIn);
    connect(zoom_[2], &QToolButton::clicked, this, &TLogWin::zoomOut);
    layout->addWidget(tools);

    chart_ = new LogChart(this);
    layout->addWidget(chart_, 1);
    bar_ = new QScrollBar(Qt::Horizontal, this);
    layout->addWidget(bar_);
    // The bar's value goes straight to the viewer as its scroll position. syncScrollBar blocks
    // this signal while it sets the bar, so its own range and value changes are not fed back into
    // the viewer.
    connect(bar_, &QScrollBar::valueChanged, this, [this](int v) {
        viewer_.setScroll(v);
        chart_->update();
    });
    resize(820, 420);
    // The viewer is given a client size before the first syncScrollBar, because the bar's range
    // and steps are read from the viewer.
    viewer_.setClientSize(chart_->width(), chart_->height());
    syncScrollBar();
}

QImage TLogWin::picture() const {
    // Each call draws a fresh image at the chart's current size, clamped to at least 1 by 1 so a
    // collapsed chart still gives a valid image.
    corvessa::ImageCanvas image(std::max(1, chart_->width()), std::max(1, chart_->height()));
    viewer_.draw(image.canvas());
    return image.finish();
}

void TLogWin::syncScrollBar() {
    const QSignalBlocker block(bar_);
    bar_->setRange(0, viewer_.scrollMax());
    // The page step is the visible tick count and the single step a tenth of it, each at least 1.
    // For example, 45 visible ticks give page 45 and step 4, and 5 visible ticks give page 5 and
    // step 1.
    bar_->setPageStep(std::max(1, viewer_.visibleTicks()));
    bar_->setSingleStep(std::max(1, viewer_.visibleTicks() / 10));
    bar_->setValue(viewer_.scroll());
}

void TLogWin::openLog(const QString& path) {
    LogData log;
    // An empty path or a failed read leaves log empty, so the viewer is cleared instead of keeping
    // the previous log. A failed read also shows its message.
    if (!path.isEmpty()) {
        const auto r = readLogFile(path.toStdString());
        if (!r.ok())
            corvessa::showError(this, r.message);
        else
            log = r.document;
    }
    // The client size is passed before setLog, so the viewer has the chart's current size when it
    // takes the new log.
    viewer_.setClientSize(chart_->width(), chart_->height());
    viewer_.setLog(std::move(log));
    setWindowTitle(QString::fromStdString(LogViewer::caption(path.toStdString())));
    syncScrollBar();
    chart_->update();
}

void TLogWin::mnOpenLogClick() {
    const QString path = corvessa::chooseOpenFile(this, kLogFilter, "LOG", corvessa::programDirectory() + "/",
                                                  "Open Circuit From File");
    // A cancelled dialog returns an empty path, and then nothing is opened and the current log
    // stays.
    if (!path.isEmpty()) openLog(path);
}

void TLogWin::zoomAll() {
    viewer_.zoomAll();
    syncScrollBar();
    chart_->update();
}

void TLogWin::zoomIn() {
    viewer_.zoomIn();
    syncScrollBar();
    chart_->update();
}

void TLogWin::zoomOut() {
    viewer_.zoomOut();
    syncScrollBar();
    chart_->update();
}

}  // namespace vantrel

/*
 * Shows a TimingChart in a window that stays on top. The chart is rendered into a QImage by
 * picture(), and the view's painting, Copy and Print all use that image, so what is copied or
 * printed matches the screen. fit() ties the window to the chart's measured size and moves it to
 * the spot timingWindowPlace picks on the primary screen. fit() runs at construction, on a
 * tick-size change, and when clear() changes the size. The menu actions live in commands_, keyed
 * by Command, and the three tick sizes share an exclusive action group.
 */
#include "vantrel/ui/timing_win.h"

#include "common/ui/picture_helpers.h"
#include "common/ui/qpainter_canvas.h"
#include "vantrel/model/sim_window_rules.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

namespace vantrel {

namespace {

// The chart's surface: paints the chart as it stands.
class ChartView : public QWidget {
public:
    explicit ChartView(TTimingWin* owner) : QWidget(owner), owner_(owner) {
        // The paint event covers every pixel itself, so Qt does not need to clear the widget
        // first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // White fills any part of the widget the chart image does not reach.
        p.fillRect(rect(), Qt::white);
        // Each paint event renders the whole chart again through picture().
        p.drawImage(0, 0, owner_->picture());
    }

private:
    TTimingWin* owner_;
};

}  // namespace

TTimingWin::TTimingWin(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setWindowTitle(kTimingTitle);
    view_ = new ChartView(this);
    setCentralWidget(view_);

    QMenu* file = menuBar()->addMenu("&File");
    commands_.add(Command::Print, file, "&Print Display", this, [this] { printDisplay(); });
    commands_.add(Command::PrintSetup, file, "Print &Setup...", this, [this] {
        QPageSetupDialog dialog(printer_.get(), this);
        dialog.exec();
    });
    file->addSeparator();
    // Exit only hides the window; the window and its chart stay for the next show.
    commands_.add(Command::Exit, file, "E&xit", this, [this] { hide(); });
    QMenu* edit = menuBar()->addMenu("&Edit");
    commands_.add(Command::Copy, edit, "&Copy Display", this, [this] { copyDisplay(); });
    QMenu* display = menuBar()->addMenu("&Display");
    // The action group is exclusive by default, so checking one size unchecks the other two.
    auto* sizes = new QActionGroup(this);
    const std::pair<Command, std::pair<const char*, int>> items[] = {
        {Command::Normal, {"&Normal", TimingChart::kNormal}},
        {Command::Medium, {"&Medium", TimingChart::kMedium}},
        {Command::Large, {"&Large", TimingChart::kLarge}}};
    for (const auto& [id, item] : items) {
        const int ticks = item.second;
        QAction* a = commands_.add(id, display, item.first, this, [this, ticks] { setTicks(ticks); });
        a->setCheckable(true);
        sizes->addAction(a);
    }
    // Normal is shown checked at construction.
    commands_[Command::Normal]->setChecked(true);
    fit();
}

TTimingWin::~TTimingWin() = default;

QSize TTimingWin::chartSize() const {
    // A measuring canvas gives the chart's size without painting anything.
    corvessa::MeasuringCanvas m;
    return {chart_.width(m.canvas()), chart_.height(m.canvas())};
}

QImage TTimingWin::picture() const {
    const QSize s = chartSize();
    corvessa::ImageCanvas image(s.width(), s.height());
    chart_.draw(image.canvas());
    return image.finish();
}

void TTimingWin::fit() {
    const QSize s = chartSize();
    view_->setFixedSize(s);
    // The window height adds the menu bar's height, because the view sits below the menu.
    setFixedSize(s.width(), s.height() + menuBar()->sizeHint().height());
    if (QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // frame is the width of the window decoration, so the placement uses the full outer width.
        const int frame = frameGeometry().width() - geometry().width();
        const WindowPlace at = timingWindowPlace(area.left(), area.top(), area.width(), width() + frame);
        move(at.x, at.y);
    }
}

void TTimingWin::clear(int traceCount, const std::string& header) {
    const QSize before = chartSize();
    chart_.clear(traceCount, header);
    // fit() also moves the window, so refitting only when the size changed leaves a moved window
    // where it is for a new run of the same size.
    if (chartSize() != before) fit();
    view_->update();
}

void TTimingWin::add(const std::string& record) {
    chart_.add(record);
    view_->update();
}

void TTimingWin::setTicks(int ticks) {
    chart_.setTicks(ticks);
    // Any value other than kLarge or kMedium checks Normal.
    const Command id = ticks == TimingChart::kLarge    ? Command::Large
                       : ticks == TimingChart::kMedium ? Command::Medium
                                                       : Command::Normal;
    // Checking the menu item here keeps the menu in step when setTicks is called from code rather
    // than from the menu.
    commands_[id]->setChecked(true);
    fit();
    view_->update();
}

void TTimingWin::copyDisplay() {
    corvessa::StoreBMPClip(picture());
}

void TTimingWin::printDisplay() {
    QPrintDialog dialog(printer_.get(), this);
    // The printed page carries the window title, which the owner sets from the file name.
    if (dialog.exec() == QDialog::Accepted) corvessa::printPicture(*printer_, picture(), windowTitle());
}

}  // namespace vantrel

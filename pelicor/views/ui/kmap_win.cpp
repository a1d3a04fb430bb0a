/*
 * Shows a modal Karnaugh map dialog over a state model. The view is drawn whole into an image, and
 * tabs, a Solve button, copy and print buttons and a right-click popup sit around it. Each action
 * (tab change, solve, copy) calls into state_; after a tab change or solve, syncView pulls the
 * caption, Solve visibility, popup enables and current tab back from it. A copy puts the model's
 * text on the clipboard, or else cuts an area from a fresh picture and whitens its silver
 * background. showKMapWindow runs it modal and deletes it on close.
 */
#include "pelicor/views/ui/kmap_win.h"

#include "common/ui/messages.h"
#include "common/ui/picture_helpers.h"
#include "common/ui/qpainter_canvas.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace pelicor {

namespace {

// The button column starts 12 pixels right of the display.
constexpr int kButtonLeft = kKMapDisplayWidth + 12;
constexpr int kButtonWidth = 90;
constexpr int kTabBarHeight = 26;

// The window's display: the model's picture of the current view, and the popup on the right button.
class KMapDisplay : public QWidget {
public:
    KMapDisplay(TKMapWin* win, QWidget* parent) : QWidget(parent), win_(win) {
        setFixedSize(kKMapDisplayWidth, kKMapDisplayHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The whole view is rebuilt from the state on every repaint.
        p.drawImage(0, 0, win_->displayPicture());
    }
    void contextMenuEvent(QContextMenuEvent* event) override { win_->popupMenu()->exec(event->globalPos()); }

private:
    TKMapWin* win_;
};

// Only pixels exactly 192,192,192 in RGB become white; alpha is ignored by the 0xFFFFFF mask, and
// other greys stay.
QImage silverToWhite(QImage image) {
    image = image.convertToFormat(QImage::Format_RGB32);
    const QRgb silver = qRgb(192, 192, 192);
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFFu) == (silver & 0xFFFFFFu)) line[x] = white;
    }
    return image;
}

}  // namespace

KMapTabBar::KMapTabBar(std::function<bool(int)> grey, QWidget* parent)
    : QTabBar(parent), grey_(std::move(grey)) {
    QFont f("Liberation Serif");
    f.setPixelSize(13);
    f.setBold(true);
    setFont(f);
    setShape(QTabBar::RoundedSouth);
    setDrawBase(true);
    setExpanding(false);
}

// The style draws each tab with its text cleared, and the text is then drawn by hand so each tab
// can be grey or black by grey_.
void KMapTabBar::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        const QString text = option.text;
        option.text.clear();
        p.drawControl(QStyle::CE_TabBarTab, option);
        p.setPen(grey_(i) ? QColor(128, 128, 128) : QColor(0, 0, 0));
        p.setFont(font());
        // The baseline sits 3 pixels plus the font ascent below the tab's top, at its left edge.
        p.drawText(option.rect.left(), option.rect.top() + 3 + p.fontMetrics().ascent(), text);
    }
}

TKMapWin::TKMapWin(const FunctionHandOver& function, QWidget* parent) : QDialog(parent), state_(function) {
    setModal(true);
    setWindowTitle("Karnaugh Map Window");
    {
        // The units are measured once with a throwaway canvas and reused for every copy area.
        corvessa::MeasuringCanvas probe;
        units_ = kmapUnits(probe.canvas());
    }

    display_ = new KMapDisplay(this, this);
    display_->move(0, 0);
    // Tab 0 is never grey; the others are grey while the state reports its circuit tabs grey.
    tabs_ = new KMapTabBar([this](int tab) { return tab > 0 && state_.circuitTabsGrey(); }, this);
    for (const char* caption : kKMapTabCaptions) tabs_->addTab(QString::fromLatin1(caption));
    tabs_->setGeometry(0, kKMapDisplayHeight, kKMapDisplayWidth, kTabBarHeight);
    connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) { winSetChange(tab); });

    const auto button = [this](const char* caption, int row) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setGeometry(kButtonLeft, 12 + row * 40, kButtonWidth, 30);
        b->setAutoDefault(false);
        return b;
    };
    solve_ = button("Solve!", 0);
    copy_ = button("Copy", 1);
    print_ = button("Print", 2);
    close_ = button("Close", 3);
    connect(solve_, &QPushButton::clicked, this, &TKMapWin::solveBtnClick);
    // Tag 1 copies the display, tag 2 prints it.
    connect(copy_, &QPushButton::clicked, this, [this] { copyBtnClick(1); });
    connect(print_, &QPushButton::clicked, this, [this] { copyBtnClick(2); });
    connect(close_, &QPushButton::clicked, this, &QDialog::close);

    buildPopup();
    setFixedSize(kButtonLeft + kButtonWidth + 12, kKMapDisplayHeight + kTabBarHeight);
    syncView();
}

void TKMapWin::buildPopup() {
    popup_ = new QMenu(this);
    QMenu* table = popup_->addMenu("Copy &Truth Table");
    commands_.add(KMapCommand::TableAsPicture, table, "As &Picture", this,
                  [this] { copy(KMapCopy::TablePicture); });
    commands_.add(KMapCommand::TableAsText, table, "As &Text", this, [this] { copy(KMapCopy::TableText); });
    commands_.add(KMapCommand::TableOutputOnly, table, "As Text (&Output only)", this,
                  [this] { copy(KMapCopy::OutputText); });
    commands_.add(KMapCommand::CopyKMap, popup_, "Copy &K-Map", this, [this] { copy(KMapCopy::MapPicture); });
    QMenu* equation = popup_->addMenu("Copy &Equation");
    commands_.add(KMapCommand::EquationAsPicture, equation, "As &Picture", this,
                  [this] { copy(KMapCopy::EquationPicture); });
    commands_.add(KMapCommand::EquationAsText, equation, "As &Text", this,
                  [this] { copy(KMapCopy::EquationText); });
    commands_.add(KMapCommand::CopyCircuit, popup_, "Copy &Circuit", this,
                  [this] { copy(KMapCopy::CircuitPicture); });
    // The submenu actions are registered too, so a whole submenu can be enabled or disabled by its
    // command.
    commands_.file(KMapCommand::CopyTruthTable, table->menuAction());
    commands_.file(KMapCommand::CopyEquation, equation->menuAction());
}

void TKMapWin::syncView() {
    setWindowTitle(corvessa::fromModelText(state_.caption()));
    solve_->setVisible(state_.solveShown());
    commands_.setEnabled(KMapCommand::CopyTruthTable, state_.popupItemEnabled(KMapPopupItem::CopyTruthTable));
    commands_.setEnabled(KMapCommand::CopyKMap, state_.popupItemEnabled(KMapPopupItem::CopyKMap));
    commands_.setEnabled(KMapCommand::CopyEquation, state_.popupItemEnabled(KMapPopupItem::CopyEquation));
    commands_.setEnabled(KMapCommand::CopyCircuit, state_.popupItemEnabled(KMapPopupItem::CopyCircuit));
    {
        // The blocker stops currentChanged from re-entering winSetChange and syncView.
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(state_.tab());
    }
    tabs_->update();
    display_->update();
}

void TKMapWin::solveBtnClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    state_.solve();
    QApplication::restoreOverrideCursor();
    syncView();
}

bool TKMapWin::winSetChange(int tab) {
    // If the state refuses the tab, syncView puts the bar back on state_.tab().
    const bool taken = state_.selectTab(tab);
    syncView();
    return taken;
}

QImage TKMapWin::displayPicture() const {
    // Drawn on silver, which copyPicture turns white.
    corvessa::ImageCanvas picture(kKMapDisplayWidth, kKMapDisplayHeight, corvessa::colors::Silver);
    drawKMapWindow(picture.canvas(), state_);
    return picture.finish();
}

QImage TKMapWin::copyPicture(KMapCopy what) const {
    const corvessa::Rect r = kmapCopyArea(what, state_.n(), units_);
    // An empty area gives a null image.
    if (r.empty()) return {};
    return silverToWhite(displayPicture().copy(r.left, r.top, r.width(), r.height()));
}

void TKMapWin::copy(KMapCopy what) {
    if (!state_.copyEnabled(what)) return;
    const std::string text = state_.copyText(what);
    // Text wins: a non-empty text goes on the clipboard and no picture is stored.
    if (!text.empty()) {
        QApplication::clipboard()->setText(corvessa::fromModelText(text));
        return;
    }
    corvessa::StoreBMPClip(copyPicture(what));
}

void TKMapWin::copyBtnClick(int tag) {
    if (tag == 1)
        copy(KMapCopy::Display);
    else
        corvessa::PrintBmp(this, copyPicture(KMapCopy::Display), windowTitle());
}

void showKMapWindow(QWidget* parent, const FunctionHandOver& function) {
    auto* win = new TKMapWin(function, parent);
    // exec blocks until the dialog closes, and WA_DeleteOnClose then deletes it.
    win->setAttribute(Qt::WA_DeleteOnClose);
    win->exec();
}

}  // namespace pelicor

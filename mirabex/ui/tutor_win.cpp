/*
 * Base window for the table demonstrations. Derived windows supply the model hooks and call
 * finishSetup once their model is ready. Every change goes through refresh, which shows the entry
 * panel only while values are being entered, sends the caption and the Next/Previous states to the
 * hint window, and calls redraw. redraw paints the model into an offscreen canvas, and the result
 * replaces picture_, which PictureWidget copies to the screen. While values are entered, a timer
 * blinks the marker, and each accepted key or click turns it back on at once.
 */
#include "mirabex/ui/tutor_win.h"

#include "common/ui/file_dialogs.h"
#include "common/ui/help_win.h"
#include "common/ui/messages.h"
#include "common/ui/qpainter_canvas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace mirabex {

namespace {

// The widget the picture is copied to; keys and clicks go to the window's entry stage.
class PictureWidget : public QWidget {
public:
    explicit PictureWidget(TutorWin* win) : QWidget(win), win_(win) {
        setObjectName(QStringLiteral("Picture"));
        setFocusPolicy(Qt::StrongFocus);
        // No auto-fill is needed, because paintEvent fills the whole widget white itself.
        setAutoFillBackground(false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // The picture is drawn at the origin; any part of the widget beyond it stays white.
        p.drawImage(0, 0, win_->picture());
    }
    void mousePressEvent(QMouseEvent* e) override {
        // Only left clicks count, and the position is rounded to whole pixels.
        if (e->button() == Qt::LeftButton) win_->clickPicture(e->position().toPoint());
    }
    void keyPressEvent(QKeyEvent* e) override { win_->typeKey(e->key(), e->text()); }

private:
    TutorWin* win_;
};

}  // namespace

TutorWin::TutorWin(const QString& caption, int blinkMs, corvessa::THelpWin* hint, QWidget* parent)
    : QMainWindow(parent), hint_(hint) {
    setWindowTitle(caption);
    // units_ must be measured before buildPanel, which places the panel in those units.
    corvessa::MeasuringCanvas metrics;
    units_ = tutorUnits(metrics.canvas());
    pictureWidget_ = new PictureWidget(this);
    setCentralWidget(pictureWidget_);
    buildMenus();
    buildPanel();
    blink_ = new QTimer(this);
    blink_->setInterval(blinkMs);
    // Each tick only flips the marker and repaints; the hint window and the panel are left alone.
    connect(blink_, &QTimer::timeout, this, [this] {
        markerOn_ = !markerOn_;
        redraw();
    });
}

void TutorWin::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    commands_.add(TutorCommand::LoadTruthTable, file, QStringLiteral("&Load Truth Table"), this,
                  [this] { mnLoadClick(); });
    commands_.add(TutorCommand::Close, file, QStringLiteral("&Close"), this, [this] { close(); });
    commands_.add(TutorCommand::Exit, file, QStringLiteral("E&xit!"), this, [this] { emit exitRequested(); });
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    commands_.add(TutorCommand::About, help, QStringLiteral("About ..."), this,
                  [this] { emit aboutRequested(); });
}

void TutorWin::buildPanel() {
    const int W = units_.W;
    const int H = units_.H;
    // The panel floats over the picture as its child, at column 23 W and row 2 H, not in a layout.
    panel_ = new QFrame(pictureWidget_);
    panel_->setObjectName(QStringLiteral("EntryPanel"));
    panel_->setFrameShape(QFrame::Panel);
    panel_->setFrameShadow(QFrame::Raised);
    panel_->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(panel_);
    const auto add = [&](const QString& text, bool bold, const QColor& color) {
        auto* l = new QLabel(text, panel_);
        QFont f = l->font();
        f.setBold(bold);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: %1").arg(color.name()));
        layout->addWidget(l);
    };
    add(QStringLiteral("ENTERING TRUTH\nTABLE VALUES"), true, Qt::darkRed);
    add(QStringLiteral("Use the Up / Down\narrow keys to position\nthe red flashing cursor"), false,
        Qt::black);
    add(QStringLiteral("Or use the Mouse Cursor\nand left click on the\ndesired position"), false, Qt::black);
    add(QStringLiteral("Press Buttons:"), true, Qt::darkBlue);
    add(QStringLiteral("'0' - For Logic Zero   \n'1' - For Logic One    \n'X' - For a Don't Care"), false,
        Qt::darkBlue);
    finish_ = new QPushButton(QStringLiteral("&Finished Truth Table"), panel_);
    finish_->setObjectName(QStringLiteral("ContBut"));
    // The space bar is an entry key: the button never takes the focus.
    finish_->setFocusPolicy(Qt::NoFocus);
    connect(finish_, &QPushButton::clicked, this, &TutorWin::ContButClick);
    layout->addWidget(finish_);
    panel_->adjustSize();
    panel_->move(23 * W, 2 * H);
}

void TutorWin::finishSetup() {
    const corvessa::Point size = modelPictureSize(units_);
    // picture_ takes the model's size here; redraw keeps reusing that size.
    picture_ = QImage(size.x, size.y, QImage::Format_RGB32);
    pictureWidget_->setMinimumSize(size.x, size.y);
    // The window height adds the menu bar, so the whole picture fits.
    resize(size.x, size.y + menuBar()->sizeHint().height());
    if (entering()) blink_->start();
    refresh();
    pictureWidget_->setFocus();
}

void TutorWin::refresh() {
    const bool entry = entering();
    panel_->setVisible(entry);
    // Blinking stops when entry ends, leaving the marker off.
    if (!entry) stopBlinking();
    // Without a hint window, only the panel and the picture are updated.
    if (hint_) {
        hint_->setText(corvessa::fromModelText(modelCaption()));
        hint_->setNextEnabled(modelNextEnabled());
        hint_->setPreviousEnabled(modelPreviousEnabled());
    }
    redraw();
}

void TutorWin::stopBlinking() {
    blink_->stop();
    markerOn_ = false;
}

void TutorWin::redraw() {
    corvessa::ImageCanvas image(picture_.width(), picture_.height());
    paintModel(image.canvas(), markerOn_);
    picture_ = image.finish();
    pictureWidget_->update();
}

void TutorWin::ContButClick() {
    // Ignored once entry is over, so a second press does nothing.
    if (!entering()) return;
    modelFinish();
    if (hint_) hint_->show();
    refresh();
}

void TutorWin::mnLoadClick() {
    const QString path =
        corvessa::chooseOpenFile(this, QStringLiteral("Truth Tables (*.TRT)|*.TRT"), QStringLiteral("TRT"));
    if (!path.isEmpty()) OpenFile(path);
}

void TutorWin::OpenFile(const QString& path) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto r = readTutorFile(modelValues(), path.toStdString());
    // The cursor is restored before either branch. On failure the message is shown and the values
    // stay as they were, but the window still refreshes.
    QApplication::restoreOverrideCursor();
    if (r.ok())
        modelSetValues(r.document);
    else
        corvessa::showError(this, r.message);
    refresh();
}

void TutorWin::typeKey(int key, const QString& text) {
    bool used = false;
    if (key == Qt::Key_Up)
        used = modelUp();
    else if (key == Qt::Key_Down)
        used = modelDown();
    else if (text.size() == 1 && text.at(0).unicode() < 128)
        used = modelTypeChar(static_cast<char>(text.at(0).unicode()));
    if (used) {
        markerOn_ = true;
        refresh();
    }
}

void TutorWin::clickPicture(QPoint at) {
    pictureWidget_->setFocus();
    // Only the row matters: the model gets the y coordinate and the row height H, and the x
    // coordinate is not used.
    if (modelClick(at.y(), units_.H)) {
        markerOn_ = true;
        refresh();
    }
}

void TutorWin::keyPressEvent(QKeyEvent* event) {
    // Keys that reach the window while the picture lacks focus are handled the same way.
    typeKey(event->key(), event->text());
}

void TutorWin::closeEvent(QCloseEvent* event) {
    stopBlinking();
    event->accept();
    // The opening form handles this signal in its windowClosed.
    emit closed();
}

}  // namespace mirabex

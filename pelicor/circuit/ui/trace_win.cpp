/*
 * A document window for the logic tracer: a tool bar of step, gate-number, table, timing, copy and
 * print buttons sits over a canvas with its own scroll bars, under a menu bar. The Tracer held by
 * value is the state. Buttons, menus and clicks change it through step, setShowNumbers and click,
 * then repaint the canvas, which draws only the visible part from the scroll values. Copy and
 * print take the whole tracer picture instead. The table runs as a modal dialog over the tracer's
 * circuit, while the timing diagram opens as a separate window, one at a time.
 */
#include "pelicor/circuit/ui/trace_win.h"

#include "common/ui/messages.h"
#include "common/ui/picture_helpers.h"
#include "common/ui/shared_pictures.h"
#include "pelicor/circuit/ui/simulate_dlg.h"
#include "pelicor/circuit/ui/timing_win.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace pelicor {

namespace {

// This is the height of the tool-bar strip; resizeEvent places the canvas and the vertical bar
// below it.
constexpr int kToolBarHeight = 46;
const QColor kNavy(0, 0, 128);

// The picture's host: paints what the window draws and hands clicks to the window.
class TraceCanvas : public QWidget {
public:
    // Every paint covers the whole widget with an image, so Qt need not clear the background
    // first.
    explicit TraceCanvas(TTraceWin* win) : QWidget(win), win_(win) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        win_->paintCanvas(p);
    }
    void mousePressEvent(QMouseEvent* e) override {
        // Only left presses are passed on, in the canvas's own pixels; the window adds the scroll
        // offsets.
        if (e->button() == Qt::LeftButton) win_->canvasClick(e->position().toPoint());
    }

private:
    TTraceWin* win_;
};

// The step buttons: to the first row, back, forward, to the last row.
QPixmap stepPicture(int tag) {
    return corvessa::toolPicture([tag](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kNavy);
        // Tags 3 and 4 point forward, and tags 1 and 2 point back.
        const bool forward = tag >= 3;
        const auto triangle = [&](double x) {
            if (forward)
                p.drawPolygon(QPolygonF({{x, 5}, {x + 9, 12}, {x, 19}}));
            else
                p.drawPolygon(QPolygonF({{x + 9, 5}, {x, 12}, {x + 9, 19}}));
        };
        // First and last add a bar beside the triangle: on the left for tag 1, on the right for
        // tag 4.
        if (tag == 1 || tag == 4) {
            triangle(tag == 1 ? 9 : 6);
            p.drawRect(tag == 1 ? QRectF(5, 5, 3, 14) : QRectF(16, 5, 3, 14));
        } else {
            // 7.5 centres the 9-wide triangle in the 24-pixel glyph, since 7.5 + 4.5 = 12.
            triangle(7.5);
        }
    });
}

QPixmap numbersPicture() {
    return corvessa::toolPicture([](QPainter& p) {
        QFont f("Liberation Sans");
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.setPen(kNavy);
        p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, "12");
    });
}

QPixmap tablePicture() {
    return corvessa::toolPicture([](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(kNavy, 1));
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(3, 3, 17, 18);
        // The row lines fall at y = 8, 12, 16 and 20 inside the frame.
        for (int y = 8; y < 21; y += 4) p.drawLine(3, y, 20, y);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 0, 0));
        p.drawEllipse(QRect(13, 9, 3, 3));
        p.setBrush(QColor(0, 128, 0));
        p.drawEllipse(QRect(13, 13, 3, 3));
    });
}

QPixmap timingPicture() {
    return corvessa::toolPicture([](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(0, 128, 0), 2));
        p.drawPolyline(QPolygon({{2, 16}, {7, 16}, {7, 7}, {13, 7}, {13, 16}, {18, 16}, {18, 7}, {22, 7}}));
    });
}

QToolButton* makeButton(QWidget* parent, const QPixmap& picture, const QString& text, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setIcon(picture);
    b->setIconSize(QSize(24, 24));
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    // A button with only a picture is 36 pixels square. With a caption, the width follows the text
    // and only the height is fixed.
    if (text.isEmpty()) {
        b->setFixedSize(36, 36);
    } else {
        b->setText(text);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setFixedHeight(36);
    }
    return b;
}

}  // namespace

TTraceWin::TTraceWin(Tracer tracer, const std::string& fileName, corvessa::GateStyle style, QWidget* parent)
    : TDocumentWin(parent), tracer_(std::move(tracer)), style_(style) {
    setWindowTitle(corvessa::fromModelText(kTracerCaptionPrefix + fileName));
    toolBar_ = new QWidget(this);
    buildToolBar(toolBar_);
    canvas_ = new TraceCanvas(this);
    hbar_ = new QScrollBar(Qt::Horizontal, this);
    vbar_ = new QScrollBar(Qt::Vertical, this);
    // Both bars repaint the canvas when they move, because windowPicture reads their values.
    for (QScrollBar* bar : {hbar_, vbar_}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setPageStep(5);
        connect(bar, &QScrollBar::valueChanged, canvas_, qOverload<>(&QWidget::update));
    }
    buildMenus();
    // Resizing to the size hint triggers resizeEvent, which lays out the children and sets the
    // first scroll ranges.
    resize(sizeHint());
}

void TTraceWin::buildToolBar(QWidget* bar) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 5, 6, 5);
    row->setSpacing(2);
    const char* hints[4] = {"First Input State", "Previous Input State", "Next Input State",
                            "Last Input State"};
    for (int tag = 1; tag <= 4; ++tag) {
        QToolButton* b = makeButton(bar, stepPicture(tag), {}, hints[tag - 1]);
        steps_[static_cast<std::size_t>(tag - 1)] = b;
        // The tag is captured by value and handed to the tracer's step unchanged.
        connect(b, &QToolButton::clicked, this, [this, tag] { stepButClick(tag); });
        row->addWidget(b);
    }
    row->addSpacing(10);
    numbers_ = makeButton(bar, numbersPicture(), {}, "Display Gate Numbers");
    numbers_->setCheckable(true);
    // The button starts from the tracer's setting, and its toggled signal goes to setShowNumbers.
    numbers_->setChecked(tracer_.showNumbers());
    connect(numbers_, &QToolButton::toggled, this, &TTraceWin::setShowNumbers);
    row->addWidget(numbers_);
    row->addSpacing(10);
    table_ = makeButton(bar, tablePicture(), " Table", "Truth Table of ALL Inputs");
    timing_ = makeButton(bar, timingPicture(), " Timing", "Timing Diagram of ALL Inputs");
    copy_ = makeButton(bar, corvessa::sharedPicture("TOOLCOPY"), " Copy", "Copy Display to Clipboard");
    print_ = makeButton(bar, corvessa::sharedPicture("TOOLPRINT"), " Print", "Print Display");
    connect(table_, &QToolButton::clicked, this, &TTraceWin::tableButClick);
    connect(timing_, &QToolButton::clicked, this, &TTraceWin::timingButClick);
    connect(copy_, &QToolButton::clicked, this, [this] { copyButClick(1); });
    connect(print_, &QToolButton::clicked, this, [this] { copyButClick(2); });
    for (QToolButton* b : {table_, timing_, copy_, print_}) row->addWidget(b);
    row->addStretch();
}

void TTraceWin::buildMenus() {
    auto add = [this](TraceCommand id, QMenu* menu, const QString& caption, std::function<void()> slot,
                      const QKeySequence& key = {}) {
        return commands_.add(id, menu, caption, this, std::move(slot), key);
    };
    QMenu* file = addMenu("&File");
    addNewMenu(file);
    commands_.file(TraceCommand::Open, addOpenItem(file));
    // The tracer keeps no file of its own.
    add(TraceCommand::Save, file, "&Save", [] {})->setEnabled(false);
    add(TraceCommand::SaveAs, file, "Save &As...", [] {})->setEnabled(false);
    addCloseItems(file);
    file->addSeparator();
    add(TraceCommand::Print, file, "&Print", [this] { copyButClick(2); });
    add(TraceCommand::PrinterSetup, file, "P&rinter Setup...", [this] { printerSetup(); });
    file->addSeparator();
    commands_.file(TraceCommand::Exit, addExitItem(file));

    QMenu* edit = addMenu("&Edit");
    add(
        TraceCommand::CopyBitmap, edit, "&Copy Circuit as Bitmap", [this] { copyButClick(1); },
        QKeySequence("Ctrl+C"));

    // The tracer draws at one scale only.
    QMenu* scale = addMenu("Sca&le");
    // The Scale menu is registered as a command and then disabled as a whole.
    commands_.file(TraceCommand::Scale, scale->menuAction());
    scale->menuAction()->setEnabled(false);

    QMenu* solve = addMenu("&Solve");
    add(TraceCommand::TruthTable, solve, "&Truth Table", [this] { tableButClick(); });
    add(TraceCommand::TimingDiagram, solve, "Timing &Diagram", [this] { timingButClick(); });

    // Every item with a shortcut is also added to the window with a WidgetWithChildrenShortcut
    // context, so a key such as Ctrl+C acts only while focus is in this window or its children.
    for (QMenu* m : menus())
        for (QAction* a : m->actions()) {
            if (a->shortcut().isEmpty()) continue;
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
}

void TTraceWin::resizeEvent(QResizeEvent* event) {
    // The children are placed by hand: the tool bar on top, the canvas below it, and a scroll bar
    // along the right and along the bottom, with each side at least 1. For example, 600 × 400 with
    // 16-pixel bars gives a canvas of 584 × 338 at y = 46, a vertical bar at x = 584 and a
    // horizontal bar at y = 384.
    TDocumentWin::resizeEvent(event);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int w = width(), h = height();
    toolBar_->setGeometry(0, 0, w, kToolBarHeight);
    canvas_->setGeometry(0, kToolBarHeight, std::max(1, w - bar), std::max(1, h - kToolBarHeight - bar));
    vbar_->setGeometry(w - bar, kToolBarHeight, bar, std::max(1, h - kToolBarHeight - bar));
    hbar_->setGeometry(0, h - bar, std::max(1, w - bar), bar);
    // The ranges depend on the canvas size, so they are recomputed after every resize.
    updateScrollRanges();
}

void TTraceWin::updateScrollRanges() {
    // The ranges come from the whole picture's size measured against the visible canvas.
    const PictureSize whole = tracerPictureSize(metrics_.canvas(), tracer_);
    const PictureSize r = tracerScrollRanges(whole, canvas_->width(), canvas_->height());
    hbar_->setRange(0, r.width);
    vbar_->setRange(0, r.height);
}

void TTraceWin::paintCanvas(QPainter& painter) {
    // Each paint builds a fresh image of the visible part.
    painter.drawImage(0, 0, windowPicture());
}

QImage TTraceWin::windowPicture() const {
    // Each side is held at least 1, so a canvas not yet laid out still gives a valid image.
    const int w = std::max(1, canvas_->width()), h = std::max(1, canvas_->height());
    corvessa::ImageCanvas picture(w, h);
    // The scroll values passed here as the view offsets are the same ones canvasClick passes, so
    // clicks line up with what is drawn.
    drawTracer(picture.canvas(), tracer_, TracerView{hbar_->value(), vbar_->value(), style_}, w, h);
    return picture.finish();
}

QImage TTraceWin::tracerImage() const {
    // The picture is the whole tracer, independent of the scroll position and the window size.
    const PictureSize size = tracerPictureSize(metrics_.canvas(), tracer_);
    corvessa::ImageCanvas picture(size.width, size.height);
    drawTracerPicture(picture.canvas(), tracer_, style_);
    return picture.finish();
}

void TTraceWin::redraw() {
    canvas_->update();
}

void TTraceWin::stepButClick(int tag) {
    tracer_.step(tag);
    redraw();
}

void TTraceWin::setShowNumbers(bool on) {
    tracer_.setShowNumbers(on);
    // The button is changed only when it differs, and with its signals blocked, so toggled does
    // not call back into this method. When the toggle itself is the caller, the states already
    // match.
    if (numbers_->isChecked() != on) {
        const QSignalBlocker block(numbers_);
        numbers_->setChecked(on);
    }
    // The picture size is computed from the tracer, so the ranges are refreshed after the setting
    // changes.
    updateScrollRanges();
    redraw();
}

void TTraceWin::canvasClick(QPoint pixel) {
    // The canvas is repainted only when click reports that it changed something.
    if (tracer_.click({pixel.x(), pixel.y()}, hbar_->value(), vbar_->value())) redraw();
}

void TTraceWin::copyButClick(int tag) {
    // Tag 1 copies; any other tag prints.
    if (tag == 1)
        corvessa::StoreBMPClip(tracerImage());
    else
        printPicture(tracerImage(), windowTitle());
}

void TTraceWin::tableButClick() {
    // The table is drawn with the gate numbers shown; the tracer shows them while it is open.
    const bool numbers = tracer_.showNumbers();
    // Numbers are forced on, and repaint paints at once, so the canvas shows them before the modal
    // dialog blocks the event loop.
    setShowNumbers(true);
    canvas_->repaint();
    {
        // The dialog is scoped so it is destroyed before the setting is restored; it holds a
        // reference to the tracer's circuit.
        TSimulateDlg dialog(tracer_.circuit(), traceAllInputs(tracer_.circuit()), this);
        dialog.exec();
    }
    // This puts back the user's setting from before the table opened.
    setShowNumbers(numbers);
}

void TTraceWin::timingButClick() {
    // An open timing window is closed before a new one is made; closing it frees it.
    if (timingWin_) timingWin_->close();
    // Each opening traces all the inputs again from the current circuit.
    timingWin_ = new TTimingWin(traceAllInputs(tracer_.circuit()), tracer_.circuit().gateCount(), this);
    timingWin_->show();
    timingWin_->raise();
}

}  // namespace pelicor

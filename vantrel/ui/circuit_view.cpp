/*
 * TCircuitView is the editing surface: a bar of checkable tool buttons across the top, scroll bars
 * on the right and bottom, and the circuit drawn in the rest. Mouse and key events become corvessa
 * events for SimEditor, and each SimOutcome it returns goes to handler_ through handle. Moving a
 * scroll bar rewrites the editor's view. While running, painting keeps a cached still layer in
 * still_ and draws only the moving layer over it. refresh invalidates that cache, and showTick
 * repaints the circuit area without blitting the still image when the cache fits.
 */
#include "vantrel/ui/circuit_view.h"

#include "common/ui/editor_events.h"
#include "common/ui/qpainter_canvas.h"
#include "common/ui/shared_pictures.h"
#include "vantrel/ui/sim_pictures.h"

#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace vantrel {

namespace {

// Pairs each tool with its tooltip; the order of kTools is the order of the buttons.
struct ToolButton {
    ToolMode tool;
    const char* hint;
};
// Left to right, the delete button after select.
constexpr ToolButton kTools[] = {
    {ToolMode::Select, "Select Placed Items"},
    {ToolMode::Move, "Move Placed Items"},
    {ToolMode::Wire, "Place Wires"},
    {ToolMode::Input, "Places an Input"},
    {ToolMode::Output, "Places an Output"},
    {ToolMode::Buf, "Selects the type of Gate to Place"},
    {ToolMode::Not, "Selects the type of Gate to Place"},
    {ToolMode::And, "Selects the type of Gate to Place"},
    {ToolMode::Or, "Selects the type of Gate to Place"},
    {ToolMode::Xor, "Selects the type of Gate to Place"},
    {ToolMode::Nand, "Selects the type of Gate to Place"},
    {ToolMode::Nor, "Selects the type of Gate to Place"},
    {ToolMode::Xnor, "Selects the type of Gate to Place"},
    {ToolMode::FlipFlop, "Selects Placing Flip-Flop"},
    {ToolMode::Text, "Places Text"},
};

// The buttons take no focus, so keys stay with the view.
QToolButton* makeButton(QWidget* parent, const QPixmap& picture, const char* hint) {
    auto* b = new QToolButton(parent);
    b->setIcon(picture);
    b->setIconSize(QSize(24, 24));
    b->setFixedSize(40, 40);
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

TCircuitView::TCircuitView(SimDocument& doc, SimEditor& editor, QWidget* parent)
    : QWidget(parent), doc_(doc), editor_(editor) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);

    toolBar_ = new QWidget(this);
    toolBar_->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(toolBar_);
    row->setContentsMargins(6, 7, 6, 7);
    row->setSpacing(2);
    // The group makes the tool buttons exclusive and uses each button's ToolMode value as its id,
    // which idClicked passes back.
    tools_ = new QButtonGroup(this);
    for (const ToolButton& t : kTools) {
        QToolButton* b = makeButton(toolBar_, toolPicture(t.tool), t.hint);
        b->setCheckable(true);
        tools_->addButton(b, static_cast<int>(t.tool));
        row->addWidget(b);
        if (t.tool == ToolMode::Select) {
            // Delete stays outside the group: it is not checkable and acts at once.
            delete_ = makeButton(toolBar_, corvessa::sharedPicture("TOOLDELETE"), "Deletes Placed Items");
            row->addWidget(delete_);
            row->addSpacing(8);
        }
        // Gaps after Output and after Xnor split the row into groups.
        if (t.tool == ToolMode::Output || t.tool == ToolMode::Xnor) row->addSpacing(8);
    }
    row->addStretch();
    // Select starts checked to match the Select cursor set at the end of the constructor.
    tools_->button(static_cast<int>(ToolMode::Select))->setChecked(true);
    connect(tools_, &QButtonGroup::idClicked, this,
            [this](int id) { chooseTool(static_cast<ToolMode>(id)); });
    connect(delete_, &QToolButton::clicked, this, &TCircuitView::deleteClicked);

    hbar_ = new QScrollBar(Qt::Horizontal, this);
    vbar_ = new QScrollBar(Qt::Vertical, this);
    hbar_->setRange(kHScrollMin, kHScrollMax);
    vbar_->setRange(kVScrollMin, kVScrollMax);
    for (QScrollBar* bar : {hbar_, vbar_}) {
        bar->setPageStep(kScrollPage);
        bar->setFocusPolicy(Qt::NoFocus);
    }
    resetScroll();
    // Any scroll bar move recomputes the editor's view and drops the cached still layer.
    auto scrolled = [this] {
        editor_.view() = SimView::fromBars(hbar_->value(), vbar_->value());
        refresh();
    };
    connect(hbar_, &QScrollBar::valueChanged, this, scrolled);
    connect(vbar_, &QScrollBar::valueChanged, this, scrolled);
    setCursor(toolCursor(ToolMode::Select));
    syncDeleteButton();
}

int TCircuitView::barExtent() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void TCircuitView::resetScroll() {
    // Blocking signals stops scrolled from firing once per bar, so the view is set a single time
    // by hand.
    const QSignalBlocker h(hbar_), v(vbar_);
    hbar_->setValue(kHScrollMin);
    vbar_->setValue(kVScrollMin);
    editor_.view() = SimView::fromBars(hbar_->value(), vbar_->value());
    refresh();
}

void TCircuitView::setLook(bool grid, bool gateNumbers, bool outputNames) {
    grid_ = grid;
    gateNumbers_ = gateNumbers;
    outputNames_ = outputNames;
    refresh();
}

void TCircuitView::setRunning(bool running) {
    running_ = running;
    refresh();
}

void TCircuitView::refresh() {
    stillValid_ = false;
    update();
}

void TCircuitView::showTick() {
    const CircuitLook l = look();
    // Only the moving layer is redrawn when running with a still image of the current size;
    // otherwise paintEvent rebuilds and blits the still layer. The flag is cleared right after
    // because repaint paints synchronously.
    tickOnly_ = running_ && stillValid_ && still_.size() == QSize(l.width, l.height);
    // The tool-bar band at the top is left out of the repaint.
    repaint(0, kToolBarHeight, l.width, l.height - kToolBarHeight);
    tickOnly_ = false;
}

CircuitLook TCircuitView::look() const {
    CircuitLook l;
    l.view = editor_.view();
    // The drawing area leaves out the scroll bar thickness on both axes and is never smaller than
    // 1 by 1; for example, a 1280-pixel-wide view with 16-pixel bars draws 1264 pixels wide.
    l.width = std::max(1, width() - barExtent());
    l.height = std::max(1, height() - barExtent());
    l.grid = grid_;
    l.gateNumbers = gateNumbers_;
    l.outputNames = outputNames_;
    l.running = running_;
    return l;
}

QImage TCircuitView::picture() const {
    const CircuitLook l = look();
    corvessa::ImageCanvas image(l.width, l.height);
    drawCircuit(image.canvas(), doc_.circuit(), l, editor_.overlay());
    return image.finish();
}

// Sizes the picture to the whole circuit using a measuring canvas rather than to the window, keeps
// the run state, and draws without the editor overlay.
QImage TCircuitView::copyPicture() const {
    corvessa::MeasuringCanvas metrics;
    CircuitPicture p = circuitPicture(doc_.circuit(), metrics.canvas(), grid_, gateNumbers_, outputNames_);
    p.look.running = running_;
    corvessa::ImageCanvas image(p.width, p.height);
    drawCircuit(image.canvas(), doc_.circuit(), p.look);
    return image.finish();
}

QPoint TCircuitView::pixelOf(WirePoint w) const {
    const corvessa::Point p = vantrel::pixelOf(w, editor_.view());
    return {p.x, p.y};
}

void TCircuitView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    CircuitLook l = look();
    // When not running, the full image, overlay included, is rebuilt on every paint.
    if (!running_) {
        p.drawImage(0, 0, picture());
    } else {
        // The still layer is rebuilt when refresh has cleared it or the drawing area has changed
        // size.
        if (!stillValid_ || still_.size() != QSize(l.width, l.height)) {
            tickOnly_ = false;
            l.layer = CircuitLook::Layer::Still;
            corvessa::ImageCanvas image(l.width, l.height);
            drawCircuit(image.canvas(), doc_.circuit(), l, editor_.overlay());
            still_ = image.finish();
            stillValid_ = true;
        }
        // On a tick-only repaint the still image is not blitted again, and only the moving layer
        // is drawn.
        if (!tickOnly_) p.drawImage(0, 0, still_);
        l.layer = CircuitLook::Layer::Moving;
        corvessa::QPainterCanvas canvas(p);
        drawCircuit(canvas, doc_.circuit(), l);
    }
    // The corner between the scroll bars.
    const int bar = barExtent();
    p.fillRect(width() - bar, height() - bar, bar, bar, palette().window());
}

void TCircuitView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int bar = barExtent();
    toolBar_->setGeometry(0, 0, width(), kToolBarHeight);
    // The vertical bar starts below the tool bar and stops above the corner square filled at the
    // end of paintEvent.
    vbar_->setGeometry(width() - bar, kToolBarHeight, bar, height() - kToolBarHeight - bar);
    hbar_->setGeometry(0, height() - bar, width() - bar, bar);
    refresh();
}

void TCircuitView::handle(const SimOutcome& o) {
    // Outcomes are dropped when no handler is set.
    if (handler_) handler_(o);
}

// Also checks the matching button, so a tool chosen from code keeps the bar in step.
void TCircuitView::chooseTool(ToolMode tool) {
    if (QAbstractButton* b = tools_->button(static_cast<int>(tool))) b->setChecked(true);
    setCursor(toolCursor(tool));
    handle(editor_.setTool(tool));
}

// Turning the tools back on restores the check and cursor of the editor's current tool; turning
// them off shows the running cursor.
void TCircuitView::setToolsEnabled(bool on) {
    for (QAbstractButton* b : tools_->buttons()) b->setEnabled(on);
    if (on) {
        if (QAbstractButton* b = tools_->button(static_cast<int>(editor_.tool()))) b->setChecked(true);
        setCursor(toolCursor(editor_.tool()));
    } else {
        setCursor(toolCursor(ToolMode::Running));
    }
    syncDeleteButton();
}

void TCircuitView::syncDeleteButton() {
    // Enabled only when the editor has something to delete and no run is in progress.
    delete_->setEnabled(editor_.canDelete() && !editor_.running());
}

QToolButton* TCircuitView::toolButton(ToolMode tool) const {
    return qobject_cast<QToolButton*>(tools_->button(static_cast<int>(tool)));
}

void TCircuitView::mousePressEvent(QMouseEvent* event) {
    setFocus();
    // Clicks in the tool-bar band are ignored, and clicked is emitted before the press reaches the
    // editor.
    if (event->position().y() < kToolBarHeight) return;
    emit clicked();
    handle(editor_.press(corvessa::toMouseEvent(event)));
}

void TCircuitView::mouseMoveEvent(QMouseEvent* event) {
    const SimOutcome o = editor_.move(corvessa::toMouseEvent(event));
    // A move repaints only when the editor asks for it, and its outcome never reaches the handler.
    if (o.repaint) update();
}

void TCircuitView::mouseReleaseEvent(QMouseEvent* event) {
    handle(editor_.release(corvessa::toMouseEvent(event)));
}

void TCircuitView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->position().y() < kToolBarHeight) return;
    // A double click goes to the editor as a press with the double flag set; it also ignores the
    // tool-bar band but does not emit clicked.
    handle(editor_.press(corvessa::toMouseEvent(event, true)));
}

void TCircuitView::keyPressEvent(QKeyEvent* event) {
    const corvessa::KeyEvent key = corvessa::toKeyEvent(event);
    // Only Escape and Delete go to the editor; all other keys take QWidget's default path.
    if (key.key == corvessa::Key::Escape || key.key == corvessa::Key::Delete) {
        handle(editor_.key(key));
        return;
    }
    QWidget::keyPressEvent(event);
}

void TCircuitView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* end = menu.addAction("End Connector - DEL");
    end->setEnabled(editor_.wireInProgress());
    // Picking the item emits endConnector; the item is enabled only while a wire is in progress.
    if (menu.exec(event->globalPos()) == end) emit endConnector();
}

}  // namespace vantrel

/*
 * Edits one circuit document. CircuitCanvas forwards painting, mouse and key events to
 * TCircuitWin. Before each call into the editor, the window copies the scroll bars and the Solve
 * toggles into the view and look_ through syncView. It then passes the editor's CircuitOutcome to
 * handle(), which shows the status, marks the document modified, repaints, updates the commands
 * and serves any request; a text-picker answer goes back into the editor. Every paint renders a
 * fresh image of the visible area, while copies and prints render the whole circuit at the current
 * scale. The Solve commands redraw, stop on solveRefusal and then open a function window, the
 * K-map, the tracer or the multiplexer signal. The File commands let circuitSaveAction decide
 * between writing, Save As and doing nothing.
 */
#include "pelicor/circuit/ui/circuit_win.h"

#include "common/ui/alt_var_n_dlg.h"
#include "common/ui/char_win.h"
#include "common/ui/editor_events.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/messages.h"
#include "common/ui/picture_helpers.h"
#include "common/ui/shared_pictures.h"
#include "pelicor/circuit/model/circuit_file.h"
#include "pelicor/circuit/model/circuit_solve.h"
#include "pelicor/circuit/model/circuit_window.h"
#include "pelicor/circuit/model/tracer.h"
#include "pelicor/circuit/ui/bool_fun.h"
#include "pelicor/circuit/ui/circ_fun.h"
#include "pelicor/circuit/ui/tool_pictures.h"
#include "pelicor/circuit/ui/trace_win.h"
#include "pelicor/views/ui/kmap_win.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

namespace pelicor {

namespace {

// The tool bar lies over the top of the picture, as far down as the copies cut off.
constexpr int kToolBarHeight = 46;
// resizeEvent takes this height off the canvas and the scroll bars, so the status row sits below
// them.
constexpr int kStatusHeight = 22;

QString qs(const std::string& s) {
    return corvessa::fromModelText(s);
}

// The picture's host: paints what the window draws and hands its events to the window.
class CircuitCanvas : public QWidget {
public:
    explicit CircuitCanvas(TCircuitWin* win) : QWidget(win), win_(win) {
        // paintCanvas always draws an image the size of the whole canvas, so the background needs
        // no clearing.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
        // The rubber band of a wire follows the mouse without a button held.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        win_->paintCanvas(p);
    }
    void mousePressEvent(QMouseEvent* e) override {
        // Taking focus on a press lets Escape and Delete reach keyPressEvent afterwards.
        setFocus();
        win_->canvasPress(e, false);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override { win_->canvasPress(e, true); }
    void mouseMoveEvent(QMouseEvent* e) override { win_->canvasMove(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { win_->canvasRelease(e); }
    void keyPressEvent(QKeyEvent* e) override {
        // Keys that canvasKey does not handle go to QWidget's default handling.
        if (!win_->canvasKey(e)) QWidget::keyPressEvent(e);
    }
    void wheelEvent(QWheelEvent* e) override {
        // The wheel scrolls up and down (sideways with Shift) through the window's bars.
        QScrollBar* bar = e->modifiers() & Qt::ShiftModifier ? win_->horizontalBar() : win_->verticalBar();
        // The scroll bar handles the wheel event itself, and its valueChanged signal then resyncs
        // the view and repaints.
        QApplication::sendEvent(bar, e);
    }
    void contextMenuEvent(QContextMenuEvent* e) override {
        // End Connector is enabled only while a wire is being drawn, checked at the moment the
        // menu opens.
        win_->command(CircuitCommand::EndConnector)->setEnabled(win_->editor().drawingWire());
        win_->popupMenu()->popup(e->globalPos());
    }

private:
    TCircuitWin* win_;
};

QToolButton* makeButton(QWidget* parent, const QPixmap& picture, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setIcon(picture);
    b->setIconSize(QSize(24, 24));
    b->setFixedSize(36, 36);
    b->setToolTip(hint);
    // No focus for the buttons keeps the keyboard focus on the canvas after a tool is clicked.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

TCircuitWin::TCircuitWin(const DocumentRequest& request, QWidget* parent)
    : TDocumentWin(parent), editor_(circuit_) {
    // Truth Table & K-Map goes through this callable, which by default opens a K-map window on
    // this window.
    kmapOpener_ = [this](const FunctionHandOver& f) { showKMapWindow(this, f); };
    // The editor measures text on the window's measuring canvas.
    editor_.setTextMetrics(&metrics_.canvas());
    canvas_ = new CircuitCanvas(this);
    hbar_ = new QScrollBar(Qt::Horizontal, this);
    vbar_ = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {hbar_, vbar_}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setPageStep(5);
        // Any change to either bar copies both bar values into the view and repaints.
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            syncView();
            canvas_->update();
        });
    }
    statusBar_ = new QWidget(this);
    auto* row = new QHBoxLayout(statusBar_);
    row->setContentsMargins(4, 0, 4, 0);
    modified_ = new QLabel(statusBar_);
    modified_->setMinimumWidth(110);
    modified_->setFrameShape(QFrame::Panel);
    modified_->setFrameShadow(QFrame::Sunken);
    status_ = new QLabel(statusBar_);
    status_->setFrameShape(QFrame::Panel);
    status_->setFrameShadow(QFrame::Sunken);
    QFont bold = status_->font();
    bold.setBold(true);
    status_->setFont(bold);
    row->addWidget(modified_);
    row->addWidget(status_, 1);
    flash_ = new QTimer(this);
    flash_->setSingleShot(true);
    flash_->setInterval(kFlashMilliseconds);
    // When the single-shot flash timer ends, the editor's endFlash outcome is handled like any
    // other.
    connect(flash_, &QTimer::timeout, this, [this] { handle(editor_.endFlash()); });

    // The tool bar and menus must exist before the loading below, because chooseTool and syncView
    // read the tool buttons and the checkable commands.
    buildToolBar();
    buildMenus();

    if (request.source == DocumentRequest::Source::Open) {
        // The path is set even when reading fails, so the error and the caption refer to that
        // file.
        state_.setPath(request.path);
        const CircuitReadResult read = readCircuitFile(request.path);
        if (!read.ok()) {
            corvessa::showError(this, read.message);
            // The frame adds the window first; it closes once the frame has it.
            QTimer::singleShot(0, this, [this] { closeDocument(); });
        } else {
            // On a failed read circuit_ keeps its default value until the window closes.
            circuit_ = read.document;
        }
        // The editor is reset after circuit_ has been replaced, which it holds by reference from
        // the constructor.
        editor_.reset();
    } else {
        state_.startUntitled(request.path);
    }
    setCaption();
    resetScrollBars();
    // Choosing Select also sends its outcome through handle(), which enables the commands.
    chooseTool(static_cast<int>(CircuitTool::Select));
    showModified();
    resize(sizeHint());
}

// ---- Building --------------------------------------------------------------------------------------

void TCircuitWin::buildToolBar() {
    toolBar_ = new QWidget(this);
    toolBar_->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(toolBar_);
    row->setContentsMargins(6, 5, 6, 5);
    row->setSpacing(2);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    // Tags 1..7 are the gates, 8 Move, 9 Wire, 10 Select and anything above 10 Text.
    const auto hint = [](int tag) -> const char* {
        if (tag <= 7) return kGateToolHint;
        if (tag == 8) return kMoveToolHint;
        if (tag == 9) return kWireToolHint;
        if (tag == 10) return kSelectToolHint;
        return kTextToolHint;
    };
    // The select, move, wire and text tools, then the seven gates.
    const int order[11] = {10, 8, 9, 11, 1, 2, 3, 4, 5, 6, 7};
    for (int tag : order) {
        QToolButton* b = makeButton(toolBar_, circuitToolPicture(tag, look_.style), hint(tag));
        b->setCheckable(true);
        // tools_ is indexed by tag minus one. For example, Select (tag 10) is at index 9.
        tools_[static_cast<std::size_t>(tag - 1)] = b;
        // The group id is the tag, so idClicked hands the tag straight to chooseTool.
        group->addButton(b, tag);
        row->addWidget(b);
        // A gap follows the text tool and separates the four tools from the seven gates.
        if (tag == 11) row->addSpacing(10);
    }
    connect(group, &QButtonGroup::idClicked, this, &TCircuitWin::chooseTool);
    row->addSpacing(10);
    // Delete is not part of the exclusive group and is not checkable; syncCommands enables it only
    // when the editor can delete.
    delete_ = makeButton(toolBar_, corvessa::sharedPicture("TOOLDELETE"), kDeleteToolHint);
    connect(delete_, &QToolButton::clicked, this, &TCircuitWin::delButClick);
    row->addWidget(delete_);
    row->addStretch();
}

void TCircuitWin::buildMenus() {
    // Registers each command in commands_, so command(id) can find it later.
    auto add = [this](CircuitCommand id, QMenu* menu, const QString& caption, std::function<void()> slot,
                      const QKeySequence& key = {}) {
        return commands_.add(id, menu, caption, this, std::move(slot), key);
    };

    QMenu* file = addMenu("&File");
    addNewMenu(file);
    commands_.file(CircuitCommand::Open, addOpenItem(file));
    add(
        CircuitCommand::Save, file, "&Save", [this] { mnSaveClick(); }, QKeySequence("Ctrl+S"));
    add(CircuitCommand::SaveAs, file, "Save &As...", [this] { mnSaveAsClick(); });
    addCloseItems(file);
    file->addSeparator();
    add(CircuitCommand::Print, file, "&Print", [this] {
        // The view and look are resynced and repainted before the print picture is taken.
        redrawNow();
        printPicture(circuitImage(), windowTitle());
    })->setData(2);
    add(CircuitCommand::PrinterSetup, file, "P&rinter Setup...", [this] { printerSetup(); });
    file->addSeparator();
    commands_.file(CircuitCommand::Exit, addExitItem(file));

    QMenu* edit = addMenu("&Edit");
    add(
        CircuitCommand::Undo, edit, "&Undo last change", [this] { handle(editor_.undo()); },
        QKeySequence("Ctrl+Z"));
    edit->addSeparator();
    add(
        CircuitCommand::CopyBitmap, edit, "&Copy Circuit as Bitmap",
        [this] { corvessa::StoreBMPClip(circuitImage()); }, QKeySequence("Ctrl+C"))
        ->setData(1);
    add(
        CircuitCommand::CopyMetafile, edit, "Copy Circuit as &Metafile",
        [this] { corvessa::storeSvgClip(circuitSvg(), circuitImage()); }, QKeySequence("Ctrl+M"));
    edit->addSeparator();
    add(
        CircuitCommand::Redraw, edit, "&Redraw Circuit", [this] { redrawNow(); }, QKeySequence("Ctrl+R"));

    QMenu* scale = addMenu("Sca&le");
    auto* group = new QActionGroup(this);
    const struct {
        CircuitCommand id;
        const char* caption;
        int tag;
    } scales[] = {{CircuitCommand::ScaleHalf, "&Half", 1},
                  {CircuitCommand::ScaleNormal, "&Normal", 2},
                  {CircuitCommand::ScaleDouble, "&Double", 4}};
    for (const auto& s : scales) {
        // The tag is copied so each lambda captures its own value.
        const int tag = s.tag;
        QAction* a = add(s.id, scale, s.caption, [this, tag] { setScaleTag(tag); });
        a->setData(tag);
        a->setCheckable(true);
        // An action group is exclusive by default, so exactly one scale stays checked.
        group->addAction(a);
    }
    command(CircuitCommand::ScaleNormal)->setChecked(true);

    QMenu* solve = addMenu("&Solve");
    // These actions hold their state in their checked flag alone: the lambda only resyncs and
    // repaints, and syncView reads isChecked() back into look_.
    const auto toggle = [&](CircuitCommand id, const char* caption, const char* key) {
        QAction* a = add(
            id, solve, caption,
            [this] {
                syncView();
                // The gate tool pictures follow the ANSI toggle.
                syncToolGlyphs();
                canvas_->update();
            },
            QKeySequence(key));
        a->setCheckable(true);
    };
    toggle(CircuitCommand::DisplayErrors, "&Display Circuit Errors", "Ctrl+D");
    toggle(CircuitCommand::GateNames, "Display Gate &Names", "Ctrl+N");
    toggle(CircuitCommand::AnsiGates, "Display in ANSI &Gates", "Ctrl+G");
    solve->addSeparator();
    add(
        CircuitCommand::Multiplexer, solve, "Implement by a &MUX", [this] { mnMuxClick(); },
        QKeySequence("Ctrl+I"));
    add(
        CircuitCommand::Trace, solve, "Tr&ace Circuit", [this] { mnTraceClick(); }, QKeySequence("Ctrl+A"));
    add(
        CircuitCommand::BooleanFunction, solve, "&Boolean Function", [this] { mnBoolClick(); },
        QKeySequence("Ctrl+B"));
    add(
        CircuitCommand::CircuitFunctions, solve, "Circuit &Functions", [this] { mnCircFunClick(); },
        QKeySequence("Ctrl+F"));
    add(
        CircuitCommand::TruthTable, solve, "&Truth Table && K-Map", [this] { mnTruthTableClick(); },
        QKeySequence("Ctrl+T"));

    QMenu* variables = addMenu("&Variables");
    add(CircuitCommand::VariableNames, variables, "&Variable Names ...", [this] { mnVarNameClick(); });
    add(CircuitCommand::SwapVariables, variables, "&Swap Display Order of Variables (MSB to LSB)",
        [this] { mnSwapVariesClick(); });

    popup_ = new QMenu(this);
    add(CircuitCommand::EndConnector, popup_, "End Connector - Esc", [this] {
        handle(editor_.endConnector());
    })->setData(1);

    // The shortcuts work wherever the focus is in the window, also before the frame shows the menus.
    for (QMenu* m : menus())
        for (QAction* a : m->actions()) {
            // Only actions that have a shortcut are added to the window.
            if (a->shortcut().isEmpty()) continue;
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
}

// ---- Layout and picture ----------------------------------------------------------------------------

void TCircuitWin::resizeEvent(QResizeEvent* event) {
    // For example, with a 900 × 560 window and a 16-pixel scroll bar, the canvas is 884 × 522, the
    // horizontal bar sits at y = 522 and the status row at y = 538.
    TDocumentWin::resizeEvent(event);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int w = width(), h = height();
    canvas_->setGeometry(0, 0, std::max(1, w - bar), std::max(1, h - bar - kStatusHeight));
    toolBar_->setGeometry(0, 0, std::max(1, w - bar), kToolBarHeight);
    // The tool bar covers the same top area as the canvas, so it is raised to stay above it.
    toolBar_->raise();
    vbar_->setGeometry(w - bar, 0, bar, std::max(1, h - bar - kStatusHeight));
    hbar_->setGeometry(0, h - bar - kStatusHeight, std::max(1, w - bar), bar);
    statusBar_->setGeometry(0, h - kStatusHeight, w, kStatusHeight);
}

// Every editor call and every redraw goes through here first, so the view and look_ always match
// the bars and the Solve toggles.
void TCircuitWin::syncView() {
    CircuitView& v = editor_.view();
    v.scrollX = hbar_->value();
    v.scrollY = vbar_->value();
    look_.style = command(CircuitCommand::AnsiGates)->isChecked() ? corvessa::GateStyle::Rectangular
                                                                  : corvessa::GateStyle::Distinctive;
    look_.showNumbers = command(CircuitCommand::GateNames)->isChecked();
    look_.showErrors = command(CircuitCommand::DisplayErrors)->isChecked();
}

void TCircuitWin::resetScrollBars() {
    const ScrollRanges r = editor_.view().ranges();
    // The blockers stop setRange and setValue from emitting valueChanged, which would run syncView
    // and copy half-updated bar values back into the view.
    const QSignalBlocker hb(hbar_), vb(vbar_);
    hbar_->setRange(r.minX, r.maxX);
    vbar_->setRange(r.minY, r.maxY);
    hbar_->setValue(editor_.view().scrollX);
    vbar_->setValue(editor_.view().scrollY);
}

void TCircuitWin::paintCanvas(QPainter& painter) {
    // Each paint renders a new picture of the visible area; no picture is cached.
    painter.drawImage(0, 0, windowPicture());
}

QImage TCircuitWin::windowPicture() const {
    // A canvas with zero size still gets a 1 × 1 image.
    const int w = std::max(1, canvas_->width()), h = std::max(1, canvas_->height());
    corvessa::ImageCanvas picture(w, h);
    // The editor's overlay, such as a rubber-band wire, is drawn on top of the circuit at the
    // view's scroll position.
    drawCircuitWindow(picture.canvas(), circuit_, editor_.view(), look_, editor_.overlay(), w, h);
    return picture.finish();
}

// The whole circuit is sized by circuitPictureSize at the current scale, independent of the
// window, and is drawn without the editor's overlay; Print and Copy as Bitmap use it.
QImage TCircuitWin::circuitImage() const {
    auto& metrics = metrics_.canvas();
    const int scale = editor_.view().scale;
    const CircuitPicture size = circuitPictureSize(metrics, circuit_, scale);
    corvessa::ImageCanvas picture(std::max(1, size.width), std::max(1, size.height));
    drawCircuitPicture(picture.canvas(), circuit_, scale, look_);
    return picture.finish();
}

QByteArray TCircuitWin::circuitSvg() const {
    auto& metrics = metrics_.canvas();
    const int scale = editor_.view().scale;
    const CircuitPicture size = circuitPictureSize(metrics, circuit_, scale);
    const Circuit& c = circuit_;
    // The lambda draws the circuit with a copy of the look as it stands at this call.
    const CircuitLook look = look_;
    return corvessa::renderSvg(
        std::max(1, size.width), std::max(1, size.height),
        [&c, scale, look](corvessa::Canvas& canvas) { drawCircuitPicture(canvas, c, scale, look); },
        windowTitle());
}

void TCircuitWin::redrawNow() {
    syncView();
    // repaint() paints at once, unlike the update() used elsewhere, so the screen is current
    // before a command goes on.
    canvas_->repaint();
}

void TCircuitWin::setDrawGrid(bool on) {
    look_.grid = on;
    canvas_->update();
}

// ---- Outcomes --------------------------------------------------------------------------------------

void TCircuitWin::handle(CircuitOutcome outcome) {
    // Only a TextPicker request loops. Its dialog answer becomes a new outcome that is handled in
    // turn; every other request, or none, ends the loop. For example, a text click asks for the
    // picker, and OK yields acceptText's outcome, which then marks the document modified.
    for (;;) {
        corvessa::signalOutcome(outcome, status_);
        if (outcome.changed) {
            state_.setModified(true);
            showModified();
        }
        // A change always repaints, even when the outcome did not ask for it.
        if (outcome.repaint || outcome.changed) canvas_->update();
        syncCommands();
        if (!outcome.request) return;
        const CircuitRequest ask = *outcome.request;
        switch (ask.kind) {
            case CircuitRequest::Kind::Flash:
                flash_->start();
                return;
            case CircuitRequest::Kind::ErrorBox:
                corvessa::showError(this, ask.message);
                return;
            case CircuitRequest::Kind::Information:
                corvessa::showInformation(this, ask.message);
                return;
            case CircuitRequest::Kind::TextPicker: {
                corvessa::TCharWin picker(corvessa::TCharWin::Form::TextPicker, this);
                picker.setMaxLength(kMaxTextLength);
                picker.setSymbolFont(ask.text.symbol);
                picker.setSizeIndex(ask.text.sizeIndex);
                picker.setText(ask.text.text);
                if (picker.exec() == QDialog::Accepted)
                    outcome = editor_.acceptText({picker.text(), picker.sizeIndex(), picker.symbolFont()});
                else
                    outcome = editor_.cancelDialog();
                break;
            }
        }
    }
}

void TCircuitWin::syncCommands() {
    delete_->setEnabled(editor_.canDelete());
    commands_.setEnabled(CircuitCommand::Undo, editor_.canUndo());
    commands_.setEnabled(CircuitCommand::EndConnector, editor_.drawingWire());
}

void TCircuitWin::syncToolGlyphs() {
    // Only gate tags 1..7 have pictures that depend on the gate style.
    for (int tag = 1; tag <= 7; ++tag) toolButton(tag)->setIcon(circuitToolPicture(tag, look_.style));
}

void TCircuitWin::showModified() {
    modified_->setText(state_.modified() ? "Modified" : "");
}

bool TCircuitWin::flashing() const {
    return flash_->isActive();
}

QString TCircuitWin::modifiedText() const {
    return modified_->text();
}

QString TCircuitWin::statusText() const {
    return status_->text();
}

// ---- Editing ---------------------------------------------------------------------------------------

void TCircuitWin::chooseTool(int tag) {
    // Tags outside 1..11 are ignored.
    if (tag < 1 || tag > 11) return;
    toolButton(tag)->setChecked(true);
    canvas_->setCursor(circuitToolCursor(tag));
    // The status text is cleared when the tool changes.
    corvessa::showStatusText(status_, "");
    syncView();
    handle(editor_.setTool(static_cast<CircuitTool>(tag)));
}

void TCircuitWin::delButClick() {
    syncView();
    handle(editor_.deleteSelection());
}

void TCircuitWin::canvasPress(QMouseEvent* event, bool doubleClick) {
    syncView();
    // A message lasts until the next click.
    corvessa::showStatusText(status_, "");
    handle(editor_.press(corvessa::toMouseEvent(event, doubleClick)));
}

void TCircuitWin::canvasMove(QMouseEvent* event) {
    syncView();
    handle(editor_.move(corvessa::toMouseEvent(event)));
}

void TCircuitWin::canvasRelease(QMouseEvent* event) {
    syncView();
    handle(editor_.release(corvessa::toMouseEvent(event)));
}

bool TCircuitWin::canvasKey(QKeyEvent* event) {
    const corvessa::KeyEvent key = corvessa::toKeyEvent(event);
    // Only Escape and Delete go to the editor; returning false lets the canvas pass other keys on.
    if (key.key != corvessa::Key::Escape && key.key != corvessa::Key::Delete) return false;
    syncView();
    handle(editor_.key(key));
    return true;
}

void TCircuitWin::setScaleTag(int tag) {
    editor_.view().setScaleTag(tag);
    // Tag 1 checks Half and 4 checks Double; any other tag checks Normal.
    const CircuitCommand id = tag == 1   ? CircuitCommand::ScaleHalf
                              : tag == 4 ? CircuitCommand::ScaleDouble
                                         : CircuitCommand::ScaleNormal;
    command(id)->setChecked(true);
    // The scroll ranges are read from the view again after its scale has changed.
    resetScrollBars();
    syncView();
    canvas_->update();
}

void TCircuitWin::mnVarNameClick() {
    corvessa::TAltVarNDlg dialog(this);
    const std::string& n = circuit_.names;
    // Names hold inputs 1..4 at indices 0..3 and the output at index 4. For example, "PQRSF" gives
    // the output F and the inputs P, Q, R and S.
    dialog.setNames(n[4], {n[0], n[1], n[2], n[3]});
    // Both a rejected dialog and one that reports cancelled() leave the names unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.cancelled()) return;
    const std::array<char, 4> inputs = dialog.inputNames();
    handle(editor_.setNames({inputs[0], inputs[1], inputs[2], inputs[3], dialog.outputName()}));
}

void TCircuitWin::mnSwapVariesClick() {
    handle(editor_.swapNames());
}

// ---- "&Solve" ----------------------------------------------------------------------------------------

namespace {

// The error box a command stops with, after the circuit was redrawn; true when it may go on.
bool mayGoOn(QWidget* parent, const Circuit& circuit, SolveCommand command) {
    // An empty refusal means the command may run.
    const std::string refusal = solveRefusal(circuit, command);
    if (refusal.empty()) return true;
    corvessa::showError(parent, refusal);
    return false;
}

}  // namespace

void TCircuitWin::mnBoolClick() {
    // The redraw comes first, so the circuit on screen is current when an error box appears.
    redrawNow();
    if (!mayGoOn(this, circuit_, SolveCommand::BooleanFunction)) return;
    showFunction(this, fileName(), booleanFunctionString(circuit_), circuit_.names);
}

void TCircuitWin::mnCircFunClick() {
    redrawNow();
    if (!mayGoOn(this, circuit_, SolveCommand::CircuitFunctions)) return;
    // circuitFunctionsWindow can send this command to the Boolean function window instead.
    if (circuitFunctionsWindow(circuit_) == FunctionWindow::BooleanFunction) {
        showFunction(this, fileName(), booleanFunctionString(circuit_), circuit_.names);
        return;
    }
    showGateFunctions(this, fileName(), circuitFunctions(circuit_), circuit_.names);
}

void TCircuitWin::mnTruthTableClick() {
    redrawNow();
    if (!mayGoOn(this, circuit_, SolveCommand::TruthTableKMap)) return;
    kmapOpener_(circuitFunctionHandOver(circuit_, fileName()));
}

void TCircuitWin::mnMuxClick() {
    redrawNow();
    if (!mayGoOn(this, circuit_, SolveCommand::Mux)) return;
    // Whoever is connected to multiplexerRequested receives the hand-over.
    emit multiplexerRequested(circuitFunctionHandOver(circuit_, fileName()));
}

void TCircuitWin::mnTraceClick() {
    redrawNow();
    if (!mayGoOn(this, circuit_, SolveCommand::Trace)) return;
    // The snapshot the tracer reads is also the window's undo state from now on.
    const std::vector<std::string> lines = editor_.takeSnapshot();
    // Taking the snapshot can change what Undo offers, so the commands are refreshed.
    syncCommands();
    std::optional<Tracer> tracer = Tracer::fromSnapshot(lines);
    // If no tracer can be built from the snapshot, nothing opens.
    if (!tracer) return;
    auto* win = new TTraceWin(std::move(*tracer), fileName(), look_.style);
    // The tracer goes to a connected frame through windowOpened; otherwise it becomes a child
    // window of its own.
    if (isSignalConnected(QMetaMethod::fromSignal(&TDocumentWin::windowOpened))) {
        emit windowOpened(win);
    } else {
        // Outside a frame the tracer is a window of its own.
        win->setParent(this, Qt::Window);
        win->show();
    }
}

// ---- File --------------------------------------------------------------------------------------------

void TCircuitWin::setCaption() {
    setWindowTitle(qs(circuitCaption(state_)));
    // captionChanged is emitted on every caption change, including the first one from the
    // constructor.
    emit captionChanged();
}

bool TCircuitWin::mnSaveClick() {
    switch (circuitSaveAction(state_, circuit_)) {
        case CircuitSaveAction::Nothing:
            return false;
        case CircuitSaveAction::SaveAs:
            return mnSaveAsClick();
        case CircuitSaveAction::Write:
            break;
    }
    // The modified mark is cleared before writing and set again if the write fails, and then the
    // command returns false.
    state_.setModified(false);
    showModified();
    const std::string error = writeCircuitFile(state_.name(), circuit_);
    if (!error.empty()) {
        corvessa::showError(this, error);
        state_.setModified(true);
        showModified();
        return false;
    }
    return true;
}

bool TCircuitWin::mnSaveAsClick() {
    const QString path = corvessa::chooseSaveFile(this, kCircuitFilter, kCircuitExtension, qs(state_.name()),
                                                  kCircuitSaveTitle);
    // Even after a path has been chosen, nothing is written when circuitSaveAsWrites refuses the
    // circuit.
    if (path.isEmpty() || !circuitSaveAsWrites(circuit_)) return false;
    const std::string p = path.toStdString();
    const std::string error = writeCircuitFile(p, circuit_);
    if (!error.empty()) {
        corvessa::showError(this, error);
        return false;
    }
    // The path, the modified mark and the caption change only after a successful write.
    state_.setPath(p);
    state_.setModified(false);
    showModified();
    setCaption();
    return true;
}

bool TCircuitWin::queryClose() {
    // Returns true when the window may close; an unmodified circuit closes without asking.
    if (!state_.modified()) return true;
    switch (corvessa::askYesNoCancel(this, circuitClosePrompt(state_))) {
        case QMessageBox::Cancel:
            return false;
        case QMessageBox::No:
            return true;
        default:
            // An empty circuit has nothing to write; otherwise the window stays when the circuit
            // could not be saved (the name dialog was cancelled, the write failed).
            return circuitSaveAction(state_, circuit_) == CircuitSaveAction::Nothing || mnSaveClick();
    }
}

}  // namespace pelicor

/*
 * The truth table document window: it holds the table, a cursor, the Quine-McCluskey solver and a
 * view state, and renders the view the state picks into an off-screen picture that paintEvent
 * copies. Buttons and menu items check state_ first, change the table, solver or state, then call
 * redraw and updateCommands to refresh enabling. A 400 ms timer blinks the cursor frame and
 * throttles repaints of the scrolled minimal-cover chart. A prime-implicant run is synchronous,
 * with a progress dialog pumping events; a close asked for during the run is deferred until the
 * run ends.
 */
#include "pelicor/views/ui/truth_win.h"

#include "common/ui/alt_var_q_dlg.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/info_box.h"
#include "common/ui/messages.h"
#include "common/ui/picture_helpers.h"
#include "common/ui/qpainter_canvas.h"
#include "common/ui/var_num_dlg.h"
#include "pelicor/views/model/truth_pictures.h"
#include "pelicor/views/model/truth_table_text.h"
#include "pelicor/views/model/truth_view.h"
#include "pelicor/views/ui/kmap_win.h"
#include "pelicor/views/ui/prog_dlg.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace pelicor {

namespace {

// One opener shared by every window; empty by default, in which case mnSKMapClick falls back to
// showKMapWindow.
TQMcWin::KMapOpener& kmapOpener() {
    static TQMcWin::KMapOpener opener;
    return opener;
}

// The busy cursor while a view is computed or a file imported.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// One row per view ties its button text, its Solve menu command and caption together.
struct ViewItem {
    TruthView view;
    TruthCommand command;
    const char* button;
    const char* item;
};
// The order gives the strip's button order and the Solve items' data tags 1 to 5.
constexpr ViewItem kViewItems[] = {
    {TruthView::TruthTable, TruthCommand::ViewTruthTable, "Truth Table", "&Truth Table"},
    {TruthView::PrimeImplicants, TruthCommand::ViewPrimeImplicants, "Prime Implicants", "&Prime Implicants"},
    {TruthView::MinimalCover, TruthCommand::ViewMinimalCover, "Minimal Cover", "&Minimal Cover"},
    {TruthView::AndCircuit, TruthCommand::ViewAndCircuit, "AND Circuit", "&AND Circuit"},
    {TruthView::NandCircuit, TruthCommand::ViewNandCircuit, "NAND Circuit", "NAND Circuit"},
};

struct FillItem {
    TruthCommand command;
    const char* caption;
};
// The order gives each item the tag 1 to 7 that mnPopClick casts to TruthFill and that it
// range-checks, so the count must stay seven.
constexpr FillItem kFillItems[] = {
    {TruthCommand::FillZeros, "Fill &Zero's"},          {TruthCommand::FillOnes, "Fill &One's"},
    {TruthCommand::FillDontCare, "Fill &Don't Care X"}, {TruthCommand::FillRandom, "Fill &Random"},
    {TruthCommand::FillRandomX, "Fill Random &X"},      {TruthCommand::FillAlternate, "Fill &Alternate"},
    {TruthCommand::FillParity, "Fill &Parity"},
};

}  // namespace

// Replaces the opener for all windows, including ones already open.
void TQMcWin::setKMapOpener(KMapOpener opener) {
    kmapOpener() = std::move(opener);
}

TQMcWin::TQMcWin(const DocumentRequest& request, QWidget* parent) : TDocumentWin(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
    // The clock supplies the timestamps the minimal-cover throttle compares.
    clock_.start();
    {
        corvessa::MeasuringCanvas probe;
        // Measured with a zero picture height; only the row height is kept, for turning a click's
        // y into a row.
        rowHeight_ = truthViewLayout(probe.canvas(), 0).rowHeight;
    }
    buildButtonStrip();
    vbar_ = new QScrollBar(Qt::Vertical, this);
    hbar_ = new QScrollBar(Qt::Horizontal, this);
    for (QScrollBar* bar : {vbar_, hbar_}) {
        bar->setFocusPolicy(Qt::NoFocus);
        // An empty range until the first redraw sets the real ranges.
        bar->setRange(0, 0);
        connect(bar, &QScrollBar::valueChanged, this, [this] { scrolled(); });
    }
    // Shown only by layoutChildren, for the views that scroll across.
    hbar_->hide();
    buildMenus();

    timer_ = new QTimer(this);
    timer_->setInterval(400);
    connect(timer_, &QTimer::timeout, this, [this] { blinkTick(); });
    timer_->start();

    // The table the request asks for; a reader's message waits until the window is up.
    std::string message;
    std::string note;
    // New and Solution both start an untitled table named from request.path; only reading and
    // importing can produce a message.
    switch (request.source) {
        case DocumentRequest::Source::Open: {
            auto read = readTruthFile(TTruthTable{}, request.path);
            table_ = std::move(read.document);
            message = std::move(read.message);
            break;
        }
        case DocumentRequest::Source::ImportPla: {
            BusyCursor busy;
            auto read = importPlaFile(TTruthTable{}, request.path);
            table_ = std::move(read.document);
            message = std::move(read.message);
            note = std::move(read.note);
            break;
        }
        case DocumentRequest::Source::New:
        case DocumentRequest::Source::Solution:
            table_.document.startUntitled(request.path);
            break;
    }
    // An empty caption in the request gives one derived from the table.
    setCaption(request.caption.empty() ? truthWindowCaption(table_) : request.caption);

    corvessa::MeasuringCanvas probe;
    const ViewSize natural = truthViewSize(probe.canvas(), table_);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The width fits both the button strip and the view's natural width plus the vertical bar; the
    // height is fixed at 470.
    preferredSize_ = {std::max(strip_->sizeHint().width(), natural.width + bar), 470};
    resize(preferredSize_);
    // Called after resizing, so the cursor's visible rows come from the final picture height.
    initTruth();
    updateCommands();
    // The message is shown from the event loop after construction; when both exist, the error wins
    // and the note is dropped.
    if (!message.empty() || !note.empty())
        QTimer::singleShot(0, this, [this, message, note] {
            if (!message.empty())
                corvessa::showError(this, message);
            else
                corvessa::showInformation(this, note);
        });
}

TQMcWin::~TQMcWin() = default;

// ---- Building --------------------------------------------------------------------------------------

QAction* TQMcWin::addCommand(TruthCommand id, QMenu* menu, const QString& caption, std::function<void()> slot,
                             const QKeySequence& key) {
    return commands_.add(id, menu, caption, this, std::move(slot), key);
}

// The window's own commands come first, then items created by the base window's helpers; neither
// gives nullptr.
QAction* TQMcWin::command(TruthCommand id) const {
    if (QAction* a = commands_[id]) return a;
    const auto it = shared_.find(id);
    return it == shared_.end() ? nullptr : it->second;
}

void TQMcWin::buildMenus() {
    QMenu* file = addMenu("&File");
    QMenu* newMenu = addNewMenu(file);
    const TruthCommand newItems[] = {TruthCommand::NewCircuit, TruthCommand::NewEquation,
                                     TruthCommand::NewTruthTable, TruthCommand::NewMultiplexer};
    // The first four items of the New submenu are mapped in this order; a submenu with fewer items
    // maps fewer.
    for (int k = 0; k < 4 && k < newMenu->actions().size(); ++k) shared_[newItems[k]] = newMenu->actions()[k];
    shared_[TruthCommand::Open] = addOpenItem(file);
    addCommand(TruthCommand::Save, file, "&Save", [this] { mnSaveClick(); });
    addCommand(TruthCommand::SaveAs, file, "Save &As...", [this] { mnSaveAsClick(); });
    addCloseItems(file);
    // The last two items of the File menu are taken as Close and Close All, so addCloseItems must
    // append them last in that order.
    const QList<QAction*> closeItems = file->actions().mid(file->actions().size() - 2);
    shared_[TruthCommand::Close] = closeItems[0];
    shared_[TruthCommand::CloseAll] = closeItems[1];
    file->addSeparator();
    // The data tag 2 matches mnCpyPicClick's print branch; Copy Screen Picture below carries 1.
    addCommand(TruthCommand::Print, file, "&Print...", [this] { mnCpyPicClick(2); })->setData(2);
    addCommand(TruthCommand::PrinterSetup, file, "P&rinter Setup...", [this] { printerSetup(); });
    file->addSeparator();
    shared_[TruthCommand::Exit] = addExitItem(file, "E&xit!");

    QMenu* edit = addMenu("&Edit");
    addCommand(
        TruthCommand::Undo, edit, "&Undo", [this] { mnUndoClick(); }, QKeySequence("Ctrl+Z"));
    edit->addSeparator();
    addCommand(
        TruthCommand::CopyPicture, edit, "Copy Screen &Picture", [this] { mnCpyPicClick(1); },
        QKeySequence("Ctrl+C"))
        ->setData(1);
    addCommand(
        TruthCommand::CopyText, edit, "Copy &Truth table as text", [this] { mnCpyTextClick(); },
        QKeySequence("Ctrl+T"));

    QMenu* variables = addMenu("&Variables");
    addCommand(TruthCommand::VariableNumber, variables, "Variable N&umber ...", [this] { mnVarNumsClick(); });
    addCommand(TruthCommand::VariableNames, variables, "Variable &Names ...", [this] { mnVarNmeClick(); });

    solve_ = addMenu("&Solve");
    viewItems_ = new QActionGroup(this);
    viewItems_->setExclusive(true);
    int tag = 1;
    for (const ViewItem& item : kViewItems) {
        QToolButton* button = viewButtons_.at(item.view);
        // A menu item clicks its button, so the menu and the strip run the same handler; the
        // exclusive group keeps one item checked.
        QAction* a = addCommand(item.command, solve_, item.item, [button] { button->click(); });
        a->setData(tag++);
        a->setCheckable(true);
        viewItems_->addAction(a);
    }
    solve_->addSeparator();
    addCommand(TruthCommand::SolveMux, solve_, "Solve by &MUX", [this] { mnMuxClick(); });
    addCommand(TruthCommand::SolveKMap, solve_, "Solve by &K-Map", [this] { mnSKMapClick(); });
    // Solve enabling depends on the input count, so it is re-evaluated each time the menu opens.
    connect(solve_, &QMenu::aboutToShow, this, [this] {
        commands_.setEnabled(TruthCommand::SolveMux, state_.solveMuxEnabled(table_.inputCount));
        commands_.setEnabled(TruthCommand::SolveKMap, state_.solveKMapEnabled(table_.inputCount));
    });

    popup_ = new QMenu(this);
    tag = 1;
    for (const FillItem& item : kFillItems) {
        // Each item captures its own tag by value.
        const int t = tag++;
        addCommand(item.command, popup_, item.caption, [this, t] { mnPopClick(t); })->setData(t);
    }
    popup_->addSeparator();
    addCommand(TruthCommand::PopupMux, popup_, "Solve by &MUX", [this] { mnMuxClick(); });
    addCommand(TruthCommand::PopupKMap, popup_, "Solve by &K-Map", [this] { mnSKMapClick(); });
}

void TQMcWin::buildButtonStrip() {
    strip_ = new QWidget(this);
    strip_->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(strip_);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(1);
    // The exclusive group keeps one view button checked; NoFocus keeps the keyboard on the window.
    auto* group = new QButtonGroup(strip_);
    group->setExclusive(true);
    for (const ViewItem& item : kViewItems) {
        auto* b = new QToolButton(strip_);
        b->setText(item.button);
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedHeight(kButtonStripHeight - 3);
        group->addButton(b);
        row->addWidget(b);
        viewButtons_[item.view] = b;
    }
    row->addSpacing(8);
    help_ = new QToolButton(strip_);
    help_->setText("?");
    help_->setToolTip("Information");
    help_->setFocusPolicy(Qt::NoFocus);
    help_->setFixedSize(kButtonStripHeight - 3, kButtonStripHeight - 3);
    row->addWidget(help_);
    row->addStretch(1);

    // AND and NAND share circuitBtnClick, told apart by the flag.
    connect(viewButtons_[TruthView::TruthTable], &QToolButton::clicked, this, [this] { truthBtnClick(); });
    connect(viewButtons_[TruthView::PrimeImplicants], &QToolButton::clicked, this,
            [this] { primeBtnClick(); });
    connect(viewButtons_[TruthView::MinimalCover], &QToolButton::clicked, this, [this] { minButClick(); });
    connect(viewButtons_[TruthView::AndCircuit], &QToolButton::clicked, this,
            [this] { circuitBtnClick(false); });
    connect(viewButtons_[TruthView::NandCircuit], &QToolButton::clicked, this,
            [this] { circuitBtnClick(true); });
    connect(help_, &QToolButton::clicked, this, [this] {
        corvessa::TInfoBox box(this);
        box.exec();
    });
}

// A view without a button, such as Transition, gives nullptr.
QToolButton* TQMcWin::viewButton(TruthView view) const {
    const auto it = viewButtons_.find(view);
    return it == viewButtons_.end() ? nullptr : it->second;
}

void TQMcWin::setCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
    emit captionChanged();
}

// Inside an MDI area the window counts as active only when it is the area's active subwindow and
// its window is active; elsewhere only the window's own activity counts.
bool TQMcWin::isActiveDocument() const {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (QMdiArea* area = sub->mdiArea()) return area->activeSubWindow() == sub && isActiveWindow();
    return isActiveWindow();
}

// ---- Enabling --------------------------------------------------------------------------------------

void TQMcWin::updateCommands() {
    for (const ViewItem& item : kViewItems) {
        const bool on = state_.viewEnabled(item.view);
        const bool current = state_.view() == item.view;
        QToolButton* b = viewButtons_.at(item.view);
        b->setEnabled(on);
        // Blocked so the programmatic check emits no signals from the button.
        const QSignalBlocker block(b);
        b->setChecked(current);
        QAction* a = commands_[item.command];
        a->setEnabled(on);
        a->setChecked(current);
    }
    commands_.setEnabled(TruthCommand::Undo, state_.undoEnabled());
    commands_.setEnabled(TruthCommand::VariableNumber, state_.variablesEnabled());
    commands_.setEnabled(TruthCommand::VariableNames, state_.variablesEnabled());
    commands_.setEnabled(TruthCommand::SolveMux, state_.solveMuxEnabled(table_.inputCount));
    commands_.setEnabled(TruthCommand::SolveKMap, state_.solveKMapEnabled(table_.inputCount));
    updatePopup();
}

// Also run just before the popup opens, since the input count and fill state can change between
// updates.
void TQMcWin::updatePopup() {
    for (const FillItem& item : kFillItems) commands_.setEnabled(item.command, state_.fillsEnabled());
    commands_.setEnabled(TruthCommand::PopupMux, state_.popupMuxEnabled(table_.inputCount));
    commands_.setEnabled(TruthCommand::PopupKMap, state_.popupKMapEnabled(table_.inputCount));
}

// ---- The picture -----------------------------------------------------------------------------------

QSize TQMcWin::pictureSize() const {
    // The vertical bar's width is always taken off; the horizontal bar's height only for views
    // that scroll across. With a 400x300 window and a 16-pixel bar this gives 384x300, or 384x284;
    // the result is at least 1x1.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int h = height() - (truthHorizontalBar(state_.view()) ? bar : 0);
    return {std::max(1, width() - bar), std::max(1, h)};
}

// The strip spans the top, the vertical bar runs down the right from below the strip to the bottom
// or to the horizontal bar, and the horizontal bar spans the bottom minus the corner.
void TQMcWin::layoutChildren() {
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const bool across = truthHorizontalBar(state_.view());
    strip_->setGeometry(0, 0, width(), kButtonStripHeight);
    const int bottom = height() - (across ? bar : 0);
    vbar_->setGeometry(width() - bar, kButtonStripHeight, bar, std::max(0, bottom - kButtonStripHeight));
    hbar_->setGeometry(0, height() - bar, std::max(0, width() - bar), bar);
    hbar_->setVisible(across);
}

bool TQMcWin::cursorFrameShown() const {
    // When the window is not the active document the frame stays drawn; when it is, the frame
    // follows the blink.
    return state_.cursorShown() && (blinkOn_ || !isActiveDocument());
}

void TQMcWin::redraw() {
    // busy_ suppresses drawing while a prime-implicant run pumps events.
    if (busy_) return;
    layoutChildren();
    // A bar whose range shrinks moves its value: the picture is drawn again with the new value.
    for (int pass = 0; pass < 2; ++pass) {
        painting_ = true;
        const QSize size = pictureSize();
        TruthPicture p;
        p.view = state_.view();
        p.width = size.width();
        p.height = size.height();
        p.vScroll = vbar_->value();
        p.hScroll = hbar_->value();
        p.showCursor = cursorFrameShown();
        corvessa::ImageCanvas canvas(p.width, p.height);
        // The painter reports each bar's range and whether it is enabled; settingBars_ keeps these
        // changes from reaching scrolled().
        const TruthScrollBars bars = paintTruthWindow(canvas.canvas(), table_, cursor_, qm_, p);
        picture_ = canvas.finish();
        painting_ = false;
        ++drawCount_;
        if (p.view == TruthView::MinimalCover) throttle_.painted(p.hScroll, p.vScroll, clock_.elapsed());

        settingBars_ = true;
        vbar_->setRange(0, bars.vMax);
        vbar_->setEnabled(bars.vEnabled);
        // In the truth table view the bar follows the cursor's top row, so that view always stops
        // after one pass; a page there is the visible rows, elsewhere 10.
        if (p.view == TruthView::TruthTable) vbar_->setValue(cursor_.topRow());
        hbar_->setRange(0, bars.hMax);
        hbar_->setEnabled(bars.hEnabled);
        vbar_->setPageStep(p.view == TruthView::TruthTable ? cursor_.visibleRows() : 10);
        settingBars_ = false;
        if (p.view == TruthView::TruthTable || (vbar_->value() == p.vScroll && hbar_->value() == p.hScroll))
            break;
    }
    update();
}

// Programmatic, so scrolled() ignores it.
void TQMcWin::resetScrollBars() {
    settingBars_ = true;
    vbar_->setValue(0);
    hbar_->setValue(0);
    settingBars_ = false;
}

QImage TQMcWin::copyPicture() const {
    // Drops the top band as tall as the button strip, which sits over the picture; a picture no
    // taller than that is returned whole.
    if (picture_.height() <= kButtonStripHeight) return picture_;
    return picture_.copy(0, kButtonStripHeight, picture_.width(), picture_.height() - kButtonStripHeight);
}

void TQMcWin::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The window paints itself opaquely, so the area the picture leaves under the bars is filled
    // here first.
    p.fillRect(rect(), palette().window());
    p.drawImage(0, 0, picture_);
}

void TQMcWin::resizeEvent(QResizeEvent* event) {
    TDocumentWin::resizeEvent(event);
    layoutChildren();
    corvessa::MeasuringCanvas probe;
    // The visible rows are recomputed from the new picture height before drawing.
    cursor_.setVisibleRows(truthViewLayout(probe.canvas(), pictureSize().height()).visibleRows);
    redraw();
}

void TQMcWin::initTruth() {
    // The cursor is reset to the table's row count and the bars to the top.
    table_.initTruth();
    corvessa::MeasuringCanvas probe;
    cursor_.init(table_.rowCount, truthViewLayout(probe.canvas(), pictureSize().height()).visibleRows);
    resetScrollBars();
    redraw();
}

void TQMcWin::blinkTick() {
    // The frame blinks only in the truth table view with the cursor shown and the window active;
    // otherwise it is turned back on once, so it never stays hidden.
    if (state_.view() == TruthView::TruthTable && state_.cursorShown() && isActiveDocument()) {
        blinkOn_ = !blinkOn_;
        redraw();
    } else if (!blinkOn_) {
        blinkOn_ = true;
        if (state_.view() == TruthView::TruthTable) redraw();
    }
    // Scrolling the chart repaints it here, never at once.
    if (state_.view() == TruthView::MinimalCover && throttle_.wantsRepaint(hbar_->value(), vbar_->value()))
        QMetaObject::invokeMethod(
            this, [this] { coverRepaintRequest(); }, Qt::QueuedConnection);
}

void TQMcWin::coverRepaintRequest() {
    // The throttle decides from the time and whether a paint is running.
    if (state_.view() == TruthView::MinimalCover && throttle_.mayRepaint(clock_.elapsed(), painting_))
        redraw();
}

void TQMcWin::scrolled() {
    // Changes made by redraw or resetScrollBars are ignored.
    if (settingBars_) return;
    switch (state_.view()) {
        case TruthView::TruthTable:
            cursor_.setTopRow(vbar_->value());
            redraw();
            break;
        case TruthView::MinimalCover:
            break;  // the timer repaints, throttled
        case TruthView::PrimeImplicants:
        case TruthView::AndCircuit:
        case TruthView::NandCircuit:
            redraw();
            break;
        case TruthView::Transition:
            break;
    }
}

// ---- Typing and clicking ---------------------------------------------------------------------------

void TQMcWin::keyPressEvent(QKeyEvent* event) {
    // Keys reach the table only while editing is allowed.
    if (!state_.editingEnabled()) {
        TDocumentWin::keyPressEvent(event);
        return;
    }
    bool handled = false;
    if (event->key() == Qt::Key_Up) {
        cursor_.up();
        handled = true;
    } else if (event->key() == Qt::Key_Down) {
        cursor_.down();
        handled = true;
    } else if (const QString text = event->text(); text.size() == 1 && text[0].unicode() < 128) {
        handled = typeTruthKey(table_, cursor_, static_cast<char>(text[0].unicode()));
    }
    if (!handled) {
        TDocumentWin::keyPressEvent(event);
        return;
    }
    // Any handled key restarts the blink with the frame visible.
    blinkOn_ = true;
    redraw();
}

void TQMcWin::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && state_.editingEnabled()) {
        // The click's y and the measured row height choose the cursor's row.
        cursor_.click(static_cast<int>(event->position().y()), rowHeight_);
        blinkOn_ = true;
        redraw();
        return;
    }
    TDocumentWin::mousePressEvent(event);
}

void TQMcWin::contextMenuEvent(QContextMenuEvent* event) {
    // Enabling is refreshed first; the popup runs modally at the click.
    updatePopup();
    popup_->exec(event->globalPos());
}

// ---- The views -------------------------------------------------------------------------------------

void TQMcWin::truthBtnClick() {
    if (!state_.viewEnabled(TruthView::TruthTable)) return;
    state_.showTruthTable();
    // Going back to the table resets the cursor and scrolling.
    initTruth();
    updateCommands();
}

void TQMcWin::primeBtnClick() {
    // A second request during a run is ignored.
    if (state_.computing() || qm_.computing()) return;
    // A table with no row at logic high gets a message and a failed result instead of a run.
    if (!table_.hasOnRow()) {
        corvessa::showInformation(this, noLogicHighMessage(table_.outputName()));
        state_.primeImplicantsShown(false);
        redraw();
        updateCommands();
        return;
    }
    // The state and commands change before the run, so the buttons are disabled while it runs.
    state_.primeRunStarted();
    updateCommands();
    redraw();  // without the cursor frame
    busy_ = true;
    const bool built = initPrime();
    busy_ = false;
    state_.primeImplicantsShown(built);
    resetScrollBars();
    redraw();
    updateCommands();
    // A close asked for during the run was deferred by queryClose; it is queued now that the run
    // has ended.
    if (closeAfterRun_) {
        closeAfterRun_ = false;
        QTimer::singleShot(0, this, [this] { closeDocument(); });
    }
}

bool TQMcWin::initPrime() {
    auto* dialog = new TProgDlg(this);
    progress_ = dialog;
    // The dialog is shown only for six or more inputs, but its callbacks run either way.
    if (table_.inputCount >= 6) dialog->show();
    PrimeOutcome outcome;
    {
        BusyCursor busy;
        QmProgress progress;
        progress.listBar = [dialog](int percent) { dialog->setListProgress(percent); };
        progress.combineBar = [dialog](int value) {
            // Each update pumps events, so the dialog can be closed; returning false stops the
            // run.
            dialog->setCombineProgress(value);
            QApplication::processEvents();
            return !dialog->stopped();
        };
        outcome = qm_.initPrime(table_, progress);
    }
    // Cleared before the dialog goes, so queryClose cannot reach it afterwards; deleteLater
    // because events may still refer to it.
    progress_ = nullptr;
    dialog->hide();
    dialog->deleteLater();
    switch (outcome) {
        case PrimeOutcome::Done:
            return true;
        case PrimeOutcome::NoTerms:
            corvessa::showInformation(this, kNoLogicHighShort);
            return false;
        case PrimeOutcome::Stopped:
            corvessa::showInformation(this, kProcessTerminated);
            return false;
        // A run refused as busy returns false without a message.
        case PrimeOutcome::Busy:
            break;
    }
    return false;
}

void TQMcWin::minButClick() {
    if (!state_.viewEnabled(TruthView::MinimalCover)) return;
    qm_.initMini();
    // Without prime implicants there is no chart: an error, and the view stays as it was.
    if (qm_.primes().empty()) {
        corvessa::showError(this, kNoLogicHighShort);
        updateCommands();
        return;
    }
    state_.showMinimalCover();
    resetScrollBars();
    redraw();
    updateCommands();
}

void TQMcWin::circuitBtnClick(bool nand) {
    // A refused circuit view only refreshes the enabling.
    if (!state_.showCircuit(nand)) {
        updateCommands();
        return;
    }
    resetScrollBars();
    redraw();
    updateCommands();
}

// ---- Table commands --------------------------------------------------------------------------------

void TQMcWin::mnPopClick(int tag) {
    // Tags outside 1 to 7 are ignored; a modified table is overwritten only after a yes.
    if (!state_.fillsEnabled() || tag < 1 || tag > 7) return;
    if (table_.document.modified() && !corvessa::askYesNo(this, kFillQuestion)) return;
    fillTruthTable(table_, static_cast<TruthFill>(tag), random_);
    state_.filled();
    initTruth();
    updateCommands();
}

void TQMcWin::mnUndoClick() {
    // Undo works only from the truth table view.
    if (!state_.undoEnabled() || state_.view() != TruthView::TruthTable) return;
    undoFill(table_);
    state_.undone();
    redraw();
    updateCommands();
}

void TQMcWin::mnCpyTextClick() {
    QGuiApplication::clipboard()->setText(corvessa::fromModelText(truthTableText(table_)));
}

void TQMcWin::mnCpyPicClick(int tag) {
    if (tag == 1)
        corvessa::StoreBMPClip(copyPicture());
    else
        printPicture(copyPicture(), windowTitle());
}

void TQMcWin::offerSaveBeforeVariables() {
    // The modified flag is cleared whether the user saved, declined or the save failed.
    if (table_.document.modified() && corvessa::askYesNo(this, kSaveChangesQuestion)) mnSaveClick();
    table_.document.setModified(false);
}

void TQMcWin::mnVarNumsClick() {
    if (!state_.variablesEnabled()) return;
    offerSaveBeforeVariables();
    corvessa::TVarNumDlg dialog(this);
    dialog.setCount(table_.inputCount);
    if (dialog.exec() != QDialog::Accepted) return;
    // The new count rebuilds the table, the cursor and the view state.
    table_.setInputCount(dialog.count());
    state_.inputCountChanged();
    initTruth();
    updateCommands();
}

void TQMcWin::mnVarNmeClick() {
    if (!state_.variablesEnabled()) return;
    offerSaveBeforeVariables();
    corvessa::TAltVarQDlg dialog(this);
    dialog.setNames(table_.names);
    if (dialog.exec() != QDialog::Accepted || dialog.cancelled()) return;
    const corvessa::TAltVarQDlg::Names names = dialog.names();
    // Nine names: the dialog's first eight and its thirteenth (index 12); entries 8 to 11 are
    // skipped.
    std::string nine(names.begin(), names.begin() + 8);
    nine += names[12];
    table_.setVariableNames(nine);
    redraw();
}

void TQMcWin::mnSKMapClick() {
    if (!state_.solveKMapEnabled(table_.inputCount)) return;
    const FunctionHandOver f = truthHandOver(table_);
    // An installed opener takes the hand-over instead of the default window.
    if (kmapOpener())
        kmapOpener()(this, f);
    else
        showKMapWindow(this, f);
}

void TQMcWin::mnMuxClick() {
    if (!state_.solveMuxEnabled(table_.inputCount)) return;
    // The window only emits the hand-over; opening the multiplexer is left to whoever receives it.
    emit multiplexerRequested(truthHandOver(table_));
}

// ---- The file --------------------------------------------------------------------------------------

bool TQMcWin::mnSaveClick() {
    // A table that needs a name goes through Save As.
    if (truthNeedsSaveAs(table_)) return mnSaveAsClick();
    return saveFile(table_.document.name());
}

bool TQMcWin::mnSaveAsClick() {
    const QString initial = QString::fromStdString(table_.document.name());
    const QString path =
        corvessa::chooseSaveFile(this, kTruthFileFilter, kTruthDefaultExtension, initial, kTruthSaveTitle);
    if (path.isEmpty()) return false;
    const std::string p = path.toStdString();
    // The path and the caption change even when writing fails.
    table_.document.setPath(p);
    const bool saved = saveFile(p);
    setCaption("Truth Table: " + p);
    return saved;
}

bool TQMcWin::saveFile(const std::string& path) {
    // An empty error means the file was written.
    const std::string error = writeTruthFile(table_, path);
    if (error.empty()) return true;
    corvessa::showError(this, error);
    return false;
}

bool TQMcWin::queryClose() {
    // Refuses the close while computing; the deferred close happens once primeBtnClick returns
    // from the run.
    if (state_.computing()) {
        // The run stops at its next look at the dialog; the window closes when it has.
        closeAfterRun_ = true;
        if (progress_) progress_->requestStop();
        return false;
    }
    if (!table_.document.modified()) return true;
    switch (corvessa::askYesNoCancel(this, kCloseQuestion)) {
        case QMessageBox::Yes:
            // Yes closes only if saving succeeds; Cancel or any other answer keeps the window.
            return mnSaveClick();
        case QMessageBox::No:
            return true;
        default:
            return false;
    }
}

}  // namespace pelicor

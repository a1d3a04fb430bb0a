/*
 * The main window shows a workspace (ws_) in one of four views: truth table, AND circuit, NAND
 * circuit, or busy. The WorkspaceArea child paints through paintPicture and passes keys, clicks
 * and resizes back to the window. Menu commands and tool buttons call the same mn* handlers.
 * setView changes the workspace view and the visible controls, then updateScrollBars and
 * updateCommands bring the bars, checks and enabled states in line. Changes the window makes to
 * its own scroll bars and tabs are wrapped in updatingBars_, so their signals do not write back
 * into ws_. Minimising runs a MinimiserRun through plan, run and finish, showing a status dialog
 * during the run.
 */
#include "stellune/ui/main_win.h"

#include "common/model/encoding.h"
#include "common/model/mini_circuit.h"
#include "common/ui/editor_events.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/help_win.h"
#include "common/ui/messages.h"
#include "common/ui/picture_helpers.h"
#include "common/ui/qpainter_canvas.h"
#include "common/ui/settings.h"
#include "common/ui/window_geometry.h"
#include "stellune/model/hint_topics.h"
#include "stellune/ui/alt_var_q_dlg.h"
#include "stellune/ui/equ_win.h"
#include "stellune/ui/minimiser.h"
#include "stellune/ui/pictures.h"
#include "stellune/ui/status_dlg.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace stellune {

namespace {

// The tool strip lies over the top of the picture; copies of the display region leave it out.
constexpr int kStripHeight = 29;

// A function-local static, shared by every window and created on first use. While it is empty,
// mnListClick opens files with the desktop's default program.
std::function<bool(const QString&)>& textEditorHook() {
    static std::function<bool(const QString&)> hook;
    return hook;
}

QString qs(const std::string& text) {
    return corvessa::fromModelText(text);
}

}  // namespace

// The client area: hosts the window's picture and hands its events to the window.
class WorkspaceArea : public QWidget {
public:
    // The area paints its whole rectangle from one image each time, so Qt need not clear the
    // background first.
    explicit WorkspaceArea(TMainWin* owner) : QWidget(owner), owner_(owner) {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        owner_->paintPicture(painter);
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        owner_->viewResized();
    }
    void keyPressEvent(QKeyEvent* event) override { owner_->viewKey(event); }
    // The click takes focus first, so later keys reach viewKey.
    void mousePressEvent(QMouseEvent* event) override {
        setFocus();
        owner_->viewClick(event);
    }
    // The fill menu opens only while the workspace allows fills; otherwise a right click does
    // nothing.
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (owner_->ws_.fillsEnabled()) owner_->popup_->exec(event->globalPos());
    }

private:
    TMainWin* owner_;
};

void TMainWin::setTextEditorHook(std::function<bool(const QString&)> hook) {
    textEditorHook() = std::move(hook);
}

// The order matters: the strip is a child of area_, so area_ comes first. readSettings checks menu
// actions and the hint button, so it must follow buildToolStrip and buildMenus. The window
// geometry uses the settings just read.
TMainWin::TMainWin(QWidget* parent) : QMainWindow(parent), printer_(std::make_unique<QPrinter>()) {
    setWindowTitle(kAppTitle);
    setMinimumSize(kMinWindowWidth, kMinWindowHeight);
    {
        corvessa::MeasuringCanvas metrics;
        units_ = tableUnits(metrics.canvas());
    }

    auto* client = new QWidget;
    auto* grid = new QGridLayout(client);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    area_ = new WorkspaceArea(this);
    vertical_ = new QScrollBar(Qt::Vertical);
    vertical_->setFocusPolicy(Qt::NoFocus);
    tabs_ = new QTabBar;
    tabs_->setShape(QTabBar::RoundedSouth);
    tabs_->setFocusPolicy(Qt::NoFocus);
    tabs_->setExpanding(false);
    grid->addWidget(area_, 0, 0);
    grid->addWidget(vertical_, 0, 1);
    grid->addWidget(tabs_, 1, 0, 1, 2);
    setCentralWidget(client);
    // In table view the bar scrolls the table cursor's top line; in the circuit views it scrolls
    // the circuit.
    connect(vertical_, &QScrollBar::valueChanged, this, [this](int v) {
        if (updatingBars_) return;
        if (ws_.view() == WorkspaceView::Table)
            ws_.cursor().setTop(v);
        else
            ws_.setCircuitScroll(v);
        area_->update();
    });
    // currentChanged sends -1 when the last tab is removed, and that value is ignored.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (!updatingBars_ && index >= 0) selectOutputTab(index);
    });

    buildToolStrip();
    buildMenus();
    buildPopup();

    // The timer starts in startBlink when the table view is chosen, not here.
    blinkTimer_ = new QTimer(this);
    blinkTimer_->setInterval(500);
    connect(blinkTimer_, &QTimer::timeout, this, &TMainWin::blink);

    helpWin_ = new corvessa::THelpWin(this);
    helpWin_->setPictureLoader(resourcePicture);
    helpWin_->setTopicTable(stelluneHintTopics());
    helpWin_->setMainWindow(this);
    // Closing the help window clears the menu check and the tool button together.
    connect(helpWin_, &corvessa::THelpWin::closed, this, [this] { setHintShown(false); });

    readSettings();
    // The available screen area is turned into left/top/right/bottom edges for initialWindowRect.
    // With no primary screen, the window keeps Qt's default placement.
    if (QScreen* screen = QApplication::primaryScreen()) {
        const QRect a = screen->availableGeometry();
        const corvessa::Rect r =
            initialWindowRect({a.left(), a.top(), a.left() + a.width(), a.top() + a.height()}, settings_);
        corvessa::setFrameGeometry(this, QRect(r.left, r.top, r.width(), r.height()));
    }
    ws_.newTable();
    setView(WorkspaceView::Table);
    area_->setFocus();
}

TMainWin::~TMainWin() = default;

TStatusDlg* TMainWin::statusDlg() const {
    return status_;
}

QWidget* TMainWin::view() const {
    return area_;
}

void TMainWin::buildMenus() {
    auto add = [this](Command id, QMenu* menu, const QString& caption, std::function<void()> slot) {
        return commands_.add(id, menu, caption, this, std::move(slot));
    };
    QMenu* file = menuBar()->addMenu("&File");
    add(Command::New, file, "&New", [this] { mnNewClick(); });
    add(Command::Open, file, "&Open ...", [this] { mnOpenClick(); });
    add(Command::Save, file, "&Save", [this] { mnSaveClick(); });
    add(Command::SaveAs, file, "Save &As ...", [this] { mnSaveAsClick(); });
    file->addSeparator();
    add(Command::Print, file, "&Print ...", [this] { mnPrintClick(); })->setData(2);
    add(Command::PrinterSetup, file, "Printer Se&tup ...", [this] { mnPrinterSetupClick(); });
    file->addSeparator();
    add(Command::Exit, file, "E&xit", [this] { close(); });

    QMenu* edit = menuBar()->addMenu("&Edit");
    add(Command::CopyBitmap, edit, "Copy Complete Output as &Bitmap", [this] {
        mnCopyBitmapClick();
    })->setData(1);
    add(Command::CopyText, edit, "Copy Full Truth Table as &Text", [this] { mnCopyTextClick(); });
    add(Command::CopyDisplay, edit, "Copy &Display Region to Bitmap", [this] { mnCopyDisplayClick(); });
    edit->addSeparator();
    add(Command::EnterFunction, edit, "Enter Boolean Function ...", [this] { mnEnterFunctionClick(); });

    QMenu* display = menuBar()->addMenu("&Display");
    add(Command::ShowTruthTable, display, "Show &Truth Table", [this] {
        mnShowTruthClick();
    })->setCheckable(true);
    add(Command::ShowAndCircuit, display, "Show &AND Circuit", [this] {
        mnShowCircuitClick(false);
    })->setCheckable(true);
    add(Command::ShowNandCircuit, display, "Show &NAND Circuit", [this] {
        mnShowCircuitClick(true);
    })->setCheckable(true);
    display->addSeparator();
    add(Command::Minimise, display, "Minimise by &Espresso", [this] { mnMinEspClick(); });

    QMenu* list = menuBar()->addMenu("&List");
    add(Command::ListSaved, list, "List &Saved file", [this] { mnListClick(1); })->setData(1);
    add(Command::ListMinimised, list, "List &Minimised File", [this] { mnListClick(2); })->setData(2);

    QMenu* variables = menuBar()->addMenu("&Variables");
    add(Command::ModifyVariables, variables, "&Modify Number and Names ...", [this] { mnVariablesClick(); });

    QMenu* options = menuBar()->addMenu("&Options");
    add(Command::TimeOut, options, "Set Calculation &Time-Out Period ...", [this] { mnTimeOutValClick(); });
    // The slot does nothing; only the checked state counts, and writeSettings stores it.
    add(Command::ShowHintOnStart, options, "Show Hint &Window on Start", [] {})->setCheckable(true);

    QMenu* help = menuBar()->addMenu("&Help");
    add(Command::HelpContents, help, "&Contents", [this] { corvessa::openHelpContents(this, kHelpFile); });
    add(Command::ShowHint, help, "&Show Hint", [this] {
        // By the time this runs the action has already toggled, so its new checked state decides
        // whether the hint is shown.
        setHintShown(command(Command::ShowHint)->isChecked());
    })->setCheckable(true);
    add(Command::PlayAnimation, help, "&Play Animation",
        [this] { corvessa::playAnimation(this, kAnimationFile); });
    add(Command::About, help, "&About ...", [this] {
        corvessa::showInformation(
            this,
            "Stellune\rMulti-output minimiser front end\r\rEdits truth tables of up to 12 "
            "inputs and 8 outputs, minimises them with the Espresso library and draws "
            "the AND and NAND circuit of each output.");
    });

    // Enabled states are refreshed just before these four menus open; the Variables, Options and
    // Help menus are not refreshed.
    for (QMenu* m : {file, edit, display, list})
        connect(m, &QMenu::aboutToShow, this, &TMainWin::updateCommands);
}

// The strip is a child of the view area and covers its top kStripHeight pixels. viewResized keeps
// its width equal to the area's width.
void TMainWin::buildToolStrip() {
    strip_ = new QWidget(area_);
    strip_->setAutoFillBackground(true);
    strip_->setFixedHeight(kStripHeight);
    auto* row = new QHBoxLayout(strip_);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(1);
    auto add = [this, row](const QPixmap& picture, const QString& hint, std::function<void()> slot) {
        auto* b = new QToolButton(strip_);
        b->setIcon(picture);
        b->setIconSize(QSize(20, 20));
        b->setFixedSize(25, 25);
        b->setToolTip(hint);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [slot = std::move(slot)] { slot(); });
        row->addWidget(b);
        toolButtons_ << b;
        return b;
    };
    add(style()->standardPixmap(QStyle::SP_FileIcon), "New Truth Table", [this] { mnNewClick(); });
    add(style()->standardPixmap(QStyle::SP_DialogOpenButton), "Open Truth Table", [this] { mnOpenClick(); });
    add(style()->standardPixmap(QStyle::SP_DialogSaveButton), "Save Truth Table", [this] { mnSaveClick(); });
    row->addSpacing(6);
    add(resourcePicture("TOOLPRINT"), "Print Display", [this] { mnPrintClick(); });
    add(resourcePicture("TOOLCOPY"), "Copy Display", [this] { mnCopyBitmapClick(); });
    row->addSpacing(6);
    add(resourcePicture("TOOLESPRESSO"), "Minimise by Espresso", [this] { mnMinEspClick(); });
    row->addSpacing(6);
    truthBut_ = add(resourcePicture("TOOLTRUTH"), "Show Truth Table", [this] { mnShowTruthClick(); });
    circBut_ = add(resourcePicture("TOOLAND"), "Show AND Circuit", [this] { mnShowCircuitClick(false); });
    circNBut_ = add(resourcePicture("TOOLNAND"), "Show NAND Circuit", [this] { mnShowCircuitClick(true); });
    for (QToolButton* b : {truthBut_, circBut_, circNBut_}) b->setCheckable(true);
    row->addSpacing(6);
    // This button has an empty tooltip, so toolButton() finds it through the "Show Hint" special
    // case instead of by tooltip.
    hintBut_ = add(resourcePicture("TOOLHELP"), "", [this] { setHintShown(hintBut_->isChecked()); });
    hintBut_->setCheckable(true);
    row->addSpacing(10);

    // The equation's own scroll bar, shown with the circuits.
    equationPanel_ = new QWidget(strip_);
    auto* panel = new QHBoxLayout(equationPanel_);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(new QLabel("Equation:", equationPanel_));
    equationBar_ = new QScrollBar(Qt::Horizontal, equationPanel_);
    equationBar_->setFixedWidth(200);
    equationBar_->setFocusPolicy(Qt::NoFocus);
    panel->addWidget(equationBar_);
    row->addWidget(equationPanel_);
    // Moving the equation bar scrolls the circuit's equation text, unless the window is setting
    // the bar itself.
    connect(equationBar_, &QScrollBar::valueChanged, this, [this](int v) {
        if (updatingBars_) return;
        ws_.setEquationScroll(v);
        area_->update();
    });
    row->addStretch(1);
    modified_ = new QLabel(strip_);
    QPalette red = modified_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    modified_->setPalette(red);
    row->addWidget(modified_);
}

void TMainWin::buildPopup() {
    popup_ = new QMenu(this);
    // The separator placed before ZeroAll splits the list in two: fills in the first part, the
    // "ALL" entries in the second.
    const std::pair<MultiFill, const char*> items[] = {
        {MultiFill::Zeros, "Fill &Zero's"},
        {MultiFill::Ones, "Fill &One's"},
        {MultiFill::DontCares, "Fill &Don't Cares"},
        {MultiFill::Random, "Fill &Random (0,1)"},
        {MultiFill::RandomX, "Fill Random (0,1,&X)"},
        {MultiFill::Alternate, "Fill &Alternate (1,0)"},
        {MultiFill::ZeroAll, "Z&ero ALL Outputs"},
        {MultiFill::OneAll, "O&ne ALL Outputs"},
        {MultiFill::DontCareAll, "Don't &Care ALL "},
        {MultiFill::RandomAll, "Rando&m ALL (0,1)"},
        {MultiFill::RandomXAll, "Rand&om All (0,1,X)"},
    };
    for (const auto& [fill, caption] : items) {
        if (fill == MultiFill::ZeroAll) popup_->addSeparator();
        QAction* a = popup_->addAction(caption);
        // The action keeps its fill as int data, and fills_ maps each fill to its action for
        // fillAction and updateCommands.
        a->setData(static_cast<int>(fill));
        connect(a, &QAction::triggered, this, [this, f = fill] { mnFillClick(f); });
        fills_[fill] = a;
    }
}

// Returns null for any fill that has no popup entry.
QAction* TMainWin::fillAction(MultiFill fill) const {
    const auto it = fills_.find(fill);
    return it == fills_.end() ? nullptr : it->second;
}

// Other buttons are matched by exact tooltip text; with no match the result is null.
QToolButton* TMainWin::toolButton(const QString& hint) const {
    if (hint == "Show Hint") return hintBut_;
    for (QToolButton* b : toolButtons_)
        if (b->toolTip() == hint) return b;
    return nullptr;
}

// All three hint controls start from the one stored showHelp flag. The help window itself opens
// only on the first showEvent.
void TMainWin::readSettings() {
    settings_ = StelluneSettings::read(corvessa::loadSettings());
    command(Command::ShowHintOnStart)->setChecked(settings_.showHelp);
    command(Command::ShowHint)->setChecked(settings_.showHelp);
    hintBut_->setChecked(settings_.showHelp);
}

void TMainWin::writeSettings() {
    corvessa::IniFile ini = corvessa::loadSettings();
    // Frame geometry includes the window frame, matching setFrameGeometry at startup, so the
    // window reopens at the same place.
    const QRect frame = frameGeometry();
    settings_.left = frame.left();
    settings_.top = frame.top();
    settings_.width = frame.width();
    settings_.height = frame.height();
    settings_.showHelp = command(Command::ShowHintOnStart)->isChecked();
    settings_.write(ini);
    corvessa::saveSettings(ini, this);
}

// Keeps the menu check, the tool button and the help window's visibility in step.
void TMainWin::setHintShown(bool on) {
    command(Command::ShowHint)->setChecked(on);
    hintBut_->setChecked(on);
    helpWin_->setVisible(on);
}

void TMainWin::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Runs only on the first show, so the hint window appears after the main window and is not
    // reopened when the window is restored later.
    if (!firstShow_) return;
    firstShow_ = false;
    if (command(Command::ShowHint)->isChecked()) setHintShown(true);
}

void TMainWin::closeEvent(QCloseEvent* event) {
    // If the save question is cancelled, or a chosen save fails, the window stays open and nothing
    // is written.
    if (!askToSave()) {
        event->ignore();
        return;
    }
    stopBlink();
    writeSettings();
    helpWin_->hide();
    event->accept();
}

// ---- painting

void TMainWin::drawPicture(corvessa::Canvas& canvas, int width, int height) const {
    switch (ws_.view()) {
        case WorkspaceView::Busy:
            // While busy, the area is plain white.
            canvas.fillRect({0, 0, width, height}, corvessa::colors::White);
            break;
        case WorkspaceView::Table:
            paintTableView(canvas, ws_.table(), ws_.cursor(), units_, width, height, cursorShown_);
            break;
        case WorkspaceView::AndCircuit:
        case WorkspaceView::NandCircuit: {
            corvessa::MiniView v;
            v.unit = units_.u;
            v.scroll = ws_.circuitScroll();
            v.equationScroll = ws_.equationScroll();
            v.visibleHeight = height;
            v.area = {0, 0, width, height};
            if (ws_.view() == WorkspaceView::AndCircuit)
                corvessa::PaintCirc(canvas, corvessa::MiniHost::Workspace, ws_.circuit(), v);
            else
                corvessa::PaintNCirc(canvas, corvessa::MiniHost::Workspace, ws_.circuit(), v);
            break;
        }
    }
}

// The image is at least 1×1 even when the area has no size yet, but drawing uses the real size.
QImage TMainWin::picture() const {
    corvessa::ImageCanvas image(std::max(1, area_->width()), std::max(1, area_->height()));
    drawPicture(image.canvas(), area_->width(), area_->height());
    return image.finish();
}

void TMainWin::paintPicture(QPainter& painter) const {
    QImage image = picture();
    // progress_ is non-empty only while paintWholeTable is running; its percentage is drawn over
    // the picture.
    if (!progress_.isEmpty()) {
        QPainter p(&image);
        QFont f("Liberation Serif");
        f.setPixelSize(28);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::red);
        p.drawText(image.rect(), Qt::AlignCenter, progress_);
    }
    painter.drawImage(0, 0, image);
}

QImage TMainWin::wholeCircuitPicture() const {
    corvessa::MeasuringCanvas metrics;
    const corvessa::MiniCircuit circuit = ws_.circuit();
    const PictureSize size = wholeCircuitSize(metrics.canvas(), circuit, units_);
    // A QImage of that size is allocated first as a test. A null one means the size cannot be
    // allocated, and an empty result makes the callers show kImageTooLarge.
    QImage test(std::max(1, size.width), std::max(1, size.height), QImage::Format_RGB32);
    if (test.isNull()) return {};
    corvessa::ImageCanvas image(std::max(1, size.width), std::max(1, size.height));
    paintWholeCircuit(
        image.canvas(),
        ws_.view() == WorkspaceView::NandCircuit ? corvessa::MiniForm::NandNand : corvessa::MiniForm::AndOr,
        circuit, units_);
    return image.finish();
}

QImage TMainWin::completeOutputPicture() {
    switch (ws_.view()) {
        case WorkspaceView::Table: {
            const PictureSize size = wholeTableSize(ws_.table(), units_);
            QImage test(std::max(1, size.width), std::max(1, size.height), QImage::Format_RGB32);
            if (test.isNull()) return {};
            corvessa::ImageCanvas image(std::max(1, size.width), std::max(1, size.height));
            // repaint() paints at once, so each percentage appears while the long table paint is
            // still running in this call.
            paintWholeTable(image.canvas(), ws_.table(), units_, [this](int percent) {
                progress_ = QString("%1 %").arg(percent);
                area_->repaint();
            });
            // The progress text is cleared and a normal update queued, so the next paint no longer
            // shows a percentage.
            progress_.clear();
            area_->update();
            return image.finish();
        }
        case WorkspaceView::AndCircuit:
        case WorkspaceView::NandCircuit:
            return wholeCircuitPicture();
        // The busy view returns a null image; print and copy then stay silent instead of reporting
        // a size error.
        case WorkspaceView::Busy:
            break;
    }
    return {};
}

// ---- state shown

void TMainWin::updateCaption() {
    setWindowTitle(qs(ws_.caption()));
}

// Enables and checks both the menu actions and the matching tool buttons, so the two always agree.
void TMainWin::updateCommands() {
    const bool circuits = ws_.circuitsEnabled();
    commands_.setEnabled(Command::ShowAndCircuit, circuits);
    commands_.setEnabled(Command::ShowNandCircuit, circuits);
    circBut_->setEnabled(circuits);
    circNBut_->setEnabled(circuits);
    commands_.setEnabled(Command::EnterFunction, ws_.enterEquationEnabled());
    commands_.setEnabled(Command::ListSaved, ws_.listSavedEnabled());
    commands_.setEnabled(Command::ListMinimised, ws_.listMinimisedEnabled());
    for (const auto& [fill, action] : fills_) action->setEnabled(ws_.fillsEnabled());
    const WorkspaceView v = ws_.view();
    command(Command::ShowTruthTable)->setChecked(v == WorkspaceView::Table);
    command(Command::ShowAndCircuit)->setChecked(v == WorkspaceView::AndCircuit);
    command(Command::ShowNandCircuit)->setChecked(v == WorkspaceView::NandCircuit);
    truthBut_->setChecked(v == WorkspaceView::Table);
    circBut_->setChecked(v == WorkspaceView::AndCircuit);
    circNBut_->setChecked(v == WorkspaceView::NandCircuit);
    modified_->setText(ws_.table().modified ? "Modified" : "");
    updateCaption();
}

void TMainWin::updateScrollBars() {
    // While this flag is set, the scroll bars' valueChanged handlers return without touching ws_.
    updatingBars_ = true;
    switch (ws_.view()) {
        case WorkspaceView::Table:
            vertical_->setRange(0, ws_.cursor().scrollMax());
            vertical_->setPageStep(8);
            vertical_->setValue(ws_.cursor().top());
            vertical_->setEnabled(ws_.cursor().scrollMax() > 0);
            break;
        case WorkspaceView::AndCircuit:
        case WorkspaceView::NandCircuit: {
            const int range =
                circuitScrollRange(ws_.termsOfOutput(ws_.shownOutput()), units_.u, area_->height());
            vertical_->setRange(0, range);
            vertical_->setPageStep(4);
            // The circuit scroll is clamped to the new range before the bar takes it. If the range
            // shrinks to 3 while the scroll was 5, both become 3.
            ws_.setCircuitScroll(std::min(ws_.circuitScroll(), range));
            vertical_->setValue(ws_.circuitScroll());
            vertical_->setEnabled(true);
            corvessa::MeasuringCanvas metrics;
            corvessa::MiniView v;
            v.unit = units_.u;
            // The equation bar's range comes from measuring the whole circuit. It is enabled only
            // when the equation is wider than its space.
            const int equation = corvessa::measureMiniCircuit(metrics.canvas(), corvessa::MiniHost::Workspace,
                                                              ws_.circuit(), v)
                                     .equationScrollRange;
            equationBar_->setRange(0, equation);
            equationBar_->setPageStep(8);
            equationBar_->setValue(ws_.equationScroll());
            equationBar_->setEnabled(equation > 0);
            break;
        }
        case WorkspaceView::Busy:
            // Only the vertical bar is disabled; the equation bar and its panel keep their state.
            vertical_->setEnabled(false);
            break;
    }
    updatingBars_ = false;
}

void TMainWin::setView(WorkspaceView view) {
    switch (view) {
        case WorkspaceView::Table:
            ws_.showTable();
            equationPanel_->hide();
            tabs_->hide();
            startBlink();
            break;
        case WorkspaceView::AndCircuit:
        case WorkspaceView::NandCircuit:
            // If the workspace refuses the circuit view, nothing else changes: bars, commands and
            // picture stay as they were.
            if (!ws_.showCircuit(view == WorkspaceView::NandCircuit)) return;
            stopBlink();
            equationPanel_->show();
            tabs_->show();
            break;
        case WorkspaceView::Busy:
            // Busy hides the tab bar but leaves the equation panel as it was.
            ws_.showBusy();
            stopBlink();
            tabs_->hide();
            break;
    }
    updateScrollBars();
    updateCommands();
    area_->update();
}

void TMainWin::rebuildTabs() {
    // Rebuilding under the flag keeps the tab changes from calling selectOutputTab, so the
    // workspace's selected output is not changed here.
    updatingBars_ = true;
    while (tabs_->count() > 0) tabs_->removeTab(0);
    for (const std::string& caption : ws_.tabCaptions()) tabs_->addTab(qs(caption));
    if (tabs_->count() > 0) tabs_->setCurrentIndex(0);
    updatingBars_ = false;
}

void TMainWin::showResultViews() {
    rebuildTabs();
    setView(WorkspaceView::AndCircuit);
}

// The workspace is told first. The tab is moved under the flag only when it differs, so the tab
// bar's own signal does not call this again.
void TMainWin::selectOutputTab(int index) {
    ws_.selectOutput(index);
    if (tabs_->currentIndex() != index) {
        updatingBars_ = true;
        tabs_->setCurrentIndex(index);
        updatingBars_ = false;
    }
    updateScrollBars();
    area_->update();
}

void TMainWin::afterTableChange() {
    updateScrollBars();
    updateCommands();
    area_->update();
}

// ---- the cursor

void TMainWin::startBlink() {
    cursorShown_ = true;
    blinkTimer_->start();
}

void TMainWin::stopBlink() {
    blinkTimer_->stop();
    cursorShown_ = false;
    area_->update();
}

void TMainWin::blink() {
    // The frame blinks while the window is the active one and stays hidden otherwise.
    const bool on = ws_.view() == WorkspaceView::Table && isActiveWindow() && !cursorShown_;
    if (on == cursorShown_) return;
    cursorShown_ = on;
    area_->update();
}

void TMainWin::viewResized() {
    strip_->setFixedWidth(area_->width());
    // The visible line count follows the new height, and the scroll range with it.
    ws_.setVisibleLines(visibleTableLines(area_->height(), units_));
    updateScrollBars();
}

void TMainWin::viewKey(QKeyEvent* event) {
    const bool hadResult = ws_.hasResult();
    // A key the workspace does not take causes no repaint. Commands are refreshed only when a
    // result appeared or went away.
    if (!ws_.key(corvessa::toKeyEvent(event))) return;
    cursorShown_ = true;
    if (hadResult != ws_.hasResult()) updateCommands();
    modified_->setText(ws_.table().modified ? "Modified" : "");
    updateScrollBars();
    area_->update();
}

void TMainWin::viewClick(QMouseEvent* event) {
    // Only left clicks in table view move the cursor, and the blink restarts so the frame shows at
    // once.
    if (event->button() != Qt::LeftButton || ws_.view() != WorkspaceView::Table) return;
    const QPoint p = event->position().toPoint();
    ws_.click({p.x(), p.y()}, units_);
    startBlink();
    area_->update();
}

// ---- commands

bool TMainWin::askToSave() {
    // "Yes" continues only if the save succeeds; a cancelled Save As or a failed save stops the
    // caller. "No" continues without saving.
    if (!ws_.asksToSave()) return true;
    const int answer = corvessa::askYesNoCancel(this, kSaveQuestion);
    if (answer == QMessageBox::Cancel) return false;
    return answer == QMessageBox::Yes ? mnSaveClick() : true;
}

void TMainWin::mnNewClick() {
    if (!askToSave()) return;
    ws_.newTable();
    // A new table makes Modify Variables available again.
    commands_.setEnabled(Command::ModifyVariables, true);
    setView(WorkspaceView::Table);
}

void TMainWin::openPath(const QString& path) {
    stopBlink();
    // The busy view stays up while the file loads. The truth-table note is shown before the load,
    // and any error only after the table view is back.
    setView(WorkspaceView::Busy);
    if (openKind(path.toStdString()) == OpenKind::TruthTable) corvessa::showInformation(this, kTrtImportNote);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string message = ws_.open(path.toStdString());
    QApplication::restoreOverrideCursor();
    setView(WorkspaceView::Table);
    if (!message.empty()) corvessa::showError(this, message);
    area_->setFocus();
}

void TMainWin::mnOpenClick() {
    if (!askToSave()) return;
    const QString path = corvessa::chooseOpenFile(this, kOpenFilter, "PLA");
    if (path.isEmpty()) return;
    openPath(path);
}

void TMainWin::openDocument(const QString& path) {
    // A .TQV file holds the terms of "Enter Boolean Function ...": that dialog opens with them, on
    // the truth table it works on.
    if (QFileInfo(path).suffix().compare("TQV", Qt::CaseInsensitive) == 0) {
        setView(WorkspaceView::Table);
        mnEnterFunctionClick(path);
        return;
    }
    if (!askToSave()) return;
    openPath(path);
}

bool TMainWin::mnSaveClick() {
    // A table with no file name goes to Save As instead. After a save attempt, updateCommands
    // refreshes the caption and the Modified label.
    if (ws_.table().fileName.empty()) return mnSaveAsClick();
    const std::string error = ws_.save();
    updateCommands();
    if (!error.empty()) {
        corvessa::showError(this, error);
        return false;
    }
    return true;
}

bool TMainWin::mnSaveAsClick() {
    const std::string& name = ws_.table().fileName;
    // The file dialog suggests the current file name, or "*.PLA" for a table not yet saved.
    const QString path =
        corvessa::chooseSaveFile(this, kSaveFilter, "PLA", name.empty() ? "*.PLA" : qs(name));
    if (path.isEmpty()) return false;
    const std::string error = ws_.saveAs(path.toStdString());
    updateCommands();
    if (!error.empty()) {
        corvessa::showError(this, error);
        return false;
    }
    return true;
}

void TMainWin::mnPrintClick() {
    const QImage image = completeOutputPicture();
    if (image.isNull()) {
        if (ws_.view() != WorkspaceView::Busy) corvessa::showError(this, kImageTooLarge);
        return;
    }
    corvessa::PrintBmp(this, image, windowTitle());
}

void TMainWin::mnPrinterSetupClick() {
    QPageSetupDialog dialog(printer_.get(), this);
    dialog.exec();
}

void TMainWin::mnCopyBitmapClick() {
    const QImage image = completeOutputPicture();
    if (image.isNull()) {
        if (ws_.view() != WorkspaceView::Busy) corvessa::showError(this, kImageTooLarge);
        return;
    }
    corvessa::StoreBMPClip(image);
}

void TMainWin::mnCopyTextClick() {
    QApplication::clipboard()->setText(qs(multiPlaText(ws_.table())));
}

void TMainWin::mnCopyDisplayClick() {
    const QImage image = picture();
    // The strip's height is cut off the top of the current picture, and the copy is at least one
    // pixel high.
    corvessa::StoreBMPClip(
        image.copy(0, kStripHeight, image.width(), std::max(1, image.height() - kStripHeight)));
}

void TMainWin::mnEnterFunctionClick(const QString& tqvFile) {
    // Does nothing when the workspace does not allow equation entry, or when the save question is
    // cancelled.
    if (!ws_.enterEquationEnabled()) return;
    if (!askToSave()) return;
    ws_.table().modified = false;
    stopBlink();
    TEquWin dialog(this);
    // A zero-delay single shot runs inside the dialog's exec loop, so the file loads once the
    // dialog is open and any error box sits over it.
    if (!tqvFile.isEmpty()) QTimer::singleShot(0, &dialog, [&dialog, tqvFile] { dialog.OpenFile(tqvFile); });
    if (dialog.exec() == QDialog::Accepted) {
        ws_.applyEquation(dialog.result().inputs, dialog.result().values);
    }
    setView(WorkspaceView::Table);
    area_->setFocus();
}

void TMainWin::mnShowTruthClick() {
    setView(WorkspaceView::Table);
    area_->setFocus();
}

void TMainWin::mnShowCircuitClick(bool nand) {
    if (!ws_.circuitsEnabled()) {
        updateCommands();  // a button of a group stays up when its view cannot be shown
        return;
    }
    setView(nand ? WorkspaceView::NandCircuit : WorkspaceView::AndCircuit);
}

void TMainWin::mnMinEspClick() {
    stopBlink();
    // Processing events here lets the cursor's removal paint before the plan is built.
    QApplication::processEvents();
    MinimiserRun run;
    MinimisePlan plan = run.plan(ws_.table());
    switch (plan.kind) {
        // Three outcomes end without a minimiser run: no highs and a constant result go straight
        // to the circuit views, and a failed save only shows its messages.
        case MinimisePlan::Kind::NoHighs:
            corvessa::showInformation(this, kNoHighsMessage);
            ws_.setResult(plan.result);
            showResultViews();
            return;
        case MinimisePlan::Kind::Constant:
            ws_.setResult(plan.result);
            showResultViews();
            return;
        case MinimisePlan::Kind::SaveFailed:
            for (const std::string& m : plan.messages) corvessa::showError(this, m);
            if (ws_.view() == WorkspaceView::Table) startBlink();
            updateCommands();
            return;
        case MinimisePlan::Kind::Run:
            break;
    }

    // The window shows busy, puts up the status dialog and lets it paint, then disables itself for
    // the whole run. The tabs are emptied under the flag so no output is selected while they are
    // removed.
    setView(WorkspaceView::Busy);
    status_ = new TStatusDlg(this);
    status_->setCountdown(
        QString::fromStdString(corvessa::countdownText(corvessa::minimiser::kRunTexts, settings_.timeOut)));
    status_->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QThread::msleep(10);
    QApplication::processEvents();
    setEnabled(false);
    updatingBars_ = true;
    while (tabs_->count() > 0) tabs_->removeTab(0);
    updatingBars_ = false;

    // The run calls back with countdown text, which reaches the status dialog while it still
    // exists.
    const corvessa::RunOutcome outcome = run.run(plan, settings_.timeOut, [this](const QString& text) {
        if (status_) status_->setCountdown(text);
    });

    setEnabled(true);
    delete status_;
    QApplication::processEvents();
    QApplication::restoreOverrideCursor();

    // With a result the circuit views open; without one the table returns. Any messages appear
    // after the view has changed.
    const MinimiseFinish finish = run.finish(ws_.table(), plan, outcome);
    if (finish.result) {
        ws_.setResult(*finish.result);
        showResultViews();
    } else {
        setView(WorkspaceView::Table);
    }
    for (const std::string& m : finish.messages) corvessa::showError(this, m);
    updateCommands();
    area_->setFocus();
}

void TMainWin::mnListClick(int tag) {
    const std::string& name = ws_.table().fileName;
    if (name.empty()) return;
    // Tag 2 lists the minimised file derived from the table's file name; any other tag lists the
    // saved file itself. An unsaved table lists nothing.
    const QString path = qs(tag == 2 ? minimisedFilePath(name) : name);
    const bool started =
        textEditorHook() ? textEditorHook()(path) : QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (!started)
        corvessa::showError(this, "No text editor could be started to list " + path.toStdString() + ".");
}

void TMainWin::mnVariablesClick() {
    if (!askToSave()) return;
    TAltVarQDlg dialog(this);
    dialog.setTable(ws_.table());
    if (dialog.exec() != QDialog::Accepted) return;
    // Counts and names are applied only when the dialog is accepted, and the table view is shown
    // again afterwards.
    ws_.applyVariables(dialog.inputCount(), dialog.outputCount(), dialog.inputNames(), dialog.outputNames());
    setView(WorkspaceView::Table);
    area_->setFocus();
}

void TMainWin::mnTimeOutValClick() {
    QInputDialog dialog(this);
    dialog.setWindowTitle(kTimeOutTitle);
    dialog.setLabelText(kTimeOutPrompt);
    dialog.setTextValue(QString::number(settings_.timeOut));
    if (dialog.exec() != QDialog::Accepted) return;
    // The parsed value stays in settings_ and is used by the next minimiser run.
    settings_.timeOut = parseTimeOut(dialog.textValue().toStdString());
}

void TMainWin::mnFillClick(MultiFill fill) {
    if (!ws_.fillsEnabled()) return;
    // A modified table asks before its outputs are overwritten, and "No" leaves it untouched.
    if (ws_.table().modified && !corvessa::askYesNo(this, kModifyOutputsQuestion)) return;
    ws_.fill(fill, random_);
    startBlink();
    afterTableChange();
}

}  // namespace stellune

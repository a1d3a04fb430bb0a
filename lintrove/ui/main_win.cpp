/*
 * Builds the wiring editor's main window: menus, tool bar, scroll bars, status labels, the drawing
 * area and the wiring-check window, all around one WireDocument and the WiringEditor that edits
 * it. DiagramArea forwards mouse and key input to TMainWin, which passes it to the editor, or to
 * the BoardTester while the board is being tested. Each editor call returns an EditOutcome that
 * handle() acts on. When that outcome asks for a dialog, handle() shows it modally and feeds the
 * answer back to the editor as the next outcome. Painting always redraws the whole area from
 * windowPicture(), which layers the diagram, the editor overlay, the wiring findings and the
 * tester overlay.
 */
#include "lintrove/ui/main_win.h"

#include "common/ui/editor_events.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/help_win.h"
#include "common/ui/messages.h"
#include "common/ui/picture_helpers.h"
#include "common/ui/refusal.h"
#include "common/ui/settings.h"
#include "common/ui/shared_pictures.h"
#include "common/ui/window_geometry.h"
#include "lintrove/ui/dialogs.h"
#include "lintrove/ui/pictures.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace lintrove {

namespace {

// How long, in milliseconds, a hit item keeps its outline before handle()'s timer clears it.
constexpr int kFlashMs = 100;

QString qs(const std::string& s) {
    return corvessa::fromModelText(s);
}

// Maps a scale to its menu command by counting from ScaleTiny by the scale's index. An unknown
// scale, whose index is negative, falls back to the ScaleTiny command instead of a value before
// it.
Command scaleCommand(int scale) {
    return static_cast<Command>(static_cast<int>(Command::ScaleTiny) + std::max(0, scaleIndex(scale)));
}

}  // namespace

// ---- the drawing area

DiagramArea::DiagramArea(TMainWin* main) : QWidget(main), main_(main) {
    setObjectName("DiagramArea");
    // Strong focus lets the area receive the key presses that keyPressEvent hands on to
    // keyFromArea.
    setFocusPolicy(Qt::StrongFocus);
    // Tracking is on so mouseMoveEvent reaches the editor even with no button held.
    setMouseTracking(true);
    setMinimumSize(100, 80);
}

void DiagramArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The whole picture is rebuilt on every paint, so any change only needs an update() call to
    // show.
    p.drawImage(0, 0, main_->windowPicture());
}

void DiagramArea::mousePressEvent(QMouseEvent* event) {
    setFocus();
    // The next click clears the information panel.
    corvessa::showStatusText(main_->infoPanel(), QString());
    // A right click only opens the popup menu and never reaches the editor or the tester.
    if (event->button() == Qt::RightButton) {
        main_->popupMenu()->popup(event->globalPosition().toPoint());
        return;
    }
    // While testing, only left clicks go to the tester and other buttons do nothing. The editor
    // sees no press at all.
    if (main_->testingBoard()) {
        if (event->button() == Qt::LeftButton) main_->testClick(corvessa::toMouseEvent(event).point);
        return;
    }
    main_->handle(main_->editor().press(corvessa::toMouseEvent(event)));
}

void DiagramArea::mouseMoveEvent(QMouseEvent* event) {
    // Moves and releases are dropped while testing, so the editor never sees half of a drag.
    if (main_->testingBoard()) return;
    main_->handle(main_->editor().move(corvessa::toMouseEvent(event)));
}

void DiagramArea::mouseReleaseEvent(QMouseEvent* event) {
    if (main_->testingBoard()) return;
    main_->handle(main_->editor().release(corvessa::toMouseEvent(event)));
}

void DiagramArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (main_->testingBoard()) {
        main_->testClick(corvessa::toMouseEvent(event).point);
        return;
    }
    // A left double click reaches the editor as a press built with toMouseEvent's second argument
    // set to true. In test mode it is one more tester click.
    main_->handle(main_->editor().press(corvessa::toMouseEvent(event, true)));
}

void DiagramArea::keyPressEvent(QKeyEvent* event) {
    main_->keyFromArea(event);
}

// ---- the window

TMainWin::TMainWin(QWidget* parent)
    : QMainWindow(parent), editor_(doc_), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName("MainWin");
    // The document gets a fresh diagram before anything reads it. The editor is given the
    // measuring canvas so it can size text and items.
    doc_.newDiagram();
    editor_.setMetrics(&metrics_.canvas());

    auto* central = new QWidget;
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    area_ = new DiagramArea(this);
    hbar_ = new QScrollBar(Qt::Horizontal);
    vbar_ = new QScrollBar(Qt::Vertical);
    // The horizontal bar runs 0..200 and the vertical 0..20. Their values become the view's scroll
    // offsets directly, without conversion.
    hbar_->setRange(0, 200);
    hbar_->setPageStep(10);
    vbar_->setRange(0, 20);
    vbar_->setPageStep(5);
    // The bars never take focus, so keys keep going to the drawing area.
    for (QScrollBar* bar : {hbar_, vbar_}) bar->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(area_, 0, 0);
    grid->addWidget(vbar_, 0, 1);
    grid->addWidget(hbar_, 1, 0);
    setCentralWidget(central);
    connect(hbar_, &QScrollBar::valueChanged, this, [this](int v) {
        editor_.view().scrollX = v;
        area_->update();
    });
    connect(vbar_, &QScrollBar::valueChanged, this, [this](int v) {
        editor_.view().scrollY = v;
        area_->update();
    });

    modifiedLabel_ = new QLabel;
    modifiedLabel_->setMinimumWidth(90);
    infoLabel_ = new QLabel;
    statusBar()->addWidget(modifiedLabel_);
    statusBar()->addWidget(infoLabel_, 1);

    // The forms created at start, in their order.
    selCompDlg_ = new TSelCompDLG(this);
    // The dialogs are built once here and reused for every request in showRequest.
    selChipDlg_ = new TSelChipDLG(this);
    strgInDlg_ = new TStrgInDlg(this);
    helpWin_ = new corvessa::THelpWin(this);
    helpWin_->setPictureLoader(resourcePicture);
    helpWin_->setTopicTable(lintroveHintTopics());
    helpWin_->setMainWindow(this);
    // When the help window is closed by its own frame, this unchecks "Show Hint" to keep menu and
    // window in step.
    connect(helpWin_, &corvessa::THelpWin::closed, this, [this] { setHintShown(false); });

    buildMenus();
    buildToolBar();
    popup_ = new QMenu(this);
    // The popup's only entry cancels whatever the editor is in the middle of, such as a wire being
    // drawn.
    commands_.add(Command::EndConnector, popup_, "&End Connector - ESC", this,
                  [this] { handle(editor_.cancel()); });

    // readSettings must follow buildMenus because it sets the checked state of menu commands.
    // documentChanged then fills in the title, the labels and the enabled states.
    readSettings();
    chooseTool(Tool::Select);
    documentChanged();
}

TMainWin::~TMainWin() = default;

void TMainWin::buildMenus() {
    // Registers a command with this window as owner, so it can later be found again with
    // command(id).
    auto add = [this](Command id, QMenu* menu, const QString& caption, std::function<void()> slot,
                      const QKeySequence& key = {}) {
        return commands_.add(id, menu, caption, this, slot, key);
    };
    QMenu* file = menuBar()->addMenu("&File");
    add(Command::New, file, "&New...", [this] { mnNewClick(); });
    add(Command::Open, file, "&Open...", [this] { mnOpenClick(); });
    add(
        Command::Save, file, "&Save", [this] { mnSaveClick(); }, QKeySequence("Ctrl+S"));
    add(Command::SaveAs, file, "Save &As...", [this] { mnSaveAsClick(); });
    file->addSeparator();
    add(Command::Print, file, "&Print...", [this] { mnPrintClick(); });
    add(Command::PrinterSetup, file, "Printer Se&tup", [this] { mnPrinterSetupClick(); });
    file->addSeparator();
    add(Command::Exit, file, "E&xit", [this] { close(); });

    QMenu* edit = menuBar()->addMenu("&Edit");
    add(
        Command::Undo, edit, "&Undo last Change", [this] { mnUndoClick(); }, QKeySequence("Ctrl+Z"));
    add(
        Command::Redraw, edit, "&Redraw", [this] { area_->update(); }, QKeySequence("Ctrl+R"));
    edit->addSeparator();
    add(
        Command::CopyBitmap, edit, "&Copy Circuit as Bitmap", [this] { mnCopyBitmapClick(); },
        QKeySequence("Ctrl+C"));
    add(Command::CopyMetafile, edit, "&Copy Circuit as &Metafile", [this] { mnCopyMetafileClick(); });

    QMenu* scaleMenu = menuBar()->addMenu("&Scale");
    scaleGroup_ = new QActionGroup(this);
    const char* captions[5] = {"&Tiny", "&Small", "&Normal", "&Large", "&Huge"};
    // The five scale entries take F1..F5 in kScales order. The exclusive action group keeps
    // exactly one checked, starting with the normal scale.
    for (int i = 0; i < 5; ++i) {
        const int s = kScales[static_cast<std::size_t>(i)];
        QAction* a = add(
            scaleCommand(s), scaleMenu, captions[i], [this, s] { setScale(s); },
            QKeySequence(Qt::Key_F1 + i));
        a->setCheckable(true);
        a->setChecked(s == kNormalScale);
        scaleGroup_->addAction(a);
    }

    QMenu* options = menuBar()->addMenu("&Options");
    QAction* grid = add(Command::DrawGrid, options, "Draw &Grid Lines",
                        [this] { setGrid(command(Command::DrawGrid)->isChecked()); });
    grid->setCheckable(true);
    // The grid starts on, but readSettings replaces this with the saved choice.
    grid->setChecked(true);
    QAction* internal = add(
        Command::DrawInternal, options, "Draw &Internal Schematics",
        [this] { setInternal(command(Command::DrawInternal)->isChecked()); }, QKeySequence("Ctrl+I"));
    internal->setCheckable(true);
    options->addSeparator();
    // This entry has no action of its own. Its checked state is read only by writeSettings as the
    // saved "show help" flag.
    QAction* atStart = add(Command::ShowHintAtStart, options, "Show Hint &Window at Start", [] {});
    atStart->setCheckable(true);
    atStart->setChecked(true);

    QMenu* board = menuBar()->addMenu("&Board");
    add(
        Command::CheckWiring, board, "&Check Wiring", [this] { mnCheckWiringClick(); },
        QKeySequence("Ctrl+K"));
    QAction* test = add(
        Command::TestBoard, board, "&Test Board",
        [this] { setTestBoard(command(Command::TestBoard)->isChecked()); }, QKeySequence("Ctrl+T"));
    test->setCheckable(true);

    QMenu* help = menuBar()->addMenu("&Help");
    add(Command::HelpContents, help, "&Contents",
        [this] { corvessa::openHelpContents(this, "Lintrove.hlp"); });
    QAction* hint = add(Command::ShowHint, help, "Show &Hint",
                        [this] { setHintShown(command(Command::ShowHint)->isChecked()); });
    hint->setCheckable(true);
    hint->setChecked(true);
    help->addSeparator();
    add(Command::About, help, "&About...", [this] {
        corvessa::showInformation(this,
                                  "Wiring Diagram\rThe Wiring Diagram editor\r\rLays out the wiring of small "
                                  "digital circuits on a board: chips, components, terminals and wires.");
    });

    // Opening File or Edit refreshes which copy, print and undo commands are enabled.
    for (QMenu* m : {file, edit}) connect(m, &QMenu::aboutToShow, this, &TMainWin::updateMenus);
}

void TMainWin::buildToolBar() {
    QToolBar* bar = addToolBar("Tools");
    bar->setObjectName("ToolBar");
    bar->setMovable(false);
    bar->setIconSize(QSize(24, 24));
    // Tool buttons share an exclusive group whose ids are the Tool values. The undo, delete and
    // zoom buttons made by button() stay outside the group and are never checkable.
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    auto button = [this, bar](const QString& picture, const QString& hint) {
        auto* b = new QToolButton;
        b->setIcon(resourcePicture(picture));
        b->setIconSize(QSize(24, 24));
        b->setFixedSize(40, 40);
        b->setToolTip(hint);
        b->setFocusPolicy(Qt::NoFocus);
        bar->addWidget(b);
        return b;
    };
    auto tool = [&](Tool t, const QString& picture, const QString& hint) {
        QToolButton* b = button(picture, hint);
        b->setCheckable(true);
        group->addButton(b, static_cast<int>(t));
        toolButtons_[t] = b;
    };
    tool(Tool::Select, "TOOLSELECT", "Select Circuit Items");
    undoBut_ = button("TOOLUNDO", "Undo Last Change");
    deleteBut_ = button("TOOLDELETE", "Deletes Placed Items");
    zoomInBut_ = button("TOOLZOOMIN", "Zooms to Larger Size");
    zoomOutBut_ = button("TOOLZOOMOUT", "Zooms to Smaller Size");
    bar->addSeparator();
    tool(Tool::Move, "TOOLMOVE", "Move Placed Items");
    tool(Tool::Wire, "TOOLWIRE", "Connect Items with Wires");
    tool(Tool::Joiner, "TOOLJOIN", "Place a Wire Joiner");
    tool(Tool::Terminal, "TOOLTERM", "Places Input/Output Terminal");
    tool(Tool::Chip, "TOOLCHIP", "Places Digital Chips");
    tool(Tool::Component, "TOOLCOMP", "Places Components");
    tool(Tool::Text, "TOOLTEXT", "Places Text");
    // A click on a tool button turns its group id back into the Tool and selects that tool.
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { chooseTool(static_cast<Tool>(id)); });
    connect(undoBut_, &QToolButton::clicked, this, &TMainWin::mnUndoClick);
    connect(deleteBut_, &QToolButton::clicked, this, &TMainWin::deleteSelection);
    connect(zoomInBut_, &QToolButton::clicked, this, &TMainWin::zoomIn);
    connect(zoomOutBut_, &QToolButton::clicked, this, &TMainWin::zoomOut);
}

QToolButton* TMainWin::toolButton(Tool tool) const {
    const auto it = toolButtons_.find(tool);
    // Returns null for a tool that has no tool bar button.
    return it == toolButtons_.end() ? nullptr : it->second;
}

QString TMainWin::modifiedText() const {
    return modifiedLabel_->text();
}

QString TMainWin::infoText() const {
    return infoLabel_->text();
}

bool TMainWin::drawGrid() const {
    // The checked state of the menu commands is the only store of the grid and internal-schematics
    // options.
    return command(Command::DrawGrid)->isChecked();
}

bool TMainWin::drawInternal() const {
    return command(Command::DrawInternal)->isChecked();
}

DrawOptions TMainWin::drawOptions() const {
    // Takes a copy of the current view and area size that one painting uses.
    DrawOptions o;
    o.view = editor_.view();
    o.width = area_->width();
    o.height = area_->height();
    o.grid = drawGrid();
    o.internal = drawInternal();
    return o;
}

// ---- settings, showing and closing

void TMainWin::readSettings() {
    settings_ = LintroveSettings::read(corvessa::loadSettings());
    command(Command::DrawGrid)->setChecked(settings_.drawGrid);
    command(Command::ShowHintAtStart)->setChecked(settings_.showHelp);
    command(Command::ShowHint)->setChecked(settings_.showHelp);
    QScreen* screen = QApplication::primaryScreen();
    // With no primary screen, a 1024x768 area at the origin is assumed. startBounds gives offsets
    // within the area, so they are added to its top-left corner.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const WindowBounds b = startBounds(area.width(), area.height(), settings_);
    corvessa::setFrameGeometry(this, QRect(area.left() + b.left, area.top() + b.top, b.width, b.height));
}

void TMainWin::writeSettings() {
    corvessa::IniFile ini = corvessa::loadSettings();
    QScreen* screen = QApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect f = frameGeometry();
    // The frame is made relative to the available area before closingBounds turns it into the
    // bounds to save, given whether the window is maximized.
    const WindowBounds b =
        closingBounds({f.left() - area.left(), f.top() - area.top(), f.width(), f.height()}, area.width(),
                      area.height(), isMaximized());
    settings_.left = b.left;
    settings_.top = b.top;
    settings_.width = b.width;
    settings_.height = b.height;
    settings_.drawGrid = drawGrid();
    // The saved help flag comes from "Show Hint Window at Start", not from whether the hint is
    // showing now.
    settings_.showHelp = command(Command::ShowHintAtStart)->isChecked();
    settings_.write(ini);
    corvessa::saveSettings(ini, this);
}

void TMainWin::setHintShown(bool on) {
    command(Command::ShowHint)->setChecked(on);
    if (on)
        helpWin_->show();
    else
        helpWin_->hide();
}

void TMainWin::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show places and opens the help window. Later shows, such as after minimizing,
    // leave it alone.
    if (!firstShow_) return;
    firstShow_ = false;
    if (command(Command::ShowHint)->isChecked()) {
        // At the bottom right of the main window.
        const QRect f = frameGeometry();
        // The help window's top-left is its size back from the frame's bottom-right. For example,
        // a frame whose right edge is 1000 and a help window 300 wide give x = 700.
        helpWin_->move(f.right() - helpWin_->width(), f.bottom() - helpWin_->height());
        setHintShown(true);
    }
}

void TMainWin::closeEvent(QCloseEvent* event) {
    // Cancelling the save prompt keeps the window open. Settings are saved only when the close
    // goes ahead.
    if (!askToSave(true)) {
        event->ignore();
        return;
    }
    writeSettings();
    helpWin_->hide();
    event->accept();
}

bool TMainWin::askToSave(bool leaving) {
    // An unmodified document never prompts.
    if (!doc_.modified()) return true;
    if (leaving) {
        const int answer = corvessa::askYesNoCancel(this, kSavePrompt);
        // When leaving, Cancel stops the close and No closes without saving. Yes closes only if
        // the save works.
        if (answer == QMessageBox::Cancel) return false;
        return answer == QMessageBox::Yes ? mnSaveClick() : true;
    }
    // A save that is not made (its name not given, or the file not written) keeps the diagram.
    return corvessa::askYesNo(this, kSavePrompt) ? mnSaveClick() : true;
}

// ---- file

void TMainWin::resetView() {
    // A new or opened diagram always starts at normal scale, scrolled to the origin, with the
    // Select tool. Choosing Select also ends any board test.
    editor_.setScale(kNormalScale);
    command(scaleCommand(kNormalScale))->setChecked(true);
    hbar_->setValue(0);
    vbar_->setValue(0);
    chooseTool(Tool::Select);
}

void TMainWin::mnNewClick() {
    if (!askToSave(false)) return;
    resetView();
    doc_.newDiagram();
    documentChanged();
}

void TMainWin::mnOpenClick() {
    if (!askToSave(false)) return;
    // An empty path means the file dialog was cancelled, and the current diagram stays.
    const QString path = corvessa::chooseOpenFile(this, kWirFilter, kWirExtension, "*.wir");
    if (path.isEmpty()) return;
    openPath(path);
}

void TMainWin::openDocument(const QString& path) {
    if (!askToSave(false)) return;
    openPath(path);
}

void TMainWin::openPath(const QString& path) {
    // The view is reset before opening, so openFile always receives the normal scale from
    // editor_.view().
    resetView();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string error = doc_.openFile(path.toStdString(), editor_.view().scale);
    // The wait cursor is restored before any error box appears. documentChanged runs even when
    // opening fails, so the window shows whatever state the document was left in.
    QApplication::restoreOverrideCursor();
    documentChanged();
    if (!error.empty()) corvessa::showError(this, error);
}

bool TMainWin::mnSaveClick() {
    const WireDocument::SaveResult r = doc_.save();
    // A document with no file name yet is saved through Save As, and that result is returned
    // instead.
    if (r.needsName) return mnSaveAsClick();
    // The caption and "Modified" label are refreshed before any error is shown, whether or not the
    // write succeeded.
    documentChanged();
    if (!r.error.empty()) {
        corvessa::showError(this, r.error);
        return false;
    }
    return true;
}

bool TMainWin::mnSaveAsClick() {
    const QString initial =
        doc_.fileName().empty() ? QString("*.wir") : QString::fromStdString(doc_.fileName());
    const QString path = corvessa::chooseSaveFile(this, kWirFilter, kWirExtension, initial);
    if (path.isEmpty()) return false;
    const std::string error = doc_.saveAs(path.toStdString());
    documentChanged();
    if (!error.empty()) {
        corvessa::showError(this, error);
        return false;
    }
    return true;
}

PictureSize TMainWin::copySize() const {
    // The measuring canvas is taken through const_cast because canvas() is not callable on a const
    // object, and this method is const.
    auto& metrics = const_cast<corvessa::MeasuringCanvas&>(metrics_).canvas();
    return pictureSize(metrics, doc_.diagram(), scale(), drawInternal());
}

QImage TMainWin::copyPicture() const {
    const PictureSize size = copySize();
    // Width and height are raised to at least 1, so an empty measurement still gives a valid 1x1
    // image.
    corvessa::ImageCanvas picture(std::max(1, size.width), std::max(1, size.height));
    drawPicture(picture.canvas(), doc_.diagram(), scale(), drawInternal(), drawGrid(), size);
    return picture.finish();
}

QByteArray TMainWin::copySvg() const {
    const PictureSize size = copySize();
    const Diagram& d = doc_.diagram();
    const int s = scale();
    const bool internal = drawInternal();
    const bool grid = drawGrid();
    // The lambda captures these locals by reference. That works because renderSvg uses it before
    // this method returns.
    return corvessa::renderSvg(
        std::max(1, size.width), std::max(1, size.height),
        [&](corvessa::Canvas& c) { drawPicture(c, d, s, internal, grid, size); }, kAppCaption);
}

void TMainWin::printOn(QPrinter& printer) const {
    const QImage picture = copyPicture();
    // A full-page printer makes device pixel 0 the paper's edge. The picture is placed by
    // printPlacement from the paper width and the picture's own size.
    printer.setFullPage(true);
    QPainter painter;
    // If painting on the printer cannot start, nothing is printed and no message appears.
    if (!painter.begin(&printer)) return;
    const int pageWidth = printer.paperRect(QPrinter::DevicePixel).toRect().width();
    const corvessa::Rect r = printPlacement(pageWidth, picture.width(), picture.height());
    painter.drawImage(QRect(r.left, r.top, r.width(), r.height()), picture);
    painter.end();
}

void TMainWin::mnPrintClick() {
    // Enabled states are refreshed here because a shortcut can run this command without its menu
    // ever opening.
    updateMenus();
    if (!command(Command::Print)->isEnabled()) return;
    QPrintDialog dialog(printer_.get(), this);
    if (dialog.exec() == QDialog::Accepted) printOn(*printer_);
}

void TMainWin::mnPrinterSetupClick() {
    QPageSetupDialog dialog(printer_.get(), this);
    dialog.exec();
}

// ---- edit

void TMainWin::mnUndoClick() {
    handle(editor_.undo());
}

void TMainWin::mnCopyBitmapClick() {
    updateMenus();
    // Ctrl+C can arrive without the Edit menu opening, so the enabled state is refreshed before it
    // is trusted.
    if (command(Command::CopyBitmap)->isEnabled()) corvessa::StoreBMPClip(copyPicture());
}

void TMainWin::mnCopyMetafileClick() {
    updateMenus();
    // The metafile copy puts the SVG on the clipboard together with a bitmap of the same picture.
    if (command(Command::CopyMetafile)->isEnabled()) corvessa::storeSvgClip(copySvg(), copyPicture());
}

void TMainWin::updateMenus() {
    const PictureSize size = copySize();
    // Copying and printing depend on the diagram and its measured size at the current scale and
    // internal-drawing choice.
    const bool copy = canCopyPicture(doc_.diagram(), size.width, size.height);
    commands_.setEnabled(Command::CopyBitmap, copy);
    commands_.setEnabled(Command::CopyMetafile, copy);
    commands_.setEnabled(Command::Print, canPrintPicture(doc_.diagram(), size.width, size.height));
    commands_.setEnabled(Command::Undo, editor_.canUndo());
}

// ---- scale, options, tools

void TMainWin::setScale(int s) {
    editor_.setScale(s);
    // The checked scale entry follows the scale the editor actually took, which is read back
    // through scale(), not the value asked for.
    command(scaleCommand(scale()))->setChecked(true);
    area_->update();
}

void TMainWin::zoomIn() {
    // The namespace-qualified call reaches the free function that picks the next scale, not this
    // member.
    setScale(lintrove::zoomIn(scale()));
}

void TMainWin::zoomOut() {
    setScale(lintrove::zoomOut(scale()));
}

void TMainWin::setGrid(bool on) {
    command(Command::DrawGrid)->setChecked(on);
    area_->update();
}

void TMainWin::setInternal(bool on) {
    command(Command::DrawInternal)->setChecked(on);
    area_->update();
}

void TMainWin::chooseTool(Tool tool) {
    // Choosing any tool first leaves board-test mode and clears the information text.
    setTestBoard(false);
    if (QToolButton* b = toolButton(tool)) b->setChecked(true);
    area_->setCursor(toolCursor(tool));
    corvessa::showStatusText(infoLabel_, QString());
    handle(editor_.setTool(tool));
}

void TMainWin::deleteSelection() {
    if (editor_.canDelete()) handle(editor_.deleteSelection());
}

void TMainWin::keyFromArea(QKeyEvent* event) {
    const int key = event->key();
    const bool keypad = (event->modifiers() & Qt::KeypadModifier) != 0;
    // Keypad 8 moves the chip row by -1 and keypad 2 by +1. Digits from the main keyboard fall
    // through to QMainWindow.
    if (keypad && key == Qt::Key_8) {
        handle(editor_.moveChipRow(-1));
    } else if (keypad && key == Qt::Key_2) {
        handle(editor_.moveChipRow(1));
    } else if (key == Qt::Key_Shift || key == Qt::Key_Space) {
        chooseTool(Tool::Select);
    } else if (key == Qt::Key_I && !(event->modifiers() & Qt::ControlModifier)) {
        setInternal(!drawInternal());
    } else if (key == Qt::Key_Escape || key == Qt::Key_Delete) {
        handle(editor_.key(corvessa::toKeyEvent(event)));
    } else {
        QMainWindow::keyPressEvent(event);
    }
}

// ---- outcomes

void TMainWin::syncButtons() {
    // The delete button, undo button and Undo command are re-read from the editor after every
    // outcome.
    deleteBut_->setEnabled(editor_.canDelete());
    undoBut_->setEnabled(editor_.canUndo());
    commands_.setEnabled(Command::Undo, editor_.canUndo());
}

void TMainWin::documentChanged() {
    // The board changed: the findings shown no longer hold, and a test starts over.
    showFindings_ = false;
    if (findingsList_) findingsList_->clear();
    if (checkWin_) checkWin_->hide();
    // A running test restarts on the new board. When no test is running, no tester is created.
    if (tester_) tester_ = std::make_unique<BoardTester>(doc_.diagram());
    setWindowTitle(qs(doc_.caption()));
    modifiedLabel_->setText(doc_.modified() ? "Modified" : "");
    syncButtons();
    updateMenus();
    area_->update();
}

void TMainWin::showRequest(const DialogRequest& r, EditOutcome& next) {
    // The request's point is in area coordinates and is mapped to the screen for placeNear.
    const QPoint near = area_->mapToGlobal(QPoint(r.near.x, r.near.y));
    switch (r.kind) {
        case DialogKind::Chip:
            selChipDlg_->prepare(r);
            placeNear(selChipDlg_, near);
            // The dialog runs modally. OK hands the choice to the editor and Cancel calls
            // cancelDialog. Either way the editor's answer becomes the next outcome.
            next = selChipDlg_->exec() == QDialog::Accepted ? editor_.acceptChip(selChipDlg_->choice())
                                                            : editor_.cancelDialog();
            return;
        case DialogKind::Component:
            selCompDlg_->prepare();
            placeNear(selCompDlg_, near);
            next = selCompDlg_->exec() == QDialog::Accepted ? editor_.acceptComponent(selCompDlg_->choice())
                                                            : editor_.cancelDialog();
            return;
        case DialogKind::Text:
            strgInDlg_->prepare(r.text);
            placeNear(strgInDlg_, near);
            next = strgInDlg_->exec() == QDialog::Accepted ? editor_.acceptText(strgInDlg_->values())
                                                           : editor_.cancelDialog();
            return;
        case DialogKind::None:
            break;
    }
    // A request of kind None produces an empty outcome, which ends the loop in handle().
    next = {};
}

void TMainWin::handle(EditOutcome outcome) {
    // The loop handles outcomes in a chain: a dialog's answer is itself an outcome that may ask
    // for another dialog, and the chain stops at the first outcome with no request.
    for (;;) {
        corvessa::signalOutcome(outcome, infoLabel_);
        if (outcome.changed) documentChanged();
        if (outcome.repaint || outcome.changed) area_->update();
        if (editor_.flash().valid()) {
            // The item hit shows its outline for a moment.
            area_->repaint();
            QTimer::singleShot(kFlashMs, this, [this] {
                editor_.clearFlash();
                area_->update();
            });
        }
        syncButtons();
        if (!outcome.request) return;
        EditOutcome next;
        showRequest(*outcome.request, next);
        outcome = next;
    }
}

QImage TMainWin::windowPicture() const {
    const DrawOptions o = drawOptions();
    corvessa::ImageCanvas picture(std::max(1, o.width), std::max(1, o.height));
    drawDiagram(picture.canvas(), doc_.diagram(), o, editor_.overlay());
    // The layers are drawn in order: diagram with the editor overlay, then the findings while the
    // check window is open, then the tester's overlay while testing.
    if (showFindings_)
        drawBoardOverlay(picture.canvas(), doc_.diagram(), o.view, findingsOverlay(findings_, findingShown_));
    if (tester_) drawBoardOverlay(picture.canvas(), doc_.diagram(), o.view, tester_->overlay());
    return picture.finish();
}

// ---- the board's checks

void TMainWin::mnCheckWiringClick() {
    findings_ = checkBoard(doc_.diagram());
    // A row of -1 means no single finding is chosen.
    findingShown_ = -1;
    showFindings_ = true;
    // The check window and its list are built on first use and reused afterwards. Closing it in
    // any way clears the findings display.
    if (!checkWin_) {
        checkWin_ = new QDialog(this);
        checkWin_->setObjectName("CheckWiringWin");
        checkWin_->setWindowTitle("Check Wiring");
        auto* layout = new QVBoxLayout(checkWin_);
        findingsList_ = new QListWidget;
        findingsList_->setMinimumWidth(460);
        layout->addWidget(findingsList_);
        auto* close = new QPushButton("Close");
        layout->addWidget(close, 0, Qt::AlignRight);
        connect(close, &QPushButton::clicked, checkWin_, &QDialog::reject);
        connect(checkWin_, &QDialog::finished, this, [this] {
            showFindings_ = false;
            area_->update();
        });
        // A chosen finding rings its own pins only.
        connect(findingsList_, &QListWidget::currentRowChanged, this, [this](int row) {
            // The "no findings" placeholder sits at row 0 of an empty findings list. Because 0 is
            // not below a size of 0, choosing it gives -1.
            findingShown_ = row < static_cast<int>(findings_.size()) ? row : -1;
            area_->update();
        });
    }
    // Signals are blocked while the list is refilled, so clearing it and setting row -1 do not run
    // the row handler mid-fill.
    findingsList_->blockSignals(true);
    findingsList_->clear();
    for (const Finding& f : findings_) findingsList_->addItem(qs(f.text));
    if (findings_.empty()) findingsList_->addItem(kNoFindings);
    findingsList_->setCurrentRow(-1);
    findingsList_->blockSignals(false);
    checkWin_->show();
    checkWin_->raise();
    area_->update();
}

void TMainWin::setTestBoard(bool on) {
    // The Test Board check mark is set even when the mode does not change, so the menu always
    // shows the requested state.
    command(Command::TestBoard)->setChecked(on);
    if (on == testingBoard()) return;
    if (on) {
        // Entering test mode cancels the editor's current action and rejects the check window,
        // whose finished handler hides the findings. A fresh tester is built from the current
        // diagram.
        handle(editor_.cancel());
        if (checkWin_) checkWin_->reject();
        showFindings_ = false;
        tester_ = std::make_unique<BoardTester>(doc_.diagram());
        area_->setCursor(Qt::PointingHandCursor);
        corvessa::showStatusText(infoLabel_, kTestBoardHint);
    } else {
        tester_.reset();
        // Leaving test mode destroys the tester and restores the current tool's cursor.
        area_->setCursor(toolCursor(editor_.tool()));
        corvessa::showStatusText(infoLabel_, QString());
    }
    area_->update();
}

void TMainWin::testClick(corvessa::Point p) {
    // The area is redrawn only when the tester reports that the click had an effect.
    if (tester_ && tester_->click(editor_.view(), p)) area_->update();
}

}  // namespace lintrove

#include "orbanel/ui/state_win.h"

#include "common/ui/file_dialogs.h"
#include "common/ui/help_win.h"
#include "common/ui/mdi_arrange.h"
#include "common/ui/messages.h"
#include "common/ui/picture_helpers.h"
#include "common/ui/settings.h"
#include "common/ui/shared_pictures.h"
#include "common/ui/startup.h"
#include "common/ui/window_geometry.h"
#include "orbanel/model/ui_rules.h"
#include "orbanel/ui/diag_win.h"
#include "orbanel/ui/enter_str_dlg.h"
#include "orbanel/ui/link_input_dlg.h"
#include "orbanel/ui/new_state_dlg.h"
#include "orbanel/ui/pictures.h"
#include "orbanel/ui/run_dialog.h"
#include "orbanel/ui/select_dlg.h"
#include "orbanel/ui/state_input_dlg.h"
#include "orbanel/ui/table_win.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <utility>

namespace orbanel {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

corvessa::HintTopicTable orbanelHintTable() {
    corvessa::HintTopicTable table;
    const std::vector<HintTopic>& topics = hintTopics();
    for (std::size_t i = 0; i < topics.size(); ++i)
        table.topics[static_cast<int>(i)] = {topics[i].picture, topics[i].text, std::nullopt};
    table.lastTopic = static_cast<int>(topics.size()) - 1;
    return table;
}

Command scaleCommand(int tag) {
    return static_cast<Command>(static_cast<int>(Command::ScaleTiny) + std::clamp(tag, 1, 5) - 1);
}

}  // namespace

TStateWin::TStateWin(QWidget* parent)
    : QMainWindow(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setWindowTitle(kAppCaption);
    setMinimumSize(450, 350);
    mdi_ = new QMdiArea;
    mdi_->setBackground(QBrush(corvessa::sharedPicture("WATER")));
    setCentralWidget(mdi_);
    if (QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The frame, as the user sees the window, covers the screen less a pixel on each side.
        corvessa::setFrameGeometry(
            this, QRect(area.left() + 1, area.top() + 1, area.width() - 2, area.height() - 2));
    }

    // The forms created at start, in their order.
    newStateDlg_ = new TNewStateDlg(this);
    stateInputDlg_ = new TStateInputDlg(this);
    linkInputDlg_ = new TLinkInputDlg(this);
    runDialog_ = new TRunDialog(this);
    runDialog_->setDocument(&doc_);
    enterStrDlg_ = new TEnterStrDlg(this);
    enterStrDlg_->setString(&doc_.fsmString());
    helpWin_ = new corvessa::THelpWin(this);
    helpWin_->setPictureLoader(resourcePicture);
    helpWin_->setTopicTable(orbanelHintTable());
    helpWin_->setMainWindow(this);
    selectDlg_ = new TSelectDLG(this);

    connect(runDialog_, &TRunDialog::runChanged, this, &TStateWin::runChanged);
    connect(helpWin_, &corvessa::THelpWin::closed, this, [this] { setHintShown(false); });

    buildMenus();
    buildToolBar();
    modifiedLabel_ = new QLabel;
    statusBar()->addWidget(modifiedLabel_);
    readSettings();
    documentChanged();
}

TStateWin::~TStateWin() {
    // The windows that look at the document go before it does.
    runDialog_->setDocument(nullptr);
    enterStrDlg_->setString(nullptr);
    delete diagSub_;
    delete tableSub_;
}

TDiagWin* TStateWin::diagWin() const {
    return diagWin_;
}
TTableWin* TStateWin::tableWin() const {
    return tableWin_;
}

void TStateWin::buildMenus() {
    auto add = [this](Command id, QMenu* menu, const QString& caption, std::function<void()> slot,
                      const QKeySequence& key = {}) {
        return commands_.add(id, menu, caption, this, slot, key);
    };
    QMenu* file = menuBar()->addMenu("&File");
    add(Command::New, file, "&New", [this] { mnNewClick(); });
    add(Command::Open, file, "&Open ...", [this] { mnOpenClick(); });
    add(
        Command::Save, file, "&Save", [this] { mnSaveClick(); }, QKeySequence("Ctrl+S"));
    add(Command::SaveAs, file, "Save &As ...", [this] { mnSaveAsClick(); });
    add(Command::CloseFsm, file, "&Close FSM", [this] { mnCloseClick(); });
    file->addSeparator();
    add(Command::PrintDiagram, file, "&Print State Diagram", [this] { mnPrintDiagramClick(); });
    add(Command::PrintTable, file, "&Print State Table", [this] { mnPrintTableClick(); });
    add(Command::PrinterSetup, file, "Printer S&etup", [this] { mnPrinterSetupClick(); });
    file->addSeparator();
    add(Command::Exit, file, "E&xit", [this] { close(); });

    QMenu* edit = menuBar()->addMenu("&Edit");
    add(
        Command::Undo, edit, "&Undo", [this] { mnUndoClick(); }, QKeySequence("Ctrl+Z"));
    add(
        Command::Redraw, edit, "&Redraw",
        [this] {
            // A redraw wipes what a check left on the diagram.
            doc_.clearCheckDisplay();
            redrawAll();
        },
        QKeySequence("Ctrl+R"));
    edit->addSeparator();
    add(Command::CopyDiagram, edit, "Copy FSM State &Diagram", [this] { mnCopyDiagramClick(); });
    add(Command::CopyTable, edit, "Copy FSM State &Table", [this] { mnCopyTableClick(); });

    QMenu* solve = menuBar()->addMenu("&Solve");
    add(Command::Check, solve, "&Check FSM Conditions", [this] { mnCheckClick(); });
    add(Command::EnterInput, solve, "&Enter FSM Input", [this] { mnEnterInputClick(); });
    add(Command::Run, solve, "&Run FSM", [this] { mnRunItClick(); });
    add(Command::Stop, solve, "&Stop FSM ", [this] { mnStopFSMClick(); });

    QMenu* scale = menuBar()->addMenu("&Scale");
    scaleGroup_ = new QActionGroup(this);
    const char* scaleCaptions[5] = {"&Tiny", "&Small", "&Medium", "&Normal", "&Large"};
    for (int tag = 1; tag <= 5; ++tag) {
        QAction* a = add(scaleCommand(tag), scale, scaleCaptions[tag - 1],
                         [this, tag] { setScale(kScaleSizes[tag - 1]); });
        a->setCheckable(true);
        a->setData(tag);
        scaleGroup_->addAction(a);
    }
    command(scaleCommand(scaleTag(fontSize_)))->setChecked(true);

    QMenu* window = menuBar()->addMenu("&Window");
    add(Command::TileDefault, window, "Tile &Default", [this] { tileDefault(); })->setData(0);
    add(Command::TileHorizontally, window, "Tile &Horizontally", [this] { tile(true); })->setData(1);
    add(Command::TileVertically, window, "Tile &Vertically", [this] { tile(false); })->setData(2);
    add(Command::Cascade, window, "&Cascade", [this] { corvessa::cascadeSubWindows(mdi_); })->setData(3);
    add(Command::ArrangeIcons, window, "Arrange &Icons", [this] {
        corvessa::arrangeIcons(mdi_);
    })->setData(4);

    QMenu* options = menuBar()->addMenu("&Options");
    add(Command::ResetLinkTextPositions, options, "&Reset Link Text Positions", [this] {
        if (diagWin_ && doc_.hasStates()) diagWin_->resetLinkTextPositions();
    });
    QAction* onStart = add(Command::ShowHintOnStart, options, "Show &Hint Window on Start", [] {});
    onStart->setCheckable(true);
    onStart->setChecked(true);

    QMenu* help = menuBar()->addMenu("&Help");
    add(Command::HelpContents, help, "&Contents",
        [this] { corvessa::openHelpContents(this, "ORBANEL.HLP"); });
    QAction* showHint = add(Command::ShowHint, help, "&Show Hint Window",
                            [this] { setHintShown(command(Command::ShowHint)->isChecked()); });
    showHint->setCheckable(true);
    showHint->setChecked(true);
    add(Command::PlayAnimation, help, "&Play Demonstration Animation ...",
        [this] { corvessa::playAnimation(this, "Orbanel.avi"); });
    add(Command::About, help, "&About ...", [this] {
        corvessa::showInformation(this,
                                  "State Machines\rFinite State Machines designer\r\rDraws, checks and runs "
                                  "Moore and Mealy state machines.");
    });

    for (QMenu* m : {file, edit, solve}) connect(m, &QMenu::aboutToShow, this, &TStateWin::updateMenus);
}

void TStateWin::buildToolBar() {
    QToolBar* bar = addToolBar("Tools");
    bar->setMovable(false);
    bar->setIconSize(QSize(24, 24));
    auto add = [this, bar](const QPixmap& picture, const QString& hint, auto slot) {
        auto* b = new QToolButton;
        b->setIcon(picture);
        b->setIconSize(QSize(24, 24));
        b->setToolTip(hint);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, slot);
        bar->addWidget(b);
        toolButtons_ << b;
        return b;
    };
    add(style()->standardPixmap(QStyle::SP_FileIcon), "New FSM", &TStateWin::mnNewClick);
    add(style()->standardPixmap(QStyle::SP_DialogOpenButton), "Open FSM", &TStateWin::mnOpenClick);
    saveBut_ =
        add(style()->standardPixmap(QStyle::SP_DialogSaveButton), "Save FSM", [this] { mnSaveClick(); });
    printBut_ = add(resourcePicture("TOOLPRINT"), "Print FSM", &TStateWin::printFsm);
    copyBut_ = add(resourcePicture("TOOLCOPY"), "Copy Display", &TStateWin::copyDisplay);
    bar->addSeparator();
    helpBut_ = add(resourcePicture("TOOLHELP"), "Display Help Window",
                   [this] { setHintShown(helpBut_->isChecked()); });
    helpBut_->setCheckable(true);
    helpBut_->setChecked(true);
    // The diagram window's zoom buttons do what these hidden ones would.
    QToolButton* up = add(resourcePicture("TOOLZOOMIN"), "Scale Up", &TStateWin::scaleUp);
    QToolButton* down = add(resourcePicture("TOOLZOOMOUT"), "Scale Down", &TStateWin::scaleDown);
    for (QAction* a : bar->actions())
        if (bar->widgetForAction(a) == up || bar->widgetForAction(a) == down) a->setVisible(false);
}

QToolButton* TStateWin::toolButton(const QString& hint) const {
    for (QToolButton* b : toolButtons_)
        if (b->toolTip() == hint) return b;
    return nullptr;
}

QString TStateWin::statusText() const {
    return modifiedLabel_->text();
}

void TStateWin::updateMenus() {
    const CommandEnabling e = commandEnabling(doc_, !mdi_->subWindowList().isEmpty(), diagWin_ && tableWin_);
    commands_.setEnabled(Command::Save, e.save);
    commands_.setEnabled(Command::SaveAs, e.save);
    commands_.setEnabled(Command::PrintDiagram, e.printItems);
    commands_.setEnabled(Command::PrintTable, e.printItems);
    commands_.setEnabled(Command::CloseFsm, e.closeFsm);
    commands_.setEnabled(Command::CopyDiagram, e.copyItems);
    commands_.setEnabled(Command::CopyTable, e.copyItems);
    for (Command c : {Command::EnterInput, Command::Check, Command::Run})
        commands_.setEnabled(c, e.solveItems);
    commands_.setEnabled(Command::Stop, e.stop);
}

void TStateWin::readSettings() {
    settings_ = OrbanelSettings::read(corvessa::loadSettings());
    command(Command::ShowHintOnStart)->setChecked(settings_.showHelp);
    command(Command::ShowHint)->setChecked(settings_.showHelp);
    helpBut_->setChecked(settings_.showHelp);
}

void TStateWin::writeSettings() {
    corvessa::IniFile ini = corvessa::loadSettings();
    settings_.showHelp = command(Command::ShowHintOnStart)->isChecked();
    settings_.write(ini);
    corvessa::saveSettings(ini, this);
}

void TStateWin::setHintShown(bool on) {
    command(Command::ShowHint)->setChecked(on);
    helpBut_->setChecked(on);
    if (on) {
        // It opens in the screen corner (placed when created); after that it stays where the
        // user dragged it.
        helpWin_->show();
    } else {
        helpWin_->hide();
    }
}

void TStateWin::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!firstPaint_) return;
    firstPaint_ = false;
    if (command(Command::ShowHint)->isChecked()) setHintShown(true);
    // The program opens with the machine-type dialog, once the frame is on the screen, or with the
    // document it was started with.
    QTimer::singleShot(0, this, [this] {
        if (!startDocument_.isEmpty()) openDocument(std::exchange(startDocument_, {}));
        if (!doc_.isOpen()) mnNewClick();
    });
}

void TStateWin::closeEvent(QCloseEvent* event) {
    mnStopFSMClick();
    if (!askToSave(true)) {
        event->ignore();
        return;
    }
    freeWindows();
    doc_.close();
    writeSettings();
    helpWin_->hide();
    event->accept();
}

bool TStateWin::askToSave(bool leaving) {
    const char* prompt = saveQuestion(doc_, leaving);
    if (!prompt) return true;
    const int answer = corvessa::askYesNoCancel(this, prompt);
    if (answer == QMessageBox::Cancel) return false;
    // A save that fails or whose name is not given keeps the machine, rather than losing it.
    return answer == QMessageBox::Yes ? mnSaveClick() : true;
}

void TStateWin::freeWindows() {
    mnStopFSMClick();
    delete diagSub_;
    delete tableSub_;
}

void TStateWin::createWindows() {
    const Qt::WindowFlags flags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint;
    tableWin_ = new TTableWin(doc_);
    tableSub_ = mdi_->addSubWindow(tableWin_, flags);
    diagWin_ = new TDiagWin(doc_, stateInputDlg_, linkInputDlg_);
    diagWin_->setFontSize(fontSize_);
    diagSub_ = mdi_->addSubWindow(diagWin_, flags);
    connect(tableWin_, &TTableWin::checkClicked, this, &TStateWin::mnCheckClick);
    connect(tableWin_, &TTableWin::inputClicked, this, &TStateWin::mnEnterInputClick);
    connect(tableWin_, &TTableWin::runClicked, this, &TStateWin::mnRunItClick);
    connect(tableWin_, &TTableWin::stopClicked, this, &TStateWin::mnStopFSMClick);
    connect(diagWin_, &TDiagWin::machineChanged, this, &TStateWin::documentChanged);
    connect(diagWin_, &TDiagWin::zoomIn, this, &TStateWin::scaleUp);
    connect(diagWin_, &TDiagWin::zoomOut, this, &TStateWin::scaleDown);
    tableSub_->show();
    diagSub_->show();
    tileDefault();
    mdi_->setActiveSubWindow(diagSub_);
}

void TStateWin::tileDefault() {
    const DefaultTiling t = defaultTiling(mdi_->viewport()->width(), mdi_->viewport()->height());
    for (auto [sub, r] : {std::pair{tableSub_.data(), t.table}, std::pair{diagSub_.data(), t.diagram}}) {
        if (!sub) continue;
        sub->showNormal();
        sub->setGeometry(r.x, r.y, r.width, r.height);
    }
}

void TStateWin::tile(bool horizontally) {
    corvessa::tileSubWindows(mdi_, horizontally);
}

void TStateWin::setDocumentButtons(bool on) {
    saveBut_->setEnabled(on);
    printBut_->setEnabled(on);
    copyBut_->setEnabled(on);
}

void TStateWin::updateCaption() {
    setWindowTitle(qs(doc_.caption()));
}

void TStateWin::documentChanged() {
    // An edit stops a shown run; its dialog goes with it.
    if (!doc_.run().shown()) runDialog_->hide();
    updateCaption();
    modifiedLabel_->setText(doc_.modified() ? "Modified" : "");
    setDocumentButtons(commandEnabling(doc_, false, false).documentButtons);
    syncStopItems();
    updateMenus();
    if (diagWin_) diagWin_->update();
    if (tableWin_) tableWin_->refresh();
}

void TStateWin::syncStopItems() {
    const bool shown = commandEnabling(doc_, false, false).stop;
    commands_.setEnabled(Command::Stop, shown);
    if (tableWin_) tableWin_->setStopEnabled(shown);
}

void TStateWin::runChanged() {
    syncStopItems();
    redrawAll();
}

void TStateWin::redrawAll() {
    if (diagWin_) diagWin_->update();
    if (tableWin_) tableWin_->update();
}

void TStateWin::showMessages(const std::vector<Message>& messages) {
    for (const Message& m : messages) {
        if (m.kind == Message::Kind::Warning)
            corvessa::showWarning(this, m.text);
        else
            corvessa::showError(this, m.text);
    }
}

void TStateWin::mnNewClick() {
    if (!askToSave(false)) return;
    // Free the machine and its windows; the FSM string stays for the next machine.
    freeWindows();
    freeMachineKeepingString(doc_);
    documentChanged();
    if (newStateDlg_->exec() != QDialog::Accepted) return;
    const TNewStateDlg::Choice choice = newStateDlg_->choice();
    if (choice == TNewStateDlg::Choice::Load) {
        mnOpenClick();
        return;
    }
    doc_.newMachine(choice == TNewStateDlg::Choice::Moore);
    createWindows();
    documentChanged();
}

void TStateWin::mnOpenClick() {
    if (!askToSave(false)) return;
    const QString path = corvessa::chooseOpenFile(this, kFsmFilter, "FSM");
    if (!path.isEmpty()) openMachine(path);
}

void TStateWin::openDocument(const QString& path) {
    // The machine-type dialog of the start, still waiting for an answer, gives way to the document.
    if (newStateDlg_->isVisible()) {
        newStateDlg_->reject();
        QTimer::singleShot(0, this, [this, path] { openDocument(path); });
        return;
    }
    if (QFileInfo(path).suffix().compare("FSS", Qt::CaseInsensitive) == 0) {
        const std::string error = doc_.fsmString().loadFss(path.toStdString());
        enterStrDlg_->refresh();
        if (!error.empty()) {
            corvessa::showError(this, error);
            return;
        }
        // With a machine open the string is shown in its dialog; without one it waits for the
        // next machine, as a recalled string does.
        if (doc_.isOpen()) mnEnterInputClick();
        return;
    }
    if (!askToSave(false)) return;
    openMachine(path);
}

void TStateWin::openMachine(const QString& path) {
    freeWindows();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string error = doc_.openFile(path.toStdString());
    QApplication::restoreOverrideCursor();
    enterStrDlg_->refresh();
    if (!error.empty()) {
        documentChanged();
        corvessa::showError(this, error);
        return;
    }
    createWindows();
    documentChanged();
}

bool TStateWin::mnSaveClick() {
    if (!doc_.hasStates()) return true;
    const FsmDocument::SaveResult r = doc_.save();
    if (r.needsName) return mnSaveAsClick();
    documentChanged();
    if (!r.error.empty()) {
        corvessa::showError(this, r.error);
        return false;
    }
    return true;
}

bool TStateWin::mnSaveAsClick() {
    if (!doc_.hasStates()) return true;
    const QString path = corvessa::chooseSaveFile(this, kFsmFilter, "FSM", qs(doc_.fileName()));
    if (path.isEmpty()) return false;
    const std::string error = doc_.saveAs(path.toStdString());
    documentChanged();
    if (!error.empty()) {
        corvessa::showError(this, error);
        return false;
    }
    return true;
}

void TStateWin::mnCloseClick() {
    if (!askToSave(false)) return;
    freeWindows();
    doc_.close();
    enterStrDlg_->refresh();
    documentChanged();
    helpWin_->setText(QString::fromLatin1(kNoDocumentHint));
}

void TStateWin::printPicture(const QImage& picture) {
    // As PrintBmp does, on the printer "Printer S&etup" chose, so the setup carries over.
    QPrintDialog dialog(printer_.get(), this);
    if (dialog.exec() == QDialog::Accepted) corvessa::printPicture(*printer_, picture, qs(doc_.fileName()));
}

void TStateWin::mnPrintDiagramClick() {
    if (doc_.hasStates() && diagWin_) printPicture(diagWin_->copyPicture());
}

void TStateWin::mnPrintTableClick() {
    if (doc_.hasStates() && tableWin_) printPicture(tableWin_->copyPicture());
}

void TStateWin::mnPrinterSetupClick() {
    QPageSetupDialog dialog(printer_.get(), this);
    dialog.exec();
}

void TStateWin::mnUndoClick() {
    if (diagWin_) diagWin_->undo();
}

void TStateWin::mnCopyDiagramClick() {
    if (doc_.hasStates() && diagWin_ && tableWin_) corvessa::StoreBMPClip(diagWin_->copyPicture());
}

void TStateWin::mnCopyTableClick() {
    if (doc_.hasStates() && diagWin_ && tableWin_) corvessa::StoreBMPClip(tableWin_->copyPicture());
}

void TStateWin::printFsm() {
    if (!doc_.isOpen()) return;
    selectDlg_->prepare(kPrintSelectHeading);
    if (selectDlg_->exec() != QDialog::Accepted) return;
    if (selectDlg_->data() == TSelectDLG::Data::Diagram)
        mnPrintDiagramClick();
    else if (selectDlg_->data() == TSelectDLG::Data::Table)
        mnPrintTableClick();
}

void TStateWin::copyDisplay() {
    if (!doc_.isOpen()) return;
    selectDlg_->prepare(kCopySelectHeading);
    if (selectDlg_->exec() != QDialog::Accepted) return;
    if (selectDlg_->data() == TSelectDLG::Data::Diagram)
        mnCopyDiagramClick();
    else if (selectDlg_->data() == TSelectDLG::Data::Table)
        mnCopyTableClick();
}

void TStateWin::mnCheckClick() {
    if (!doc_.hasStates()) return;
    const CheckResult r = doc_.check();
    redrawAll();
    showMessages(r.messages);
}

void TStateWin::mnEnterInputClick() {
    // The string may be typed before the first state is placed (the table's "Input" button).
    if (!doc_.isOpen()) return;
    mnStopFSMClick();
    enterStrDlg_->exec();
    redrawAll();
}

void TStateWin::mnRunItClick() {
    if (!doc_.hasStates()) return;
    mnStopFSMClick();
    const FsmRun::StartResult r = doc_.startRun();
    if (r.shown) {
        runDialog_->show();
        // Placed once, when first shown: only then is the width of its frame known.
        if (!runDialogPlaced_) {
            runDialog_->placeBeside(this);
            runDialogPlaced_ = true;
        }
        runDialog_->raise();
        runDialog_->activateWindow();
        runDialog_->update();
    }
    syncStopItems();
    redrawAll();
    showMessages(r.messages);
}

void TStateWin::mnStopFSMClick() {
    // Whether or not the window system shows the dialog just now (a minimised main window
    // hides it), the run ends and the dialog goes.
    doc_.stopRun();
    runDialog_->hide();
    syncStopItems();
    redrawAll();
}

void TStateWin::setScale(int fontSize) {
    fontSize_ = fontSize;
    if (const int tag = scaleTag(fontSize); tag > 0) command(scaleCommand(tag))->setChecked(true);
    if (diagWin_) diagWin_->setFontSize(fontSize);
    redrawAll();
}

void TStateWin::scaleUp() {
    setScale(orbanel::scaleUp(fontSize_));
}
void TStateWin::scaleDown() {
    setScale(orbanel::scaleDown(fontSize_));
}

}  // namespace orbanel

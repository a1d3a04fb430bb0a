/*
 * The main frame holds documents in an MDI area, a menu bar that merges the active document's
 * menus with its own, a hint window and the stored options. A DocumentRequest is turned into a
 * window by the factory, and showDocument then connects that window's requests (new, open, close
 * all, exit, multiplexer, further windows) back to the frame. Settings are read once in the
 * constructor into the checkable commands. They are written back from those commands only when
 * every document has agreed to close. On the first show the hint window appears if it is checked,
 * and half a second later the selection dialog opens if no document is open.
 */
#include "pelicor/app/ui/bool_main.h"

#include "common/ui/file_dialogs.h"
#include "common/ui/help_win.h"
#include "common/ui/info_box.h"
#include "common/ui/mdi_arrange.h"
#include "common/ui/messages.h"
#include "common/ui/settings.h"
#include "common/ui/shared_pictures.h"
#include "common/ui/window_geometry.h"
#include "pelicor/app/model/hint_topics.h"
#include "pelicor/app/ui/about_box.h"
#include "pelicor/app/ui/document_factory.h"
#include "pelicor/app/ui/pictures.h"
#include "pelicor/app/ui/select_dlg.h"
#include "pelicor/views/ui/document_win.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace pelicor {

namespace {

QString qs(const std::string& s) {
    return corvessa::fromModelText(s);
}

}  // namespace

TBoolMain::TBoolMain(QWidget* parent)
    : QMainWindow(parent), factory_([](const DocumentRequest& r) { return createDocumentWindow(r); }) {
    setWindowTitle(kMainCaption);
    setMinimumSize(450, 350);
    mdi_ = new QMdiArea;
    mdi_->setBackground(QBrush(corvessa::sharedPicture("WATER")));
    setCentralWidget(mdi_);
    // primaryScreen can be null, for example with no display, and the frame geometry is then left
    // to Qt.
    if (QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The frame, as the user sees the window, covers the screen less a pixel on each side.
        corvessa::setFrameGeometry(this, area.adjusted(1, 1, -1, -1));
    }
    // The hint window gets the same picture loader and topic table as everywhere else. Closing it
    // unchecks "Show Hint" through setHintShown(false).
    helpWin_ = new corvessa::THelpWin(this);
    helpWin_->setPictureLoader(pelicorPicture);
    helpWin_->setTopicTable(pelicorHintTopics());
    helpWin_->setMainWindow(this);
    connect(helpWin_, &corvessa::THelpWin::closed, this, [this] { setHintShown(false); });

    // The commands are created in buildMenus, so it must run before any command(...) call below.
    buildMenus();
    settings_ = PelicorSettings::read(corvessa::loadSettings());
    // "Show Hint" and "Show Hint on Start" both start from the one stored showHelp value, but only
    // the on-start option is written back in writeSettings.
    command(MainCommand::ShowHintOnStart)->setChecked(settings_.showHelp);
    command(MainCommand::ShowHint)->setChecked(settings_.showHelp);
    command(MainCommand::DrawGrid)->setChecked(settings_.drawGrid);
    command(MainCommand::MaximizeWindows)->setChecked(settings_.maxWindows);
    // The activation signal is connected first, and showMenusOf(nullptr) then fills the bar with
    // the frame's own menus before any document exists.
    connect(mdi_, &QMdiArea::subWindowActivated, this, &TBoolMain::showMenusOf);
    showMenusOf(nullptr);
}

TBoolMain::~TBoolMain() {
    // The frame's own parts go before its widgets: no activation may reach them any more.
    disconnect(mdi_, nullptr, this, nullptr);
}

void TBoolMain::buildMenus() {
    auto add = [this](MainCommand id, QMenu* menu, const QString& caption, std::function<void()> slot) {
        return commands_.add(id, menu, caption, this, std::move(slot));
    };
    auto* file = new QMenu("&File", this);
    QMenu* newMenu = file->addMenu("&New");
    add(MainCommand::NewCircuit, newMenu, "New &Circuit", [this] { newDocument(DocumentKind::Circuit); });
    add(MainCommand::NewEquation, newMenu, "New &Equation", [this] { newDocument(DocumentKind::Equation); });
    add(MainCommand::NewTruthTable, newMenu, "New &Truth Table",
        [this] { newDocument(DocumentKind::TruthTable); });
    add(MainCommand::NewMultiplexer, newMenu, "New &Multiplexer",
        [this] { newDocument(DocumentKind::Multiplexer); });
    add(MainCommand::Open, file, "&Open...", [this] { mnOpenClick(); });
    file->addSeparator();
    add(MainCommand::Exit, file, "E&xit", [this] { close(); });

    windowMenu_ = new QMenu("&Window", this);
    add(MainCommand::TileHorizontal, windowMenu_, "Tile &Horizontal", [this] {
        corvessa::tileSubWindows(mdi_, true);
    })->setData(1);
    add(MainCommand::TileVertical, windowMenu_, "Tile &Vertical", [this] {
        corvessa::tileSubWindows(mdi_, false);
    })->setData(2);
    add(MainCommand::Cascade, windowMenu_, "&Cascade", [this] {
        corvessa::cascadeSubWindows(mdi_);
    })->setData(3);
    add(MainCommand::ArrangeIcons, windowMenu_, "&Arrange Icons", [this] {
        corvessa::arrangeIcons(mdi_);
    })->setData(4);
    // The numbered window list is rebuilt each time the menu opens, so it always matches the open
    // sub-windows.
    connect(windowMenu_, &QMenu::aboutToShow, this, &TBoolMain::fillWindowMenu);

    auto* options = new QMenu("&Options", this);
    // The slot runs after Qt toggles the check, so it reads the new state and applies it to every
    // open document.
    QAction* grid = add(MainCommand::DrawGrid, options, "Draw &Grid Lines on Circuits", [this] {
        settings_.drawGrid = command(MainCommand::DrawGrid)->isChecked();
        for (TDocumentWin* d : documents()) d->setDrawGrid(settings_.drawGrid);
    });
    grid->setCheckable(true);
    QAction* maximise = add(MainCommand::MaximizeWindows, options, "&Maximize Windows on Open / New", [this] {
        settings_.maxWindows = command(MainCommand::MaximizeWindows)->isChecked();
    });
    maximise->setCheckable(true);
    // This option has no action of its own. Its check state is read only by writeSettings.
    QAction* onStart = add(MainCommand::ShowHintOnStart, options, "Show Hint &Window on Start", [] {});
    onStart->setCheckable(true);

    auto* help = new QMenu("&Help", this);
    add(MainCommand::HelpContents, help, "&Contents",
        [this] { corvessa::openHelpContents(this, "Pelicor.hlp"); });
    QAction* showHint = add(MainCommand::ShowHint, help, "&Show Hint",
                            [this] { setHintShown(command(MainCommand::ShowHint)->isChecked()); });
    showHint->setCheckable(true);
    add(MainCommand::QuineMcCluskeyInformation, help, "&Quine-McCluskey Information", [this] {
        corvessa::TInfoBox box(this);
        box.exec();
    });
    help->addSeparator();
    const struct {
        MainCommand id;
        const char* caption;
        int tag;
    } plays[] = {{MainCommand::PlayCircuit, "Play C&ircuit Input Animation...", 1},
                 {MainCommand::PlayEquation, "Play &Equation Input Animation...", 2},
                 {MainCommand::PlayTruthTable, "Play &Truth-Table Input Animation...", 3},
                 {MainCommand::PlayTrace, "Play Circuit &Trace Animation...", 4}};
    for (const auto& play : plays) {
        // The tag is copied because play refers to the local array, which no longer exists when
        // the menu action fires later.
        const int tag = play.tag;
        add(play.id, help, play.caption, [this, tag] {
            corvessa::playAnimation(this, QString::fromStdString(animationVideo(tag)));
        })->setData(tag);
    }
    help->addSeparator();
    add(MainCommand::About, help, "&About...", [this] {
        TAboutBox box(this);
        box.exec();
    });
    // The order here is the order the frame's own menus take on the bar in showMenusOf.
    ownMenus_ = {file, windowMenu_, options, help};
}

// Suppose a document has "&File" and "&Edit" menus. The bar then shows the document's File and
// Edit, then the frame's Window, Options and Help, and the frame's own File is left out.
void TBoolMain::showMenusOf(QMdiSubWindow* sub) {
    // The active document's menus come first; the main window's own stand where the document has
    // none of the same caption (its "&File" replaces the main "&File").
    QList<QMenu*> shown;
    QStringList titles;
    if (sub) {
        if (auto* doc = qobject_cast<TDocumentWin*>(sub->widget())) {
            for (QMenu* m : doc->menus()) {
                shown << m;
                titles << m->title();
            }
        }
    }
    QList<QMenu*> own;
    for (QMenu* m : ownMenus_)
        if (!titles.contains(m->title())) own << m;
    // Without a document the main "&File" leads; with one, its menus are followed by the window list,
    // the options and help.
    QMenuBar* bar = menuBar();
    // clear only removes the menus from the bar. The menus stay owned by the frame or the document
    // and can be added again.
    bar->clear();
    for (QMenu* m : shown) bar->addMenu(m);
    for (QMenu* m : own) bar->addMenu(m);
}

// Items added the last time are taken out first, and deleteLater defers their deletion to the
// event loop. With no sub-windows the menu keeps only the four arrange commands and no separator.
void TBoolMain::fillWindowMenu() {
    for (QAction* a : windowListItems_) {
        windowMenu_->removeAction(a);
        a->deleteLater();
    }
    windowListItems_.clear();
    const QList<QMdiSubWindow*> subs = mdi_->subWindowList(QMdiArea::CreationOrder);
    if (subs.isEmpty()) return;
    windowListItems_ << windowMenu_->addSeparator();
    int k = 1;
    for (QMdiSubWindow* sub : subs) {
        // The entries are numbered in creation order as "&1 caption", "&2 caption" and so on, so
        // the digit is the accelerator. The active window's entry is checked.
        QAction* a = windowMenu_->addAction(QString("&%1 %2").arg(k++).arg(sub->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sub == mdi_->activeSubWindow());
        connect(a, &QAction::triggered, this, [this, sub] { mdi_->setActiveSubWindow(sub); });
        windowListItems_ << a;
    }
}

QList<TDocumentWin*> TBoolMain::documents() const {
    QList<TDocumentWin*> out;
    for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder))
        if (auto* doc = qobject_cast<TDocumentWin*>(sub->widget())) out << doc;
    return out;
}

TDocumentWin* TBoolMain::activeDocument() const {
    QMdiSubWindow* sub = mdi_->activeSubWindow();
    return sub ? qobject_cast<TDocumentWin*>(sub->widget()) : nullptr;
}

// The error drops the last two characters of the kind's caption prefix. If the prefix is "Circuit:
// ", the message reads "The Circuit window is not part of this version of the Evaluator."
TDocumentWin* TBoolMain::addDocument(const DocumentRequest& request) {
    TDocumentWin* doc = factory_(request);
    if (!doc) {
        corvessa::showError(
            this, "The " + captionPrefix(request.kind).substr(0, captionPrefix(request.kind).size() - 2) +
                      " window is not part of this version of the Evaluator.");
        return nullptr;
    }
    return showDocument(doc);
}

// Windows that documents open themselves come back through windowOpened to this same method, so
// they get the same connections. WA_DeleteOnClose makes closing a sub-window delete it together
// with its document.
TDocumentWin* TBoolMain::showDocument(TDocumentWin* doc) {
    doc->setDrawGrid(settings_.drawGrid);
    connect(doc, &TDocumentWin::newDocumentRequested, this, [this](DocumentKind kind) { newDocument(kind); });
    connect(doc, &TDocumentWin::openRequested, this, &TBoolMain::mnOpenClick);
    connect(doc, &TDocumentWin::closeAllRequested, this, [this] { closeAll(); });
    connect(doc, &TDocumentWin::exitRequested, this, &QWidget::close);
    connect(doc, &TDocumentWin::multiplexerRequested, this,
            [this](const FunctionHandOver& f) { openMultiplexer(f); });
    connect(doc, &TDocumentWin::windowOpened, this, [this](TDocumentWin* w) { showDocument(w); });
    QMdiSubWindow* sub = mdi_->addSubWindow(doc);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    connect(doc, &TDocumentWin::captionChanged, sub, [sub, doc] { sub->setWindowTitle(doc->windowTitle()); });
    if (settings_.maxWindows)
        sub->showMaximized();
    else
        sub->show();
    mdi_->setActiveSubWindow(sub);
    showMenusOf(sub);
    // A negative first topic means the document has none. A topic k of 0 or more moves the hint
    // window to topic k + 1.
    if (const int topic = doc->firstHintTopic(); topic >= 0) helpWin_->setTopic(topic + 1);
    return doc;
}

// The counter advances even if the factory fails. From 100 on, captions drop the number, so later
// untitled documents share the plain name.
TDocumentWin* TBoolMain::newDocument(DocumentKind kind) {
    DocumentRequest r;
    r.kind = kind;
    r.source = DocumentRequest::Source::New;
    r.caption = newDocumentCaption(kind, counter_);
    r.path = untitledDocumentName(kind, counter_);
    ++counter_;
    return addDocument(r);
}

void TBoolMain::mnOpenClick() {
    const QString path = corvessa::chooseOpenFile(this, kOpenFilter, "", {}, kOpenTitle);
    // An empty path means the file dialog was cancelled.
    if (!path.isEmpty()) openDocument(path);
}

// An unknown type only shows the error. A PLA file first shows its note, then opens as a truth
// table whose source is ImportPla instead of Open.
void TBoolMain::openDocument(const QString& path) {
    const std::string p = path.toStdString();
    const OpenPlan plan = planOpen(p);
    if (plan.action == OpenPlan::Action::Unknown) {
        corvessa::showError(this, qs(plan.error));
        return;
    }
    if (!plan.note.empty()) corvessa::showInformation(this, plan.note);
    DocumentRequest r;
    r.caption = plan.caption;
    r.path = p;
    r.source = DocumentRequest::Source::Open;
    switch (plan.action) {
        case OpenPlan::Action::Circuit:
            r.kind = DocumentKind::Circuit;
            break;
        case OpenPlan::Action::Equation:
            r.kind = DocumentKind::Equation;
            break;
        case OpenPlan::Action::TruthTable:
            r.kind = DocumentKind::TruthTable;
            break;
        case OpenPlan::Action::ImportPla:
            r.kind = DocumentKind::TruthTable;
            r.source = DocumentRequest::Source::ImportPla;
            break;
        // Unknown has already returned above; it is listed here so the switch covers every action.
        case OpenPlan::Action::Unknown:
            return;
    }
    addDocument(r);
}

TDocumentWin* TBoolMain::openMultiplexer(const FunctionHandOver& function) {
    DocumentRequest r;
    r.kind = DocumentKind::Multiplexer;
    r.source = DocumentRequest::Source::Solution;
    // The multiplexer is named after the function's source, which serves as its caption suffix and
    // as its path.
    r.caption = captionPrefix(DocumentKind::Multiplexer) + function.source;
    r.path = function.source;
    r.function = function;
    return addDocument(r);
}

// The sub-windows close in creation order and the loop stops at the first one that refuses. Those
// already closed stay closed, and false keeps the frame open.
bool TBoolMain::closeAll() {
    for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder))
        if (!sub->close()) return false;
    return true;
}

void TBoolMain::setHintShown(bool on) {
    command(MainCommand::ShowHint)->setChecked(on);
    if (on)
        helpWin_->show();
    else
        helpWin_->hide();
}

// A cancelled dialog does nothing. "Load File" goes through the same file dialog as File > Open.
void TBoolMain::showSelection() {
    TNewCircFunTab dialog(this);
    if (dialog.exec() != QDialog::Accepted) return;
    switch (dialog.choice()) {
        case TNewCircFunTab::Choice::NewSchematic:
            newDocument(DocumentKind::Circuit);
            break;
        case TNewCircFunTab::Choice::NewEquation:
            newDocument(DocumentKind::Equation);
            break;
        case TNewCircFunTab::Choice::NewTruthTable:
            newDocument(DocumentKind::TruthTable);
            break;
        case TNewCircFunTab::Choice::NewMultiplexer:
            newDocument(DocumentKind::Multiplexer);
            break;
        case TNewCircFunTab::Choice::LoadFile:
            mnOpenClick();
            break;
    }
}

// This work runs only on the first show; later shows, such as restoring the window, skip it.
void TBoolMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!firstShow_) return;
    firstShow_ = false;
    if (command(MainCommand::ShowHint)->isChecked()) setHintShown(true);
    // Once the frame is up: the splash goes (start-up closes it), then the selection dialog, unless
    // the program was started to open a document.
    QTimer::singleShot(500, this, [this] {
        if (mdi_->subWindowList().isEmpty()) showSelection();
    });
}

void TBoolMain::closeEvent(QCloseEvent* event) {
    // If a document refuses to close, the close is ignored and the settings are not written.
    if (!closeAll()) {
        event->ignore();
        return;
    }
    writeSettings();
    helpWin_->hide();
    event->accept();
}

// The values come from the checkable commands, not from settings_, so the last menu state is what
// gets stored. showHelp is taken from the on-start option, not from "Show Hint".
void TBoolMain::writeSettings() {
    corvessa::IniFile ini = corvessa::loadSettings();
    settings_.showHelp = command(MainCommand::ShowHintOnStart)->isChecked();
    settings_.drawGrid = command(MainCommand::DrawGrid)->isChecked();
    settings_.maxWindows = command(MainCommand::MaximizeWindows)->isChecked();
    settings_.write(ini);
    corvessa::saveSettings(ini, this);
}

}  // namespace pelicor

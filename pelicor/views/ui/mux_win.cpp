/*
 * The multiplexer document window: it builds a tool bar and menus, keeps an off-screen picture of
 * the document drawn by drawMuxPicture, and composes the window from that picture plus the
 * editor's overlay. Mouse and Delete-key events go to the MuxEditor, and every outcome passes
 * through handle(), which signals it, repaints when asked and re-enables the delete button. Which
 * commands and the tool bar are available is fixed at construction from the document's mode.
 * Design mode redraws the picture on every paint; solution mode redraws it only when the window is
 * built, on swapping and on renaming.
 */
#include "pelicor/views/ui/mux_win.h"

#include "common/ui/alt_var_n_dlg.h"
#include "common/ui/editor_events.h"
#include "common/ui/messages.h"
#include "common/ui/picture_helpers.h"
#include "common/ui/qpainter_canvas.h"
#include "common/ui/shared_pictures.h"
#include "pelicor/views/model/mux_drawing.h"
#include "pelicor/views/ui/kmap_win.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace pelicor {

namespace {

// The tool bar is laid out at this height and a fixed width of 400.
constexpr int kToolBarHeight = 44;

// The wiring tool's icon: a green line with a dark-blue dot at each end; the pen is dropped for
// the dots so only their fill shows.
QPixmap wirePicture() {
    return corvessa::toolPicture([](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 128, 0), 2));
        p.drawLine(QPointF(4, 19), QPointF(20, 5));
        p.setBrush(QColor(0, 0, 128));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(4, 19), 2.5, 2.5);
        p.drawEllipse(QPointF(20, 5), 2.5, 2.5);
    });
}

// The convert tool's icon: a white box with rows at y 8, 12, 16 and 20 and a column line at x 14,
// with two short red dashes in the right column.
QPixmap tablePicture() {
    return corvessa::toolPicture([](QPainter& p) {
        p.setPen(QPen(QColor(0, 0, 128), 1));
        p.setBrush(Qt::white);
        p.drawRect(3, 3, 17, 18);
        for (int y = 8; y < 21; y += 4) p.drawLine(3, y, 20, y);
        p.drawLine(14, 3, 14, 21);
        p.setPen(QPen(QColor(255, 0, 0), 1));
        p.drawLine(16, 10, 18, 10);
        p.drawLine(16, 14, 18, 14);
    });
}

// The buttons take no focus, so clicking one leaves keyboard focus on the window, where
// keyPressEvent handles Delete.
QToolButton* makeButton(QWidget* parent, const QPixmap& picture, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setIcon(picture);
    b->setIconSize(QSize(24, 24));
    b->setFixedSize(36, 36);
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

// A solution document is built only when the source is Solution and a function is present; any
// other request gets an empty design document.
TMUXWin::TMUXWin(const DocumentRequest& request, QWidget* parent)
    : TDocumentWin(parent),
      doc_(request.source == DocumentRequest::Source::Solution && request.function
               ? MuxDocument(*request.function)
               : MuxDocument()),
      editor_(doc_) {
    setWindowTitle(corvessa::fromModelText(request.caption));
    setFocusPolicy(Qt::StrongFocus);
    // The picture sits at kMuxPictureOrigin, with the same margin on the right and 10 pixels below
    // it.
    setMinimumSize(kMuxPictureOrigin.x * 2 + kMuxPictureWidth, kMuxPictureOrigin.y + kMuxPictureHeight + 10);
    {
        // The measuring canvas lives only for this block; the units are copied into the editor so
        // its hit tests use the same measures as the drawing.
        corvessa::MeasuringCanvas probe;
        units_ = muxUnits(probe.canvas());
    }
    editor_.units() = units_;
    buildToolBar();
    buildMenus();

    // Convert shares the solve menu's flag, so the menu item and its Ctrl+T shortcut are enabled
    // together.
    const MuxCommandEnabling enabling = muxCommandEnabling(doc_.mode());
    toolBar_->setVisible(enabling.toolBar);
    solveMenu_->setEnabled(enabling.solveMenu);
    commands_.setEnabled(MuxCommand::Convert, enabling.solveMenu);
    commands_.setEnabled(MuxCommand::VariableNames, enabling.variableNames);
    commands_.setEnabled(MuxCommand::Swap, enabling.swap);
    // The picture must exist before the first paint, which in solution mode does not draw it.
    redrawPicture();
    resize(minimumSize());
}

void TMUXWin::buildToolBar() {
    toolBar_ = new QWidget(this);
    toolBar_->setGeometry(0, 0, 400, kToolBarHeight);
    auto* row = new QHBoxLayout(toolBar_);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(3);
    // The group ids 1 and 2 are cast straight to MuxTool in the idClicked handler and are undone
    // by toolButton's minus one, so they must match MuxTool's values.
    auto* group = new QButtonGroup(this);
    tools_[0] = makeButton(toolBar_, corvessa::sharedPicture("TOOLSELECT"), "Select a Wire");
    tools_[1] = makeButton(toolBar_, wirePicture(), "Wire a Data Input");
    for (int i = 0; i < 2; ++i) {
        tools_[i]->setCheckable(true);
        group->addButton(tools_[i], i + 1);
        row->addWidget(tools_[i]);
    }
    tools_[0]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { chooseTool(static_cast<MuxTool>(id)); });
    table_ = makeButton(toolBar_, tablePicture(), "Convert to Truth Table && K-Map");
    connect(table_, &QToolButton::clicked, this, &TMUXWin::tTableButClick);
    row->addWidget(table_);
    row->addSpacing(12);
    delete_ = makeButton(toolBar_, corvessa::sharedPicture("TOOLDELETE"), "Delete the Selected Wire");
    // Disabled until the editor reports a deletable selection through handle().
    delete_->setEnabled(false);
    connect(delete_, &QToolButton::clicked, this, &TMUXWin::delButClick);
    row->addWidget(delete_);
    row->addStretch();
    setCursor(Qt::ArrowCursor);
}

// Each command is registered by id in commands_, which is how the constructor enables or disables
// it; "&&" shows a single ampersand.
void TMUXWin::buildMenus() {
    QMenu* file = addMenu("&File");
    addNewMenu(file);
    commands_.file(MuxCommand::Open, addOpenItem(file));
    commands_.add(MuxCommand::Close, file, "&Close", this, [this] { closeDocument(); });
    commands_.add(MuxCommand::CloseAll, file, "C&lose All", this, [this] { emit closeAllRequested(); });
    file->addSeparator();
    commands_.add(MuxCommand::Print, file, "&Print", this, [this] { mnPrintClick(); });
    commands_.add(MuxCommand::PrinterSetup, file, "P&rinter Setup...", this, [this] { printerSetup(); });
    file->addSeparator();
    commands_.file(MuxCommand::Exit, addExitItem(file));

    QMenu* edit = addMenu("&Edit");
    commands_.add(
        MuxCommand::CopyBitmap, edit, "&Copy to Bitmap", this, [this] { mnCopyBMPClick(); },
        QKeySequence("Ctrl+C"));

    solveMenu_ = addMenu("&Solve");
    commands_.add(
        MuxCommand::Convert, solveMenu_, "Convert to &Truth Table && K-Map", this,
        [this] { tTableButClick(); }, QKeySequence("Ctrl+T"));

    QMenu* variables = addMenu("&Variables");
    commands_.add(MuxCommand::VariableNames, variables, "Variable &Names ...", this,
                  [this] { mnVarNamesClick(); });
    commands_.add(MuxCommand::Swap, variables, "&Swap Table MSB to LSB Variables", this,
                  [this] { mnSwapVarClick(); });
}

// MuxTool values start at 1: tool 2 gives tools_[1].
QToolButton* TMUXWin::toolButton(MuxTool tool) const {
    return tools_[static_cast<int>(tool) - 1];
}

// The whole document is drawn into a fresh picture-sized image, which replaces picture_.
void TMUXWin::redrawPicture() {
    corvessa::ImageCanvas picture(kMuxPictureWidth, kMuxPictureHeight);
    drawMuxPicture(picture.canvas(), doc_, units_);
    picture_ = picture.finish();
}

QImage TMUXWin::picture() const {
    return picture_;
}

// qMax keeps the image at least 1x1 before the window has a size; the background is filled because
// the picture covers only part of the window.
QImage TMUXWin::windowPicture() const {
    QImage image(qMax(1, width()), qMax(1, height()), QImage::Format_RGB32);
    image.fill(palette().window().color());
    QPainter p(&image);
    p.drawImage(kMuxPictureOrigin.x, kMuxPictureOrigin.y, picture_);
    const MuxOverlay overlay = editor_.overlay();
    if (overlay.selected >= 0) {
        p.save();
        p.translate(kMuxPictureOrigin.x, kMuxPictureOrigin.y);
        corvessa::QPainterCanvas canvas(p);
        drawMuxSelection(canvas, doc_, overlay.selected, units_);
        p.restore();
    }
    // The translation was undone by restore(), so the drag's points are in window coordinates.
    if (overlay.drag.dragging) {
        // The rubber band inverts what it crosses, green on the white picture.
        p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        p.setPen(QPen(QColor(0, 128, 0), 1));
        p.drawLine(overlay.drag.start.x, overlay.drag.start.y, overlay.drag.end.x, overlay.drag.end.y);
    }
    p.end();
    return image;
}

// The whole window is drawn from windowPicture on each paint.
void TMUXWin::paintEvent(QPaintEvent*) {
    // The design's picture follows every edit; the solution's is drawn on opening and swapping.
    if (doc_.mode() == MuxMode::Design) redrawPicture();
    QPainter p(this);
    p.drawImage(0, 0, windowPicture());
}

// The delete button is re-evaluated after every editor outcome, since a press, release or key can
// change the selection.
void TMUXWin::handle(const MuxOutcome& outcome) {
    corvessa::signalOutcome(outcome);
    if (outcome.repaint || outcome.changed) update();
    delete_->setEnabled(editor_.canDelete());
}

// Checking the button here keeps the group in step when the tool is chosen in code rather than by
// a click.
void TMUXWin::chooseTool(MuxTool tool) {
    toolButton(tool)->setChecked(true);
    setCursor(tool == MuxTool::Arrow ? Qt::ArrowCursor : Qt::CrossCursor);
    handle(editor_.setTool(tool));
}

void TMUXWin::delButClick() {
    handle(editor_.deleteSelection());
}

// Converting works only from design mode; a title that cannot be turned into model text hands over
// an empty caption.
void TMUXWin::tTableButClick() {
    if (doc_.mode() != MuxMode::Design) return;
    const std::string caption = corvessa::toModelText(windowTitle()).value_or(std::string());
    showKMapWindow(this, doc_.kmapHandOver(caption));
}

// Swapping redraws the picture itself, because in solution mode paintEvent does not.
void TMUXWin::mnSwapVarClick() {
    doc_.swap();
    redrawPicture();
    update();
}

// The dialog returns four one-character input names, which are joined into a four-character string
// for the document.
void TMUXWin::mnVarNamesClick() {
    corvessa::TAltVarNDlg dialog(this);
    dialog.setNames(doc_.outputName(), {doc_.name(0), doc_.name(1), doc_.name(2), doc_.name(3)});
    if (dialog.exec() != QDialog::Accepted) return;
    const std::array<char, 4> names = dialog.inputNames();
    doc_.setNames(dialog.outputName(), std::string(names.begin(), names.end()));
    redrawPicture();
    update();
}

// Copying and printing use picture_, without the selected wire or rubber band.
void TMUXWin::mnCopyBMPClick() {
    corvessa::StoreBMPClip(picture_);
}

void TMUXWin::mnPrintClick() {
    printPicture(picture_, windowTitle());
}

// Taking focus on press lets the Delete key reach keyPressEvent afterwards.
void TMUXWin::mousePressEvent(QMouseEvent* event) {
    setFocus();
    handle(editor_.press(corvessa::toMouseEvent(event)));
}

void TMUXWin::mouseMoveEvent(QMouseEvent* event) {
    handle(editor_.move(corvessa::toMouseEvent(event)));
}

void TMUXWin::mouseReleaseEvent(QMouseEvent* event) {
    handle(editor_.release(corvessa::toMouseEvent(event)));
}

// A double click reaches the editor as a press with the double-click flag set.
void TMUXWin::mouseDoubleClickEvent(QMouseEvent* event) {
    handle(editor_.press(corvessa::toMouseEvent(event, true)));
}

// Only Delete goes to the editor; every other key takes the base window's handling.
void TMUXWin::keyPressEvent(QKeyEvent* event) {
    const corvessa::KeyEvent key = corvessa::toKeyEvent(event);
    if (key.key == corvessa::Key::Delete) {
        handle(editor_.key(key));
        return;
    }
    TDocumentWin::keyPressEvent(event);
}

}  // namespace pelicor

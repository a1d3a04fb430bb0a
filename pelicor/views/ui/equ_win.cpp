/*
 * Ties a one-line edit field, an EquationEditor model and an off-screen picture into the equation
 * window. A key or Edit command first reads the line's caret and selection into the editor
 * (takeSelection), then runs one editor operation. edited() then puts the editor's text and
 * selection back on the line, stores the text in doc_, updates the modified flag and redraws.
 * redraw renders doc_ into picture_, which the picture view paints shifted by the horizontal
 * scroll bar. File commands go through state_, and the Solve items build hand-overs from doc_ for
 * the K-map, multiplexer and circuit diagram windows.
 */
#include "pelicor/views/ui/equ_win.h"

#include "common/ui/alt_var_n_dlg.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/messages.h"
#include "common/ui/picture_helpers.h"
#include "common/ui/qpainter_canvas.h"
#include "pelicor/views/model/equation_window.h"
#include "pelicor/views/ui/circuit_diagram_win.h"
#include "pelicor/views/ui/kmap_win.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelicor {

namespace {

// Every model string shown in a widget (button captions, the clipboard, the caption) goes through
// this conversion from the model's byte text.
QString qs(const std::string& s) {
    return corvessa::fromModelText(s);
}

// These keys only move the caret, so the edit line handles them itself, with Ctrl or Shift held
// too (word moves, shift-selection); they never reach the editor model.
bool isNavigation(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
    }
}

// The picture host: the equation picture, scrolled sideways by the window's scroll bar.
class EquationPictureView : public QWidget {
public:
    // picture_ refers to the window's image rather than holding its own, so each repaint shows
    // whatever the last redraw left there.
    EquationPictureView(const QImage& picture, QScrollBar* bar, QWidget* parent)
        : QWidget(parent), picture_(picture), bar_(bar) {
        setFixedHeight(kEquationPictureHeight);
        setMinimumWidth(200);
        // Qt skips clearing the background; paintEvent fills every pixel itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // Drawing at minus the scroll value shifts the picture left: at value 150, picture column
        // 150 lands on the view's left edge. The white fill covers whatever lies past the
        // picture's right end.
        p.drawImage(-bar_->value(), 0, picture_);
    }

private:
    const QImage& picture_;
    QScrollBar* bar_;
};

}  // namespace

// ---- Edit line -----------------------------------------------------------------------------------

TEquEdit::TEquEdit(QWidget* parent) : QLineEdit(parent) {
    // Without the line's own context menu and drops, text changes come only from keys and the
    // window's Edit menu, and both go through the editor model.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    QFont f = font();
    f.setPointSize(12);
    setFont(f);
}

bool TEquEdit::event(QEvent* e) {
    // The window's Ctrl commands (undo, cut, copy, paste, clear, select all, the solve items) are
    // menu shortcuts: the line must not claim them as its own.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(e);
        // Ignoring the override while returning true leaves the key to the menu shortcuts. Ctrl
        // with a navigation key is not overridden, so Ctrl+Left and the like still reach the line.
        if ((key->modifiers() & Qt::ControlModifier) && !isNavigation(key->key())) {
            e->ignore();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void TEquEdit::keyPressEvent(QKeyEvent* e) {
    // A key the handler takes never reaches QLineEdit, so the line's text changes only through
    // showEditor.
    if (keyHandler && keyHandler(e)) return;
    QLineEdit::keyPressEvent(e);
}

// ---- Window --------------------------------------------------------------------------------------

TEquWin::TEquWin(const DocumentRequest& request, QWidget* parent) : TDocumentWin(parent) {
    // The default opener; setKMapOpener can replace it.
    kmapOpener_ = [this](const FunctionHandOver& f) { showKMapWindow(this, f); };
    buildWindow();
    buildMenus();
    if (request.source == DocumentRequest::Source::Open) {
        // On a failed read the constructor still finishes with an empty document, and the close is
        // queued for the next event loop turn.
        if (!CFileOpn(request.path)) {
            // The frame adds the window first; it closes once the frame has it.
            QTimer::singleShot(0, this, [this] { closeDocument(); });
        }
    } else {
        state_.startUntitled(request.path);
    }
    // Order matters: the caption needs state_, the editor is loaded from doc_ before showEditor
    // puts it on the line, and namesChanged labels the buttons and draws the first picture.
    setCaption();
    editor_.setText(doc_.text);
    showEditor();
    namesChanged();
    resize(sizeHint());
}

void TEquWin::buildWindow() {
    auto* tools = new QHBoxLayout;
    tools->setSpacing(2);
    // Tags 1 to 9 map to buttons_ index tag - 1. Tags 1–4 get the input names from namesChanged,
    // and 5–9 get the operator texts below. A click hands the tag and current names to the editor.
    for (int tag = 1; tag <= 9; ++tag) {
        auto* b = new QToolButton(this);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumSize(32, 28);
        QFont f = b->font();
        f.setBold(true);
        f.setPointSize(11);
        b->setFont(f);
        buttons_[static_cast<std::size_t>(tag - 1)] = b;
        tools->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, tag] {
            takeSelection();
            edited(editor_.button(tag, doc_.names));
            edit_->setFocus();
        });
        // The gaps after tags 4 and 7 split the row into inputs, operators, and the bar and
        // bracket buttons.
        if (tag == 4 || tag == 7) tools->addSpacing(10);
    }
    // Index 4 is tag 5: the first operator button.
    buttons_[4]->setText("+");
    buttons_[5]->setText(qs(std::string(1, kAndChar)));
    buttons_[6]->setText("@");
    buttons_[7]->setText("[ ]");
    buttons_[7]->setToolTip("Insert Inversion Bar");
    buttons_[8]->setText("( )");
    buttons_[8]->setToolTip("Insert Brackets");
    tools->addStretch();

    auto* line = new QHBoxLayout;
    outputLabel_ = new QLabel(this);
    QFont labelFont = outputLabel_->font();
    labelFont.setPointSize(12);
    labelFont.setBold(true);
    outputLabel_->setFont(labelFont);
    edit_ = new TEquEdit(this);
    // A file may hold a longer line than the widget's usual limit; the line shows all of it.
    edit_->setMaxLength(1 << 24);
    edit_->keyHandler = [this](QKeyEvent* e) { return editKey(e); };
    // textEdited fires only for the user's own changes, not for setText, so showEditor's updates
    // do not come back through lineEdited.
    connect(edit_, &QLineEdit::textEdited, this, &TEquWin::lineEdited);
    connect(edit_, &QLineEdit::selectionChanged, this, &TEquWin::syncEditItems);
    line->addWidget(outputLabel_);
    line->addWidget(edit_, 1);

    auto* legend = new QVBoxLayout;
    legend->setSpacing(0);
    QFont mono = corvessa::toQFont({"Courier New", 9});
    for (const char* text : kEquationLegend) {
        auto* l = new QLabel(text, this);
        l->setFont(mono);
        legend->addWidget(l);
    }

    pictureBar_ = new QScrollBar(Qt::Horizontal, this);
    pictureBar_->setFocusPolicy(Qt::NoFocus);
    pictureView_ = new EquationPictureView(picture_, pictureBar_, this);
    // qOverload<> picks the argument-free update(), so every scroll value schedules a repaint.
    connect(pictureBar_, &QScrollBar::valueChanged, pictureView_, qOverload<>(&QWidget::update));

    modifiedLabel_ = new QLabel(this);
    modifiedLabel_->setMinimumHeight(18);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 2);
    layout->addLayout(tools);
    layout->addLayout(line);
    layout->addLayout(legend);
    layout->addWidget(pictureView_);
    layout->addWidget(pictureBar_);
    layout->addStretch();
    layout->addWidget(modifiedLabel_);
}

void TEquWin::buildMenus() {
    // Registering through commands_ lets command(id) and setEnabled find each action by its
    // EquCommand later.
    auto add = [this](EquCommand id, QMenu* menu, const QString& caption, std::function<void()> slot,
                      const QKeySequence& key = {}) {
        return commands_.add(id, menu, caption, this, slot, key);
    };

    QMenu* file = addMenu("&File");
    addNewMenu(file);
    addOpenItem(file);
    add(
        EquCommand::Save, file, "&Save", [this] { mnSaveClick(); }, QKeySequence("Ctrl+S"));
    add(EquCommand::SaveAs, file, "Save &As...", [this] { mnSaveAsClick(); });
    addCloseItems(file);
    file->addSeparator();
    // Prints the whole off-screen picture, not the cropped copy area.
    add(EquCommand::Print, file, "&Print", [this] { printPicture(picture_, windowTitle()); });
    add(EquCommand::PrinterSetup, file, "P&rinter Setup...", [this] { printerSetup(); });
    file->addSeparator();
    addExitItem(file);

    QMenu* edit = addMenu("&Edit");
    add(
        EquCommand::Undo, edit, "&Undo",
        [this] {
            // edited(true) stores the undone text, marks it modified and redraws.
            editor_.undo();
            edited(true);
        },
        QKeySequence("Ctrl+Z"));
    edit->addSeparator();
    add(
        EquCommand::Cut, edit, "Cu&t",
        [this] {
            takeSelection();
            // An empty result means nothing was cut, so the clipboard is left as it was.
            const std::string cut = editor_.cut();
            if (cut.empty()) return;
            QApplication::clipboard()->setText(qs(cut));
            edited(true);
        },
        QKeySequence("Ctrl+X"));
    add(
        EquCommand::Copy, edit, "&Copy",
        [this] {
            takeSelection();
            if (editor_.hasSelection()) QApplication::clipboard()->setText(qs(editor_.copy()));
        },
        QKeySequence("Ctrl+C"));
    add(
        EquCommand::Paste, edit, "&Paste",
        [this] {
            // Conversion comes first, so an unconvertible clipboard only beeps and leaves the
            // selection and text untouched.
            const std::optional<std::string> clip = corvessa::toModelText(QApplication::clipboard()->text());
            if (!clip) {
                // A character the file's code page cannot hold is never turned into another one.
                QApplication::beep();
                return;
            }
            takeSelection();
            edited(editor_.paste(*clip));
        },
        QKeySequence("Ctrl+V"));
    add(
        EquCommand::ClearAll, edit, "&C&lear All",
        [this] {
            takeSelection();
            edited(editor_.clearSelection());
        },
        QKeySequence("Ctrl+Del"));
    add(
        EquCommand::SelectAll, edit, "Select &All",
        [this] {
            editor_.selectAll();
            // Only the selection changes, so showEditor is enough; there is no store or redraw.
            showEditor();
        },
        QKeySequence("Ctrl+A"));
    edit->addSeparator();
    add(EquCommand::CopyPicture, edit, "Copy Equation &Picture",
        [this] { corvessa::StoreBMPClip(equationImage()); });
    // A mouse selection on the line is not yet known to the editor, so it is read in before the
    // items are enabled.
    connect(edit, &QMenu::aboutToShow, this, [this] {
        takeSelection();
        syncEditItems();
    });
    // Paste's enabled state follows whether the clipboard holds text.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TEquWin::syncEditItems);

    QMenu* scale = addMenu("Sca&le");
    auto* group = new QActionGroup(this);
    // Tags run against size: 1 is Large and 3 is Small, the same mapping setScale uses.
    const struct {
        EquCommand id;
        const char* caption;
        int tag;
    } scales[] = {{EquCommand::ScaleSmall, "&Small", 3},
                  {EquCommand::ScaleNormal, "&Normal", 2},
                  {EquCommand::ScaleLarge, "&Large", 1}};
    for (const auto& s : scales) {
        const int tag = s.tag;
        QAction* a = add(s.id, scale, s.caption, [this, tag] { setScale(tag); });
        a->setData(tag);
        a->setCheckable(true);
        group->addAction(a);
    }
    // scale_ starts at 1, so Large is checked to match it.
    command(EquCommand::ScaleLarge)->setChecked(true);

    QMenu* solve = addMenu("&Solve");
    QAction* errors = add(
        EquCommand::DisplayErrors, solve, "Display &Equation Errors", [this] { redraw(); },
        QKeySequence("Ctrl+E"));
    errors->setCheckable(true);
    // Errors are drawn by default. Toggling the item only redraws, and redraw reads isChecked.
    errors->setChecked(true);
    add(
        EquCommand::Multiplexer, solve, "Implement by a  &MUX", [this] { mnMuxClick(); },
        QKeySequence("Ctrl+M"));
    add(
        EquCommand::CircuitDiagram, solve, "Circuit &Diagram", [this] { mnCircuitClick(); },
        QKeySequence("Ctrl+D"));
    add(
        EquCommand::TruthTable, solve, "&Truth Table && K-Map", [this] { mnTruthTableClick(); },
        QKeySequence("Ctrl+T"));

    QMenu* variables = addMenu("&Variables");
    add(EquCommand::VariableNames, variables, "&Variable Names ...", [this] { mnVarNameClick(); });
    add(EquCommand::SwapVariables, variables, "&Swap Display Order of Variables (MSB to LSB)",
        [this] { mnSwapVariesClick(); });
    syncEditItems();
}

// ---- Editing -------------------------------------------------------------------------------------

void TEquWin::takeSelection() {
    // With no selection, a zero-length selection at the caret tells the editor where the next edit
    // goes.
    if (edit_->hasSelectedText())
        editor_.select(edit_->selectionStart(), edit_->selectionLength());
    else
        editor_.select(edit_->cursorPosition(), 0);
}

void TEquWin::showEditor() {
    const QString text = qs(editor_.text());
    // setText is skipped when the text already matches; the selection or caret is set after it.
    if (edit_->text() != text) edit_->setText(text);
    if (editor_.hasSelection())
        edit_->setSelection(editor_.selStart(), editor_.selLength());
    else
        edit_->setCursorPosition(editor_.selStart());
    syncEditItems();
}

bool TEquWin::editKey(QKeyEvent* e) {
    // Shift is masked out, so a shifted letter still counts as plain typing below.
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (isNavigation(e->key())) return false;
    // Any other Ctrl key is swallowed: the menu shortcut already took it, or it does nothing.
    if (mods & Qt::ControlModifier) return true;  // the menu's, or nothing
    if (e->key() == Qt::Key_Delete) {
        takeSelection();
        edited(editor_.deleteKey());
        return true;
    }
    if (e->key() == Qt::Key_Backspace) {
        takeSelection();
        edited(editor_.key('\b', doc_.names));
        return true;
    }
    // A single character with no Ctrl or Alt is converted to model text. One that does not become
    // exactly one byte is swallowed without changing anything.
    if (mods == Qt::NoModifier && e->text().size() == 1) {
        const std::optional<std::string> typed = corvessa::toModelText(e->text());
        if (typed && typed->size() == 1) {
            takeSelection();
            edited(editor_.key((*typed)[0], doc_.names));
        }
        return true;
    }
    // Return, Escape, Insert and the like change nothing on this line.
    return e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab;
}

void TEquWin::lineEdited(const QString& text) {
    // A change that came past the keys (the selection clipboard's middle click): taken as a paste
    // over the whole line, so that undo and the drawing follow.
    const std::optional<std::string> bytes = corvessa::toModelText(text);
    // Unconvertible or unchanged text resets the line to the editor's text.
    if (!bytes || *bytes == editor_.text()) {
        showEditor();
        return;
    }
    // The caret is read before the editor runs. The whole line is replaced as one paste, so undo
    // covers it, and the caret is then restored where Qt left it.
    const int caret = edit_->cursorPosition();
    editor_.selectAll();
    editor_.paste(*bytes);
    editor_.select(caret, 0);
    edited(true);
}

void TEquWin::edited(bool changed) {
    showEditor();
    // With no change, the line is resynced but nothing is marked or redrawn.
    if (!changed) return;
    doc_.text = editor_.text();
    // modifiedAfterChange decides the new flag from the old one and the new text.
    state_.setModified(modifiedAfterChange(state_.modified(), doc_.text));
    redraw();
}

void TEquWin::syncEditItems() {
    // The line's selection is used rather than the editor's, since a mouse selection may be newer.
    const EquationEditItems items = equationEditItems(editor_.canUndo(), edit_->hasSelectedText(),
                                                      !QApplication::clipboard()->text().isEmpty());
    commands_.setEnabled(EquCommand::Undo, items.undo);
    commands_.setEnabled(EquCommand::Cut, items.cut);
    commands_.setEnabled(EquCommand::Copy, items.copy);
    commands_.setEnabled(EquCommand::Paste, items.paste);
    commands_.setEnabled(EquCommand::ClearAll, items.clearAll);
}

bool TEquWin::modifiedShown() const {
    // The label holds "Modified" when the document has unsaved changes and is empty otherwise;
    // redraw and the save commands set it.
    return !modifiedLabel_->text().isEmpty();
}

// ---- Picture -------------------------------------------------------------------------------------

void TEquWin::redraw() {
    // Each redraw starts a fresh fixed-size canvas. drawing_ keeps the measurements that
    // scrolling, copying and the circuit hand-over use.
    corvessa::ImageCanvas image(kEquationPictureWidth, kEquationPictureHeight);
    drawing_ = drawEquation(image.canvas(), doc_, scale_, command(EquCommand::DisplayErrors)->isChecked());
    picture_ = image.finish();
    updateScrollRange();
    pictureView_->update();
    modifiedLabel_->setText(state_.modified() ? "Modified" : "");
    // A limit error is shown after the picture is replaced, once for each redraw that hits it.
    if (!drawing_.limitError.empty()) corvessa::showError(this, drawing_.limitError);
}

void TEquWin::updateScrollRange() {
    // Example: scrollRange 900 in a 600-wide view gives a range of 0 to 300; a drawing that fits
    // gives 0 to 0. The page step is the view width, and at least 1.
    pictureBar_->setRange(0, std::max(0, drawing_.scrollRange - pictureView_->width()));
    pictureBar_->setPageStep(std::max(1, pictureView_->width()));
}

void TEquWin::resizeEvent(QResizeEvent* event) {
    TDocumentWin::resizeEvent(event);
    // The range depends on the view's width, so it is recomputed on every resize.
    updateScrollRange();
}

QImage TEquWin::equationImage() const {
    const corvessa::Rect area = drawing_.copyArea();
    return picture_.copy(area.left, area.top, area.width(), area.height());
}

void TEquWin::setScale(int tag) {
    // Tags outside 1..3 are clamped: 0 becomes 1 (Large) and 7 becomes 3 (Small). The menu check
    // is set here too, so a call from outside the menu keeps the group in step.
    scale_ = std::clamp(tag, 1, 3);
    const EquCommand id = scale_ == 3   ? EquCommand::ScaleSmall
                          : scale_ == 2 ? EquCommand::ScaleNormal
                                        : EquCommand::ScaleLarge;
    command(id)->setChecked(true);
    redraw();
}

void TEquWin::namesChanged() {
    // names[0..3] label the tag 1–4 buttons; names[4] is the output, shown as for example "F =".
    for (int tag = 1; tag <= 4; ++tag)
        toolButton(tag)->setText(qs(std::string(1, doc_.names[static_cast<std::size_t>(tag - 1)])));
    outputLabel_->setText(qs(std::string(1, doc_.names[4]) + " ="));
    redraw();
}

// ---- Names ---------------------------------------------------------------------------------------

void TEquWin::mnVarNameClick() {
    corvessa::TAltVarNDlg dialog(this);
    dialog.setNames(doc_.names[4], {doc_.names[0], doc_.names[1], doc_.names[2], doc_.names[3]});
    // Rejection or the dialog's own cancelled flag both leave the names unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.cancelled()) return;
    const std::array<char, 4> inputs = dialog.inputNames();
    // Inputs then output, the same layout as doc_.names.
    const std::string names{inputs[0], inputs[1], inputs[2], inputs[3], dialog.outputName()};
    changeEquationNames(doc_, names);
    // The editor is reloaded from doc_.text after the rename, so the line shows the document's
    // text.
    editor_.setText(doc_.text);
    showEditor();
    namesChanged();
}

void TEquWin::mnSwapVariesClick() {
    doc_.names = swapEquationNames(doc_.names);
    // Only the names change here, so the flag is decided with the unchanged text.
    state_.setModified(modifiedAfterChange(state_.modified(), doc_.text));
    namesChanged();
}

// ---- Hand-overs ----------------------------------------------------------------------------------

void TEquWin::mnTruthTableClick() {
    // Each hand-over is built from doc_ and the file name. On error only the message shows and no
    // window opens.
    const EquationFunction f = kmapHandOver(doc_, fileName());
    if (!f.ok()) {
        corvessa::showError(this, f.error);
        return;
    }
    kmapOpener_(f.function);
}

void TEquWin::mnMuxClick() {
    const EquationFunction f = multiplexerHandOver(doc_, fileName());
    if (!f.ok()) {
        corvessa::showError(this, f.error);
        return;
    }
    // The multiplexer window is not opened here; the request leaves through this signal.
    emit multiplexerRequested(f.function);
}

void TEquWin::mnCircuitClick() {
    // Uses the display width measured by the last redraw.
    const EquationDiagram d = diagramHandOver(doc_, fileName(), drawing_.displayWidth);
    if (!d.ok()) {
        corvessa::showError(this, d.error);
        return;
    }
    showCircuitDiagram(this, d.diagram);
}

// ---- File ----------------------------------------------------------------------------------------

void TEquWin::setCaption() {
    setWindowTitle(qs(equationCaption(state_)));
    // The frame learns of the new caption through this signal.
    emit captionChanged();
}

bool TEquWin::CFileOpn(const std::string& path) {
    const EquationReadResult read = readEquationFile(path);
    // The path is set even when the read fails, so the caption names the file. doc_ keeps its
    // default.
    state_.setPath(path);
    if (!read.ok()) {
        corvessa::showError(this, read.message);
        return false;
    }
    doc_ = read.document;
    state_.setModified(false);
    return true;
}

bool TEquWin::SaveFile(const std::string& path) {
    const std::string error = writeEquationFile(path, doc_);
    if (!error.empty()) {
        corvessa::showError(this, error);
        return false;
    }
    return true;
}

bool TEquWin::mnSaveClick() {
    switch (equationSaveAction(state_, doc_.text)) {
        case EquationSaveAction::Nothing:
            return false;
        case EquationSaveAction::SaveAs:
            return mnSaveAsClick();
        case EquationSaveAction::Write:
            break;
    }
    // Writes to the current name. Only a successful write clears the flag and the label.
    if (!SaveFile(state_.name())) return false;
    state_.setModified(false);
    modifiedLabel_->setText("");
    return true;
}

bool TEquWin::mnSaveAsClick() {
    const QString path = corvessa::chooseSaveFile(this, kEquationFileFilter, "EQU", qs(state_.name()));
    // A cancelled dialog (empty path) or empty text returns false without writing.
    if (path.isEmpty() || doc_.text.empty()) return false;
    const std::string p = path.toStdString();
    if (!SaveFile(p)) return false;
    state_.setPath(p);
    state_.setModified(false);
    modifiedLabel_->setText("");
    setCaption();
    return true;
}

bool TEquWin::queryClose() {
    if (!state_.modified()) return true;
    // Yes falls to the default branch and saves.
    switch (corvessa::askYesNoCancel(this, equationClosePrompt(state_))) {
        case QMessageBox::Cancel:
            return false;
        case QMessageBox::No:
            return true;
        default:
            // A modified empty text has nothing to write; otherwise the window stays when the
            // equation could not be saved (the name dialog was cancelled, the write failed).
            return equationSaveAction(state_, doc_.text) == EquationSaveAction::Nothing || mnSaveClick();
    }
}

}  // namespace pelicor

#include "orbanel/ui/enter_str_dlg.h"

#include "common/model/encoding.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/messages.h"
#include "common/ui/qpainter_canvas.h"
#include "orbanel/ui/char_pick.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orbanel {

// The grid of entries: draws the string through its drawing and passes keys and clicks on.
class StringGrid : public QWidget {
public:
    StringGrid(FsmString* string, TEnterStrDlg* dlg) : string_(string), dlg_(dlg) {
        setFocusPolicy(Qt::StrongFocus);
        corvessa::MeasuringCanvas probe;
        metrics_ = measureStringGrid(probe.canvas());
        // The frame runs to 50w + 6 across; the row numbers stand at 51w.
        setFixedSize(56 * metrics_.w + 10, 20 * metrics_.h + 10);
        blink_ = new QTimer(this);
        blink_->setInterval(500);
        connect(blink_, &QTimer::timeout, this, [this] {
            cursorOn_ = !cursorOn_;
            update();
        });
        blink_->start();
    }
    const StringGridMetrics& metrics() const { return metrics_; }
    void setString(FsmString* string) { string_ = string; }

protected:
    void paintEvent(QPaintEvent*) override {
        corvessa::ImageCanvas picture(width(), height());
        drawStringGrid(picture.canvas(), *string_, metrics_, cursorOn_);
        QPainter p(this);
        p.drawImage(0, 0, picture.finish());
    }
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                string_->key(StringKey::Enter);
                break;
            case Qt::Key_Right:
                string_->key(StringKey::Right);
                break;
            case Qt::Key_Left:
                string_->key(StringKey::Left);
                break;
            case Qt::Key_Up:
                string_->key(StringKey::Up);
                break;
            case Qt::Key_Down:
                string_->key(StringKey::Down);
                break;
            case Qt::Key_Delete:
                string_->key(StringKey::Delete);
                break;
            case Qt::Key_Backspace:
                string_->key(StringKey::Backspace);
                break;
            case Qt::Key_Escape:
                QWidget::keyPressEvent(e);
                return;
            default: {
                const std::string bytes = corvessa::utf8ToCp1252(e->text().toStdString());
                if (bytes.empty()) {
                    QWidget::keyPressEvent(e);
                    return;
                }
                for (char c : bytes) string_->typeChar(static_cast<unsigned char>(c));
            }
        }
        cursorOn_ = true;
        dlg_->refresh();
    }
    void mousePressEvent(QMouseEvent* e) override {
        setFocus();
        if (e->button() == Qt::LeftButton) {
            string_->clickAt(qRound(e->position().x()), qRound(e->position().y()), metrics_);
            dlg_->refresh();
        }
    }
    bool focusNextPrevChild(bool) override { return false; }  // the arrow and tab keys stay here

private:
    FsmString* string_;
    TEnterStrDlg* dlg_;
    StringGridMetrics metrics_;
    QTimer* blink_;
    bool cursorOn_ = true;
};

TEnterStrDlg::TEnterStrDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kStringCaption);
    grid_ = new StringGrid(string_, this);
    symbolBox_ = new QCheckBox("Symbol Font");
    ascii_ = new QPushButton("ASCII Table");
    clear_ = new QPushButton("Clear All");
    store_ = new QPushButton("Store FSM String");
    recall_ = new QPushButton("Recall FSM String");
    auto* ok = new QPushButton("OK");
    for (QPushButton* b : {ascii_, clear_, store_, recall_, ok}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
    }
    symbolBox_->setFocusPolicy(Qt::NoFocus);
    connect(symbolBox_, &QCheckBox::clicked, this, [this](bool on) {
        string_->setCursorSymbol(on);
        refresh();
    });
    connect(ascii_, &QPushButton::clicked, this, &TEnterStrDlg::pickChar);
    connect(clear_, &QPushButton::clicked, this, [this] {
        string_->clearAll();
        refresh();
    });
    connect(store_, &QPushButton::clicked, this, &TEnterStrDlg::storeString);
    connect(recall_, &QPushButton::clicked, this, &TEnterStrDlg::recallString);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    popup_ = new QMenu(this);
    popup_->addAction("&Save FSM String", this, &TEnterStrDlg::storeString);
    popup_->addAction("&Load FSM String", this, &TEnterStrDlg::recallString);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(symbolBox_);
    buttons->addWidget(ascii_);
    buttons->addWidget(clear_);
    buttons->addWidget(store_);
    buttons->addWidget(recall_);
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(buttons);
    setSizeGripEnabled(false);
    refresh();
}

QWidget* TEnterStrDlg::grid() const {
    return grid_;
}

void TEnterStrDlg::setString(FsmString* string) {
    string_ = string ? string : &ownString_;
    grid_->setString(string_);
    refresh();
}

void TEnterStrDlg::clearString() {
    string_->clearAll();
    refresh();
}

void TEnterStrDlg::refresh() {
    setWindowTitle(QString::fromStdString(string_->caption()));  // a path, kept as UTF-8
    symbolBox_->setChecked(string_->cursorSymbol());
    store_->setEnabled(string_->canStore());
    popup_->actions().at(0)->setEnabled(string_->canStore());
    grid_->update();
}

void TEnterStrDlg::showEvent(QShowEvent* event) {
    string_->openDialog();
    refresh();
    QDialog::showEvent(event);
    grid_->setFocus();
}

void TEnterStrDlg::contextMenuEvent(QContextMenuEvent* event) {
    popup_->exec(event->globalPos());
}

void TEnterStrDlg::storeString() {
    if (!string_->canStore()) return;
    if (!string_->canSaveFile()) {
        corvessa::showError(this, kFssTooShort);
        return;
    }
    const QString initial = QString::fromStdString(string_->fileName());
    const QString path = corvessa::chooseSaveFile(this, kFssFilter, "FSS", initial);
    if (path.isEmpty()) return;
    const std::string error = string_->saveFss(path.toStdString());
    refresh();
    if (!error.empty()) corvessa::showError(this, error);
}

void TEnterStrDlg::recallString() {
    const QString path =
        corvessa::chooseOpenFile(this, kFssFilter, "FSS", QString::fromStdString(string_->fileName()));
    if (path.isEmpty()) return;
    const std::string error = string_->loadFss(path.toStdString());
    refresh();
    if (!error.empty()) corvessa::showError(this, error);
}

void TEnterStrDlg::pickChar() {
    bool symbolFont = string_->cursorSymbol();
    const int code = pickCharacter(this, symbolFont);
    string_->addPickedChar(code, symbolFont);
    refresh();
    grid_->setFocus();
}

}  // namespace orbanel

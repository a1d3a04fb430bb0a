/*
 * A modal dialog in which an equation is typed, key by key, into an EquationEntry. Key presses
 * reaching either the dialog or its picture are taken by eventFilter and passed to typeKey.
 * typeKey feeds the entry, scrolls so the entry's line stays on screen and repaints. The picture
 * has no drawing of its own: its paint calls the dialog's paintPicture, and a 300 ms timer toggles
 * the cursor between paints. Open and Save move the terms to and from a .tqv file. Ok evaluates
 * the entry into result_ and accepts, and the caller reads that result after exec.
 */
#include "stellune/ui/equ_win.h"

#include "common/ui/editor_events.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/messages.h"
#include "common/ui/qpainter_canvas.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace stellune {

// The dialog's picture: the typed terms on silver, redrawn from the entry on every paint.
class EquationPicture : public QWidget {
public:
    // Strong focus lets the picture take keyboard focus from both tab and click, and the minimum
    // size keeps room for the equation.
    explicit EquationPicture(TEquWin* owner) : QWidget(owner), owner_(owner) {
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(400, 300);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        owner_->paintPicture(painter);
    }

private:
    TEquWin* owner_;
};

TEquWin::TEquWin(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kEquCaption);
    setModal(true);
    picture_ = new EquationPicture(this);
    {
        // The measuring canvas exists only inside this block, long enough to work out the
        // character units used for layout and scrolling.
        corvessa::MeasuringCanvas metrics;
        units_ = equationUnits(metrics.canvas());
    }
    auto* column = new QVBoxLayout;
    // Buttons never take focus and are never auto-default, so keys stay with the picture and Enter
    // does not press a button.
    const auto add = [this, column](const QString& caption, auto slot) {
        auto* b = new QPushButton(caption, this);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        column->addWidget(b);
        buttons_ << b;
        return b;
    };
    add("Open", &TEquWin::OpenBtnClick);
    add("Save", &TEquWin::SaveBtnClick);
    column->addSpacing(20);
    add("Ok", &TEquWin::OkBtnClick);
    add("Cancel", &TEquWin::reject);
    // Present but not shown: "Ok" does what it does.
    add("Test Table", &TEquWin::TestBtnClick)->setVisible(false);
    column->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture_, 1);
    layout->addLayout(column);
    resize(620, 420);

    // The form sees the keys before its controls.
    picture_->installEventFilter(this);
    installEventFilter(this);
    // Each timeout flips the cursor, so it spends 300 ms shown and 300 ms hidden.
    timer_ = new QTimer(this);
    timer_->setInterval(300);
    connect(timer_, &QTimer::timeout, this, &TEquWin::blink);
    timer_->start();
    picture_->setFocus();
}

QPushButton* TEquWin::button(const QString& caption) const {
    for (QPushButton* b : buttons_)
        if (b->text() == caption) return b;
    return nullptr;
}

// Every key press except Escape is typed and then consumed, so no widget's own key handling sees
// it. Escape falls through to the normal handling, where QDialog rejects.
bool TEquWin::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Escape still cancels the dialog.
        if (key->key() != Qt::Key_Escape) {
            typeKey(corvessa::toKeyEvent(key));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The visible line count is the picture height in lines minus two, but never below one. With a
// 300-pixel picture and 15-pixel lines, that is 20 - 2 = 18. The cursor is forced on so it shows
// at once after a key.
void TEquWin::typeKey(const corvessa::KeyEvent& key) {
    entry_.key(key);
    const int visible = std::max(1, picture_->height() / std::max(1, units_.h) - 2);
    top_ = equationTopLine(entry_.line(), top_, visible);
    cursorShown_ = true;
    picture_->update();
}

void TEquWin::blink() {
    cursorShown_ = !cursorShown_;
    picture_->update();
}

// The whole picture is drawn onto a silver image the size of the widget on each paint, then copied
// to the screen in one step.
void TEquWin::paintPicture(QPainter& painter) {
    corvessa::ImageCanvas image(picture_->width(), picture_->height(), corvessa::colors::Silver);
    paintEquation(image.canvas(), entry_, units_, picture_->width(), picture_->height(), cursorShown_, top_);
    painter.drawImage(0, 0, image.finish());
}

// An empty path means the file dialog was cancelled.
void TEquWin::OpenBtnClick() {
    const QString path = corvessa::chooseOpenFile(this, kTqvFilter, "tqv");
    if (!path.isEmpty()) OpenFile(path);
}

// The entry is loaded from whatever document was read, even on a failed read, and the view returns
// to the first line before any error box appears.
void TEquWin::OpenFile(const QString& path) {
    const TqvReadResult r = readTqvFile(path.toStdString());
    entry_.load(r.document);
    top_ = 1;
    picture_->update();
    if (!r.ok()) corvessa::showError(this, r.message);
}

void TEquWin::SaveBtnClick() {
    // With no terms there is nothing to save, and no file dialog opens.
    if (entry_.termCount() <= 0) return;
    const QString path = corvessa::chooseSaveFile(this, kTqvFilter, "tqv");
    if (path.isEmpty()) return;
    const std::string error = saveTqv(path.toStdString(), entry_.terms());
    if (!error.empty()) corvessa::showError(this, "Unable to Save to " + path.toStdString() + "\r" + error);
}

void TEquWin::TestBtnClick() {
    result_ = entry_.evaluate();
}

// Evaluation comes before accept, so result() already holds this equation when exec returns
// Accepted.
void TEquWin::OkBtnClick() {
    TestBtnClick();
    accept();
}

}  // namespace stellune

#include "common/ui/name_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace corvessa {

namespace {
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
}  // namespace

NameBox::NameBox(EmptyNamePolicy policy, QWidget* parent) : QLineEdit(parent), policy_(policy) {
    setMaxLength(1);
    setFixedWidth(28);
    setAlignment(Qt::AlignCenter);
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    setDuplicate(false);
    connect(this, &QLineEdit::textChanged, this, &NameBox::settle);
}

void NameBox::setName(char name) {
    name_ = name;
    setText(name == 0 ? QString() : QString(QLatin1Char(name)));
}

void NameBox::setDuplicate(bool duplicate) {
    duplicate_ = duplicate;
    QPalette p = palette();
    p.setColor(QPalette::Text, duplicate ? kRed : kNavy);
    setPalette(p);
}

void NameBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool passOn = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return ||
                        key == Qt::Key_Enter || key == Qt::Key_Escape ||
                        (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
    if (passOn || event->text().isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The key replaces the box's letter; a key that is no letter leaves the box empty, which
    // then settles to the dialog's fallback.
    const char letter = nameBoxKey(event->text().toStdU32String().front());
    setText(letter == 0 ? QString() : QString(QLatin1Char(letter)));
    event->accept();
}

void NameBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (selectOnFocus_) QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void NameBox::settle(const QString& text) {
    const char settled = settleNameBox(text.toStdU32String(), policy_, name_);
    const QString shown = settled == 0 ? QString() : QString(QLatin1Char(settled));
    if (text != shown) {
        setText(shown);  // comes back here with the settled text
        return;
    }
    name_ = settled;
    emit nameChanged();
}

}  // namespace corvessa

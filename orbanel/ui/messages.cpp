#include "orbanel/ui/messages.h"

#include <QApplication>

namespace orbanel {

namespace {

MessageHook& hook() {
    static MessageHook h;
    return h;
}

int show(QWidget* parent, MessageKind kind, const QString& text) {
    if (hook()) return hook()(kind, text);
    QString shown = text;
    shown.replace(QChar('\r'), QChar('\n'));
    const QString title = QApplication::applicationName();
    switch (kind) {
        case MessageKind::Error:
            return QMessageBox::critical(parent, title, shown);
        case MessageKind::Warning:
            return QMessageBox::warning(parent, title, shown);
        case MessageKind::Information:
            return QMessageBox::information(parent, title, shown);
        case MessageKind::Confirmation:
            return QMessageBox::question(parent, title, shown,
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }
    return QMessageBox::Ok;
}

}  // namespace

void setMessageHook(MessageHook h) {
    hook() = std::move(h);
}

void showError(QWidget* parent, const QString& text) {
    show(parent, MessageKind::Error, text);
}
void showWarning(QWidget* parent, const QString& text) {
    show(parent, MessageKind::Warning, text);
}
void showInformation(QWidget* parent, const QString& text) {
    show(parent, MessageKind::Information, text);
}
int askYesNoCancel(QWidget* parent, const QString& text) {
    return show(parent, MessageKind::Confirmation, text);
}

}  // namespace orbanel

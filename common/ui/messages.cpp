#include "common/ui/messages.h"

#include "common/model/encoding.h"

#include <QApplication>

namespace corvessa {

namespace {

MessageHook& hook() {
    static MessageHook h;
    return h;
}

}  // namespace

void setMessageHook(MessageHook h) {
    hook() = std::move(h);
}

MessageCollector::MessageCollector(QStringList& texts, int answer) {
    setMessageHook([&texts, answer](MessageKind kind, const QString& text) {
        texts << text;
        return kind == MessageKind::YesNoCancel || kind == MessageKind::YesNo ? answer : int(QMessageBox::Ok);
    });
}

MessageCollector::~MessageCollector() {
    setMessageHook({});
}

int showMessage(QWidget* parent, MessageKind kind, const QString& text) {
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
        case MessageKind::YesNoCancel:
            return QMessageBox::question(parent, title, shown,
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        case MessageKind::YesNo:
            return QMessageBox::question(parent, title, shown, QMessageBox::Yes | QMessageBox::No);
    }
    return QMessageBox::Ok;
}

void showError(QWidget* parent, const QString& text) {
    showMessage(parent, MessageKind::Error, text);
}
void showWarning(QWidget* parent, const QString& text) {
    showMessage(parent, MessageKind::Warning, text);
}
void showInformation(QWidget* parent, const QString& text) {
    showMessage(parent, MessageKind::Information, text);
}
int askYesNoCancel(QWidget* parent, const QString& text) {
    return showMessage(parent, MessageKind::YesNoCancel, text);
}
bool askYesNo(QWidget* parent, const QString& text) {
    return showMessage(parent, MessageKind::YesNo, text) == QMessageBox::Yes;
}

void showError(QWidget* parent, const std::string& text) {
    showError(parent, fromModelText(text));
}
void showWarning(QWidget* parent, const std::string& text) {
    showWarning(parent, fromModelText(text));
}
void showInformation(QWidget* parent, const std::string& text) {
    showInformation(parent, fromModelText(text));
}
int askYesNoCancel(QWidget* parent, const std::string& text) {
    return askYesNoCancel(parent, fromModelText(text));
}
bool askYesNo(QWidget* parent, const std::string& text) {
    return askYesNo(parent, fromModelText(text));
}

QString fromModelText(const std::string& cp1252) {
    return QString::fromStdString(cp1252ToUtf8(cp1252));
}

std::optional<std::string> toModelText(const QString& text) {
    return utf8ToCp1252Exact(text.toStdString());
}

}  // namespace corvessa

#pragma once
// Every message box of the suite goes through here, so that a test can answer the boxes without a
// screen (setMessageHook) and check their exact texts. Texts keep their line breaks as CR; the box
// shows them as new lines. Texts coming from model code are Windows-1252 bytes (std::string).

#include <QMessageBox>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace corvessa {

enum class MessageKind {
    Error,
    Warning,
    Information,
    YesNoCancel,  // a question answered Yes, No or Cancel
    YesNo,        // a question answered Yes or No
};

// A hook gets the kind and text and returns the button pressed (QMessageBox::StandardButton).
using MessageHook = std::function<int(MessageKind, const QString&)>;
void setMessageHook(MessageHook hook);

// While it lives, every box is recorded in texts instead of shown, and questions get answer (tests).
class MessageCollector {
public:
    explicit MessageCollector(QStringList& texts, int answer = QMessageBox::No);
    ~MessageCollector();
    MessageCollector(const MessageCollector&) = delete;
    MessageCollector& operator=(const MessageCollector&) = delete;
};

// Shows the box (or asks the hook); returns the button pressed.
int showMessage(QWidget* parent, MessageKind kind, const QString& text);

void showError(QWidget* parent, const QString& text);
void showWarning(QWidget* parent, const QString& text);
void showInformation(QWidget* parent, const QString& text);
// QMessageBox::Yes, No or Cancel.
int askYesNoCancel(QWidget* parent, const QString& text);
bool askYesNo(QWidget* parent, const QString& text);

// The same for texts made by model code (Windows-1252 bytes), string constants included.
void showError(QWidget* parent, const std::string& text);
void showWarning(QWidget* parent, const std::string& text);
void showInformation(QWidget* parent, const std::string& text);
int askYesNoCancel(QWidget* parent, const std::string& text);
bool askYesNo(QWidget* parent, const std::string& text);
inline void showError(QWidget* parent, const char* text) {
    showError(parent, std::string(text));
}
inline void showWarning(QWidget* parent, const char* text) {
    showWarning(parent, std::string(text));
}
inline void showInformation(QWidget* parent, const char* text) {
    showInformation(parent, std::string(text));
}
inline int askYesNoCancel(QWidget* parent, const char* text) {
    return askYesNoCancel(parent, std::string(text));
}
inline bool askYesNo(QWidget* parent, const char* text) {
    return askYesNo(parent, std::string(text));
}

// A model text (Windows-1252 bytes) as the text a widget shows.
QString fromModelText(const std::string& cp1252);
// What the user typed, as the Windows-1252 bytes the documents keep; nothing when a character has no
// place in that code page.
std::optional<std::string> toModelText(const QString& text);

}  // namespace corvessa

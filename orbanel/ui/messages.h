#pragma once
// Message boxes of the designer. Every box goes through one function so a test can answer them
// without a screen (setMessageHook) and check their exact texts.

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace orbanel {

enum class MessageKind { Error, Warning, Information, Confirmation };

// A hook gets the kind and text and returns the button pressed (QMessageBox::StandardButton).
using MessageHook = std::function<int(MessageKind, const QString&)>;
void setMessageHook(MessageHook hook);

// Line breaks inside messages are CR, as the texts are kept; the box shows them as new lines.
void showError(QWidget* parent, const QString& text);
void showWarning(QWidget* parent, const QString& text);
void showInformation(QWidget* parent, const QString& text);
// Yes, No, Cancel; returns QMessageBox::Yes, No or Cancel.
int askYesNoCancel(QWidget* parent, const QString& text);

}  // namespace orbanel

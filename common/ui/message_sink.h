#pragma once
// Where the shared dialogs send their error texts: an error box by default, a collector in tests
// (so a test reads the exact text and the dialog stays open without a screen to click on).

#include <QString>

#include <functional>

class QWidget;

namespace corvessa {

// Gets the dialog and the text, whose line breaks are CR as the texts are kept.
using MessageSink = std::function<void(QWidget* parent, const QString& text)>;

// The default: a modal error box showing CR as a new line.
void showErrorBox(QWidget* parent, const QString& text);

}  // namespace corvessa

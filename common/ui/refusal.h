#pragma once
// Refusals while editing ("OUTSIDE  GATE  BOUNDARY", "LIMIT  REACHED  ON  LOGIC  GATE  NUMBER"):
// a short red status text with a warning beep, never a dialog.

#include <QString>

class QLabel;
class QStatusBar;

namespace corvessa {

// Shows the text in red and beeps. The status bar keeps it until its next message; later
// messages shown through showStatusText() are drawn in the normal colour again.
void showRefusal(QStatusBar* bar, const QString& text);
void showRefusal(QLabel* label, const QString& text);

// An ordinary status text in the window's normal text colour (undoes the red of a refusal).
void showStatusText(QStatusBar* bar, const QString& text);
void showStatusText(QLabel* label, const QString& text);

}  // namespace corvessa

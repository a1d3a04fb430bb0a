#pragma once
// The window's mouse and key events as the plain events every editor takes, and the part of an
// editor's outcome that is the same in every window (the beep and the red refusal text).

#include "common/model/editor.h"
#include "common/ui/beep.h"
#include "common/ui/refusal.h"

class QKeyEvent;
class QMouseEvent;

namespace corvessa {

MouseEvent toMouseEvent(const QMouseEvent* event, bool doubleClick = false);
// Key::Character carries the typed character as a Windows-1252 byte (Key::Other when it has none).
KeyEvent toKeyEvent(const QKeyEvent* event);

// Beeps for an outcome that asks for it.
template <class Outcome>
void signalOutcome(const Outcome& o) {
    if (o.beep || o.refused()) beep();
}

// The same, and shows its refusal in red on the status target (a QStatusBar or QLabel).
template <class Outcome, class StatusTarget>
void signalOutcome(const Outcome& o, StatusTarget* status) {
    if (o.refused()) {
        showRefusal(status, QString::fromStdString(o.refusal));  // refusals are ASCII; this beeps
        return;
    }
    if (o.beep) beep();
}

}  // namespace corvessa

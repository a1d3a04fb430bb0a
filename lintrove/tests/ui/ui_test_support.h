#pragma once
// Helpers of the editor's window tests: answering modal dialogs, mouse events on the drawing area
// at grid points, and the message and file dialog hooks.

#include "common/tests/ui/modal.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/messages.h"
#include "lintrove/ui/main_win.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <functional>

namespace lintrove::testing {

using corvessa::testing::onModal;

inline void sendMouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held,
                      Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, held, mods);
    QApplication::sendEvent(w, &e);
}
inline void press(QWidget* w, QPoint p) {
    sendMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
}
inline void moveTo(QWidget* w, QPoint p, bool held = true) {
    sendMouse(w, QEvent::MouseMove, p, Qt::NoButton, held ? Qt::LeftButton : Qt::NoButton);
}
inline void release(QWidget* w, QPoint p) {
    sendMouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}
inline void click(QWidget* w, QPoint p) {
    press(w, p);
    release(w, p);
}
inline void dragTo(QWidget* w, QPoint from, QPoint to) {
    press(w, from);
    moveTo(w, to);
    release(w, to);
}

// The drawing area's pixel of a grid point at the window's scale (scroll bars at 0).
inline QPoint at(TMainWin& win, double col, double row) {
    const int s = win.scale();
    return {static_cast<int>(col * s), static_cast<int>(row * s)};
}

// Every message box's text goes to messages and questions get answer; every file dialog returns
// path. unhook() restores the real ones.
inline void hookBoxesAndDialogs(QStringList& messages, const int& answer, const QString& path) {
    corvessa::setMessageHook([&messages, &answer](corvessa::MessageKind, const QString& text) {
        messages << text;
        return answer;
    });
    corvessa::setFileDialogHook(
        [&path](corvessa::FileDialogKind, const QString&, const QString&) { return path; });
}
inline void unhook() {
    corvessa::setMessageHook({});
    corvessa::setFileDialogHook({});
}

}  // namespace lintrove::testing

#pragma once
// Helpers of the designer's window tests: answering modal dialogs, mouse events with buttons
// held, and grid positions of the diagram window.

#include "orbanel/ui/diag_win.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <functional>

namespace orbanel::testing {

// Runs f on the next modal dialog of type T as soon as it is up (polling the event loop).
template <class T>
void onModal(std::function<void(T*)> f) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, f] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            f(d);
        }
    });
    timer->start();
}

inline void sendMouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
inline void press(QWidget* w, QPoint p) {
    sendMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton);
}
inline void move(QWidget* w, QPoint p) {
    sendMouse(w, QEvent::MouseMove, p, Qt::LeftButton);
}
inline void release(QWidget* w, QPoint p) {
    sendMouse(w, QEvent::MouseButtonRelease, p, Qt::NoButton);
}
inline void click(QWidget* w, QPoint p) {
    press(w, p);
    release(w, p);
}
inline void doubleClick(QWidget* w, QPoint p) {
    click(w, p);
    sendMouse(w, QEvent::MouseButtonDblClick, p, Qt::LeftButton);
    release(w, p);
}

// The window pixel of a grid point (column, row) with the scroll bars at 0.
inline QPoint gridPoint(TDiagWin* w, int col, int row) {
    const int u = w->gridUnit();
    return {col * u + u / 2, 50 + row * u + u / 2};
}

}  // namespace orbanel::testing

#pragma once
// For window tests: acting on a modal dialog once the code under test has opened it.

#include <QApplication>
#include <QTimer>

#include <functional>

namespace corvessa::testing {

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

}  // namespace corvessa::testing

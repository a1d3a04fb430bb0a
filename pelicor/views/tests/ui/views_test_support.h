#pragma once
// Helpers of the Evaluator view windows' tests: answering modal windows, mouse events with the left
// button held, counting beeps, and the folder screenshots go to (PELICOR_SCREENSHOT_DIR, or a
// temporary folder removed afterwards).

#include "common/tests/ui/modal.h"
#include "common/ui/beep.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace pelicor::testing {

using corvessa::testing::onModal;

inline void sendMouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button,
                      Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
inline void press(QWidget* w, QPoint p) {
    sendMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
}
inline void move(QWidget* w, QPoint p) {
    sendMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
}
inline void release(QWidget* w, QPoint p) {
    sendMouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

// Counts warning beeps while it lives.
class BeepCounter {
public:
    BeepCounter() {
        corvessa::setBeepHook([this] { ++count_; });
    }
    ~BeepCounter() { corvessa::setBeepHook({}); }
    int count() const { return count_; }

private:
    int count_ = 0;
};

// Where screenshots go.
class ScreenshotFolder {
public:
    ScreenshotFolder() : dir_(qEnvironmentVariable("PELICOR_SCREENSHOT_DIR", temp_.path())) {
        QDir().mkpath(dir_);
    }
    bool save(const QImage& image, const QString& name) const {
        return !image.isNull() && image.save(QDir(dir_).filePath(name));
    }

private:
    QTemporaryDir temp_;
    QString dir_;
};

// How many pixels of a picture have exactly this colour.
inline int countPixels(const QImage& image, QRgb colour) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if ((rgb.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu)) ++n;
    return n;
}

}  // namespace pelicor::testing

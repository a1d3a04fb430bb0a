#include "common/ui/window_geometry.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace corvessa {

namespace {

// How long a window manager may take to frame a newly shown window, and how often to look.
constexpr int kFramingWaitMs = 3000;
constexpr int kLookEveryMs = 25;

QMargins frameMargins(const QWidget* w) {
    const QRect frame = w->frameGeometry();
    const QRect client = w->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

// Waits for the window's first showing, then for its frame, and sizes the client to fit once.
class FrameFitter : public QObject {
public:
    FrameFitter(QWidget* window, const QRect& frame) : QObject(window), window_(window), frame_(frame) {
        window->installEventFilter(this);
        timer_.setInterval(kLookEveryMs);
        connect(&timer_, &QTimer::timeout, this, &FrameFitter::look);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && !timer_.isActive()) {
            waited_.start();
            timer_.start();
            look();
        }
        return false;
    }

private:
    void look() {
        if (!window_ || !window_->isVisible()) return;
        // Sized since by someone else (the program, a test, the user): that size stands.
        if (window_->size() != frame_.size()) {
            finish();
            return;
        }
        const QMargins margins = frameMargins(window_);
        // No margins yet: the window manager has not framed it (or there is none to do so).
        if (margins.isNull() && waited_.elapsed() < kFramingWaitMs) return;
        const QRect client = clientRectForFrame(frame_, margins);
        if (window_->geometry() != client) {
            window_->resize(client.size());
            window_->move(frame_.topLeft());  // a top-level's position is that of its frame
        }
        finish();
    }

    void finish() {
        timer_.stop();
        if (window_) window_->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> window_;
    QRect frame_;
    QTimer timer_;
    QElapsedTimer waited_;
};

}  // namespace

QRect clientRectForFrame(const QRect& frame, const QMargins& margins) {
    return frame.marginsRemoved(margins);
}

void setFrameGeometry(QWidget* window, const QRect& frame) {
    if (!window) return;
    // Placed by its frame from the start, so the window manager puts the title bar on the screen;
    // the size waits for the margins.
    window->move(frame.topLeft());
    window->resize(frame.size());
    new FrameFitter(window, frame);
}

}  // namespace corvessa

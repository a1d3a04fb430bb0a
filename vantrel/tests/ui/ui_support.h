#pragma once
// What the simulator's window tests share: a main window on a simulated printer port with its
// settings in a folder of the test's own, clicks on circuit points, and the dialogs answered by
// their type.

#include "common/ui/beep.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/messages.h"
#include "vantrel/model/port_access.h"
#include "vantrel/tests/showcase.h"
#include "vantrel/ui/circuit_view.h"
#include "vantrel/ui/trace_win.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace vantrel::testing {

// A main window of the given size on a simulated port that is ready (or not).
inline std::unique_ptr<TTraceWin> makeMainWindow(bool portReady = true, QSize size = {1280, 800}) {
    auto port = std::make_unique<SimulatedPort>(portReady, "Error: no printer port on this machine.");
    auto w = std::make_unique<TTraceWin>(std::move(port));
    w->show();
    QApplication::processEvents();
    w->resize(size);
    QApplication::processEvents();
    return w;
}

// Clicks the circuit at a point in wire units (the left button, as the user does).
inline void clickAt(TTraceWin& w, WirePoint p, bool doubleClick = false) {
    const QPoint at = w.view()->pixelOf(p);
    if (doubleClick)
        QTest::mouseDClick(w.view(), Qt::LeftButton, Qt::NoModifier, at);
    else
        QTest::mouseClick(w.view(), Qt::LeftButton, Qt::NoModifier, at);
}

// The pixel whose mouse cell is (x, y).
inline QPoint cellPixel(TTraceWin& w, int x, int y) {
    const SimView v = w.editor().view();
    return {(x - v.sx) * kCellPixels + kGridOrigin + 3, (y - v.sy) * kCellPixels + kGridOrigin + 3};
}

inline void clickCell(TTraceWin& w, int x, int y) {
    QTest::mouseClick(w.view(), Qt::LeftButton, Qt::NoModifier, cellPixel(w, x, y));
}

// While it lives, every dialog opened through the window is handed to answer (which fills it in
// and returns QDialog::Accepted or Rejected) and counted.
class DialogAnswers {
public:
    explicit DialogAnswers(std::function<int(QDialog*)> answer) {
        setDialogHook([this, answer](QDialog* d) {
            ++count;
            return answer(d);
        });
    }
    ~DialogAnswers() { setDialogHook({}); }
    DialogAnswers(const DialogAnswers&) = delete;
    DialogAnswers& operator=(const DialogAnswers&) = delete;
    int count = 0;
};

// Counts beeps while it lives.
class BeepCounter {
public:
    BeepCounter() {
        corvessa::setBeepHook([this] { ++beeps; });
    }
    ~BeepCounter() { corvessa::setBeepHook({}); }
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;
    int beeps = 0;
};

// Settings in a folder of the test's own (set before any window reads them).
class SettingsFolder {
public:
    SettingsFolder() { qputenv("CORVESSA_INI_DIR", dir.path().toLocal8Bit()); }
    QString iniPath() const { return dir.path() + "/Quillon.ini"; }
    QTemporaryDir dir;
};

}  // namespace vantrel::testing

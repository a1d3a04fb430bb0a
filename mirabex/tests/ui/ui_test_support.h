#pragma once
// Helpers of the tutor's window tests: fixed values for new windows, mouse events, and the windows
// opened through the selection dialog.

#include "common/ui/file_dialogs.h"
#include "common/ui/help_win.h"
#include "common/ui/messages.h"
#include "mirabex/model/tutor_values.h"
#include "mirabex/ui/startup_dlg.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>

#include <initializer_list>

namespace mirabex::testing {

inline TutorValues codes(const char* sixteen) {
    TutorValues v{};
    valuesFromCodes(sixteen, v);
    return v;
}

// New windows start from these values.
inline void fixValues(const TutorValues& tutor, const TutorValues& quiz) {
    TStartUpDlg::setValuesSource([tutor, quiz](bool isQuiz) { return isQuiz ? quiz : tutor; });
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
inline void drag(QWidget* w, QPoint from, QPoint to) {
    press(w, from);
    move(w, to);
    release(w, to);
}

// Chooses a process and a data source and presses "Continue Program".
inline QWidget* openWindow(TStartUpDlg& dlg, QRadioButton* process, bool random) {
    process->setChecked(true);
    (random ? dlg.randomRadio() : dlg.userRadio())->setChecked(true);
    dlg.ContinueClick();
    return dlg.activeWindow();
}

}  // namespace mirabex::testing

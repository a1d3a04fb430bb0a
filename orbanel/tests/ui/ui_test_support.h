#pragma once
// Helpers of the designer's window tests: answering modal dialogs, mouse events with buttons
// held, and grid positions of the diagram window.

#include "common/tests/ui/modal.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/messages.h"
#include "orbanel/ui/diag_win.h"
#include "orbanel/ui/new_state_dlg.h"
#include "orbanel/ui/state_input_dlg.h"
#include "orbanel/ui/state_win.h"
#include "orbanel/ui/text_field.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <functional>

namespace orbanel::testing {

using corvessa::testing::onModal;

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

// Every message box's text goes to messages and questions get answer (read when asked); every file
// dialog returns path. unhookBoxesAndDialogs() restores the real ones.
inline void hookBoxesAndDialogs(QStringList& messages, const int& answer, const QString& path) {
    corvessa::setMessageHook([&messages, &answer](corvessa::MessageKind kind, const QString& text) {
        messages << text;
        return kind == corvessa::MessageKind::YesNoCancel ? answer : int(QMessageBox::Ok);
    });
    corvessa::setFileDialogHook(
        [&path](corvessa::FileDialogKind, const QString&, const QString&) { return path; });
}
inline void unhookBoxesAndDialogs() {
    corvessa::setMessageHook({});
    corvessa::setFileDialogHook({});
}

// Shows the main window at the given size, answering the machine-type dialog of the first paint.
inline void startWindow(TStateWin& win, TNewStateDlg::Choice choice, QSize size) {
    onModal<TNewStateDlg>([choice](TNewStateDlg* d) {
        d->setChoice(choice);
        d->accept();
    });
    win.resize(size);
    win.show();
    QTRY_VERIFY(win.diagWin() != nullptr);
    QTRY_VERIFY(win.diagWin()->isVisible());
}

// Places a state with the place-state tool, filling its dialog.
inline void placeStateAt(TStateWin& win, int col, int row, const char* name, const char* output, int kind) {
    TDiagWin* diag = win.diagWin();
    diag->chooseTool(Tool::PlaceState);
    onModal<TStateInputDlg>([=](TStateInputDlg* d) {
        d->nameField()->edit()->setText(name);
        d->outputField()->edit()->setText(output);
        d->kindButton(kind)->setChecked(true);
        d->accept();
    });
    click(diag, gridPoint(diag, col, row));
}

}  // namespace orbanel::testing

#pragma once
// The suite launcher's window: lists the six programs and starts the one chosen.

#include <QWidget>

class QListWidget;
class QLabel;

namespace corvessa {

class LauncherWindow : public QWidget {
public:
    LauncherWindow();
    // Starts the program of the given row from the launcher's folder; false (with a message in the
    // status line) when it cannot be started.
    bool startProgram(int row);
    QListWidget* list() const { return list_; }
    QLabel* status() const { return status_; }

private:
    QListWidget* list_;
    QLabel* status_;
};

}  // namespace corvessa

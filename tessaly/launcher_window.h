#pragma once
// The suite launcher's window: lists the six programs and starts the one chosen.

#include <QWidget>

class QTreeWidget;
class QLabel;

namespace corvessa {

class LauncherWindow : public QWidget {
public:
    // programFolder: where the programs are; the launcher's own folder in use.
    explicit LauncherWindow(const QString& programFolder);
    // Starts the program of the given row from the launcher's folder; false (with a message in the
    // status line) when it cannot be started.
    bool startProgram(int row);
    QTreeWidget* list() const { return list_; }
    QLabel* status() const { return status_; }

private:
    QTreeWidget* list_;
    QLabel* status_;
    QString folder_;
};

}  // namespace corvessa

#pragma once
// The suite launcher's window: lists the six programs and starts the one chosen, or brings it to
// the front when it runs already.

#include <QWidget>

class QTreeWidget;
class QLabel;

namespace corvessa {

class LauncherWindow : public QWidget {
public:
    // programFolder: where the programs are; the launcher's own folder in use.
    explicit LauncherWindow(const QString& programFolder);
    // Starts the program of the given row from the launcher's folder, or asks its running instance
    // to come to the front; false (with a message in the status line) when it cannot be started.
    bool startProgram(int row);
    // The process id of the program the last startProgram() started, 0 when it started none.
    qint64 lastStartedPid() const { return lastStartedPid_; }
    QTreeWidget* list() const { return list_; }
    QLabel* status() const { return status_; }

private:
    QTreeWidget* list_;
    QLabel* status_;
    QString folder_;
    qint64 lastStartedPid_ = 0;
};

}  // namespace corvessa

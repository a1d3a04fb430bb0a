#pragma once
// The suite launcher's window, the suite's front door: each of the six programs as a tile with its
// icon, its name and what it is for (wrapped, never cut off). A click, Enter or a double-click on a
// tile starts the program, or brings it to the front when it runs already.

#include <QElapsedTimer>
#include <QFrame>
#include <QList>
#include <QWidget>

class QGridLayout;
class QLabel;
class QScrollArea;

namespace corvessa {

// One program's tile: focusable, started by a click, Enter, Space or a double-click.
class ProgramTile : public QFrame {
    Q_OBJECT
public:
    ProgramTile(const QString& executable, const QString& name, const QString& description);
    QString executable() const { return executable_; }
    QLabel* nameLabel() const { return name_; }
    QLabel* descriptionLabel() const { return description_; }

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void activate();

    QString executable_;
    QLabel* name_;
    QLabel* description_;
    bool pressed_ = false;
    bool secondClick_ = false;
    QElapsedTimer lastClick_;  // the last start by a click
};

class LauncherWindow : public QWidget {
public:
    // programFolder: where the programs are; the launcher's own folder in use.
    explicit LauncherWindow(const QString& programFolder);
    // Starts the program of the given row from the launcher's folder (with the document, when one
    // is given), or asks its running instance to come to the front (and open the document); false
    // (with a message in the status line) when it cannot be started.
    bool startProgram(int row, const QString& document = {});
    // The row of a program by its executable name, -1 for none.
    int rowOf(const QString& executable) const;
    // The process id of the program the last startProgram() started, 0 when it started none.
    qint64 lastStartedPid() const { return lastStartedPid_; }
    const QList<ProgramTile*>& tiles() const { return tiles_; }
    QScrollArea* scrollArea() const { return scroll_; }
    QLabel* status() const { return status_; }
    QSize sizeHint() const override;
    int columns() const { return columns_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrangeTiles(int columns);

    QList<ProgramTile*> tiles_;
    QGridLayout* grid_;
    int columns_ = 0;
    QScrollArea* scroll_;
    QLabel* status_;
    QString folder_;
    qint64 lastStartedPid_ = 0;
};

}  // namespace corvessa

#pragma once
// TLogWin: "LOG Viewer", a whole log file as a zoomable timing diagram: zoom all, in and out on
// its tool bar, a drag across the chart zooms to the ticks it marks, and a proportional scroll bar
// below pages through the ticks. "&File" / "&Open Log File" opens any log.

#include "vantrel/model/log_viewer.h"

#include <QDialog>

class QScrollBar;
class QToolButton;

namespace vantrel {

class TLogWin : public QDialog {
    Q_OBJECT
public:
    explicit TLogWin(QWidget* parent = nullptr);

    LogViewer& viewer() { return viewer_; }
    // Opens the log at path (a file that cannot be read shows its message); an empty path shows an
    // empty viewer.
    void openLog(const QString& path);
    // "&Open Log File": the open dialog, starting in the program's folder.
    void mnOpenLogClick();
    void zoomAll();
    void zoomIn();
    void zoomOut();

    QWidget* chartView() const { return chart_; }
    QScrollBar* scrollBar() const { return bar_; }
    QToolButton* zoomButton(int which) const { return zoom_[which]; }  // 0 all, 1 in, 2 out
    QImage picture() const;
    void syncScrollBar();

private:
    LogViewer viewer_;
    QWidget* chart_;
    QScrollBar* bar_;
    QToolButton* zoom_[3];
};

}  // namespace vantrel

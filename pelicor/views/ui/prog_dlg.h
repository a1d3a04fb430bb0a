#pragma once
// TProgDlg: the progress of a long Quine-McCluskey run (six inputs and more): the share of the
// lists combined and the combinations of the current pair of groups. Closing it stops the run.

#include <QDialog>

class QProgressBar;

namespace pelicor {

inline constexpr const char* kProgressCaption = "Processing";
inline constexpr const char* kProgressNote = "Close this window to stop processing and exit";

class TProgDlg : public QDialog {
    Q_OBJECT
public:
    explicit TProgDlg(QWidget* parent = nullptr);

    // The first bar: percent of the lists done. The second: the combinations made of the current
    // pair of groups (the bar shows up to 100).
    void setListProgress(int percent);
    void setCombineProgress(int value);
    // The user closed the window (or a caller asked the run to stop).
    bool stopped() const { return stopped_; }
    void requestStop() { stopped_ = true; }

    QProgressBar* listBar() const { return listBar_; }
    QProgressBar* combineBar() const { return combineBar_; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QProgressBar* listBar_;
    QProgressBar* combineBar_;
    bool stopped_ = false;
};

}  // namespace pelicor

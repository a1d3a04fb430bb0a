#pragma once
// TTableWin: "State Table", the machine listed as present state, input, next state and output,
// with the "Check", "Input", "Run" and "Stop" buttons of the run commands.

#include <QImage>
#include <QWidget>

class QPushButton;
class QScrollBar;

namespace orbanel {

class FsmDocument;

class TTableWin : public QWidget {
    Q_OBJECT
public:
    explicit TTableWin(const FsmDocument& doc, QWidget* parent = nullptr);

    // The picture that is printed and copied (CopyFSM).
    QImage copyPicture() const;
    QImage windowPicture() const;
    void setStopEnabled(bool on);

    QPushButton* checkButton() const { return check_; }
    QPushButton* inputButton() const { return input_; }
    QPushButton* runButton() const { return run_; }
    QPushButton* stopButton() const { return stop_; }
    QScrollBar* verticalBar() const { return vbar_; }
    // The machine changed: the scroll range follows its rows; repaints.
    void refresh();

signals:
    void checkClicked();
    void inputClicked();
    void runClicked();
    void stopClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const FsmDocument& doc_;
    QWidget* buttons_;
    QPushButton* check_;
    QPushButton* input_;
    QPushButton* run_;
    QPushButton* stop_;
    QScrollBar* vbar_;
};

}  // namespace orbanel

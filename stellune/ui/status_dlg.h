#pragma once
// TStatusDlg: the small box the workspace shows while the minimiser runs, centred on the screen
// and on top of the other windows, without a title bar: "Performing Espresso Minimisation", an
// animated busy bar and the countdown to the time-out.

#include <QDialog>

class QLabel;
class QTimer;

namespace stellune {

// TDistractBar: a row of bars whose lit bar runs to and fro while something takes its time.
class TDistractBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBars = 16;
    static constexpr int kStepMs = 50;

    explicit TDistractBar(QWidget* parent = nullptr);
    int position() const { return position_; }
    void step();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer* timer_;
    int position_ = 0;
    int direction_ = 1;
};

class TStatusDlg : public QDialog {
    Q_OBJECT
public:
    explicit TStatusDlg(QWidget* parent = nullptr);

    void setCountdown(const QString& text);
    QString countdown() const;
    QString text() const;
    TDistractBar* bar() const { return bar_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* text_;
    QLabel* countdown_;
    TDistractBar* bar_;
};

}  // namespace stellune

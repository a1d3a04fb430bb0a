#pragma once
// TSndDlg: "Enter Sound Properties": the frequency in Hz and the duration in ms, and "Test Sound",
// which plays the typed frequency for 200 ms and waits for it.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vantrel {

class SoundPlayer;

class TSndDlg : public QDialog {
    Q_OBJECT
public:
    TSndDlg(SoundPlayer* player, QWidget* parent = nullptr);
    void setValues(int frequency, int duration);
    // What was typed; text that is not a number reads as 1000.
    int frequency() const;
    int duration() const;
    QLineEdit* frequencyEdit() const { return frequency_; }
    QLineEdit* durationEdit() const { return duration_; }
    QPushButton* testButton() const { return test_; }
    void testSound();

private:
    SoundPlayer* player_;
    QLineEdit* frequency_;
    QLineEdit* duration_;
    QPushButton* test_;
};

}  // namespace vantrel

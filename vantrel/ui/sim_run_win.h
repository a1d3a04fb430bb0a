#pragma once
// TSimRunWin: "Simulation:", the run window: the start button with its light, the starting values
// of inputs, gates and flip-flops, the speed track bar, the device and rail buttons, and the button
// that folds the choices and devices away.

#include "vantrel/model/circuit.h"
#include "vantrel/model/engine.h"

#include <QWidget>

class QButtonGroup;
class QPushButton;
class QRadioButton;
class QSlider;
class QToolButton;

namespace vantrel {

class TSimRunWin : public QWidget {
    Q_OBJECT
public:
    explicit TSimRunWin(QWidget* parent = nullptr);

    // The starting values chosen (X = 3, 1, 0).
    InitialValues initialValues() const;
    // Group 0 inputs, 1 gates, 2 flip-flops; value 3 (X), 1 or 0.
    QRadioButton* choice(int group, int value) const;
    int speed() const;
    void setSpeed(int speed);
    QSlider* speedBar() const { return speed_; }

    QPushButton* startButton() const { return start_; }
    // The button shows the run's state (text and light) without asking for anything.
    void setRunning(bool running);
    bool running() const;

    QToolButton* deviceButton(Device d) const;
    QToolButton* railButton(int type) const;
    // Down while the device (or rail) is on the circuit.
    void syncDevices(const Circuit& c);
    void setDeviceButtonsEnabled(bool on);

    QPushButton* foldButton() const { return fold_; }
    void setFolded(bool folded);
    bool folded() const { return folded_; }

signals:
    void startToggled(bool start);
    void deviceClicked(Device d);
    void railClicked(int type);

private:
    QPushButton* start_;
    QButtonGroup* groups_[3];
    QSlider* speed_;
    QWidget* options_;
    QPushButton* fold_;
    QToolButton* devices_[10];
    QToolButton* rails_[2];  // 0 V, 5 V by type
    bool folded_ = false;
};

}  // namespace vantrel

/*
 * Builds the simulation run window as a tool window. It holds a checkable start button whose text
 * and light follow the run state, a speed slider, three radio groups for the starting value of
 * inputs, gates and flip-flops, and a grid of two rail buttons and ten device buttons. Clicks
 * become the startToggled, railClicked and deviceClicked signals and are not acted on here. The
 * owner pushes state back through setRunning, syncDevices and setDeviceButtonsEnabled. The choices
 * and the device grid share one container, options_, which setFolded shows or hides.
 */
#include "vantrel/ui/sim_run_win.h"

#include "vantrel/model/sim_window_rules.h"
#include "vantrel/ui/sim_pictures.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// The position in this table is each device's slot in devices_ and its cell in the grid.
// deviceButton and syncDevices look devices up by the same index, so this order and devices_ must
// stay in step.
constexpr Device kDevices[10] = {Device::Clock,     Device::HexDisplay, Device::Sound, Device::Counter,
                                 Device::Encoder,   Device::Mux,        Device::Demux, Device::Random,
                                 Device::PortInput, Device::PortOutput};

// Each button is checkable so syncDevices can show it held down while its device is on the
// circuit. Qt::NoFocus keeps the button from taking keyboard focus.
QToolButton* deviceButton(QWidget* parent, const QPixmap& picture, const char* hint) {
    auto* b = new QToolButton(parent);
    b->setIcon(picture);
    b->setIconSize(QSize(24, 24));
    b->setFixedSize(34, 34);
    b->setToolTip(hint);
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

// The starting title is runCaption(1, false), the stopped state at tick 1, which is also the title
// endRun puts back.
TSimRunWin::TSimRunWin(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setWindowTitle(QString::fromStdString(runCaption(1, false)));
    auto* layout = new QVBoxLayout(this);
    // With SetFixedSize the window takes the layout's size hint, so hiding options_ shrinks the
    // window instead of leaving a gap.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    start_ = new QPushButton(kStartSimulation, this);
    start_->setCheckable(true);
    start_->setIconSize(QSize(20, 20));
    start_->setMinimumHeight(34);
    start_->setIcon(lightPicture(false));
    layout->addWidget(start_);
    // The button's text and light are updated before the signal goes out. If the owner then fails
    // to start and calls setRunning(false), the button comes back up unchecked.
    connect(start_, &QPushButton::clicked, this, [this](bool on) {
        setRunning(on);
        emit startToggled(on);
    });

    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(new QLabel("Slow", this));
    speed_ = new QSlider(Qt::Horizontal, this);
    // speed() hands the raw value from 1 to 31 (22 at start) to the owner, which turns it into
    // tick delays.
    speed_->setRange(1, 31);
    speed_->setValue(22);
    speed_->setPageStep(5);
    speed_->setTickPosition(QSlider::TicksBelow);
    speed_->setTickInterval(5);
    speed_->setToolTip("Simulation Speed");
    speedRow->addWidget(speed_, 1);
    speedRow->addWidget(new QLabel("Fast", this));
    layout->addLayout(speedRow);

    options_ = new QWidget(this);
    auto* optionLayout = new QVBoxLayout(options_);
    optionLayout->setContentsMargins(0, 0, 0, 0);
    auto* choices = new QHBoxLayout;
    const char* titles[3] = {"Inputs", "Gates", "JK F/F"};
    for (int g = 0; g < 3; ++g) {
        auto* box = new QGroupBox(titles[g], options_);
        auto* column = new QVBoxLayout(box);
        // Each group is parented to the window rather than to its box. A QButtonGroup is exclusive
        // by default, so one value per group is checked at a time.
        groups_[g] = new QButtonGroup(this);
        // Each radio's group id is the value itself (kUnknown, kHigh, kLow), so checkedId()
        // returns the chosen value directly and button(kUnknown) finds the X choice.
        const std::pair<const char*, int> values[3] = {{"X", kUnknown}, {"1", kHigh}, {"0", kLow}};
        for (const auto& [text, value] : values) {
            auto* r = new QRadioButton(text, box);
            groups_[g]->addButton(r, value);
            column->addWidget(r);
        }
        // X starts checked in all three groups, so initialValues() never meets a group with
        // nothing checked.
        groups_[g]->button(kUnknown)->setChecked(true);
        choices->addWidget(box);
    }
    optionLayout->addLayout(choices);

    auto* deviceBox = new QGroupBox("Components", options_);
    auto* grid = new QGridLayout(deviceBox);
    grid->setSpacing(2);
    // rails_ is indexed by type (1 = 5 V, 0 = 0 V), while the 5 V button takes the first grid
    // cell. The qualified name picks the free helper, because inside the class the member
    // deviceButton(Device) hides it.
    rails_[1] = vantrel::deviceButton(deviceBox, railPicture(1), k5VHint);
    rails_[0] = vantrel::deviceButton(deviceBox, railPicture(0), k0VHint);
    grid->addWidget(rails_[1], 0, 0);
    grid->addWidget(rails_[0], 0, 1);
    for (int type = 0; type <= 1; ++type)
        connect(rails_[type], &QToolButton::clicked, this, [this, type] { emit railClicked(type); });
    for (int i = 0; i < 10; ++i) {
        const Device d = kDevices[i];
        devices_[i] = vantrel::deviceButton(deviceBox, devicePicture(d), deviceHint(d));
        // The rails fill cells 0 and 1, so device i goes to cell i + 2 of a six-wide grid. For
        // example, i = 3 (Counter) is cell 5 at row 0, column 5; i = 4 (Encoder) is cell 6 at row
        // 1, column 0; and i = 9 is cell 11 at row 1, column 5.
        grid->addWidget(devices_[i], (i + 2) / 6, (i + 2) % 6);
        // d is captured by value, so each button emits its own device.
        connect(devices_[i], &QToolButton::clicked, this, [this, d] { emit deviceClicked(d); });
    }
    optionLayout->addWidget(deviceBox);
    layout->addWidget(options_);

    fold_ = new QPushButton(kHideMenuOptions, this);
    // The fold button has no checked state; folded_ alone remembers which way it last went.
    connect(fold_, &QPushButton::clicked, this, [this] { setFolded(!folded_); });
    layout->addWidget(fold_);
}

InitialValues TSimRunWin::initialValues() const {
    // The order inputs, gates, flip-flops matches the group order built from titles.
    return {groups_[0]->checkedId(), groups_[1]->checkedId(), groups_[2]->checkedId()};
}

QRadioButton* TSimRunWin::choice(int group, int value) const {
    // group must be 0 to 2. A value that is not one of the three ids gives a null button.
    return qobject_cast<QRadioButton*>(groups_[group]->button(value));
}

int TSimRunWin::speed() const {
    return speed_->value();
}

void TSimRunWin::setSpeed(int speed) {
    speed_->setValue(speed);
}

void TSimRunWin::setRunning(bool running) {
    // setChecked does not emit clicked, so calling this from the owner does not loop back into
    // startToggled.
    start_->setChecked(running);
    start_->setText(running ? kStopSimulation : kStartSimulation);
    start_->setIcon(lightPicture(running));
}

bool TSimRunWin::running() const {
    return start_->isChecked();
}

QToolButton* TSimRunWin::deviceButton(Device d) const {
    // This is a linear search of kDevices and returns null for a device that is not in the table.
    for (int i = 0; i < 10; ++i)
        if (kDevices[i] == d) return devices_[i];
    return nullptr;
}

QToolButton* TSimRunWin::railButton(int type) const {
    // Any type other than 1 gets the 0 V button.
    return rails_[type == 1 ? 1 : 0];
}

void TSimRunWin::syncDevices(const Circuit& c) {
    // Each button's checked state copies whether the circuit currently holds that device or rail.
    for (int i = 0; i < 10; ++i) devices_[i]->setChecked(c.hasDevice(kDevices[i]));
    rails_[0]->setChecked(c.hasRail(0));
    rails_[1]->setChecked(c.hasRail(1));
}

void TSimRunWin::setDeviceButtonsEnabled(bool on) {
    for (QToolButton* b : devices_) b->setEnabled(on);
    for (QToolButton* b : rails_) b->setEnabled(on);
}

void TSimRunWin::setFolded(bool folded) {
    folded_ = folded;
    options_->setVisible(!folded);
    fold_->setText(folded ? kShowMenuOptions : kHideMenuOptions);
    // adjustSize makes the window take its new size at once after options_ is shown or hidden.
    adjustSize();
}

}  // namespace vantrel

/*
 * Builds three radio panels (mode, J tie and K tie) whose buttons are stored in fixed arrays.
 * Modes 1 to 3 sit at index 0 to 2, and ties 0 to 2 sit at index 0 to 2. setValues checks one
 * button in each panel and values reads them back. Every toggle of a mode button runs modeChosen,
 * which relabels the J panel and hides K outside JK mode.
 */
#include "vantrel/ui/alt_mod_dlg.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// The three radio buttons in one group box are auto-exclusive, so each panel holds exactly one
// choice.
QGroupBox* panel(QWidget* parent, const QString& title, const char* const (&captions)[3],
                 QRadioButton* (&buttons)[3]) {
    auto* box = new QGroupBox(title, parent);
    auto* column = new QVBoxLayout(box);
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QRadioButton(captions[i], box);
        column->addWidget(buttons[i]);
    }
    return box;
}

}  // namespace

TAltModDlg::TAltModDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Alter Flip-Flop Modes");
    static const char* const modes[3] = {"JK Mode", "Toggle Mode", "Data Mode"};
    static const char* const ties[3] = {"0V Input", "5V Input", "Gate Input"};
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(panel(this, "FLIP-FLOP ", modes, modes_));
    jPanel_ = panel(this, "J Input", ties, j_);
    kPanel_ = panel(this, "K Input", ties, k_);
    row->addWidget(jPanel_);
    row->addWidget(kPanel_);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // toggled fires for the button losing the check as well as the one gaining it, so modeChosen
    // can run twice per change; it reads only the current state, so both runs give the same
    // result.
    for (QRadioButton* b : modes_) connect(b, &QRadioButton::toggled, this, [this] { modeChosen(); });
    setValues({}, true);
}

void TAltModDlg::setValues(const FlipFlopValues& v, bool placing) {
    setWindowTitle(placing ? "Enter Flip-Flop Mode:" : "Alter Flip-Flop Modes");
    // Out-of-range values are clamped, so mode 0 checks JK Mode and a tie of 5 checks Gate Input.
    modes_[std::clamp(v.mode, 1, 3) - 1]->setChecked(true);
    j_[std::clamp(v.j, 0, 2)]->setChecked(true);
    k_[std::clamp(v.k, 0, 2)]->setChecked(true);
    // Called directly because setChecked on a button that is already checked emits no toggled
    // signal.
    modeChosen();
}

FlipFlopValues TAltModDlg::values() const {
    FlipFlopValues v;
    for (int i = 0; i < 3; ++i) {
        if (modes_[i]->isChecked()) v.mode = i + 1;
        if (j_[i]->isChecked()) v.j = i;
        if (k_[i]->isChecked()) v.k = i;
    }
    // Outside JK mode the K panel is hidden, so K is reported as kTieGate regardless of which of
    // its buttons is still checked.
    if (v.mode != kModeJK) v.k = kTieGate;
    return v;
}

void TAltModDlg::modeChosen() {
    if (modes_[1]->isChecked()) {
        jPanel_->setTitle("Toggle Input");
        kPanel_->hide();
    } else if (modes_[2]->isChecked()) {
        jPanel_->setTitle("Data Input");
        kPanel_->hide();
    } else {
        jPanel_->setTitle("J Input");
        kPanel_->show();
    }
}

}  // namespace vantrel

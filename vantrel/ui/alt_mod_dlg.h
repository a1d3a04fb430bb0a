#pragma once
// TAltModDlg: "Alter Flip-Flop Modes" ("Enter Flip-Flop Mode:" when placing): the mode panel
// "FLIP-FLOP " and the J and K panels, each tying its pin to 0 V, to 5 V or leaving it for a wire.
// Toggle and data modes rename the J panel and hide the K panel.

#include "vantrel/model/sim_editor.h"

#include <QDialog>

class QGroupBox;
class QRadioButton;

namespace vantrel {

class TAltModDlg : public QDialog {
    Q_OBJECT
public:
    explicit TAltModDlg(QWidget* parent = nullptr);
    void setValues(const FlipFlopValues& values, bool placing);
    FlipFlopValues values() const;
    QGroupBox* jPanel() const { return jPanel_; }
    QGroupBox* kPanel() const { return kPanel_; }
    QRadioButton* modeButton(int mode) const { return modes_[mode - 1]; }
    QRadioButton* jButton(int tie) const { return j_[tie]; }
    QRadioButton* kButton(int tie) const { return k_[tie]; }

private:
    void modeChosen();
    QRadioButton* modes_[3];
    QRadioButton* j_[3];
    QRadioButton* k_[3];
    QGroupBox* jPanel_;
    QGroupBox* kPanel_;
};

}  // namespace vantrel

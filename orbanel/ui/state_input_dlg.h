#pragma once
// TStateInputDlg: "State Values", the name, output, symbol flags and kind of one state.

#include "orbanel/model/diagram_editor.h"

#include <QDialog>

class QRadioButton;
class QLabel;

namespace orbanel {

class TextField;

class TStateInputDlg : public QDialog {
    Q_OBJECT
public:
    explicit TStateInputDlg(QWidget* parent = nullptr);
    // Fills the boxes; the output part is shown for Moore states and Mealy links.
    void setValues(const StateValues& v, bool showOutput);
    StateValues values() const;

    TextField* nameField() const { return name_; }
    TextField* outputField() const { return output_; }
    QRadioButton* kindButton(int kind) const { return kinds_[kind]; }

public slots:
    void accept() override;

private:
    TextField* name_;
    TextField* output_;
    QLabel* outputLabel_;
    QRadioButton* kinds_[3];
};

}  // namespace orbanel

#pragma once
// TLinkInputDlg: "Link Conditions", the input and (in a Mealy machine) the output of one link.

#include "orbanel/model/diagram_editor.h"

#include <QDialog>

class QLabel;

namespace orbanel {

class TextField;

class TLinkInputDlg : public QDialog {
    Q_OBJECT
public:
    explicit TLinkInputDlg(QWidget* parent = nullptr);
    // Fills the boxes; the output part is shown for Moore states and Mealy links.
    void setValues(const LinkValues& v, bool showOutput);
    LinkValues values() const;

    TextField* inputField() const { return input_; }
    TextField* outputField() const { return output_; }

public slots:
    void accept() override;

private:
    TextField* input_;
    TextField* output_;
    QLabel* outputLabel_;
};

}  // namespace orbanel

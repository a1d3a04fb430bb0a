#include "orbanel/ui/state_input_dlg.h"

#include "common/ui/messages.h"
#include "orbanel/ui/text_field.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orbanel {

TStateInputDlg::TStateInputDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("State Values");
    name_ = new TextField;
    output_ = new TextField;
    outputLabel_ = new QLabel("State Output:");
    auto* form = new QFormLayout;
    form->addRow("State Name:", name_);
    form->addRow(outputLabel_, output_);

    auto* kindBox = new QGroupBox("State Type");
    auto* kindLayout = new QVBoxLayout(kindBox);
    const char* captions[] = {"Normal State", "Start State", "Final State"};
    for (int k = 0; k < 3; ++k) {
        kinds_[k] = new QRadioButton(captions[k]);
        kindLayout->addWidget(kinds_[k]);
    }
    kinds_[0]->setChecked(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &TStateInputDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(kindBox);
    layout->addWidget(buttons);
}

void TStateInputDlg::setValues(const StateValues& v, bool showOutput) {
    name_->setBytes(v.name);
    name_->setSymbol(v.nameSymbol);
    output_->setBytes(v.output);
    output_->setSymbol(v.outputSymbol);
    kinds_[v.kind >= 0 && v.kind <= 2 ? v.kind : 0]->setChecked(true);
    output_->setVisible(showOutput);
    outputLabel_->setVisible(showOutput);
    name_->edit()->setFocus();
    name_->edit()->selectAll();
    // Hidden rows must give their room back before the size is taken.
    layout()->invalidate();
    layout()->activate();
    adjustSize();
}

StateValues TStateInputDlg::values() const {
    StateValues v;
    v.name = name_->bytes();
    v.output = output_->bytes();
    v.nameSymbol = name_->symbol();
    v.outputSymbol = output_->symbol();
    v.kind = kinds_[1]->isChecked() ? 1 : kinds_[2]->isChecked() ? 2 : 0;
    return v;
}

void TStateInputDlg::accept() {
    if (!checkStorable(this, {name_, output_})) return;
    const std::string refusal = validateStateValues(values());
    if (!refusal.empty()) {
        corvessa::showError(this, refusal);
        return;
    }
    QDialog::accept();
}

}  // namespace orbanel

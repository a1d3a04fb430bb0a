#include "orbanel/ui/link_input_dlg.h"

#include "common/ui/messages.h"
#include "orbanel/ui/text_field.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace orbanel {

TLinkInputDlg::TLinkInputDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Link Conditions");
    input_ = new TextField;
    output_ = new TextField;
    outputLabel_ = new QLabel("Transition Output:");
    auto* form = new QFormLayout;
    form->addRow("Transition Input:", input_);
    form->addRow(outputLabel_, output_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &TLinkInputDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void TLinkInputDlg::setValues(const LinkValues& v, bool showOutput) {
    input_->setBytes(v.input);
    input_->setSymbol(v.inputSymbol);
    output_->setBytes(v.output);
    output_->setSymbol(v.outputSymbol);
    output_->setVisible(showOutput);
    outputLabel_->setVisible(showOutput);
    input_->edit()->setFocus();
    input_->edit()->selectAll();
    // Hidden rows must give their room back before the size is taken.
    layout()->invalidate();
    layout()->activate();
    adjustSize();
}

LinkValues TLinkInputDlg::values() const {
    return {input_->bytes(), output_->bytes(), input_->symbol(), output_->symbol()};
}

void TLinkInputDlg::accept() {
    if (!checkStorable(this, {input_, output_})) return;
    const std::string refusal = validateLinkValues(values());
    if (!refusal.empty()) {
        corvessa::showError(this, refusal);
        return;
    }
    QDialog::accept();
}

}  // namespace orbanel

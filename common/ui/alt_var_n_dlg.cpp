#include "common/ui/alt_var_n_dlg.h"

#include "common/model/name_rules.h"
#include "common/ui/name_box.h"

#include "common/ui/messages.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvessa {

TAltVarNDlg::TAltVarNDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Change Variable Names"));
    setModal(true);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    output_ = new NameBox(EmptyNamePolicy::SubstituteA, this);
    output_->setObjectName(QStringLiteral("OutputName"));
    grid->addWidget(new QLabel(QStringLiteral("Output Variable Name :"), this), 0, 0);
    grid->addWidget(output_, 0, 1);
    for (int k = 0; k < 4; ++k) {
        inputs_[k] = new NameBox(EmptyNamePolicy::SubstituteA, this);
        inputs_[k]->setObjectName(QStringLiteral("InputName%1").arg(k + 1));
        grid->addWidget(new QLabel(QStringLiteral("Input %1 Variable Name :").arg(k + 1), this), k + 1, 0);
        grid->addWidget(inputs_[k], k + 1, 1);
    }
    grid->addWidget(new QLabel(QStringLiteral("(LSB)"), this), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("(MSB)"), this), 4, 2);
    grid->setColumnStretch(3, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TAltVarNDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TAltVarNDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(output_, &NameBox::nameChanged, this, &TAltVarNDlg::recolour);
    for (NameBox* b : inputs_) connect(b, &NameBox::nameChanged, this, &TAltVarNDlg::recolour);
    setNames('Z', {'A', 'B', 'C', 'D'});
}

void TAltVarNDlg::setNames(char output, const std::array<char, 4>& inputs) {
    output_->setName(output);
    for (int k = 0; k < 4; ++k) inputs_[k]->setName(inputs[k]);
    recolour();
}

char TAltVarNDlg::outputName() const {
    return output_->name();
}

std::array<char, 4> TAltVarNDlg::inputNames() const {
    return {inputs_[0]->name(), inputs_[1]->name(), inputs_[2]->name(), inputs_[3]->name()};
}

void TAltVarNDlg::recolour() {
    const std::array<NameBox*, 5> boxes{output_, inputs_[0], inputs_[1], inputs_[2], inputs_[3]};
    std::vector<char> names;
    for (NameBox* b : boxes) names.push_back(b->name());
    const std::vector<bool> red = duplicateNames(names);
    for (std::size_t k = 0; k < boxes.size(); ++k) boxes[k]->setDuplicate(red[k]);
}

void TAltVarNDlg::showEvent(QShowEvent* event) {
    cancelled_ = false;
    QDialog::showEvent(event);
}

void TAltVarNDlg::accept() {
    const std::vector<std::string> messages = altVarNConflicts(inputNames(), outputName());
    for (const std::string& m : messages) showError(this, m);
    if (!messages.empty()) return;
    cancelled_ = false;
    QDialog::accept();
}

void TAltVarNDlg::reject() {
    cancelled_ = true;
    QDialog::reject();
}

}  // namespace corvessa

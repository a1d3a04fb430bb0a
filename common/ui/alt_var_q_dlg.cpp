#include "common/ui/alt_var_q_dlg.h"

#include "common/model/name_rules.h"
#include "common/ui/name_box.h"

#include "common/ui/messages.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvessa {

TAltVarQDlg::TAltVarQDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Alter Variable Names"));
    setModal(true);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    output_ = new NameBox(EmptyNamePolicy::RestorePrevious, this);
    output_->setObjectName(QStringLiteral("OutputName"));
    output_->setSelectOnFocus(true);
    grid->addWidget(new QLabel(QStringLiteral("Output Variable Name :"), this), 0, 0);
    grid->addWidget(output_, 0, 1);
    for (int k = 0; k < 8; ++k) {
        inputs_[k] = new NameBox(EmptyNamePolicy::RestorePrevious, this);
        inputs_[k]->setObjectName(QStringLiteral("InputName%1").arg(k + 1));
        grid->addWidget(new QLabel(QStringLiteral("Input %1 Variable Name :").arg(k + 1), this), k + 1, 0);
        grid->addWidget(inputs_[k], k + 1, 1);

        disabled_[k] = new QLineEdit(this);
        disabled_[k]->setObjectName(QStringLiteral("InputName%1").arg(k + 9));
        disabled_[k]->setFixedWidth(28);
        disabled_[k]->setAlignment(Qt::AlignCenter);
        disabled_[k]->setEnabled(false);
        auto* label = new QLabel(QStringLiteral("Input %1 Variable Name :").arg(k + 9), this);
        label->setEnabled(false);
        grid->addWidget(label, k + 1, 4);
        grid->addWidget(disabled_[k], k + 1, 5);
    }
    grid->addWidget(new QLabel(QStringLiteral("(LSB)"), this), 1, 2);
    grid->setColumnMinimumWidth(3, 16);

    auto* note = new QLabel(QString::fromLatin1(kVariableLimitNote), this);
    note->setObjectName(QStringLiteral("Note"));
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TAltVarQDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TAltVarQDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addWidget(note);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto store = [this](NameBox* box, std::size_t slot) {
        connect(box, &NameBox::nameChanged, this, [this, box, slot] {
            slots_[slot] = box->name();
            recolour();
        });
    };
    store(output_, 12);
    for (std::size_t k = 0; k < 8; ++k) store(inputs_[k], k);

    Names defaults{};
    for (std::size_t k = 0; k < 12; ++k) defaults[k] = static_cast<char>('A' + k);
    defaults[12] = 'Z';
    setNames(defaults);
}

void TAltVarQDlg::setNames(const Names& names) {
    slots_ = names;
    output_->setName(names[12]);
    for (std::size_t k = 0; k < 8; ++k) inputs_[k]->setName(names[k]);
    for (std::size_t k = 0; k < 8; ++k) {
        const char c = k < 4 ? names[k + 8] : 0;  // inputs 9..12 have slots; 13..16 none
        disabled_[k]->setText(c == 0 ? QString() : QString(QLatin1Char(c)));
    }
    // Boxes settle as they are filled; the slots keep exactly what the caller gave.
    slots_ = names;
    recolour();
}

TAltVarQDlg::Names TAltVarQDlg::names() const {
    return slots_;
}

void TAltVarQDlg::recolour() {
    std::vector<NameBox*> boxes{output_};
    for (NameBox* b : inputs_) boxes.push_back(b);
    std::vector<char> names;
    for (NameBox* b : boxes) names.push_back(b->name());
    const std::vector<bool> red = duplicateNames(names);
    for (std::size_t k = 0; k < boxes.size(); ++k) boxes[k]->setDuplicate(red[k]);
}

void TAltVarQDlg::showEvent(QShowEvent* event) {
    cancelled_ = false;
    QDialog::showEvent(event);
}

void TAltVarQDlg::accept() {
    std::array<char, 8> inputs{};
    for (std::size_t k = 0; k < 8; ++k) inputs[k] = inputs_[k]->name();
    const std::vector<std::string> messages = altVarQConflicts(inputs, output_->name());
    for (const std::string& m : messages) showError(this, m);
    if (!messages.empty()) return;
    cancelled_ = false;
    QDialog::accept();
}

void TAltVarQDlg::reject() {
    cancelled_ = true;
    QDialog::reject();
}

}  // namespace corvessa

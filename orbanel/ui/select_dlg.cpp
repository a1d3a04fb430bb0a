#include "orbanel/ui/select_dlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orbanel {

TSelectDLG::TSelectDLG(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Select Data");
    heading_ = new QLabel;
    diagram_ = new QRadioButton("Diagram Data");
    table_ = new QRadioButton("Table Data");
    auto* group = new QButtonGroup(this);
    group->addButton(diagram_);
    group->addButton(table_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // OK waits for a choice.
    connect(group, &QButtonGroup::buttonToggled, this, [this] { ok_->setEnabled(data() != Data::None); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(diagram_);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    prepare("Print the following data:");
}

void TSelectDLG::prepare(const QString& heading) {
    heading_->setText(heading);
    diagram_->group()->setExclusive(false);
    diagram_->setChecked(false);
    table_->setChecked(false);
    diagram_->group()->setExclusive(true);
    ok_->setEnabled(false);
}

TSelectDLG::Data TSelectDLG::data() const {
    return diagram_->isChecked() ? Data::Diagram : table_->isChecked() ? Data::Table : Data::None;
}

void TSelectDLG::choose(Data d) {
    if (d == Data::Diagram)
        diagram_->setChecked(true);
    else if (d == Data::Table)
        table_->setChecked(true);
}

}  // namespace orbanel

/*
 * A dialog that lists three port address choices, for either the output or the input device.
 * setDevice fills the list and preselects a row, and address maps the selected row back to its
 * address. OK, Cancel or a double-click on an entry closes it.
 */
#include "vantrel/ui/port_dlg.h"

#include "vantrel/model/port_access.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace vantrel {

namespace {

const PortChoice* choices(bool output) {
    return output ? kPortOutputChoices : kPortInputChoices;
}

}  // namespace

TPortDlg::TPortDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Computer Printer Port Settings");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("PORT ADDRESS:", this));
    list_ = new QListWidget(this);
    list_->setFixedHeight(list_->fontMetrics().height() * 3 + 12);
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    setDevice(true, kDefaultPortOutput);
}

void TPortDlg::setDevice(bool output, int address) {
    output_ = output;
    list_->clear();
    // If no choice matches address, row 1, the second entry, stays selected.
    int row = 1;
    // Exactly three entries are read from whichever table is chosen, output or input.
    for (int i = 0; i < 3; ++i) {
        list_->addItem(choices(output)[i].text);
        if (choices(output)[i].address == address) row = i;
    }
    list_->setCurrentRow(row);
}

int TPortDlg::address() const {
    // currentRow is -1 when nothing is selected, so the row is clamped into 0 to 2 before the
    // table is read.
    const int row = std::max(0, list_->currentRow());
    return choices(output_)[std::min(row, 2)].address;
}

}  // namespace vantrel

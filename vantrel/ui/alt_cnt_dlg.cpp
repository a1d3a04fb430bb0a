/*
 * One dialog serves two questions. askCounter and askEncoder rewrite the title, the label and the
 * combo's items, show or hide the starting-value row, and set encoder_. That flag decides whether
 * accept checks the start text. The caller picks a mode before showing the dialog and reads type()
 * and count() afterwards.
 */
#include "vantrel/ui/alt_cnt_dlg.h"

#include "common/ui/messages.h"
#include "vantrel/model/sim_dialog_rules.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vantrel {

TAltCntDlg::TAltCntDlg(QWidget* parent) : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    typeLabel_ = new QLabel("Counter Type:", this);
    type_ = new QComboBox(this);
    startLabel_ = new QLabel("Starting Value:", this);
    start_ = new QLineEdit(this);
    form->addRow(typeLabel_, type_);
    form->addRow(startLabel_, start_);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TAltCntDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setMinimumWidth(280);
    // Starts in counter mode with HEX and zero, so the combo has items even if neither ask call is
    // made.
    askCounter(0, 0);
}

void TAltCntDlg::askCounter(int type, int count) {
    encoder_ = false;
    setWindowTitle("Alter Synchronous Counter Mode");
    typeLabel_->setText("Counter Type:");
    type_->clear();
    type_->addItems({"HEX Counter", "DEC Counter"});
    // Any type other than 1 selects HEX.
    type_->setCurrentIndex(type == 1 ? 1 : 0);
    start_->setText(QString::number(count));
    startLabel_->show();
    start_->show();
}

void TAltCntDlg::askEncoder(int size) {
    encoder_ = true;
    setWindowTitle("Enter the Encoder Size");
    typeLabel_->setText("Encoder Size");
    type_->clear();
    type_->addItems({" 3 Bit Input ", " 4 Bit Input "});
    type_->setCurrentIndex(size == 1 ? 1 : 0);
    startLabel_->hide();
    start_->hide();
}

// Any index other than 1 reads as 0, including -1 for an empty list.
int TAltCntDlg::type() const {
    return type_->currentIndex() == 1 ? 1 : 0;
}

void TAltCntDlg::accept() {
    if (!encoder_) {
        // The text is parsed against the chosen type. An empty result shows the error and keeps
        // the dialog open with count_ unchanged. Encoder mode skips the check entirely.
        const auto value = counterStartOf(type(), start_->text().toStdString());
        if (!value) {
            corvessa::showError(this, kCounterStartError);
            return;
        }
        count_ = *value;
    }
    QDialog::accept();
}

}  // namespace vantrel

/*
 * A reusable one-line text prompt. ask sets the title, prompt, length limit and starting text
 * before the dialog is shown, and text reads the answer back after it closes.
 */
#include "vantrel/ui/query_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vantrel {

TQueryDlg::TQueryDlg(QWidget* parent) : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    prompt_ = new QLabel(this);
    edit_ = new QLineEdit(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(prompt_);
    layout->addWidget(edit_);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setMinimumWidth(300);
}

void TQueryDlg::ask(const QString& caption, const QString& prompt, const QString& text, int maxLength) {
    setWindowTitle(caption);
    prompt_->setText(prompt);
    // The limit is set before the text, because QLineEdit truncates any text longer than its
    // maximum. The default of 32767 matches QLineEdit's own default.
    edit_->setMaxLength(maxLength);
    edit_->setText(text);
    // The text is selected and focused, so typing replaces the proposed value at once.
    edit_->selectAll();
    edit_->setFocus();
}

QString TQueryDlg::text() const {
    return edit_->text();
}

void TQueryDlg::setText(const QString& text) {
    edit_->setText(text);
}

}  // namespace vantrel

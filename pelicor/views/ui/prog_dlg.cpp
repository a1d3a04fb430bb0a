/*
 * A fixed-size dialog with two 0 to 100 bars and a note; the setters clamp their values, and both
 * reject (Escape) and closing the window set the stopped flag that the running computation reads.
 */
#include "pelicor/views/ui/prog_dlg.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace pelicor {

TProgDlg::TProgDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kProgressCaption);
    auto* layout = new QVBoxLayout(this);
    listBar_ = new QProgressBar(this);
    combineBar_ = new QProgressBar(this);
    for (QProgressBar* bar : {listBar_, combineBar_}) {
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setMinimumWidth(280);
        layout->addWidget(bar);
    }
    auto* note = new QLabel(kProgressNote, this);
    note->setAlignment(Qt::AlignHCenter);
    layout->addWidget(note);
    // The dialog's size follows its layout and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TProgDlg::setListProgress(int percent) {
    // Out-of-range values are clamped: 150 shows 100, -5 shows 0.
    listBar_->setValue(std::clamp(percent, 0, 100));
}

void TProgDlg::setCombineProgress(int value) {
    combineBar_->setValue(std::clamp(value, 0, 100));
}

void TProgDlg::reject() {
    stopped_ = true;
    QDialog::reject();
}

void TProgDlg::closeEvent(QCloseEvent* event) {
    stopped_ = true;
    QDialog::closeEvent(event);
}

}  // namespace pelicor

#include "orbanel/ui/new_state_dlg.h"

#include "orbanel/ui/pictures.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace orbanel {

TNewStateDlg::TNewStateDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Select the type of Finite State Machine");
    auto* grid = new QGridLayout;
    auto addRow = [&](int row, const QString& caption, const QString& note, const QString& picture) {
        auto* radio = new QRadioButton(caption);
        QFont bold = radio->font();
        bold.setBold(true);
        radio->setFont(bold);
        auto* pic = new QToolButton;
        pic->setIcon(resourcePicture(picture));
        pic->setIconSize(resourcePicture(picture).size());
        pic->setAutoRaise(true);
        connect(pic, &QToolButton::clicked, radio, [radio] { radio->setChecked(true); });
        grid->addWidget(pic, row, 0, 2, 1);
        grid->addWidget(radio, row, 1);
        if (!note.isEmpty()) {
            auto* label = new QLabel(note);
            label->setWordWrap(true);
            grid->addWidget(label, row + 1, 1);
        }
        return radio;
    };
    moore_ = addRow(0, "Moore State Machine", "Moore FSM Outputs are function of the Present State Only.",
                    "MOOREPIC");
    mealy_ = addRow(2, "Mealy State Machine",
                    "Mealy FSM Outputs are function of both the Present State and Inputs.", "MEALYPIC");
    load_ = addRow(4, "Load a Saved State Machine", {}, "LOADPIC");
    moore_->setChecked(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* heading = new QLabel("Select the type of Finite State Machine");
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 2);
    heading->setFont(headingFont);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

TNewStateDlg::Choice TNewStateDlg::choice() const {
    if (mealy_->isChecked()) return Choice::Mealy;
    if (load_->isChecked()) return Choice::Load;
    return Choice::Moore;
}

void TNewStateDlg::setChoice(Choice c) {
    (c == Choice::Mealy ? mealy_ : c == Choice::Load ? load_ : moore_)->setChecked(true);
}

void TNewStateDlg::showEvent(QShowEvent* event) {
    // Each time the dialog comes up, the Moore machine is offered first.
    moore_->setChecked(true);
    QDialog::showEvent(event);
}

}  // namespace orbanel

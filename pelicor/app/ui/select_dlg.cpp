#include "pelicor/app/ui/select_dlg.h"

#include "pelicor/app/model/workspace.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pelicor {

TNewCircFunTab::TNewCircFunTab(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kSelectCaption);
    auto* layout = new QVBoxLayout(this);
    auto* create = new QGroupBox(" Create a new Boolean Input  ");
    auto* createLayout = new QVBoxLayout(create);
    const char* captions[] = {"New Schematic", "New Equation", "New Truth Table", "New Multiplexer",
                              "Load a File"};
    for (int i = 0; i < 5; ++i) {
        buttons_[i] = new QRadioButton(captions[i]);
        // The two groups are one choice: a button of one clears the buttons of the other.
        buttons_[i]->setAutoExclusive(false);
        connect(buttons_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            for (int k = 0; k < 5; ++k)
                if (k != i) buttons_[k]->setChecked(false);
        });
    }
    for (int i = 0; i < 4; ++i) createLayout->addWidget(buttons_[i]);
    auto* open = new QGroupBox(" Open a Saved Boolean File  ");
    auto* openLayout = new QVBoxLayout(open);
    openLayout->addWidget(buttons_[4]);
    layout->addWidget(create);
    layout->addWidget(open);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
    buttons_[0]->setChecked(true);
}

TNewCircFunTab::Choice TNewCircFunTab::choice() const {
    for (int i = 0; i < 5; ++i)
        if (buttons_[i]->isChecked()) return static_cast<Choice>(i);
    return Choice::NewSchematic;
}

void TNewCircFunTab::setChoice(Choice c) {
    buttons_[static_cast<int>(c)]->setChecked(true);
}

QRadioButton* TNewCircFunTab::button(Choice c) const {
    return buttons_[static_cast<int>(c)];
}

}  // namespace pelicor

/*
 * Edits the sound device's frequency in Hz and duration in ms. setValues writes both numbers as
 * text, and frequency() and duration() parse the current text with soundValueOf each time they are
 * called, so they report whatever is typed at that moment. Test Sound makes a 200 ms tone at the
 * typed frequency and plays it through the shared SoundPlayer, blocking until it ends.
 */
#include "vantrel/ui/snd_dlg.h"

#include "vantrel/model/sim_dialog_rules.h"
#include "vantrel/model/wave_tone.h"
#include "vantrel/ui/sound_player.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrel {

TSndDlg::TSndDlg(SoundPlayer* player, QWidget* parent) : QDialog(parent), player_(player) {
    setWindowTitle("Enter Sound Properties");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    frequency_ = new QLineEdit(this);
    duration_ = new QLineEdit(this);
    grid->addWidget(new QLabel("Frequency =", this), 0, 0);
    grid->addWidget(frequency_, 0, 1);
    grid->addWidget(new QLabel("Hz", this), 0, 2);
    grid->addWidget(new QLabel("Duration =", this), 1, 0);
    grid->addWidget(duration_, 1, 1);
    grid->addWidget(new QLabel("ms", this), 1, 2);
    layout->addLayout(grid);
    test_ = new QPushButton("Test Sound", this);
    // Without auto-default, pressing Enter in a line edit triggers the OK button's accept rather
    // than the test sound.
    test_->setAutoDefault(false);
    layout->addWidget(test_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(test_, &QPushButton::clicked, this, &TSndDlg::testSound);
    // The defaults are 1000 Hz and 50 ms until the owner calls setValues.
    setValues(1000, 50);
}

void TSndDlg::setValues(int frequency, int duration) {
    frequency_->setText(QString::number(frequency));
    duration_->setText(QString::number(duration));
}

int TSndDlg::frequency() const {
    return soundValueOf(frequency_->text().toStdString());
}

int TSndDlg::duration() const {
    return soundValueOf(duration_->text().toStdString());
}

void TSndDlg::testSound() {
    // The test uses the typed frequency but a fixed 200 ms, not the typed duration. A null player
    // skips the sound without a message.
    if (player_) player_->playAndWait(makeTone(frequency(), 200));
}

}  // namespace vantrel

/*
 * Provides the three modal dialogs the editor uses to choose a chip, a component and a text, plus
 * placeNear, which puts a dialog beside a point on screen. Each dialog is filled by prepare before
 * it opens and read after it closes through row, pinsText, choice or values. Each accept override
 * checks the input and calls QDialog::accept only when it is valid, so a refused OK leaves the
 * dialog open with an error shown. The component and text dialogs share ValueEdit and the
 * valueKept check for characters the diagram cannot keep.
 */
#include "lintrove/ui/dialogs.h"

#include "common/model/encoding.h"
#include "common/ui/messages.h"
#include "lintrove/model/lintrove_settings.h"
#include "lintrove/ui/pictures.h"
#include "lintrove/ui/value_edit.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace lintrove {

namespace {

// The size of every preview picture and of the label that shows it.
constexpr int kPreviewWidth = 230;
constexpr int kPreviewHeight = 170;

// OK is connected to the virtual QDialog::accept, so each dialog's own accept override runs and
// can refuse.
QDialogButtonBox* okCancel(QDialog* d) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return buttons;
}

// Refuses OK while the value holds a character the diagram cannot keep.
bool valueKept(QDialog* d, ValueEdit* v) {
    // An empty result means every character can be kept. Otherwise the error names the character,
    // and focus goes back to the field so it can be corrected.
    const QString c = v->unkeptCharacter();
    if (c.isEmpty()) return true;
    corvessa::showError(d, QString::fromStdString(unkeptCharacterMessage(c.toStdString())));
    v->edit()->setFocus();
    return false;
}

}  // namespace

void placeNear(QDialog* dialog, const QPoint& global) {
    // adjustSize runs first so the size used below is current. That size is the larger of the
    // frame size and the size hint.
    dialog->adjustSize();
    QScreen* screen = QGuiApplication::screenAt(global);
    // Falls back to the primary screen when no screen holds the point. With no screen at all, only
    // the offset applies.
    if (!screen) screen = QGuiApplication::primaryScreen();
    QPoint at = global + QPoint(8, 8);
    if (screen) {
        const QRect area = screen->availableGeometry();
        const QSize size = dialog->frameGeometry().size().expandedTo(dialog->sizeHint());
        // Example: on an area from 0 to 1919, a 300 pixel wide dialog asked for at x 1800 moves
        // from 1808 to 1619. std::max keeps the upper bound no lower than the lower one when the
        // dialog is larger than the area, as std::clamp requires.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - size.width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - size.height())));
    }
    dialog->move(at);
}

// ---- "Select Chip Type"

TSelChipDLG::TSelChipDLG(QWidget* parent) : QDialog(parent) {
    setObjectName("SelChipDLG");
    setWindowTitle("Select Chip Type");
    list_ = new QListWidget;
    // The rows are the catalogue in order, then the user entry at row chipCatalogue().size().
    // pinsText, showEntry and accept all rely on that order.
    for (const CatalogueChip& c : chipCatalogue()) list_->addItem(QString::fromStdString(c.listEntry));
    list_->addItem(kUserEntry);
    list_->setFixedWidth(90);
    preview_ = new QLabel;
    preview_->setFixedSize(kPreviewWidth, kPreviewHeight);
    preview_->setFrameShape(QFrame::Box);

    pinsValue_ = new QLabel;
    vccValue_ = new QLabel;
    gndValue_ = new QLabel;
    nameLabel_ = new QLabel("NAME:");
    name_ = new QLineEdit(kUserDefaultName);
    name_->setMaxLength(kNameLength);
    pins_ = new QLineEdit(QString::number(kUserDefaultPins));
    vcc_ = new QLineEdit(QString::number(kUserDefaultVcc));
    gnd_ = new QLineEdit(QString::number(kUserDefaultGnd));
    for (QLineEdit* e : {name_, pins_, vcc_, gnd_}) e->setFixedWidth(80);

    auto* values = new QGridLayout;
    values->addWidget(nameLabel_, 0, 0);
    values->addWidget(name_, 0, 1);
    values->addWidget(new QLabel("PINS: "), 1, 0);
    values->addWidget(pinsValue_, 1, 1);
    // pins_ and pinsValue_ share one cell, and so do the Vcc and GND pairs. showEntry makes one
    // widget of each pair visible.
    values->addWidget(pins_, 1, 1);
    values->addWidget(new QLabel("Vcc  at:"), 2, 0);
    values->addWidget(vccValue_, 2, 1);
    values->addWidget(vcc_, 2, 1);
    values->addWidget(new QLabel("GND at:"), 3, 0);
    values->addWidget(gndValue_, 3, 1);
    values->addWidget(gnd_, 3, 1);
    values->setColumnStretch(2, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("CHIP NUMBER:"));
    left->addWidget(list_);
    auto* right = new QVBoxLayout;
    right->addWidget(preview_);
    right->addLayout(values);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(okCancel(this));

    // A row change updates the values and the preview. A double click goes through accept's
    // checks.
    connect(list_, &QListWidget::currentRowChanged, this, &TSelChipDLG::showEntry);
    connect(list_, &QListWidget::itemDoubleClicked, this, &TSelChipDLG::accept);
    list_->setCurrentRow(0);
    // Also called directly, so the fields match row 0 even if setting the row emits no change.
    showEntry(0);
}

int TSelChipDLG::row() const {
    return list_->currentRow();
}

void TSelChipDLG::setRow(int row) {
    list_->setCurrentRow(row);
    // Called directly for the same reason as in the constructor.
    showEntry(row);
}

QString TSelChipDLG::pinsText() const {
    // For the user row this is the typed pins text. For any other row it is the shown count, which
    // is twice the catalogue's pin pairs.
    return row() == static_cast<int>(chipCatalogue().size()) ? pins_->text() : pinsValue_->text();
}

void TSelChipDLG::showEntry(int row) {
    const auto& cat = chipCatalogue();
    // No selection (-1) or a row past the catalogue counts as the user entry: the edit fields show
    // and the fixed labels hide.
    const bool user = row < 0 || row >= static_cast<int>(cat.size());
    for (QWidget* w : std::initializer_list<QWidget*>{nameLabel_, name_, pins_, vcc_, gnd_})
        w->setVisible(user);
    for (QWidget* w : std::initializer_list<QWidget*>{pinsValue_, vccValue_, gndValue_}) w->setVisible(!user);
    if (!user) {
        const CatalogueChip& c = cat[static_cast<std::size_t>(row)];
        // A chip with 7 pin pairs, for example, shows 14 pins.
        pinsValue_->setText(QString::number(2 * c.pinPairs));
        vccValue_->setText(QString::number(c.vccPin));
        gndValue_->setText(QString::number(c.gndPin));
        preview_->setPixmap(previewPicture(c.preview, kPreviewWidth, kPreviewHeight));
    } else {
        preview_->setPixmap(previewPicture(kUserPreview, kPreviewWidth, kPreviewHeight));
    }
}

void TSelChipDLG::prepare(const DialogRequest& r) {
    // An empty chipEntry leaves the selection as it was. A negative one fills the user fields from
    // userChip, with pins again twice pinPairs, and then selects the user row.
    if (r.chipEntry) {
        const int user = static_cast<int>(chipCatalogue().size());
        if (*r.chipEntry < 0) {
            name_->setText(QString::fromStdString(r.userChip.name));
            pins_->setText(QString::number(2 * r.userChip.pinPairs));
            vcc_->setText(QString::number(r.userChip.vccPin));
            gnd_->setText(QString::number(r.userChip.gndPin));
        }
        setRow(*r.chipEntry < 0 ? user : *r.chipEntry);
    }
    list_->setFocus();
}

void TSelChipDLG::accept() {
    const auto& cat = chipCatalogue();
    const int r = row();
    // A catalogue chip is taken without checks. For the user chip, the name is converted by
    // utf8ToCp1252 before checkUserChip. Every message the check returns is shown in turn, and the
    // dialog closes only when the check is ok.
    if (r >= 0 && r < static_cast<int>(cat.size())) {
        choice_ = catalogueChoice(cat[static_cast<std::size_t>(r)]);
        QDialog::accept();
        return;
    }
    const UserChipCheck check =
        checkUserChip(corvessa::utf8ToCp1252(name_->text().toStdString()), pins_->text().toStdString(),
                      vcc_->text().toStdString(), gnd_->text().toStdString());
    for (const std::string& m : check.messages) corvessa::showError(this, m);
    if (!check.ok()) return;
    choice_ = check.choice;
    QDialog::accept();
}

// ---- "Select Component Type"

TSelCompDLG::TSelCompDLG(QWidget* parent) : QDialog(parent) {
    setObjectName("SelCompDLG");
    setWindowTitle("Select Component Type");
    list_ = new QListWidget;
    for (const std::string& n : componentNames()) list_->addItem(QString::fromStdString(n));
    list_->setFixedSize(120, 100);
    value_ = new ValueEdit;
    auto* dirBox = new QGroupBox("DIRECTION:");
    auto* dirs = new QGridLayout(dirBox);
    // Buttons tagged 1 to 4 are stored at index tag - 1 in a 2 by 2 grid: tag 1 at (0,0), 2 at
    // (0,1), 3 at (1,0), 4 at (1,1). Sharing the group box as parent makes them exclusive.
    for (int tag = 1; tag <= 4; ++tag) {
        directions_[tag - 1] =
            new QRadioButton(QString::fromStdString(directionNames()[static_cast<std::size_t>(tag - 1)]));
        dirs->addWidget(directions_[tag - 1], (tag - 1) / 2, (tag - 1) % 2);
    }
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("COMPONENT:"));
    left->addWidget(list_);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel("VALUE:"));
    right->addWidget(value_);
    right->addWidget(dirBox);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(okCancel(this));
    prepare();
}

void TSelCompDLG::prepare() {
    // Every opening starts from the first component, an empty value in kTimesFont and the first
    // direction, whatever was chosen last time.
    list_->setCurrentRow(0);
    value_->setValue("", kTimesFont);
    directions_[0]->setChecked(true);
    value_->edit()->setFocus();
}

CompChoice TSelCompDLG::choice() const {
    CompChoice c;
    // kind is the row plus one, so row 3 gives kind 4. direction is the checked button's tag, or 1
    // when none is checked.
    c.kind = list_->currentRow() + 1;
    c.direction = 1;
    for (int tag = 1; tag <= 4; ++tag)
        if (directions_[tag - 1]->isChecked()) c.direction = tag;
    c.value = value_->bytes();
    c.valueFont = value_->font();
    return c;
}

void TSelCompDLG::accept() {
    if (valueKept(this, value_)) QDialog::accept();
}

// ---- "Enter the Text"

TStrgInDlg::TStrgInDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("StrgInDlg");
    setWindowTitle("Enter the Text");
    value_ = new ValueEdit;
    value_->setMinimumWidth(300);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(value_);
    layout->addWidget(okCancel(this));
}

void TStrgInDlg::prepare(const TextValues& v) {
    // The limit is kept so that values() hands it back along with the text and font.
    maxLength_ = v.maxLength;
    value_->setMaxLength(v.maxLength);
    value_->setValue(v.text, v.font);
    // The whole text is selected so that typing replaces it.
    value_->edit()->selectAll();
    value_->edit()->setFocus();
}

TextValues TStrgInDlg::values() const {
    return {value_->bytes(), value_->font(), maxLength_};
}

void TStrgInDlg::accept() {
    if (valueKept(this, value_)) QDialog::accept();
}

}  // namespace lintrove

/*
 * Implements the dialogs' text box: a 5-character line edit, a picker button, a Symbol check box
 * and a bold preview label. Text moves between the edit's Unicode and the machine's Windows-1252
 * bytes in bytes() and setBytes(), and each of them cuts it to 5. Every edit or Symbol toggle
 * redraws the preview from bytes(). checkStorable lets a dialog refuse to close while a visible
 * field holds a character that has no Windows-1252 byte.
 */
#include "orbanel/ui/text_field.h"

#include "common/model/encoding.h"
#include "common/ui/messages.h"
#include "common/ui/qpainter_canvas.h"
#include "orbanel/model/ui_rules.h"
#include "orbanel/ui/char_pick.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace orbanel {

bool checkStorable(QWidget* dialog, std::initializer_list<const TextField*> fields) {
    for (const TextField* f : fields) {
        if (!f->isVisibleTo(dialog)) continue;  // a hidden output part keeps nothing
        const QString c = f->unstorableCharacter();
        if (c.isEmpty()) continue;
        corvessa::showError(dialog,
                            "The character \"" + c + "\"" + corvessa::fromModelText(kNoByteForCharacter));
        // Only the first offending field is reported: focus moves to it and the loop stops there.
        f->edit()->setFocus();
        return false;
    }
    return true;
}

TextField::TextField(QWidget* parent) : QWidget(parent) {
    edit_ = new QLineEdit;
    edit_->setMaxLength(5);
    edit_->setFixedWidth(90);
    symbolBox_ = new QCheckBox("Symbol");
    charButton_ = new QToolButton;
    charButton_->setText("...");
    charButton_->setToolTip("Select Character");
    preview_ = new QLabel;
    preview_->setMinimumWidth(60);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_);
    layout->addWidget(charButton_);
    layout->addWidget(symbolBox_);
    layout->addWidget(preview_);
    layout->addStretch();
    connect(edit_, &QLineEdit::textChanged, this, &TextField::updatePreview);
    connect(symbolBox_, &QCheckBox::toggled, this, &TextField::updatePreview);
    connect(charButton_, &QToolButton::clicked, this, &TextField::pick);
}

std::string TextField::bytes() const {
    // The result is cut to 5 bytes, the same limit the edit keeps in characters.
    return corvessa::utf8ToCp1252(edit_->text().toStdString()).substr(0, 5);
}

void TextField::setBytes(const std::string& bytes) {
    // Stored text longer than 5 bytes shows only its first 5.
    edit_->setText(QString::fromStdString(corvessa::cp1252ToUtf8(bytes.substr(0, 5))));
}

QString TextField::unstorableCharacter() const {
    return QString::fromStdString(corvessa::firstCharacterOutsideCp1252(edit_->text().toStdString()));
}

bool TextField::symbol() const {
    return symbolBox_->isChecked();
}
void TextField::setSymbol(bool on) {
    symbolBox_->setChecked(on);
}

void TextField::updatePreview() {
    QFont f("Liberation Serif");
    f.setPixelSize(18);
    f.setBold(true);
    preview_->setFont(f);
    preview_->setText(corvessa::displayText(bytes(), symbol()));
}

void TextField::pick() {
    bool symbolFont = symbol();
    const int code = pickCharacter(this, symbolFont);
    // setSymbol runs whether or not a character is inserted, so the box follows symbolFont after
    // every pick.
    setSymbol(symbolFont);
    if (insertsPickedChar(code)) {
        // The code becomes one Windows-1252 byte and is converted to UTF-8 before it is inserted
        // at the cursor; bytes() converts it back.
        const std::string one(1, static_cast<char>(code));
        edit_->insert(QString::fromStdString(corvessa::cp1252ToUtf8(one)));
    }
    edit_->setFocus();
}

}  // namespace orbanel

/*
 * Text box of the component and text dialogs, made of a QLineEdit and a "..." button. The value's
 * bytes are kept only as the line edit's text: setValue and show turn bytes into display
 * characters for the chosen font, and bytes() turns the text back. In the Symbol font, every user
 * edit is run through that round trip, so typed letters appear as the font will draw them. The
 * picker's result is appended to the current bytes, and then the whole text is shown again in the
 * font the picker chose.
 */
#include "lintrove/ui/value_edit.h"

#include "common/model/char_table.h"
#include "common/model/encoding.h"
#include "common/ui/char_win.h"
#include "common/ui/qpainter_canvas.h"
#include "lintrove/model/diagram.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace lintrove {

namespace {

// Conversions between QString and UTF-32, so each character is a single code point for the byte
// conversions.
std::u32string toU32(const QString& s) {
    const QList<uint> ucs = s.toUcs4();
    return std::u32string(ucs.begin(), ucs.end());
}

QString fromU32(const std::u32string& s) {
    return QString::fromUcs4(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

ValueEdit::ValueEdit(QWidget* parent) : QWidget(parent) {
    edit_ = new QLineEdit;
    // The default length limit; setMaxLength can change it later.
    edit_->setMaxLength(kNameLength);
    charButton_ = new QToolButton;
    charButton_->setText("...");
    charButton_->setToolTip("Enter a Character from the ASCII Table");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(edit_, 1);
    row->addWidget(charButton_);
    // textEdited fires only for edits by the user, not for setText, so the setText inside
    // normalise does not call normalise again.
    connect(edit_, &QLineEdit::textEdited, this, [this] { normalise(); });
    connect(charButton_, &QToolButton::clicked, this, &ValueEdit::pickCharacter);
}

std::string ValueEdit::bytes() const {
    return corvessa::displayToBytes(toU32(edit_->text()), font_ == kSymbolFont);
}

void ValueEdit::show(const std::string& bytes) {
    corvessa::Font f;
    // The line edit's font follows font_, so the text shows as the diagram will draw it.
    f.family = font_ == kSymbolFont ? "Symbol" : "Times New Roman";
    f.symbol = font_ == kSymbolFont;
    f.pointSize = 12;
    edit_->setFont(corvessa::toQFont(f));
    edit_->setText(fromU32(corvessa::bytesToDisplay(bytes, font_ == kSymbolFont)));
}

void ValueEdit::setValue(const std::string& bytes, int font) {
    // Any font number other than kSymbolFont becomes kTimesFont.
    font_ = font == kSymbolFont ? kSymbolFont : kTimesFont;
    show(bytes);
}

void ValueEdit::setMaxLength(int length) {
    edit_->setMaxLength(length);
}

void ValueEdit::normalise() {
    // Typed letters in the Symbol font become the Symbol font's own characters, as they will be
    // drawn; what has no code at all stays, to be refused on OK.
    if (font_ != kSymbolFont || !unkeptCharacter().isEmpty()) return;
    // setText moves the cursor to the end, so its position is saved and put back after the round
    // trip.
    const int cursor = edit_->cursorPosition();
    show(bytes());
    edit_->setCursorPosition(cursor);
}

QString ValueEdit::unkeptCharacter() const {
    const bool symbol = font_ == kSymbolFont;
    for (const char32_t c : toU32(edit_->text())) {
        // A character is kept when it has a Windows-1252 code. In the Symbol font it is also kept
        // when some table code's Symbol character equals it. The first character that is not kept
        // is returned.
        bool kept = corvessa::unicodeToCp1252(c) != 0;
        if (symbol && !kept) {
            for (int code = corvessa::kFirstTableCode; code <= corvessa::kLastTableCode && !kept; ++code)
                kept = corvessa::symbolToUnicode(static_cast<unsigned char>(code)) == c;
        }
        if (!kept) return fromU32(std::u32string(1, c));
    }
    return {};
}

void ValueEdit::pickCharacter() {
    corvessa::TCharWin picker(corvessa::TCharWin::Form::SingleCharacter, this);
    picker.setNeedsCharacter(true);
    picker.setSymbolFont(font_ == kSymbolFont);
    picker.exec();
    takePicked(picker.code(), picker.symbolFont());
}

void ValueEdit::takePicked(int code, bool symbolFont) {
    std::string value = bytes();
    // A code of 32 or less, including 0 for nothing picked, appends nothing, and nothing is
    // appended at the length limit. Example: "4k" with a limit of 10 and code 55 gives "4k7". The
    // font is switched and the text shown again in either case.
    if (code > 32 && static_cast<int>(value.size()) < edit_->maxLength()) value += static_cast<char>(code);
    font_ = symbolFont ? kSymbolFont : kTimesFont;
    show(value);
    edit_->setFocus();
}

}  // namespace lintrove

#pragma once
// The text box of the component and text dialogs: the value as the diagram keeps it (Windows-1252
// bytes, or Symbol-font codes when the font is 2), shown in its font, and the character button
// that opens the single-character picker and appends the character picked.

#include <QWidget>

#include <string>

class QLineEdit;
class QToolButton;

namespace lintrove {

class ValueEdit : public QWidget {
    Q_OBJECT
public:
    explicit ValueEdit(QWidget* parent = nullptr);

    // The bytes and the font (1 Times New Roman, 2 Symbol).
    std::string bytes() const;
    int font() const { return font_; }
    void setValue(const std::string& bytes, int font);
    void setMaxLength(int length);
    // A character typed that the diagram cannot keep ("" when there is none).
    QString unkeptCharacter() const;

    QLineEdit* edit() const { return edit_; }
    QToolButton* charButton() const { return charButton_; }
    // What the character button does: the picker shows with the font preset and ends with a code
    // (0: nothing picked) and the state of its "Symbol Font" box.
    void pickCharacter();
    // The picker's answer: a code above 32 is appended; the box sets the font.
    void takePicked(int code, bool symbolFont);

private:
    void show(const std::string& bytes);
    void normalise();

    QLineEdit* edit_;
    QToolButton* charButton_;
    int font_ = 1;
};

}  // namespace lintrove

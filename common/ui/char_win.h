#pragma once
// TCharWin: the character pickers. The text picker ("Input Text String") edits a text item's
// text, size and font with a table of characters 32..255 to click into it; the single-character
// picker ("Select Character Window") returns the code of the one character clicked.

#include <QDialog>

#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvessa {

class CharTableView;

class TCharWin : public QDialog {
    Q_OBJECT
public:
    enum class Form { TextPicker, SingleCharacter };

    explicit TCharWin(Form form = Form::TextPicker, QWidget* parent = nullptr);
    Form form() const { return form_; }

    // The text picker: text as bytes (Windows-1252, or Symbol codes with the Symbol font),
    // the size index 0..6 ("8".."20") and the font choice.
    void setText(const std::string& bytes);
    std::string text() const;
    void setSizeIndex(int index);
    int sizeIndex() const;
    void setMaxLength(int length);

    // Both forms: the "Symbol Font" box (the caller presets it and reads it back).
    void setSymbolFont(bool on);
    bool symbolFont() const;
    // The code of the cell under the mouse, 0 when there is none.
    int currentCode() const { return current_; }

    // The single-character picker: the code clicked, 0 when cancelled.
    int code() const { return code_; }
    // The wiring editor's form: a click ends the picker only when it found a character.
    void setNeedsCharacter(bool on) { needsCharacter_ = on; }

    // The table widget, its top-left corner being the corner of cell 32.
    QWidget* table() const;

    // Cancel forgets the character under the mouse; the single-character picker returns 0.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void hover(int code);
    void click(int code);
    void symbolToggled(bool on);
    void normaliseEdit();

    Form form_;
    CharTableView* table_;
    QCheckBox* symbol_;
    QLineEdit* edit_ = nullptr;
    QComboBox* size_ = nullptr;
    QLabel* mousePos_ = nullptr;
    bool symbolShown_ = false;  // the font the edit line's text is shown in
    bool needsCharacter_ = false;
    int current_ = 0;
    int code_ = 0;
};

}  // namespace corvessa

#pragma once
// A text box of the state and link dialogs: the edit holds the Windows-1252 characters typed (at
// most 5), a "Symbol" box says whether they are shown in the Symbol font, a preview beside the
// edit shows them as they will appear, and a button opens the single-character picker.

#include <QWidget>

#include <initializer_list>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace orbanel {

// Shows the refusal for a character a field cannot keep and returns false; true when every field
// can be kept.
bool checkStorable(QWidget* dialog, std::initializer_list<const class TextField*> fields);

class TextField : public QWidget {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);

    std::string bytes() const;  // the text as stored in the machine (Windows-1252 or Symbol codes)
    void setBytes(const std::string& bytes);
    // The first character typed that the file cannot keep (no Windows-1252 byte); empty when none.
    QString unstorableCharacter() const;
    bool symbol() const;
    void setSymbol(bool on);
    QLineEdit* edit() const { return edit_; }
    QCheckBox* symbolBox() const { return symbolBox_; }
    QToolButton* charButton() const { return charButton_; }

private:
    void updatePreview();
    void pick();

    QLineEdit* edit_;
    QCheckBox* symbolBox_;
    QToolButton* charButton_;
    QLabel* preview_;
};

}  // namespace orbanel

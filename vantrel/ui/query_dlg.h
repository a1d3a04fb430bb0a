#pragma once
// A text query: a caption, a prompt and one edit line with OK and Cancel ("Set Clock Delay Value"
// with "Period of Clock =", "Enter Output Name" with "Name =").

#include <QDialog>

class QLabel;
class QLineEdit;

namespace vantrel {

class TQueryDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQueryDlg(QWidget* parent = nullptr);
    // Sets the caption, the prompt and the proposed text (selected, ready to be typed over).
    void ask(const QString& caption, const QString& prompt, const QString& text, int maxLength = 32767);
    QString text() const;
    void setText(const QString& text);
    QLabel* prompt() const { return prompt_; }
    QLineEdit* edit() const { return edit_; }

private:
    QLabel* prompt_;
    QLineEdit* edit_;
};

}  // namespace vantrel

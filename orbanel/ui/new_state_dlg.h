#pragma once
// TNewStateDlg: the machine-type dialog of "&New" (Moore, Mealy, or load a saved machine).

#include <QDialog>

class QRadioButton;

namespace orbanel {

class TNewStateDlg : public QDialog {
    Q_OBJECT
public:
    enum class Choice { Moore, Mealy, Load };

    explicit TNewStateDlg(QWidget* parent = nullptr);
    Choice choice() const;
    void setChoice(Choice c);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QRadioButton* moore_;
    QRadioButton* mealy_;
    QRadioButton* load_;
};

}  // namespace orbanel

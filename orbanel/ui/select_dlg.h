#pragma once
// TSelectDLG: "Select Data", which of the diagram and the table to print or copy.

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace orbanel {

class TSelectDLG : public QDialog {
    Q_OBJECT
public:
    enum class Data { None, Diagram, Table };

    explicit TSelectDLG(QWidget* parent = nullptr);
    // Heading "Print the following data:" or "Copy the following data:"; clears the choice.
    void prepare(const QString& heading);
    Data data() const;
    void choose(Data d);
    QPushButton* okButton() const { return ok_; }

private:
    QLabel* heading_;
    QRadioButton* diagram_;
    QRadioButton* table_;
    QPushButton* ok_;
};

}  // namespace orbanel

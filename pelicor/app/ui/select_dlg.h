#pragma once
// TNewCircFunTab: "Select the Pelicor Operation", the dialog the Evaluator opens with: create a new
// schematic, equation, truth table or multiplexer, or load a file.

#include <QDialog>

class QRadioButton;

namespace pelicor {

class TNewCircFunTab : public QDialog {
    Q_OBJECT
public:
    enum class Choice { NewSchematic, NewEquation, NewTruthTable, NewMultiplexer, LoadFile };

    explicit TNewCircFunTab(QWidget* parent = nullptr);
    Choice choice() const;
    void setChoice(Choice c);
    QRadioButton* button(Choice c) const;

private:
    QRadioButton* buttons_[5];
};

}  // namespace pelicor

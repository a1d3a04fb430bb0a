#pragma once
// TAltVarQDlg of the workspace: "Alter Variable Names" with the input and output counts (spin
// buttons only) and the twenty one-letter names of inputs 1..12 and outputs 1..8.

#include "stellune/model/multi_table.h"

#include <QDialog>

#include <array>

class QSpinBox;

namespace corvessa {
class NameBox;
}

namespace stellune {

class TAltVarQDlg : public QDialog {
    Q_OBJECT
public:
    explicit TAltVarQDlg(QWidget* parent = nullptr);

    // What the dialog opens with.
    void setTable(const MultiTruthTable& table);

    int inputCount() const;
    int outputCount() const;
    std::array<char, kMaxMultiInputs> inputNames() const { return inputs_; }
    std::array<char, kMaxMultiOutputs> outputNames() const { return outputs_; }

    QSpinBox* inputCountBox() const { return inputCount_; }
    QSpinBox* outputCountBox() const { return outputCount_; }
    corvessa::NameBox* inputBox(int input) const { return inputBoxes_[static_cast<std::size_t>(input - 1)]; }
    corvessa::NameBox* outputBox(int output) const {
        return outputBoxes_[static_cast<std::size_t>(output - 1)];
    }

    // OK: with two names alike, one error box per pair and the dialog stays open.
    void accept() override;

private:
    void recolour();

    QSpinBox* inputCount_;
    QSpinBox* outputCount_;
    std::array<corvessa::NameBox*, kMaxMultiInputs> inputBoxes_{};
    std::array<corvessa::NameBox*, kMaxMultiOutputs> outputBoxes_{};
    std::array<char, kMaxMultiInputs> inputs_{};
    std::array<char, kMaxMultiOutputs> outputs_{};
};

}  // namespace stellune

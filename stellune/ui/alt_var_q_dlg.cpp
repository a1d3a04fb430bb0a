/*
 * Edits the input and output counts of a truth table and one name per possible input and output.
 * One name box is built for every possible input and output, whatever the counts are. setTable
 * loads the counts into the spin boxes and the names into both the boxes and the inputs_/outputs_
 * arrays. After that, each box's nameChanged signal copies its name back into its array slot and
 * calls recolour to mark clashing names. accept closes the dialog only when variableConflicts
 * reports nothing, and the caller then reads the counts and the two name arrays.
 */
#include "stellune/ui/alt_var_q_dlg.h"

#include "common/model/name_rules.h"
#include "common/ui/messages.h"
#include "common/ui/name_box.h"
#include "stellune/model/variables.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace stellune {

using corvessa::NameBox;

namespace {

// A count changed by its spin buttons only: its number cannot be typed over.
class CountBox : public QSpinBox {
public:
    // The read-only line edit leaves the arrows and arrow keys as the only way to change the
    // value, and without wrapping a step past either bound stops there instead of jumping to the
    // other end.
    CountBox(int low, int high, QWidget* parent) : QSpinBox(parent) {
        setRange(low, high);
        setWrapping(false);
        lineEdit()->setReadOnly(true);
        setFixedWidth(60);
    }
};

// Returns the plain QSpinBox type, so the dialog's members never depend on this local class.
QSpinBox* countBox(int low, int high, QWidget* parent) {
    return new CountBox(low, high, parent);
}

}  // namespace

// The widgets are built first and the signals connected after. setTable on a default table then
// fills the name arrays and duplicate marks before any caller loads its own table.
TAltVarQDlg::TAltVarQDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kVariablesCaption);
    setModal(true);

    auto* counts = new QGridLayout;
    inputCount_ = countBox(kMinVariableInputs, kMaxMultiInputs, this);
    inputCount_->setObjectName("InputCount");
    outputCount_ = countBox(kMinVariableOutputs, kMaxMultiOutputs, this);
    outputCount_->setObjectName("OutputCount");
    counts->addWidget(new QLabel("Number of Inputs :", this), 0, 0);
    counts->addWidget(inputCount_, 0, 1);
    counts->addWidget(new QLabel("Number of Outputs :", this), 0, 2);
    counts->addWidget(outputCount_, 0, 3);
    counts->setColumnStretch(4, 1);

    auto* inputs = new QGroupBox("Inputs", this);
    auto* inputGrid = new QGridLayout(inputs);
    // Loop numbers are 1-based for the captions and object names, and each box is stored at i - 1.
    // That is the slot inputBox(n) reads for a 1-based n.
    for (int i = 1; i <= kMaxMultiInputs; ++i) {
        auto* box = new NameBox(corvessa::EmptyNamePolicy::RestorePrevious, this);
        box->setObjectName(QString("InputName%1").arg(i));
        inputBoxes_[static_cast<std::size_t>(i - 1)] = box;
        inputGrid->addWidget(new QLabel(QString::fromStdString(inputNameCaption(i)), this), i - 1, 0);
        inputGrid->addWidget(box, i - 1, 1);
    }
    auto* outputs = new QGroupBox("Outputs", this);
    auto* outputGrid = new QGridLayout(outputs);
    for (int k = 1; k <= kMaxMultiOutputs; ++k) {
        auto* box = new NameBox(corvessa::EmptyNamePolicy::RestorePrevious, this);
        box->setObjectName(QString("OutputName%1").arg(k));
        outputBoxes_[static_cast<std::size_t>(k - 1)] = box;
        outputGrid->addWidget(new QLabel(QString::fromStdString(outputNameCaption(k)), this), k - 1, 0);
        outputGrid->addWidget(box, k - 1, 1);
    }
    // The empty stretch row under the last output keeps the output rows at the top of their group
    // when the group gets more height than they need.
    outputGrid->setRowStretch(kMaxMultiOutputs, 1);

    auto* names = new QHBoxLayout;
    names->addWidget(inputs);
    names->addWidget(outputs, 0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TAltVarQDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TAltVarQDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(counts);
    layout->addLayout(names);
    layout->addWidget(buttons);
    // With a fixed size constraint, the dialog always takes the layout's size hint and cannot be
    // resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each lambda captures its own index by value, so an edit in box i updates only inputs_[i] and
    // then recolours every box.
    for (std::size_t i = 0; i < inputBoxes_.size(); ++i)
        connect(inputBoxes_[i], &NameBox::nameChanged, this, [this, i] {
            inputs_[i] = inputBoxes_[i]->name();
            recolour();
        });
    for (std::size_t k = 0; k < outputBoxes_.size(); ++k)
        connect(outputBoxes_[k], &NameBox::nameChanged, this, [this, k] {
            outputs_[k] = outputBoxes_[k]->name();
            recolour();
        });

    // Runs after the connections above, so the arrays are set both by any nameChanged from setName
    // and by the direct copy inside setTable.
    setTable(MultiTruthTable{});
}

// The spin boxes clamp a count outside their range to the nearest bound. The arrays are copied
// directly, so they hold the table's names whether or not setName emits nameChanged.
void TAltVarQDlg::setTable(const MultiTruthTable& table) {
    inputCount_->setValue(table.inputCount);
    outputCount_->setValue(table.outputCount);
    for (std::size_t i = 0; i < inputBoxes_.size(); ++i) inputBoxes_[i]->setName(table.inputNames[i]);
    for (std::size_t k = 0; k < outputBoxes_.size(); ++k) outputBoxes_[k]->setName(table.outputNames[k]);
    inputs_ = table.inputNames;
    outputs_ = table.outputNames;
    recolour();
}

int TAltVarQDlg::inputCount() const {
    return inputCount_->value();
}

int TAltVarQDlg::outputCount() const {
    return outputCount_->value();
}

// Inputs come first in the combined list and outputs follow, so output k reads flag
// inputBoxes_.size() + k. With 12 inputs, for example, the third output (k = 2) reads red[14].
// Every stored name is checked, including names past the current counts.
void TAltVarQDlg::recolour() {
    const std::vector<bool> red = corvessa::duplicateNames(variableNames(inputs_, outputs_));
    for (std::size_t i = 0; i < inputBoxes_.size(); ++i) inputBoxes_[i]->setDuplicate(red[i]);
    for (std::size_t k = 0; k < outputBoxes_.size(); ++k)
        outputBoxes_[k]->setDuplicate(red[inputBoxes_.size() + k]);
}

// Each conflict message gets its own error box, shown one after another. QDialog::accept, which
// closes the dialog, runs only when the list is empty.
void TAltVarQDlg::accept() {
    const std::vector<std::string> messages = variableConflicts(inputs_, outputs_);
    for (const std::string& m : messages) corvessa::showError(this, m);
    if (messages.empty()) QDialog::accept();
}

}  // namespace stellune

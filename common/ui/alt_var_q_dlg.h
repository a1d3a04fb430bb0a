#pragma once
// TAltVarQDlg: "Alter Variable Names", the names of the truth-table window's inputs 1..8 and its
// output; the boxes of inputs 9..16 are shown disabled, as the table is limited to eight inputs.

#include <QDialog>

#include <array>

class QLineEdit;

namespace corvessa {

class NameBox;

class TAltVarQDlg : public QDialog {
    Q_OBJECT
public:
    // Name slots: inputs 1..12 at 0..11, the output at 12 (the truth table's thirteen names).
    using Names = std::array<char, 13>;

    explicit TAltVarQDlg(QWidget* parent = nullptr);

    void setNames(const Names& names);
    // The slots with the letters of the boxes; a letter is stored in its slot as it is typed.
    Names names() const;
    bool cancelled() const { return cancelled_; }

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void recolour();

    Names slots_{};
    NameBox* output_;
    std::array<NameBox*, 8> inputs_{};
    std::array<QLineEdit*, 8> disabled_{};
    bool cancelled_ = false;
};

}  // namespace corvessa

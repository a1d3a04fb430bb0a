#pragma once
// TAltVarNDlg: "Change Variable Names", the one-letter names of the four inputs and the output
// used by the equation, circuit and multiplexer windows.

#include <QDialog>

#include <array>

namespace corvessa {

class NameBox;

class TAltVarNDlg : public QDialog {
    Q_OBJECT
public:
    explicit TAltVarNDlg(QWidget* parent = nullptr);

    void setNames(char output, const std::array<char, 4>& inputs);
    char outputName() const;
    std::array<char, 4> inputNames() const;
    bool cancelled() const { return cancelled_; }

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void recolour();

    NameBox* output_;
    std::array<NameBox*, 4> inputs_{};
    bool cancelled_ = false;
};

}  // namespace corvessa

#pragma once
// TAltCntDlg: "Alter Synchronous Counter Mode" with the counter type and its starting value; the
// same dialog asks the decoder's size ("Enter the Encoder Size", no starting value). OK refuses a
// starting value outside the type's range and stays open.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

namespace vantrel {

class TAltCntDlg : public QDialog {
    Q_OBJECT
public:
    explicit TAltCntDlg(QWidget* parent = nullptr);
    // The counter: type 0 HEX, 1 DEC, and the count.
    void askCounter(int type, int count);
    // The decoder: size 0 (3 bits), 1 (4 bits).
    void askEncoder(int size);
    bool encoder() const { return encoder_; }
    int type() const;
    int count() const { return count_; }
    QComboBox* typeList() const { return type_; }
    QLineEdit* startEdit() const { return start_; }
    QLabel* typeLabel() const { return typeLabel_; }

    void accept() override;

private:
    bool encoder_ = false;
    int count_ = 0;
    QLabel* typeLabel_;
    QComboBox* type_;
    QLabel* startLabel_;
    QLineEdit* start_;
};

}  // namespace vantrel

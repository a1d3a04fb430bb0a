#pragma once
// TVarNumDlg: "Alter Variable Number", the truth-table window's input count (2..8).

#include <QDialog>

class QSpinBox;

namespace corvessa {

class TVarNumDlg : public QDialog {
    Q_OBJECT
public:
    explicit TVarNumDlg(QWidget* parent = nullptr);

    // A count outside 2..8 is shown as the nearest allowed one.
    void setCount(int count);
    int count() const;

private:
    QSpinBox* spin_;
};

}  // namespace corvessa

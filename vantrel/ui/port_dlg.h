#pragma once
// TPortDlg: "Computer Printer Port Settings": "PORT ADDRESS:" and the three addresses of the port
// output or the port input device.

#include <QDialog>

class QListWidget;

namespace vantrel {

class TPortDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPortDlg(QWidget* parent = nullptr);
    // The list of the device (output or input), the address preselected.
    void setDevice(bool output, int address);
    int address() const;
    QListWidget* list() const { return list_; }

private:
    bool output_ = true;
    QListWidget* list_;
};

}  // namespace vantrel

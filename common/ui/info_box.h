#pragma once
// TInfoBox: "Information", the key instructions of the truth-table window's Quine-McCluskey solver.

#include <QDialog>

namespace corvessa {

class TInfoBox : public QDialog {
    Q_OBJECT
public:
    explicit TInfoBox(QWidget* parent = nullptr);
};

}  // namespace corvessa

#include "common/ui/var_num_dlg.h"

#include "common/model/name_rules.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace corvessa {

namespace {

// The count changes only by its arrows (and the arrow keys), one step within 2..8.
class CountSpin : public QSpinBox {
public:
    explicit CountSpin(QWidget* parent) : QSpinBox(parent) { lineEdit()->setReadOnly(true); }
    void stepBy(int steps) override {
        int v = value();
        for (int k = 0; k < std::abs(steps); ++k) v = stepInputCount(v, steps > 0 ? 1 : -1);
        setValue(v);
    }
};

}  // namespace

TVarNumDlg::TVarNumDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Alter Variable Number"));
    setModal(true);
    spin_ = new CountSpin(this);
    spin_->setObjectName(QStringLiteral("VarNum"));
    spin_->setRange(kMinInputCount, kMaxInputCount);
    spin_->setWrapping(false);
    spin_->setFixedWidth(56);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Number of Input Variables :"), this));
    row->addWidget(spin_);
    row->addStretch(1);

    auto* note = new QLabel(QString::fromLatin1(kVariableLimitNote), this);
    note->setObjectName(QStringLiteral("Note"));
    note->setWordWrap(true);
    note->setFixedWidth(300);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TVarNumDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TVarNumDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addSpacing(6);
    layout->addWidget(note);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setCount(4);
}

void TVarNumDlg::setCount(int count) {
    spin_->setValue(std::clamp(count, kMinInputCount, kMaxInputCount));
}

int TVarNumDlg::count() const {
    return spin_->value();
}

}  // namespace corvessa

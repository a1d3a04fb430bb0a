#include "common/ui/info_box.h"

#include "common/model/name_rules.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace corvessa {

TInfoBox::TInfoBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Information"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    const std::vector<std::string> lines = infoBoxLines();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        auto* label = new QLabel(QString::fromStdString(lines[k]), this);
        label->setObjectName(QStringLiteral("InfoLine%1").arg(k + 1));
        QFont f = label->font();
        if (k < 2) f.setBold(true);  // the title and the heading
        label->setFont(f);
        if (k == 0) label->setAlignment(Qt::AlignHCenter);
        layout->addWidget(label);
        if (k == 0) layout->addSpacing(8);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &TInfoBox::accept);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace corvessa

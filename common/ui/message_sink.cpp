#include "common/ui/message_sink.h"

#include <QMessageBox>

namespace corvessa {

void showErrorBox(QWidget* parent, const QString& text) {
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox::critical(parent, QStringLiteral("Error"), shown);
}

}  // namespace corvessa

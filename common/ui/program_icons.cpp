#include "common/ui/program_icons.h"

#include <QFileInfo>
#include <QGuiApplication>

// The resource lives in this static library: the reference keeps it linked into each program.
static void initIconResource() {
    Q_INIT_RESOURCE(corvessa_icons);
}

namespace corvessa {

QIcon programIcon(const QString& executable) {
    static const bool loaded = (initIconResource(), true);
    (void)loaded;
    const QString path = QString(":/corvessa/icons/%1.svg").arg(executable);
    if (!QFileInfo::exists(path)) return {};
    return QIcon(path);
}

void setProgramIdentity(const QString& executable) {
    QGuiApplication::setWindowIcon(programIcon(executable));
    QGuiApplication::setDesktopFileName("corvessa-" + executable);
}

}  // namespace corvessa

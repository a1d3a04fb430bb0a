#include "orbanel/ui/file_dialogs.h"

#include "orbanel/model/ui_rules.h"

#include <QFileDialog>
#include <QFileInfo>

namespace orbanel {

namespace {

FileDialogHook& hook() {
    static FileDialogHook h;
    return h;
}

QString qtFilter(const QString& filter) {
    return QString::fromStdString(dialogNameFilters(filter.toStdString()));
}

QString withExtension(const QString& path, const QString& ext) {
    return QString::fromStdString(
        withDefaultExtension(path.toStdString(), ext.toStdString(), QFileInfo::exists(path)));
}

QString choose(QWidget* parent, FileDialogKind kind, const QString& filter, const QString& ext,
               const QString& initial) {
    QString path;
    if (hook()) {
        path = hook()(kind, filter, initial);
    } else {
        QFileDialog dlg(parent);
        dlg.setNameFilter(qtFilter(filter));
        dlg.setDefaultSuffix(ext);
        if (kind == FileDialogKind::Save) {
            dlg.setAcceptMode(QFileDialog::AcceptSave);
            dlg.setFileMode(QFileDialog::AnyFile);
        } else {
            dlg.setAcceptMode(QFileDialog::AcceptOpen);
            dlg.setFileMode(QFileDialog::ExistingFile);
        }
        if (!initial.isEmpty() && !initial.startsWith("*")) dlg.selectFile(initial);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
        path = dlg.selectedFiles().first();
    }
    return withExtension(path, ext);
}

}  // namespace

void setFileDialogHook(FileDialogHook h) {
    hook() = std::move(h);
}

QString chooseOpenFile(QWidget* parent, const QString& filter, const QString& defaultExt,
                       const QString& initial) {
    return choose(parent, FileDialogKind::Open, filter, defaultExt, initial);
}

QString chooseSaveFile(QWidget* parent, const QString& filter, const QString& defaultExt,
                       const QString& initial) {
    return choose(parent, FileDialogKind::Save, filter, defaultExt, initial);
}

}  // namespace orbanel

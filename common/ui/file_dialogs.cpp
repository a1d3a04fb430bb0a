#include "common/ui/file_dialogs.h"

#include "common/model/window_layout.h"

#include <QFileDialog>
#include <QFileInfo>

namespace corvessa {

namespace {

FileDialogHook& hook() {
    static FileDialogHook h;
    return h;
}

QString withExtension(const QString& path, const QString& ext) {
    return QString::fromStdString(
        withDefaultExtension(path.toStdString(), ext.toStdString(), QFileInfo::exists(path)));
}

QString choose(QWidget* parent, FileDialogKind kind, const QString& filter, const QString& ext,
               const QString& initial, const QString& title) {
    QString path;
    if (hook()) {
        path = hook()(kind, filter, initial);
    } else {
        std::unique_ptr<QFileDialog> dlg(makeFileDialog(parent, kind, filter, ext, initial, title));
        if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return {};
        path = dlg->selectedFiles().first();
    }
    return withExtension(path, ext);
}

}  // namespace

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
    // The base class looks the file's type up by its contents; only the kind of entry counts here.
    if (info.isDir()) return QFileIconProvider::icon(QAbstractFileIconProvider::Folder);
    return QFileIconProvider::icon(QAbstractFileIconProvider::File);
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
    if (info.isDir()) return QStringLiteral("Folder");
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? QStringLiteral("File") : suffix.toUpper() + QStringLiteral(" File");
}

void setFileDialogHook(FileDialogHook h) {
    hook() = std::move(h);
}

QFileDialog* makeFileDialog(QWidget* parent, FileDialogKind kind, const QString& filter,
                            const QString& defaultExt, const QString& initial, const QString& title) {
    auto* dlg = new QFileDialog(parent);
    if (!title.isEmpty()) dlg->setWindowTitle(title);
    // The toolkit's own dialog, so that the icon provider below is the one in use.
    dlg->setOption(QFileDialog::DontUseNativeDialog);
    dlg->setOption(QFileDialog::DontUseCustomDirectoryIcons);
    static NameOnlyIconProvider provider;
    dlg->setIconProvider(&provider);
    dlg->setNameFilter(QString::fromStdString(dialogNameFilters(filter.toStdString())));
    dlg->setDefaultSuffix(defaultExt);
    if (kind == FileDialogKind::Save) {
        dlg->setAcceptMode(QFileDialog::AcceptSave);
        dlg->setFileMode(QFileDialog::AnyFile);
    } else {
        dlg->setAcceptMode(QFileDialog::AcceptOpen);
        dlg->setFileMode(QFileDialog::ExistingFile);
    }
    if (!initial.isEmpty() && !initial.startsWith("*")) dlg->selectFile(initial);
    return dlg;
}

QString chooseOpenFile(QWidget* parent, const QString& filter, const QString& defaultExt,
                       const QString& initial, const QString& title) {
    return choose(parent, FileDialogKind::Open, filter, defaultExt, initial, title);
}

QString chooseSaveFile(QWidget* parent, const QString& filter, const QString& defaultExt,
                       const QString& initial, const QString& title) {
    return choose(parent, FileDialogKind::Save, filter, defaultExt, initial, title);
}

}  // namespace corvessa

#pragma once
// Open and save dialogs of the suite, with the filters written as the programs keep them
// ("Name (*.EXT)|*.EXT|..."). A test replaces the dialogs with a hook that returns a path.
//
// The dialogs never read a file's contents to decorate their list: icons and type names come from
// the name alone, so a folder such as /proc (whose files may block forever when read) lists at once.

#include <QFileIconProvider>
#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

namespace corvessa {

enum class FileDialogKind { Open, Save };
// Returns the chosen path, or an empty string for Cancel.
using FileDialogHook = std::function<QString(FileDialogKind, const QString& filter, const QString& initial)>;
void setFileDialogHook(FileDialogHook hook);

// The save dialog asks before overwriting; both add the default extension to a bare name. initial is
// a file to preselect (with its folder), or a pattern such as "*.FSM", which preselects nothing.
// title: the dialog's caption ("" for the toolkit's own).
QString chooseOpenFile(QWidget* parent, const QString& filter, const QString& defaultExt,
                       const QString& initial = {}, const QString& title = {});
QString chooseSaveFile(QWidget* parent, const QString& filter, const QString& defaultExt,
                       const QString& initial = {}, const QString& title = {});

// The dialog the two functions show, set up but not shown (for tests and for callers that need more).
QFileDialog* makeFileDialog(QWidget* parent, FileDialogKind kind, const QString& filter,
                            const QString& defaultExt, const QString& initial, const QString& title = {});

// Icons and type names by the file's kind and extension only.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

}  // namespace corvessa

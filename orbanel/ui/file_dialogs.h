#pragma once
// Open and save dialogs of the designer, with the filters written as the programs keep them
// ("Name (*.EXT)|*.EXT|..."). A test replaces the dialogs with a hook that returns a path.

#include <QString>

#include <functional>

class QWidget;

namespace orbanel {

enum class FileDialogKind { Open, Save };
// Returns the chosen path, or an empty string for Cancel.
using FileDialogHook = std::function<QString(FileDialogKind, const QString& filter, const QString& initial)>;
void setFileDialogHook(FileDialogHook hook);

// The save dialog asks before overwriting; both add the default extension to a bare name.
QString chooseOpenFile(QWidget* parent, const QString& filter, const QString& defaultExt,
                       const QString& initial = {});
QString chooseSaveFile(QWidget* parent, const QString& filter, const QString& defaultExt,
                       const QString& initial = {});

}  // namespace orbanel

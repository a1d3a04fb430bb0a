#pragma once
// The wiring editor's pictures, drawn at run time: the hint topics' pictures (WIREDIA, CHIPIN,
// ...), the tool buttons' pictures and cursors, and the chip dialog's preview pictures.

#include "lintrove/model/wiring_editor.h"

#include <QCursor>
#include <QPixmap>
#include <QString>

#include <string>

namespace lintrove {

// The picture of a named resource (the suite's shared ones included); a null pixmap for a name
// that has none.
QPixmap resourcePicture(const QString& name);
// The chip dialog's preview (LS00 .. LS260, LM555, LM311, USER) at a size.
QPixmap previewPicture(const std::string& previewName, int width, int height);
// The cursor of a tool.
QCursor toolCursor(Tool tool);

}  // namespace lintrove

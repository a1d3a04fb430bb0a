#pragma once
// The designer's pictures, drawn at run time: the hint topics' pictures (HELPBMP, INFOBMP, ...),
// the machine-type pictures and the tool buttons' pictures and cursors.

#include <QCursor>
#include <QPixmap>
#include <QString>

namespace orbanel {

// The picture of a named resource; a null pixmap for a name that has none.
QPixmap resourcePicture(const QString& name);
// The cursor of a diagram tool (1 select, 2 place state, 3 add link, 4 move).
QCursor toolCursor(int tool);

}  // namespace orbanel

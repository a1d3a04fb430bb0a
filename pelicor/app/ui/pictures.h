#pragma once
// The Evaluator's pictures, drawn at run time: the hint topics' pictures (DIGIN, EQUIN, TRUEIN, ...)
// and the about box's; the shared pictures of the suite for every other name.

#include <QPixmap>
#include <QString>

namespace pelicor {

// The picture of a named resource; a null pixmap for a name that has none.
QPixmap pelicorPicture(const QString& name);

}  // namespace pelicor

#pragma once
// The Evaluator's pictures, drawn at run time: the hint topics' pictures (DIGIN, EQUIN, TRUEIN, ...)
// and the about box's; the shared pictures of the suite for every other name.

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace pelicor {

// The picture of a named resource; a null pixmap for a name that has none.
QPixmap pelicorPicture(const QString& name);

// The names of the pictures drawn here (the shared ones not included).
QStringList pelicorPictureNames();

// The about box's picture.
inline constexpr const char* kAboutPicture = "ABOUTPIC";

}  // namespace pelicor

#pragma once
// The front end's pictures, drawn at run time: the hint topics' pictures (VARMENU, OUTVAL, SAVEBMP,
// MINBUT, CNGEOUT, MOVEEQU, ALTBUT, PRTCPY; HELPBMP is the suite's) and the tool buttons' pictures
// (TOOLESPRESSO, TOOLTRUTH, TOOLAND, TOOLNAND, with the suite's print, copy and help pictures).

#include <QPixmap>
#include <QString>

namespace stellune {

// The picture of a named resource; a null pixmap for a name that has none.
QPixmap resourcePicture(const QString& name);

}  // namespace stellune

#pragma once
// The picture helpers every program uses to print a view and to copy it to the clipboard.

#include <QImage>
#include <QString>

class QPrinter;
class QWidget;

namespace corvessa {

// Prints picture scaled to the page under a title line in 12-point Times New Roman, after the
// user has chosen a printer (or a PDF file) in the print dialog. Returns false when cancelled.
bool PrintBmp(QWidget* parent, const QImage& picture, const QString& title);
// The same onto a printer already set up (used by PrintBmp and by tests printing to PDF).
void printPicture(QPrinter& printer, const QImage& picture, const QString& title);

// The picture reduced to the 16-colour palette of the classic displays.
QImage toSixteenColours(const QImage& picture);
// Puts the picture on the clipboard reduced to 16 colours, in the image formats other
// programs paste (PNG, BMP and the toolkit's own image type).
void StoreBMPClip(const QImage& picture);
// Puts an SVG drawing on the clipboard (the vector copy), with a 16-colour picture beside it for
// programs that paste only images.
void storeSvgClip(const QByteArray& svg, const QImage& fallback);

}  // namespace corvessa

#include "common/ui/picture_helpers.h"

#include "common/model/canvas.h"
#include "common/model/print_layout.h"
#include "common/ui/qpainter_canvas.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace corvessa {

void printPicture(QPrinter& printer, const QImage& picture, const QString& title) {
    QPainter painter;
    if (!painter.begin(&printer)) return;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    QFont font = toQFont({"Times New Roman", 12, false});
    // Points at the printer's resolution, not the screen's.
    font.setPixelSize(12 * printer.resolution() / 72);
    painter.setFont(font);
    const int textHeight = painter.fontMetrics().height();
    const PrintLayout layout = printLayout(page.width(), page.height(), printer.resolution(), picture.width(),
                                           picture.height(), textHeight);
    painter.drawText(layout.title.x, layout.title.y + painter.fontMetrics().ascent(), title);
    const Rect& r = layout.picture;
    painter.drawImage(QRect(r.left, r.top, r.width(), r.height()), picture);
    painter.end();
}

bool PrintBmp(QWidget* parent, const QImage& picture, const QString& title) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    printPicture(printer, picture, title);
    return true;
}

QImage toSixteenColours(const QImage& picture) {
    static const Color palette[16] = {colors::Black, colors::Maroon,  colors::Green, colors::Olive,
                                      colors::Navy,  colors::Purple,  colors::Teal,  colors::Silver,
                                      colors::Gray,  colors::Red,     colors::Lime,  colors::Yellow,
                                      colors::Blue,  colors::Fuchsia, colors::Aqua,  colors::White};
    QList<QRgb> table;
    for (const Color& c : palette) table.append(qRgb(c.r, c.g, c.b));
    return picture.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither | Qt::AvoidDither);
}

namespace {
QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QMimeData* imageMime(const QImage& picture) {
    const QImage reduced = toSixteenColours(picture);
    auto* mime = new QMimeData;
    mime->setImageData(reduced);
    mime->setData("image/png", encoded(reduced, "PNG"));
    mime->setData("image/bmp", encoded(reduced, "BMP"));
    return mime;
}
}  // namespace

void StoreBMPClip(const QImage& picture) {
    QApplication::clipboard()->setMimeData(imageMime(picture));
}

void storeSvgClip(const QByteArray& svg, const QImage& fallback) {
    QMimeData* mime = imageMime(fallback);
    mime->setData("image/svg+xml", svg);
    QApplication::clipboard()->setMimeData(mime);
}

}  // namespace corvessa

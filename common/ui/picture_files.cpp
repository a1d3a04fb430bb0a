#include "common/ui/picture_files.h"

#include "common/ui/qpainter_canvas.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace corvessa {

std::optional<PictureFormat> pictureFormatFor(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == "png") return PictureFormat::Png;
    if (ext == "svg") return PictureFormat::Svg;
    if (ext == "pdf") return PictureFormat::Pdf;
    return std::nullopt;
}

QString writePicture(const QString& path, PictureFormat format, int width, int height,
                     const std::function<void(Canvas&)>& draw, const QString& title) {
    width = std::max(1, width);
    height = std::max(1, height);
    switch (format) {
        case PictureFormat::Png: {
            ImageCanvas picture(width, height);
            draw(picture.canvas());
            if (!picture.finish().save(path, "PNG")) return QString("cannot write %1").arg(path);
            return {};
        }
        case PictureFormat::Svg: {
            const QByteArray svg = renderSvg(width, height, draw, title);
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size())
                return QString("cannot write %1").arg(path);
            return {};
        }
        case PictureFormat::Pdf: {
            QPdfWriter pdf(path);
            pdf.setResolution(96);
            pdf.setPageSize(QPageSize(QSizeF(width, height) * 72.0 / 96.0, QPageSize::Point));
            pdf.setPageMargins({0, 0, 0, 0});
            if (!title.isEmpty()) pdf.setTitle(title);
            QPainter painter;
            if (!painter.begin(&pdf)) return QString("cannot write %1").arg(path);
            painter.fillRect(QRect(0, 0, width, height), Qt::white);
            QPainterCanvas canvas(painter);
            draw(canvas);
            painter.end();
            return QFileInfo(path).size() > 0 ? QString() : QString("cannot write %1").arg(path);
        }
    }
    return QString("cannot write %1").arg(path);
}

void ensureOffscreenApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "corvessa";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

}  // namespace corvessa

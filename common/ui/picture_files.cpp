#include "common/ui/picture_files.h"

#include "common/ui/qpainter_canvas.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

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

namespace {

void keepNotesBack(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        qt_message_output(type, context, message);
    }
}

}  // namespace

struct OffscreenApplication::Owned {
    int argc = 1;
    char name[9] = "corvessa";
    char* argv[2] = {name, nullptr};
    QtMessageHandler previous = nullptr;
    std::unique_ptr<QGuiApplication> app;
};

OffscreenApplication::OffscreenApplication() {
    if (QCoreApplication::instance()) return;
    owned_ = new Owned;
    owned_->previous = qInstallMessageHandler(keepNotesBack);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    owned_->app = std::make_unique<QGuiApplication>(owned_->argc, owned_->argv);
}

void ensureOffscreenApplication() {
    if (QCoreApplication::instance()) return;
    new OffscreenApplication;  // kept to the end of the process on purpose
}

OffscreenApplication::~OffscreenApplication() {
    if (!owned_) return;
    owned_->app.reset();
    qInstallMessageHandler(owned_->previous);
    delete owned_;
}

}  // namespace corvessa

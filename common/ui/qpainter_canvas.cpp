#include "common/ui/qpainter_canvas.h"

#include "common/model/encoding.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPolygon>
#include <QSvgGenerator>

#include <cmath>
#include <numbers>

namespace corvessa {

QColor toQColor(Color c) {
    return QColor(c.r, c.g, c.b);
}

QFont toQFont(const Font& f) {
    QString family = QString::fromStdString(f.family);
    if (family == "Times New Roman" || family == "TimesNewRoman")
        family = "Liberation Serif";
    else if (family == "Arial")
        family = "Liberation Sans";
    else if (family == "Courier New")
        family = "Liberation Mono";
    else if (family == "Symbol")
        family = "Liberation Serif";  // Symbol codes are shown through Unicode
    QFont font(family);
    font.setPixelSize(pixelsForPoints(f.pointSize));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QString displayText(const std::string& bytes, bool symbol) {
    return QString::fromStdString(symbol ? symbolToUtf8(bytes) : cp1252ToUtf8(bytes));
}

QPainterCanvas::QPainterCanvas(QPainter& painter) : painter_(painter) {
    setPen(pen_);
    setBrush(brush_);
    setFont(font_);
}

void QPainterCanvas::setPen(const Pen& p) {
    pen_ = p;
    if (p.style == PenStyle::None) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    QPen qp(toQColor(p.color));
    qp.setWidth(p.width);
    qp.setCapStyle(Qt::FlatCap);
    qp.setJoinStyle(Qt::MiterJoin);
    switch (p.style) {
        case PenStyle::Dash:
            qp.setStyle(Qt::DashLine);
            break;
        case PenStyle::Dot:
            qp.setStyle(Qt::DotLine);
            break;
        case PenStyle::DashDot:
            qp.setStyle(Qt::DashDotLine);
            break;
        default:
            qp.setStyle(Qt::SolidLine);
            break;
    }
    painter_.setPen(qp);
}

void QPainterCanvas::setBrush(const Brush& b) {
    brush_ = b;
    painter_.setBrush(b.solid ? QBrush(toQColor(b.color)) : QBrush(Qt::NoBrush));
}

void QPainterCanvas::setFont(const Font& f) {
    font_ = f;
    painter_.setFont(toQFont(f));
}

void QPainterCanvas::line(Point from, Point to) {
    painter_.drawLine(from.x, from.y, to.x, to.y);
}

void QPainterCanvas::polyline(const std::vector<Point>& points) {
    QPolygon poly;
    for (const auto& p : points) poly << QPoint(p.x, p.y);
    painter_.drawPolyline(poly);
}

void QPainterCanvas::polygon(const std::vector<Point>& points) {
    QPolygon poly;
    for (const auto& p : points) poly << QPoint(p.x, p.y);
    painter_.drawPolygon(poly);
}

// GDI rectangles and ellipses include the left/top edge and exclude right/bottom; QPainter's
// outline of QRect(x, y, w, h) covers w + 1 pixels, hence the - 1.
void QPainterCanvas::rectangle(const Rect& r) {
    painter_.drawRect(r.left, r.top, r.width() - 1, r.height() - 1);
}

void QPainterCanvas::fillRect(const Rect& r, Color color) {
    painter_.fillRect(r.left, r.top, r.width(), r.height(), toQColor(color));
}

void QPainterCanvas::ellipse(const Rect& bounds) {
    painter_.drawEllipse(bounds.left, bounds.top, bounds.width() - 1, bounds.height() - 1);
}

void QPainterCanvas::arc(const Rect& bounds, Point start, Point end) {
    const double cx = (bounds.left + bounds.right) / 2.0;
    const double cy = (bounds.top + bounds.bottom) / 2.0;
    // Angles in screen terms, counter-clockwise positive as Qt wants (y grows downward).
    auto angle = [&](Point p) { return std::atan2(cy - p.y, p.x - cx) * 180.0 / std::numbers::pi; };
    const double a0 = angle(start);
    double span = angle(end) - a0;
    if (span <= 0) span += 360.0;
    painter_.drawArc(QRectF(bounds.left, bounds.top, bounds.width() - 1, bounds.height() - 1),
                     static_cast<int>(std::lround(a0 * 16)), static_cast<int>(std::lround(span * 16)));
}

QString QPainterCanvas::toDisplay(const std::string& bytes) const {
    return displayText(bytes, font_.symbol);
}

void QPainterCanvas::text(Point p, const std::string& bytes) {
    const QPen saved = painter_.pen();
    painter_.setPen(toQColor(font_.color));
    const QFontMetrics fm(painter_.font());
    painter_.drawText(p.x, p.y + fm.ascent(), toDisplay(bytes));
    painter_.setPen(saved);
}

int QPainterCanvas::textWidth(const std::string& bytes) const {
    return QFontMetrics(painter_.font()).horizontalAdvance(toDisplay(bytes));
}

int QPainterCanvas::textHeight(const std::string&) const {
    return QFontMetrics(painter_.font()).height();
}

void QPainterCanvas::setClip(const Rect& r) {
    painter_.setClipRect(r.left, r.top, r.width(), r.height());
}

void QPainterCanvas::clearClip() {
    painter_.setClipping(false);
}

ImageCanvas::ImageCanvas(int width, int height, Color background)
    : image_(std::max(1, width), std::max(1, height), QImage::Format_RGB32) {
    image_.fill(toQColor(background));
    painter_ = std::make_unique<QPainter>(&image_);
    canvas_ = std::make_unique<QPainterCanvas>(*painter_);
}

QImage ImageCanvas::finish() {
    canvas_.reset();
    if (painter_) painter_->end();
    painter_.reset();
    return image_;
}

QByteArray renderSvg(int width, int height, const std::function<void(Canvas&)>& draw, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator gen;
    gen.setOutputDevice(&buffer);
    gen.setSize(QSize(width, height));
    gen.setViewBox(QRect(0, 0, width, height));
    gen.setResolution(96);
    if (!title.isEmpty()) gen.setTitle(title);
    {
        QPainter painter(&gen);
        QPainterCanvas canvas(painter);
        draw(canvas);
    }
    return bytes;
}

}  // namespace corvessa

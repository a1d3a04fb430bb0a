#pragma once
// The Canvas over a QPainter: on screen, on an off-screen QImage (the picture every window copies
// from), on a QSvgGenerator (vector copies) or on a printer. Fonts named by the drawings resolve
// to the metric-compatible Liberation families; sizes are points at 96 dots per inch.

#include "common/model/canvas.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>

class QSvgGenerator;

namespace corvessa {

class QPainterCanvas : public Canvas {
public:
    explicit QPainterCanvas(QPainter& painter);

    void setPen(const Pen& p) override;
    void setBrush(const Brush& b) override;
    void setFont(const Font& f) override;
    Pen pen() const override { return pen_; }
    Brush brush() const override { return brush_; }
    Font font() const override { return font_; }

    void line(Point from, Point to) override;
    void polyline(const std::vector<Point>& points) override;
    void polygon(const std::vector<Point>& points) override;
    void rectangle(const Rect& r) override;
    void fillRect(const Rect& r, Color color) override;
    void ellipse(const Rect& bounds) override;
    void arc(const Rect& bounds, Point start, Point end) override;
    void text(Point p, const std::string& bytes) override;
    int textWidth(const std::string& bytes) const override;
    int textHeight(const std::string& bytes) const override;
    void setClip(const Rect& r) override;
    void clearClip() override;

    QPainter& painter() { return painter_; }

private:
    QString toDisplay(const std::string& bytes) const;
    QPainter& painter_;
    Pen pen_;
    Brush brush_;
    Font font_;
};

QColor toQColor(Color c);
// The Qt font for a drawing font: family mapped to what this machine has, pixel size from points
// at 96 dots per inch, so layouts measured in pixels come out as they were designed.
QFont toQFont(const Font& f);
// Bytes of a drawing (Windows-1252, or Symbol codes when symbol is set) as display text.
QString displayText(const std::string& bytes, bool symbol);

// An off-screen picture with its painter and canvas, cleared to a colour.
class ImageCanvas {
public:
    ImageCanvas(int width, int height, Color background = colors::White);
    Canvas& canvas() { return *canvas_; }
    // Ends painting and hands the picture over; the canvas must not be used after this.
    QImage finish();

private:
    QImage image_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QPainterCanvas> canvas_;
};

// A canvas for measuring text and laying out outside a paint event (a one-pixel picture is drawn on).
class MeasuringCanvas : public ImageCanvas {
public:
    MeasuringCanvas() : ImageCanvas(1, 1) {}
};

// Draws through draw() into an SVG document of the given size and returns its bytes.
QByteArray renderSvg(int width, int height, const std::function<void(Canvas&)>& draw,
                     const QString& title = {});

}  // namespace corvessa

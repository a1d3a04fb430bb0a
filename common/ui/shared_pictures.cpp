/*
 * Draws the suite's shared pictures at run time with QPainter and caches them by resource name.
 * sharedPicture looks a name up in a static hash; on a miss, makePicture picks a frame and fills
 * it with the drawing helpers. The frame is hintPicture's 43 by 43 paper, toolPicture's 24 by 24
 * transparent ground, or a bare 64 by 64 tile. Each helper sets its own pen and brush and leaves
 * them changed, so a caller must set colours after the helper it follows.
 */
#include "common/ui/shared_pictures.h"

#include <QFont>
#include <QHash>
#include <QPainterPath>
#include <QPolygon>

namespace corvessa {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kPaper(255, 255, 235);

// A yellow ball with a question mark: the help pictures.
void drawHelpBall(QPainter& p, QRectF r, double penWidth, int pixelSize) {
    p.setPen(QPen(kNavy, penWidth));
    p.setBrush(QColor(255, 255, 0));
    p.drawEllipse(r);
    QFont f("Liberation Serif");
    f.setPixelSize(pixelSize);
    f.setBold(true);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, "?");
}

QPixmap makePicture(const QString& name) {
    if (name == "HELPBMP")
        return hintPicture([](QPainter& p) { drawHelpBall(p, QRectF(5, 5, 33, 33), 2, 28); });
    if (name == "UNDOBMP") return hintPicture([](QPainter& p) { drawUndoArrow(p, QRectF(8, 8, 27, 27)); });
    if (name == "CPYPRT")
        return hintPicture([](QPainter& p) {
            drawPrinter(p, QRectF(3, 4, 22, 20));
            drawClipboard(p, QRectF(22, 18, 17, 21));
        });
    if (name == "WATER") {
        QPixmap pm(64, 64);
        pm.fill(QColor(0, 96, 160));
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(60, 150, 210), 2));
        for (int row = 0; row < 4; ++row) {
            QPainterPath wave;
            // Rows lie 16 apart from y 8, so four rows fill the 64-pixel tile; odd rows shift 8
            // right so their crests fall between the others.
            const double y = 8 + row * 16;
            const double shift = (row % 2) * 8;
            wave.moveTo(-16 + shift, y);
            // Each 16-wide step is one crest and one trough. Starting at -16 and running past 80
            // carries the wave unbroken across both edges, and 16 divides 64, so neighbouring
            // tiles join.
            for (double x = -16 + shift; x < 80; x += 16)
                wave.quadTo(x + 4, y - 4, x + 8, y), wave.quadTo(x + 12, y + 4, x + 16, y);
            p.drawPath(wave);
        }
        return pm;
    }
    if (name == "TOOLSELECT") return toolPicture([](QPainter& p) { drawPointer(p, QPointF(6, 3), 1.1); });
    if (name == "TOOLDELETE") return toolPicture([](QPainter& p) { drawCross(p, QRectF(5, 5, 14, 14)); });
    if (name == "TOOLUNDO") return toolPicture([](QPainter& p) { drawUndoArrow(p, QRectF(4, 5, 16, 16)); });
    if (name == "TOOLZOOMIN") return toolPicture([](QPainter& p) { drawMagnifier(p, true); });
    if (name == "TOOLZOOMOUT") return toolPicture([](QPainter& p) { drawMagnifier(p, false); });
    if (name == "TOOLPRINT") return toolPicture([](QPainter& p) { drawPrinter(p, QRectF(2, 3, 20, 18)); });
    if (name == "TOOLCOPY") return toolPicture([](QPainter& p) { drawClipboard(p, QRectF(5, 4, 14, 18)); });
    if (name == "TOOLHELP")
        return toolPicture([](QPainter& p) { drawHelpBall(p, QRectF(2, 2, 20, 20), 1.5, 17); });
    return {};
}

}  // namespace

void drawArrowHead(QPainter& p, QPointF tip, QPointF from, double size) {
    // The line from tip toward from is cut to size, and copies turned 25 degrees each way give the
    // two back corners: a 50-degree head pointing at tip. It is filled in the pen colour, which
    // stays as the painter's brush.
    QLineF back(tip, from);
    back.setLength(size);
    QLineF left = back;
    left.setAngle(back.angle() + 25);
    QLineF right = back;
    right.setAngle(back.angle() - 25);
    p.setBrush(p.pen().color());
    p.drawPolygon(QPolygonF({tip, left.p2(), right.p2()}));
}

void drawFourWayArrows(QPainter& p, QPointF c, double r, double width) {
    const QColor navy(0, 0, 128);
    p.setPen(QPen(navy, width));
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    p.setPen(QPen(navy, 1));
    // Each head is half an arm long and points outward because from is the centre: with r 8, each
    // head is 4 long. The pen drops to width 1 first so the heads keep thin outlines.
    drawArrowHead(p, {c.x() - r, c.y()}, c, r * 0.5);
    drawArrowHead(p, {c.x() + r, c.y()}, c, r * 0.5);
    drawArrowHead(p, {c.x(), c.y() - r}, c, r * 0.5);
    drawArrowHead(p, {c.x(), c.y() + r}, c, r * 0.5);
}

void drawPointer(QPainter& p, QPointF at, double scale) {
    // The outline's tip is at the origin; each point is scaled and then moved by at, so at is
    // where the tip lands.
    QPolygonF arrow({{0, 0}, {0, 14}, {3.5, 10.5}, {6, 16}, {8, 15}, {5.5, 9.5}, {10, 9.5}});
    for (QPointF& q : arrow) q = at + q * scale;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
}

void drawCross(QPainter& p, QRectF r) {
    p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

void drawUndoArrow(QPainter& p, QRectF r) {
    p.setPen(QPen(kNavy, 2.5));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree: the arc starts at 30 degrees, counter-clockwise
    // from three o'clock, and sweeps 240 to the bottom.
    p.drawArc(r, 30 * 16, 240 * 16);
    // 0.87 and 0.5 are the cosine and sine of 30 degrees, which puts the head on the arc's
    // starting end.
    QPointF tip(r.center().x() + r.width() / 2 * 0.87, r.center().y() - r.height() / 2 * 0.5);
    p.setPen(QPen(kNavy, 1));
    drawArrowHead(p, tip, tip + QPointF(-2, -6), 7);
}

void drawPrinter(QPainter& p, QRectF r) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // The feed sheet, body and output sheet are proportions of r, each drawn over the one before.
    // The feed covers the top 40% and the body starts at 35%, so they overlap; the output sheet
    // runs from 65% to the bottom.
    p.drawRect(QRectF(r.left() + r.width() * 0.25, r.top(), r.width() * 0.5, r.height() * 0.4));
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.35, r.width(), r.height() * 0.4));
    p.setBrush(Qt::white);
    p.drawRect(
        QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.65, r.width() * 0.6, r.height() * 0.35));
}

void drawClipboard(QPainter& p, QRectF r) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(205, 160, 100));
    p.drawRoundedRect(r, 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(r.adjusted(r.width() * 0.15, r.height() * 0.15, -r.width() * 0.15, -r.height() * 0.08));
    p.setBrush(QColor(128, 128, 128));
    // The grey clip is centred, 40% of the width wide and 5 high, and starts 2 pixels above the
    // board so it sticks out over the top.
    p.drawRect(QRectF(r.center().x() - r.width() * 0.2, r.top() - 2, r.width() * 0.4, 5));
    p.setPen(QPen(kNavy, 1));
    for (int i = 0; i < 3; ++i) {
        // Three text lines sit at 35%, 53% and 71% of the height.
        const double y = r.top() + r.height() * (0.35 + 0.18 * i);
        p.drawLine(QPointF(r.left() + r.width() * 0.28, y), QPointF(r.right() - r.width() * 0.28, y));
    }
}

void drawMagnifier(QPainter& p, bool plus) {
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(220, 240, 255));
    // Fixed coordinates sized for the 24 by 24 tool picture: the lens is centred at (9, 9) with
    // radius 7, and both bars cross that centre.
    p.drawEllipse(QRectF(2, 2, 14, 14));
    p.setPen(QPen(Qt::black, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
    p.setPen(QPen(kNavy, 2));
    p.drawLine(QPointF(5.5, 9), QPointF(12.5, 9));
    if (plus) p.drawLine(QPointF(9, 5.5), QPointF(9, 12.5));
}

QPixmap hintPicture(const std::function<void(QPainter&)>& draw) {
    QPixmap pm(43, 43);
    pm.fill(kPaper);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.setBrush(Qt::NoBrush);
    // Stroked after the caller's drawing so the grey frame stays on top of anything drawn at the
    // edge.
    p.drawRect(0, 0, 42, 42);
    return pm;
}

QPixmap toolPicture(const std::function<void(QPainter&)>& draw) {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return pm;
}

QCursor markedPointer(const std::function<void(QPainter&)>& mark) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    drawPointer(p, QPointF(0, 0), 1.0);
    mark(p);
    // The painter must end before the pixmap becomes a cursor; the hot spot (0, 0) is the pointer
    // tip drawPointer put at the origin.
    p.end();
    return QCursor(pm, 0, 0);
}

QPixmap sharedPicture(const QString& name) {
    static QHash<QString, QPixmap> cache;
    auto it = cache.find(name);
    // A miss stores makePicture's result even when it is null, so an unknown name is also drawn
    // only once.
    if (it == cache.end()) it = cache.insert(name, makePicture(name));
    return *it;
}

}  // namespace corvessa

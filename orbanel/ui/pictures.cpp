#include "orbanel/ui/pictures.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <functional>

namespace orbanel {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kMaroon(128, 0, 0);
const QColor kPaper(255, 255, 235);

void arrowHead(QPainter& p, QPointF tip, QPointF from, double size) {
    QLineF back(tip, from);
    back.setLength(size);
    QLineF left = back;
    left.setAngle(back.angle() + 25);
    QLineF right = back;
    right.setAngle(back.angle() - 25);
    p.setBrush(p.pen().color());
    p.drawPolygon(QPolygonF({tip, left.p2(), right.p2()}));
}

void stateCircle(QPainter& p, QRectF r, const QString& label, bool ring = false) {
    p.setPen(QPen(kRed, ring ? 3 : 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(r);
    QFont f("Liberation Serif");
    f.setPixelSize(qMax(8, int(r.height() * 0.5)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(kMaroon);
    p.drawText(r, Qt::AlignCenter, label);
}

// A picture of the hint window's usual 43 by 43 size.
QPixmap canvas43(const std::function<void(QPainter&)>& draw) {
    QPixmap pm(43, 43);
    pm.fill(kPaper);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.setBrush(Qt::NoBrush);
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

void drawPointer(QPainter& p, QPointF at, double scale) {
    QPolygonF arrow({{0, 0}, {0, 14}, {3.5, 10.5}, {6, 16}, {8, 15}, {5.5, 9.5}, {10, 9.5}});
    for (QPointF& q : arrow) q = at + q * scale;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
}

void drawFourWay(QPainter& p, QPointF c, double r) {
    p.setPen(QPen(kNavy, 2));
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    p.setPen(QPen(kNavy, 1));
    arrowHead(p, {c.x() - r, c.y()}, c, r * 0.5);
    arrowHead(p, {c.x() + r, c.y()}, c, r * 0.5);
    arrowHead(p, {c.x(), c.y() - r}, c, r * 0.5);
    arrowHead(p, {c.x(), c.y() + r}, c, r * 0.5);
}

void drawLinkPair(QPainter& p, QRectF a, QRectF b) {
    stateCircle(p, a, "A");
    stateCircle(p, b, "B");
    p.setPen(QPen(kNavy, 1.5));
    QPointF from(a.right(), a.center().y());
    QPointF to(b.left(), b.center().y());
    p.drawLine(from, to);
    arrowHead(p, to, from, 6);
}

void drawCross(QPainter& p, QRectF r) {
    p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

void drawUndoArrow(QPainter& p, QRectF r) {
    p.setPen(QPen(kNavy, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(r, 30 * 16, 240 * 16);
    QPointF tip(r.center().x() + r.width() / 2 * 0.87, r.center().y() - r.height() / 2 * 0.5);
    p.setPen(QPen(kNavy, 1));
    arrowHead(p, tip, tip + QPointF(-2, -6), 7);
}

void drawPrinter(QPainter& p, QRectF r) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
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
    p.drawRect(QRectF(r.center().x() - r.width() * 0.2, r.top() - 2, r.width() * 0.4, 5));
    p.setPen(QPen(kNavy, 1));
    for (int i = 0; i < 3; ++i) {
        const double y = r.top() + r.height() * (0.35 + 0.18 * i);
        p.drawLine(QPointF(r.left() + r.width() * 0.28, y), QPointF(r.right() - r.width() * 0.28, y));
    }
}

void drawMagnifier(QPainter& p, bool plus) {
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(220, 240, 255));
    p.drawEllipse(QRectF(2, 2, 14, 14));
    p.setPen(QPen(Qt::black, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
    p.setPen(QPen(kNavy, 2));
    p.drawLine(QPointF(5.5, 9), QPointF(12.5, 9));
    if (plus) p.drawLine(QPointF(9, 5.5), QPointF(9, 12.5));
}

QPixmap makePicture(const QString& name) {
    if (name == "HELPBMP")
        return canvas43([](QPainter& p) {
            p.setPen(QPen(kNavy, 2));
            p.setBrush(QColor(255, 255, 0));
            p.drawEllipse(QRectF(5, 5, 33, 33));
            QFont f("Liberation Serif");
            f.setPixelSize(28);
            f.setBold(true);
            p.setFont(f);
            p.drawText(QRectF(5, 5, 33, 33), Qt::AlignCenter, "?");
        });
    if (name == "INFOBMP")
        return canvas43([](QPainter& p) {
            stateCircle(p, QRectF(3, 4, 16, 12), "A");
            stateCircle(p, QRectF(24, 4, 16, 12), "B");
            stateCircle(p, QRectF(13, 27, 16, 12), "C");
            p.setPen(QPen(kNavy, 1.2));
            p.drawLine(QPointF(19, 10), QPointF(24, 10));
            arrowHead(p, {24, 10}, {19, 10}, 4);
            p.drawLine(QPointF(31, 16), QPointF(25, 27));
            arrowHead(p, {25, 27}, {31, 16}, 4);
            p.drawLine(QPointF(17, 27), QPointF(11, 16));
            arrowHead(p, {11, 16}, {17, 27}, 4);
        });
    if (name == "STATEBMP")
        return canvas43([](QPainter& p) {
            stateCircle(p, QRectF(5, 11, 30, 22), "S1");
            p.setPen(QPen(QColor(0, 128, 0), 3));
            p.drawLine(QPointF(33, 4), QPointF(33, 14));
            p.drawLine(QPointF(28, 9), QPointF(38, 9));
        });
    if (name == "MOVEBMP")
        return canvas43([](QPainter& p) {
            stateCircle(p, QRectF(3, 3, 22, 16), "S");
            drawFourWay(p, QPointF(28, 28), 11);
        });
    if (name == "SOUTBMP")
        return canvas43([](QPainter& p) {
            stateCircle(p, QRectF(4, 20, 26, 19), "S");
            QFont f("Liberation Serif");
            f.setPixelSize(12);
            f.setBold(true);
            p.setFont(f);
            p.setPen(kNavy);
            p.drawText(QRectF(8, 2, 18, 14), Qt::AlignCenter, "Z=1");
            p.setPen(QPen(kRed, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(7, 2, 20, 14));
            p.setPen(QPen(kNavy, 1.5));
            p.drawLine(QPointF(28, 9), QPointF(39, 9));
            arrowHead(p, {39, 9}, {28, 9}, 5);
        });
    if (name == "SELBMP")
        return canvas43([](QPainter& p) {
            stateCircle(p, QRectF(4, 4, 30, 22), "S", true);
            drawPointer(p, QPointF(22, 20), 1.2);
        });
    if (name == "DELBMP")
        return canvas43([](QPainter& p) {
            stateCircle(p, QRectF(5, 10, 33, 23), "S");
            drawCross(p, QRectF(9, 9, 25, 25));
        });
    if (name == "UNDOBMP") return canvas43([](QPainter& p) { drawUndoArrow(p, QRectF(8, 8, 27, 27)); });
    if (name == "LINKBMP")
        return canvas43([](QPainter& p) { drawLinkPair(p, QRectF(2, 14, 14, 14), QRectF(27, 14, 14, 14)); });
    if (name == "INPUTBMP")
        return canvas43([](QPainter& p) {
            p.setPen(QPen(QColor(128, 128, 128), 1));
            p.setBrush(Qt::white);
            for (int i = 0; i < 3; ++i) p.drawRect(QRectF(4 + 12 * i, 14, 12, 15));
            QFont f("Liberation Serif");
            f.setPixelSize(12);
            p.setFont(f);
            p.setPen(kNavy);
            const char* sym[] = {"0", "1", "1"};
            for (int i = 0; i < 3; ++i) p.drawText(QRectF(4 + 12 * i, 14, 12, 15), Qt::AlignCenter, sym[i]);
            p.setPen(QPen(kRed, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(16, 13, 12, 17));
        });
    if (name == "RUNBMP")
        return canvas43([](QPainter& p) {
            stateCircle(p, QRectF(3, 12, 20, 18), "S", true);
            p.setPen(QPen(kRed, 2));
            p.drawLine(QPointF(23, 21), QPointF(38, 21));
            p.setPen(QPen(kRed, 1));
            arrowHead(p, {39, 21}, {23, 21}, 6);
        });
    if (name == "CPYPRT")
        return canvas43([](QPainter& p) {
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
            const double y = 8 + row * 16;
            const double shift = (row % 2) * 8;
            wave.moveTo(-16 + shift, y);
            for (double x = -16 + shift; x < 80; x += 16)
                wave.quadTo(x + 4, y - 4, x + 8, y), wave.quadTo(x + 12, y + 4, x + 16, y);
            p.drawPath(wave);
        }
        return pm;
    }
    if (name == "MOOREPIC" || name == "MEALYPIC") {
        const bool moore = name == "MOOREPIC";
        QPixmap pm(90, 48);
        pm.fill(Qt::white);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        stateCircle(p, QRectF(4, 16, 26, 20), "A");
        stateCircle(p, QRectF(60, 16, 26, 20), "B");
        p.setPen(QPen(kNavy, 1.5));
        p.drawLine(QPointF(30, 26), QPointF(60, 26));
        arrowHead(p, {60, 26}, {30, 26}, 6);
        QFont f("Liberation Serif");
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        if (moore) {
            p.setPen(kNavy);
            p.drawText(QRectF(4, 1, 26, 14), Qt::AlignCenter, "0");
            p.drawText(QRectF(60, 1, 26, 14), Qt::AlignCenter, "1");
            p.drawText(QRectF(34, 28, 22, 14), Qt::AlignCenter, "x");
        } else {
            p.setPen(kNavy);
            p.drawText(QRectF(32, 8, 26, 14), Qt::AlignCenter, "x/1");
        }
        return pm;
    }
    if (name == "LOADPIC") {
        QPixmap pm(90, 48);
        pm.fill(Qt::white);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(128, 96, 0), 1.5));
        p.setBrush(QColor(250, 220, 110));
        p.drawPolygon(QPolygonF({{20, 12}, {36, 12}, {40, 16}, {70, 16}, {70, 42}, {20, 42}}));
        p.setBrush(QColor(255, 235, 150));
        p.drawPolygon(QPolygonF({{24, 22}, {76, 22}, {70, 42}, {20, 42}}));
        return pm;
    }
    // Tool pictures.
    if (name == "TOOLSELECT") return toolPicture([](QPainter& p) { drawPointer(p, QPointF(6, 3), 1.1); });
    if (name == "TOOLSTATE")
        return toolPicture([](QPainter& p) {
            stateCircle(p, QRectF(2, 6, 18, 14), "");
            p.setPen(QPen(QColor(0, 128, 0), 2.5));
            p.drawLine(QPointF(19, 1), QPointF(19, 9));
            p.drawLine(QPointF(15, 5), QPointF(23, 5));
        });
    if (name == "TOOLLINK")
        return toolPicture([](QPainter& p) { drawLinkPair(p, QRectF(1, 7, 8, 8), QRectF(15, 7, 8, 8)); });
    if (name == "TOOLMOVE") return toolPicture([](QPainter& p) { drawFourWay(p, QPointF(12, 12), 10); });
    if (name == "TOOLDELETE") return toolPicture([](QPainter& p) { drawCross(p, QRectF(5, 5, 14, 14)); });
    if (name == "TOOLUNDO") return toolPicture([](QPainter& p) { drawUndoArrow(p, QRectF(4, 5, 16, 16)); });
    if (name == "TOOLZOOMIN") return toolPicture([](QPainter& p) { drawMagnifier(p, true); });
    if (name == "TOOLZOOMOUT") return toolPicture([](QPainter& p) { drawMagnifier(p, false); });
    if (name == "TOOLPRINT") return toolPicture([](QPainter& p) { drawPrinter(p, QRectF(2, 3, 20, 18)); });
    if (name == "TOOLCOPY") return toolPicture([](QPainter& p) { drawClipboard(p, QRectF(5, 4, 14, 18)); });
    if (name == "TOOLHELP")
        return toolPicture([](QPainter& p) {
            p.setPen(QPen(kNavy, 1.5));
            p.setBrush(QColor(255, 255, 0));
            p.drawEllipse(QRectF(2, 2, 20, 20));
            QFont f("Liberation Serif");
            f.setPixelSize(17);
            f.setBold(true);
            p.setFont(f);
            p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, "?");
        });
    return {};
}

}  // namespace

QPixmap resourcePicture(const QString& name) {
    static QHash<QString, QPixmap> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.insert(name, makePicture(name));
    return *it;
}

QCursor toolCursor(int tool) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Every cursor is the pointer with the tool's mark beside it, hot spot at the pointer's tip.
    drawPointer(p, QPointF(0, 0), 1.0);
    switch (tool) {
        case 2:
            stateCircle(p, QRectF(12, 14, 18, 13), "");
            break;
        case 3:
            drawLinkPair(p, QRectF(10, 18, 8, 8), QRectF(23, 18, 8, 8));
            break;
        case 4:
            drawFourWay(p, QPointF(22, 22), 8);
            break;
        default:
            p.end();
            return QCursor(Qt::ArrowCursor);
    }
    p.end();
    return QCursor(pm, 0, 0);
}

}  // namespace orbanel

#include "orbanel/ui/pictures.h"

#include "common/ui/shared_pictures.h"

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

void drawLinkPair(QPainter& p, QRectF a, QRectF b) {
    stateCircle(p, a, "A");
    stateCircle(p, b, "B");
    p.setPen(QPen(kNavy, 1.5));
    QPointF from(a.right(), a.center().y());
    QPointF to(b.left(), b.center().y());
    p.drawLine(from, to);
    corvessa::drawArrowHead(p, to, from, 6);
}

QPixmap makePicture(const QString& name) {
    if (name == "INFOBMP")
        return corvessa::hintPicture([](QPainter& p) {
            stateCircle(p, QRectF(3, 4, 16, 12), "A");
            stateCircle(p, QRectF(24, 4, 16, 12), "B");
            stateCircle(p, QRectF(13, 27, 16, 12), "C");
            p.setPen(QPen(kNavy, 1.2));
            p.drawLine(QPointF(19, 10), QPointF(24, 10));
            corvessa::drawArrowHead(p, {24, 10}, {19, 10}, 4);
            p.drawLine(QPointF(31, 16), QPointF(25, 27));
            corvessa::drawArrowHead(p, {25, 27}, {31, 16}, 4);
            p.drawLine(QPointF(17, 27), QPointF(11, 16));
            corvessa::drawArrowHead(p, {11, 16}, {17, 27}, 4);
        });
    if (name == "STATEBMP")
        return corvessa::hintPicture([](QPainter& p) {
            stateCircle(p, QRectF(5, 11, 30, 22), "S1");
            p.setPen(QPen(QColor(0, 128, 0), 3));
            p.drawLine(QPointF(33, 4), QPointF(33, 14));
            p.drawLine(QPointF(28, 9), QPointF(38, 9));
        });
    if (name == "MOVEBMP")
        return corvessa::hintPicture([](QPainter& p) {
            stateCircle(p, QRectF(3, 3, 22, 16), "S");
            corvessa::drawFourWayArrows(p, QPointF(28, 28), 11, 2);
        });
    if (name == "SOUTBMP")
        return corvessa::hintPicture([](QPainter& p) {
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
            corvessa::drawArrowHead(p, {39, 9}, {28, 9}, 5);
        });
    if (name == "SELBMP")
        return corvessa::hintPicture([](QPainter& p) {
            stateCircle(p, QRectF(4, 4, 30, 22), "S", true);
            corvessa::drawPointer(p, QPointF(22, 20), 1.2);
        });
    if (name == "DELBMP")
        return corvessa::hintPicture([](QPainter& p) {
            stateCircle(p, QRectF(5, 10, 33, 23), "S");
            corvessa::drawCross(p, QRectF(9, 9, 25, 25));
        });
    if (name == "LINKBMP")
        return corvessa::hintPicture(
            [](QPainter& p) { drawLinkPair(p, QRectF(2, 14, 14, 14), QRectF(27, 14, 14, 14)); });
    if (name == "INPUTBMP")
        return corvessa::hintPicture([](QPainter& p) {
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
        return corvessa::hintPicture([](QPainter& p) {
            stateCircle(p, QRectF(3, 12, 20, 18), "S", true);
            p.setPen(QPen(kRed, 2));
            p.drawLine(QPointF(23, 21), QPointF(38, 21));
            p.setPen(QPen(kRed, 1));
            corvessa::drawArrowHead(p, {39, 21}, {23, 21}, 6);
        });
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
        corvessa::drawArrowHead(p, {60, 26}, {30, 26}, 6);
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
    if (name == "TOOLSTATE")
        return corvessa::toolPicture([](QPainter& p) {
            stateCircle(p, QRectF(2, 6, 18, 14), "");
            p.setPen(QPen(QColor(0, 128, 0), 2.5));
            p.drawLine(QPointF(19, 1), QPointF(19, 9));
            p.drawLine(QPointF(15, 5), QPointF(23, 5));
        });
    if (name == "TOOLLINK")
        return corvessa::toolPicture(
            [](QPainter& p) { drawLinkPair(p, QRectF(1, 7, 8, 8), QRectF(15, 7, 8, 8)); });
    if (name == "TOOLMOVE")
        return corvessa::toolPicture(
            [](QPainter& p) { corvessa::drawFourWayArrows(p, QPointF(12, 12), 10, 2); });
    return corvessa::sharedPicture(name);
}

}  // namespace

QPixmap resourcePicture(const QString& name) {
    static QHash<QString, QPixmap> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.insert(name, makePicture(name));
    return *it;
}

QCursor toolCursor(int tool) {
    // Every cursor is the pointer with the tool's mark beside it.
    switch (tool) {
        case 2:
            return corvessa::markedPointer([](QPainter& p) { stateCircle(p, QRectF(12, 14, 18, 13), ""); });
        case 3:
            return corvessa::markedPointer(
                [](QPainter& p) { drawLinkPair(p, QRectF(10, 18, 8, 8), QRectF(23, 18, 8, 8)); });
        case 4:
            return corvessa::markedPointer(
                [](QPainter& p) { corvessa::drawFourWayArrows(p, QPointF(22, 22), 8, 2); });
        default:
            return QCursor(Qt::ArrowCursor);
    }
}

}  // namespace orbanel

/*
 * Draws the front end's hint and tool-button pictures with QPainter at run time and keeps them by
 * name. resourcePicture looks a name up in a process-wide hash and, on a miss, calls makePicture.
 * makePicture compares the name against each picture it draws and hands a drawing lambda to the
 * suite's hintPicture or toolPicture, and passes any other name on to sharedPicture. drawGate,
 * drawCup and drawTableGrid are shapes that more than one picture reuses.
 */
#include "stellune/ui/pictures.h"

#include "common/ui/shared_pictures.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace stellune {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);
const QColor kGrey(128, 128, 128);
const QColor kSilver(192, 192, 192);
const QColor kMaroon(128, 0, 0);

// Sizes are set in pixels, not points, so the text scales with the fixed pixel coordinates of the
// pictures rather than with the screen's resolution.
QFont pixelFont(int pixels, bool bold = true, const char* family = "Liberation Serif") {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// An AND gate (with a bubble for NAND) whose flat side is at x, top at y, w wide and h high.
void drawGate(QPainter& p, QRectF r, bool nand, double pen) {
    // For NAND the body takes 78% of the width and the rest is the bubble's diameter. For example,
    // ALTBUT's NAND gate is 28 wide and 14 high, giving a body of 21.84, a flat part of 14.84 and
    // a bubble of 6.16. The flat part stops half a height short of the body's end, so the
    // half-circle of diameter h ends exactly at the body's right edge.
    const double body = nand ? r.width() * 0.78 : r.width();
    const double flat = body - r.height() / 2;
    QPainterPath path;
    path.moveTo(r.left() + flat, r.top());
    path.lineTo(r.left(), r.top());
    path.lineTo(r.left(), r.bottom());
    path.lineTo(r.left() + flat, r.bottom());
    // The arc starts at six o'clock, where the path already stands, and sweeps 180 degrees
    // counter-clockwise through the rightmost point to the top. That closes the outline back at
    // its first point.
    path.arcTo(QRectF(r.left() + flat - r.height() / 2, r.top(), r.height(), r.height()), -90, 180);
    p.setPen(QPen(kNavy, pen));
    p.setBrush(Qt::white);
    p.drawPath(path);
    if (nand) {
        const double d = r.width() - body;
        // The bubble sits just right of the body, centred on the gate's mid-height.
        p.drawEllipse(QRectF(r.left() + body, r.center().y() - d / 2, d, d));
    }
}

void drawCup(QPainter& p, QRectF r) {
    // An espresso cup on its saucer, with steam.
    const double w = r.width(), h = r.height();
    p.setPen(QPen(kMaroon, 1.2));
    p.setBrush(QColor(250, 250, 245));
    QPainterPath cup;
    cup.moveTo(r.left() + 0.12 * w, r.top() + 0.45 * h);
    cup.lineTo(r.left() + 0.72 * w, r.top() + 0.45 * h);
    cup.quadTo(r.left() + 0.70 * w, r.top() + 0.88 * h, r.left() + 0.42 * w, r.top() + 0.88 * h);
    cup.quadTo(r.left() + 0.14 * w, r.top() + 0.88 * h, r.left() + 0.12 * w, r.top() + 0.45 * h);
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree, hence the factors of 16. This draws the
    // right half of an ellipse as the handle.
    p.drawArc(QRectF(r.left() + 0.64 * w, r.top() + 0.52 * h, 0.24 * w, 0.2 * h), -90 * 16, 180 * 16);
    p.setBrush(QColor(110, 60, 20));
    // A dark brown ellipse near the rim at 45% of the height shows the coffee's surface.
    p.drawEllipse(QRectF(r.left() + 0.16 * w, r.top() + 0.42 * h, 0.52 * w, 0.08 * h));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(r.left() + 0.02 * w, r.top() + 0.94 * h),
               QPointF(r.left() + 0.86 * w, r.top() + 0.94 * h));
    p.setPen(QPen(kGrey, 1));
    // Two wisps, at 32% and 48% of the width, each rise as an S curve from just above the cup to
    // near the top.
    for (double x : {0.32, 0.48}) {
        QPainterPath steam;
        steam.moveTo(r.left() + x * w, r.top() + 0.36 * h);
        steam.cubicTo(r.left() + (x - 0.08) * w, r.top() + 0.26 * h, r.left() + (x + 0.08) * w,
                      r.top() + 0.16 * h, r.left() + x * w, r.top() + 0.04 * h);
        p.drawPath(steam);
    }
}

void drawTableGrid(QPainter& p, QRectF r) {
    p.setPen(QPen(kNavy, 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    // Four rows give three inner lines at a quarter, a half and three quarters of the height. For
    // the 18-high tool grid at y 3 these fall at 7.5, 12 and 16.5. A thicker vertical line follows
    // at 62% of the width.
    const int rows = 4;
    for (int i = 1; i < rows; ++i) {
        const double y = r.top() + r.height() * i / rows;
        p.setPen(QPen(kGreen, 1));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    p.setPen(QPen(kGreen, 1.5));
    p.drawLine(QPointF(r.left() + r.width() * 0.62, r.top()),
               QPointF(r.left() + r.width() * 0.62, r.bottom()));
}

// Names are compared one after another. Anything not matched here falls through to the suite's
// shared pictures.
QPixmap makePicture(const QString& name) {
    if (name == "VARMENU")
        return corvessa::hintPicture([](QPainter& p) {
            // The menu bar with "Variables" open on its one item.
            p.fillRect(QRectF(2, 3, 39, 9), kSilver);
            p.setFont(pixelFont(8, false, "Liberation Sans"));
            p.setPen(Qt::black);
            p.drawText(QRectF(3, 3, 38, 9), Qt::AlignLeft | Qt::AlignVCenter, "Variables");
            p.setPen(QPen(kGrey, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(6, 13, 33, 14));
            p.fillRect(QRectF(7, 16, 31, 8), QColor(0, 0, 128));
            p.setPen(Qt::white);
            p.drawText(QRectF(8, 16, 30, 8), Qt::AlignLeft | Qt::AlignVCenter, "Modify...");
            p.setFont(pixelFont(10));
            p.setPen(kBlue);
            p.drawText(QRectF(3, 29, 38, 12), Qt::AlignCenter, "A..L");
        });
    if (name == "OUTVAL")
        return corvessa::hintPicture([](QPainter& p) {
            p.setFont(pixelFont(11));
            // Each row pairs an input code with an output value. The red frame drawn later, at x
            // 25 to 37 and y 17 to 29, surrounds the second row's value cell, which spans y 17 to
            // 29 and x 26 to 36.
            const char* cells[3][2] = {{"00", "1"}, {"01", "X"}, {"10", "0"}};
            for (int r = 0; r < 3; ++r) {
                p.setPen(kNavy);
                p.drawText(QRectF(4, 5 + r * 12, 18, 12), Qt::AlignCenter, cells[r][0]);
                p.drawText(QRectF(26, 5 + r * 12, 10, 12), Qt::AlignCenter, cells[r][1]);
            }
            p.setPen(QPen(kGreen, 1.5));
            p.drawLine(QPointF(24, 4), QPointF(24, 40));
            p.setPen(QPen(kRed, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(25, 17, 12, 12));
        });
    if (name == "SAVEBMP")
        return corvessa::hintPicture([](QPainter& p) {
            // A disk.
            p.setPen(QPen(kNavy, 1.2));
            p.setBrush(QColor(60, 60, 150));
            p.drawRect(QRectF(8, 6, 27, 30));
            p.setBrush(kSilver);
            p.drawRect(QRectF(14, 6, 15, 10));
            p.fillRect(QRectF(24, 8, 3, 6), kNavy);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(12, 22, 19, 14));
            p.setFont(pixelFont(7, true, "Liberation Sans"));
            p.setPen(kNavy);
            p.drawText(QRectF(12, 23, 19, 12), Qt::AlignCenter, "PLA");
        });
    if (name == "MINBUT") return corvessa::hintPicture([](QPainter& p) { drawCup(p, QRectF(5, 3, 34, 36)); });
    if (name == "CNGEOUT")
        return corvessa::hintPicture([](QPainter& p) {
            // Output tabs at the bottom of the window, the second chosen.
            p.setFont(pixelFont(8, false, "Liberation Sans"));
            p.setPen(kNavy);
            p.drawText(QRectF(2, 4, 39, 10), Qt::AlignCenter, "Z = AB");
            const char* tabs[2] = {"Z", "Y"};
            for (int i = 0; i < 2; ++i) {
                // The chosen tab (i == 1) starts two pixels higher and is two pixels taller, so
                // both tabs end at y 38 but it stands out. It is white with a red letter; the
                // other tab is silver with navy text.
                const QRectF tab(3 + i * 19, i == 1 ? 22 : 24, 18, i == 1 ? 16 : 14);
                p.setPen(QPen(kGrey, 1));
                p.setBrush(i == 1 ? Qt::white : kSilver);
                p.drawRect(tab);
                p.setPen(i == 1 ? kRed : kNavy);
                p.setFont(pixelFont(10));
                p.drawText(tab, Qt::AlignCenter, tabs[i]);
            }
        });
    if (name == "MOVEEQU")
        return corvessa::hintPicture([](QPainter& p) {
            p.setFont(pixelFont(10));
            p.setPen(kNavy);
            p.drawText(QRectF(2, 4, 39, 14), Qt::AlignCenter, "Z=AB+C");
            p.setPen(QPen(kGrey, 1));
            p.setBrush(kSilver);
            p.drawRect(QRectF(3, 24, 37, 10));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(15, 25, 10, 8));
            p.setBrush(kNavy);
            p.setPen(Qt::NoPen);
            // The arrow triangles sit at the two ends of the strip and point outward.
            p.drawPolygon(QPolygonF({{5, 29}, {9, 26}, {9, 32}}));
            p.drawPolygon(QPolygonF({{38, 29}, {34, 26}, {34, 32}}));
        });
    if (name == "ALTBUT")
        return corvessa::hintPicture([](QPainter& p) {
            // The AND gate's right edge lies at 6 + 22 = 28, at mid-height 4 + 7 = 11, which is
            // where the green output wire starts.
            drawGate(p, QRectF(6, 4, 22, 14), false, 1.2);
            drawGate(p, QRectF(6, 24, 28, 14), true, 1.2);
            p.setPen(QPen(kGreen, 1.2));
            p.drawLine(QPointF(28, 11), QPointF(38, 11));
        });
    if (name == "PRTCPY")
        return corvessa::hintPicture([](QPainter& p) {
            corvessa::drawClipboard(p, QRectF(4, 4, 17, 21));
            corvessa::drawPrinter(p, QRectF(17, 19, 22, 20));
        });
    if (name == "TOOLESPRESSO")
        return corvessa::toolPicture([](QPainter& p) { drawCup(p, QRectF(1, 1, 22, 22)); });
    if (name == "TOOLTRUTH")
        return corvessa::toolPicture([](QPainter& p) { drawTableGrid(p, QRectF(3, 3, 18, 18)); });
    if (name == "TOOLAND")
        return corvessa::toolPicture([](QPainter& p) {
            p.setPen(QPen(kGreen, 1.2));
            p.drawLine(QPointF(1, 9), QPointF(6, 9));
            p.drawLine(QPointF(1, 15), QPointF(6, 15));
            // The wires are drawn before the gate, so the gate's white fill covers the wire end
            // that overlaps its right edge at 19.
            p.drawLine(QPointF(18, 12), QPointF(23, 12));
            drawGate(p, QRectF(6, 5, 13, 14), false, 1.5);
        });
    if (name == "TOOLNAND")
        return corvessa::toolPicture([](QPainter& p) {
            p.setPen(QPen(kGreen, 1.2));
            p.drawLine(QPointF(1, 9), QPointF(5, 9));
            p.drawLine(QPointF(1, 15), QPointF(5, 15));
            // Here the gate spans x 5 to 21 and the bubble begins at 5 + 16 × 0.78 = 17.48, so the
            // output wire starting at 20 ends beneath the bubble.
            p.drawLine(QPointF(20, 12), QPointF(23, 12));
            drawGate(p, QRectF(5, 5, 16, 14), true, 1.5);
        });
    return corvessa::sharedPicture(name);
}

}  // namespace

QPixmap resourcePicture(const QString& name) {
    // Each name is drawn at most once per process. A name that yields a null pixmap is stored as
    // well, so it is not drawn again.
    static QHash<QString, QPixmap> cache;
    auto it = cache.find(name);
    // QHash::insert returns an iterator to the new entry, so one dereference serves both the hit
    // and the miss.
    if (it == cache.end()) it = cache.insert(name, makePicture(name));
    return *it;
}

}  // namespace stellune

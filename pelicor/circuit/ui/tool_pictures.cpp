/*
 * Draws the circuit window's tool-bar glyphs and chooses each tool's cursor by tag. Tags 1 to 7
 * are gates drawn with the shared gate drawing in a small frame, so their glyphs follow the given
 * gate style; tags 8 to 11 are move, wire, select and text. Every glyph except the select tool's
 * is painted through corvessa::toolPicture, while the select tool takes a shared picture.
 */
#include "pelicor/circuit/ui/tool_pictures.h"

#include "common/ui/qpainter_canvas.h"
#include "common/ui/shared_pictures.h"

#include <QPainter>

namespace pelicor {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kGreen(0, 128, 0);

// A gate as the circuit draws it, small: its input side at x = 2, its middle line on y = 12.
void drawGateGlyph(QPainter& p, int kind, corvessa::GateStyle style) {
    p.setRenderHint(QPainter::Antialiasing, false);
    corvessa::QPainterCanvas canvas(p);
    canvas.setPen(corvessa::Pen{corvessa::colors::Navy, 1, corvessa::PenStyle::Solid});
    canvas.setBrush(corvessa::Brush{corvessa::colors::White, true});
    canvas.setFont(corvessa::Font{"Arial", 6, true, false, false, corvessa::colors::Navy});
    corvessa::GateFrame frame;
    // originX is in units of unitX, so 2/6 × 6 places the gate's input side at x = 2, where the
    // input lead drawn below ends.
    frame.originX = 2.0 / 6.0;
    frame.unitX = 6;
    frame.top = 4;
    frame.unitY = 8;
    // A number that names no gate kind falls back to an And gate.
    const auto kindOf = corvessa::gateKindFromNumber(kind).value_or(corvessa::GateKind::And);
    p.setPen(QPen(kNavy, 1));
    // The input lead runs from the edge to x = 2, and the output lead runs from the gate's own
    // output point to x = 23. Both leads are drawn before the gate.
    p.drawLine(0, 12, 2, 12);
    const corvessa::Point out = corvessa::gateOutputPoint(kindOf, frame);
    p.drawLine(out.x, out.y, 23, out.y);
    corvessa::drawGate(canvas, kindOf, frame, style);
}

void drawMoveGlyph(QPainter& p) {
    p.setPen(QPen(kNavy, 1.6));
    p.drawLine(QPointF(12, 3), QPointF(12, 21));
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
    // Each arrowhead sits at one end of the cross and points outward, away from the centre at (12,
    // 12).
    corvessa::drawArrowHead(p, {12, 2}, {12, 12}, 5);
    corvessa::drawArrowHead(p, {12, 22}, {12, 12}, 5);
    corvessa::drawArrowHead(p, {2, 12}, {12, 12}, 5);
    corvessa::drawArrowHead(p, {22, 12}, {12, 12}, 5);
}

void drawWireGlyph(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kGreen, 2));
    // The green wire bends twice at right angles, and a navy square covers each end.
    p.drawPolyline(QPolygon({{3, 5}, {12, 5}, {12, 19}, {21, 19}}));
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawRect(1, 3, 4, 4);
    p.drawRect(19, 17, 4, 4);
}

void drawTextGlyph(QPainter& p) {
    QFont f("Liberation Serif");
    f.setPixelSize(17);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kNavy);
    p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, "Ab");
}

}  // namespace

QPixmap circuitToolPicture(int tag, corvessa::GateStyle style) {
    // The tag is passed on as the gate number, and style chooses the drawing.
    if (tag >= 1 && tag <= 7)
        return corvessa::toolPicture([=](QPainter& p) { drawGateGlyph(p, tag, style); });
    switch (tag) {
        case 8:
            return corvessa::toolPicture(drawMoveGlyph);
        case 9:
            return corvessa::toolPicture(drawWireGlyph);
        case 10:
            return corvessa::sharedPicture("TOOLSELECT");
        case 11:
            return corvessa::toolPicture(drawTextGlyph);
        // Any tag outside 1 to 11 gives a null pixmap.
        default:
            return {};
    }
}

QCursor circuitToolCursor(int tag) {
    // All seven gate tools share the crosshair cursor.
    if (tag >= 1 && tag <= 7) return Qt::CrossCursor;
    switch (tag) {
        case 8:
            return Qt::SizeAllCursor;
        case 9:
            // The wire tool's cursor is a pointer marked with a small bent green wire.
            return corvessa::markedPointer([](QPainter& p) {
                p.setPen(QPen(kGreen, 2));
                p.drawPolyline(QPolygon({{14, 18}, {22, 18}, {22, 28}, {30, 28}}));
            });
        case 11:
            return Qt::IBeamCursor;
        // The select tool (tag 10) and any unknown tag get the plain arrow.
        default:
            return Qt::ArrowCursor;
    }
}

}  // namespace pelicor

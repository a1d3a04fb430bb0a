/*
 * Paints the small pictures of the simulator's interface: tool button icons and cursors, device
 * icons, the supply rail icons and the run light. Local helpers draw each shape into the picture
 * that the shared tool picture helper supplies. Gate tools reuse the shared gate symbol drawing,
 * and the select tool takes a stored shared picture. Cursors draw the same tool shapes scaled down
 * onto a marked pointer, and the run light is its own 20 by 20 shaded lamp.
 */
#include "vantrel/ui/sim_pictures.h"

#include "common/model/gate_symbols.h"
#include "common/ui/qpainter_canvas.h"
#include "common/ui/shared_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel {

namespace {

const QColor kInk(0, 0, 0);
const QColor kWire(0, 0, 128);
const QColor kPaper(255, 255, 232);

// A gate symbol in a frame of unit pixels with its input side at x and its top at y.
void drawGateSymbol(QPainter& p, int type, double x, double y, int unit) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::white);
    // A number that names a known gate kind is drawn by the shared gate routine on a canvas over
    // the same painter. Any other number gets a plain triangle, two units tall and 2.6 units wide,
    // pointing right.
    if (const auto kind = corvessa::gateKindFromNumber(type)) {
        corvessa::QPainterCanvas canvas(p);
        canvas.setPen({corvessa::colors::Black, 1});
        canvas.setBrush({corvessa::colors::White, true});
        corvessa::GateFrame f;
        // The frame's x origin is x divided by unit, so x 2 with unit 7 gives about 0.286. The
        // top, by contrast, stays in pixels and is truncated to an int.
        f.originX = x / unit;
        f.unitX = unit;
        f.top = static_cast<int>(y);
        f.unitY = unit;
        corvessa::drawGate(canvas, *kind, f);
    } else {
        p.drawPolygon(QPolygonF(
            {QPointF(x, y + 0.2 * unit), QPointF(x, y + 1.8 * unit), QPointF(x + 2.6 * unit, y + unit)}));
    }
}

// Draws a filled box labelled J at the upper left, K at the lower left and Q at the upper right,
// with a small wedge on the left edge at mid height.
void drawFlipFlop(QPainter& p, QRectF r) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(r);
    QFont f("Liberation Sans");
    f.setPixelSize(7);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(r.left() + 1, r.top(), r.width() / 2, r.height() / 2), Qt::AlignLeft | Qt::AlignVCenter,
               "J");
    p.drawText(QRectF(r.left() + 1, r.center().y(), r.width() / 2, r.height() / 2),
               Qt::AlignLeft | Qt::AlignVCenter, "K");
    p.drawText(QRectF(r.center().x(), r.top(), r.width() / 2 - 1, r.height() / 2),
               Qt::AlignRight | Qt::AlignVCenter, "Q");
    p.drawLine(QPointF(r.left(), r.center().y() - 2), QPointF(r.left() + 3, r.center().y()));
    p.drawLine(QPointF(r.left() + 3, r.center().y()), QPointF(r.left(), r.center().y() + 2));
}

void drawSwitch(QPainter& p, QRectF r, bool output) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setBrush(output ? QColor(0, 176, 0) : QColor(255, 0, 0));
    // The knob's diameter is 55 percent of the box height. An output puts the knob toward the
    // right with "0" on the left half, and an input puts it toward the left with "1" on the right
    // half. The 11-pixel-high tool box gives a diameter of about 6.05, centred about 4.84 pixels
    // in from its side.
    const double d = r.height() * 0.55;
    const QPointF c =
        output ? QPointF(r.right() - d * 0.8, r.center().y()) : QPointF(r.left() + d * 0.8, r.center().y());
    p.drawEllipse(c, d / 2, d / 2);
    QFont f("Liberation Sans");
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    const QRectF text = output ? QRectF(r.left(), r.top(), r.width() / 2, r.height())
                               : QRectF(r.center().x(), r.top(), r.width() / 2, r.height());
    p.drawText(text, Qt::AlignCenter, output ? "0" : "1");
}

// Draws a wire with one step, 8 across, 10 down and 8 across, with a dot at each end. All lengths
// and the pen width are multiplied by scale.
void drawWireMark(QPainter& p, double scale, QPointF at) {
    p.setPen(QPen(kWire, 1.5 * scale));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({at, at + QPointF(8 * scale, 0), at + QPointF(8 * scale, 10 * scale),
                              at + QPointF(16 * scale, 10 * scale)}));
    p.setBrush(kWire);
    p.drawEllipse(at, 1.8 * scale, 1.8 * scale);
    p.drawEllipse(at + QPointF(16 * scale, 10 * scale), 1.8 * scale, 1.8 * scale);
}

void drawMoveMark(QPainter& p, QPointF c, double s) {
    p.setPen(QPen(kInk, 1.4));
    p.drawLine(c - QPointF(s, 0), c + QPointF(s, 0));
    p.drawLine(c - QPointF(0, s), c + QPointF(0, s));
    corvessa::drawArrowHead(p, c + QPointF(s, 0), c, 3.5);
    corvessa::drawArrowHead(p, c - QPointF(s, 0), c, 3.5);
    corvessa::drawArrowHead(p, c + QPointF(0, s), c, 3.5);
    corvessa::drawArrowHead(p, c - QPointF(0, s), c, 3.5);
}

void drawTextMark(QPainter& p, QRectF r) {
    QFont f("Liberation Serif");
    // The font's pixel size equals the box height, so the "T" fills the box; the tool button uses
    // 22.
    f.setPixelSize(static_cast<int>(r.height()));
    f.setBold(true);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(r, Qt::AlignCenter, "T");
}

// What a tool's button shows, drawn into the 24 by 24 picture.
void drawTool(QPainter& p, ToolMode tool) {
    const int t = static_cast<int>(tool);
    // Tools 1 to 8 are drawn as gate symbol number t with a 7-pixel unit and top 4. Numbers 1 and
    // 5 to 8 start at x 0, and 2 to 4 start at x 2.
    if (t >= 1 && t <= 8) {
        drawGateSymbol(p, t, t == 1 || t >= 5 ? 0 : 2, 4, 7);
        return;
    }
    switch (tool) {
        case ToolMode::Wire:
            drawWireMark(p, 1.0, QPointF(4, 7));
            break;
        case ToolMode::Select:
            corvessa::drawPointer(p, QPointF(6, 3), 1.1);
            break;
        case ToolMode::FlipFlop:
            drawFlipFlop(p, QRectF(4, 3, 16, 18));
            break;
        case ToolMode::Output:
            drawSwitch(p, QRectF(2, 7, 20, 11), true);
            break;
        case ToolMode::Input:
            drawSwitch(p, QRectF(2, 7, 20, 11), false);
            break;
        case ToolMode::Text:
            drawTextMark(p, QRectF(2, 1, 20, 22));
            break;
        case ToolMode::Move:
            drawMoveMark(p, QPointF(12, 12), 9);
            break;
        // Any other tool draws nothing, leaving its picture blank.
        default:
            break;
    }
}

// Clock, hex display, sound, mux and demux each have their own drawing and return early. Every
// other device falls through to a labelled box, with an empty label for any device not named in
// the chain below.
void drawDevice(QPainter& p, Device d) {
    QFont f("Liberation Sans");
    f.setBold(true);
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    switch (d) {
        case Device::Clock:
            p.drawRect(QRectF(2, 5, 20, 14));
            p.drawPolyline(QPolygonF({QPointF(4, 15), QPointF(8, 15), QPointF(8, 9), QPointF(13, 9),
                                      QPointF(13, 15), QPointF(18, 15), QPointF(18, 9), QPointF(20, 9)}));
            return;
        case Device::HexDisplay: {
            p.setBrush(QColor(24, 24, 24));
            p.drawRect(QRectF(5, 2, 14, 20));
            p.setPen(QPen(QColor(255, 40, 40), 2));
            p.drawPolyline(QPolygonF({QPointF(9, 6), QPointF(15, 6), QPointF(15, 18), QPointF(9, 18)}));
            p.drawLine(QPointF(9, 12), QPointF(15, 12));
            return;
        }
        case Device::Sound: {
            p.drawRect(QRectF(3, 9, 4, 6));
            p.drawPolygon(QPolygonF({QPointF(7, 9), QPointF(12, 4), QPointF(12, 20), QPointF(7, 15)}));
            p.setBrush(Qt::NoBrush);
            // Arc angles are in sixteenths of a degree, so each arc runs from -60 to 60 degrees,
            // on the right side of its box.
            p.drawArc(QRectF(9, 7, 8, 10), -60 * 16, 120 * 16);
            p.drawArc(QRectF(9, 4, 12, 16), -60 * 16, 120 * 16);
            return;
        }
        case Device::Mux:
        case Device::Demux: {
            const bool mux = d == Device::Mux;
            p.drawPolygon(mux ? QPolygonF({QPointF(5, 2), QPointF(19, 6), QPointF(19, 18), QPointF(5, 22)})
                              : QPolygonF({QPointF(5, 6), QPointF(19, 2), QPointF(19, 22), QPointF(5, 18)}));
            f.setPixelSize(6);
            p.setFont(f);
            p.drawText(QRectF(4, 2, 16, 20), Qt::AlignCenter, mux ? "8:1" : "1:8");
            return;
        }
        default:
            break;
    }
    const char* label = d == Device::Counter      ? "CTR"
                        : d == Device::Encoder    ? "ENC"
                        : d == Device::Random     ? "RND"
                        : d == Device::PortInput  ? "IN"
                        : d == Device::PortOutput ? "OUT"
                                                  : "";
    p.drawRect(QRectF(2, 4, 20, 16));
    // Port labels use 8-pixel text and the other labels 7-pixel text.
    f.setPixelSize(d == Device::PortInput || d == Device::PortOutput ? 8 : 7);
    p.setFont(f);
    p.drawText(QRectF(2, 4, 20, 16), Qt::AlignCenter, label);
    // Port devices get four short pins at y 7, 10, 13 and 16: on the right edge for input and on
    // the left edge for output.
    if (d == Device::PortInput || d == Device::PortOutput) {
        p.setPen(QPen(kInk, 1));
        for (int i = 0; i < 4; ++i) {
            const double y = 7 + i * 3;
            if (d == Device::PortInput)
                p.drawLine(QPointF(22, y), QPointF(24, y));
            else
                p.drawLine(QPointF(0, y), QPointF(2, y));
        }
    }
}

// Paints a 20 by 20 round lamp on a transparent ground. A radial gradient runs from a lighter spot
// near the upper left, through the base colour, to a darker rim.
QPixmap light(QColor colour) {
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(8, 7), 10);
    g.setColorAt(0, colour.lighter(170));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, colour.darker(160));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
    return pm;
}

}  // namespace

QPixmap toolPicture(ToolMode tool) {
    // The select tool uses the stored shared picture, and every other tool is drawn by drawTool.
    if (tool == ToolMode::Select) return corvessa::sharedPicture("TOOLSELECT");
    return corvessa::toolPicture([tool](QPainter& p) { drawTool(p, tool); });
}

QCursor toolCursor(ToolMode tool) {
    // Select and Running get the plain arrow cursor. Other tools draw their icon centred at 12,12
    // and shrunk to 80 percent onto the marked pointer, and save and restore keep that transform
    // from affecting anything drawn afterwards.
    if (tool == ToolMode::Select || tool == ToolMode::Running) return QCursor(Qt::ArrowCursor);
    return corvessa::markedPointer([tool](QPainter& p) {
        p.save();
        p.translate(12, 12);
        p.scale(0.8, 0.8);
        drawTool(p, tool);
        p.restore();
    });
}

QPixmap devicePicture(Device d) {
    return corvessa::toolPicture([d](QPainter& p) { drawDevice(p, d); });
}

QPixmap railPicture(int type) {
    return corvessa::toolPicture([type](QPainter& p) {
        p.setPen(QPen(kInk, 1.5));
        QFont f("Liberation Sans");
        f.setPixelSize(8);
        f.setBold(true);
        p.setFont(f);
        // Type 1 draws a tee labelled "+5V" above it. Any other type draws a stem with three
        // shortening lines and the label "0V" below.
        if (type == 1) {
            p.drawLine(QPointF(6, 10), QPointF(18, 10));
            p.drawLine(QPointF(12, 10), QPointF(12, 21));
            p.drawText(QRectF(0, 0, 24, 9), Qt::AlignCenter, "+5V");
        } else {
            p.drawLine(QPointF(12, 3), QPointF(12, 12));
            p.drawLine(QPointF(5, 12), QPointF(19, 12));
            p.drawLine(QPointF(8, 15), QPointF(16, 15));
            p.drawLine(QPointF(11, 18), QPointF(13, 18));
            p.drawText(QRectF(0, 15, 24, 9), Qt::AlignCenter, "0V");
        }
    });
}

QPixmap lightPicture(bool running) {
    // Red while a simulation runs, green otherwise.
    return running ? light(QColor(220, 0, 0)) : light(QColor(0, 190, 0));
}

}  // namespace vantrel

/*
 * Draws the editor's pictures at run time with QPainter rather than loading images. makePicture
 * compares a resource name against each known hint and tool-button name and paints the match from
 * a few small helpers inside corvessa::hintPicture or corvessa::toolPicture; any other name goes
 * to corvessa::sharedPicture. resourcePicture caches each result by name, so a picture is painted
 * only once per run. The wide WIREDIA picture and the chip previews reuse the model's own diagram
 * drawing through a QPainterCanvas. toolCursor draws the same kinds of marks onto
 * corvessa::markedPointer.
 */
#include "lintrove/ui/pictures.h"

#include "common/ui/qpainter_canvas.h"
#include "common/ui/shared_pictures.h"
#include "lintrove/model/diagram_drawing.h"
#include "lintrove/model/lintrove_settings.h"
#include "lintrove/model/schematics.h"

#include <QHash>
#include <QPainter>

#include <functional>

namespace lintrove {

namespace {

// Grid unit of the sample diagram: every position in wiringDiagramPicture is a multiple or
// fraction of it, so the sample follows the model's grid.
constexpr int G = kFine;

// Fixed palette shared by the helpers below, so the hint pictures, tool buttons and cursors use
// the same colours.
const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);
const QColor kMaroon(128, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kAqua(0, 160, 160);

// Draws part of a diagram with the editor's own drawing at a scale, its grid point (col, row)
// at the canvas origin.
void withCanvas(QPainter& p, const std::function<void(corvessa::Canvas&)>& draw) {
    // The canvas wraps the caller's painter only for the length of the call, so model code written
    // against corvessa::Canvas paints on the same pixmap, with the same clip and pen state.
    corvessa::QPainterCanvas canvas(p);
    draw(canvas);
}

WireView viewAt(int scale) {
    // Only the scale is set; every other view field keeps its default.
    WireView v;
    v.scale = scale;
    return v;
}

void upDown(QPainter& p, QPointF c, double r) {
    // A red vertical line of length 2r centred on c, with an arrowhead 0.6 r long at each end,
    // drawn in a thinner pen than the shaft.
    p.setPen(QPen(kRed, 1.6));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    p.setPen(QPen(kRed, 1));
    corvessa::drawArrowHead(p, {c.x(), c.y() - r}, c, r * 0.6);
    corvessa::drawArrowHead(p, {c.x(), c.y() + r}, c, r * 0.6);
}

// A small chip: a blue body with its pins above and below.
void miniChip(QPainter& p, QRectF body, int pins) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // Pin pitch: the width holds pins + 0.5 steps, and each pin starts half a step in and is half
    // a step wide. Example: width 26 and 5 pins give a step of about 4.73, so the last pin spans
    // 21.3 to 23.6 from the left edge, inside the body.
    const double step = body.width() / (pins + 0.5);
    for (int k = 0; k < pins; ++k) {
        const double x = body.left() + step * (k + 0.5);
        p.drawRect(QRectF(x, body.top() - step * 0.6, step * 0.5, step * 0.6));
        p.drawRect(QRectF(x, body.bottom(), step * 0.5, step * 0.6));
    }
    // The body is drawn after the pins, so its outline covers the pins' inner ends.
    p.setPen(QPen(kBlue, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(body);
    // Qt angles are in sixteenths of a degree: starting at -90 degrees and sweeping 180 draws the
    // right half of a 6-pixel circle centred on the left edge, a notch into the body.
    p.drawArc(QRectF(body.left() - 3, body.center().y() - 3, 6, 6), -90 * 16, 180 * 16);
}

void miniResistor(QPainter& p, QPointF c, double len, bool vertical) {
    p.setPen(QPen(kNavy, 1.2));
    p.setBrush(Qt::white);
    if (vertical) {
        p.drawLine(QPointF(c.x(), c.y() - len / 2), QPointF(c.x(), c.y() + len / 2));
        // The body is 0.2 len wide and 0.5 len long, centred on c. Its white fill is painted after
        // the lead, so the lead shows only outside the body.
        p.drawRect(QRectF(c.x() - len * 0.1, c.y() - len * 0.25, len * 0.2, len * 0.5));
    } else {
        p.drawLine(QPointF(c.x() - len / 2, c.y()), QPointF(c.x() + len / 2, c.y()));
        p.drawRect(QRectF(c.x() - len * 0.25, c.y() - len * 0.1, len * 0.5, len * 0.2));
    }
}

void ring(QPainter& p, QPointF c, double r) {
    // Maroon outline with a white fill, so any wire passing under the ring is hidden inside it.
    p.setPen(QPen(kMaroon, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
}

void dot(QPainter& p, QPointF c, double r) {
    // The same green for pen and brush gives a solid disc of radius r.
    p.setPen(kGreen);
    p.setBrush(kGreen);
    p.drawEllipse(c, r, r);
}

void wireLine(QPainter& p, const QPolygonF& pts) {
    p.setPen(QPen(Qt::black, 1.5));
    // No brush, so the open polyline is never filled as a polygon.
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(pts);
}

void letters(QPainter& p, QRectF r, const QString& text, int pixels, QColor color, bool bold = true) {
    // Pixel size instead of point size, so the text has the same size in a pixmap whatever the
    // screen's resolution.
    QFont f("Liberation Serif");
    f.setPixelSize(pixels);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, text);
}

// The wide picture of topic 1: a small board drawn by the editor's own drawing at "Tiny".
QPixmap wiringDiagramPicture() {
    const corvessa::Rect place = kHintDiagramPlace;
    // The pixmap takes the size of kHintDiagramPlace and is filled white first, since drawDiagram
    // is handed that size as its drawing area.
    QPixmap pm(place.width(), place.height());
    pm.fill(Qt::white);
    QPainter p(&pm);
    withCanvas(p, [&](corvessa::Canvas& c) {
        Diagram d;
        // A miniature board: two chips, a joiner and an input terminal named A, a resistor and an
        // LED, each placed on multiples of G.
        d.gndRow = 34;
        d.chipRow = 12;
        d.chips = {{10 * G + G / 3, 12 * G, 7, 14, 7, "7400"}, {44 * G + G / 3, 12 * G, 4, 8, 1, "555"}};
        d.terms = {makeJoiner(14 * G, 25 * G)};
        WireTerm in;
        in.x = 4 * G;
        in.y = 26 * G;
        in.labelDx = -G;
        in.labelDy = -5 * G;
        in.name = "A";
        d.terms.push_back(in);
        WireComp r;
        r.x = 30 * G;
        r.y = 26 * G;
        r.kind = kResistor;
        r.direction = kRight;
        WireComp led;
        led.x = 38 * G;
        led.y = 30 * G;
        led.kind = kLed;
        led.direction = kDown;
        d.comps = {r, led};
        // Each wire is a list of grid points joined by straight segments; the first runs from
        // terminal A at (4G, 26G) to (12G, 21G).
        d.wires = {{{{4 * G, 26 * G}, {12 * G, 26 * G}, {12 * G, 21 * G}}},
                   {{{12 * G, 25 * G}, {14 * G, 25 * G}, {14 * G, 21 * G}}},
                   {{{16 * G, 21 * G}, {16 * G, 26 * G}, {26 * G, 26 * G}}},
                   {{{34 * G, 26 * G}, {38 * G, 26 * G}}},
                   {{{12 * G, 25 * G}, {14 * G, 25 * G}}}};
        DrawOptions o;
        // Scale 3, the pixmap's own size and the grid switched on are all the options this sample
        // sets; the rest keep DrawOptions' defaults.
        o.view = viewAt(3);
        o.width = place.width();
        o.height = place.height();
        o.grid = true;
        drawDiagram(c, d, o);
    });
    return pm;
}

// Names are tested one at a time in a fixed order; the first match paints its picture, and a name
// that matches none falls through to corvessa::sharedPicture at the end.
QPixmap makePicture(const QString& name) {
    using corvessa::hintPicture;
    using corvessa::toolPicture;
    if (name == "WIREDIA") return wiringDiagramPicture();
    if (name == "CHIPIN")
        return hintPicture([](QPainter& p) {
            miniChip(p, QRectF(6, 16, 26, 12), 5);
            p.setPen(QPen(kGreen, 3));
            // A green plus sign beside the chip, on a 3-pixel pen.
            p.drawLine(QPointF(35, 4), QPointF(35, 14));
            p.drawLine(QPointF(30, 9), QPointF(40, 9));
        });
    if (name == "MOVEBTN")
        return hintPicture([](QPainter& p) {
            miniChip(p, QRectF(3, 8, 20, 10), 4);
            corvessa::drawFourWayArrows(p, QPointF(29, 29), 11, 1.6);
        });
    if (name == "CHPMVE")
        return hintPicture([](QPainter& p) {
            miniChip(p, QRectF(5, 16, 22, 11), 4);
            upDown(p, QPointF(35, 21), 14);
            p.setPen(QPen(kRed, 1.6));
            // A horizontal red shaft under the chip, with arrowheads at both ends aimed outward
            // from x 16.
            p.drawLine(QPointF(8, 37), QPointF(24, 37));
            corvessa::drawArrowHead(p, {6, 37}, {16, 37}, 5);
            corvessa::drawArrowHead(p, {26, 37}, {16, 37}, 5);
        });
    if (name == "GNDMVE")
        return hintPicture([](QPainter& p) {
            // A thick ground line with a short stem and three shrinking bars under it, the usual
            // ground symbol, labelled GND, with an up-down arrow at its right.
            p.setPen(QPen(Qt::black, 2));
            p.drawLine(QPointF(3, 26), QPointF(40, 26));
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(QPointF(8, 26), QPointF(8, 30));
            p.drawLine(QPointF(3, 30), QPointF(13, 30));
            p.drawLine(QPointF(5, 33), QPointF(11, 33));
            p.drawLine(QPointF(7, 36), QPointF(9, 36));
            letters(p, QRectF(2, 13, 22, 11), "GND", 10, Qt::black);
            upDown(p, QPointF(32, 25), 14);
        });
    if (name == "TERMIN")
        return hintPicture([](QPainter& p) {
            ring(p, QPointF(14, 27), 6);
            wireLine(p, QPolygonF({{20, 27}, {38, 27}}));
            letters(p, QRectF(2, 4, 30, 14), "CLK", 13, Qt::black);
        });
    if (name == "COMPIN")
        return hintPicture([](QPainter& p) {
            miniResistor(p, QPointF(12, 21), 30, true);
            p.setPen(QPen(kNavy, 1.2));
            p.setBrush(kNavy);
            // A filled triangle pointing down, with a bar under its tip and a line through both.
            p.drawPolygon(QPolygonF({{25, 15}, {37, 15}, {31, 25}}));
            p.drawLine(QPointF(25, 26), QPointF(37, 26));
            p.drawLine(QPointF(31, 6), QPointF(31, 36));
        });
    if (name == "TEXTIN")
        return hintPicture([](QPainter& p) {
            letters(p, QRectF(2, 4, 38, 18), "Abc", 17, kNavy);
            letters(p, QRectF(2, 22, 38, 18), QString::fromUtf8("\u03b1\u03b2\u03a9"), 16, kMaroon);
        });
    if (name == "MVETXT")
        return hintPicture([](QPainter& p) {
            miniResistor(p, QPointF(12, 21), 30, true);
            // A dotted grey box marks where the label was; the red arrow points from the drawn
            // "1k" up toward it.
            p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(17, 4, 20, 12));
            letters(p, QRectF(17, 25, 22, 12), "1k", 12, Qt::black);
            p.setPen(QPen(kRed, 1));
            p.drawLine(QPointF(27, 17), QPointF(27, 24));
            corvessa::drawArrowHead(p, {27, 25}, {27, 17}, 4);
        });
    if (name == "SELBUT")
        return hintPicture([](QPainter& p) {
            miniChip(p, QRectF(4, 10, 24, 12), 4);
            p.setPen(QPen(kRed, 1.5, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            // The dotted red frame is drawn around the chip with a pointer inside it.
            p.drawRect(QRectF(2, 5, 28, 22));
            corvessa::drawPointer(p, QPointF(24, 20), 1.1);
        });
    if (name == "MODTXT")
        return hintPicture([](QPainter& p) {
            letters(p, QRectF(2, 6, 28, 14), "4k7", 13, Qt::black);
            p.setPen(QPen(kAqua, 1));
            p.drawRect(QRectF(3, 6, 25, 14));
            corvessa::drawPointer(p, QPointF(22, 18), 1.0);
            letters(p, QRectF(28, 22, 14, 14), "2x", 9, kRed);
        });
    if (name == "DELBTN")
        return hintPicture([](QPainter& p) {
            miniChip(p, QRectF(5, 14, 22, 11), 4);
            corvessa::drawCross(p, QRectF(22, 20, 16, 16));
        });
    if (name == "WIREBTN")
        return hintPicture([](QPainter& p) {
            ring(p, QPointF(8, 34), 4);
            ring(p, QPointF(35, 8), 4);
            wireLine(p, QPolygonF({{12, 34}, {24, 34}, {24, 8}, {31, 8}}));
        });
    if (name == "WIRE2")
        return hintPicture([](QPainter& p) {
            miniChip(p, QRectF(4, 6, 24, 11), 4);
            ring(p, QPointF(34, 34), 4);
            // The wire leaves the chip's first lower pin straight down, then turns right to the
            // ring.
            wireLine(p, QPolygonF({{8.5, 23}, {8.5, 34}, {30, 34}}));
        });
    if (name == "WIRE1")
        return hintPicture([](QPainter& p) {
            miniResistor(p, QPointF(10, 20), 30, true);
            wireLine(p, QPolygonF({{10, 35}, {10, 38}, {24, 38}, {24, 22}, {36, 22}, {36, 8}}));
            // The dot sits on the wire's bend at (24, 22), a joined point.
            dot(p, QPointF(24, 22), 2);
        });
    if (name == "JOINBTN")
        return hintPicture([](QPainter& p) {
            wireLine(p, QPolygonF({{4, 22}, {38, 22}}));
            wireLine(p, QPolygonF({{21, 22}, {21, 38}}));
            dot(p, QPointF(21, 22), 4);
        });
    if (name == "INTIMG")
        return hintPicture([](QPainter& p) {
            withCanvas(p, [](corvessa::Canvas& c) {
                // The 7400's picture at "Small", cut to the window's square.
                c.setClip({2, 2, 41, 41});
                drawSchematicPicture(c, "ds00", {3, 8});
                c.setPen({corvessa::colors::Blue, 2, corvessa::PenStyle::Solid});
                c.setBrush({corvessa::colors::White, false});
                // The blue outline is 75 by 40 from (3, 8), the same corner at which the schematic
                // is placed.
                c.rectangle({3, 8, 3 + 75, 8 + 40});
                c.clearClip();
            });
        });
    // Tool buttons.
    if (name == "TOOLMOVE")
        return toolPicture([](QPainter& p) { corvessa::drawFourWayArrows(p, QPointF(12, 12), 10, 1.6); });
    if (name == "TOOLWIRE")
        return toolPicture([](QPainter& p) {
            wireLine(p, QPolygonF({{3, 20}, {12, 20}, {12, 4}, {21, 4}}));
            dot(p, QPointF(3, 20), 2);
            dot(p, QPointF(21, 4), 2);
        });
    if (name == "TOOLJOIN")
        return toolPicture([](QPainter& p) {
            wireLine(p, QPolygonF({{2, 12}, {22, 12}}));
            wireLine(p, QPolygonF({{12, 12}, {12, 22}}));
            dot(p, QPointF(12, 12), 4);
        });
    if (name == "TOOLTERM")
        return toolPicture([](QPainter& p) {
            ring(p, QPointF(12, 13), 7);
            letters(p, QRectF(7, 7, 10, 12), "T", 10, kMaroon);
        });
    if (name == "TOOLCHIP") return toolPicture([](QPainter& p) { miniChip(p, QRectF(3, 7, 18, 10), 4); });
    if (name == "TOOLCOMP")
        return toolPicture([](QPainter& p) { miniResistor(p, QPointF(12, 12), 22, false); });
    if (name == "TOOLTEXT")
        return toolPicture([](QPainter& p) { letters(p, QRectF(0, 0, 24, 24), "Ab", 15, kNavy); });
    // A name with no picture of its own here is passed on unchanged to the suite's shared
    // pictures.
    return corvessa::sharedPicture(name);
}

}  // namespace

QPixmap resourcePicture(const QString& name) {
    // Function-local static: the hash is built on first use and lives for the rest of the run,
    // holding one pixmap per name asked for.
    static QHash<QString, QPixmap> cache;
    auto it = cache.find(name);
    // A name not yet in the cache is painted once and stored. The result of sharedPicture is
    // stored as well, so a repeated request for the same name never paints again.
    if (it == cache.end()) it = cache.insert(name, makePicture(name));
    return *it;
}

QPixmap previewPicture(const std::string& previewName, int width, int height) {
    QPixmap pm(width, height);
    // The pixmap is filled white first, so whatever drawPreviewPicture leaves undrawn shows white.
    pm.fill(Qt::white);
    QPainter p(&pm);
    corvessa::QPainterCanvas canvas(p);
    drawPreviewPicture(canvas, previewName, width, height);
    return pm;
}

QCursor toolCursor(Tool tool) {
    // Each drawing tool gets the pointer with its own mark painted beside the tip; Select breaks
    // out to the plain arrow cursor.
    switch (tool) {
        case Tool::Move:
            return corvessa::markedPointer(
                [](QPainter& p) { corvessa::drawFourWayArrows(p, QPointF(22, 22), 8, 1.6); });
        case Tool::Wire:
            return corvessa::markedPointer([](QPainter& p) {
                wireLine(p, QPolygonF({{13, 28}, {20, 28}, {20, 17}, {29, 17}}));
            });
        case Tool::Joiner:
            return corvessa::markedPointer([](QPainter& p) { dot(p, QPointF(22, 23), 4); });
        case Tool::Terminal:
            return corvessa::markedPointer([](QPainter& p) { ring(p, QPointF(22, 23), 5); });
        case Tool::Chip:
            return corvessa::markedPointer([](QPainter& p) { miniChip(p, QRectF(13, 19, 16, 8), 3); });
        case Tool::Component:
            return corvessa::markedPointer([](QPainter& p) { miniResistor(p, QPointF(22, 23), 16, false); });
        case Tool::Text:
            return corvessa::markedPointer(
                [](QPainter& p) { letters(p, QRectF(12, 14, 20, 16), "A", 14, kNavy); });
        case Tool::Select:
            break;
    }
    return QCursor(Qt::ArrowCursor);
}

}  // namespace lintrove

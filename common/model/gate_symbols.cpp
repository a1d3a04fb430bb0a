#include "common/model/gate_symbols.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace corvessa {

std::optional<GateKind> gateKindFromNumber(int number) {
    if (number < 1 || number > 7) return std::nullopt;
    return static_cast<GateKind>(number);
}

bool invertsOutput(GateKind kind) {
    return kind == GateKind::Not || kind == GateKind::Nand || kind == GateKind::Nor || kind == GateKind::Xnor;
}

GateBody gateBody(GateKind kind) {
    switch (kind) {
        case GateKind::Not:
            return GateBody::Triangle;
        case GateKind::And:
        case GateKind::Nand:
            return GateBody::And;
        case GateKind::Or:
        case GateKind::Nor:
            return GateBody::Or;
        case GateKind::Xor:
        case GateKind::Xnor:
            return GateBody::Xor;
    }
    return GateBody::And;
}

GateInputs gateInputs(GateKind kind) {
    switch (gateBody(kind)) {
        case GateBody::Triangle:
            return {1, 1, 1};
        case GateBody::Xor:
            return {2, 2, 2};
        case GateBody::And:
        case GateBody::Or:
            break;
    }
    return {4, 2, 4};
}

double outputOffset(GateKind kind, const GateMetrics& metrics) {
    return invertsOutput(kind) ? metrics.bubbleRight : kGateBodyLength;
}

int GateFrame::x(double dx) const {
    return static_cast<int>(std::lround((originX + dx) * unitX));
}

int GateFrame::y(double dy) const {
    return top + static_cast<int>(std::lround(dy * unitY));
}

Point gateOutputPoint(GateKind kind, const GateFrame& frame, const GateMetrics& metrics) {
    return {frame.x(outputOffset(kind, metrics)), frame.y(kGateMiddle)};
}

namespace {

// A quadratic curve from p0 to p2 pulled towards p1, as a polyline of ten segments.
void curve(Canvas& canvas, Point p0, Point p1, Point p2) {
    std::vector<Point> pts;
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        const double u = 1 - t;
        pts.push_back({static_cast<int>(std::lround(u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x)),
                       static_cast<int>(std::lround(u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y))});
    }
    canvas.polyline(pts);
}

// Flat back, straight top and bottom edges, and a half-ellipse front out to the body's length.
void andBody(Canvas& canvas, const GateFrame& f) {
    const int top = f.y(0);
    const int bottom = f.y(kGateHeight);
    canvas.line({f.x(0), top}, {f.x(0), bottom});
    canvas.line({f.x(0), top}, {f.x(1.6), top});
    canvas.line({f.x(0), bottom}, {f.x(1.6), bottom});
    canvas.arc({f.x(0.6), top, f.x(2.6), bottom}, {f.x(1.6), bottom}, {f.x(1.6), top});
}

// The concave back of the OR outline, shifted by dx units.
void orBack(Canvas& canvas, const GateFrame& f, double dx) {
    canvas.arc({f.x(dx - 0.4), f.y(0), f.x(dx + 0.4), f.y(kGateHeight)}, {f.x(dx), f.y(kGateHeight)},
               {f.x(dx), f.y(0)});
}

// The concave back, short top and bottom edges, and two convex front curves meeting on the middle
// line at tip units.
void orBody(Canvas& canvas, const GateFrame& f, double tip) {
    const int top = f.y(0);
    const int bottom = f.y(kGateHeight);
    const int mid = f.y(kGateMiddle);
    orBack(canvas, f, 0);
    canvas.line({f.x(0), top}, {f.x(1), top});
    canvas.line({f.x(0), bottom}, {f.x(1), bottom});
    curve(canvas, {f.x(1), top}, {f.x(2.1), top}, {f.x(tip), mid});
    curve(canvas, {f.x(1), bottom}, {f.x(2.1), bottom}, {f.x(tip), mid});
}

void triangleBody(Canvas& canvas, const GateFrame& f) {
    canvas.polygon(
        {{f.x(0), f.y(0.2)}, {f.x(0), f.y(kGateHeight - 0.2)}, {f.x(kGateBodyLength), f.y(kGateMiddle)}});
}

void drawDistinctive(Canvas& canvas, GateKind kind, const GateFrame& f, const GateMetrics& m) {
    const bool inverts = invertsOutput(kind);
    switch (gateBody(kind)) {
        case GateBody::Triangle:
            triangleBody(canvas, f);
            break;
        case GateBody::And:
            andBody(canvas, f);
            break;
        case GateBody::Or:
            // The OR tip reaches a little past the output point, under the output line; a bubble
            // starts at the body's length, so the inverting kinds end there.
            orBody(canvas, f, inverts ? kGateBodyLength : 2.7);
            break;
        case GateBody::Xor:
            orBack(canvas, f, -0.35);
            orBody(canvas, f, inverts ? kGateBodyLength : 2.7);
            break;
    }
    if (inverts)
        canvas.ellipse({f.x(kGateBodyLength), f.y(m.bubbleTop), f.x(m.bubbleRight), f.y(m.bubbleBottom)});
}

// The rectangular style's label: "1", "&", the greater-or-equal sign of the Symbol font and "1",
// or "=1".
std::string rectangularLabel(GateBody body) {
    switch (body) {
        case GateBody::Triangle:
            return "1";
        case GateBody::And:
            return "&";
        case GateBody::Or:
            return "1";  // after the Symbol font's sign
        case GateBody::Xor:
            return "=1";
    }
    return "";
}

void drawRectangular(Canvas& canvas, GateKind kind, const GateFrame& f, const GateMetrics& m) {
    // Outlined through the same pixels as the distinctive outlines' straight edges.
    const int left = f.x(0);
    const int right = f.x(kGateBodyLength);
    canvas.rectangle({left, f.y(0), right + 1, f.y(kGateHeight) + 1});
    if (invertsOutput(kind)) {
        // A slanted stroke from the box's edge down to the output point, closed along the middle line.
        const int mid = f.y(kGateMiddle);
        const int out = f.x(m.bubbleRight);
        canvas.polyline({{right, f.y(m.bubbleTop)}, {out, mid}, {right, mid}});
    }

    const Font saved = canvas.font();
    const Color ink = canvas.pen().color;
    // Text a unit high (points are three quarters of pixels at 96 dots per inch), but never below
    // 6 points, the smallest that still reads in a small box.
    const int points = std::max(6, static_cast<int>(std::lround(f.unitY * 0.75)));
    const Font labelFont{"Arial", points, false, false, false, ink};
    const Font signFont{"Symbol", points, false, false, true, ink};
    const bool sign = gateBody(kind) == GateBody::Or;
    const std::string signText = "\xB3";
    const std::string label = rectangularLabel(gateBody(kind));

    canvas.setFont(signFont);
    const int signWidth = sign ? canvas.textWidth(signText) : 0;
    canvas.setFont(labelFont);
    const int labelWidth = canvas.textWidth(label);
    const int textTop = f.y(kGateMiddle) - canvas.textHeight(label) / 2;
    int x = (left + right + 1 - signWidth - labelWidth) / 2;
    if (sign) {
        canvas.setFont(signFont);
        canvas.text({x, textTop}, signText);
        x += signWidth;
        canvas.setFont(labelFont);
    }
    canvas.text({x, textTop}, label);
    canvas.setFont(saved);
}

}  // namespace

void drawGate(Canvas& canvas, GateKind kind, const GateFrame& frame, GateStyle style,
              const GateMetrics& metrics) {
    if (style == GateStyle::Rectangular)
        drawRectangular(canvas, kind, frame, metrics);
    else
        drawDistinctive(canvas, kind, frame, metrics);
}

void drawRailInverter(Canvas& canvas, const GateFrame& f) {
    const int y = f.top;
    const int h = f.unitY;
    canvas.polygon({{f.x(-0.4), y}, {f.x(0.4), y}, {f.x(0), y + h}, {f.x(-0.4), y}});
    canvas.ellipse({f.x(-0.24), y + h, f.x(0.26), y + h * 3 / 2});
}

}  // namespace corvessa

#include "lintrove/model/schematics.h"

#include "common/model/gate_symbols.h"
#include "lintrove/model/catalogue.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace lintrove {

using corvessa::Brush;
using corvessa::Canvas;
using corvessa::Color;
using corvessa::Font;
using corvessa::GateFrame;
using corvessa::GateKind;
using corvessa::Pen;
using corvessa::PenStyle;
using corvessa::Point;
namespace colors = corvessa::colors;

namespace {

constexpr const char* kPrefixes[4] = {"ds", "as", "bs", "cs"};
constexpr int kPrefixScales[4] = {5, 7, 9, 11};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The part of a picture name after the prefix, for a chip name.
std::string pictureStem(const std::string& chipName) {
    if (chipName == "311" || chipName == "555") return chipName;
    return chipName.size() > 2 ? chipName.substr(2) : std::string();
}

struct PictureRef {
    const CatalogueChip* chip = nullptr;
    int scale = 0;
};

std::optional<PictureRef> findPicture(const std::string& name) {
    const std::string wanted = lower(name);
    if (wanted.size() < 3) return std::nullopt;
    for (int i = 0; i < 4; ++i) {
        if (wanted.compare(0, 2, kPrefixes[i]) != 0) continue;
        for (const CatalogueChip& c : chipCatalogue())
            if (lower(pictureStem(c.name)) == wanted.substr(2)) return PictureRef{&c, kPrefixScales[i]};
    }
    return std::nullopt;
}

// A canvas that draws onto another mirrored about the vertical line through x = axis2 / 2, so
// that the gate symbols, which face right, can face left.
class MirrorCanvas : public Canvas {
public:
    MirrorCanvas(Canvas& target, int axis2) : t_(target), m_(axis2) {}
    void setPen(const Pen& p) override { t_.setPen(p); }
    void setBrush(const Brush& b) override { t_.setBrush(b); }
    void setFont(const Font& f) override { t_.setFont(f); }
    Pen pen() const override { return t_.pen(); }
    Brush brush() const override { return t_.brush(); }
    Font font() const override { return t_.font(); }
    void line(Point a, Point b) override { t_.line(flip(a), flip(b)); }
    void polyline(const std::vector<Point>& pts) override { t_.polyline(flip(pts)); }
    void polygon(const std::vector<Point>& pts) override { t_.polygon(flip(pts)); }
    void rectangle(const Rect& r) override { t_.rectangle(flip(r)); }
    void fillRect(const Rect& r, Color c) override { t_.fillRect(flip(r), c); }
    void ellipse(const Rect& r) override { t_.ellipse(flip(r)); }
    // A mirror turns a counter-clockwise arc round: it runs from the mirrored end to the
    // mirrored start.
    void arc(const Rect& r, Point start, Point end) override { t_.arc(flip(r), flip(end), flip(start)); }
    void text(Point p, const std::string& bytes) override {
        t_.text({m_ - p.x - t_.textWidth(bytes), p.y}, bytes);
    }
    int textWidth(const std::string& bytes) const override { return t_.textWidth(bytes); }
    int textHeight(const std::string& bytes) const override { return t_.textHeight(bytes); }
    void setClip(const Rect& r) override { t_.setClip(flip(r)); }
    void clearClip() override { t_.clearClip(); }

private:
    Point flip(Point p) const { return {m_ - p.x, p.y}; }
    std::vector<Point> flip(const std::vector<Point>& pts) const {
        std::vector<Point> out;
        for (const Point& p : pts) out.push_back(flip(p));
        return out;
    }
    Rect flip(const Rect& r) const { return {m_ - r.right + 1, r.top, m_ - r.left + 1, r.bottom}; }
    Canvas& t_;
    int m_;
};

// Drawing in grid units from the body's top-left corner.
struct Sketch {
    Canvas& c;
    Point origin;
    int s = 7;
    double width = 15;  // the body's width in grid units

    int x(double gx) const { return origin.x + static_cast<int>(std::lround(gx * s)); }
    int y(double gy) const { return origin.y + static_cast<int>(std::lround(gy * s)); }
    Point at(double gx, double gy) const { return {x(gx), y(gy)}; }
    void path(const std::vector<std::pair<double, double>>& pts) const {
        std::vector<Point> out;
        for (auto [gx, gy] : pts) out.push_back(at(gx, gy));
        c.polyline(out);
    }
    // The mirror axis (doubled) of the body, for MirrorCanvas.
    int axis2() const { return 2 * origin.x + static_cast<int>(std::lround(width * s)); }
};

// Labels are drawn from a scale up where they can be read.
bool labelsShown(int s) {
    return s >= 7;
}

Font labelFont(int s) {
    Font f;
    f.family = "Arial";
    f.pointSize = std::max(5, s * 3 / 5);
    f.color = colors::Navy;
    return f;
}

// A label centred on x (pixels), its top or bottom at y; "~" in front draws a bar over it.
void label(Canvas& c, const std::string& name, int x, int y, bool fromTop) {
    const bool bar = !name.empty() && name[0] == '~';
    const std::string text = bar ? name.substr(1) : name;
    const int w = c.textWidth(text);
    const int h = c.textHeight(text);
    const int top = fromTop ? y : y - h;
    c.text({x - w / 2, top}, text);
    if (bar) c.line({x - w / 2, top + 1}, {x - w / 2 + w, top + 1});
}

double pinCol(int slot) {
    return 2.0 * slot - 0.5;
}

struct PinPlace {
    double col = 0;
    bool top = false;
};

PinPlace placeOf(int pinPairs, int pin) {
    const bool top = pin > pinPairs;
    const int slot = top ? 2 * pinPairs + 1 - pin : pin;
    return {pinCol(slot), top};
}

// ---- gates

// Where a gate sits: the band of rows its box takes.
enum class Band { Bottom, Top, Full };

// The symbol's box, and the span its inputs spread over: wider than the box for a gate of many
// inputs, whose flat back is drawn on to reach them.
struct GateBox {
    double top = 0;
    double height = 0;
    double spanTop = 0;
    double spanHeight = 0;
};

GateBox boxOf(Band band, GateKind kind) {
    const double h = kind == GateKind::Not ? 1.3 : 1.8;
    switch (band) {
        case Band::Top:
            return {3.5 - h, h, 3.5 - h, h};
        case Band::Bottom:
            return {4.5, h, 4.5, h};
        case Band::Full:
            break;
    }
    return {4.0 - h / 2, h, 1.2, 5.6};
}

struct RoutedInput {
    double col = 0;
    bool top = false;
    bool detour = false;
    double lane = 0;
    double climb = 0;
    double y = 0;  // where it enters the gate
};

struct GateLayout {
    double ix = 0;   // the input side
    double g = 0.9;  // the symbol's width unit in grid units
    std::vector<RoutedInput> inputs;
};

constexpr double kLaneGap = 0.25;

// Lays out a gate that faces right: its input side ix, the detours of the inputs that lie on or
// right of it (they run along a lane beside the gate and climb to their input just left of it),
// and the order of the inputs down the input side that keeps the lines from crossing.
std::optional<GateLayout> layoutAt(double ix, const std::vector<PinPlace>& ins, const GateBox& box) {
    GateLayout l;
    l.ix = ix;
    std::vector<RoutedInput> topDirect, topDetour, botDirect, botDetour;
    double maxDirect = -std::numeric_limits<double>::infinity();
    for (const PinPlace& p : ins) {
        RoutedInput r{p.col, p.top, p.col > ix - 0.15};
        if (!r.detour) maxDirect = std::max(maxDirect, p.col);
        (p.top ? (r.detour ? topDetour : topDirect) : (r.detour ? botDetour : botDirect)).push_back(r);
    }
    const std::size_t most = std::max(topDetour.size(), botDetour.size());
    if (ix - kLaneGap * static_cast<double>(most) - 0.1 < maxDirect + kLaneGap) return std::nullopt;
    auto byCol = [](const RoutedInput& a, const RoutedInput& b) { return a.col < b.col; };
    for (auto* v : {&topDirect, &topDetour, &botDirect, &botDetour}) std::sort(v->begin(), v->end(), byCol);
    auto lanes = [&](std::vector<RoutedInput>& detours, bool top) {
        const std::size_t nd = detours.size();
        for (std::size_t i = 0; i < nd; ++i) {
            const double step = kLaneGap * static_cast<double>(nd - i);
            detours[i].climb = ix - step;
            const double away = 0.35 + kLaneGap * static_cast<double>(nd - 1 - i);
            detours[i].lane = top ? box.spanTop - away : box.spanTop + box.spanHeight + away;
        }
    };
    lanes(topDetour, true);
    lanes(botDetour, false);
    // Down the input side: the top group from its detours to its direct inputs, then the bottom
    // group from its direct inputs to its detours.
    std::vector<RoutedInput> order;
    for (auto it = topDetour.rbegin(); it != topDetour.rend(); ++it) order.push_back(*it);
    for (auto it = topDirect.rbegin(); it != topDirect.rend(); ++it) order.push_back(*it);
    for (const auto& r : botDirect) order.push_back(r);
    for (const auto& r : botDetour) order.push_back(r);
    const double m = static_cast<double>(order.size());
    for (std::size_t j = 0; j < order.size(); ++j)
        order[j].y = box.spanTop + (static_cast<double>(j) + 0.5) * box.spanHeight / m;
    l.inputs = std::move(order);
    return l;
}

// Chooses the input side: the fewest detours, and a symbol wide enough to read; the symbol keeps
// clear of the columns where other gates' lines cross its band.
std::optional<GateLayout> layoutGate(GateKind kind, const std::vector<PinPlace>& ins, PinPlace out,
                                     const GateBox& box, const std::vector<double>& keepClear) {
    const double reach = corvessa::outputOffset(kind);
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (const PinPlace& p : ins) {
        lo = std::min(lo, p.col);
        hi = std::max(hi, p.col);
    }
    std::optional<GateLayout> best;
    double bestCost = std::numeric_limits<double>::infinity();
    for (double ix = lo + 0.3; ix <= hi + 0.6 && ix < out.col - 0.5; ix += 0.05) {
        auto l = layoutAt(ix, ins, box);
        if (!l) continue;
        std::size_t detours = 0;
        for (const auto& r : l->inputs) detours += r.detour ? 1 : 0;
        if (ins.size() == 1 && detours > 0) continue;
        l->g = std::min(0.9, (out.col - ix - 0.1) / reach);
        if (l->g < 0.4) continue;
        const double right = ix + l->g * reach;
        if (std::any_of(keepClear.begin(), keepClear.end(),
                        [&](double col) { return col > ix - 0.3 && col < right + 0.3; }))
            continue;
        const double cost = static_cast<double>(detours) + 2.5 * (0.9 - l->g);
        if (cost < bestCost - 1e-9) {
            bestCost = cost;
            best = l;
        }
    }
    return best;
}

// The Schmitt trigger's mark inside an inverter: a small hysteresis loop.
void drawHysteresis(const Sketch& k, double cx, double cy, double size) {
    const double w = size;
    const double h = size * 0.6;
    k.path({{cx - w, cy + h}, {cx + w * 0.4, cy + h}, {cx + w * 0.4, cy - h}, {cx + w, cy - h}});
    k.path({{cx - w, cy + h}, {cx - w * 0.4, cy + h}, {cx - w * 0.4, cy - h}, {cx + w, cy - h}});
}

// Draws one gate and its lines to its pins. The gate faces its output pin: right when the output
// lies right of its inputs, else left (drawn mirrored).
void drawGateUnit(Canvas& canvas, const Sketch& sk, const GateUnit& unit, int pinPairs, Band band,
                  std::vector<double> keepClear) {
    std::vector<PinPlace> ins;
    for (int p : unit.inputs) ins.push_back(placeOf(pinPairs, p));
    PinPlace out = placeOf(pinPairs, unit.output);
    double lo = std::numeric_limits<double>::infinity();
    for (const PinPlace& p : ins) lo = std::min(lo, p.col);
    const bool mirrored = out.col < lo;
    MirrorCanvas mirror(canvas, sk.axis2());
    Canvas& c = mirrored ? static_cast<Canvas&>(mirror) : canvas;
    if (mirrored) {
        for (PinPlace& p : ins) p.col = sk.width - p.col;
        out.col = sk.width - out.col;
        for (double& col : keepClear) col = sk.width - col;
    }
    const GateBox box = boxOf(band, unit.kind);
    auto layout = layoutGate(unit.kind, ins, out, box, keepClear);
    if (!layout) layout = layoutGate(unit.kind, ins, out, box, {});
    if (!layout) return;
    const Sketch k{c, sk.origin, sk.s, sk.width};

    c.setPen({colors::Navy, 1, PenStyle::Solid});
    c.setBrush({colors::White, true});
    const int s = sk.s;
    GateFrame frame;
    frame.unitX = std::max(1, static_cast<int>(std::lround(layout->g * s)));
    frame.originX = static_cast<double>(k.x(layout->ix)) / frame.unitX;
    frame.top = k.y(box.top);
    frame.unitY = std::max(1, static_cast<int>(std::lround(box.height * s / 2)));

    const int inX = frame.x(0);
    for (const RoutedInput& r : layout->inputs) {
        const double edge = r.top ? 0.0 : 8.0;
        const int iy = k.y(r.y);
        if (!r.detour) {
            c.polyline({k.at(r.col, edge), {k.x(r.col), iy}, {inX, iy}});
        } else {
            c.polyline({k.at(r.col, edge),
                        k.at(r.col, r.lane),
                        k.at(r.climb, r.lane),
                        {k.x(r.climb), iy},
                        {inX, iy}});
        }
    }
    const Point o = corvessa::gateOutputPoint(unit.kind, frame);
    const int edgeY = k.y(out.top ? 0.0 : 8.0);
    if (k.x(out.col) >= o.x) {
        c.polyline({o, {k.x(out.col), o.y}, {k.x(out.col), edgeY}});
    } else {
        const int far = out.top ? k.y(box.spanTop + box.spanHeight + 0.3) : k.y(box.spanTop - 0.3);
        const int side = o.x + std::max(2, s / 3);
        c.polyline({o, {side, o.y}, {side, far}, {k.x(out.col), far}, {k.x(out.col), edgeY}});
    }
    if (box.spanHeight > box.height) {
        // The flat back drawn on, to meet every input.
        const auto& ins2 = layout->inputs;
        c.line({inX, k.y(ins2.front().y)}, {inX, k.y(ins2.back().y)});
    }
    corvessa::drawGate(c, unit.kind, frame);
    if (unit.schmitt) {
        c.setPen({colors::Navy, 1, PenStyle::Solid});
        drawHysteresis(k, layout->ix + 0.9 * layout->g, box.top + box.height / 2, 0.3 * layout->g);
    }
}

// Which band each gate of a chip takes: all its pins on one edge put it beside that edge, pins on
// both edges beside its output's edge, and gates of five or more inputs take the whole height.
Band bandOf(const GateUnit& unit, int pinPairs) {
    if (unit.inputs.size() >= 5 && pinPairs > 0) {
        // Two wide gates share the height between them.
        return Band::Full;
    }
    bool anyTop = false, anyBottom = false;
    for (int p : unit.inputs) (p > pinPairs ? anyTop : anyBottom) = true;
    const bool outTop = unit.output > pinPairs;
    if (anyTop && !anyBottom) return Band::Top;
    if (anyBottom && !anyTop) return Band::Bottom;
    return outTop ? Band::Top : Band::Bottom;
}

void drawGateChip(const Sketch& sk, const CatalogueChip& chip) {
    const bool twoWide = chip.gates.size() == 2 && chip.gates[0].inputs.size() >= 5;
    std::vector<Band> bands;
    for (std::size_t i = 0; i < chip.gates.size(); ++i)
        bands.push_back(twoWide ? (i == 0 ? Band::Bottom : Band::Top) : bandOf(chip.gates[i], chip.pinPairs));
    for (std::size_t i = 0; i < chip.gates.size(); ++i) {
        // The lines of the other band's gates that run through this band to this band's edge.
        std::vector<double> keepClear;
        for (std::size_t j = 0; j < chip.gates.size(); ++j) {
            if (j == i || bands[j] == bands[i] || bands[i] == Band::Full || bands[j] == Band::Full) continue;
            std::vector<int> pins = chip.gates[j].inputs;
            pins.push_back(chip.gates[j].output);
            for (int p : pins) {
                const PinPlace place = placeOf(chip.pinPairs, p);
                if (place.top == (bands[i] == Band::Top)) keepClear.push_back(place.col);
            }
        }
        drawGateUnit(sk.c, sk, chip.gates[i], chip.pinPairs, bands[i], keepClear);
    }
}

// ---- function blocks

// A block of the pin-out drawing: a box with a title; the listed pins are wired to its nearer
// side and labelled inside it.
struct Block {
    double left, top, right, bottom;
    std::string title;
    std::vector<int> pins;
};

void drawBlock(const Sketch& k, const CatalogueChip& chip, const Block& b) {
    Canvas& c = k.c;
    c.setPen({colors::Navy, 1, PenStyle::Solid});
    c.setBrush({colors::White, false});
    for (int pin : b.pins) {
        const PinPlace p = placeOf(chip.pinPairs, pin);
        k.path({{p.col, p.top ? 0.0 : 8.0}, {p.col, p.top ? b.top : b.bottom}});
    }
    c.rectangle({k.x(b.left), k.y(b.top), k.x(b.right) + 1, k.y(b.bottom) + 1});
    if (!labelsShown(k.s)) return;
    c.setFont(labelFont(k.s));
    for (int pin : b.pins) {
        const PinPlace p = placeOf(chip.pinPairs, pin);
        label(c, pinName(chip, pin), k.x(p.col), p.top ? k.y(b.top) + 2 : k.y(b.bottom) - 1, p.top);
    }
    if (b.bottom - b.top < 4) return;
    Font title = labelFont(k.s);
    title.pointSize = std::max(6, k.s);
    title.bold = true;
    c.setFont(title);
    label(c, b.title, (k.x(b.left) + k.x(b.right)) / 2, k.y((b.top + b.bottom) / 2) - c.textHeight("X") / 2,
          true);
}

std::vector<int> pinsExcept(const CatalogueChip& chip, std::vector<int> left_out) {
    std::vector<int> out;
    for (int p = 1; p <= 2 * chip.pinPairs; ++p) {
        if (p == chip.vccPin || p == chip.gndPin) continue;
        if (std::find(left_out.begin(), left_out.end(), p) != left_out.end()) continue;
        out.push_back(p);
    }
    return out;
}

void drawComparator(const Sketch& k) {
    // LM311: the comparator points up from its inputs (pins 2 and 3) to its output (pin 7); the
    // output stage's emitter is pin 1, balance and strobe pins 5 and 6.
    Canvas& c = k.c;
    c.setPen({colors::Navy, 1, PenStyle::Solid});
    c.setBrush({colors::White, true});
    k.path({{3.5, 8}, {3.5, 5.6}});
    k.path({{5.5, 8}, {5.5, 5.6}});
    k.path({{1.5, 8}, {1.5, 4.4}, {3.2, 4.4}});
    k.path({{4.5, 2.4}, {4.5, 1.4}, {3.5, 1.4}, {3.5, 0}});
    k.path({{5.5, 0}, {5.5, 3.7}});
    k.path({{7.5, 0}, {7.5, 4.8}, {6.2, 4.8}});
    c.polygon({k.at(2.3, 5.6), k.at(6.7, 5.6), k.at(4.5, 2.4)});
    if (!labelsShown(k.s)) return;
    Font f = labelFont(k.s);
    f.bold = true;
    c.setFont(f);
    label(c, "+", k.x(3.5), k.y(5.5), false);
    label(c, "-", k.x(5.5), k.y(5.5), false);
}

void drawBlockChip(const Sketch& k, const CatalogueChip& chip) {
    const double w = k.width;
    const std::string& n = chip.name;
    if (n == "311") {
        drawComparator(k);
        return;
    }
    if (n == "7473") {
        drawBlock(k, chip, {0.7, 1.6, 6.3, 6.4, "JK", {1, 2, 3, 12, 13, 14}});
        drawBlock(k, chip, {8.7, 1.6, 14.3, 6.4, "JK", {5, 6, 7, 8, 9, 10}});
        return;
    }
    if (n == "74112") {
        drawBlock(k, chip, {0.7, 4.3, 12.3, 6.6, "JK", {1, 2, 3, 4, 5, 6}});
        drawBlock(k, chip, {4.7, 1.4, 16.3, 3.7, "JK", {9, 10, 11, 12, 13}});
        // The clear of the first and the inverted output of the second pass the other block.
        Canvas& c = k.c;
        c.setPen({colors::Navy, 1, PenStyle::Solid});
        k.path({{3.5, 0}, {3.5, 4.3}});
        k.path({{13.5, 8}, {13.5, 3.7}});
        if (labelsShown(k.s)) {
            c.setFont(labelFont(k.s));
            label(c, pinName(chip, 15), k.x(3.5), k.y(4.3) + 2, true);
            label(c, pinName(chip, 7), k.x(13.5), k.y(3.7) - 1, false);
        }
        return;
    }
    std::string title;
    if (n == "7442") title = "BCD/DEC";
    if (n == "7447") title = "BCD/7SEG";
    if (n == "74151" || n == "74251") title = "MUX 8:1";
    if (n == "74190") title = "CTR DIV10";
    if (n == "74191") title = "CTR DIV16";
    if (n == "74194") title = "SRG4";
    if (n == "555") title = "TIMER";
    drawBlock(k, chip, {0.7, 1.6, w - 0.7, 6.4, title, pinsExcept(chip, {})});
}

void drawChipPicture(Canvas& c, const CatalogueChip& chip, int s, Point topLeft) {
    const double w = 2.0 * chip.pinPairs + 1;
    const Sketch k{c, topLeft, s, w};
    c.fillRect({topLeft.x, topLeft.y, k.x(w) + 1, k.y(8) + 1}, colors::White);
    if (!chip.gates.empty())
        drawGateChip(k, chip);
    else
        drawBlockChip(k, chip);
}

}  // namespace

std::string internalPictureName(const std::string& chipName, int scale) {
    for (int i = 0; i < 4; ++i) {
        if (kPrefixScales[i] != scale) continue;
        const std::string stem = pictureStem(chipName);
        return stem.empty() ? std::string() : kPrefixes[i] + stem;
    }
    return {};
}

std::vector<std::string> schematicPictureNames() {
    std::vector<std::string> names;
    for (const CatalogueChip& c : chipCatalogue())
        for (const char* prefix : kPrefixes) names.push_back(prefix + pictureStem(c.name));
    return names;
}

bool schematicPictureExists(const std::string& name) {
    return findPicture(name).has_value();
}

corvessa::Point schematicPictureSize(const std::string& name) {
    const auto ref = findPicture(name);
    if (!ref) return {};
    return {(2 * ref->chip->pinPairs + 1) * ref->scale + 1, 8 * ref->scale + 1};
}

bool drawSchematicPicture(Canvas& canvas, const std::string& name, Point topLeft) {
    const auto ref = findPicture(name);
    if (!ref) return false;
    drawChipPicture(canvas, *ref->chip, ref->scale, topLeft);
    return true;
}

void drawPreviewPicture(Canvas& c, const std::string& previewName, int width, int height) {
    c.fillRect({0, 0, width, height}, colors::White);
    const CatalogueChip* chip = nullptr;
    for (const CatalogueChip& entry : chipCatalogue())
        if (entry.preview == previewName) chip = &entry;
    const int pairs = chip ? chip->pinPairs : kUserDefaultPins / 2;
    // The chip with a row of pin numbers above and below: 2n + 3 by 14 grid units.
    int s = 11;
    while (s > 5 && ((2 * pairs + 3) * s > width || 14 * s > height)) s -= 2;
    const int bodyW = (2 * pairs + 1) * s;
    const Point body{(width - bodyW) / 2, (height - 8 * s) / 2};
    if (chip) drawChipPicture(c, *chip, s, body);

    c.setPen({colors::Blue, 2, PenStyle::Solid});
    c.setBrush({colors::White, false});
    c.rectangle({body.x, body.y, body.x + bodyW + 1, body.y + 8 * s + 1});
    Font numbers;
    numbers.family = "Arial";
    numbers.pointSize = std::max(6, s * 3 / 4);
    c.setFont(numbers);
    for (int k = 1; k <= pairs; ++k) {
        const int left = body.x + (2 * k - 1) * s;
        c.setPen({colors::Black, 1, PenStyle::Solid});
        c.setBrush({colors::White, true});
        c.rectangle({left, body.y - s, left + s + 1, body.y + 1});
        c.rectangle({left, body.y + 8 * s, left + s + 1, body.y + 9 * s + 1});
        const std::string bottom = std::to_string(k);
        const std::string top = std::to_string(2 * pairs + 1 - k);
        const int mid = left + s / 2;
        c.text({mid - c.textWidth(bottom) / 2, body.y + 9 * s + 2}, bottom);
        c.text({mid - c.textWidth(top) / 2, body.y - s - 2 - c.textHeight(top)}, top);
    }
    if (!chip) {
        Font big;
        big.pointSize = 3 * s;
        big.bold = true;
        big.color = colors::Navy;
        c.setFont(big);
        c.text({body.x + (bodyW - c.textWidth("?")) / 2, body.y + 4 * s - c.textHeight("?") / 2}, "?");
    }
}

}  // namespace lintrove

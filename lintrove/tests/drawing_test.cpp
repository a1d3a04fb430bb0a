// The diagram drawing at its coordinates: supply lines, chip bodies and names, terminals, joiners,
// components and texts, rails, the internal schematics, and the copy picture's size.

#include "common/model/recording_canvas.h"
#include "lintrove/model/diagram_drawing.h"
#include "lintrove/model/lintrove_settings.h"
#include "lintrove_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace lintrove {
namespace {

using corvessa::DrawOp;
using corvessa::Point;
using corvessa::RecordingCanvas;
namespace colors = corvessa::colors;
using testing::fine;

constexpr int G = kFine;

DrawOptions options(int scale, bool internal = false) {
    DrawOptions o;
    o.view.scale = scale;
    o.width = 600;
    o.height = 400;
    o.internal = internal;
    return o;
}

std::vector<DrawOp> polylinesIn(const RecordingCanvas& c, corvessa::Color color) {
    std::vector<DrawOp> out;
    for (const DrawOp& op : c.ofKind(DrawOp::Kind::Polyline))
        if (op.pen.color == color) out.push_back(op);
    return out;
}

// A chip as the editor places it at "Normal" on grid column 8 (pixel 59), the chip row 14.
WireChip placedChip(const std::string& name, int pairs, int vcc, int gnd) {
    return {8 * G + 3 * (G / 7), 14 * G, pairs, vcc, gnd, name};
}

TEST(WireDrawing, A7473TakesItsSupplyLinesAroundTheBody) {
    Diagram d;
    d.chips.push_back(placedChip("7473", 7, 4, 11));
    RecordingCanvas c;
    drawDiagram(c, d, options(7));
    const auto vcc = polylinesIn(c, colors::Fuchsia);
    ASSERT_EQ(vcc.size(), 1u);
    // Pin 4 (bottom edge, column 111): down 2 units below the body, left to 1.5 units left of the
    // body, up to the +5 V rail on row 1.
    EXPECT_EQ(vcc[0].points, (std::vector<Point>{{111, 161}, {111, 168}, {48, 168}, {48, 7}}));
    const auto gnd = polylinesIn(c, colors::Maroon);
    ASSERT_EQ(gnd.size(), 1u);
    // Pin 11 (top edge, the same column): up 1 unit above its square, right to 1.5 units beyond
    // the body, down to the ground rail on row 35.
    EXPECT_EQ(gnd[0].points, (std::vector<Point>{{111, 91}, {111, 84}, {174, 84}, {174, 245}}));
}

TEST(WireDrawing, A7400TakesItsSupplyLinesStraight) {
    Diagram d;
    d.chips.push_back(placedChip("7400", 7, 14, 7));
    RecordingCanvas c;
    drawDiagram(c, d, options(7));
    // Pin 14 (top, column 1) straight up; pin 7 (bottom, column 7) straight down.
    EXPECT_EQ(polylinesIn(c, colors::Fuchsia)[0].points, (std::vector<Point>{{69, 91}, {69, 7}}));
    EXPECT_EQ(polylinesIn(c, colors::Maroon)[0].points, (std::vector<Point>{{153, 161}, {153, 245}}));
    // The body: 15 by 8 grid units in blue, pen 2; fourteen white pin squares a unit wide.
    bool body = false;
    int squares = 0;
    for (const DrawOp& op : c.ofKind(DrawOp::Kind::Rectangle)) {
        if (op.pen.color == colors::Blue && op.pen.width == 2 && op.rect == corvessa::Rect{59, 98, 164, 154})
            body = true;
        if (op.pen.color == colors::Black && op.brush.solid && op.rect.width() == 7 && op.rect.height() == 7)
            ++squares;
    }
    EXPECT_TRUE(body);
    EXPECT_EQ(squares, 14);
}

TEST(WireDrawing, TheChipNameGivesWayToTheInternalSchematicExceptAtTiny) {
    Diagram d;
    d.chips.push_back(placedChip("7400", 7, 14, 7));
    d.chips.push_back({40 * G, 14 * G, 8, 16, 8, "74XXX"});
    for (int scale : kScales) {
        for (bool internal : {false, true}) {
            RecordingCanvas c;
            drawDiagram(c, d, options(scale, internal));
            SCOPED_TRACE(std::to_string(scale) + (internal ? " internal" : ""));
            const DrawOp* name = c.findText("7400");
            EXPECT_EQ(name != nullptr, !internal || scale == 3);
            if (name) {
                EXPECT_EQ(name->font.pointSize, 3 * scale);
            }
            // A user chip has no picture; its name stays.
            EXPECT_NE(c.findText("74XXX"), nullptr);
            // The picture's gates are drawn in navy inside the body.
            const int navyOps =
                static_cast<int>(std::count_if(c.ops().begin(), c.ops().end(), [](const DrawOp& op) {
                    return op.pen.color == colors::Navy && op.kind != DrawOp::Kind::Text;
                }));
            EXPECT_EQ(navyOps > 0, internal && scale != 3);
        }
    }
}

TEST(WireDrawing, TerminalsJoinersComponentsAndTexts) {
    Diagram d;
    d.terms.push_back(testing::terminal("CLK", 10 * G, 20 * G));
    for (int scale : kScales) {
        Diagram j;
        j.terms.push_back(makeJoiner(10 * G, 20 * G));
        RecordingCanvas c;
        drawDiagram(c, j, options(scale));
        const auto dots = c.ofKind(DrawOp::Kind::Ellipse);
        ASSERT_EQ(dots.size(), 1u);
        const int r = dots[0].rect.width() / 2;
        const std::map<int, int> radius{{3, 2}, {5, 3}, {7, 3}, {9, 4}, {11, 5}};
        EXPECT_EQ(r, radius.at(scale));
        EXPECT_EQ(dots[0].brush.color, colors::Green);
        EXPECT_EQ(c.ofKind(DrawOp::Kind::Text).size(), 2u);  // the rails' labels only
    }
    d.comps.push_back(testing::component(kResistor, kUp, 20 * G, 20 * G, "4k7"));
    d.texts.push_back({30 * G, 5 * G, kSymbolFont, "abc"});
    RecordingCanvas c;
    drawDiagram(c, d, options(9));
    // The terminal: a maroon ring of radius s, its name in bold at 2s + 2 points at its offset
    // (-31185, -165912) fine units: -9 and -48 pixels at "Large".
    const auto rings = c.ofKind(DrawOp::Kind::Ellipse);
    ASSERT_FALSE(rings.empty());
    EXPECT_EQ(rings[0].rect, (corvessa::Rect{81, 171, 100, 190}));
    EXPECT_EQ(rings[0].pen.color, colors::Maroon);
    const DrawOp* name = c.findText("CLK");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->points[0], (Point{81, 132}));
    EXPECT_TRUE(name->font.bold);
    EXPECT_EQ(name->font.pointSize, 20);
    // The component's value at (20, -20) tenths of a grid unit: 18 pixels right and up.
    const DrawOp* value = c.findText("4k7");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->points[0], (Point{198, 162}));
    EXPECT_EQ(value->font.pointSize, 14);
    const DrawOp* text = c.findText("abc");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->font.symbol);
    EXPECT_EQ(text->points[0], (Point{270, 45}));
}

TEST(WireDrawing, RailsRunAcrossTheWidthWithTheirLabels) {
    Diagram d;
    d.gndRow = 30;
    RecordingCanvas c;
    drawDiagram(c, d, options(5));
    EXPECT_TRUE(c.hasLine({0, 5}, {600, 5}));
    EXPECT_TRUE(c.hasLine({0, 150}, {600, 150}));
    ASSERT_NE(c.findText("+5V"), nullptr);
    const DrawOp* gnd = c.findText("GND");
    ASSERT_NE(gnd, nullptr);
    EXPECT_LT(gnd->points[0].y, 150);  // above its rail
    // The ground symbol's three shortening lines below the rail.
    std::vector<int> widths;
    for (const DrawOp& op : c.ofKind(DrawOp::Kind::Line))
        if (op.points[0].y == op.points[1].y && op.points[0].y > 150)
            widths.push_back(op.points[1].x - op.points[0].x);
    EXPECT_EQ(widths.size(), 3u);
    EXPECT_TRUE(std::is_sorted(widths.rbegin(), widths.rend()));
}

TEST(WireDrawing, GridLinesEveryGridUnit) {
    RecordingCanvas c;
    DrawOptions o = options(9);
    o.grid = true;
    drawDiagram(c, Diagram{}, o);
    EXPECT_TRUE(c.hasLine({9, 0}, {9, 400}));
    EXPECT_TRUE(c.hasLine({0, 27}, {600, 27}));
}

TEST(WireDrawing, ThePictureReachesFromTheOriginToTheLowestAndRightMostPoint) {
    RecordingCanvas metrics;
    Diagram d;
    const PictureSize empty = pictureSize(metrics, d, 7, false);
    EXPECT_GT(empty.height, 35 * 7);  // the ground rail and its symbol
    EXPECT_FALSE(canCopyPicture(d, empty.width, empty.height));
    d.terms.push_back(testing::terminal("A", 100 * G, 40 * G));
    const PictureSize one = pictureSize(metrics, d, 7, false);
    EXPECT_EQ(one.width, 708 + 2);   // the ring's right edge
    EXPECT_EQ(one.height, 288 + 2);  // the ring's bottom
    EXPECT_TRUE(canCopyPicture(d, one.width, one.height));
    EXPECT_FALSE(canPrintPicture(d, one.width, one.height));
    d.chips.push_back(placedChip("7400", 7, 14, 7));
    EXPECT_TRUE(canPrintPicture(d, one.width, one.height));
    EXPECT_FALSE(canPrintPicture(d, 9, 300));
}

TEST(WireDrawing, PrintPlacementTakesThreeQuartersOfThePage) {
    EXPECT_EQ(printPlacement(1000, 200, 100), (corvessa::Rect{120, 10, 880, 390}));
    EXPECT_EQ(printPlacement(4800, 700, 350), (corvessa::Rect{576, 10, 4224, 1834}));
}

TEST(WireDrawing, TheOverlayShowsSelectionFlashAndWireInProgress) {
    Diagram d = testing::sampleCircuit();
    Overlay o;
    o.selected = {ItemKind::Wire, 0};
    o.flash = {ItemKind::Chip, 1};
    o.wire = WireInProgress{{{10 * G, 10 * G}, {12 * G, 10 * G}}, {{12 * G, 12 * G}}};
    RecordingCanvas c;
    drawDiagram(c, d, options(7), o);
    bool selected = false, flashed = false, band = false;
    for (const DrawOp& op : c.ops()) {
        if (op.kind == DrawOp::Kind::Polyline && op.pen.color == colors::Red && op.pen.width == 3)
            selected = true;
        if (op.kind == DrawOp::Kind::Rectangle && op.pen.color == colors::Aqua && op.pen.width == 2)
            flashed = true;
        if (op.kind == DrawOp::Kind::Polyline && op.pen.style == corvessa::PenStyle::Dot &&
            op.points == std::vector<Point>{{84, 70}, {84, 84}})
            band = true;
    }
    EXPECT_TRUE(selected);
    EXPECT_TRUE(flashed);
    EXPECT_TRUE(band);
}

}  // namespace
}  // namespace lintrove

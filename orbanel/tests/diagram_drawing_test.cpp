#include "orbanel/model/diagram_drawing.h"
#include "common/model/recording_canvas.h"
#include "orbanel/model/diagram_editor.h"
#include "orbanel_test_util.h"

#include <gtest/gtest.h>

namespace orbanel {
namespace {

using testing::doubleClick;
using testing::down;
using testing::drag;
using testing::up;

using corvessa::DrawOp;
using corvessa::Point;
using corvessa::RecordingCanvas;
using corvessa::Rect;
namespace colors = corvessa::colors;

DiagramView unitTen() {
    DiagramView v;
    v.unit = 10;
    return v;
}

bool hasEllipse(const RecordingCanvas& c, const Rect& r, corvessa::Pen pen) {
    for (const auto& op : c.ofKind(DrawOp::Kind::Ellipse))
        if (op.rect == r && op.pen == pen) return true;
    return false;
}

bool hasPolygon(const RecordingCanvas& c, const std::vector<Point>& pts, corvessa::Color color) {
    for (const auto& op : c.ofKind(DrawOp::Kind::Polygon))
        if (op.points == pts && op.brush.color == color && op.brush.solid) return true;
    return false;
}

TEST(DiagramDrawing, GridUnitFollowsTheFont) {
    RecordingCanvas c;
    EXPECT_EQ(measureGridUnit(c, 14), 10);  // 19 pixels high
    EXPECT_EQ(measureGridUnit(c, 8), 6);    // 11 pixels high
}

TEST(DiagramDrawing, StatesLabelsAndMarks) {
    RecordingCanvas c;
    drawDiagram(c, testing::parityMachine(true), unitTen());
    EXPECT_TRUE(hasEllipse(c, {80, 115, 120, 145}, {colors::Red, 1}));
    // The final state's inner ellipse is inset by 14 div 4.
    EXPECT_TRUE(hasEllipse(c, {180, 115, 220, 145}, {colors::Red, 1}));
    EXPECT_TRUE(hasEllipse(c, {183, 118, 217, 142}, {colors::Red, 1}));
    // Start chevron; 7.25 and 8.75 units round half to even.
    const auto lines = c.ofKind(DrawOp::Kind::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{75, 122}, {80, 130}, {75, 138}}));
    const auto* name = c.findText("S0");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->points[0], (Point{90, 120}));  // bold: 10 pixels a character
    EXPECT_EQ(name->font.color, colors::Maroon);
    EXPECT_TRUE(name->font.bold);
    const auto* out = c.findText("E");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->points[0], (Point{96, 97}));
}

TEST(DiagramDrawing, LinksSelfLoopsAndTexts) {
    RecordingCanvas c;
    const Machine m = testing::parityMachine(true);
    drawDiagram(c, m, unitTen());
    // S0 -1-> S1 from the bottom of S0 to the bottom of S1, arrowhead turned 0.3 rad.
    EXPECT_TRUE(c.hasLine({100, 145}, {200, 145}));
    EXPECT_TRUE(hasPolygon(c, {{200, 145}, {190, 142}, {190, 148}}, colors::Navy));
    // S0's loop on the left, S1's on the right.
    const auto arcs = c.ofKind(DrawOp::Kind::Arc);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0].rect, (Rect{65, 118, 90, 142}));
    EXPECT_EQ(arcs[0].points, (std::vector<Point>{{86, 120}, {86, 140}}));
    EXPECT_EQ(arcs[0].pen.color, colors::Navy);
    EXPECT_TRUE(hasPolygon(c, {{85, 120}, {75, 123}, {75, 115}}, colors::Navy));
    EXPECT_EQ(arcs[1].rect, (Rect{210, 118, 235, 142}));
    EXPECT_EQ(arcs[1].points, (std::vector<Point>{{214, 140}, {214, 120}}));
    EXPECT_TRUE(hasPolygon(c, {{215, 120}, {225, 123}, {225, 115}}, colors::Navy));
    // Link texts at their offsets from the source centre; Moore links show no output.
    EXPECT_EQ(c.findText("1")->points[0], (Point{100, 130}));
    EXPECT_EQ(c.findText("1")->font.color, colors::Navy);
    EXPECT_EQ(c.findText("e"), nullptr);
}

TEST(DiagramDrawing, MealyLinkOutputUnderARule) {
    Machine m = testing::parityMachine(false);
    m.states[0].links[1].textX = 4;
    m.states[0].links[1].textY = -3;
    m.states[0].links[1].output = "odd";
    RecordingCanvas c;
    drawDiagram(c, m, unitTen());
    EXPECT_EQ(c.findText("E"), nullptr);  // no state outputs
    ASSERT_NE(c.findText("odd"), nullptr);
    EXPECT_EQ(c.findText("odd")->points[0], (Point{140, 120}));
    bool rule = false;
    for (const auto& op : c.ofKind(DrawOp::Kind::Line))
        rule =
            rule || (op.points == std::vector<Point>{{140, 119}, {170, 119}} && op.pen.color == colors::Red);
    EXPECT_TRUE(rule);
}

TEST(DiagramDrawing, OutlinePointsLieOnTheEllipse) {
    const DiagramView v = unitTen();
    const State s = testing::makeState("A", 10, 8);
    EXPECT_EQ(outlinePoint(v, s, 0, 1), (Point{100, 145}));
    EXPECT_EQ(outlinePoint(v, s, 0, -1), (Point{100, 115}));
    EXPECT_EQ(outlinePoint(v, s, 24, 1), (Point{120, 130}));
    EXPECT_EQ(outlinePoint(v, s, -12, -1), (Point{90, 117}));  // 15 * sqrt(0.75) = 12.99
    const OutlineSpot spot = outlineSpotFor(v, s, {300, 100});
    EXPECT_EQ(spot.offset, 24);
    EXPECT_EQ(spot.side, -1);
}

TEST(DiagramDrawing, GridColours) {
    RecordingCanvas c;
    drawGrid(c, unitTen(), 100, 120);
    const auto lines = c.ofKind(DrawOp::Kind::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].points[0], (Point{10, 0}));
    EXPECT_EQ(lines[0].pen.color, (corvessa::Color{255, 244, 240}));
    EXPECT_EQ(lines[4].points[0], (Point{50, 0}));
    EXPECT_EQ(lines[4].pen.color, (corvessa::Color{255, 224, 176}));
    EXPECT_EQ(lines[9].points[0], (Point{0, 65}));
}

TEST(DiagramDrawing, RunHighlightDrawsTheLastLinkFromItsOwnSource) {
    FsmDocument doc;
    DiagramEditor editor(doc);
    editor.view().unit = 10;
    testing::TempDir dir;
    ASSERT_EQ(doc.openFile(dir.write("p.FSM", writeFsmText(testing::parityMachine(true)))), "");
    doc.fsmString().setSymbols({{"0", '0'}, {"1", '0'}});
    ASSERT_TRUE(doc.startRun().shown);
    RecordingCanvas c;
    drawRunHighlight(c, doc.machine(), editor.view(), doc.run());
    EXPECT_TRUE(hasEllipse(c, {80, 115, 120, 145}, {colors::Red, 3}));
    ASSERT_EQ(c.ofKind(DrawOp::Kind::Arc).size(), 1u);  // S0's self-loop, taken on "0"
    EXPECT_EQ(c.ofKind(DrawOp::Kind::Arc)[0].pen, (corvessa::Pen{colors::Red, 3}));
    doc.stepRun();
    doc.stepRun();  // after the last symbol: S1 is current, the link taken left S0
    ASSERT_EQ(doc.run().currentState(), 1);
    c.clear();
    drawRunHighlight(c, doc.machine(), editor.view(), doc.run());
    EXPECT_TRUE(hasEllipse(c, {180, 115, 220, 145}, {colors::Red, 3}));
    EXPECT_TRUE(c.hasLine({100, 145}, {200, 145}));
    EXPECT_TRUE(hasPolygon(c, {{200, 145}, {190, 142}, {190, 148}}, colors::Red));
}

TEST(DiagramDrawing, CheckHighlights) {
    Machine m = testing::parityMachine(true);
    RecordingCanvas c;
    CheckDisplay okay{true, true, {}};
    drawCheckHighlight(c, m, unitTen(), okay);
    ASSERT_NE(c.findText("Initial Check Okay"), nullptr);
    EXPECT_EQ(c.findText("Initial Check Okay")->points[0], (Point{10, 60}));
    c.clear();
    m.appendLink(0, testing::makeLink("1", 0));
    CheckDisplay clash{true, false, checkMachine(m).clashes};
    drawCheckHighlight(c, m, unitTen(), clash);
    EXPECT_EQ(c.findText("Initial Check Okay"), nullptr);
    EXPECT_TRUE(hasEllipse(c, {80, 115, 120, 145}, {colors::Red, 3}));
    EXPECT_TRUE(c.hasLine({100, 145}, {200, 145}));
}

TEST(DiagramDrawing, ScrollMovesEverything) {
    DiagramView v = unitTen();
    v.scrollX = 3;
    v.scrollY = 2;
    RecordingCanvas c;
    drawDiagram(c, testing::parityMachine(true), v);
    EXPECT_TRUE(hasEllipse(c, {50, 95, 90, 125}, {colors::Red, 1}));
}

TEST(DiagramDrawing, PictureSizeAndOrigin) {
    Machine m = testing::parityMachine(true);
    EXPECT_EQ(diagramPictureSize(m, 10).width, 24 * 10 + 50);
    EXPECT_EQ(diagramPictureSize(m, 10).height, 7 * 10 + 50);
    m.states[1].outputX = 6;  // the label reaches further right
    EXPECT_EQ(diagramPictureSize(m, 10).width, 30 * 10 + 50);
    RecordingCanvas c;
    drawDiagramPicture(c, m, 14);
    EXPECT_TRUE(hasEllipse(c, {80, 65, 120, 95}, {colors::Red, 1}));  // scrolled to row 5
}

TEST(DiagramDrawing, WindowShowsSelectionAndDragFeedback) {
    FsmDocument doc;
    doc.newMachine(true);
    DiagramEditor editor(doc);
    editor.view().unit = 10;
    editor.setTool(Tool::PlaceState);
    editor.press(down({105, 135}));
    editor.acceptState({"A", "", false, false, kStartState});
    editor.setTool(Tool::Select);
    editor.press(down({105, 135}));
    RecordingCanvas c;
    drawDiagramWindow(c, doc, editor.overlay(), 400, 300);
    EXPECT_EQ(c.ops()[0].kind, DrawOp::Kind::FillRect);
    EXPECT_TRUE(hasEllipse(c, {80, 115, 120, 145}, {colors::Red, 3}));
    editor.setTool(Tool::Move);
    editor.press(down({105, 135}));
    editor.move(drag({205, 235}));
    c.clear();
    drawDiagramWindow(c, doc, editor.overlay(), 400, 300);
    bool outline = false;
    for (const auto& op : c.ofKind(DrawOp::Kind::Ellipse))
        outline = outline || (op.rect == Rect{185, 220, 225, 250} && !op.brush.solid);
    EXPECT_TRUE(outline);
}

}  // namespace
}  // namespace orbanel

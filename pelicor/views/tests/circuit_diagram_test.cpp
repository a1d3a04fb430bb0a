#include "pelicor/views/model/circuit_diagram.h"
#include "common/model/recording_canvas.h"
#include "pelicor/core/equation.h"

#include <gtest/gtest.h>

namespace pelicor {
namespace {

using corvessa::DrawOp;
using corvessa::Point;
using corvessa::RecordingCanvas;
namespace colors = corvessa::colors;

std::string postfixOf(const std::string& equation) {
    const EquationCheck check = checkEquation(equation, kDefaultEquationNames);
    EXPECT_TRUE(check.ok()) << equation << ": " << check.message;
    return check.postfix;
}

DiagramChecks checksWith(bool dups, bool nands, bool multi, bool nots) {
    return {dups, nands, multi, nots};
}
const DiagramChecks kAllOn{};

// The live gates as "AND1(B,A)" with gate inputs written "#n", then the output.
std::string describe(const DiagramNetwork& n) {
    static const char* names[] = {"", "OR", "AND", "XOR", "NOT", "NOR", "NAND", "XNOR"};
    std::string out;
    for (int i = 1; i <= static_cast<int>(n.gates.size()); ++i) {
        const DiagramGate& g = n.gate(i);
        if (!g.live()) continue;
        out += names[static_cast<int>(g.type)] + std::to_string(i) + "(";
        for (std::size_t k = 0; k < g.inputs.size(); ++k) {
            if (k) out += ",";
            out += isDiagramGate(g.inputs[k]) ? "#" + std::to_string(g.inputs[k])
                                              : std::string(1, static_cast<char>(g.inputs[k]));
        }
        out += ") ";
    }
    out += "out=";
    out += isDiagramGate(n.output) ? "#" + std::to_string(n.output)
                                   : std::string(1, static_cast<char>(n.output));
    return out;
}

struct NetworkCase {
    const char* equation;
    DiagramChecks checks;
    const char* network;
};

class DiagramNetworkTest : public ::testing::TestWithParam<NetworkCase> {};

TEST_P(DiagramNetworkTest, FromThePostfixForm) {
    const NetworkCase& k = GetParam();
    const DiagramNetwork n = buildDiagramNetwork(postfixOf(k.equation), k.checks);
    EXPECT_EQ(n.error, "");
    EXPECT_EQ(describe(n), k.network) << k.equation;
}

INSTANTIATE_TEST_SUITE_P(
    Equations, DiagramNetworkTest,
    ::testing::Values(
        // Two inputs: the top operand first; a gate before an input.
        NetworkCase{"A*B", kAllOn, "AND1(B,A) out=#1"},
        NetworkCase{"A+B*C", kAllOn, "AND1(C,B) OR2(#1,A) out=#2"},
        NetworkCase{"A@B", kAllOn, "XOR1(B,A) out=#1"},
        // Merging into the gate feeding the first input, and not without the check.
        NetworkCase{"A*B*C", kAllOn, "AND1(B,A,C) out=#1"},
        NetworkCase{"A*B*C", checksWith(true, true, false, true), "AND1(B,A) AND2(#1,C) out=#2"},
        // Only the first input is merged; the gate inputs then come first.
        NetworkCase{"(A+B)+(C+D)", kAllOn, "OR1(#2,B,A) OR2(D,C) out=#1"},
        NetworkCase{"A*B*(C+D)", kAllOn, "AND1(#2,B,A) OR2(D,C) out=#1"},
        // An inverted part over a gate becomes the inverting gate.
        NetworkCase{"[A*B]", kAllOn, "NAND1(B,A) out=#1"},
        NetworkCase{"[A*B]", checksWith(true, false, true, true), "AND1(B,A) NOT2(#1) out=#2"},
        NetworkCase{"[A+B]", kAllOn, "NOR1(B,A) out=#1"}, NetworkCase{"[A@B]", kAllOn, "XNOR1(B,A) out=#1"},
        NetworkCase{"[A*B*C]", kAllOn, "NAND1(B,A,C) out=#1"},
        NetworkCase{"[[A*B]]", kAllOn, "NAND1(B,A) NOT3(#1) out=#3"},
        // Equal gates become one.
        NetworkCase{"A*B + A*B", kAllOn, "AND1(B,A) OR3(#1,#1) out=#3"},
        NetworkCase{"A*B + A*B", checksWith(false, true, true, true),
                    "AND1(B,A) AND2(B,A) OR3(#1,#2) out=#3"},
        NetworkCase{"[A*B]+[A*B]", kAllOn, "NAND1(B,A) OR5(#1,#1) out=#5"},
        NetworkCase{"(A*B+C)*(A*B+C)", kAllOn, "AND1(B,A) OR2(#1,C) AND5(#2,#2) out=#5"},
        NetworkCase{"B*A + A*B", kAllOn, "AND1(A,B) AND2(B,A) OR3(#1,#2) out=#3"},
        // Complemented inputs from the complement rails, or through NOT gates.
        NetworkCase{"[A]", kAllOn, "out=a"},
        NetworkCase{"[A]", checksWith(true, true, true, false), "NOT1(A) out=#1"},
        NetworkCase{"[A]*B", kAllOn, "AND1(B,a) out=#1"}, NetworkCase{"[[A]]", kAllOn, "NOT1(a) out=#1"},
        NetworkCase{"A", kAllOn, "out=A"}));

TEST(DiagramNetwork, InvertedInputsRewriteThePostfixForm) {
    EXPECT_EQ(MakeInitalNot("A-B*C--+"), "aB*c-+");
    EXPECT_EQ(MakeInitalNot("AB*-"), "AB*-");
}

TEST(DiagramNetwork, AnInvalidPostfixFieldGivesNoNetwork) {
    const DiagramNetwork n = buildDiagramNetwork("T_o characters without middle Operator <AB>", kAllOn);
    EXPECT_EQ(n.output, 0);
    EXPECT_TRUE(n.gates.empty());
    EXPECT_EQ(n.error, "");
}

std::string andChain(int inputs) {
    std::string s = "A";
    for (int i = 1; i < inputs; ++i) s += std::string("*") + static_cast<char>('A' + i % 4);
    return s;
}

TEST(DiagramNetwork, SixteenInputsMergeSeventeenDoNot) {
    const DiagramNetwork sixteen = buildDiagramNetwork(postfixOf(andChain(16)), kAllOn);
    EXPECT_EQ(sixteen.error, "");
    EXPECT_EQ(sixteen.liveGates(), 1);
    EXPECT_EQ(sixteen.gate(1).inputs.size(), 16u);
    EXPECT_EQ(buildDiagramNetwork(postfixOf(andChain(17)), kAllOn).error,
              "Error - To many inputs to the gate.");
    // Without merging, seventeen inputs are sixteen two-input gates.
    const DiagramNetwork chain =
        buildDiagramNetwork(postfixOf(andChain(17)), checksWith(true, true, false, true));
    EXPECT_EQ(chain.error, "");
    EXPECT_EQ(chain.liveGates(), 16);
    EXPECT_EQ(chain.maxColumn, 16);
}

TEST(DiagramNetwork, MoreGatesThanADiagramHoldsIsAnError) {
    std::string equation = "A";
    for (int i = 0; i < 50; ++i) equation += "@B";
    EXPECT_EQ(buildDiagramNetwork(postfixOf(equation), kAllOn).error, kTooManyDiagramGates);
    equation.resize(equation.size() - 2);
    EXPECT_EQ(buildDiagramNetwork(postfixOf(equation), kAllOn).error, "");
}

// ---- Placement -----------------------------------------------------------------------------------

struct PlaceCase {
    const char* equation;
    DiagramChecks checks;
    const char* places;  // "gate:column,row" for each live gate
};

std::string places(const DiagramNetwork& n) {
    std::string out;
    for (int i = 1; i <= static_cast<int>(n.gates.size()); ++i)
        if (n.gate(i).live())
            out += (out.empty() ? "" : " ") + std::to_string(i) + ":" + std::to_string(n.gate(i).column) +
                   "," + std::to_string(n.gate(i).row);
    return out;
}

class DiagramPlacementTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(DiagramPlacementTest, ColumnsAndRows) {
    const PlaceCase& k = GetParam();
    const DiagramNetwork n = buildDiagramNetwork(postfixOf(k.equation), k.checks);
    EXPECT_EQ(places(n), k.places) << k.equation;
}

INSTANTIATE_TEST_SUITE_P(
    Equations, DiagramPlacementTest,
    ::testing::Values(
        // Input-only gates in column 1 keep an empty row between them; a gate of two gates sits at
        // the middle of their rows.
        PlaceCase{"A*B + C*D", kAllOn, "1:1,1 2:1,3 3:2,2"},
        // A gate with inputs too goes below its top feeding row, on a row it keeps free for the wires.
        PlaceCase{"A*B + C", kAllOn, "1:1,1 2:2,2"}, PlaceCase{"(A*B+C)*D", kAllOn, "1:1,1 2:2,2 3:3,3"},
        // The reserved row 2 keeps the next input-only gate off it; the last gate starts at the upper
        // of its two adjacent feeding rows.
        PlaceCase{"(A*B+C)*(C*D)", kAllOn, "1:1,1 2:2,2 3:1,3 4:3,2"},
        // One feeding gate: level with it, the next free cell down.
        PlaceCase{"[A*B]", checksWith(true, false, true, true), "1:1,1 2:2,1"},
        // The same gate feeding two inputs.
        PlaceCase{"A*B + A*B", kAllOn, "1:1,1 3:2,1"},
        PlaceCase{"[A*B]+A*B", checksWith(true, false, true, true), "1:1,1 2:2,1 4:3,1"},
        // Gates placed from the output: feeding gates first, first input first.
        PlaceCase{"A*B + C*D + A*C", checksWith(true, true, false, true), "1:1,1 2:1,3 3:2,2 4:1,5 5:3,3"}));

// ---- Geometry ------------------------------------------------------------------------------------

TEST(DiagramGeometry, RailsInputPointsAndChannels) {
    const int u = 10;
    EXPECT_EQ(diagramRailX('D', u), 10);
    EXPECT_EQ(diagramRailX('A', u), 70);
    EXPECT_EQ(diagramRailX('d', u), 20);
    EXPECT_EQ(diagramRailX('a', u), 80);
    const int one[] = {10};
    const int two[] = {6, 14};
    const int three[] = {5, 10, 15};
    const int four[] = {4, 9, 14, 19};
    const int seven[] = {4, 8, 12, 16, 20, 20, 20};
    EXPECT_EQ(diagramInputOffset(1, 1, u), one[0]);
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(diagramInputOffset(k, 2, u), two[k - 1]);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(diagramInputOffset(k, 3, u), three[k - 1]);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(diagramInputOffset(k, 4, u), four[k - 1]);
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(diagramInputOffset(k, 7, u), seven[k - 1]);
    // Channels: 2 units left for one input and five or more; k units for the k-th of two; three and
    // four inputs staggered within the last two units, the top input nearest the gate.
    EXPECT_EQ(diagramChannelX(200, 1, 1, u), 180);
    EXPECT_EQ(diagramChannelX(200, 1, 2, u), 190);
    EXPECT_EQ(diagramChannelX(200, 2, 2, u), 180);
    EXPECT_EQ(diagramChannelX(200, 1, 3, u), 192);
    EXPECT_EQ(diagramChannelX(200, 3, 3, u), 180);
    EXPECT_EQ(diagramChannelX(200, 1, 4, u), 195);
    EXPECT_EQ(diagramChannelX(200, 4, 4, u), 180);
    EXPECT_EQ(diagramChannelX(200, 6, 7, u), 180);
}

TEST(DiagramGeometry, WiresOfAnAndIntoAnOr) {
    // A*B + C with U = 8: the AND at column 1, row 1 (input side 88, top 32); the OR at column 2,
    // row 2 (input side 144, top 48, middle 56).
    const DiagramGeometry g = layoutDiagram(buildDiagramNetwork(postfixOf("A*B + C"), kAllOn), 8);
    ASSERT_EQ(g.gates.size(), 2u);
    EXPECT_EQ(g.gates[0].inputX, 88);
    EXPECT_EQ(g.gates[0].top, 32);
    EXPECT_EQ(g.gates[0].output, (Point{109, 40}));  // 2.6 units right, on the middle line
    EXPECT_EQ(g.gates[1].inputX, 144);
    ASSERT_EQ(g.wires.size(), 4u);
    // B and A from their true rails (x 40 and 56) at 0.6 and 1.4 units below the top, through
    // channels one and two units left of the gate.
    EXPECT_TRUE(g.wires[0].fromRail);
    EXPECT_EQ(g.wires[0].points, (std::vector<Point>{{40, 37}, {80, 37}, {88, 37}}));
    EXPECT_EQ(g.wires[1].points, (std::vector<Point>{{56, 43}, {72, 43}, {88, 43}}));
    // The AND's output to the OR's first input, ending 3 pixels into the OR's curved back; C from its
    // rail (x 24) below the AND's band, so unmoved.
    EXPECT_FALSE(g.wires[2].fromRail);
    EXPECT_EQ(g.wires[2].points, (std::vector<Point>{{109, 40}, {136, 40}, {136, 53}, {147, 53}}));
    EXPECT_EQ(g.wires[3].points, (std::vector<Point>{{24, 59}, {128, 59}, {147, 59}}));
    EXPECT_EQ(g.outputFrom, (Point{165, 56}));
    EXPECT_EQ(g.outputTo, (Point{215, 56}));
}

TEST(DiagramGeometry, ARailWireIsMovedBelowAGateItWouldCross) {
    // A*B + C + D + A merges into OR(AND, C, D, A) at column 2, row 2 with four inputs at 4, 9, 14,
    // 19 pixels below its top (72 with U = 12). C's height, 81, runs through the AND's band
    // (48..84): its wire leaves the rail one unit lower, at 93, and climbs to the input in its
    // channel. D at 86 is clear.
    const DiagramNetwork n = buildDiagramNetwork(postfixOf("A*B + C + D + A"), kAllOn);
    ASSERT_EQ(describe(n), "AND1(B,A) OR2(#1,C,D,A) out=#2");
    const DiagramGeometry g = layoutDiagram(n, 12);
    ASSERT_EQ(g.wires.size(), 6u);
    EXPECT_EQ(g.wires[3].points, (std::vector<Point>{{36, 93}, {204, 93}, {204, 81}, {221, 81}}));
    EXPECT_EQ(g.wires[4].points, (std::vector<Point>{{12, 86}, {198, 86}, {221, 86}}));
}

TEST(DiagramGeometry, AGateWireIsMovedWithAJogBelowAGateBetween) {
    // [A*B] + A*B without the NAND check: the AND (column 1) feeds the NOT (column 2) and, after the
    // duplicates check, the OR (column 3) directly. That wire would run through the NOT's band at
    // the AND's output height 60 (U = 12): it jogs one unit right of the output point and runs at 84.
    const DiagramNetwork n = buildDiagramNetwork(postfixOf("[A*B]+A*B"), checksWith(true, false, true, true));
    ASSERT_EQ(describe(n), "AND1(B,A) NOT2(#1) OR4(#2,#1) out=#4");
    const DiagramGeometry g = layoutDiagram(n, 12);
    ASSERT_EQ(g.wires.size(), 5u);
    // The NOT's output point is 3.4 units right of its input side.
    EXPECT_EQ(g.wires[3].points, (std::vector<Point>{{257, 60}, {288, 60}, {288, 55}, {304, 55}}));
    EXPECT_EQ(g.wires[4].points,
              (std::vector<Point>{{163, 60}, {175, 60}, {175, 84}, {276, 84}, {276, 65}, {304, 65}}));
}

TEST(DiagramGeometry, SizesAndTheWindowsEnlargement) {
    DiagramNetwork n;
    n.maxColumn = 2;
    n.maxRow = 2;
    EXPECT_EQ(diagramAreaSize(n, 8, 8), (DiagramSize{224, 80}));
    EXPECT_EQ(diagramAreaSize(n, 8, 20), (DiagramSize{296, 80}));  // the equation is wider
    n.maxColumn = 12;
    n.maxRow = 40;
    EXPECT_EQ(diagramAreaSize(n, 10, 8), (DiagramSize{800, 600}));

    EXPECT_EQ(diagramPictureSize({224, 80}), (DiagramSize{618, 412}));
    EXPECT_EQ(diagramPictureSize({700, 300}), (DiagramSize{700, 395}));
    EXPECT_EQ(diagramPictureSize({500, 500}), (DiagramSize{603, 500}));
    EXPECT_EQ(diagramPictureSize({800, 600}), (DiagramSize{800, 600}));
    EXPECT_EQ(diagramPictureSize({700, 400}), (DiagramSize{700, 400}));
}

// ---- Drawing -------------------------------------------------------------------------------------

DiagramHandOver handOver(const std::string& equation, const std::string& names = kDefaultEquationNames) {
    DiagramHandOver h;
    h.source = "Noname1.EQU";
    h.equationText = equation;
    h.names = names;
    h.postfix = checkEquation(equation, names).postfixField();
    h.displayWidth = static_cast<int>(equation.size()) + 3;
    return h;
}

int countLines(const RecordingCanvas& c, Point a, Point b) {
    int n = 0;
    for (const DrawOp& op : c.ofKind(DrawOp::Kind::Line))
        if ((op.points[0] == a && op.points[1] == b) || (op.points[0] == b && op.points[1] == a)) ++n;
    return n;
}

TEST(CircuitDiagramDrawing, RailsNamesGatesAndOutput) {
    // Recording canvas: U = 8 (Times New Roman 12 is 16 pixels, a character half that).
    RecordingCanvas c;
    const CircuitDiagramDrawing d = drawCircuitDiagram(c, handOver("P*Q + R", "PQRSY"), kAllOn);
    ASSERT_TRUE(d.drawn);
    EXPECT_EQ(d.unit, 8);
    EXPECT_EQ(d.area, (DiagramSize{224, 80}));
    EXPECT_EQ(d.picture, (DiagramSize{618, 412}));
    EXPECT_EQ(d.copyArea(), (corvessa::Rect{0, 0, 224, 80}));
    EXPECT_EQ(c.ops()[0].kind, DrawOp::Kind::FillRect);
    EXPECT_EQ(c.ops()[0].rect, (corvessa::Rect{0, 0, 618, 412}));

    // Names of inputs 4..1 in bold at 0.6, 2.6, 4.6, 6.6 units.
    const int xs[] = {5, 21, 37, 53};
    const char* names[] = {"S", "R", "Q", "P"};
    for (int i = 0; i < 4; ++i) {
        const DrawOp* t = c.findText(names[i]);
        ASSERT_NE(t, nullptr) << names[i];
        EXPECT_EQ(t->points[0].x, xs[i]);
        EXPECT_TRUE(t->font.bold);
    }
    // True rails in green from 1.6 units down to 60; complement rails in red from 4 units.
    EXPECT_EQ(countLines(c, {8, 13}, {8, 480}), 1);
    EXPECT_EQ(countLines(c, {56, 13}, {56, 480}), 1);
    EXPECT_EQ(countLines(c, {16, 32}, {16, 480}), 1);
    for (const DrawOp& op : c.ofKind(DrawOp::Kind::Line)) {
        if (op.points[0] == Point{8, 13}) {
            EXPECT_EQ(op.pen.color, colors::Green);
        }
        if (op.points[0] == Point{16, 32}) {
            EXPECT_EQ(op.pen.color, colors::Red);
        }
    }
    // Junction squares on the rails where B, A and C leave them.
    int squares = 0;
    for (const DrawOp& op : c.ofKind(DrawOp::Kind::FillRect))
        if (op.rect.width() == 3 && op.rect.height() == 3) ++squares;
    EXPECT_EQ(squares, 3);
    // The wires as laid out, in green: R's from its rail under the AND's band into the OR's back.
    bool railWire = false;
    for (const DrawOp& op : c.ofKind(DrawOp::Kind::Polyline))
        if (op.points == std::vector<Point>{{24, 59}, {128, 59}, {147, 59}})
            railWire = op.pen.color == colors::Green;
    EXPECT_TRUE(railWire);
    // The AND's flat input side at 11 units from its top at 4 units, 2 units high, in navy.
    bool andSide = false;
    for (const DrawOp& op : c.ofKind(DrawOp::Kind::Line))
        if (op.points == std::vector<Point>{{88, 32}, {88, 48}}) andSide = op.pen.color == colors::Navy;
    EXPECT_TRUE(andSide);
    // The output: 50 pixels from the OR's output point, a 5-pixel circle, the name in 16 points.
    EXPECT_EQ(countLines(c, {165, 56}, {215, 56}), 1);
    ASSERT_EQ(c.ofKind(DrawOp::Kind::Ellipse).size(), 5u);  // four rail bubbles, then the terminal
    EXPECT_EQ(c.ofKind(DrawOp::Kind::Ellipse).back().rect, (corvessa::Rect{215, 54, 220, 59}));
    const DrawOp* out = c.findText("Y");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->points[0], (Point{222, 45}));
    EXPECT_EQ(out->font.pointSize, 16);
    EXPECT_EQ(out->font.color, colors::Navy);
    // The equation along the top in 14 points: the output name at 120 plus half a character (9 / 2).
    const DrawOp* label = c.findText("Y =");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->points[0], (Point{124, 3}));
    EXPECT_EQ(label->font.pointSize, 14);
}

TEST(CircuitDiagramDrawing, ComplementRailsOnlyWithTheInvertedInputsCheck) {
    RecordingCanvas on;
    drawCircuitDiagram(on, handOver("A*B"), kAllOn);
    EXPECT_EQ(countLines(on, {64, 32}, {64, 480}), 1);
    EXPECT_EQ(on.ofKind(DrawOp::Kind::Polygon).size(), 4u);  // the rail inverters
    RecordingCanvas off;
    drawCircuitDiagram(off, handOver("A*B"), checksWith(true, true, true, false));
    EXPECT_EQ(countLines(off, {64, 32}, {64, 480}), 0);
    EXPECT_EQ(off.ofKind(DrawOp::Kind::Polygon).size(), 0u);
}

TEST(CircuitDiagramDrawing, ASingleInputDrawsTheLongOutputLineFromItsRail) {
    RecordingCanvas plain;
    const CircuitDiagramDrawing d = drawCircuitDiagram(plain, handOver("A"), kAllOn);
    EXPECT_TRUE(d.drawn);
    EXPECT_EQ(countLines(plain, {56, 56}, {156, 56}), 1);
    // [A]: no gate; the line starts on A's complement rail.
    RecordingCanvas inverted;
    const CircuitDiagramDrawing e = drawCircuitDiagram(inverted, handOver("[A]"), kAllOn);
    EXPECT_EQ(e.network.liveGates(), 0);
    EXPECT_EQ(countLines(inverted, {64, 56}, {164, 56}), 1);
    EXPECT_EQ(inverted.ofKind(DrawOp::Kind::Ellipse).size(), 5u);  // four rail bubbles, the terminal
    // Without the check: one NOT gate, whose output the line starts from.
    RecordingCanvas notGate;
    const CircuitDiagramDrawing f =
        drawCircuitDiagram(notGate, handOver("[A]"), checksWith(true, true, true, false));
    EXPECT_EQ(describe(f.network), "NOT1(A) out=#1");
}

TEST(CircuitDiagramDrawing, DuplicatesCheckDrawsOneAndFeedingBothOrInputs) {
    RecordingCanvas c;
    const CircuitDiagramDrawing d = drawCircuitDiagram(c, handOver("A*B + A*B"), kAllOn);
    const DiagramGeometry g = layoutDiagram(d.network, d.unit);
    ASSERT_EQ(g.gates.size(), 2u);
    ASSERT_EQ(g.wires.size(), 4u);
    EXPECT_EQ(g.wires[2].source, 1);
    EXPECT_EQ(g.wires[3].source, 1);
    EXPECT_EQ(g.wires[2].points.front(), g.gates[0].output);
    EXPECT_EQ(g.wires[3].points.front(), g.gates[0].output);
    // Both wires were drawn.
    int fromAnd = 0;
    for (const DrawOp& op : c.ofKind(DrawOp::Kind::Polyline))
        if (op.points.front() == g.gates[0].output && op.pen.color == colors::Green) ++fromAnd;
    EXPECT_EQ(fromAnd, 2);
}

TEST(CircuitDiagramDrawing, TooManyInputsShowsOnlyTheErrorTextAndTheCheckRedoesIt) {
    const DiagramHandOver h = handOver(andChain(17));
    RecordingCanvas on;
    const CircuitDiagramDrawing d = drawCircuitDiagram(on, h, kAllOn);
    EXPECT_FALSE(d.drawn);
    ASSERT_EQ(on.ops().size(), 2u);
    EXPECT_EQ(on.ops()[0].kind, DrawOp::Kind::FillRect);
    EXPECT_EQ(on.ops()[1].kind, DrawOp::Kind::Text);
    EXPECT_EQ(on.ops()[1].text, "Error - To many inputs to the gate.");
    EXPECT_EQ(on.ops()[1].points[0], (Point{100, 100}));

    // Off: the chain is drawn; on again: the same text, nothing else.
    RecordingCanvas off;
    EXPECT_TRUE(drawCircuitDiagram(off, h, checksWith(true, true, false, true)).drawn);
    EXPECT_GT(off.ops().size(), 50u);
    RecordingCanvas again;
    drawCircuitDiagram(again, h, kAllOn);
    ASSERT_EQ(again.ops().size(), 2u);
    EXPECT_EQ(again.ops()[1].text, on.ops()[1].text);
}

TEST(CircuitDiagramDrawing, AnInvalidPostfixFormLeavesThePictureEmpty) {
    RecordingCanvas c;
    const CircuitDiagramDrawing d = drawCircuitDiagram(c, handOver("A B"), kAllOn);
    EXPECT_FALSE(d.drawn);
    EXPECT_TRUE(d.copyArea().empty());
    ASSERT_EQ(c.ops().size(), 1u);
    EXPECT_EQ(c.ops()[0].rect, (corvessa::Rect{0, 0, 618, 412}));
}

TEST(CircuitDiagramDrawing, TheEquationLineDrawsBarsAboveTheText) {
    // [[A]+B]: two levels 3 pixels apart; the text's top moves down to leave room for them.
    RecordingCanvas c;
    drawCircuitDiagram(c, handOver("[[A]+B]"), kAllOn);
    const DrawOp* label = c.findText("Z =");
    ASSERT_NE(label, nullptr);
    const int top = label->points[0].y;
    EXPECT_EQ(top, 3 + 2 * 3);
    std::vector<DrawOp> bars;
    for (const DrawOp& op : c.ofKind(DrawOp::Kind::Line))
        if (op.pen.color == colors::Red && op.pen.width == 2) bars.push_back(op);
    ASSERT_EQ(bars.size(), 2u);
    // Cell c has its left edge at 124 + (c + 1) x 9.
    EXPECT_EQ(bars[0].points, (std::vector<Point>{{142, top - 3}, {169, top - 3}}));
    EXPECT_EQ(bars[1].points, (std::vector<Point>{{142, top}, {151, top}}));
}

TEST(CircuitDiagramDrawing, MeasuringGivesTheSizesOfTheDrawing) {
    RecordingCanvas c;
    RecordingCanvas metrics;
    const DiagramHandOver h = handOver("(A*B+C)*(C*D) + [A@D]");
    const CircuitDiagramDrawing drawn = drawCircuitDiagram(c, h, kAllOn);
    const CircuitDiagramDrawing measured = measureCircuitDiagram(metrics, h, kAllOn);
    EXPECT_EQ(measured.area, drawn.area);
    EXPECT_EQ(measured.picture, drawn.picture);
    EXPECT_EQ(metrics.ops().size(), 0u);
}

}  // namespace
}  // namespace pelicor

#pragma once
// The circuit diagram drawn from a checked equation: the postfix form turned into a network of
// gates, simplified by four switchable checks, placed on a grid of columns and rows, and drawn with
// the input rails on the left, the output on the right and the equation along the top.

#include "common/model/canvas.h"
#include "pelicor/views/model/hand_over.h"

#include <string>
#include <vector>

namespace pelicor {

// Gate types as the diagram numbers them.
enum class DiagramGateType { Removed = -1, Or = 1, And = 2, Xor = 3, Not = 4, Nor = 5, Nand = 6, Xnor = 7 };

// A gate input (or the output) is a code: a gate number below kDiagramInputCodes, or an input rail by
// its letter: 'A'..'D' the true inputs 1..4, 'a'..'d' their complements.
inline constexpr int kDiagramInputCodes = 50;
inline constexpr int kMaxDiagramGates = kDiagramInputCodes - 1;
inline constexpr int kMaxDiagramGateInputs = 16;
inline constexpr int kDiagramGridSize = 80;

inline bool isDiagramGate(int code) {
    return code > 0 && code < kDiagramInputCodes;
}
inline bool isComplementInput(int code) {
    return code >= 'a' && code <= 'd';
}

// Written in the picture when a merged gate would get more inputs than a gate can take.
inline constexpr const char* kTooManyGateInputs = "Error - To many inputs to the gate.";
// Written in the picture when the network needs more gates, or more grid cells, than a diagram holds.
inline constexpr const char* kTooManyDiagramGates = "Error - Too many gates for the diagram.";

// The four checks of the popup menu; all on when the window opens.
struct DiagramChecks {
    bool duplicates = true;   // "Perform &Duplicate Equal Gates Check"
    bool nands = true;        // "Perform &Convert AND to NAND Check"
    bool multiInputs = true;  // "Perform &Multiple Inputs to Gate Check"
    bool inverted = true;     // "Perform &Inverted Variable Inputs Check"
    friend bool operator==(const DiagramChecks&, const DiagramChecks&) = default;
};

struct DiagramGate {
    DiagramGateType type = DiagramGateType::Removed;
    std::vector<int> inputs;  // codes, in input order (top to bottom on the gate's input side)
    int column = 0;           // grid position, 0 until placed
    int row = 0;
    bool live() const { return type != DiagramGateType::Removed; }
    friend bool operator==(const DiagramGate&, const DiagramGate&) = default;
};

struct DiagramNetwork {
    std::vector<DiagramGate> gates;  // gate number g at index g - 1, in creation order
    int output = 0;                  // a gate number, or an input code when the equation is one input
    int maxColumn = 0;               // the largest column and row the placement used
    int maxRow = 0;
    std::string error;  // a text the picture shows instead of the circuit

    DiagramGate& gate(int number) { return gates[static_cast<std::size_t>(number - 1)]; }
    const DiagramGate& gate(int number) const { return gates[static_cast<std::size_t>(number - 1)]; }
    int liveGates() const;
};

// 1. Every input letter directly followed by "-" becomes its lower-case letter and the "-" goes: the
// complemented input is then taken from its complement rail instead of through a NOT gate.
std::string MakeInitalNot(const std::string& postfix);

// 2. The network of a postfix form: "-" a NOT gate; "+", "*", "@" an OR, AND or exclusive-OR gate of
// the two top operands (a gate before an input; of two gates the lower operand first; of two inputs
// the top one first). A malformed form, or one needing more than kMaxDiagramGates gates, leaves
// error set.
DiagramNetwork CalcCirc(const std::string& postfix);

// 3. The simplifications, in this order: merging a gate into the same-type OR or AND gate feeding
// its first input (multiInputs; more than kMaxDiagramGateInputs inputs sets error and stops),
// NOT over OR, AND or exclusive OR into NOR, NAND or exclusive NOR (nands), equal gates into one
// (duplicates), then the gate inputs of every gate moved in front of its input letters.
void MinCirc(DiagramNetwork& network, const DiagramChecks& checks);

// 4. Placement on the grid: from the output gate, each gate after the gates feeding it (first input
// first), then every live gate not yet placed, in creation order. Sets the gates' columns and rows
// and the network's largest column and row.
void OrderCirc(DiagramNetwork& network);

// The whole computation the window redoes on every redraw: nothing (empty network, no error) for a
// postfix field that holds a checker message (its second character "_").
DiagramNetwork buildDiagramNetwork(const std::string& postfix, const DiagramChecks& checks);

// ---- Geometry ------------------------------------------------------------------------------------

// The window's smallest picture; a smaller diagram is drawn on a picture of this size.
inline constexpr int kDiagramMinWidth = 618;
inline constexpr int kDiagramMinHeight = 412;
inline constexpr int kDiagramMaxWidth = 800;
inline constexpr int kDiagramMaxHeight = 600;

struct DiagramSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const DiagramSize&, const DiagramSize&) = default;
};

// The diagram's own size, which copying and printing take: (largest column x 7 + 14)U wide, at least
// (display width + 17)U, and (largest row + 3) x 2U high, both limited to 800 x 600.
DiagramSize diagramAreaSize(const DiagramNetwork& network, int unit, int displayWidth);
// The window's picture for a diagram of that size: enlarged to fill the window's scroll box.
DiagramSize diagramPictureSize(DiagramSize area);

// U: the width of "H" in Times New Roman 12.
int diagramUnit(corvessa::Canvas& canvas);

// Where a gate of the network sits, in pixels.
struct DiagramGatePlace {
    int number = 0;
    int inputX = 0;  // the input side
    int top = 0;     // the body's top; the body is 2U high
    corvessa::Point output;
};

// One wire into a gate input: from a rail (it starts with a junction square on the rail) or from a
// gate's output point, as a polyline.
struct DiagramWire {
    int target = 0;  // gate number
    int input = 0;   // input number, 1-based
    int source = 0;  // code: a gate number or an input letter
    bool fromRail = false;
    std::vector<corvessa::Point> points;
};

struct DiagramGeometry {
    int unit = 0;
    std::vector<DiagramGatePlace> gates;  // the live gates, in creation order
    std::vector<DiagramWire> wires;       // gate by gate, input by input
    // The output line: from the output gate's output point (or from the input's rail at 7U), 50 (or
    // 100) pixels to the right, where the terminal circle sits.
    corvessa::Point outputFrom;
    corvessa::Point outputTo;
    bool outputFromRail = false;
};

// x of an input's rail: true rails of D, C, B, A at U, 3U, 5U, 7U, complement rails one unit right.
int diagramRailX(int code, int unit);
// The input point of input k (1-based) of a gate with n inputs, below its top.
int diagramInputOffset(int k, int n, int unit);
// The x of the vertical channel the wire into input k of n runs down, left of the input side.
int diagramChannelX(int inputX, int k, int n, int unit);

// Lays the placed network out in pixels: gate places, wire routes, the output line.
DiagramGeometry layoutDiagram(const DiagramNetwork& network, int unit);

// ---- Drawing -------------------------------------------------------------------------------------

// What one drawing of the diagram made.
struct CircuitDiagramDrawing {
    DiagramNetwork network;
    int unit = 0;
    DiagramSize area;     // the diagram's own size (copy and print); empty when nothing was drawn
    DiagramSize picture;  // the window's picture
    bool drawn = false;   // a circuit was drawn (the postfix form was valid and no error stopped it)
    // The area copy and print take, from the picture's top-left corner.
    corvessa::Rect copyArea() const { return {0, 0, area.width, area.height}; }
};

// The sizes alone, measured on a canvas (nothing is drawn): what the window needs for its picture.
CircuitDiagramDrawing measureCircuitDiagram(corvessa::Canvas& metrics, const DiagramHandOver& equation,
                                            const DiagramChecks& checks);

// Draws the diagram onto a canvas at least as large as the returned picture size: the picture is
// cleared to white; for a valid postfix form the rails, gates, wires and output (DrawArray) and the
// equation line (DrawFunc) follow, or only the error text at (100, 100) when the network could not
// be made.
CircuitDiagramDrawing drawCircuitDiagram(corvessa::Canvas& canvas, const DiagramHandOver& equation,
                                         const DiagramChecks& checks);

// The input names and rails, gates, wires and output of a placed network (names: inputs 1..4, then
// the output).
void DrawArray(corvessa::Canvas& canvas, const DiagramNetwork& network, const DiagramGeometry& geometry,
               bool complementRails, const std::string& names);
// The equation along the top: Times New Roman 14, the output name and " =" at x = 120 plus half a
// character width.
void DrawFunc(corvessa::Canvas& canvas, const std::string& equationText, char outputName);

}  // namespace pelicor

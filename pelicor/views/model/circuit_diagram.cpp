/*
 * Turns the postfix form of an equation into a gate network and draws it. buildDiagramNetwork runs
 * MakeInitalNot (when the inverted check is on), CalcCirc, MinCirc and OrderCirc in that order;
 * layoutDiagram then turns grid cells into pixels and routes the wires, and DrawArray and DrawFunc
 * paint the result. Gates are numbered from 1 at index number - 1, and a simplified-away gate
 * stays in the vector as Removed, so later numbers never shift. layoutDiagram only lays out gates
 * OrderCirc gave a column, so placement must come first. measureCircuitDiagram and
 * drawCircuitDiagram share one computation, which makes the sizes agree.
 */
#include "pelicor/views/model/circuit_diagram.h"

#include "common/model/gate_symbols.h"
#include "pelicor/views/model/equation_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace pelicor {

using corvessa::Brush;
using corvessa::Canvas;
using corvessa::Font;
using corvessa::Pen;
using corvessa::Point;
using corvessa::Rect;
namespace colors = corvessa::colors;

// Removed gates keep their slot, so this can be smaller than gates.size().
int DiagramNetwork::liveGates() const {
    return static_cast<int>(
        std::count_if(gates.begin(), gates.end(), [](const DiagramGate& g) { return g.live(); }));
}

namespace {

// Only inputs 1..4 and their complements count as operands; any other character makes CalcCirc
// return an empty network.
bool isLetter(char c) {
    return (c >= 'A' && c <= 'D') || (c >= 'a' && c <= 'd');
}

// Every reference to gate from (in gate inputs and the output) becomes to.
void redirect(DiagramNetwork& n, int from, int to) {
    // Only live gates are rewritten; a removed gate's inputs were cleared anyway.
    for (DiagramGate& g : n.gates)
        if (g.live()) std::replace(g.inputs.begin(), g.inputs.end(), from, to);
    if (n.output == from) n.output = to;
}

// The gate keeps its slot so the numbers of later gates stay valid; clearing its inputs keeps it
// out of later redirects and equality tests.
void remove(DiagramNetwork& n, int number) {
    DiagramGate& g = n.gate(number);
    g.type = DiagramGateType::Removed;
    g.inputs.clear();
}

// A live OR or AND gate i whose first input is a gate b of the same type hands its other inputs to
// b, and i's readers are pointed at b. Example: "AB+C+" gives gate 1 OR{B,A} and gate 2 OR{1,C};
// gate 2 merges into gate 1, giving OR{B,A,C}, and the output moves from 2 to 1.
void mergeMultipleInputs(DiagramNetwork& n) {
    const int count = static_cast<int>(n.gates.size());
    for (int i = 1; i <= count; ++i) {
        DiagramGate& gi = n.gate(i);
        if (!gi.live() || gi.inputs.empty() || !isDiagramGate(gi.inputs[0])) continue;
        if (gi.type != DiagramGateType::Or && gi.type != DiagramGateType::And) continue;
        const int b = gi.inputs[0];
        DiagramGate& gb = n.gate(b);
        if (gb.type != gi.type) continue;
        // The merged gate has b's inputs plus i's inputs minus the link from b. Over the limit,
        // the pass stops with the gates merged so far left as they are.
        if (gb.inputs.size() + gi.inputs.size() - 1 > static_cast<std::size_t>(kMaxDiagramGateInputs)) {
            n.error = kTooManyGateInputs;
            return;
        }
        gb.inputs.insert(gb.inputs.end(), gi.inputs.begin() + 1, gi.inputs.end());
        remove(n, i);
        redirect(n, i, b);
    }
}

// A NOT whose only input is an OR, AND or XOR gate k turns k into its inverting type, and the
// NOT's readers are pointed at k.
void convertToInverting(DiagramNetwork& n) {
    const int count = static_cast<int>(n.gates.size());
    for (int i = 1; i <= count; ++i) {
        DiagramGate& gi = n.gate(i);
        if (gi.type != DiagramGateType::Not || gi.inputs.size() != 1 || !isDiagramGate(gi.inputs[0]))
            continue;
        const int k = gi.inputs[0];
        DiagramGate& inner = n.gate(k);
        switch (inner.type) {
            case DiagramGateType::Or:
                inner.type = DiagramGateType::Nor;
                break;
            case DiagramGateType::And:
                inner.type = DiagramGateType::Nand;
                break;
            case DiagramGateType::Xor:
                inner.type = DiagramGateType::Xnor;
                break;
            default:
                // This continue belongs to the for loop, so a NOT over a NOT, NOR, NAND or XNOR
                // gate is neither removed nor redirected.
                continue;
        }
        remove(n, i);
        redirect(n, i, k);
    }
}

// When two live gates have the same type and the same input list, the later one is removed and its
// readers go to the earlier one, so the lowest number survives. Input order counts: {A,B} and
// {B,A} are not equal.
void joinDuplicates(DiagramNetwork& n) {
    const int count = static_cast<int>(n.gates.size());
    for (int i = 1; i <= count; ++i) {
        for (int j = i + 1; j <= count; ++j) {
            const DiagramGate& gi = n.gate(i);
            const DiagramGate& gj = n.gate(j);
            if (!gi.live() || !gj.live() || gi.type != gj.type || gi.inputs != gj.inputs) continue;
            remove(n, j);
            redirect(n, j, i);
        }
    }
}

// stable_partition keeps the order within each group. Example: {'C', 3, 'A', 1} becomes {3, 1,
// 'C', 'A'}. Placement and input points go by this order, so gate wires take the upper input
// points.
void gatesFirst(DiagramNetwork& n) {
    for (DiagramGate& g : n.gates) std::stable_partition(g.inputs.begin(), g.inputs.end(), isDiagramGate);
}

}  // namespace

// Only 'A'..'D' are folded: c + 32 is the lower-case letter. Example: "AB-*" becomes "Ab*".
std::string MakeInitalNot(const std::string& postfix) {
    std::string out;
    for (std::size_t i = 0; i < postfix.size(); ++i) {
        const char c = postfix[i];
        if (c >= 'A' && c <= 'D' && i + 1 < postfix.size() && postfix[i + 1] == '-') {
            out += static_cast<char>(c + 32);
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// The stack holds operand codes: a letter as its character value, a gate as its number.
DiagramNetwork CalcCirc(const std::string& postfix) {
    DiagramNetwork n;
    std::vector<int> stack;
    // A gate's number is the vector's size after the push.
    auto addGate = [&n](DiagramGateType type, std::vector<int> inputs) {
        n.gates.push_back({type, std::move(inputs), 0, 0});
        return static_cast<int>(n.gates.size());
    };
    for (char c : postfix) {
        if (isLetter(c)) {
            stack.push_back(c);
            continue;
        }
        if (c == '-') {
            // An empty network (no error, output 0) counts as a malformed form, and nothing is
            // drawn.
            if (stack.empty()) return {};
            // A NOT replaces its operand on the stack in place.
            stack.back() = addGate(DiagramGateType::Not, {stack.back()});
        } else if (c == '+' || c == '*' || c == '@') {
            if (stack.size() < 2) return {};
            const int top = stack.back();
            stack.pop_back();
            const int lower = stack.back();
            const DiagramGateType type = c == '+'   ? DiagramGateType::Or
                                         : c == '*' ? DiagramGateType::And
                                                    : DiagramGateType::Xor;
            // A gate before an input; two gates in their order; two inputs the top one first.
            std::vector<int> inputs;
            if (isDiagramGate(lower) != isDiagramGate(top))
                inputs = isDiagramGate(lower) ? std::vector<int>{lower, top} : std::vector<int>{top, lower};
            else if (isDiagramGate(lower))
                inputs = {lower, top};
            else
                inputs = {top, lower};
            // Example: "AB*" leaves 'B' on top, so the AND gate gets {'B','A'}; "AB*C+" gives
            // OR{1,'C'}.
            stack.back() = addGate(type, std::move(inputs));
        } else {
            return {};
        }
        // The check runs after every operator. Gate numbers therefore stay below
        // kDiagramInputCodes, and isDiagramGate never mistakes one for an input code.
        if (static_cast<int>(n.gates.size()) > kMaxDiagramGates) {
            DiagramNetwork full;
            full.error = kTooManyDiagramGates;
            return full;
        }
    }
    // Leftover operands (e.g. "AB") or an empty form give an empty network.
    if (stack.size() != 1) return {};
    n.output = stack.back();
    return n;
}

// A merge error returns before the other checks; otherwise gatesFirst always runs last, after the
// checks that are on.
void MinCirc(DiagramNetwork& network, const DiagramChecks& checks) {
    if (checks.multiInputs) {
        mergeMultipleInputs(network);
        if (!network.error.empty()) return;
    }
    if (checks.nands) convertToInverting(network);
    if (checks.duplicates) joinDuplicates(network);
    gatesFirst(network);
}

void OrderCirc(DiagramNetwork& network) {
    constexpr int kFree = 0;
    constexpr int kWires = 1;
    constexpr int kGate = 2;
    // cell[column][row], both from 1.
    std::vector<std::array<int, kDiagramGridSize + 2>> cell(kDiagramGridSize + 2);
    for (auto& column : cell) column.fill(kFree);
    // Indexed by gate number. A gate is marked on entry, so a gate shared by several readers is
    // placed only once.
    std::vector<bool> placed(network.gates.size() + 1, false);
    network.maxColumn = 0;
    network.maxRow = 0;

    // Recursive: every feeding gate is placed before the gate it feeds. Returns false when no cell
    // is left.
    std::function<bool(int)> place = [&](int number) {
        if (placed[static_cast<std::size_t>(number)]) return true;
        placed[static_cast<std::size_t>(number)] = true;
        DiagramGate& g = network.gate(number);
        std::vector<int> feeding;
        bool letters = false;
        for (int in : g.inputs) {
            if (isDiagramGate(in)) {
                if (!place(in)) return false;
                feeding.push_back(in);
            } else {
                letters = true;
            }
        }
        int column = 1;
        int row = 0;
        // A gate fed only by letters goes in column 1, in the first free row that has no gate
        // directly above it. Example: with a gate at row 1, row 2 is skipped and row 3 taken.
        if (feeding.empty()) {
            for (int r = 1; r <= kDiagramGridSize && row == 0; ++r)
                if (cell[1][r] == kFree && (r == 1 || cell[1][r - 1] != kGate)) row = r;
        } else {
            int lowest = kDiagramGridSize;
            int highest = 1;
            for (int f : feeding) {
                // The gate's column is one past its furthest feeding gate. lowest is the smallest
                // row number (the topmost feeder) and highest the largest.
                column = std::max(column, network.gate(f).column + 1);
                lowest = std::min(lowest, network.gate(f).row);
                highest = std::max(highest, network.gate(f).row);
            }
            if (column > kDiagramGridSize) return false;
            // Example: feeders in column 2 at rows 3 and 7 put the gate in column 3, and rows are
            // searched from 4 down. The chosen row is marked kWires in every column up to this
            // one, so later gates keep off it.
            if (letters) {
                // Below the top feeding row, a row free from column 1 to this one: the input wires
                // come in along it from the rails.
                for (int r = lowest + 1; r <= kDiagramGridSize && row == 0; ++r) {
                    bool free = true;
                    for (int k = 1; k <= column; ++k) free = free && cell[k][r] == kFree;
                    if (free) row = r;
                }
                if (row > 0)
                    for (int k = 1; k <= column; ++k) cell[k][row] = kWires;
            } else {
                // One feeding gate: level with it; several: from the middle of them down.
                const int start = feeding.size() == 1 ? lowest : (lowest + highest) / 2;
                for (int r = start; r <= kDiagramGridSize && row == 0; ++r)
                    if (cell[column][r] == kFree) row = r;
            }
        }
        // No free row was found before the grid ended; the caller reports too many gates.
        if (row == 0) return false;
        g.column = column;
        g.row = row;
        cell[column][row] = kGate;
        network.maxColumn = std::max(network.maxColumn, column);
        network.maxRow = std::max(network.maxRow, row);
        return true;
    };

    // The output's tree is placed first, so it takes the top rows. An output that is an input
    // letter needs no placement. The loop then places any live gate not yet reached and stops at
    // the first failure.
    bool ok = !isDiagramGate(network.output) || place(network.output);
    for (int i = 1; ok && i <= static_cast<int>(network.gates.size()); ++i)
        if (network.gate(i).live()) ok = place(i);
    if (!ok) network.error = kTooManyDiagramGates;
}

DiagramNetwork buildDiagramNetwork(const std::string& postfix, const DiagramChecks& checks) {
    // A checker message in the postfix field returns the empty network, so nothing is drawn and no
    // error is shown.
    if (postfix.size() >= 2 && postfix[1] == '_') return {};
    DiagramNetwork n = CalcCirc(checks.inverted ? MakeInitalNot(postfix) : postfix);
    // A malformed form (output 0) or a gate-count error skips the simplifications and the
    // placement.
    if (!n.error.empty() || n.output == 0) return n;
    MinCirc(n, checks);
    if (!n.error.empty()) return n;
    OrderCirc(n);
    return n;
}

// ---- Geometry ------------------------------------------------------------------------------------

DiagramSize diagramAreaSize(const DiagramNetwork& network, int unit, int displayWidth) {
    // Example: unit 8, maxColumn 3, displayWidth 40 gives max(35 x 8, 57 x 8) = 456 wide; maxRow 4
    // gives 7 x 2 x 8 = 112 high.
    const int width = std::max((network.maxColumn * 7 + 14) * unit, (displayWidth + 17) * unit);
    const int height = (network.maxRow + 3) * 2 * unit;
    return {std::min(width, kDiagramMaxWidth), std::min(height, kDiagramMaxHeight)};
}

// Examples: 500x100 becomes 618x412; 700x200 becomes 700x395; 500x500 becomes 603x500.
DiagramSize diagramPictureSize(DiagramSize area) {
    if (area.width < kDiagramMinWidth && area.height < kDiagramMinHeight)
        return {kDiagramMinWidth, kDiagramMinHeight};
    if (area.width >= 619 && area.height < 395) return {area.width, 395};
    if (area.height >= 413 && area.width < 618) return {603, area.height};
    return area;
}

// Leaves this font set on the canvas; the unit follows the canvas's own text measure.
int diagramUnit(Canvas& canvas) {
    canvas.setFont(Font{"Times New Roman", 12, false, false, false, colors::Black});
    return canvas.textWidth("H");
}

// Example with unit 8: 'A' gives (8 - 1) x 8 = 56 (7U), 'a' 64, 'D' 8 (U), 'd' 16.
int diagramRailX(int code, int unit) {
    const bool complement = isComplementInput(code);
    const int index = complement ? code - 'a' : code - 'A';  // 0 for input 1 (A)
    return (2 * (4 - index) - 1 + (complement ? 1 : 0)) * unit;
}

namespace {

// Rounds to the nearest pixel, e.g. 0.6 x 12 = 7.2 gives 7.
int units(double u, int unit) {
    return static_cast<int>(std::lround(u * unit));
}

// Removed gates are filtered out before either caller here gets this far, so only Xnor really
// takes the fallthrough.
corvessa::GateKind gateKind(DiagramGateType type) {
    switch (type) {
        case DiagramGateType::Or:
            return corvessa::GateKind::Or;
        case DiagramGateType::And:
            return corvessa::GateKind::And;
        case DiagramGateType::Xor:
            return corvessa::GateKind::Xor;
        case DiagramGateType::Not:
            return corvessa::GateKind::Not;
        case DiagramGateType::Nor:
            return corvessa::GateKind::Nor;
        case DiagramGateType::Nand:
            return corvessa::GateKind::Nand;
        case DiagramGateType::Xnor:
        case DiagramGateType::Removed:
            break;
    }
    return corvessa::GateKind::Xnor;
}

// Columns sit 7U apart from (7c + 4)U, and rows 2U apart with the body top at (2r + 2)U. Example:
// column 1, row 1 is at 11U across and 4U down.
corvessa::GateFrame gateFrame(const DiagramGate& g, int unit) {
    return {static_cast<double>(7 * g.column + 4), unit, (2 * g.row + 2) * unit, unit};
}

// How far a wire reaches past the input side into the concave back of an OR or NOR gate.
int orBackDepth(int y, int middle, int unit) {
    // d is the distance from the gate's vertical middle in units; the depth follows a half
    // ellipse, 0.4U at the middle and 0 from 1U away. Example: unit 10, 5 px off the middle gives
    // 0.4 x 10 x 0.866, rounded to 3.
    const double d = static_cast<double>(y - middle) / unit;
    if (std::abs(d) >= 1) return 0;
    return static_cast<int>(std::lround(0.4 * unit * std::sqrt(1 - d * d)));
}

// The wire at height y would run through the band of a gate (its body and a unit below it).
bool inBand(const DiagramGate& g, int y, int unit) {
    // The band starts at the body's top and ends 3U lower: the 2U body plus one unit below it.
    return y >= (2 * g.row + 2) * unit && y < (2 * g.row + 5) * unit;
}

// Moves y down by a unit while it runs through the band of a live gate in a column after
// fromColumn and before toColumn.
int clearOfGates(const DiagramNetwork& n, int y, int fromColumn, int toColumn, int unit) {
    // Moving down can put the wire into another gate's band, so passes repeat until one moves
    // nothing; guard bounds the passes.
    for (int guard = 0; guard < 4 * kDiagramGridSize; ++guard) {
        bool moved = false;
        for (const DiagramGate& g : n.gates)
            if (g.live() && g.column > fromColumn && g.column < toColumn && inBand(g, y, unit)) {
                y += unit;
                moved = true;
            }
        if (!moved) break;
    }
    return y;
}

void appendPoint(std::vector<Point>& pts, Point p) {
    // Equal neighbours are dropped so the polyline has no zero-length segments, e.g. when the run
    // height equals the input height.
    if (pts.empty() || !(pts.back() == p)) pts.push_back(p);
}

}  // namespace

// Example with unit 10: two inputs at 6 and 14, three at 5, 10 and 15. Four inputs use fixed
// pixels 4, 9, 14 and 19 whatever the unit; from five inputs on, inputs past the fifth share 20.
int diagramInputOffset(int k, int n, int unit) {
    switch (n) {
        case 1:
            return unit;
        case 2:
            return units(k == 1 ? 0.6 : 1.4, unit);
        case 3:
            return units(0.5 * k, unit);
        case 4:
            return 4 + 5 * (k - 1);
        default:
            return 4 * std::min(k, 5);
    }
}

// Example: three inputs, unit 12, so the step is 24 / 3 = 8; inputs 1, 2, 3 run 8, 16 and 24 px
// left of the input side. One input, or five or more, all use 2U left.
int diagramChannelX(int inputX, int k, int n, int unit) {
    if (n == 2) return inputX - k * unit;
    if (n == 3 || n == 4) return inputX - 2 * unit + (n - k) * (2 * unit / n);
    return inputX - 2 * unit;
}

DiagramGeometry layoutDiagram(const DiagramNetwork& network, int unit) {
    DiagramGeometry geo;
    geo.unit = unit;
    for (int number = 1; number <= static_cast<int>(network.gates.size()); ++number) {
        const DiagramGate& g = network.gate(number);
        // Gates with column 0 were never placed and get neither a place nor wires.
        if (!g.live() || g.column == 0) continue;
        const corvessa::GateFrame frame = gateFrame(g, unit);
        geo.gates.push_back(
            {number, frame.x(0), frame.top,
             corvessa::gateOutputPoint(gateKind(g.type), frame, corvessa::kDiagramGateMetrics)});
    }
    // The place of a gate, or nothing for one the placement did not reach.
    auto place = [&geo](int number) -> const DiagramGatePlace* {
        const auto it = std::find_if(geo.gates.begin(), geo.gates.end(),
                                     [number](const DiagramGatePlace& p) { return p.number == number; });
        return it == geo.gates.end() ? nullptr : &*it;
    };

    for (const DiagramGatePlace& target : geo.gates) {
        const DiagramGate& g = network.gate(target.number);
        const int n = static_cast<int>(g.inputs.size());
        const bool orBack = g.type == DiagramGateType::Or || g.type == DiagramGateType::Nor;
        const int middle = target.top + unit;
        for (int k = 1; k <= n; ++k) {
            const int source = g.inputs[static_cast<std::size_t>(k - 1)];
            const int y = target.top + diagramInputOffset(k, n, unit);
            const int channel = diagramChannelX(target.inputX, k, n, unit);
            // Into an OR or NOR gate the wire goes on into the curved back, so it meets the drawn
            // outline.
            const int end = target.inputX + (orBack ? orBackDepth(y, middle, unit) : 0);
            DiagramWire wire;
            wire.target = target.number;
            wire.input = k;
            wire.source = source;
            if (isDiagramGate(source)) {
                const DiagramGatePlace* from = place(source);
                // A source gate with no place leaves this input without a wire.
                if (!from) continue;
                const Point out = from->output;
                // h is the height the wire runs across at: the source's output height, lowered
                // while it would cross a gate between the two columns.
                const int h = clearOfGates(network, out.y, network.gate(source).column, g.column, unit);
                appendPoint(wire.points, out);
                // A lowered wire first steps one unit right and down to h, then runs to the
                // channel, along it to the input's height and into the input.
                if (h != out.y) {
                    appendPoint(wire.points, {out.x + unit, out.y});
                    appendPoint(wire.points, {out.x + unit, h});
                }
                appendPoint(wire.points, {channel, h});
            } else {
                wire.fromRail = true;
                // A wire into the first column has no gate to pass.
                const int h = g.column >= 2 ? clearOfGates(network, y, 0, g.column, unit) : y;
                const int x = diagramRailX(source, unit);
                appendPoint(wire.points, {x, h});
                appendPoint(wire.points, {channel, h});
            }
            appendPoint(wire.points, {channel, y});
            appendPoint(wire.points, {end, y});
            geo.wires.push_back(std::move(wire));
        }
    }

    if (isDiagramGate(network.output)) {
        if (const DiagramGatePlace* out = place(network.output)) {
            geo.outputFrom = out->output;
            geo.outputTo = {geo.outputFrom.x + 50, geo.outputFrom.y};
        }
    } else if (network.output != 0) {
        geo.outputFromRail = true;
        // When the equation is a single input, the output line starts on that input's rail at 7U
        // and runs 100 px.
        geo.outputFrom = {diagramRailX(network.output, unit), 7 * unit};
        geo.outputTo = {geo.outputFrom.x + 100, geo.outputFrom.y};
    }
    return geo;
}

// ---- Drawing -------------------------------------------------------------------------------------

namespace {

constexpr int kEquationFontSize = 14;
constexpr int kEquationBarSpacing = 3;
constexpr int kEquationBarPen = 2;

void junction(Canvas& canvas, Point p) {
    // A small square around p in the current pen colour marks where a wire leaves a rail.
    canvas.fillRect({p.x - 1, p.y - 1, p.x + 2, p.y + 2}, canvas.pen().color);
}

char nameOf(const std::string& names, int index, char fallback) {
    // The fallback covers a names string too short for the index.
    return static_cast<int>(names.size()) > index ? names[static_cast<std::size_t>(index)] : fallback;
}

}  // namespace

// Drawn in layers: input names, rails, wires and the output line, then gates, then the terminal
// circle and the output name.
void DrawArray(Canvas& canvas, const DiagramNetwork& network, const DiagramGeometry& geo,
               bool complementRails, const std::string& names) {
    const int u = geo.unit;
    const int railEnd = 60 * u;
    canvas.setBrush(Brush{colors::White, false});

    canvas.setFont(Font{"Times New Roman", 12, true, false, false, colors::Navy});
    const int nameY = static_cast<int>(std::lround(0.1 * canvas.textHeight("H"))) - 2;
    for (int index = 3; index >= 0; --index)
        canvas.text({units(0.6 + 2 * (3 - index), u), nameY},
                    std::string(1, nameOf(names, index, 'A' + index)));

    for (int index = 3; index >= 0; --index) {
        const int x = diagramRailX('A' + index, u);
        canvas.setPen(Pen{colors::Green, 1});
        canvas.line({x, units(1.6, u)}, {x, railEnd});
        // Complement rails are drawn only when the inverted check made lower-case codes. Each
        // branches off its true rail at 2U, passes an inverter at 2.5U and runs on down from 4U.
        if (!complementRails) continue;
        const int xc = diagramRailX('a' + index, u);
        canvas.setPen(Pen{colors::Red, 1});
        canvas.polyline({{x, 2 * u}, {xc, 2 * u}, {xc, units(2.5, u)}});
        corvessa::drawRailInverter(canvas, {static_cast<double>(xc) / u, u, units(2.5, u), u});
        canvas.line({xc, 4 * u}, {xc, railEnd});
    }

    canvas.setPen(Pen{colors::Green, 1});
    for (const DiagramWire& w : geo.wires) {
        // Only wires from a rail start with a junction; wires from a gate start at its output
        // point.
        if (w.fromRail) junction(canvas, w.points.front());
        canvas.polyline(w.points);
    }
    if (network.output != 0) {
        if (geo.outputFromRail) junction(canvas, geo.outputFrom);
        canvas.line(geo.outputFrom, geo.outputTo);
    }

    canvas.setPen(Pen{colors::Navy, 1});
    for (const DiagramGatePlace& p : geo.gates) {
        const DiagramGate& g = network.gate(p.number);
        corvessa::drawGate(canvas, gateKind(g.type), gateFrame(g, u), corvessa::GateStyle::Distinctive,
                           corvessa::kDiagramGateMetrics);
    }
    if (network.output != 0) {
        const Point end = geo.outputTo;
        // The terminal circle is 5 px wide at the end of the output line, with the output name to
        // its right.
        canvas.ellipse({end.x, end.y - 2, end.x + 5, end.y + 3});
        canvas.setFont(Font{"Times New Roman", 16, false, false, false, colors::Navy});
        canvas.text({end.x + 7, end.y - 11}, std::string(1, nameOf(names, 4, 'Z')));
    }
}

void DrawFunc(Canvas& canvas, const std::string& equationText, char outputName) {
    const EquationMetrics m = equationMetrics(canvas, kEquationFontSize);
    // The line is lowered 3 px for each level of bar the equation has, so the bars drawn above the
    // text fit.
    const int top = 3 + equationBarDepth(equationText) * kEquationBarSpacing;
    drawEquationLine(canvas, equationText, outputName,
                     {kEquationFontSize,
                      {120 + m.cellWidth / 2, top},
                      kEquationBarSpacing,
                      kEquationBarPen,
                      kDiagramMaxWidth});
}

namespace {

// On an error the area is the minimum size; with no circuit it stays 0x0, which the picture step
// still makes the minimum picture.
CircuitDiagramDrawing compute(Canvas& canvas, const DiagramHandOver& equation, const DiagramChecks& checks) {
    CircuitDiagramDrawing d;
    d.unit = diagramUnit(canvas);
    d.network = buildDiagramNetwork(equation.postfix, checks);
    if (!d.network.error.empty()) {
        d.area = {kDiagramMinWidth, kDiagramMinHeight};
    } else if (d.network.output != 0) {
        d.area = diagramAreaSize(d.network, d.unit, equation.displayWidth);
        d.drawn = true;
    }
    d.picture = diagramPictureSize(d.area);
    return d;
}

}  // namespace

CircuitDiagramDrawing measureCircuitDiagram(Canvas& metrics, const DiagramHandOver& equation,
                                            const DiagramChecks& checks) {
    return compute(metrics, equation, checks);
}

CircuitDiagramDrawing drawCircuitDiagram(Canvas& canvas, const DiagramHandOver& equation,
                                         const DiagramChecks& checks) {
    CircuitDiagramDrawing d = compute(canvas, equation, checks);
    // The whole picture is cleared, so an error or empty result leaves a white area.
    canvas.fillRect({0, 0, d.picture.width, d.picture.height}, colors::White);
    if (!d.network.error.empty()) {
        canvas.setFont(Font{"Times New Roman", 12, false, false, false, colors::Black});
        canvas.text({100, 100}, d.network.error);
        return d;
    }
    if (!d.drawn) return d;

    // The layout is redone on each draw from the placed network. Complement rails go with
    // checks.inverted, the check that produced lower-case input codes.
    DrawArray(canvas, d.network, layoutDiagram(d.network, d.unit), checks.inverted, equation.names);
    // The output name is the fifth character of names, 'Z' when it is missing.
    DrawFunc(canvas, equation.equationText, nameOf(equation.names, 4, 'Z'));
    return d;
}

}  // namespace pelicor

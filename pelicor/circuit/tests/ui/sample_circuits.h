#pragma once
// Circuits the window and picture tests share: ten gates wired as the editor draws wires (from a
// rail straight across, from a gate's output across, down a column and across into the pin), and
// the same circuit with faults.

#include "pelicor/circuit/model/circuit.h"

namespace pelicor::samples {

using corvessa::Point;

enum Kind { NOT = 1, AND, OR, XOR, NAND, NOR, XNOR };
enum Rail { A = 100, NA = 150, B = 200, NB = 250, C = 300, NC = 350, D = 400, ND = 450 };

// Builds a circuit with wires routed as the editor draws them: from a rail straight across, from a
// gate's output across, down a column and across into the pin.
class Sample {
public:
    int gate(int kind, int x, int y) {
        Gate g;
        g.kind = kind;
        g.x = x;
        g.y = y;
        c.gates.push_back(g);
        return c.gateCount();
    }
    void feed(int gate, int slot, int source, int turn = 0) {
        Gate& g = c.gate(gate);
        const Point pin = gateInputPin(g, slot);
        c.wires.push_back({gate, route(source, pin, turn)});
        g.source[static_cast<std::size_t>(slot - 1)] = source;
        g.wire[static_cast<std::size_t>(slot - 1)] = c.wireCount();
    }
    void output(int source) {
        c.wires.push_back({kOutputDestination, route(source, outputPin(c), 0)});
        c.outputSource = source;
        c.outputWire = c.wireCount();
    }
    Circuit c;

private:
    // turn: fine units left of the pin where a wire from a gate goes down.
    std::vector<Point> route(int source, Point pin, int turn) const {
        if (isRailSource(source)) return {{20 * railColumn(source), pin.y}, pin};
        const Point out = gateOutputPin(c.gate(source));
        if (out.y == pin.y) return {out, pin};
        const int x = pin.x - (turn ? turn : 40);
        return {out, {x, out.y}, {x, pin.y}, pin};
    }
};

inline Circuit tenGates() {
    Sample s;
    s.c.names = "ABCDZ";
    s.c.outputX = 58;
    s.c.outputY = 15;
    const int g1 = s.gate(NAND, 12, 6);
    s.feed(g1, 1, A);
    s.feed(g1, 2, B);
    const int g2 = s.gate(NOR, 12, 12);
    s.feed(g2, 1, C);
    s.feed(g2, 2, D);
    const int g3 = s.gate(XOR, 12, 18);
    s.feed(g3, 1, NA);
    s.feed(g3, 2, C);
    const int g4 = s.gate(NOT, 12, 24);
    s.feed(g4, 1, ND);
    const int g5 = s.gate(AND, 24, 9);
    s.feed(g5, 1, g1, 60);
    s.feed(g5, 2, g2, 40);
    s.feed(g5, 3, g3, 20);
    const int g6 = s.gate(OR, 24, 20);
    s.feed(g6, 2, g3, 40);
    s.feed(g6, 3, g4, 60);
    const int g7 = s.gate(XNOR, 34, 12);
    s.feed(g7, 1, g5, 40);
    s.feed(g7, 2, g6, 60);
    const int g8 = s.gate(NAND, 34, 22);
    s.feed(g8, 1, g6, 40);
    s.feed(g8, 4, B);
    const int g9 = s.gate(OR, 44, 14);
    s.feed(g9, 1, g7, 40);
    s.feed(g9, 4, g8, 60);
    const int g10 = s.gate(AND, 52, 14);
    s.feed(g10, 1, g9, 40);
    s.feed(g10, 4, NA);
    s.output(g10);
    s.c.texts = {{240, 560, 40, "Ten gates, A to D"}, {700, 40, 21, "abgd"}};
    return s.c;
}

// The same circuit with faults: gate 2 has lost its inputs, gate 8 and gate 9 feed each other,
// the output is not connected.
inline Circuit tenGatesWithFaults() {
    Circuit c = tenGates();
    Gate& g2 = c.gate(2);
    for (int w : g2.wire)
        if (w) c.wire(w).points.clear();
    g2.source = {};
    g2.wire = {};
    Gate& g8 = c.gate(8);
    c.wire(g8.wire[3]).points = {
        gateOutputPin(c.gate(9)), {940, 300}, {940, 210}, {660, 210}, {660, 475}, {680, 475}};
    g8.source[3] = 9;
    c.wire(c.outputWire).points.clear();
    c.outputSource = kNoSource;
    c.outputWire = 0;
    return c;
}

}  // namespace pelicor::samples

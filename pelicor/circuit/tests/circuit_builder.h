#pragma once
// Building circuits for tests without the mouse: gates at positions, slots fed by sources through
// plain two-point wires, the output fed by a source.

#include "pelicor/circuit/model/circuit.h"

namespace pelicor::test {

// Rails by input: A..D and their complements.
inline constexpr int kA = 100, kNotA = 150, kB = 200, kNotB = 250, kC = 300, kNotC = 350, kD = 400,
                     kNotD = 450;

class CircuitBuilder {
public:
    // A gate of kind (1..7) at (x, y); returns its number.
    int gate(int kind, int x, int y) {
        Gate g;
        g.kind = kind;
        g.x = x;
        g.y = y;
        c.gates.push_back(g);
        return c.gateCount();
    }
    // Feeds slot (1..4) of gate from source with a wire from where the source is drawn to the pin.
    int feed(int gate, int slot, int source) {
        Gate& g = c.gate(gate);
        const corvessa::Point to = gateInputPin(g, slot);
        c.wires.push_back({gate, {from(source, to.y), to}});
        g.source[static_cast<std::size_t>(slot - 1)] = source;
        g.wire[static_cast<std::size_t>(slot - 1)] = c.wireCount();
        return c.wireCount();
    }
    int output(int source) {
        const corvessa::Point to = outputPin(c);
        c.wires.push_back({kOutputDestination, {from(source, to.y), to}});
        c.outputSource = source;
        c.outputWire = c.wireCount();
        return c.wireCount();
    }

    Circuit c;

private:
    corvessa::Point from(int source, int y) const {
        if (isRailSource(source)) return {20 * railColumn(source), y};
        const corvessa::Point p = gateOutputPin(c.gate(source));
        return {p.x, y};
    }
};

}  // namespace pelicor::test

#pragma once
// The small circuit the tests and screenshots use: a 7400 whose first gate, wired as an inverter
// from the terminal "IN", drives an LED through a resistor; beside it a 555 astable (two resistors
// and a capacitor) whose output goes to the terminal "OUT". Chips sit where the editor puts them
// at "Normal" (a grid column plus 3 pixels).

#include "lintrove/model/diagram.h"

#include <initializer_list>
#include <utility>

namespace lintrove::testing {

inline Diagram sampleCircuit() {
    constexpr int G = kFine;
    auto at = [](int col) { return col * G + 3 * (kFine / 7); };
    auto wire = [](std::initializer_list<std::pair<int, int>> pts) {
        WireLine w;
        for (auto [c, r] : pts) w.points.push_back({c * G, r * G});
        return w;
    };
    auto comp = [](int kind, int dir, int col, int row, const char* value, int dx, int dy) {
        WireComp c;
        c.x = col * G;
        c.y = row * G;
        c.kind = kind;
        c.direction = dir;
        c.value = value;
        c.labelDx = dx;
        c.labelDy = dy;
        return c;
    };
    auto term = [](const char* name, int col, int row) {
        WireTerm t;
        t.x = col * G;
        t.y = row * G;
        t.name = name;
        return t;
    };
    Diagram d;
    d.chips = {{at(8), 14 * G, 7, 14, 7, "7400"}, {at(36), 14 * G, 4, 8, 1, "555"}};
    d.comps = {comp(kResistor, kRight, 19, 27, "330", -20, -40), comp(kLed, kDown, 27, 31, "RED", 20, -20),
               comp(kResistor, kUp, 48, 6, "1k", 20, -20), comp(kResistor, kUp, 48, 16, "10k", 20, -20),
               comp(kCapacitor, kUp, 48, 31,
                    "4.7\xB5"
                    "F",
                    30, -20)};
    d.terms = {term("IN", 4, 27), makeJoiner(10 * G, 25 * G), makeJoiner(48 * G, 11 * G),
               makeJoiner(48 * G, 25 * G), term("OUT", 30, 27)};
    d.wires = {
        wire({{4, 27}, {10, 27}, {10, 23}}),
        wire({{10, 25}, {12, 25}, {12, 23}}),
        wire({{14, 23}, {14, 27}, {15, 27}}),
        wire({{23, 27}, {27, 27}}),
        wire({{48, 2}, {48, 1}}),
        wire({{48, 10}, {48, 12}}),
        wire({{48, 11}, {40, 11}, {40, 13}}),
        wire({{48, 20}, {48, 27}}),
        wire({{48, 25}, {40, 25}, {40, 23}}),
        wire({{42, 13}, {42, 12}, {46, 12}, {46, 25}, {48, 25}}),
        wire({{42, 23}, {42, 27}, {30, 27}}),
    };
    d.texts = {{4 * G, 3 * G, kTimesFont, "Inverter driving an LED, and a 555 astable"}};
    return d;
}

}  // namespace lintrove::testing

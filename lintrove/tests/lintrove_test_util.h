#pragma once
// Small diagrams, events and file helpers shared by the wiring editor's model tests.

#include "common/model/editor.h"
#include "common/tests/editor_events.h"
#include "common/tests/temp_folder.h"
#include "lintrove/model/diagram.h"
#include "lintrove/model/diagram_geometry.h"
#include "lintrove/tests/sample_circuit.h"

#include <fstream>
#include <iterator>
#include <string>

namespace lintrove::testing {

using corvessa::testing::doubleClick;
using corvessa::testing::down;
using corvessa::testing::drag;
using corvessa::testing::up;

// The drawing-area pixel of a grid point at a scale (no scrolling).
inline corvessa::Point gridPixel(int col, int row, int scale = kNormalScale) {
    return {col * scale, row * scale};
}
// Fine units of grid units.
inline int fine(double grid) {
    return static_cast<int>(grid * kFine);
}

inline WireChip chip(const std::string& name, int x, int y, int pairs = 7, int vcc = 14, int gnd = 7) {
    return {x, y, pairs, vcc, gnd, name};
}

inline WireTerm terminal(const std::string& name, int x, int y) {
    WireTerm t;
    t.x = x;
    t.y = y;
    t.name = name;
    return t;
}

inline WireComp component(int kind, int direction, int x, int y, const std::string& value) {
    WireComp c;
    c.x = x;
    c.y = y;
    c.kind = kind;
    c.direction = direction;
    c.value = value;
    const FinePoint label = defaultLabelOffset(kind, direction);
    c.labelDx = label.x;
    c.labelDy = label.y;
    return c;
}

class TempDir : public corvessa::testing::TempFolder {
public:
    TempDir() : TempFolder("lintrove_test") {}
};

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace lintrove::testing

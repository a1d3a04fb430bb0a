#pragma once
// Small machines and file helpers shared by the designer's model tests.

#include "common/model/editor.h"
#include "common/tests/editor_events.h"
#include "common/tests/temp_folder.h"
#include "orbanel/model/machine.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace orbanel::testing {

// Plain left-button events for an editor.
using corvessa::testing::doubleClick;
using corvessa::testing::down;
using corvessa::testing::drag;
using corvessa::testing::up;

inline State makeState(const std::string& name, int x, int y, int kind = kNormalState,
                       const std::string& output = "") {
    State s;
    s.name = name;
    s.output = output;
    s.x = x;
    s.y = y;
    s.kind = kind;
    return s;
}

inline Link makeLink(const std::string& input, int target, const std::string& output = "") {
    Link l;
    l.input = input;
    l.output = output;
    l.target = target;
    return l;
}

// A parity checker: S0 (start) and S1 (final); "1" toggles, "0" stays.
inline Machine parityMachine(bool moore) {
    Machine m;
    m.moore = moore;
    m.appendState(makeState("S0", 10, 8, kStartState, "E"));
    m.appendState(makeState("S1", 20, 8, kFinalState, "O"));
    m.appendLink(0, makeLink("0", 0, "e"));
    m.appendLink(0, makeLink("1", 1, "o"));
    m.appendLink(1, makeLink("0", 1, "o"));
    m.appendLink(1, makeLink("1", 0, "e"));
    m.states[0].links[0].endOffset = -6;  // left loop
    m.states[1].links[0].endOffset = 6;   // right loop
    return m;
}

// A scratch folder removed at the end of the test.
class TempDir : public corvessa::testing::TempFolder {
public:
    TempDir() : TempFolder("orbanel_test") {}
};

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace orbanel::testing

#pragma once
// What the window lays over the diagram for the board's checks: the pins and terminals of the
// rule check's findings ringed in red, and the "Test Board" mode, where each input terminal is a
// switch (click to turn it over; filled green when high), output terminals show their levels
// (red when high, grey when low, "Z"/"X" beside them otherwise) and LEDs glow when lit.

#include "common/model/canvas.h"
#include "lintrove/model/board_check.h"
#include "lintrove/model/board_sim.h"
#include "lintrove/model/diagram_geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lintrove {

inline constexpr const char* kTestBoardHint = "Test Board: click an input terminal to switch it";
inline constexpr const char* kNoFindings = "The wiring has no faults.";

struct BoardOverlay {
    std::vector<PinRef> pins;  // ringed in red
    std::vector<int> terms;
    // Test mode: per terminal its level (nothing for a terminal that is neither input nor output)
    // and whether it is an input; per component whether it is a lit LED.
    bool testing = false;
    std::vector<std::optional<Level>> termLevels;
    std::vector<bool> termIsInput;
    std::vector<bool> ledLit;
};

// The pins and terminals of findings (all of them, or one).
BoardOverlay findingsOverlay(const std::vector<Finding>& findings, int only = -1);

void drawBoardOverlay(corvessa::Canvas& canvas, const Diagram& d, const WireView& view,
                      const BoardOverlay& overlay);

// The "Test Board" mode: the board powered on with its inputs low.
class BoardTester {
public:
    explicit BoardTester(const Diagram& d);
    const BoardSim& board() const { return *sim_; }
    // A click (drawing-area pixels) on an input terminal, within a grid unit of its centre, turns
    // its input over; true when it did.
    bool click(const WireView& view, corvessa::Point p);
    void setInput(int input, bool high);
    BoardOverlay overlay() const;

private:
    std::unique_ptr<BoardSim> sim_;
};

}  // namespace lintrove

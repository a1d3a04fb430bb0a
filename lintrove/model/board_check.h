#pragma once
// The electrical rule check of a wired board: one finding per fault, naming the chip and pin the
// way the editor labels them, with the pins and terminals a window highlights. In this order: a
// chip whose supply pin is not on its rail, outputs wired together (open-collector outputs, and
// 74251 outputs whose output controls are on different nets, excepted), an output tied to a rail,
// an input left open, the rails shorted, a terminal on no net.

#include "lintrove/model/board_nets.h"

#include <string>
#include <vector>

namespace lintrove {

class BoardSim;

struct Finding {
    std::string text;
    std::vector<PinRef> pins;
    std::vector<int> terms;
};

std::vector<Finding> checkBoard(const Diagram& d);
std::vector<Finding> checkBoard(const BoardSim& board);

}  // namespace lintrove

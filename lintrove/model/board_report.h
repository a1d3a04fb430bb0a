#pragma once
// What a wired board computes, as text: the truth table of a board without flip-flops (inputs in
// the order of their names, the first the most significant; "Z" for an output left undriven, "X"
// for an unknown level), the minimal sum of products of each output through the Boolean core
// ("Y = [A]*B + A*[B]"; rows of "X" or "Z" are don't-cares), and a run over input steps.

#include "lintrove/model/board_sim.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lintrove {

inline constexpr int kMostTableInputs = 12;

// Why a board has no truth table (flip-flops, no output, too many inputs), or nothing.
std::optional<std::string> tableRefusal(const BoardSim& board);
// Why a board cannot run (no output terminal), or nothing.
std::optional<std::string> runRefusal(const BoardSim& board);

// The output levels of every row (row r sets the inputs to the bits of r).
std::vector<std::vector<Level>> truthTable(const BoardSim& board);
// The heading of terminal names, then one line per row: tab-separated values.
std::vector<std::string> truthTableLines(const BoardSim& board);
// "NAME = SUM" per output.
std::vector<std::string> equationLines(const BoardSim& board);

// One step of a run: inputs set to a level, or pulsed (to the other level and back).
struct StepChange {
    int input = 0;
    enum class Value { Low, High, Pulse } value = Value::Low;
};
using Step = std::vector<StepChange>;

// Steps from text: one step per line of NAME=VALUE words (VALUE 0, 1 or P), separated by blanks;
// empty lines and lines starting with "#" are skipped. The error names the line.
std::variant<std::vector<Step>, std::string> parseSteps(const std::string& text, const BoardSim& board);

// The run from power-on (inputs low, flip-flops cleared): a heading "STEP", the input names and
// the output names, then per step its number, the inputs and the outputs after it.
std::vector<std::string> runLines(const BoardSim& board, const std::vector<Step>& steps);

}  // namespace lintrove

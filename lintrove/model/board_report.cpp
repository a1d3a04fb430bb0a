/*
 * Turns a BoardSim into report text. The refusal checks say why no table or run can be made.
 * truthTable drives its own copy of the board through every input row and reads the outputs once
 * the copy settles, and truthTableLines and equationLines format those rows. equationLines gives
 * each output column to the Quine-McCluskey solver and spells each implicant of the cover as a
 * product of input names. parseSteps reads NAME=VALUE lines into Steps using the board's input
 * names, and runLines replays them on a copy, so the caller's board keeps its inputs and levels.
 */
#include "lintrove/model/board_report.h"

#include "pelicor/core/quine_mccluskey.h"

#include <cstdint>
#include <sstream>

namespace lintrove {

namespace {

// Comma-separated, and empty for no names; {"U1","U2"} gives "U1, U2".
std::string joinedNames(const std::vector<std::string>& names) {
    std::string s;
    for (std::size_t i = 0; i < names.size(); ++i) s += (i ? ", " : "") + names[i];
    return s;
}

// Input i takes bit n-1-i of row, so the first input is the most significant: with n = 3 and row 5
// (binary 101), inputs 0 and 2 go high and input 1 goes low.
void setRow(BoardSim& sim, int row) {
    const int n = static_cast<int>(sim.terminals().inputs.size());
    for (int i = 0; i < n; ++i) sim.setInput(i, (row >> (n - 1 - i) & 1) != 0);
}

// Variable k sits at bit n-1-k, the same order as setRow. A dash bit drops the variable, a 1 names
// it plainly and a 0 wraps it in brackets as its complement. With names A and B, value 0b01 and no
// dashes, this gives "[A]*B".
std::string productOf(const pelicor::TImplicant& term, const std::vector<std::string>& names) {
    const int n = static_cast<int>(names.size());
    std::string product;
    for (int k = 0; k < n; ++k) {
        const int bit = n - 1 - k;
        if (term.dashes >> bit & 1) continue;
        if (!product.empty()) product += '*';
        product += (term.value >> bit & 1) ? names[static_cast<std::size_t>(k)]
                                           : "[" + names[static_cast<std::size_t>(k)] + "]";
    }
    // An implicant whose variables are all dashed covers every row, so it is the constant "1".
    return product.empty() ? "1" : product;
}

}  // namespace

// Only a missing output terminal blocks a run; a board with no inputs can still run.
std::optional<std::string> runRefusal(const BoardSim& board) {
    if (board.terminals().outputs.empty()) return "No terminal is wired to a chip output.";
    return std::nullopt;
}

std::optional<std::string> tableRefusal(const BoardSim& board) {
    // Flip-flops are checked first, so their message wins over the missing-output and input-count
    // messages.
    const std::vector<std::string> seq = board.sequentialChips();
    if (!seq.empty())
        return "The board holds flip-flops (" + joinedNames(seq) + "); run it over input steps instead.";
    if (auto r = runRefusal(board)) return r;
    const std::size_t n = board.terminals().inputs.size();
    // The row count doubles with each input: 12 inputs already give 4096 rows, each one a full
    // settle.
    if (n > static_cast<std::size_t>(kMostTableInputs))
        return "The board has " + std::to_string(n) + " inputs; a truth table takes at most " +
               std::to_string(kMostTableInputs) + ".";
    return std::nullopt;
}

std::vector<std::vector<Level>> truthTable(const BoardSim& board) {
    // Works on a copy, so setting inputs here leaves the caller's board as it was.
    BoardSim sim(board);
    const int n = static_cast<int>(sim.terminals().inputs.size());
    const std::size_t outputs = sim.terminals().outputs.size();
    std::vector<std::vector<Level>> rows;
    // Rows run from 0 to 2^n-1; a board with no inputs has the single row 0.
    for (int row = 0; row < (1 << n); ++row) {
        setRow(sim, row);
        // Levels from the previous row are cleared first, so each row is settled from unknown
        // levels and not from what the last row left.
        sim.forgetLevels();
        sim.settle();
        std::vector<Level> values;
        for (std::size_t o = 0; o < outputs; ++o) values.push_back(sim.output(static_cast<int>(o)));
        rows.push_back(std::move(values));
    }
    return rows;
}

std::vector<std::string> truthTableLines(const BoardSim& board) {
    const BoardTerminals& io = board.terminals();
    const int n = static_cast<int>(io.inputs.size());
    std::string heading;
    for (const auto* names : {&io.inputs, &io.outputs})
        for (const std::string& name : *names) heading += (heading.empty() ? "" : "\t") + name;
    std::vector<std::string> lines{heading};
    const auto rows = truthTable(board);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        std::string line;
        // The input columns are rebuilt from the row number in setRow's bit order, so they line up
        // with the levels truthTable found for that row.
        for (int i = 0; i < n; ++i)
            line += std::string(i ? "\t" : "") + ((row >> (n - 1 - i) & 1) ? '1' : '0');
        // line is empty here only when there are no inputs, and then the first output column takes
        // no leading tab.
        for (Level l : rows[static_cast<std::size_t>(row)])
            line += std::string(line.empty() ? "" : "\t") + levelChar(l);
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> equationLines(const BoardSim& board) {
    const BoardTerminals& io = board.terminals();
    const int n = static_cast<int>(io.inputs.size());
    const auto rows = truthTable(board);
    std::vector<std::string> lines;
    for (std::size_t o = 0; o < io.outputs.size(); ++o) {
        std::vector<std::uint8_t> codes;
        bool anyOn = false, anyOff = false;
        // One code per row in row order, with the row index as the minterm: 1 for High, 0 for Low,
        // and 2 for Unknown or Off, which the solver takes as don't-care.
        for (const auto& r : rows) {
            const Level l = r[o];
            codes.push_back(l == Level::High ? 1 : l == Level::Low ? 0 : 2);
            anyOn |= l == Level::High;
            anyOff |= l == Level::Low;
        }
        std::string sum;
        // With no High row the sum is 0, and with High rows but no Low row it is 1, so the solver
        // runs only when both values appear.
        if (!anyOn) {
            sum = "0";
        } else if (!anyOff) {
            sum = "1";
        } else {
            // initPrime, initMini and then minimalCover are called in that order, and the cover's
            // products are joined with " + ".
            pelicor::QuineMcCluskey qm;
            qm.initPrime(n, codes);
            qm.initMini();
            for (const pelicor::TImplicant& t : qm.minimalCover())
                sum += (sum.empty() ? "" : " + ") + productOf(t, io.inputs);
        }
        lines.push_back(io.outputs[o] + " = " + sum);
    }
    return lines;
}

// Lines are counted from 1 for the error text. A "#" at the start of the first word ends that
// line; a later word starting with "#" is still read as NAME=VALUE. The first bad word ends
// parsing with an error string. Lines without words add no step, so "A=1 B=P" on one line followed
// by a blank line gives a single step.
std::variant<std::vector<Step>, std::string> parseSteps(const std::string& text, const BoardSim& board) {
    std::vector<Step> steps;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Drops the carriage return that CRLF text leaves at the end of each line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string word;
        Step step;
        bool first = true;
        while (words >> word) {
            if (first && word[0] == '#') break;
            first = false;
            const std::string where = "Steps line " + std::to_string(number) + ": ";
            const std::size_t eq = word.find('=');
            // eq == 0 rejects an empty name such as "=1". An empty value such as "A=" gets past
            // this check and is refused by the value check.
            if (eq == std::string::npos || eq == 0) return where + "\"" + word + "\" is not NAME=VALUE.";
            const std::string name = word.substr(0, eq);
            const std::string value = word.substr(eq + 1);
            const int input = board.inputIndex(name);
            if (input < 0) return where + "\"" + name + "\" is not an input terminal.";
            StepChange change{input};
            if (value == "0")
                change.value = StepChange::Value::Low;
            else if (value == "1")
                change.value = StepChange::Value::High;
            else if (value == "P" || value == "p")
                change.value = StepChange::Value::Pulse;
            else
                return where + "the value of \"" + name + "\" is 0, 1 or P, not \"" + value + "\".";
            step.push_back(change);
        }
        if (!step.empty()) steps.push_back(std::move(step));
    }
    return steps;
}

std::vector<std::string> runLines(const BoardSim& board, const std::vector<Step>& steps) {
    BoardSim sim(board);
    const BoardTerminals& io = sim.terminals();
    std::string heading = "STEP";
    for (const auto* names : {&io.inputs, &io.outputs})
        for (const std::string& name : *names) heading += "\t" + name;
    std::vector<std::string> lines{heading};
    sim.forgetLevels();
    sim.settle();  // power-on: inputs low, flip-flops cleared
    for (std::size_t s = 0; s < steps.size(); ++s) {
        for (const StepChange& c : steps[s]) {
            // A pulse flips the input, settles so the flipped level reaches the chips, and then
            // restores the input. The restored level takes effect at the step's closing settle.
            // Changes apply in the order written.
            if (c.value == StepChange::Value::Pulse) {
                const bool was = sim.input(c.input);
                sim.setInput(c.input, !was);
                sim.settle();
                sim.setInput(c.input, was);
            } else {
                sim.setInput(c.input, c.value == StepChange::Value::High);
            }
        }
        // One settle per step, so each line shows the levels that the step leaves.
        sim.settle();
        std::string line = std::to_string(s + 1);
        // Inputs are printed from the simulator's input flags, so a pulsed input shows the level
        // it had before the pulse.
        for (std::size_t i = 0; i < io.inputs.size(); ++i)
            line += sim.input(static_cast<int>(i)) ? "\t1" : "\t0";
        for (std::size_t o = 0; o < io.outputs.size(); ++o)
            line += std::string("\t") + levelChar(sim.output(static_cast<int>(o)));
        lines.push_back(line);
    }
    return lines;
}

}  // namespace lintrove

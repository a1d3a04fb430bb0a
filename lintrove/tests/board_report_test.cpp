// What a wired board computes: its truth table and equations, its run over input steps, and the
// oracle of random two-level NAND/NOR/NOT circuits laid out as diagrams.

#include "lintrove/model/board_report.h"
#include "board_boards.h"

#include <gtest/gtest.h>

#include <random>

namespace lintrove {
namespace {

using testing::BoardBuilder;

// Rows run in binary order with A as the most significant bit; in the equation a bracketed name is
// the complemented input, so [A]*B covers row 0 1 and A*[B] row 1 0.
TEST(BoardReport, TheXorBoardsTableAndEquation) {
    const BoardSim board(testing::xorBoard());
    EXPECT_FALSE(tableRefusal(board));
    EXPECT_EQ(truthTableLines(board),
              (std::vector<std::string>{"A\tB\tY", "0\t0\t0", "0\t1\t1", "1\t0\t1", "1\t1\t0"}));
    EXPECT_EQ(equationLines(board), (std::vector<std::string>{"Y = [A]*B + A*[B]"}));
}

// Traced: only A=1, B=0 makes Y true, so the equation is the single term A*[B].
TEST(BoardReport, AWireBesideItsPinGivesTheWrongTable) {
    // 4B open reads high: Y = NOT (A NAND (A NAND B)) = A AND NOT B.
    const BoardSim board(testing::xorBoard(true));
    EXPECT_EQ(truthTableLines(board),
              (std::vector<std::string>{"A\tB\tY", "0\t0\t0", "0\t1\t0", "1\t0\t1", "1\t1\t0"}));
    EXPECT_EQ(equationLines(board), (std::vector<std::string>{"Y = A*[B]"}));
}

// Outputs 1Y and 2Y share Y: when A and B agree both outputs agree (0 0 gives 1, 1 1 gives 0), and
// when they differ the outputs fight and Y is X.
TEST(BoardReport, OutputsWiredTogetherAndAnUnpoweredChipGiveUnknownLevels) {
    BoardBuilder b;
    const int inv = b.chip("7404");
    b.wire(b.term(b.terminal("A")), b.pin(inv, 1));
    b.wire(b.term(b.terminal("B")), b.pin(inv, 3));
    b.wire(b.pin(inv, 2), b.pin(inv, 4));
    b.wire(b.pin(inv, 4), b.term(b.terminal("Y")));
    EXPECT_EQ(truthTableLines(BoardSim(b.d)),
              (std::vector<std::string>{"A\tB\tY", "0\t0\t1", "0\t1\tX", "1\t0\tX", "1\t1\t0"}));
    // Unknown rows are free for the equation.
    EXPECT_EQ(equationLines(BoardSim(b.d)), (std::vector<std::string>{"Y = [B]"}));
    // The chip's own GND pin 7 is then left off ground, so the chip is unpowered and even the row
    // 0 0 reads X.
    b.d.chips[0].gndPin = 8;  // typed with its ground on another pin
    EXPECT_EQ(truthTableLines(BoardSim(b.d))[1], "0\t0\tX");
}

TEST(BoardReport, TheMultiplexerBoardSelectsItsDataInputs) {
    const BoardSim board(testing::multiplexerBoard());
    const auto lines = truthTableLines(board);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "A\tB\tC\tY");
    // Each row's expected Y is pattern[a + 2*b + 4*c], so the chip's select bits take the
    // terminals in reverse order; row 1 (A=0, B=0, C=1) selects D4, which is 1.
    const int pattern[8] = {0, 1, 1, 0, 1, 0, 0, 1};
    for (int row = 0; row < 8; ++row) {
        // Row bits are A B C, first the most significant; the chip selects D(C B A).
        const int a = row >> 2 & 1, b = row >> 1 & 1, c = row & 1;
        EXPECT_EQ(lines[static_cast<std::size_t>(row + 1)].back(), '0' + pattern[a + 2 * b + 4 * c]) << row;
    }
    // Each of the four terms has an odd number of uncomplemented literals, matching the rows where
    // pattern is 1.
    EXPECT_EQ(equationLines(board),
              (std::vector<std::string>{"Y = [A]*[B]*C + [A]*B*[C] + A*[B]*[C] + A*B*C"}));
}

// Blank lines and '#' comments are skipped and p counts like P; after each pulse CLK reads 0, the
// count advances on the fall (1, 2, 3, then 0 after the fourth), CLK=1 alone changes nothing, and
// CLK=0 after it counts once more.
TEST(BoardReport, TheRippleCounterCountsClockPulses) {
    const BoardSim board(testing::rippleCounterBoard());
    EXPECT_EQ(tableRefusal(board), "The board holds flip-flops (7473); run it over input steps instead.");
    const auto steps = parseSteps("CLK=P\nCLK=P\n\n# a comment\nCLK=p\nCLK=P\nCLK=1\nCLK=0\n", board);
    ASSERT_TRUE(std::holds_alternative<std::vector<Step>>(steps));
    EXPECT_EQ(runLines(board, std::get<std::vector<Step>>(steps)),
              (std::vector<std::string>{"STEP\tCLK\tQ0\tQ1", "1\t0\t1\t0", "2\t0\t0\t1", "3\t0\t1\t1",
                                        "4\t0\t0\t0", "5\t1\t0\t0", "6\t0\t1\t0"}));
}

// Each malformed steps text yields an error string naming the line; output terminals and unknown
// names are rejected, and values other than 0, 1 or P are refused.
TEST(BoardReport, StepsAndTablesThatCannotBe) {
    const BoardSim board(testing::xorBoard());
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"A=1 B=0\nC=1\n", "Steps line 2: \"C\" is not an input terminal."},
        {"A=1\nY=1\n", "Steps line 2: \"Y\" is not an input terminal."},
        {"A=2\n", "Steps line 1: the value of \"A\" is 0, 1 or P, not \"2\"."},
        {"A\n", "Steps line 1: \"A\" is not NAME=VALUE."},
        {"=1\n", "Steps line 1: \"=1\" is not NAME=VALUE."},
    };
    for (const Case& c : cases) {
        const auto r = parseSteps(c.text, board);
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << c.text;
        EXPECT_EQ(std::get<std::string>(r), c.error);
    }
    // Inputs keep their values from step to step.
    const auto steps = std::get<std::vector<Step>>(parseSteps("A=1\r\nB=1\r\nA=0\r\n", board));
    EXPECT_EQ(runLines(board, steps),
              (std::vector<std::string>{"STEP\tA\tB\tY", "1\t1\t0\t1", "2\t1\t1\t0", "3\t0\t1\t1"}));

    // A lone 7404 with no terminals has nothing to tabulate; the 74133 then gets thirteen
    // terminals, named 'A' plus the pin number so the names differ, one over the limit of 12.
    BoardBuilder b;
    b.chip("7404");
    EXPECT_EQ(tableRefusal(BoardSim(b.d)), "No terminal is wired to a chip output.");
    const int c = b.chip("74133", 8, 16, 8);
    for (int pin : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15})
        b.wire(b.term(b.terminal(std::string(1, static_cast<char>('A' + pin)))), b.pin(c, pin));
    b.wire(b.pin(c, 9), b.term(b.terminal("Y", true)));
    EXPECT_EQ(tableRefusal(BoardSim(b.d)), "The board has 13 inputs; a truth table takes at most 12.");
}

// ---- the oracle: random two-level circuits of 7400, 7402 and 7404 gates

// A gate of the first level: NAND or NOR of two literals (an input, or its inverse through a
// 7404); each output is a NAND or NOR of two first-level gates.
struct Literal {
    // Index of the circuit input the literal reads.
    int input;
    bool inverted;
};
// A first-level gate fed by two literals; nand false means NOR.
struct FirstGate {
    bool nand;
    Literal a, b;
};
// An output gate; first and second index into Circuit::gates and may name the same gate.
struct OutputGate {
    bool nand;
    int first, second;
};
struct Circuit {
    int inputs;
    std::vector<FirstGate> gates;
    std::vector<OutputGate> outputs;
};

// Two-input NAND when nand is true, otherwise NOR.
bool gate(bool nand, bool a, bool b) {
    return nand ? !(a && b) : !(a || b);
}

// The function the circuit was generated from, per row (input 0 the most significant).
std::vector<std::vector<bool>> expected(const Circuit& c) {
    std::vector<std::vector<bool>> rows;
    for (int row = 0; row < (1 << c.inputs); ++row) {
        // Input i reads bit inputs-1-i of the row, so input 0 is the most significant: with 3
        // inputs, row 4 (100) sets only I0; != applies the inversion.
        auto in = [&](Literal l) { return ((row >> (c.inputs - 1 - l.input) & 1) != 0) != l.inverted; };
        std::vector<bool> first;
        for (const FirstGate& g : c.gates) first.push_back(gate(g.nand, in(g.a), in(g.b)));
        std::vector<bool> out;
        for (const OutputGate& o : c.outputs)
            out.push_back(gate(o.nand, first[static_cast<std::size_t>(o.first)],
                               first[static_cast<std::size_t>(o.second)]));
        rows.push_back(out);
    }
    return rows;
}

// Lays the circuit out: gates taken in order from 7400s and 7402s, inverters from one 7404;
// inputs are terminals "I0".. above the chips, outputs "Z0".. below.
Diagram layOut(const Circuit& c) {
    // Each 7400 or 7402 serves four gates before place starts a new chip; all inverted literals
    // share one 7404, which holds six inverters, enough for the at most four inputs.
    BoardBuilder b;
    struct Slot {
        int out;
        int in1, in2;
    };
    // Output and input pins of each gate, as the chips' pin-outs give them.
    const Slot nandSlots[4] = {{3, 1, 2}, {6, 4, 5}, {8, 9, 10}, {11, 12, 13}};
    const Slot norSlots[4] = {{1, 2, 3}, {4, 5, 6}, {10, 8, 9}, {13, 11, 12}};
    const int inverterIn[6] = {1, 3, 5, 9, 11, 13};
    int nandChip = -1, norChip = -1, nandUsed = 4, norUsed = 4;
    // Returns the next free gate's pins as output, first input, second input.
    auto place = [&](bool nand) {
        int& chip = nand ? nandChip : norChip;
        int& used = nand ? nandUsed : norUsed;
        if (used == 4) {
            chip = b.chip(nand ? "7400" : "7402");
            used = 0;
        }
        const Slot s = (nand ? nandSlots : norSlots)[used++];
        return std::array<BoardBuilder::End, 3>{b.pin(chip, s.out), b.pin(chip, s.in1), b.pin(chip, s.in2)};
    };
    // inverted is filled only for inputs some literal takes inverted, so haveInverted says which
    // entries hold a real pin.
    std::vector<BoardBuilder::End> inputs, inverted(static_cast<std::size_t>(c.inputs));
    std::vector<bool> haveInverted(static_cast<std::size_t>(c.inputs), false);
    for (int i = 0; i < c.inputs; ++i) inputs.push_back(b.term(b.terminal("I" + std::to_string(i), true)));
    int inverter = -1, invertersUsed = 0;
    // An inverted input is wired to a 7404 input once and reused after; the output is the
    // neighbouring pin, e.g. input 3 gives output 4 and input 9 gives output 8.
    auto literal = [&](Literal l) {
        if (!l.inverted) return inputs[static_cast<std::size_t>(l.input)];
        if (!haveInverted[static_cast<std::size_t>(l.input)]) {
            if (inverter < 0) inverter = b.chip("7404");
            const int in = inverterIn[invertersUsed++];
            b.wire(inputs[static_cast<std::size_t>(l.input)], b.pin(inverter, in));
            inverted[static_cast<std::size_t>(l.input)] = b.pin(inverter, in < 7 ? in + 1 : in - 1);
            haveInverted[static_cast<std::size_t>(l.input)] = true;
        }
        return inverted[static_cast<std::size_t>(l.input)];
    };
    std::vector<BoardBuilder::End> first;
    for (const FirstGate& g : c.gates) {
        const auto pins = place(g.nand);
        b.wire(literal(g.a), pins[1]);
        b.wire(literal(g.b), pins[2]);
        first.push_back(pins[0]);
    }
    // Each output gate takes two first-level outputs, and its own output goes to a bottom terminal
    // "Z" plus its index.
    for (std::size_t o = 0; o < c.outputs.size(); ++o) {
        const auto pins = place(c.outputs[o].nand);
        b.wire(first[static_cast<std::size_t>(c.outputs[o].first)], pins[1]);
        b.wire(first[static_cast<std::size_t>(c.outputs[o].second)], pins[2]);
        b.wire(pins[0], b.term(b.terminal("Z" + std::to_string(o))));
    }
    return b.d;
}

TEST(BoardReport, RandomTwoLevelCircuitsComputeTheFunctionsTheyWereMadeFrom) {
    // A fixed seed makes the 150 trials the same on every run; each has 2 to 4 inputs, 2 to 4
    // first-level gates and 1 or 2 outputs.
    std::mt19937 rng(1812);
    for (int trial = 0; trial < 150; ++trial) {
        Circuit c;
        c.inputs = 2 + static_cast<int>(rng() % 3);
        auto literal = [&] {
            return Literal{static_cast<int>(rng() % static_cast<unsigned>(c.inputs)), rng() % 2 == 0};
        };
        const int gates = 2 + static_cast<int>(rng() % 3);
        for (int g = 0; g < gates; ++g) c.gates.push_back({rng() % 2 == 0, literal(), literal()});
        const int outputs = 1 + static_cast<int>(rng() % 2);
        for (int o = 0; o < outputs; ++o)
            c.outputs.push_back({rng() % 2 == 0, static_cast<int>(rng() % static_cast<unsigned>(gates)),
                                 static_cast<int>(rng() % static_cast<unsigned>(gates))});
        const Diagram d = layOut(c);
        const BoardSim board(d);
        // Inputs no gate uses are not the board's inputs; compare over the inputs it has.
        std::vector<bool> used(static_cast<std::size_t>(c.inputs), false);
        for (const FirstGate& g : c.gates)
            used[static_cast<std::size_t>(g.a.input)] = used[static_cast<std::size_t>(g.b.input)] = true;
        std::vector<std::string> names;
        for (int i = 0; i < c.inputs; ++i)
            if (used[static_cast<std::size_t>(i)]) names.push_back("I" + std::to_string(i));
        // The board lists its inputs in terminal order, which here is ascending input index.
        ASSERT_EQ(board.terminals().inputs, names) << trial;
        const auto want = expected(c);
        const auto got = truthTable(board);
        for (int row = 0; row < (1 << c.inputs); ++row) {
            // The board's row of this input row: the used inputs' bits in order.
            int boardRow = 0;
            for (int i = 0; i < c.inputs; ++i)
                if (used[static_cast<std::size_t>(i)])
                    boardRow = boardRow * 2 + (row >> (c.inputs - 1 - i) & 1);
            // The board's table is indexed by row, then output, and holds Levels, so the expected
            // bool goes through levelOf.
            for (std::size_t o = 0; o < c.outputs.size(); ++o)
                ASSERT_EQ(got[static_cast<std::size_t>(boardRow)][o],
                          levelOf(want[static_cast<std::size_t>(row)][o]))
                    << "trial " << trial << " row " << row << " output " << o;
        }
    }
}

}  // namespace
}  // namespace lintrove

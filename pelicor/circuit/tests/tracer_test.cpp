// The tracer: stepping and switches, the levels with their feedback cut-off, the trace of all rows
// with its text copy, and the timing diagram's signalList.

#include "pelicor/circuit/model/tracer.h"
#include "pelicor/circuit/model/circuit_solve.h"

#include "circuit_builder.h"

#include <gtest/gtest.h>

namespace pelicor {
namespace {

using namespace pelicor::test;

// Gate kind codes as the builder takes them, from NOT = 1 up to XNOR = 7.
enum Kind { NOT = 1, AND, OR, XOR, NAND, NOR, XNOR };

// Z = [A*B] + C through a NAND (gate 1) and an OR (gate 2).
Circuit nandOr() {
    CircuitBuilder b;
    // The number gate returns is the gate's number. It is used as a source for later feeds and for
    // the output.
    const int nand = b.gate(NAND, 10, 2);
    b.feed(nand, 1, kA);
    b.feed(nand, 2, kB);
    const int orGate = b.gate(OR, 20, 2);
    b.feed(orGate, 1, nand);
    b.feed(orGate, 2, kC);
    b.output(orGate);
    b.c.names = "PQRSF";
    return b.c;
}

// step 1 goes to row 0, 2 goes back one row, 3 goes forward one row and 4 goes to row 15. Step 2
// at row 0 and step 3 at row 15 leave the row unchanged.
TEST(Tracer, StepsStayWithinTheRows) {
    Tracer t(nandOr());
    EXPECT_EQ(t.row(), 0);
    t.step(2);
    EXPECT_EQ(t.row(), 0);
    t.step(3);
    EXPECT_EQ(t.row(), 1);
    t.step(4);
    EXPECT_EQ(t.row(), 15);
    t.step(3);
    EXPECT_EQ(t.row(), 15);
    // Row 15 is binary 1111, so all four inputs are 1.
    EXPECT_EQ(t.inputs(), (std::array<int, 4>{1, 1, 1, 1}));
    t.step(2);
    EXPECT_EQ(t.row(), 14);
    t.step(1);
    EXPECT_EQ(t.row(), 0);
}

TEST(Tracer, SwitchesSitOverTheTrueRails) {
    struct Case {
        int x, input;
    };
    // The cases probe the edges of each switch: x 107 still selects input 1 while 108 selects
    // nothing. x 0 and x 28 fall outside every switch.
    for (const Case c : {Case{89, 1}, Case{107, 1}, Case{108, 0}, Case{61, 2}, Case{79, 2}, Case{33, 3},
                         Case{51, 3}, Case{1, 4}, Case{23, 4}, Case{0, 0}, Case{28, 0}})
        EXPECT_EQ(Tracer::switchAt(c.x), c.input) << c.x;

    Tracer t(nandOr());
    // x 95 is over input 1's switch, so row 0 becomes row 1. x 10 then toggles input 4, adding 8
    // for row 9.
    EXPECT_TRUE(t.click({95, 20}, 0, 0));
    EXPECT_EQ(t.row(), 1);
    EXPECT_TRUE(t.click({10, 60}, 0, 0));
    EXPECT_EQ(t.row(), 9);
    // Row 5 and below is the circuit, not the switches.
    EXPECT_FALSE(t.click({95, 77}, 0, 0));
    // Scrolled one row down, the switch area ends a row higher in the window.
    EXPECT_FALSE(t.click({95, 70}, 0, 1));
    // Scrolled two columns right, input 3's switch is where input 4's was drawn.
    EXPECT_TRUE(t.click({10, 20}, 2, 0));
    // inputs() is indexed from 0, so [2] is input 3.
    EXPECT_EQ(t.inputs()[2], 1);
}

TEST(Tracer, LevelsFollowTheInputs) {
    Tracer t(nandOr());
    TraceLevels l = t.levels();
    // At row 0 every input is 0. The NAND gives 1, so the OR gives 1.
    EXPECT_EQ(l.gates, (std::vector<int>{1, 1}));
    EXPECT_EQ(l.output, 1);
    t.setRow(3);  // A = B = 1
    l = t.levels();
    // Row 3 sets A and B, so the NAND gives 0 and the OR, with C at 0, gives 0. Toggling input 3
    // sets C, and the output becomes 1.
    EXPECT_EQ(l.gates, (std::vector<int>{0, 0}));
    EXPECT_EQ(l.output, 0);
    EXPECT_TRUE(l.feedbackGates.empty());
    t.toggleInput(3);
    EXPECT_EQ(t.levels().output, 1);
}

TEST(Tracer, FeedbackGivesUpAndLeavesGreyLights) {
    CircuitBuilder b;
    // g1 and g2 feed each other, while g3 stands apart on C.
    const int g1 = b.gate(AND, 10, 2);
    const int g2 = b.gate(OR, 20, 2);
    b.feed(g1, 1, g2);
    b.feed(g1, 2, kA);
    b.feed(g2, 1, g1);
    b.feed(g2, 2, kB);
    const int g3 = b.gate(NOT, 30, 2);
    b.feed(g3, 1, kC);
    b.output(g2);
    const TraceLevels l = computeLevels(b.c, {1, 1, 1, 1});
    // Every gate level is -1, the NOT gate's too, and the output level is 3 rather than 0 or 1.
    EXPECT_EQ(l.gates, (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(l.output, 3);
    // The hundred-and-first computation gives up at its gate; every later one at once.
    EXPECT_EQ(l.feedbackGates.size(), 3u);
    EXPECT_EQ(l.feedbackGates.back(), 3);
}

TEST(Tracer, OpensFromTheUndoLines) {
    const Circuit c = nandOr();
    // The snapshot lines open an equal circuit with gate numbers shown. The single line "1" is
    // refused.
    const auto t = Tracer::fromSnapshot(circuitSnapshot(c));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->circuit(), c);
    EXPECT_TRUE(t->showNumbers());
    EXPECT_FALSE(Tracer::fromSnapshot({"1"}));
}

TEST(TraceTable, StringsAndTextCopy) {
    const Circuit c = nandOr();
    const TraceStrings t = traceAllInputs(c);
    // Input 1 (A) is the row's lowest bit, so it alternates. Input 4 (D) is the highest bit.
    EXPECT_EQ(t.input(1), "0101010101010101");
    EXPECT_EQ(t.input(4), "0000000011111111");
    // The NAND is 0 only where A and B are both 1, which is rows 3, 7, 11 and 15.
    EXPECT_EQ(t.gate(1), "1110111011101110");
    EXPECT_EQ(t.output(), evaluateCircuit(c).outputs);
    // The output is 0 only where A and B are 1 and C is 0, which is rows 3 and 11.
    EXPECT_EQ(t.output(), "1110111111101111");
    // A gate number past the circuit's two gates gives an empty string.
    EXPECT_EQ(t.gate(3), "");

    const std::string text = traceTableText(c, t);
    // Inputs are listed highest first under the circuit's names, S down to P. Then come the gate
    // numbers, then the output name F, the last letter of "PQRSF".
    EXPECT_EQ(text.substr(0, text.find("3\t")),
              "\tINPUTS\tOUTPUTS\r\n"
              "HEX\tS\tR\tQ\tP\t1\t2\tF\r\n"
              "0\t0\t0\t0\t0\t1\t1\t1\r\n"
              "1\t0\t0\t0\t1\t1\t1\t1\r\n"
              "2\t0\t0\t1\t0\t1\t1\t1\r\n");
    // Row F (15) has all inputs at 1, gate 1 at 0, and gate 2 and the output at 1.
    EXPECT_NE(text.find("\r\nF\t1\t1\t1\t1\t0\t1\t1\r\n"), std::string::npos);
    // The text ends on CRLF.
    EXPECT_EQ(text.size(), text.rfind("\r\n") + 2);
}

TEST(TraceTable, WithoutGatesOnlyInputsAndOutput) {
    CircuitBuilder b;
    // With no gates the output is taken from kNotB. The default names D, C, B, A and Z head the
    // columns, and rows 0 and 1 have B at 0, so Z is 1.
    b.output(kNotB);
    const std::string text = traceTableText(b.c, traceAllInputs(b.c));
    EXPECT_EQ(text.substr(0, text.find("2\t")),
              "\tINPUTS\tOUTPUTS\r\nHEX\tD\tC\tB\tA\tZ\r\n0\t0\t0\t0\t0\t1\r\n1\t0\t0\t0\t1\t1\r\n");
}

TEST(Timing, SignalsInMenuOrder) {
    std::vector<TimingSignal> s = timingSignals(3);
    std::vector<std::string> captions;
    for (const auto& sig : s) captions.push_back(sig.caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Output", "Gate 3", "Gate 2", "Gate 1", "Input A",
                                                  "Input B", "Input C", "Input D"}));
    // Gates come highest first, so s[1] is gate 3 with index 3.
    EXPECT_EQ(s[1].index, 3);
    EXPECT_EQ(s[4].index, 51);
    // checkAllSignals sets every signal's checked flag to the given value.
    checkAllSignals(s, false);
    EXPECT_TRUE(std::none_of(s.begin(), s.end(), [](const auto& x) { return x.checked; }));
    checkAllSignals(s, true);
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](const auto& x) { return x.checked; }));
}

}  // namespace
}  // namespace pelicor

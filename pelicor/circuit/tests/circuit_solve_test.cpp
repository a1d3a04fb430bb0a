// The check, the function strings, the circuit function lines and the evaluation, with an oracle:
// random valid circuits evaluate as their function string does in the equation language.

#include "pelicor/circuit/model/circuit_solve.h"
#include "pelicor/core/equation.h"

#include "circuit_builder.h"

#include <gtest/gtest.h>

#include <random>

namespace pelicor {
namespace {

using namespace pelicor::test;
using F = GateFault;

enum Kind { NOT = 1, AND, OR, XOR, NAND, NOR, XNOR };

// ---- Check -----------------------------------------------------------------------------------------

TEST(CircuitCheck, GateInputCounts) {
    CircuitBuilder b;
    const int notGate = b.gate(NOT, 10, 2);
    const int and1 = b.gate(AND, 10, 8);
    b.feed(and1, 1, kA);
    const int xor2 = b.gate(XOR, 10, 14);
    b.feed(xor2, 1, kA);
    b.feed(xor2, 2, kB);
    const int nor4 = b.gate(NOR, 10, 20);
    for (int s = 1; s <= 4; ++s) b.feed(nor4, s, kC);
    b.output(nor4);
    const CircuitCheck r = testCirc(b.c);
    EXPECT_FALSE(r.correct);
    EXPECT_FALSE(r.noOutput);
    EXPECT_EQ(r.faults, (std::vector<F>{F::NoInputs, F::InvalidInputs, F::None, F::None}));
    EXPECT_EQ(r.wrongGates(), (std::vector<int>{notGate, and1}));
    EXPECT_EQ(gateFaultLabel(F::NoInputs), "No Inputs");
    EXPECT_EQ(gateFaultLabel(F::InvalidInputs), "Invalid Inputs");
}

TEST(CircuitCheck, OutputLabelAloneDoesNotFail) {
    CircuitBuilder b;
    const int g = b.gate(NOT, 10, 2);
    b.feed(g, 1, kA);
    const CircuitCheck r = testCirc(b.c);
    EXPECT_TRUE(r.noOutput);
    EXPECT_TRUE(r.correct);

    // Without gates the output decides.
    EXPECT_FALSE(testCirc(Circuit{}).correct);
    EXPECT_TRUE(testCirc(Circuit{}).noOutput);
    CircuitBuilder rail;
    rail.output(kNotB);
    EXPECT_TRUE(testCirc(rail.c).correct);
}

TEST(CircuitCheck, GatesFeedingEachOtherAreFeedback) {
    CircuitBuilder b;
    const int g1 = b.gate(AND, 10, 2);
    const int g2 = b.gate(OR, 20, 2);
    b.feed(g1, 1, g2);
    b.feed(g1, 2, kA);
    b.feed(g2, 1, g1);
    b.feed(g2, 2, kB);
    b.output(g2);
    const CircuitCheck r = testCirc(b.c);
    EXPECT_EQ(r.faults, (std::vector<F>{F::FeedbackDetected, F::FeedbackDetected}));
    EXPECT_EQ(r.visits[0], kTraceVisitLimit);
    EXPECT_EQ(solveRefusal(b.c, SolveCommand::Trace), kErrorsDetected);
}

TEST(CircuitCheck, ErrorPreviousGateWhicheverSlotThePathEnters) {
    for (int slot : {1, 2}) {
        CircuitBuilder b;
        const int dead = b.gate(AND, 10, 2);  // no inputs
        const int mid = b.gate(NOT, 20, 2);
        b.feed(mid, 1, dead);
        const int last = b.gate(XOR, 30, 2);
        b.feed(last, slot, mid);
        b.feed(last, 3 - slot, kC);
        b.output(last);
        EXPECT_EQ(testCirc(b.c).faults,
                  (std::vector<F>{F::NoInputs, F::ErrorPreviousGate, F::ErrorPreviousGate}))
            << "slot " << slot;
    }
}

// Each gate takes both inputs from the previous one: the visits double per level, and the first
// gate whose trace counts 200 is reported as feedback though there is no loop.
TEST(CircuitCheck, DoublingChainCountsEveryVisit) {
    CircuitBuilder b;
    int prev = b.gate(AND, 10, 2);
    b.feed(prev, 1, kA);
    b.feed(prev, 2, kB);
    for (int level = 2; level <= 9; ++level) {
        const int g = b.gate(AND, 10 + 5 * level, 2 + (level % 2) * 5);
        b.feed(g, 1, prev);
        b.feed(g, 2, prev);
        prev = g;
    }
    b.output(prev);
    const CircuitCheck r = testCirc(b.c);
    // Gate k's trace visits 2^k - 1 gates (itself included): 127 for gate 7, 255 for gate 8.
    EXPECT_EQ(r.visits[6], 127);
    EXPECT_EQ(r.visits[7], kTraceVisitLimit);
    std::vector<F> expected(7, F::None);
    expected.push_back(F::FeedbackDetected);
    expected.push_back(F::FeedbackDetected);
    EXPECT_EQ(r.faults, expected);
}

TEST(CircuitCheck, CommandRefusalsInOrder) {
    const Circuit empty;
    EXPECT_EQ(solveRefusal(empty, SolveCommand::BooleanFunction), "No Output Specified!");
    EXPECT_EQ(solveRefusal(empty, SolveCommand::Trace), "No Output Specified!");
    EXPECT_EQ(solveRefusal(empty, SolveCommand::CircuitFunctions), "No Output Specified!");
    EXPECT_EQ(solveRefusal(empty, SolveCommand::TruthTableKMap), "No Output Specified");
    EXPECT_EQ(solveRefusal(empty, SolveCommand::Mux), "No Output Specified");
    CircuitBuilder b;
    const int g = b.gate(AND, 10, 2);
    b.feed(g, 1, kA);
    b.output(g);
    EXPECT_EQ(solveRefusal(b.c, SolveCommand::Mux), "Errors Detected in Circuit!");
    b.feed(g, 2, kB);
    EXPECT_EQ(solveRefusal(b.c, SolveCommand::Mux), "");
}

// ---- Function strings and evaluation ---------------------------------------------------------------

struct FunctionCase {
    const char* name;
    Circuit circuit;
    std::string function;
    std::string outputs;
    int inputCount;
};

Circuit railOutput(int rail) {
    CircuitBuilder b;
    b.output(rail);
    return b.c;
}

Circuit nandOfAB() {
    CircuitBuilder b;
    const int g = b.gate(NAND, 10, 2);
    b.feed(g, 1, kA);
    b.feed(g, 2, kB);
    b.output(g);
    return b.c;
}

Circuit orOfAndAndC() {
    CircuitBuilder b;
    const int a = b.gate(AND, 10, 2);
    b.feed(a, 1, kA);
    b.feed(a, 2, kB);
    const int o = b.gate(OR, 20, 2);
    b.feed(o, 1, a);
    b.feed(o, 2, kC);
    b.output(o);
    return b.c;
}

// Slot 1 empty: the operator is written only between connected slots.
Circuit andWithEmptyFirstSlot() {
    CircuitBuilder b;
    const int g = b.gate(AND, 10, 2);
    b.feed(g, 2, kB);
    b.feed(g, 4, kD);
    b.output(g);
    return b.c;
}

Circuit xnorOfNotAndC() {
    CircuitBuilder b;
    const int n = b.gate(NOT, 10, 2);
    b.feed(n, 1, kNotA);
    const int x = b.gate(XNOR, 20, 2);
    b.feed(x, 1, n);
    b.feed(x, 2, kC);
    b.output(x);
    return b.c;
}

std::string outputsOf(int (*f)(int a, int b, int c, int d)) {
    std::string s;
    for (int r = 0; r < 16; ++r) s += f(r & 1, (r >> 1) & 1, (r >> 2) & 1, (r >> 3) & 1) ? '1' : '0';
    return s;
}

class FunctionStrings : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(FunctionStrings, StringOutputsAndInputCount) {
    const FunctionCase& fc = GetParam();
    EXPECT_EQ(booleanFunctionString(fc.circuit), fc.function);
    const CircuitEvaluation e = evaluateCircuit(fc.circuit);
    EXPECT_EQ(e.outputs, fc.outputs);
    EXPECT_EQ(e.inputCount(), fc.inputCount);
    // The string is a valid equation with the same table.
    const EquationEvaluation eq = evaluateEquation(fc.function, "ABCDZ");
    ASSERT_TRUE(eq.ok) << fc.function;
    EXPECT_EQ(eq.outputs, fc.outputs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FunctionStrings,
    ::testing::Values(FunctionCase{"ComplementRail", railOutput(kNotB), "[B]", "1100110011001100", 2},
                      FunctionCase{"Nand", nandOfAB(), "[A*B]",
                                   outputsOf([](int a, int b, int, int) { return !(a && b) ? 1 : 0; }), 2},
                      FunctionCase{"OuterPairOnly", orOfAndAndC(), "(A*B)+C",
                                   outputsOf([](int a, int b, int c, int) { return (a && b) || c ? 1 : 0; }),
                                   3},
                      FunctionCase{"MendedOperator", andWithEmptyFirstSlot(), "B*D",
                                   outputsOf([](int, int b, int, int d) { return b && d ? 1 : 0; }), 4},
                      FunctionCase{"NestedInversions", xnorOfNotAndC(), "[[[A]]@C]",
                                   outputsOf([](int a, int, int c, int) { return a == c ? 1 : 0; }), 3}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(FunctionStrings, KeepsTheGatesBracketsWhenTheyAreNotOuter) {
    // "(B*D)" inside a NOT: the mend keeps the inner operator between connected slots only.
    CircuitBuilder b;
    const int g = b.gate(AND, 10, 2);
    b.feed(g, 2, kB);
    b.feed(g, 3, kD);
    const int n = b.gate(NOT, 20, 2);
    b.feed(n, 1, g);
    b.output(n);
    EXPECT_EQ(booleanFunctionString(b.c), "[(B*D)]");
    EXPECT_EQ(gateFunctionLine(b.c, 1), "1= B*D");
    EXPECT_EQ(gateFunctionLine(b.c, 2), "2= [1]  =  [(B*D)]");
}

TEST(CircuitFunctions, LinesInWindowOrder) {
    CircuitBuilder b;
    const int nand = b.gate(NAND, 10, 2);
    b.feed(nand, 1, kA);
    b.feed(nand, 2, kB);
    const int nor = b.gate(NOR, 20, 2);
    b.feed(nor, 1, nand);
    b.feed(nor, 2, kC);
    b.output(nor);
    const CircuitFunctions f = circuitFunctions(b.c);
    EXPECT_EQ(f.outputLine, "Z= [[A*B]+C]");
    EXPECT_EQ(f.gateLines, (std::vector<std::string>{"1= [A*B]", "2= [1+C]  =  [[A*B]+C]"}));
    // A rail straight to the output: the output line takes the literal.
    EXPECT_EQ(outputFunctionLine(railOutput(kD)), "Z= D");
}

TEST(CircuitFunctions, HandOverCarriesNamesAndInputCount) {
    Circuit c = orOfAndAndC();
    c.names = "PQRSF";
    const FunctionHandOver h = circuitFunctionHandOver(c, "/x/a.CIR");
    EXPECT_EQ(h.source, "/x/a.CIR");
    EXPECT_EQ(h.values, evaluateCircuit(c).outputs);
    EXPECT_EQ(h.inputNames, "PQRS");
    EXPECT_EQ(h.outputName, 'F');
    EXPECT_EQ(h.inputCount, 3);
    // A circuit using only inputs 1 and 3 hands over 3.
    CircuitBuilder b;
    const int g = b.gate(OR, 10, 2);
    b.feed(g, 1, kA);
    b.feed(g, 2, kNotC);
    b.output(g);
    EXPECT_EQ(circuitFunctionHandOver(b.c, "").inputCount, 3);
}

// ---- Oracle ----------------------------------------------------------------------------------------

// A random circuit that passes the check: every gate takes its kind's number of inputs from rails
// or earlier gates; the output takes the last gate or, now and then, a rail.
Circuit randomCircuit(std::mt19937& rng) {
    CircuitBuilder b;
    const int gates = static_cast<int>(rng() % 12);
    const int rails[] = {kA, kNotA, kB, kNotB, kC, kNotC, kD, kNotD};
    for (int n = 1; n <= gates; ++n) {
        const int kind = 1 + static_cast<int>(rng() % 7);
        b.gate(kind, 10 + 5 * n, 2 + 4 * (n % 8));
        const auto in = corvessa::gateInputs(static_cast<corvessa::GateKind>(kind));
        const int count =
            in.fewest + static_cast<int>(rng() % static_cast<unsigned>(in.most - in.fewest + 1));
        // The connected slots may be any of the wirable ones, gaps included.
        std::vector<int> slots;
        for (int s = 1; s <= in.slotCount; ++s) slots.push_back(s);
        std::shuffle(slots.begin(), slots.end(), rng);
        slots.resize(static_cast<std::size_t>(count));
        for (int s : slots) {
            const bool fromGate = n > 1 && rng() % 2 == 0;
            b.feed(n, s,
                   fromGate ? 1 + static_cast<int>(rng() % static_cast<unsigned>(n - 1)) : rails[rng() % 8]);
        }
    }
    b.output(gates > 0 && rng() % 8 != 0 ? gates : rails[rng() % 8]);
    return b.c;
}

TEST(CircuitOracle, EvaluationMatchesTheFunctionStringAsAnEquation) {
    std::mt19937 rng(12);
    int tested = 0;
    for (int i = 0; i < 3000; ++i) {
        const Circuit c = randomCircuit(rng);
        if (!testCirc(c).correct) continue;  // deep sharing can reach the visit limit
        const std::string f = booleanFunctionString(c);
        const EquationCheck check = checkEquation(f, "ABCDZ");
        // The equation language takes 255 tokens and evaluates on a stack of ten values: beyond
        // these limits of its own it cannot be the oracle.
        if (check.error == kErrorTooManyTokens) continue;
        ASSERT_TRUE(check.ok()) << f << " " << check.message;
        const EquationEvaluation eq = evaluatePostfix(check.postfix);
        if (!eq.ok) {
            ASSERT_EQ(eq.error, kEvalStackMessage);
            continue;
        }
        ++tested;
        ASSERT_EQ(evaluateCircuit(c).outputs, eq.outputs) << f;
        // Every circuit function line's full expansion is an equation too.
        for (int n = 1; n <= c.gateCount(); ++n) {
            const std::string line = gateFunctionLine(c, n);
            const auto eqAt = line.find("  =  ");
            if (eqAt == std::string::npos) continue;
            const EquationCheck lineCheck = checkEquation(line.substr(eqAt + 5), "ABCDZ");
            ASSERT_TRUE(lineCheck.ok() || lineCheck.error == kErrorTooManyTokens) << line;
        }
    }
    EXPECT_GT(tested, 2000);
}

}  // namespace
}  // namespace pelicor

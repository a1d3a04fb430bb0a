/*
 * Runs the pelicor command line through dispatchCli on truth-table, PLA, equation and circuit
 * files written into a temporary directory. Each test checks the exact standard output, standard
 * error and exit code of "table", "minimise", "function" and "check". The fixture's run captures
 * both streams and expects every argument list to be handled, so usage errors come back as exit
 * code 2. Expected texts are either spelled out byte for byte or built from the views' own text
 * functions, so they follow those functions.
 */
#include "pelicor/app/model/pelicor_cli.h"

#include "pelicor/core/truth_table.h"
#include "pelicor/views/model/kmap_texts.h"
#include "pelicor/views/model/truth_table_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace pelicor;

namespace {

class PelicorCli : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory name carries the run's random seed, so runs with different seeds do not
        // share files; TearDown removes the directory with everything written into it.
        dir_ = std::filesystem::temp_directory_path() /
               ("pelcore_cli_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Binary mode writes the bytes unchanged, so the CR LF line ends reach the reader as given.
    std::string file(const std::string& name, const std::string& bytes) {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // out and err are replaced on every call, so each check reads only the last run's streams.
    int run(std::vector<std::string> args) {
        std::ostringstream o, e;
        const auto r = corvessa::dispatchCli(pelicorCli(), args, o, e);
        out = o.str();
        err = e.str();
        EXPECT_TRUE(r.handled);
        return r.exitCode;
    }

    std::filesystem::path dir_;
    std::string out, err;
};

}  // namespace

TEST_F(PelicorCli, TablePrintsTheCopyTextOfATruthTableFile) {
    TTruthTable t;
    t.inputCount = 2;
    // Row 2 gets code 3, which prints as X; rows 0 and 3 are never set and print 0. setName(1,
    // 'P') renames the low input column, so the header reads B then P.
    t.setCode(1, 1);
    t.setCode(2, 3);
    t.setName(1, 'P');
    const std::string path = (dir_ / "w.trt").string();
    ASSERT_EQ(writeTruthFile(t, path), "");
    EXPECT_EQ(run({"table", path}), 0);
    EXPECT_EQ(out, truthTableText(t));
    EXPECT_EQ(
        out,
        "\t\tINPUTS\tOUTPUTS\r\nDEC\tONES\tB\tP\tZ\r\n0\t0\t0\t0\t0\r\n1\t1\t0\t1\t1\r\n2\t1\t1\t0\tX\r\n"
        "3\t2\t1\t1\t0\r\n");
    EXPECT_EQ(err, "");
}

TEST_F(PelicorCli, TableImportsPlaFilesAsTheWindowDoes) {
    // As the front end saves a table of two outputs: output 1 high on row 3, output 2 on row 0.
    const std::string path =
        file("two.PLA", ".i 2\r\n.o 2\r\n.p 4\r\n.type fr\r\n00 01\r\n01 00\r\n10 00\r\n11 10\r\n.e\r\n");
    EXPECT_EQ(run({"table", path}), 0);
    // Only the PLA's first output column is kept: row "11 10" gives 1 on row 3, and the note on
    // standard error says the second output was dropped.
    EXPECT_NE(out.find("3\t2\t1\t1\t1\r\n"), std::string::npos);
    // The PLA gives no names, so the inputs keep the letters B and A and the output keeps Z.
    EXPECT_NE(out.find("DEC\tONES\tB\tA\tZ\r\n"), std::string::npos);
    EXPECT_EQ(err, "Note: The PLA has more than one output.\n      Only the first output will be used.\n");
}

TEST_F(PelicorCli, MinimisePrintsPrimesCoverAndTheKMapLine) {
    const std::string path = file("or.TRT", "BOOLEAN TRUTH TABLE\r\n2\r\n0111\r\nPQRSTUVWXYZABF\r\n");
    // A 14-character names line is a format error: the message names the path as given.
    EXPECT_EQ(run({"minimise", path}), 1);
    EXPECT_EQ(err, "File " + path + " has incorrect format.\n");
    EXPECT_EQ(out, "");

    // Thirteen characters pass. Output string 0111 is A OR B, so the primes are -1 and 1-, and
    // both are needed for the cover.
    const std::string good = file("or2.TRT", "BOOLEAN TRUTH TABLE\r\n2\r\n0111\r\nPQRSTUVWXYZAF\r\n");
    EXPECT_EQ(run({"minimise", good}), 0);
    // The K-map line is the K-map window's own text for the table's output string and names.
    EXPECT_EQ(out, "prime -1\nprime 1-\ncover -1\ncover 1-\nkmap " +
                       solveKMapEquationText("0111000000000000", 2, "PQRS", 'F') + "\n");
    EXPECT_NE(out.find("kmap F  = "), std::string::npos);
}

TEST_F(PelicorCli, MinimiseOfLargerTablesHasNoKMapLine) {
    // Output 1 on every odd row of five inputs: one prime with only the lowest bit fixed covers
    // everything, and the expected text has no kmap line.
    std::string codes(32, '0');
    for (int r = 0; r < 32; ++r) codes[static_cast<std::size_t>(r)] = (r & 1) ? '1' : '0';
    const std::string path = file("odd.TRT", "BOOLEAN TRUTH TABLE\r\n5\r\n" + codes + "\r\n");
    EXPECT_EQ(run({"minimise", path}), 0);
    EXPECT_EQ(out, "prime ----1\ncover ----1\n");
}

TEST_F(PelicorCli, ConstantResultsAndNoOnRows) {
    // The 3 on row 2 is a don't-care; every other row is 1, so the single prime --- covers the
    // table and the K-map text reads Z = 1.
    const std::string ones = file("ones.TRT", "BOOLEAN TRUTH TABLE\r\n3\r\n11311111\r\n");
    EXPECT_EQ(run({"minimise", ones}), 0);
    EXPECT_EQ(out, "prime ---\ncover ---\nkmap Z   =   1\n");

    // No row is 1 (the 3 is a don't-care), so minimise prints the no-high-values lines, names the
    // output Q from the end of the names line, and still exits 0.
    const std::string none = file("none.TRT", "BOOLEAN TRUTH TABLE\r\n3\r\n00300000\r\nABCDEFGHIJKLQ\r\n");
    EXPECT_EQ(run({"minimise", none}), 0);
    EXPECT_EQ(out, "No Logic High Values!\nOutput Q = 0\nCircuit is connected to 0V\n");
}

TEST_F(PelicorCli, EquationFilesGiveTheirFourInputTable) {
    // The equation file gives a four-input table. A+B with names ABCD is 1 wherever A or B is 1:
    // row 15 is 1, and row 4 (only C set) is 0.
    const std::string path = file("e.equ", "BOOLEAN EQUATION\r\nA+B\r\nABCDF\r\n");
    EXPECT_EQ(run({"table", path}), 0);
    EXPECT_NE(out.find("DEC\tONES\tD\tC\tB\tA\tF\r\n"), std::string::npos);
    EXPECT_NE(out.find("15\t4\t1\t1\t1\t1\t1\r\n"), std::string::npos);
    EXPECT_NE(out.find("4\t1\t0\t1\t0\t0\t0\r\n"), std::string::npos);

    // The output string repeats 0111 every four rows because C and D do not change A+B, so each
    // prime fixes a single position.
    EXPECT_EQ(run({"minimise", path}), 0);
    // The equation hands over 2 inputs (the highest it uses).
    EXPECT_EQ(out, "prime ---1\nprime --1-\ncover ---1\ncover --1-\nkmap " +
                       solveKMapEquationText("0111011101110111", 2, "ABCD", 'F') + "\n");
    EXPECT_NE(out.find("kmap F  = "), std::string::npos);

    // A dangling "+" is an equation error: exit 1 with the error heading first and some detail
    // after it.
    const std::string bad = file("bad.EQU", "BOOLEAN EQUATION\r\nA+\r\nABCDZ\r\n");
    EXPECT_EQ(run({"minimise", bad}), 1);
    EXPECT_EQ(err.rfind("Equation has Errors!\n", 0), 0u) << err;
    EXPECT_GT(err.size(), std::string("Equation has Errors!\n").size() + 1);
}

TEST_F(PelicorCli, ErrorsAndUsage) {
    // Nine inputs exceed the maximum of eight, so reading fails with the format message plus its
    // detail line, and no table is printed.
    const std::string pla = file("bad.pla", ".i 9\n.o 1\n.p 2\n");
    EXPECT_EQ(run({"table", pla}), 1);
    EXPECT_EQ(err, "File " + pla +
                       " has incorrect format.\nError in number of inputs, (Has 9, but maximum is 8).\n");
    EXPECT_EQ(out, "");
    EXPECT_EQ(run({"table", (dir_ / "missing.TRT").string()}), 1);
    EXPECT_EQ(err, "File " + (dir_ / "missing.TRT").string() + " Could not be Read.\n");
    // Exit code 2 means a usage error: no file, two files, or an extension the command does not
    // take.
    EXPECT_EQ(run({"table"}), 2);
    EXPECT_EQ(run({"table", "a.TRT", "b.TRT"}), 2);
    EXPECT_EQ(run({"minimise", file("x.txt", "")}), 2);
    // --help exits 0 and prints the command forms on standard output.
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_NE(out.find("pelicor minimise"), std::string::npos);
}

// ---- Circuits ----------------------------------------------------------------------------------------

namespace {

// Z = [[A*B]+C] with the names P, Q, R, S and F: a NAND gate feeding a NOR gate.
const std::string kNandNor =
    "BOOLEAN CIRCUIT\r\n"
    "     2\r\n"
    "     5   100   200     0     0     1     2     0     0    12     3\r\n"
    "     6     1   300     0     0     3     4     0     0    22     3\r\n"
    "     5\r\n"
    "     2     1   140    65   240    65\r\n"
    "     2     1   100    75   240    75\r\n"
    "     3     2   309    80   309    65   445    65\r\n"
    "     2     2    60    75   450    75\r\n"
    "     2   500   509    80   610    80\r\n"
    "     2     5\r\n"
    "    30     3\r\n"
    "PQRSF\r\n"
    "STARTTEXT\r\n"
    "ENDTEXT\r\n";

// Output unconnected, an AND gate with one input, a NOT gate with none.
const std::string kFaulty =
    "BOOLEAN CIRCUIT\r\n"
    "     2\r\n"
    "     2   100     0     0     0     1     0     0     0    12     3\r\n"
    "     1     0     0     0     0     0     0     0     0    22     9\r\n"
    "     1\r\n"
    "     2     1   140    65   240    65\r\n"
    "     0     0\r\n"
    "    34    14\r\n";

}  // namespace

TEST_F(PelicorCli, TableOfACircuitIsItsFourInputTable) {
    EXPECT_EQ(run({"table", file("nn.CIR", kNandNor)}), 0);
    EXPECT_EQ(err, "");
    EXPECT_NE(out.find("DEC\tONES\tS\tR\tQ\tP\tF\r\n"), std::string::npos) << out;
    // With P, Q and R for A, B and C: row 3 has P=Q=1, so the NAND gives 0 and the NOR of 0 and
    // R=0 gives 1. Row 7 adds R=1, so the NOR gives 0.
    EXPECT_NE(out.find("\r\n3\t2\t0\t0\t1\t1\t1\r\n"), std::string::npos);
    EXPECT_NE(out.find("\r\n11\t3\t1\t0\t1\t1\t1\r\n"), std::string::npos);
    EXPECT_NE(out.find("\r\n7\t3\t0\t1\t1\t1\t0\r\n"), std::string::npos);
    EXPECT_EQ(run({"minimise", file("nn2.cir", kNandNor)}), 0);
    // Prime -011 reads S free, R=0, Q=1, P=1: the only rows where the NAND is 0 and R is 0.
    EXPECT_EQ(out.rfind("prime -011\ncover -011\nkmap ", 0), 0u) << out;
}

TEST_F(PelicorCli, FunctionPrintsTheStringThenOutputAndGateLines) {
    EXPECT_EQ(run({"function", file("nn.CIR", kNandNor)}), 0);
    // The circuit's string comes first, then the output line, then one line per gate; gate 2's
    // line names gate 1 and then shows the expansion.
    EXPECT_EQ(out, "[[A*B]+C]\nZ= [[A*B]+C]\n1= [A*B]\n2= [1+C]  =  [[A*B]+C]\n");
    EXPECT_EQ(err, "");

    // Without gates only the string.
    const std::string rail =
        file("rail.CIR",
             "BOOLEAN CIRCUIT\r\n     0\r\n     1\r\n     2   500    40   300   690   300\r\n"
             "   250     1\r\n    34    14\r\n");
    // With zero gates, only the string line is printed.
    EXPECT_EQ(run({"function", rail}), 0);
    EXPECT_EQ(out, "[B]\n");
}

TEST_F(PelicorCli, CheckListsTheOutputThenTheWrongGates) {
    EXPECT_EQ(run({"check", file("nn.CIR", kNandNor)}), 0);
    EXPECT_EQ(out, "");
    // A sound circuit exits 0 with nothing printed. kFaulty prints the output fault first, then
    // each wrong gate by number, and exits 3.
    EXPECT_EQ(run({"check", file("bad.CIR", kFaulty)}), 3);
    EXPECT_EQ(out, "No Output!\ngate 1: Invalid Inputs\ngate 2: No Inputs\n");
    EXPECT_EQ(err, "");
}

TEST_F(PelicorCli, CircuitCommandsRefuseAsTheSolveMenuDoes) {
    const std::string faulty = file("f.CIR", kFaulty);
    // Both commands refuse the circuit before solving it; their messages differ only by the
    // trailing "!".
    EXPECT_EQ(run({"table", faulty}), 1);
    EXPECT_EQ(err, "No Output Specified\n");
    EXPECT_EQ(out, "");
    EXPECT_EQ(run({"function", faulty}), 1);
    EXPECT_EQ(err, "No Output Specified!\n");
    // These edits set an output, raise the wire count to two and add a wire. The no-output refusal
    // then no longer applies, and the gate faults give the general error instead.
    std::string connected = kFaulty;
    connected.replace(connected.find("     0     0\r\n    34"), 12, "     2     2");
    connected.replace(connected.find("     1\r\n     2     1"), 6, "     2");
    connected.insert(connected.find("     2     2\r\n"), "     2   500   509   200   690   300\r\n");
    const std::string wrong = file("w.CIR", connected);
    EXPECT_EQ(run({"function", wrong}), 1);
    EXPECT_EQ(err, "Errors Detected in Circuit!\n");
    EXPECT_EQ(run({"table", wrong}), 1);
    EXPECT_EQ(err, "Errors Detected in Circuit!\n");
}

TEST_F(PelicorCli, CircuitFilesThatCannotBeRead) {
    const std::string missing = (dir_ / "missing.CIR").string();
    // Each circuit command reports a missing file as "not found", with the path as given.
    for (const char* command : {"table", "function", "check"}) {
        EXPECT_EQ(run({command, missing}), 1) << command;
        EXPECT_EQ(err, "File " + missing + " Could not be found.\n");
    }
    // More than fifty gates is a format error with its own detail line.
    const std::string bad = file("bad.CIR", "BOOLEAN CIRCUIT\r\n    51\r\n");
    EXPECT_EQ(run({"check", bad}), 1);
    EXPECT_EQ(err, "File " + bad + " has incorrect format.\nToo many gates, (Has 51, but maximum is 50).\n");
    // check takes only circuit files, so an .EQU path is a usage error.
    EXPECT_EQ(run({"check", file("x.EQU", "")}), 2);
    EXPECT_EQ(run({"function"}), 2);
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_NE(out.find("pelicor check FILE.CIR"), std::string::npos);
}

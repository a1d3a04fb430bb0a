// The grading commands, byte for byte: their outputs, messages and exit codes.

#include "lintrove/model/board_cli.h"
#include "board_boards.h"
#include "lintrove/model/lintrove_cli.h"
#include "lintrove/model/wir_file.h"
#include "lintrove_test_util.h"

#include <gtest/gtest.h>

#include <sstream>

namespace lintrove {
namespace {

// Holds the exit code and both streams whole; the defaulted == compares every field, so a test
// fails on any byte of difference, a missing trailing newline included.
struct Outcome {
    int code = 0;
    std::string out, err;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Lets gtest print a mismatched Outcome; the brackets show where each stream starts and ends, so
// an empty stream or stray whitespace is visible.
std::ostream& operator<<(std::ostream& o, const Outcome& r) {
    return o << r.code << " out[" << r.out << "] err[" << r.err << "]";
}

// Dispatches the arguments (the command first, no program name) through lintroveCli() into string
// streams; a command the dispatcher does not handle records a failure here but still returns its
// code and streams.
Outcome run(std::vector<std::string> args) {
    std::ostringstream out, err;
    const auto dispatched = corvessa::dispatchCli(lintroveCli(), args, out, err);
    EXPECT_TRUE(dispatched.handled);
    return {dispatched.exitCode, out.str(), err.str()};
}

// Each test writes its boards into a TempDir of its own; board() serialises the diagram with
// writeWirText and returns the path dir.write gives back.
class BoardCommands : public ::testing::Test {
protected:
    std::string board(const std::string& name, const Diagram& d) { return dir.write(name, writeWirText(d)); }
    testing::TempDir dir;
};

// Findings go to standard output one per line with nothing on standard error, and any finding
// makes the exit code 3.
TEST_F(BoardCommands, CheckListsTheFindingsAndExitsThreeWhenThereAreAny) {
    EXPECT_EQ(run({"check", board("good.wir", testing::xorBoard())}), (Outcome{0, "", ""}));
    EXPECT_EQ(run({"check", board("bad.wir", testing::xorBoard(true))}),
              (Outcome{3, "Input 7400 pin 13 (4B) is left open (it reads high).\n", ""}));
}

// The table's header and rows are tab-separated with a trailing newline each; for a board with
// flip-flops both commands give exit code 1, the same message on standard error and nothing on
// standard output.
TEST_F(BoardCommands, TableAndEquations) {
    const std::string xorFile = board("xor.wir", testing::xorBoard());
    EXPECT_EQ(run({"table", xorFile}), (Outcome{0, "A\tB\tY\n0\t0\t0\n0\t1\t1\n1\t0\t1\n1\t1\t0\n", ""}));
    EXPECT_EQ(run({"equations", xorFile}), (Outcome{0, "Y = [A]*B + A*[B]\n", ""}));
    const std::string counter = board("counter.wir", testing::rippleCounterBoard());
    const Outcome refused{1, "", "The board holds flip-flops (7473); run it over input steps instead.\n"};
    EXPECT_EQ(run({"table", counter}), refused);
    EXPECT_EQ(run({"equations", counter}), refused);
}

TEST_F(BoardCommands, RunPrintsTheOutputsAfterEachStep) {
    const std::string counter = board("counter.wir", testing::rippleCounterBoard());
    // CRLF line endings in the steps file are accepted.
    const std::string steps = dir.write("steps.txt", "CLK=P\r\nCLK=P\r\nCLK=P\r\n");
    EXPECT_EQ(run({"run", counter, "--steps", steps}),
              (Outcome{0, "STEP\tCLK\tQ0\tQ1\n1\t0\t1\t0\n2\t0\t0\t1\n3\t0\t1\t1\n", ""}));
    // The board file and --steps may come in either order.
    EXPECT_EQ(run({"run", "--steps", steps, counter}).code, 0);
    const std::string wrong = dir.write("wrong.txt", "CLK=P\nQ0=1\n");
    EXPECT_EQ(run({"run", counter, "--steps", wrong}),
              (Outcome{1, "", "Steps line 2: \"Q0\" is not an input terminal.\n"}));
    const std::string missing = dir.file("missing.txt");
    EXPECT_EQ(run({"run", counter, "--steps", missing}),
              (Outcome{1, "", "File " + missing + " Could not be Read.\n"}));
}

// The header line is followed by too little data, and every command gives the same read error with
// exit code 1; wrong argument counts, an option in place of the file, or --steps without its value
// give exit code 2 and that command's usage line.
TEST_F(BoardCommands, UnreadableFilesAndWrongUsage) {
    const std::string cut = dir.write("cut.wir", "WIRING DIAGRAM FILE 2\r\n35\r\n");
    const std::string message = "Data has incorrect length, (too short).\n";
    for (const char* command : {"check", "table", "equations"})
        EXPECT_EQ(run({command, cut}), (Outcome{1, "", message})) << command;
    EXPECT_EQ(run({"run", cut, "--steps", cut}), (Outcome{1, "", message}));
    EXPECT_EQ(run({"check"}), (Outcome{2, "", "usage: lintrove check FILE.wir\n"}));
    EXPECT_EQ(run({"table", cut, cut}), (Outcome{2, "", "usage: lintrove table FILE.wir\n"}));
    EXPECT_EQ(run({"equations", "--x"}), (Outcome{2, "", "usage: lintrove equations FILE.wir\n"}));
    EXPECT_EQ(run({"run", cut}), (Outcome{2, "", "usage: lintrove run FILE.wir --steps STEPS\n"}));
    EXPECT_EQ(run({"run", cut, "--steps"}), (Outcome{2, "", "usage: lintrove run FILE.wir --steps STEPS\n"}));
}

}  // namespace
}  // namespace lintrove

#include "orbanel/model/orbanel_cli.h"
#include "orbanel/model/fsm_file.h"
#include "orbanel_test_util.h"

#include <gtest/gtest.h>

#include <sstream>

namespace orbanel {
namespace {

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

CliRun cli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const auto r = corvessa::dispatchCli(orbanelCli(), args, out, err);
    EXPECT_TRUE(r.handled);
    return {r.exitCode, out.str(), err.str()};
}

class CliTest : public ::testing::Test {
protected:
    std::string machine(const Machine& m, const std::string& name = "m.FSM") {
        return dir.write(name, writeFsmText(m));
    }
    testing::TempDir dir;
};

TEST_F(CliTest, Table) {
    const CliRun r = cli({"table", machine(testing::parityMachine(false))});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "S0\t0\tS0\te\n\t1\tS1\to\nS1\t0\tS1\to\n\t1\tS0\te\n");
}

TEST_F(CliTest, MooreTableKeepsEmptyFieldsAndTrailingTabs) {
    Machine m = testing::parityMachine(true);
    m.appendState(testing::makeState("Z", 30, 8, kNormalState, "z"));  // no links: one row
    m.appendState(testing::makeState("Q", 40, 8));                     // no links, no output
    const CliRun r = cli({"table", machine(m)});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "S0\t0\tS0\tE\n\t1\tS1\t\nS1\t0\tS1\tO\n\t1\tS0\t\nZ\t\t\tz\nQ\t\t\t\n");

    Machine tabbed;
    tabbed.appendState(testing::makeState("a\tb", 10, 8, kStartState, "\t"));
    EXPECT_EQ(cli({"table", machine(tabbed, "t.FSM")}).out, "a b\t\t\t \n");
}

TEST_F(CliTest, UnreadableFilesAndUsage) {
    const std::string bad = dir.write("bad.FSM", "nothing\r\n");
    CliRun r = cli({"table", bad});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "File " + bad + " has incorrect format.\n");
    EXPECT_EQ(cli({"check", dir.file("none.FSM")}).code, 1);
    EXPECT_EQ(cli({"table"}).code, 2);
    EXPECT_EQ(cli({"run", machine(testing::parityMachine(true))}).code, 2);
    EXPECT_EQ(cli({"run", "a", "--bogus", "x"}).code, 2);
    r = cli({"run", machine(testing::parityMachine(true)), dir.write("s.FSS", "FSM String\r\nx\r\n")});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Error in Save file\n");
}

TEST_F(CliTest, Check) {
    CliRun r = cli({"check", machine(testing::parityMachine(true))});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "Initial Check Okay\n");
    Machine m = testing::parityMachine(true);
    m.states[0].kind = kNormalState;
    m.appendLink(0, testing::makeLink("0", 1));
    r = cli({"check", machine(m)});
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.out, "FSM Transitions are NOT unique\nThere are NO start states\n");
}

TEST_F(CliTest, RunOverSymbolsAndFile) {
    const std::string fsm = machine(testing::parityMachine(true));
    CliRun r = cli({"run", fsm, "--symbols", "1,0,0"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "output E\noutput O\noutput O\noutput O\nstate S1\n");

    r = cli({"run", fsm, "--symbols", "1,1"});
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.out, "output E\noutput O\noutput E\nmessage End of Input String!\nstate S0\n");

    r = cli({"run", fsm, "--symbols", "1,,0"});  // an empty symbol matches no link here
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.out, "output E\noutput Err\nmessage No Link Conditions match input!\n");

    r = cli({"run", fsm, "--symbols", "1"});
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.out, "message No Input String Defined\n");

    const std::string fss = dir.write("s.FSS", "FSM String\r\n2\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n");
    r = cli({"run", machine(testing::parityMachine(false), "mealy.FSM"), fss});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "output o\noutput o\noutput o\nstate S1\n");
}

TEST_F(CliTest, RunPrintsEveryOutputBeyondTheWindow) {
    std::string symbols = "0";
    for (int i = 0; i < 19; ++i) symbols += ",0";
    const CliRun r = cli({"run", machine(testing::parityMachine(true)), "--symbols", symbols});
    EXPECT_EQ(r.code, 3);
    std::istringstream lines(r.out);
    int outputs = 0;
    for (std::string line; std::getline(lines, line);) outputs += line.rfind("output ", 0) == 0;
    EXPECT_EQ(outputs, 21);
}

TEST_F(CliTest, RunOnAFailingCheckPrintsItsMessages) {
    Machine m = testing::parityMachine(true);
    m.states[1].kind = kStartState;
    const CliRun r = cli({"run", machine(m), "--symbols", "1,0"});
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.out, "message There are more than ONE start states\n");
}

}  // namespace
}  // namespace orbanel

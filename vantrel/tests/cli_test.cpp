// Batch mode: the exact bytes of "run" (the log of the run), "test" and "info", and the exit codes.

#include "vantrel/model/vantrel_cli.h"
#include "vantrel_test_util.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vantrel {
namespace {

using namespace testing;

// Holds one dispatch's exit code and the full text written to each stream, so the tests can
// compare exact bytes.
struct Outcome {
    int code;
    std::string out, err;
};

// Runs the vantrel command set through the shared dispatcher, with string streams standing in for
// the console, and returns the exit code and both texts. The EXPECT_TRUE flags any argument list
// that the dispatcher hands to the windows instead of handling it as a batch command.
Outcome call(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const auto r = corvessa::dispatchCli(vantrelCli(), args, out, err);
    EXPECT_TRUE(r.handled);
    return {r.exitCode, out.str(), err.str()};
}

// One input feeds three NOT gates in series. "Out" reads the last gate and "In" reads the input
// directly, so a change at the input reaches Out only some ticks later.
Circuit notChain() {
    Circuit c;
    c.inputs = {input(1)};
    c.gates = {gate(1, kNot, {fromInput(1)}), gate(2, kNot, {fromGate(1)}), gate(3, kNot, {fromGate(2)})};
    c.outputs = {output("Out", 1, fromGate(3)), output("In", 2, fromInput(1))};
    return c;
}

TEST(VantrelCli, RunPrintsTheLog) {
    TempDir dir;
    const std::string path = dir.write("chain.sim", writeSimText(notChain()));
    // Five ticks with input 1 set to 1 and a toggle of input 1 before tick 3, so the log shows the
    // chain's delay.
    const Outcome o = call({"run", path, "--ticks", "5", "--set", "1=1", "--gates", "0", "--toggle", "3:1"});
    EXPECT_EQ(o.code, 0) << o.err;
    // The switch turned to 0 before tick 3 reaches the chain's end at tick 5.
    EXPECT_EQ(o.out, "Out\rIn\r\r\nZ1,1,\r\nZ0,1,\r\nZ0,0,\r\nZ0,0,\r\nZ1,0,\r\n");
    EXPECT_EQ(o.err, "");
    // Toggles repeat and act just before their tick; an X switch clicked becomes 0.
    const Outcome t =
        call({"run", path, "--ticks", "3", "--toggle", "1:1", "--toggle", "2:1", "--toggle", "2:1"});
    // The two toggles before tick 2 cancel each other, so the input keeps the 0 it got from the
    // toggle before tick 1.
    EXPECT_EQ(t.out, "Out\rIn\r\r\nZ3,0,\r\nZ3,0,\r\nZ1,0,\r\n");
    // With zero ticks, only the header is printed: the output names, each ended by \r, then the
    // closing \r\r\n.
    const Outcome z = call({"run", path, "--ticks", "0"});
    EXPECT_EQ(z.out, "Out\rIn\r\r\n");
}

// The random generator is clocked by port input bit 1, and the hex display reads port input bits 4
// down to 1, so the first character of each row shows the port byte as a hex digit.
TEST(VantrelCli, RunWithThePortAndTheRandomGenerator) {
    Circuit c;
    c.portInput = PortInputDevice{};
    c.random = RandomGenerator{};
    c.random->clock = fromSource(kSrcPortInput, 1, 1);
    c.hexDisplay = HexDisplay{1,
                              1,
                              1,
                              -1,
                              false,
                              {fromSource(kSrcPortInput, 4), fromSource(kSrcPortInput, 3),
                               fromSource(kSrcPortInput, 2), fromSource(kSrcPortInput, 1)}};
    c.outputs = {output("R1", 1, fromSource(kSrcRandom, 1))};
    TempDir dir;
    const std::string path = dir.write("p.sim", writeSimText(c));
    const Outcome o =
        call({"run", path, "--ticks", "4", "--port-in", "2:0x0B", "--port-in", "4:6", "--seed", "9"});
    ASSERT_EQ(o.code, 0) << o.err;
    const auto lines = corvessa::splitLines(o.out);
    // Two name lines and one empty line, then one row for each of the four ticks.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "HexDisp");
    EXPECT_EQ(lines[1], "R1");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3].substr(0, 1), "0");
    EXPECT_EQ(lines[4].substr(0, 1), "B");
    EXPECT_EQ(lines[5].substr(0, 1), "B");
    EXPECT_EQ(lines[6].substr(0, 1), "6");
    // Decimal 11 is the same byte as 0x0B, and seed 9 repeats the random values, so the whole log
    // must match byte for byte.
    EXPECT_EQ(call({"run", path, "--ticks", "4", "--port-in", "2:11", "--port-in", "4:6", "--seed", "9"}).out,
              o.out);
}

// Gate 2 loses its only input and a new output has no source. Both faults make the circuit fail
// the check.
TEST(VantrelCli, RunRefusesAFailingCircuit) {
    Circuit c = notChain();
    c.gates[1].inputs[0] = {};
    c.outputs.push_back(output("Loose", 3, {}));
    TempDir dir;
    const Outcome o = call({"run", dir.write("bad.sim", writeSimText(c)), "--ticks", "5"});
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(o.out, "");
    // "run" refuses with exit 1 and lists each fault by kind and number on stderr. "test" prints
    // the same list to stdout instead.
    EXPECT_EQ(o.err, "gate 2: No Inputs\noutput 3: No Inputs\n");
    const Outcome t = call({"test", dir.file("bad.sim")});
    EXPECT_EQ(t.code, 1);
    EXPECT_EQ(t.out, "gate 2: No Inputs\noutput 3: No Inputs\n");
    const Outcome ok = call({"test", dir.write("ok.sim", writeSimText(notChain()))});
    EXPECT_EQ(ok.code, 0);
    EXPECT_EQ(ok.out, "");
}

// A file with a header but no data and a missing file both give exit 1 with a message. Each
// argument list in the loop must give exit 2 with the usage text and nothing on stdout.
TEST(VantrelCli, Errors) {
    TempDir dir;
    const std::string bad = dir.write("bad.sim", "SIMULATION FILE\r\nDATA\r\n");
    Outcome o = call({"run", bad, "--ticks", "1"});
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(o.err, "Data has no Header or lacking Header information.\n");
    o = call({"info", dir.file("none.sim")});
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(o.err, "File " + dir.file("none.sim") + " Could not be Read.\n");
    const std::string good = dir.write("c.sim", writeSimText(notChain()));
    for (const std::vector<std::string>& args : {std::vector<std::string>{"run", good},
                                                 {"run", good, "--ticks", "-1"},
                                                 {"run", good, "--ticks", "3", "--inputs", "2"},
                                                 {"run", good, "--ticks", "3", "--set", "1=3"},
                                                 {"run", good, "--ticks", "3", "--toggle", "0:1"},
                                                 {"run", good, "--ticks", "3", "--port-in", "1:256"},
                                                 {"run", good, "--ticks", "3", "--frobnicate", "1"},
                                                 {"run", "--ticks", "3"},
                                                 {"run", good, "--ticks", "3", "--set", "9=1"},
                                                 {"test"},
                                                 {"info", good, good}}) {
        const Outcome u = call(args);
        // The argument count is attached to a failure so the failing case can be found.
        EXPECT_EQ(u.code, 2) << args.size();
        EXPECT_EQ(u.out, "");
        EXPECT_NE(u.err.find("usage: vantrel"), std::string::npos) << u.err;
    }
}

// Output 1 is renamed with a space to check that the dump writes it with an underscore. The hex
// display takes input 1 twice and gate 3 twice.
TEST(VantrelCli, ValueChangeDump) {
    Circuit c = notChain();
    c.hexDisplay = HexDisplay{1, 1, 1, -1, false, {fromInput(1), fromInput(1), fromGate(3), fromGate(3)}};
    c.outputs[0].name = "Out put";
    TempDir dir;
    const std::string vcd = dir.file("run.vcd");
    const Outcome o =
        call({"run", dir.write("c.sim", writeSimText(c)), "--ticks", "4", "--set", "1=1", "--vcd", vcd});
    ASSERT_EQ(o.code, 0) << o.err;
    const auto file = corvessa::readFileBytes(vcd);
    ASSERT_TRUE(file.ok);
    const std::string text = file.bytes;
    EXPECT_NE(text.find("$timescale 1 ns $end"), std::string::npos);
    // Identifiers are given in order: the hex display first, then the outputs.
    EXPECT_NE(text.find("$var wire 4 ! HexDisp $end"), std::string::npos);
    EXPECT_NE(text.find("$var wire 1 \" Out_put $end"), std::string::npos);
    EXPECT_NE(text.find("$var wire 1 # In $end"), std::string::npos);
    // Tick 1: the chain's end is still X; at tick 3 it settles to 0 (hex 1100 = C).
    EXPECT_NE(text.find("#1\n$dumpvars\nbxxxx !\nx\"\n1#\n$end\n"), std::string::npos) << text;
    // At tick 3 the input bits are 1,1 and gate 3 gives 0,0, so the 4-bit vector is 1100.
    EXPECT_NE(text.find("#3\nb1100 !\n0\"\n"), std::string::npos) << text;
    // The dump ends with a timestamp one past the last of the four ticks.
    EXPECT_EQ(text.substr(text.size() - 3), "#5\n");
}

// The "info" dump prints fixed sections, each closed by " \n". The rail-to-sound wire prints
// "<unknow>" for both of its kinds.
TEST(VantrelCli, InfoPrintsTheDebugDump) {
    Circuit c;
    c.inputs = {input(1)};
    c.outputs = {output("Out", 1, fromGate(1, 2))};
    // The gate's two empty pins do not appear in the expected dump, while the flip-flop's empty
    // pin prints as all zeros.
    c.gates = {gate(1, kNand, {fromInput(1, 1), {}, fromQ(1), {}})};
    c.flipFlops = {flipFlop(1, kModeData, {kTied5V, kSrcInput, 0}, {}, fromClock(), fromInput(1))};
    c.wires = {{1, 1, kSrcInput, 1, kDstGate, {{0, 0}}},
               {2, 1, kSrcGate, 1, kDstOutput, {{0, 0}}},
               {12, 2, kSrcRail, 1, kDstSound, {{0, 0}}}};
    TempDir dir;
    const Outcome o = call({"info", dir.write("c.sim", writeSimText(c))});
    EXPECT_EQ(o.code, 0);
    // The file's wires come back in reverse order.
    EXPECT_EQ(o.out,
              "Connectors\n"
              "Num:  12      From: <unknow>    2       To: <unknow>    1\n"
              "Num:   2      From: Gate        1       To: Input       1\n"
              "Num:   1      From: Input       1       To: Gate        1\n"
              " \n"
              "Inputs\n"
              "Num:   1\n"
              " \n"
              "Outputs\n"
              "Num:   1  Name: Out\n"
              "         Num:   1  Type:   2  Connector:   2\n"
              " \n"
              "FlipFlops\n"
              "Num:   1 Type:  3\n"
              "         Num:  -1  Type:   1  Connector:   0\n"
              "         Num:   0  Type:   0  Connector:   0\n"
              "         Num:   1  Type:  20  Connector:   0\n"
              "         Num:   1  Type:   1  Connector:   0\n"
              " \n"
              "Gates\n"
              "Num:   1 Type:  5\n"
              "         Num:   1  Type:   1  Connector:   1\n"
              "         Num:   1  Type:   3  Connector:   0\n");
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// namesCircuit accepts a path ending in .sim, in any letter case, or any file that exists. Other
// words stay candidates for commands.
TEST(CircuitArgument, AWordThatIsNoCircuitStaysAnUnknownCommand) {
    testing::TempDir dir;
    const std::string existing = dir.write("plain", "x");
    EXPECT_TRUE(namesCircuit("adder.sim"));
    EXPECT_TRUE(namesCircuit("/x/ADDER.SIM"));
    EXPECT_TRUE(namesCircuit(existing));
    EXPECT_FALSE(namesCircuit("no-such-command"));
    EXPECT_FALSE(namesCircuit("sim"));
    // With a circuit the windows start with it (after the toolkit's options, or after "--");
    // otherwise the word is an unknown command.
    const corvessa::ProgramCli cli = vantrelCli();
    std::ostringstream out, err;
    // A circuit word, alone, after a toolkit option pair, or after "--", is not handled in batch
    // mode and becomes the windows' document.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"adder.sim"}, {"-platform", "offscreen", "adder.sim"}, {"--", "adder.sim"}}) {
        const auto o = corvessa::dispatchCli(cli, args, out, err);
        EXPECT_FALSE(o.handled);
        EXPECT_EQ(o.windows.document, "adder.sim");
    }
    EXPECT_FALSE(corvessa::dispatchCli(cli, {"-platform", "offscreen"}, out, err).windows.document);
    // A word left over after the circuit is a usage error, and the message names it.
    EXPECT_EQ(corvessa::dispatchCli(cli, {"-style", "x.sim", "nonsense"}, out, err).exitCode,
              corvessa::kExitUsage);
    // rfind with position 0 matches only at the start, so this checks that the message is a prefix
    // of stderr.
    EXPECT_EQ(err.str().rfind("vantrel: unexpected argument \"nonsense\"\n", 0), 0u);
    // stderr is emptied so that the next check sees only the message from the next call.
    err.str("");
    const auto o = corvessa::dispatchCli(cli, {"no-such-command"}, out, err);
    EXPECT_EQ(o.exitCode, corvessa::kExitUsage);
    EXPECT_EQ(err.str().rfind("vantrel: unknown command \"no-such-command\"\n", 0), 0u);
}

}  // namespace
}  // namespace vantrel

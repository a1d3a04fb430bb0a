// Malformed and extreme input against the circuit text (read from a file and as an undo
// snapshot) and the log reader: each either reads or gives a message of its format, and whatever
// reads can be written, tested, run, dumped and drawn without fault (the sanitizer build turns any
// overflow into a failure).

#include "common/model/random_source.h"
#include "common/model/recording_canvas.h"
#include "vantrel/model/debug_dump.h"
#include "vantrel/model/engine.h"
#include "vantrel/model/log_viewer.h"
#include "vantrel/model/run_log.h"
#include "vantrel/model/sim_document.h"
#include "vantrel/model/timing_chart.h"
#include "vantrel_test_util.h"

#include <gtest/gtest.h>

#include <set>

namespace vantrel {
namespace {

using namespace testing;

// One circuit with every kind of item, device, wire, text and rail, so that writing it and cutting
// or mutating the result reaches every section of the format.
Circuit everything() {
    Circuit c;
    c.inputs = {input(1), input(2)};
    c.gates = {gate(1, kAnd, {fromInput(1), fromInput(2)}), gate(2, kNot, {fromGate(1)}),
               gate(3, kXor, {fromGate(2), fromClock()})};
    c.flipFlops = {flipFlop(1, kModeJK, {kTied5V, kSrcInput, 0}, fromGate(3), fromClock(), fromInput(1))};
    c.outputs = {output("A", 1, fromGate(3)), output("B", 2, fromQBar(1)),
                 output("C", 3, fromSource(kSrcDemux, 2))};
    c.wires = {{1, 1, kSrcInput, 1, kDstGate, {{0, 0}, {20, 0}}}, {2, 1, kSrcGate, 1, kDstOutput, {{5, 5}}}};
    c.hexDisplay =
        HexDisplay{1, 3, 3, -1, false, {fromGate(1), fromGate(2), fromQ(1), fromSource(kSrcCounter, 1)}};
    c.portOutput = PortOutputDevice{};
    c.portOutput->inputs.fill(fromSource(kSrcRandom, 3));
    c.clock = ClockSource{1, 1, 1, 0, 3};
    c.portInput = PortInputDevice{};
    c.counter = HexCounter{};
    c.counter->clk = fromClock(1);
    c.counter->clr = fromRail(true, 2);
    c.counter->upDownPin = fromSource(kSrcPortInput, 2, 3);
    c.mux = Multiplexer{};
    c.mux->data.fill(fromSource(kSrcDecoder, 2));
    c.mux->select = {fromInput(1), fromInput(2), fromQ(1)};
    c.encoder = Encoder{};
    c.encoder->inputs = {fromInput(1, 4), fromInput(2, 5), fromQ(1, 6), {}};
    c.texts = {SimText{1, 2, 11, "T"}};
    c.sound = SoundDevice{};
    c.sound->input = fromSource(kSrcMux, 1);
    c.rails = {PowerRail{1, 1, 1, 1}};
    c.demux = Demultiplexer{};
    c.demux->data = fromInput(1);
    c.demux->select = {fromInput(2), fromInput(1), fromGate(2)};
    c.random = RandomGenerator{};
    c.random->clock = fromClock(7);
    return c;
}

// The only messages a failed read may give: the two header messages and one per section, from
// section 0 up to Section::Random.
std::set<std::string> allowedMessages() {
    std::set<std::string> m{kNoHeader, kWrongHeader};
    for (int s = 0; s <= static_cast<int>(Section::Random); ++s)
        m.insert(sectionMessage(static_cast<Section>(s)));
    return m;
}

// Uses a circuit the way the windows and batch mode do.
void exercise(const Circuit& read) {
    // Whatever reads must survive a write and a second read.
    const auto again = readSimText(writeSimText(read));
    ASSERT_TRUE(again.ok()) << again.message;
    (void)debugDump(read);
    (void)testCircuit(read);
    // A copy, because start() writes starting values into the circuit it is given.
    Circuit c = read;
    // Let every circuit run: gates with no rule-breaking inputs are what the test passes; the
    // engine itself takes anything, so run it even where the test would refuse.
    SimulatedPort port;
    corvessa::RandomSource random(3);
    Engine e(&port, &random);
    // start() returns the test failures and runs only when there are none.
    if (e.start(c).empty()) {
        // A circuit with no port input still sets a byte, at address 0.
        port.setByte(c.portInput ? c.portInput->address : 0, 0xA5);
        for (int t = 0; t < 12; ++t) e.tick();
        e.clickInput(0);
        e.tick();
        e.stop();
    }
    // The chart is always fed the same fixed line, whatever number of traces the circuit's header
    // gives it.
    TimingChart chart;
    chart.clear(traceCount(c), traceHeader(c));
    chart.add("X3,1,0,");
    corvessa::RecordingCanvas canvas;
    chart.draw(canvas);
}

// A failed read must give an allowed message and leave an empty circuit behind.
void check(const std::vector<std::string>& lines, const std::set<std::string>& allowed) {
    // As a file and as an undo snapshot (the same lines without the file's bytes).
    const auto r = readCircuitLines(lines);
    if (!r.ok()) {
        EXPECT_TRUE(allowed.count(r.message)) << r.message;
        EXPECT_TRUE(r.document.circuit.empty());
        return;
    }
    exercise(r.document.circuit);
    // Skipping port records by their keyword may read differently, but only with a format message.
    const auto failing = readCircuitLines(lines, [] { return std::string("driver"); });
    if (!failing.ok()) {
        EXPECT_TRUE(allowed.count(failing.message)) << failing.message;
    }
}

// Every prefix of the written text, from empty to whole, cut at each byte.
TEST(Robustness, EveryTruncation) {
    const auto allowed = allowedMessages();
    const std::string text = writeSimText(everything());
    for (std::size_t n = 0; n <= text.size(); ++n) {
        const auto r = readSimText(text.substr(0, n));
        if (!r.ok()) {
            ASSERT_TRUE(allowed.count(r.message)) << n << ": " << r.message;
        } else {
            exercise(r.document.circuit);
        }
    }
}

// 3000 rounds of one to four edits on the written lines. Each edit replaces a line with an odd
// token, deletes it, duplicates it, or replaces it with a number from −100 to 99.
TEST(Robustness, MutatedLines) {
    const auto allowed = allowedMessages();
    const auto base = writeCircuitLines(everything());
    corvessa::RandomSource random(777);
    const std::vector<std::string> odd = {
        "0",           "1",  "-1", "-2", "3",       "11",      "2147483647", "-2147483648",
        "99999999999", "x",  "",   " 5", "ENDDATA", "ENDWIRE", "ENDCLOCK",   "ENDPORTINPUT",
        "95",          "70", "65", "40", "100",     "-100000", "1000000",    "ENDRANDOM"};
    for (int round = 0; round < 3000; ++round) {
        auto lines = base;
        for (int m = 0, n = 1 + random.below(4); m < n; ++m) {
            const auto at = static_cast<std::size_t>(random.below(static_cast<int>(lines.size())));
            switch (random.below(4)) {
                case 0:
                    lines[at] = odd[static_cast<std::size_t>(random.below(static_cast<int>(odd.size())))];
                    break;
                case 1:
                    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
                    break;
                case 2:
                    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]);
                    break;
                default:
                    lines[at] = std::to_string(random.below(200) - 100);
                    break;
            }
            // Deleting can empty the list, and an empty list has no line left to pick.
            if (lines.empty()) break;
        }
        check(lines, allowed);
        // Stops at the first fatal failure instead of running the remaining rounds.
        if (HasFatalFailure()) return;
    }
}

// The lines are cut after every third line, from none to all.
TEST(Robustness, UndoSnapshotOfAMutatedCircuit) {
    // A document whose snapshot is cut anywhere restores to a circuit or to an empty one.
    const auto base = writeCircuitLines(everything());
    SimulatedPort port;
    for (std::size_t n = 0; n <= base.size(); n += 3) {
        SimDocument doc(port);
        TempDir dir;
        std::vector<std::string> cut(base.begin(), base.begin() + static_cast<std::ptrdiff_t>(n));
        // Each cut is opened from a file with CRLF line ends, and gives at most one message.
        const auto messages = doc.open(dir.write("m.sim", corvessa::joinCrlf(cut)));
        EXPECT_LE(messages.size(), 1u);
        // The edit stores an undo snapshot; undo then restores the circuit from that snapshot.
        doc.edit([](Circuit& c) { c.pan(1, 1); });
        doc.undo();
        if (messages.empty()) exercise(doc.circuit());
    }
}

// Logs built from a random prefix of a good log plus up to five random bytes drawn from the
// characters a log uses.
TEST(Robustness, LogReaderAndViewer) {
    corvessa::RandomSource random(55);
    const std::string good = "HexDisp\rA\rB\r\r\n51,0,\r\nX3,1,\r\nZ\r\n7,\r\n";
    const std::string alphabet = "\r\n,0123XZAF";
    for (int round = 0; round < 2000; ++round) {
        std::string bytes =
            good.substr(0, static_cast<std::size_t>(random.below(static_cast<int>(good.size()) + 1)));
        for (int m = 0, n = random.below(6); m < n; ++m)
            bytes.insert(static_cast<std::size_t>(random.below(static_cast<int>(bytes.size()) + 1)), 1,
                         alphabet[static_cast<std::size_t>(random.below(static_cast<int>(alphabet.size())))]);
        const LogData log = readLogText(bytes);
        LogViewer viewer;
        // A random client width, followed by zoom, a press, drag and release, and a scroll that
        // can be negative, drives the viewer through odd states before it draws.
        viewer.setClientSize(200 + random.below(600), 300);
        viewer.setLog(log);
        viewer.zoomIn();
        viewer.press(100);
        viewer.drag(150 + random.below(300));
        viewer.release(90);
        viewer.zoomOut();
        viewer.setScroll(random.below(20) - 5);
        corvessa::RecordingCanvas canvas;
        viewer.draw(canvas);
        TimingChart chart;
        // The chart gets the log's name count but a fixed two-name header, so the count and the
        // header may disagree.
        chart.clear(static_cast<int>(log.names.size()), "HexDisp\rA\r");
        for (const auto& r : log.records) chart.add(r);
        chart.draw(canvas);
    }
    TempDir dir;
    // A file that does not exist gives the reader's "Could not be Read" message with the path in
    // it.
    const auto missing = readLogFile(dir.file("none.log"));
    EXPECT_EQ(missing.message, "File " + dir.file("none.log") + " Could not be Read.");
}

}  // namespace
}  // namespace vantrel

// The circuit reader on thousands of mutated and truncated files: each file reads or gives the
// format message, and whatever is read can be checked, evaluated, traced, drawn, edited, undone
// and saved again without fault. Run under the sanitizers by ./test --sanitize.

#include "common/model/extent_canvas.h"
#include "common/model/recording_canvas.h"
#include "pelicor/circuit/model/circuit_drawing.h"
#include "pelicor/circuit/model/circuit_editor.h"
#include "pelicor/circuit/model/circuit_file.h"
#include "pelicor/circuit/model/function_drawing.h"
#include "pelicor/circuit/model/tracer_drawing.h"

#include <gtest/gtest.h>

#include <random>

namespace pelicor {
namespace {

// A well-formed circuit file with CRLF line ends, a names line and two text items, one of which
// holds a byte above 0x7F. The test first requires it to read, so every refusal below comes from a
// mutation.
const std::string kCir =
    "BOOLEAN CIRCUIT\r\n"
    "     3\r\n"
    "     5   100   200     0     0     1     2     0     0    12     3\r\n"
    "     1     1     0     0     0     4     0     0     0    22     3\r\n"
    "     3     2   350     0     0     6     7     0     0    30     9\r\n"
    "     7\r\n"
    "     2     1   140    65   240    65\r\n"
    "     3     1   100    60   100    75   240    75\r\n"
    "     0     2\r\n"
    "     4     2   309    80   400    80   400    80   440    80\r\n"
    "     2   500   509    80   610    80\r\n"
    "     3     3   509    80   509   185   605   185\r\n"
    "     2     3    80   195   610   195\r\n"
    "     2     5\r\n"
    "    30     3\r\n"
    "PQRSF\r\n"
    "STARTTEXT\r\n"
    "   200   300    31\r\n"
    "ab\xe7\r\n"
    "    40   900    70\r\n"
    "second label\r\n"
    "ENDTEXT\r\n";

// Returns base.size() + 1 prefixes, from the empty string up to the whole file. Then come 10
// single-character replacements at each position, then randomCount randomly edited copies. A fixed
// seed gives the same list on every run, because the standard fixes std::mt19937's sequence.
std::vector<std::string> mutations(const std::string& base, unsigned seed, int randomCount) {
    std::vector<std::string> out;
    for (std::size_t n = 0; n <= base.size(); ++n) out.push_back(base.substr(0, n));
    const std::string hostile[] = {
        "", "\n", "\r", "9", "-", "\xff", std::string(1, '\0'), "99999999999", "2147483647", "-2147483648"};
    // base.substr(i + 1) drops the character at i, so the empty hostile string deletes it and the
    // longer ones widen a field past its usual width.
    for (std::size_t i = 0; i < base.size(); ++i)
        for (const std::string& h : hostile) out.push_back(base.substr(0, i) + h + base.substr(i + 1));
    std::mt19937 rng(seed);
    for (int k = 0; k < randomCount; ++k) {
        std::string s = base;
        const int edits = 1 + static_cast<int>(rng() % 6);
        // The emptiness check ends the loop before rng() % s.size() would divide by zero, which
        // could happen once erasures have removed the whole string.
        for (int e = 0; e < edits && !s.empty(); ++e) {
            const std::size_t at = rng() % s.size();
            switch (rng() % 4) {
                case 0:
                    s[at] = static_cast<char>(rng() % 256);
                    break;
                case 1:
                    // erase clamps the count at the string's end, so near the end fewer than the
                    // drawn one to four characters go.
                    s.erase(at, 1 + rng() % 4);
                    break;
                case 2:
                    s.insert(at,
                             std::string(1 + rng() % 3, static_cast<char>("0123456789-\r\n "[rng() % 15])));
                    break;
                case 3:
                    // Repeats up to 39 characters starting at the same place. substr stops at the
                    // string's end, so this duplicates fields or whole lines.
                    s.insert(at, s.substr(at, rng() % 40));
                    break;
            }
        }
        out.push_back(s);
    }
    return out;
}

// Builds an event with only its point set; every other field keeps its default.
corvessa::MouseEvent at(int x, int y) {
    corvessa::MouseEvent e;
    e.point = {x, y};
    return e;
}

// Uses a circuit the way the windows, the tracer and the batch commands do after reading it.
void exercise(const Circuit& read) {
    const CircuitCheck check = testCirc(read);
    // booleanFunctionString is only asked for circuits that pass the check and have their output
    // connected. The other calls here run on every circuit read.
    if (check.correct && read.outputConnected()) {
        (void)booleanFunctionString(read);
        (void)circuitFunctions(read);
    }
    (void)evaluateCircuit(read);
    (void)traceTableText(read, traceAllInputs(read));
    // The ASSERT returns from exercise before *back is read when the snapshot does not convert
    // back. The caller then stops on HasFatalFailure.
    const auto back = circuitFromSnapshot(circuitSnapshot(read));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, read);
    // Whatever the reader accepted, the writer's bytes for it must read again.
    const auto again = parseCircuitFile("p", circuitFileBytes(read));
    EXPECT_TRUE(again.ok()) << again.message;

    corvessa::RecordingCanvas metrics;
    corvessa::ExtentCanvas canvas(metrics);
    CircuitLook look;
    // Both overlays are on, so the error and gate-number drawing runs for each mutated circuit.
    look.showErrors = true;
    look.showNumbers = true;
    drawCircuitWindow(canvas, read, CircuitView{}, look, {}, 640, 480);
    drawCircuitPicture(canvas, read, kHalfScale, look);
    Tracer tracer(read);
    drawTracer(canvas, tracer, TracerView{}, 640, 480);
    drawTiming(canvas, timingSignals(read.gateCount()), traceAllInputs(read));
    drawGateFunctions(canvas, circuitFunctions(read), read.names);

    // A few edits of every kind, and undo.
    Circuit c = read;
    CircuitEditor editor(c);
    editor.setTool(CircuitTool::Select);
    // Five presses at y = 40, 77, 114, 151 and 188, each followed by a delete of whatever that
    // press selected.
    for (int y = 40; y < 200; y += 37) {
        editor.press(at(150, y));
        editor.deleteSelection();
    }
    editor.setTool(CircuitTool::Move);
    editor.press(at(150, 60));
    editor.release(at(400, 300));
    editor.setTool(CircuitTool::Wire);
    editor.press(at(80, 100));
    editor.press(at(300, 120));
    editor.press(at(270, 60));
    editor.undo();
    // Draws with the editor's view and overlay after the edits, not with a default view.
    drawCircuitWindow(canvas, c, editor.view(), look, editor.overlay(), 640, 480);
}

TEST(CircuitReaderRobustness, MutatedAndTruncatedFiles) {
    // If the unmutated file did not read, every mutation's result would mean nothing.
    ASSERT_TRUE(parseCircuitFile("p", kCir).ok());
    int read = 0, refused = 0;
    for (const std::string& bytes : mutations(kCir, 7, 3000)) {
        const auto r = parseCircuitFile("/m/c.CIR", bytes);
        if (!r.ok()) {
            // A refused file leaves the empty circuit, used below once.
            ++refused;
            // rfind with position 0 can only match at the start, so this checks that the message
            // begins with the format text for the given path.
            EXPECT_EQ(r.message.rfind("File /m/c.CIR has incorrect format.", 0), 0u) << r.message;
            EXPECT_EQ(r.document, Circuit{});
            continue;
        }
        ++read;
        exercise(r.document);
        // A fatal ASSERT inside exercise only returns from exercise. This ends the loop at the
        // first one rather than repeating it for thousands of files.
        if (::testing::Test::HasFatalFailure()) return;
    }
    // Both counts above 500 show that the mutations reach the reader's refusal paths and its
    // acceptance paths alike.
    EXPECT_GT(read, 500);
    EXPECT_GT(refused, 500);
    exercise(Circuit{});
}

}  // namespace
}  // namespace pelicor

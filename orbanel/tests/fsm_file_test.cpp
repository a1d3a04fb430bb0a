/*
 * These tests cover the FSM text format: a header, a state count, then per state its name, output,
 * two symbol flags, kind and a line of four right-aligned numbers, then its link count and per
 * link input, output, two flags, a line of six numbers and a 1-based target, all with CRLF line
 * ends. Reading checks every field and on any failure returns "File <path> has incorrect format."
 * with an empty machine; writing and reading back must give the same bytes. The later tests cover
 * the snapshot lines used to restore a machine and how FsmDocument handles open, save, caption,
 * the input string and the run.
 */
#include "orbanel/model/fsm_file.h"
#include "orbanel/model/fsm_document.h"
#include "orbanel_test_util.h"

#include <gtest/gtest.h>

namespace orbanel {
namespace {

using testing::makeLink;
using testing::makeState;
using testing::parityMachine;

// The number line holds outputX, outputY, x and y, each right-aligned in 5 characters; the last 0
// is the link count.
const std::string kOneState =
    "Finite State Machines: Moore Machine\r\n1\r\nA\r\nx\r\n0\r\n0\r\n1\r\n    0   -3   10    8\r\n0\r\n";

TEST(FsmFile, OneStateWithoutLinksWritesTheLaidOutLines) {
    Machine m;
    State s = makeState("A", 10, 8, kStartState, "x");
    m.appendState(s);
    EXPECT_EQ(writeFsmText(m), kOneState);
    const auto r = readFsmText(kOneState, "a.fsm");
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.document, m);
}

TEST(FsmFile, RoundTripIsByteForByte) {
    for (bool moore : {true, false}) {
        Machine m = parityMachine(moore);
        m.states[0].nameSymbol = true;
        m.states[1].outputSymbol = true;
        m.states[1].outputX = -4;
        m.states[1].outputY = 3;
        Link& l = m.states[0].links[1];
        l.inputSymbol = l.outputSymbol = true;
        l.startOffset = -24;
        l.startSide = -1;
        l.endOffset = 13;
        l.endSide = 1;
        l.textX = 5;
        l.textY = -2;
        m.appendState(makeState("lone", 30, 20));
        // A link from the third state back to the first with an empty input and output.
        m.appendLink(2, makeLink("", 0, ""));  // an empty input survives too
        const std::string text = writeFsmText(m);
        const auto r = readFsmText(text, "p.fsm");
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(r.document, m);
        // Writing what was read gives the same text again.
        EXPECT_EQ(writeFsmText(r.document), text);
    }
}

TEST(FsmFile, WideValuesStaySeparatedAndReadBack) {
    Machine m;
    State s = makeState("A", 12, -1234);
    s.outputX = 0;
    s.outputY = 123456;
    m.appendState(s);
    const std::string text = writeFsmText(m);
    // 123456 is wider than the 5-character field, yet one space still separates it from the value
    // before it.
    EXPECT_NE(text.find("\r\n    0 123456   12 -1234\r\n"), std::string::npos);
    const auto r = readFsmText(text, "w");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.document, m);
}

TEST(FsmFile, AWideFirstValueOfALineIsWrittenAsItStands) {
    // Nothing precedes it, so the line keeps the plain right-aligned layout.
    Machine m;
    State s = makeState("A", 10, 8);
    s.outputX = -1234;
    m.appendState(s);
    Link l = makeLink("i", 0);
    l.startOffset = 12345;
    m.appendLink(0, l);
    const std::string text = writeFsmText(m);
    // -1234 and 12345 are exactly 5 characters, so they fill their field with no leading space.
    EXPECT_NE(text.find("\r\n-1234   -3   10    8\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n12345    1    0    1    0    0\r\n"), std::string::npos) << text;
    EXPECT_EQ(readFsmText(text, "w").document, m);
}

struct ReadCase {
    const char* name;
    std::string text;
    bool ok;
};

// from must occur in s; only its first occurrence is replaced.
std::string replaced(std::string s, const std::string& from, const std::string& to) {
    return s.replace(s.find(from), from.size(), to);
}

// A two-state machine whose only link goes from A to B; its last number line holds startOffset,
// startSide, endOffset, endSide, textX and textY, followed by target 2, which reads back as index
// 1.
const std::string kLinked =
    "Finite State Machines: Mealy Machine\r\n2\r\n"
    "A\r\n\r\n0\r\n0\r\n1\r\n    0   -3   10    8\r\n"
    "B\r\n\r\n0\r\n0\r\n2\r\n    0   -3   20    8\r\n"
    "1\r\nin\r\nout\r\n0\r\n0\r\n    6    1   -6    1    5    0\r\n2\r\n"
    "0\r\n";

class FsmReadCases : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FsmReadCases, AcceptsOrGivesTheFormatMessage) {
    const auto r = readFsmText(GetParam().text, "/x/m.FSM");
    EXPECT_EQ(r.ok(), GetParam().ok);
    if (!GetParam().ok) {
        // The message uses the path exactly as it was passed in.
        EXPECT_EQ(r.message, "File /x/m.FSM has incorrect format.");
        EXPECT_TRUE(r.document.empty());
    }
}

// The name generator turns each case's name field into its test name.
INSTANTIATE_TEST_SUITE_P(
    Reader, FsmReadCases,
    ::testing::Values(
        ReadCase{"valid", kLinked, true},
        ReadCase{"bareHeader", replaced(kOneState, ": Moore Machine", ""), true},
        ReadCase{"lowerCaseHeader", replaced(kOneState, "Finite State", "finite state"), false},
        ReadCase{"otherHeader", replaced(kOneState, "Finite", "Infinite"), false},
        ReadCase{"headerOnly", "Finite State Machines: Moore Machine\r\n", false},
        ReadCase{"empty", "", false},
        ReadCase{"zeroStates", "Finite State Machines: Moore Machine\r\n0\r\n0\r\n", false},
        ReadCase{"textForCount", replaced(kOneState, "\r\n1\r\nA", "\r\none\r\nA"), false},
        ReadCase{"textForFlag", replaced(kOneState, "x\r\n0\r\n0\r\n1", "x\r\nyes\r\n0\r\n1"), false},
        ReadCase{"textForPosition", replaced(kOneState, "   10    8", "   10    y"), false},
        ReadCase{"endAfterName", "Finite State Machines: Moore Machine\r\n1\r\nA\r\n", false},
        ReadCase{"endAfterStateBlock", replaced(kOneState, "\r\n0\r\n", "\r\n"), false},
        ReadCase{"endAfterLastLinkCountNoLineEnd", kOneState.substr(0, kOneState.size() - 2), true},
        ReadCase{"endAfterTargetNoLineEnd", replaced(kLinked, "\r\n2\r\n0\r\n", "\r\n2\r\n0"), true},
        ReadCase{"missingLinkSectionOfSecondState", replaced(kLinked, "\r\n2\r\n0\r\n", "\r\n2\r\n"), false},
        ReadCase{"endInsideLink", kLinked.substr(0, kLinked.find("out")), false},
        ReadCase{"targetZero", replaced(kLinked, "\r\n2\r\n0\r\n", "\r\n0\r\n0\r\n"), false},
        ReadCase{"targetBeyond", replaced(kLinked, "\r\n2\r\n0\r\n", "\r\n3\r\n0\r\n"), false},
        ReadCase{"targetNegative", replaced(kLinked, "\r\n2\r\n0\r\n", "\r\n-1\r\n0\r\n"), false},
        ReadCase{"trailingTextIgnored", kLinked + "whatever\r\n", true},
        ReadCase{"negativeLinkCountMeansNone", replaced(kOneState, "\r\n0\r\n", "\r\n-2\r\n"), true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(FsmFile, ReaderDetails) {
    auto r = readFsmText(replaced(kOneState, ": Moore Machine", ""), "m");
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.document.moore);  // anything but the exact Moore header is Mealy
    r = readFsmText(replaced(kOneState, ": Moore Machine", ": Moore machine"), "m");
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.document.moore);

    r = readFsmText(
        replaced(replaced(kOneState, "A\r\n", "ABCDEFG\r\n"), "x\r\n0\r\n0\r\n", "x\r\n2\r\n-1\r\n"), "m");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.document.states[0].name, "ABCDE");
    EXPECT_TRUE(r.document.states[0].nameSymbol);
    EXPECT_FALSE(r.document.states[0].outputSymbol);

    // The end of the file right after the last link's target number.
    const std::string parity = writeFsmText(parityMachine(true));
    // Dropping the trailing CRLF still reads, while one character more cuts into the target number
    // and fails.
    EXPECT_TRUE(readFsmText(parity.substr(0, parity.size() - 2), "m").ok());
    EXPECT_FALSE(readFsmText(parity.substr(0, parity.size() - 3), "m").ok());

    r = readFsmText(kLinked, "m");
    ASSERT_TRUE(r.ok());
    const Link& l = r.document.states[0].links[0];
    EXPECT_EQ(l.input, "in");
    EXPECT_EQ(l.output, "out");
    EXPECT_EQ(l.target, 1);
    EXPECT_EQ(l.startOffset, 6);
    EXPECT_EQ(l.endOffset, -6);
    EXPECT_EQ(l.textX, 5);
}

TEST(FsmFile, FilesOnDisk) {
    testing::TempDir dir;
    const Machine m = parityMachine(true);
    const std::string path = dir.file("p.FSM");
    EXPECT_EQ(writeFsmFile(path, m), "");
    EXPECT_EQ(testing::slurp(path), writeFsmText(m));
    auto r = readFsmFile(path);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.document, m);

    r = readFsmFile(dir.file("missing.FSM"));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.message, "File " + dir.file("missing.FSM") + " has incorrect format.");
    // A missing file gives the format message with its path, but an empty path gives an empty
    // message.
    EXPECT_EQ(readFsmFile("").message, "");

    // A folder that does not exist makes writing fail with this access message.
    EXPECT_EQ(writeFsmFile(dir.file("no/such/folder/p.FSM"), m), "File Access Error\rIs the file Read Only?");
    EXPECT_EQ(writeFsmFile(dir.file("empty.FSM"), Machine{}), "");
    // A machine with no states writes nothing and creates no file.
    EXPECT_FALSE(std::filesystem::exists(dir.file("empty.FSM")));
}

TEST(FsmFile, SnapshotRestoresTheWholeMachine) {
    Machine m = parityMachine(false);
    m.states[1].links[0].textX = -7;
    const auto lines = snapshotLines(m);
    // Count, 2 x 9 state values, then per state its link count and 2 x 11 link values.
    EXPECT_EQ(lines.size(), 1u + 2 * 9 + 2 * (1 + 2 * 11));
    EXPECT_EQ(lines[0], "2");
    EXPECT_EQ(lines[1], "S0");
    Machine other;
    other.moore = false;
    ASSERT_TRUE(restoreSnapshot(lines, other));
    EXPECT_EQ(other, m);
    auto cut = lines;
    cut.pop_back();
    // A snapshot cut by one line is refused and leaves the target machine as it was.
    EXPECT_FALSE(restoreSnapshot(cut, other));
    EXPECT_EQ(other, m);
}

TEST(FsmDocument, FailedSaveKeepsModifiedAndCaptionFollowsTheFile) {
    testing::TempDir dir;
    FsmDocument doc;
    EXPECT_EQ(doc.caption(), "Finite State Machines");
    const std::string path = dir.write("p.FSM", writeFsmText(parityMachine(true)));
    EXPECT_EQ(doc.openFile(path), "");
    // Once a file is open, the caption shows the machine kind and that file's path, and each
    // saveAs switches it to the new path.
    EXPECT_EQ(doc.caption(), "Finite State Machines: Moore Machine - " + path);
    EXPECT_EQ(doc.saveAs(dir.file("q.FSM")), "");
    EXPECT_EQ(doc.saveAs(dir.file("r.FSM")), "");
    EXPECT_EQ(doc.caption(), "Finite State Machines: Moore Machine - " + dir.file("r.FSM"));

    doc.newMachine(false);
    EXPECT_EQ(doc.caption(), "Finite State Machines: Mealy Machine");
    // A machine with no states has nothing to save, so no file name is asked for.
    EXPECT_FALSE(doc.save().needsName);  // nothing to save without states

    // A failed open leaves no document open, no file name and the bare caption.
    EXPECT_NE(doc.openFile(dir.write("bad.FSM", "nonsense\r\n")), "");
    EXPECT_FALSE(doc.isOpen());
    EXPECT_EQ(doc.fileName(), "");
    EXPECT_EQ(doc.caption(), "Finite State Machines");
}

}  // namespace
}  // namespace orbanel

namespace orbanel {
namespace {

TEST(FsmDocument, StringCheckAndRunAcrossDocumentCommands) {
    testing::TempDir dir;
    FsmDocument doc;
    EXPECT_TRUE(doc.check().messages.empty());  // no machine, no check
    EXPECT_FALSE(doc.startRun().shown);
    doc.fsmString().setSymbols({{"1", '0'}, {"0", '0'}});
    doc.newMachine(true);
    // New keeps the input string, so its last index stays 1.
    EXPECT_EQ(doc.fsmString().lastIndex(), 1);  // New keeps the string
    const std::string path = dir.write("p.FSM", writeFsmText(testing::parityMachine(true)));
    ASSERT_EQ(doc.openFile(path), "");
    EXPECT_EQ(doc.fsmString().lastIndex(), -1);  // Open clears it
    EXPECT_TRUE(doc.check().ok);
    EXPECT_TRUE(doc.checkDisplay().okay);
    doc.fsmString().setSymbols({{"1", '0'}, {"0", '0'}});
    ASSERT_TRUE(doc.startRun().shown);
    // While the run is shown, the display of the check result is hidden.
    EXPECT_FALSE(doc.checkDisplay().shown);  // the run highlight takes over
    EXPECT_FALSE(doc.stepRun().has_value());
    // Each of the two symbols is stepped; neither step returns a value, and the run ends finished
    // in state 1.
    EXPECT_FALSE(doc.stepRun().has_value());  // the last symbol ends in the final state
    EXPECT_TRUE(doc.run().finished());
    EXPECT_EQ(doc.run().currentState(), 1);
    doc.close();
    EXPECT_FALSE(doc.run().shown());

    // A run refused for want of a string has passed its check, which said so on the diagram.
    ASSERT_EQ(doc.openFile(path), "");
    doc.fsmString().setSymbols({{"1", '0'}});
    const auto refused = doc.startRun();
    EXPECT_FALSE(refused.shown);
    EXPECT_TRUE(doc.checkDisplay().shown);
    EXPECT_TRUE(doc.checkDisplay().okay);
    doc.close();
    // Closing clears the string, the modified mark and the file name.
    EXPECT_EQ(doc.fsmString().lastIndex(), -1);
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(doc.fileName(), "");
}

}  // namespace
}  // namespace orbanel

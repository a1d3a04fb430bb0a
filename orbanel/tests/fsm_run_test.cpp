#include "orbanel/model/fsm_run.h"
#include "common/model/recording_canvas.h"
#include "orbanel/model/fsm_check.h"
#include "orbanel_test_util.h"

#include <gtest/gtest.h>

namespace orbanel {
namespace {

using testing::makeLink;
using testing::makeState;
using testing::parityMachine;

FsmString stringOf(const std::vector<std::string>& texts) {
    FsmString s;
    std::vector<StringSymbol> symbols;
    for (const auto& t : texts) symbols.push_back({t, '0'});
    s.setSymbols(symbols);
    return s;
}

std::vector<std::string> texts(const std::vector<OutputCell>& cells) {
    std::vector<std::string> out;
    for (const auto& c : cells) out.push_back(c.text);
    return out;
}

// Runs to the end as repeated space presses; returns the messages met.
std::vector<std::string> runToEnd(FsmRun& run, const Machine& m) {
    std::vector<std::string> messages;
    while (run.shown() && !run.finished()) {
        if (auto msg = run.step(m)) messages.push_back(msg->text);
    }
    return messages;
}

TEST(FsmCheck, ClashesNeedExactlyEqualInputs) {
    struct Case {
        std::string a, b;
        bool clash;
    };
    for (const Case& c :
         {Case{"1", "1 ", false}, Case{"a", "A", false}, Case{"x", "x", true}, Case{"", "", true}}) {
        Machine m;
        m.appendState(makeState("S", 5, 5, kStartState));
        m.appendLink(0, makeLink(c.a, 0));
        m.appendLink(0, makeLink(c.b, 0));
        m.states[0].links[1].inputSymbol = true;  // the font flag is not compared
        const CheckResult r = checkMachine(m);
        EXPECT_EQ(r.ok, !c.clash) << c.a << "|" << c.b;
        if (c.clash) {
            EXPECT_EQ(r.clashes, (std::vector<LinkRef>{{0, 0}, {0, 1}}));
            EXPECT_EQ(r.messages,
                      (std::vector<Message>{{Message::Kind::Warning, "FSM Transitions are NOT unique"}}));
        }
    }
}

TEST(FsmCheck, StartStateCount) {
    Machine m = parityMachine(true);
    EXPECT_TRUE(checkMachine(m).ok);
    m.states[0].kind = kNormalState;
    m.appendLink(1, makeLink("1", 1));  // a clash as well: both messages, clash first
    CheckResult r = checkMachine(m);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messages, (std::vector<Message>{{Message::Kind::Warning, "FSM Transitions are NOT unique"},
                                                {Message::Kind::Error, "There are NO start states"}}));
    EXPECT_EQ(r.clashes, (std::vector<LinkRef>{{1, 1}, {1, 2}}));
    m = parityMachine(true);
    m.states[1].kind = kStartState;
    r = checkMachine(m);
    EXPECT_EQ(r.messages,
              (std::vector<Message>{{Message::Kind::Error, "There are more than ONE start states"}}));
}

TEST(FsmRun, MooreShowsOneOutputMoreThanSymbols) {
    const Machine m = parityMachine(true);
    FsmRun run;
    auto start = run.start(m, stringOf({"1", "0", "0"}));
    ASSERT_TRUE(start.shown);
    EXPECT_TRUE(start.messages.empty());
    EXPECT_EQ(run.currentState(), 0);
    EXPECT_EQ(run.currentLink(), (LinkRef{0, 1}));
    EXPECT_EQ(texts(run.cells()), (std::vector<std::string>{"E"}));
    EXPECT_TRUE(runToEnd(run, m).empty());  // silently accepted in a final state
    EXPECT_EQ(texts(run.cells()), (std::vector<std::string>{"E", "O", "O", "O"}));
    EXPECT_EQ(run.currentState(), 1);
    // After the last symbol the current link is the one just taken.
    EXPECT_EQ(run.currentLink(), (LinkRef{1, 0}));

    run.start(m, stringOf({"1", "1"}));
    EXPECT_EQ(runToEnd(run, m), (std::vector<std::string>{"End of Input String!"}));
    EXPECT_EQ(texts(run.cells()), (std::vector<std::string>{"E", "O", "E"}));
    EXPECT_TRUE(run.finished());
    EXPECT_FALSE(run.step(m).has_value());  // keys do nothing once finished
}

TEST(FsmRun, MealyShowsOneOutputPerSymbol) {
    const Machine m = parityMachine(false);
    FsmRun run;
    run.start(m, stringOf({"1", "0", "0"}));
    EXPECT_TRUE(runToEnd(run, m).empty());
    EXPECT_EQ(texts(run.cells()), (std::vector<std::string>{"o", "o", "o"}));
    EXPECT_EQ(run.currentState(), 1);
}

TEST(FsmRun, OutputCellsKeepTheirSymbolFlag) {
    Machine m = parityMachine(true);
    m.states[1].outputSymbol = true;
    FsmRun run;
    run.start(m, stringOf({"1", "0"}));
    runToEnd(run, m);
    ASSERT_EQ(run.cells().size(), 3u);
    EXPECT_FALSE(run.cells()[0].symbol);
    EXPECT_TRUE(run.cells()[1].symbol);
}

TEST(FsmRun, NoMatchGivesErrCells) {
    const Machine m = parityMachine(true);
    FsmRun run;
    auto start = run.start(m, stringOf({"x", "1"}));
    EXPECT_TRUE(start.shown);
    EXPECT_EQ(start.messages,
              (std::vector<Message>{{Message::Kind::Error, "No Link conditions match First Input!"}}));
    EXPECT_TRUE(run.finished());
    EXPECT_EQ(texts(run.cells()), (std::vector<std::string>{"Err"}));
    EXPECT_FALSE(run.cells()[0].symbol);
    EXPECT_EQ(run.currentState(), -1);
    EXPECT_FALSE(run.step(m).has_value());
    EXPECT_EQ(run.cells().size(), 1u);

    run.start(m, stringOf({"1", "x", "0"}));
    EXPECT_EQ(runToEnd(run, m), (std::vector<std::string>{"No Link Conditions match input!"}));
    EXPECT_EQ(texts(run.cells()), (std::vector<std::string>{"E", "Err"}));
    EXPECT_EQ(run.currentState(), -1);
    EXPECT_FALSE(run.currentLink().valid());
}

TEST(FsmRun, EmptySymbolMatchesOnlyAnEmptyInput) {
    Machine m = parityMachine(false);
    FsmRun run;
    run.start(m, stringOf({"1", "", "0"}));
    EXPECT_EQ(runToEnd(run, m), (std::vector<std::string>{"No Link Conditions match input!"}));
    m.appendLink(1, makeLink("", 1, "z"));
    run.start(m, stringOf({"1", "", "0"}));
    EXPECT_TRUE(runToEnd(run, m).empty());
    EXPECT_EQ(texts(run.cells()), (std::vector<std::string>{"o", "z", "o"}));
}

TEST(FsmRun, RefusedStarts) {
    Machine m = parityMachine(true);
    FsmRun run;
    auto r = run.start(m, stringOf({"1"}));
    EXPECT_FALSE(r.shown);
    EXPECT_EQ(r.messages, (std::vector<Message>{{Message::Kind::Error, "No Input String Defined"}}));
    EXPECT_EQ(run.currentState(), -1);
    m.states[0].kind = kNormalState;
    r = run.start(m, stringOf({"1", "0"}));
    EXPECT_FALSE(r.shown);
    EXPECT_EQ(r.messages, (std::vector<Message>{{Message::Kind::Error, "There are NO start states"}}));
}

TEST(FsmRun, FifteenSymbolsScrollTheElevenCellWindow) {
    Machine m = parityMachine(true);
    FsmRun run;
    run.start(m, stringOf(std::vector<std::string>(15, "0")));
    std::vector<int> columns{run.column()};
    while (!run.finished()) {
        const auto msg = run.step(m);
        columns.push_back(run.column());
        if (!run.finished()) {
            EXPECT_LE(run.cells().size(), 11u);
        } else {
            ASSERT_TRUE(msg.has_value());
            EXPECT_EQ(msg->text, "End of Input String!");
        }
    }
    EXPECT_EQ(columns, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10, 10}));
    EXPECT_EQ(run.scroll(), 4);
    EXPECT_EQ(run.cells().size(), 12u);  // the Moore output of the state reached at the end
    EXPECT_EQ(run.allOutputs().size(), 16u);
}

TEST(FsmRun, OldestCellDropsAndTheRestShiftTogetherWithFlags) {
    Machine m;
    m.appendState(makeState("A", 5, 5, kStartState, "a"));
    m.appendState(makeState("B", 15, 5, kNormalState, "b"));
    m.states[1].outputSymbol = true;
    m.appendLink(0, makeLink("t", 1));
    m.appendLink(1, makeLink("t", 0));
    FsmRun run;
    run.start(m, stringOf(std::vector<std::string>(13, "t")));
    for (int i = 0; i < 11; ++i) run.step(m);
    ASSERT_EQ(run.cells().size(), 11u);
    // Twelve cells were opened (a b a b ... a after 11 steps); the first "a" was dropped.
    EXPECT_EQ(run.cells()[0].text, "b");
    EXPECT_TRUE(run.cells()[0].symbol);
    EXPECT_EQ(run.cells()[10].text, "b");
    EXPECT_EQ(run.allOutputs().size(), 12u);
}

TEST(FsmRun, InputRowShowsTwelveSymbolsFromTheScroll) {
    // Symbols scroll .. scroll + 11 (not beyond the last): one more than the marker's columns.
    Machine m;
    m.appendState(makeState("A", 5, 5, kStartState, "a"));
    m.appendLink(0, makeLink("t", 0));
    FsmRun run;
    run.start(m, stringOf(std::vector<std::string>(20, "t")));
    for (int i = 0; i < 12; ++i) run.step(m);
    ASSERT_EQ(run.scroll(), 2);
    corvessa::RecordingCanvas c;
    drawRunRows(c, run, 8);
    std::vector<int> inputXs;
    for (const auto& op : c.ofKind(corvessa::DrawOp::Kind::Text))
        if (op.points[0].y == 9) inputXs.push_back(op.points[0].x);
    ASSERT_EQ(inputXs.size(), 12u);
    EXPECT_EQ(inputXs.back(), (4 * 11 + 7) * 8);

    // A short string shows up to its last symbol only.
    FsmRun shortRun;
    shortRun.start(m, stringOf({"t", "t", "t"}));
    corvessa::RecordingCanvas c2;
    drawRunRows(c2, shortRun, 8);
    int shown = 0;
    for (const auto& op : c2.ofKind(corvessa::DrawOp::Kind::Text)) shown += op.points[0].y == 9;
    EXPECT_EQ(shown, 3);
}

TEST(FsmRun, AWideFirstCellStaysOffTheLabel) {
    // "Err" padded to four characters is wider than four blanks' worth of room: it is moved right
    // into the output row instead of starting on "OUTPUT:".
    const Machine m = parityMachine(false);
    FsmRun run;
    run.start(m, stringOf({"x", "1"}));
    corvessa::RecordingCanvas c;
    const int w = measureRunUnit(c);
    drawRunRows(c, run, w);
    const auto* err = c.findText(" Err");
    ASSERT_NE(err, nullptr);
    c.setFont(err->font);
    EXPECT_GE(err->points[0].x + c.textWidth(" "), 67);
    EXPECT_EQ(err->points[0].y, 42);
    const auto* input = c.findText("   x");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->points[0].x, 7 * w);  // narrow texts keep their place
}

TEST(FsmRun, RunRowsDrawing) {
    const Machine m = parityMachine(true);
    FsmRun run;
    run.start(m, stringOf({"1", "0", "0"}));
    run.step(m);
    corvessa::RecordingCanvas c;
    const int w = measureRunUnit(c);
    EXPECT_EQ(w, 8);  // 12 points: 16 pixels high
    drawRunRows(c, run, w);
    const auto* first = c.findText("   1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->points[0], (corvessa::Point{7 * w, 9}));
    const auto* second = c.findText("   O");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->points[0], (corvessa::Point{11 * w, 42}));
    const auto frames = c.ofKind(corvessa::DrawOp::Kind::Rectangle);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].rect, (corvessa::Rect{62 + 4 * w, 8, 62 + 4 * w + 35, 29}));
    EXPECT_EQ(frames[0].pen.color, corvessa::colors::Red);
}

}  // namespace
}  // namespace orbanel

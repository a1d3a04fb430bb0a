// Malformed and extreme input against the readers, the drawing and the editor: every file either
// reads or gives its format message, and whatever reads can be drawn, edited and run without
// overflow (the sanitizer build turns any into a failure).

#include "common/model/line_file.h"
#include "common/model/recording_canvas.h"
#include "orbanel/model/diagram_drawing.h"
#include "orbanel/model/diagram_editor.h"
#include "orbanel/model/fsm_check.h"
#include "orbanel/model/fsm_file.h"
#include "orbanel/model/fsm_run.h"
#include "orbanel/model/fsm_string.h"
#include "orbanel/model/state_table.h"
#include "orbanel_test_util.h"

#include <gtest/gtest.h>

#include <climits>

namespace orbanel {
namespace {

using corvessa::Point;
using testing::down;
using testing::drag;
using testing::up;

const std::string kBase =
    "Finite State Machines: Mealy Machine\r\n2\r\n"
    "A\r\no\r\n0\r\n0\r\n1\r\n    0   -3   10    8\r\n"
    "B\r\n\r\n1\r\n0\r\n2\r\n    0   -3   20    8\r\n"
    "2\r\nin\r\nout\r\n0\r\n0\r\n    6    1   -6    1    5    0\r\n2\r\n"
    "x\r\n\r\n0\r\n1\r\n    6   -1    6    1   -6   -1\r\n1\r\n"
    "0\r\n";

// Uses a machine the way the windows and batch mode do.
void exercise(const Machine& m) {
    (void)writeFsmText(m);
    Machine copy = m;
    ASSERT_TRUE(restoreSnapshot(snapshotLines(m), copy));
    EXPECT_EQ(copy, m);
    (void)stateTableText(m);
    corvessa::RecordingCanvas c;
    drawStateTable(c, m, 0, 400);
    (void)tablePictureHeight(c, m);
    const PictureSize size = diagramPictureSize(m, 10);
    EXPECT_GT(size.width, 0);
    EXPECT_GT(size.height, 0);
    EXPECT_LE(size.width, kMaxPictureSide);
    EXPECT_LE(size.height, kMaxPictureSide);
    drawDiagramPicture(c, m, 14);

    FsmDocument doc;
    testing::TempDir dir;
    ASSERT_EQ(doc.openFile(dir.write("m.FSM", writeFsmText(m))), "");
    DiagramEditor editor(doc);
    editor.view().unit = 10;
    for (Tool tool : {Tool::Select, Tool::Move, Tool::AddLink}) {
        for (Point p : {Point{105, 135}, Point{0, 0}, Point{-5000, 99999}, Point{205, 145}}) {
            editor.setTool(tool);
            editor.press(down(p));
            editor.move(drag({p.x + 30, p.y + 20}));
            const EditOutcome o = editor.release(up({p.x + 30, p.y + 20}));
            if (dialogOf(o) == DialogRequest::LinkConditions) editor.acceptLink({"z", "", false, false});
            drawDiagramWindow(c, doc, editor.overlay(), 300, 200);
        }
    }
    editor.resetLinkTextPositions();
    drawDiagramWindow(c, doc, editor.overlay(), 300, 200);

    FsmString s;
    s.setSymbols({{"in", '0'}, {"x", '0'}, {"in", '0'}});
    FsmRun run;
    run.start(doc.machine(), s);
    for (int i = 0; i < 5; ++i) run.step(doc.machine());
    drawRunRows(c, run, 8);
    drawRunHighlight(c, doc.machine(), editor.view(), run);
}

TEST(Robustness, EveryTruncationReadsOrGivesTheFormatMessage) {
    for (std::size_t n = 0; n <= kBase.size(); ++n) {
        const auto r = readFsmText(kBase.substr(0, n), "t.FSM");
        if (r.ok()) {
            exercise(r.document);
        } else {
            EXPECT_EQ(r.message, "File t.FSM has incorrect format.") << n;
            EXPECT_TRUE(r.document.empty());
        }
    }
}

TEST(Robustness, EveryLineReplacedByHostileText) {
    const auto lines = corvessa::splitLines(kBase);
    const std::vector<std::string> hostile{
        "",
        "-1",
        "-2147483648",
        "2147483647",
        "99999999999999999999",
        "2147483647 2147483647 2147483647 2147483647 2147483647 2147483647",
        "-2147483648 -2147483648 -2147483648 -2147483648 -2147483648 -2147483648",
        "1000000000 -1000000000 1000000000 -1000000000 1000000000 -1000000000",
        std::string("\0\xff\x01\x80", 4),
        "+-5",
        "1e3",
        "  \t ",
    };
    for (std::size_t i = 1; i < lines.size(); ++i) {
        for (const std::string& h : hostile) {
            auto changed = lines;
            changed[i] = h;
            const std::string text = corvessa::joinCrlf(changed);
            const auto r = readFsmText(text, "h.FSM");
            if (r.ok()) {
                SCOPED_TRACE("line " + std::to_string(i) + " = " + h);
                exercise(r.document);
            } else {
                EXPECT_EQ(r.message, "File h.FSM has incorrect format.");
            }
        }
    }
}

TEST(Robustness, ASignAfterAPlusIsNoNumber) {
    // "+-5" names no number; "+5" is a number.
    const auto lines = corvessa::splitLines(kBase);
    auto changed = lines;
    changed[4] = "+-5";  // A's name symbol flag
    EXPECT_FALSE(readFsmText(corvessa::joinCrlf(changed), "m").ok());
    changed[4] = "+5";
    const auto r = readFsmText(corvessa::joinCrlf(changed), "m");
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.document.states[0].nameSymbol);
}

TEST(Robustness, ExtremePositionsDrawAndEditWithoutOverflow) {
    for (int v : {INT_MAX, INT_MIN, INT_MAX / 2, -1000000000}) {
        Machine m;
        m.moore = v > 0;
        State a = testing::makeState("A", v, v, kStartState, "o");
        a.outputX = v;
        a.outputY = v;
        m.appendState(a);
        m.appendState(testing::makeState("B", 10, 8, kFinalState, "p"));
        Link l = testing::makeLink("in", 1, "q");
        l.startOffset = l.endOffset = l.textX = l.textY = v;
        m.appendLink(0, l);
        l.target = 0;
        m.appendLink(1, l);
        m.appendLink(0, l);
        SCOPED_TRACE(v);
        exercise(m);
    }
}

TEST(Robustness, ADegenerateGridUnitIsHarmless) {
    FsmDocument doc;
    testing::TempDir dir;
    ASSERT_EQ(doc.openFile(dir.write("p.FSM", writeFsmText(testing::parityMachine(true)))), "");
    DiagramEditor editor(doc);
    corvessa::RecordingCanvas c;
    for (int unit : {0, -3}) {
        editor.view().unit = unit;
        drawDiagramWindow(c, doc, editor.overlay(), 200, 200);
        for (Tool tool : {Tool::Select, Tool::Move, Tool::AddLink}) {
            editor.setTool(tool);
            editor.press(down({105, 135}));
            editor.move(drag({205, 135}));
            editor.release(up({205, 135}));
        }
    }
    // A drag started with a sound unit that becomes zero on the way.
    editor.view().unit = 10;
    editor.setTool(Tool::AddLink);
    editor.press(down({105, 135}));
    editor.view().unit = 0;
    editor.move(drag({205, 135}));
    editor.release(up({205, 135}));
    // ... or just before its dialog is accepted.
    editor.view().unit = 10;
    editor.press(down({105, 135}));
    ASSERT_EQ(dialogOf(editor.release(up({205, 135}))), DialogRequest::LinkConditions);
    editor.view().unit = 0;
    editor.acceptLink({"a", "", false, false});
    EXPECT_EQ(doc.machine().states[0].links.size(), 3u);
}

TEST(Robustness, FssReaderOnHostileInput) {
    const std::string base = "FSM String\r\n2\r\n0\r\nab\r\n1\r\nc\r\n0\r\n\r\n";
    for (std::size_t n = 0; n <= base.size(); ++n) {
        FsmString s;
        const bool ok = s.parseFss(base.substr(0, n));
        if (!ok) {
            EXPECT_EQ(s.lastIndex(), -1);
        }
    }
    for (const std::string& bad :
         {std::string("FSM String\r\n2147483647\r\n"), std::string("FSM String\r\n-2147483648\r\n"),
          std::string("FSM String\r\n99999999999\r\n0\r\na\r\n"), std::string("FSM String\r\n\r\n"),
          std::string("FSM String\0\r\n1\r\n", 17), std::string("\xff\xfe")}) {
        FsmString s;
        EXPECT_FALSE(s.parseFss(bad));
        EXPECT_EQ(s.lastIndex(), -1);
    }
}

}  // namespace
}  // namespace orbanel

// Malformed and extreme files against the reader, and what reads against the writer, the drawing
// and the editor: every file either reads or gives one of the reader's messages, and whatever
// reads is written back stably and can be drawn and edited without overflow (the sanitizer build
// turns any into a failure).

#include "common/model/line_file.h"
#include "common/model/recording_canvas.h"
#include "lintrove/model/diagram_drawing.h"
#include "lintrove/model/wir_file.h"
#include "lintrove/model/wiring_editor.h"
#include "lintrove_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <set>

namespace lintrove {
namespace {

using corvessa::Point;

// The only messages a failed read may give; check fails a test on any other message.
const std::set<std::string> kMessages = {kTooShort, kBadHeader, kBadGndRow, kBadChipRow, kBadChips,
                                         kBadComps, kBadTerms,  kBadWires,  kBadTexts};

// A canvas that only counts, so thousands of drawings stay cheap.
class CountingCanvas : public corvessa::RecordingCanvas {
public:
    // Each drawing call only adds one to n and records nothing; the class still derives from
    // RecordingCanvas so exercise can also hand it to the editor as its metrics.
    void line(Point, Point) override { ++n; }
    void polyline(const std::vector<Point>&) override { ++n; }
    void polygon(const std::vector<Point>&) override { ++n; }
    void rectangle(const Rect&) override { ++n; }
    void fillRect(const Rect&, corvessa::Color) override { ++n; }
    void ellipse(const Rect&) override { ++n; }
    void arc(const Rect&, Point, Point) override { ++n; }
    void text(Point, const std::string&) override { ++n; }
    long n = 0;
};

// Writing, reading back and writing again must give identical text, so whatever reads is written
// stably; the diagram is then drawn and put through the editor's tools. A thorough run draws at
// every scale with the grid and tries all six tools, a quick one only scale 7 and the Move and
// Wire tools, which keeps the thousands of quick calls cheap.
void exercise(const Diagram& d, bool thorough) {
    const std::string text = writeWirText(d);
    const auto again = readWirText(text);
    ASSERT_TRUE(again.ok()) << again.message;
    EXPECT_EQ(writeWirText(again.document), text);

    CountingCanvas c;
    for (int scale : kScales) {
        if (!thorough && scale != 7) continue;
        DrawOptions o;
        o.view.scale = scale;
        o.width = 300;
        o.height = 200;
        o.internal = true;
        o.grid = thorough;
        // The picture size is computed for each scale too, only so that its arithmetic runs on the
        // diagram.
        drawDiagram(c, d, o);
        (void)pictureSize(c, d, scale, true);
    }

    WireDocument doc;
    doc.edit() = d;
    WiringEditor ed(doc);
    ed.setMetrics(&c);
    // Ordinary pixels, the origin and one point far outside the drawing, so the editor's
    // pixel-to-grid conversions see extreme coordinates as well.
    const std::vector<Point> spots = {{105, 135}, {0, 0}, {-5000, 99999}, {59, 98}, {70, 175}, {7, 245}};
    for (Tool tool : {Tool::Select, Tool::Move, Tool::Wire, Tool::Joiner, Tool::Chip, Tool::Component}) {
        if (!thorough && tool != Tool::Move && tool != Tool::Wire) continue;
        ed.setTool(tool);
        for (const Point p : spots) {
            ed.press(testing::down(p));
            ed.move(testing::drag({p.x + 30, p.y + 20}));
            // Each spot gets a full press, drag and release 30 pixels right and 20 down, so moves
            // and wire bands run, not just clicks.
            const EditOutcome o = ed.release(testing::up({p.x + 30, p.y + 20}));
            // A chip click asks for its dialog; accepting it places a chip, so the placement path
            // runs on this diagram as well.
            if (dialogOf(o) == DialogKind::Chip) ed.acceptChip({7, 14, 7, "7400"});
            // Redrawing with the overlay after every gesture draws any drag outline, band or flash
            // the gesture left.
            drawDiagram(c, doc.diagram(), DrawOptions{ed.view(), 200, 200, false, true}, ed.overlay());
        }
        ed.press(testing::doubleClick({105, 135}));
        ed.cancelDialog();
    }
    // The keypad row move takes no snapshot, so the undo goes back past it; either way the
    // resulting diagram must still write text that reads.
    ed.moveChipRow(1);
    ed.undo();
    EXPECT_TRUE(readWirText(writeWirText(doc.diagram())).ok());
}

// Every text must either read and then survive exercise, or fail with one of the known messages
// and leave an empty diagram.
void check(const std::string& text, bool thorough) {
    const auto r = readWirText(text);
    if (r.ok()) {
        exercise(r.document, thorough);
    } else {
        EXPECT_TRUE(kMessages.count(r.message)) << r.message;
        EXPECT_TRUE(r.document.empty());
    }
}

std::string base() {
    return writeWirText(testing::sampleCircuit());
}

// Rebuilds the sample in the older file form: the header has no version number and each record
// loses its font line.
std::string versionOne() {
    auto lines = corvessa::splitLines(base());
    // Drop the font lines of components (7th of 8), terminals (5th of 6) and texts (3rd of 4).
    std::vector<std::string> out{"WIRING DIAGRAM FILE"};
    std::size_t i = 1;
    // Copies lines from i up to the keyword, dropping the line at position fontAt within each
    // record of perRecord lines (0 copies every line), then copies the keyword and moves past it.
    // For components, 8 lines per record and fontAt 6 drop each record's 7th line.
    auto copyUntil = [&](const char* keyword, std::size_t perRecord, std::size_t fontAt) {
        std::size_t k = 0;
        while (lines[i] != keyword) {
            if (perRecord == 0 || k % perRecord != fontAt) out.push_back(lines[i]);
            ++i;
            ++k;
        }
        out.push_back(lines[i++]);
    };
    // The ground row and the chip row, which follow the header.
    out.push_back(lines[i++]);
    out.push_back(lines[i++]);
    copyUntil(kEndChip, 0, 0);
    copyUntil(kEndComp, 8, 6);
    copyUntil(kEndTerm, 6, 4);
    copyUntil(kEndWire, 0, 0);
    copyUntil(kEndFile, 4, 2);
    return corvessa::joinCrlf(out);
}

TEST(WirRobustness, TheVersionOneFormOfTheSampleReads) {
    const auto r = readWirText(versionOne());
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.document.terms.size(), testing::sampleCircuit().terms.size());
    EXPECT_EQ(r.document.comps[4].value, testing::sampleCircuit().comps[4].value);
}

TEST(WirRobustness, EveryTruncationReadsOrGivesItsSectionsMessage) {
    for (const std::string& text : {base(), versionOne()}) {
        // Every prefix, from the empty text to the whole file, must read or fail with a known
        // message.
        for (std::size_t n = 0; n <= text.size(); ++n) {
            SCOPED_TRACE(n);
            check(text.substr(0, n), false);
        }
        // A text that ends before its ENDFILE is the texts' error.
        const std::string cut = text.substr(0, text.rfind("ENDFILE"));
        EXPECT_EQ(readWirText(cut).message, kBadTexts);
    }
}

TEST(WirRobustness, EveryLineReplacedByHostileText) {
    // Empty and blank lines, boundary and out-of-range integers, malformed signs, raw control
    // bytes and keywords out of place, each put in turn in place of every line of both forms.
    const std::vector<std::string> hostile{"",
                                           "-1",
                                           "0",
                                           "21",
                                           "-2147483648",
                                           "2147483647",
                                           "99999999999999999999",
                                           "1000000000",
                                           "-1000000000",
                                           std::string("\0\xff\x01\x80", 4),
                                           "+-5",
                                           "ENDCHIP",
                                           "ENDFILE",
                                           "  \t "};
    for (const std::string& text : {base(), versionOne()}) {
        const auto lines = corvessa::splitLines(text);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            for (const std::string& h : hostile) {
                auto changed = lines;
                changed[i] = h;
                SCOPED_TRACE("line " + std::to_string(i) + " = " + h);
                check(corvessa::joinCrlf(changed), false);
            }
        }
    }
}

TEST(WirRobustness, ThousandsOfRandomMutations) {
    // A fixed seed makes every round repeatable; the traced round number finds a failing case
    // again.
    std::mt19937 rng(20240611);
    const std::string original = base();
    const std::string bytes = "0123456789-\r\nENDCHIPFILE \xB5\x00\xFF";
    for (int round = 0; round < 4000; ++round) {
        std::string text = round % 2 ? original : versionOne();
        // One to four edits per round: overwrite a byte, erase up to 8 bytes, insert a byte, or
        // copy a slice of up to 16 bytes from elsewhere in the text to the edit point.
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = rng() % text.size();
            switch (rng() % 4) {
                case 0:
                    text[at] = bytes[rng() % bytes.size()];
                    break;
                case 1:
                    text.erase(at, 1 + rng() % 8);
                    break;
                case 2:
                    text.insert(at, 1, bytes[rng() % bytes.size()]);
                    break;
                default:
                    text.insert(at, text.substr(rng() % text.size(), 1 + rng() % 16));
                    break;
            }
        }
        SCOPED_TRACE(round);
        check(text, false);
    }
}

TEST(WirRobustness, ExtremeValuesDrawAndEditWithoutOverflow) {
    // Each value is planted in fields of every kind of item, then the diagram gets the thorough
    // exercise: every scale, the grid and all six tools.
    for (int v : {INT_MAX, INT_MIN, INT_MAX / 2, -1000000000, 0}) {
        Diagram d = testing::sampleCircuit();
        // The rows are never negative: the reader refuses that and the editor never makes it.
        d.gndRow = std::max(v, 0);
        d.chipRow = std::max(v, 0);
        d.chips[0] = {v, v, v, v, v, "7400"};
        d.chips[1].pinPairs = v;
        d.comps[0].x = v;
        d.comps[0].labelDx = v;
        d.comps[0].labelDy = v;
        d.comps[1].kind = v;
        d.comps[1].direction = v;
        d.terms[0] = {v, v, v, v, v, "X"};
        d.wires[0].points = {{v, v}, {v, 0}, {0, v}};
        d.texts[0] = {v, v, v, "T"};
        SCOPED_TRACE(v);
        exercise(d, true);
    }
}

}  // namespace
}  // namespace lintrove

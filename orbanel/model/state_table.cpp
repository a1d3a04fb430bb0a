#include "orbanel/model/state_table.h"

#include "orbanel/model/diagram_drawing.h"

#include <algorithm>

namespace orbanel {

using corvessa::Canvas;
namespace colors = corvessa::colors;

namespace {

corvessa::Font tableFont(bool bold, bool symbol) {
    corvessa::Font f;
    f.family = symbol ? "Symbol" : "Times New Roman";
    f.symbol = symbol;
    f.pointSize = 12;
    f.bold = bold;
    f.color = colors::Navy;
    return f;
}

struct Metrics {
    int w = 0;
    int h = 0;
};

Metrics measure(Canvas& c) {
    c.setFont(tableFont(true, false));
    return {c.textWidth("H"), c.textHeight("H")};
}

void cell(Canvas& c, int x, int y, const TableCell& t) {
    if (t.text.empty()) return;
    c.setFont(tableFont(false, t.symbol));
    c.text({x, y}, t.text);
}

// The table with every y moved up by shift pixels; vertical rules run down to bottom.
void drawTable(Canvas& c, const Machine& m, int shift, int bottom) {
    const Metrics mt = measure(c);
    const int W = mt.w, H = mt.h;
    c.setFont(tableFont(true, false));
    c.text({4, 32 - shift}, "Present");
    c.text({9, H + 32 - shift}, "State");
    c.text({6 * W + 3, 42 - shift}, "Inputs");
    c.text({12 * W + 4, 32 - shift}, "Next");
    c.text({12 * W + 4, H + 32 - shift}, "State");
    c.text({17 * W, 42 - shift}, "Outputs");
    c.setPen({colors::Green, 2});
    c.line({2, 2 * H + 35 - shift}, {22 * W, 2 * H + 35 - shift});
    for (int x : {5 * W, 11 * W, 16 * W + 5}) c.line({x, 35 - shift}, {x, bottom});
    const auto rows = stateTableRows(m);
    int k = 4;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TableRow& r = rows[i];
        const int y = roundHalfEven((k + 0.5) * H) - shift;
        cell(c, 18, y, r.present);
        cell(c, 6 * W + 5, y, r.input);
        cell(c, 12 * W, y, r.next);
        cell(c, 18 * W, y, r.output);
        ++k;
        if (i + 1 == rows.size() || rows[i + 1].firstOfState) {
            c.setPen({colors::Green, 1});
            const int ly = roundHalfEven((k + 0.5) * H + 10) - shift;
            c.line({4, ly}, {22 * W, ly});
            ++k;
        }
    }
}

}  // namespace

std::vector<TableRow> stateTableRows(const Machine& m) {
    std::vector<TableRow> rows;
    for (int si = 0; si < m.stateCount(); ++si) {
        const State& s = m.states[static_cast<std::size_t>(si)];
        TableRow first;
        first.firstOfState = true;
        first.state = si;
        first.present = {s.name, s.nameSymbol};
        if (m.moore) first.output = {s.output, s.outputSymbol};
        if (s.links.empty()) {
            rows.push_back(first);
            continue;
        }
        for (std::size_t li = 0; li < s.links.size(); ++li) {
            const Link& l = s.links[li];
            TableRow r = li == 0 ? first : TableRow{};
            r.state = si;
            r.input = {l.input, l.inputSymbol};
            const State& t = m.states[static_cast<std::size_t>(l.target)];
            r.next = {t.name, t.nameSymbol};
            if (!m.moore) r.output = {l.output, l.outputSymbol};
            rows.push_back(r);
        }
    }
    return rows;
}

std::string stateTableText(const Machine& m) {
    // A tab inside a text (possible in a hand-made file) is written as a space, so that every
    // line keeps exactly four fields.
    auto field = [](std::string t) {
        std::replace(t.begin(), t.end(), '\t', ' ');
        return t;
    };
    std::string out;
    for (const TableRow& r : stateTableRows(m))
        out += field(r.present.text) + '\t' + field(r.input.text) + '\t' + field(r.next.text) + '\t' +
               field(r.output.text) + '\n';
    return out;
}

void drawStateTable(Canvas& canvas, const Machine& m, int scrollRows, int height) {
    const Metrics mt = measure(canvas);
    drawTable(canvas, m, scrollRows * mt.h, height);
}

int tableScrollMax(const Machine& m) {
    // Rows 0..3 are the headings; from row 4 each state takes a row per link (at least one) and a
    // row for the rule under it. The range reaches the last state's last row.
    int lastRow = 2;
    for (const auto& s : m.states) lastRow += std::max<int>(static_cast<int>(s.links.size()), 1) + 1;
    return std::max(50, lastRow);
}

int tablePictureHeight(Canvas& canvas, const Machine& m) {
    const int H = measure(canvas).h;
    int r = 2;
    for (const auto& s : m.states) r += std::max<int>(static_cast<int>(s.links.size()), 1) + 1;
    return roundHalfEven((r + 0.5) * H);
}

void drawTablePicture(Canvas& canvas, const Machine& m) {
    const int height = tablePictureHeight(canvas, m);
    const int H = measure(canvas).h;
    canvas.fillRect({0, 0, kTablePictureWidth, height}, colors::White);
    drawTable(canvas, m, roundHalfEven(1.5 * H), height);
}

}  // namespace orbanel

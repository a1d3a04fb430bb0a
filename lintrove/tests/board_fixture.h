#pragma once
// Boards drawn for the tests: chips in a row, terminals above and below them, and wires laid out
// so that no wire touches another by chance. Each wire leaves its pin or terminal straight toward
// its own side of the chip row, runs along a row of its own, and where it must reach the other
// side it goes round the chips along a column of its own at the left; so wires meet only where
// they are meant to.

#include "lintrove/model/diagram.h"
#include "lintrove/model/diagram_geometry.h"

#include <stdexcept>
#include <string>

namespace lintrove::testing {

class BoardBuilder {
public:
    static constexpr int kChipRow = 30;
    static constexpr int kGndRow = 80;
    static constexpr int kTopTermRow = 2;
    static constexpr int kBottomTermRow = 78;

    struct End {
        FinePoint point;
        bool top = false;
    };

    BoardBuilder() {
        d.gndRow = kGndRow;
        d.chipRow = kChipRow;
    }

    // A chip at a grid column, where the editor puts it (the column plus half a pixel's worth).
    int chip(const std::string& name, int pairs = 7, int vcc = 14, int gnd = 7) {
        const int col = nextChipCol_;
        nextChipCol_ += 2 * pairs + 4;
        d.chips.push_back({col * kFine + 3 * (kFine / 7), kChipRow * kFine, pairs, vcc, gnd, name});
        return static_cast<int>(d.chips.size()) - 1;
    }
    int terminal(const std::string& name, bool top = false) {
        // Columns 20..29, then right of where the chips go.
        if (nextTermCol_ == 30) nextTermCol_ = 200;
        WireTerm t;
        t.x = (nextTermCol_++) * kFine;
        t.y = (top ? kTopTermRow : kBottomTermRow) * kFine;
        t.name = name;
        d.terms.push_back(t);
        return static_cast<int>(d.terms.size()) - 1;
    }

    End pin(int chip, int pin) const {
        const WireChip& c = d.chips[static_cast<std::size_t>(chip)];
        return {pinPoint(c, pin), pinOnTop(c, pin)};
    }
    End term(int t) const {
        const WireTerm& w = d.terms[static_cast<std::size_t>(t)];
        return {{w.x, w.y}, w.y < kChipRow * kFine};
    }

    void wire(End a, End b) {
        WireLine w;
        const int la = lane(a.top);
        add(w, a.point);
        add(w, {a.point.x, la});
        if (a.top == b.top) {
            add(w, {b.point.x, la});
        } else {
            const int x = bypass();
            const int lb = lane(b.top);
            add(w, {x, la});
            add(w, {x, lb});
            add(w, {b.point.x, lb});
        }
        add(w, b.point);
        d.wires.push_back(w);
    }
    void toGnd(End a) { toRail(a, false); }
    void toVcc(End a) { toRail(a, true); }

    Diagram d;

private:
    static void add(WireLine& w, FinePoint p) {
        if (w.points.empty() || !(w.points.back() == p)) w.points.push_back(p);
    }
    void toRail(End a, bool vcc) {
        const int rail = (vcc ? kVccRow : kGndRow) * kFine;
        WireLine w;
        add(w, a.point);
        if (a.top == vcc) {
            add(w, {a.point.x, rail});
        } else {
            const int x = bypass();
            add(w, {a.point.x, lane(a.top)});
            add(w, {x, w.points.back().y});
            add(w, {x, rail});
        }
        d.wires.push_back(w);
    }
    // Rows of their own above the chips (3..27) and below them (41..77); the supply lines run on
    // rows 28 and 40.
    int lane(bool top) {
        const int row = top ? topLane_++ : bottomLane_++;
        if (topLane_ > 28 || bottomLane_ > 78) throw std::runtime_error("the test board ran out of lanes");
        return row * kFine;
    }
    // Columns of their own left of the chips: 2..19 and 30..39 (the terminals stand on 20..29).
    int bypass() {
        if (bypass_ == 20) bypass_ = 30;
        if (bypass_ > 39) throw std::runtime_error("the test board ran out of columns");
        return (bypass_++) * kFine;
    }

    int nextChipCol_ = 40;
    int nextTermCol_ = 20;
    int topLane_ = 3;
    int bottomLane_ = 41;
    int bypass_ = 2;
};

}  // namespace lintrove::testing

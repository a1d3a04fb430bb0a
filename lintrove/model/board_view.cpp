/*
 * Builds and draws the board overlays. findingsOverlay gathers the pins and terminals of the rule
 * check's findings. BoardTester owns a BoardSim, which it settles once when built and again after
 * each input change, and turns the settled state into a BoardOverlay of terminal levels, input
 * flags and lit LEDs. drawBoardOverlay first rings any pins and terminals the overlay holds, and
 * draws switches, level marks and LED glows only when testing is set. The overlay holds indices
 * into the diagram's vectors, so it is drawn against the diagram it was built from.
 */
#include "lintrove/model/board_view.h"

#include "lintrove/model/diagram_drawing.h"

#include <algorithm>
#include <cmath>

namespace lintrove {

namespace colors = corvessa::colors;
using corvessa::Point;
using corvessa::Rect;

namespace {

Point pixelOf(const WireView& v, long long x, long long y) {
    return {v.pixelX(x), v.pixelY(y)};
}

// A box of radius r about c, one pixel wider on the right and bottom: for c = (10, 10) and r = 3
// it gives (7, 7, 14, 14).
Rect ringAround(Point c, int r) {
    return {c.x - r, c.y - r, c.x + r + 1, c.y + r + 1};
}

}  // namespace

// An only of -1 (or any negative) keeps every finding. An only of 0 or more keeps just that index,
// so a value past the end gives an empty overlay. Pins and terminals shared by several findings
// are added once per finding.
BoardOverlay findingsOverlay(const std::vector<Finding>& findings, int only) {
    BoardOverlay o;
    for (int i = 0; i < static_cast<int>(findings.size()); ++i) {
        if (only >= 0 && i != only) continue;
        const Finding& f = findings[static_cast<std::size_t>(i)];
        o.pins.insert(o.pins.end(), f.pins.begin(), f.pins.end());
        o.terms.insert(o.terms.end(), f.terms.begin(), f.terms.end());
    }
    return o;
}

void drawBoardOverlay(corvessa::Canvas& c, const Diagram& d, const WireView& v, const BoardOverlay& o) {
    const int s = v.scale;
    c.setBrush({colors::White, false});
    // The ring's pen thickens with the scale but never drops below 2 pixels: scale 7 gives 2,
    // scale 11 gives 3.
    c.setPen({colors::Red, std::max(2, s / 3), corvessa::PenStyle::Solid});
    for (const PinRef& p : o.pins) {
        // Pins naming a chip outside the diagram are skipped, as are terminal indices outside it
        // below.
        if (p.chip < 0 || p.chip >= static_cast<int>(d.chips.size())) continue;
        const FineRect sq = pinSquare(d.chips[static_cast<std::size_t>(p.chip)], p.pin);
        const Point a = pixelOf(v, sq.left, sq.top), b = pixelOf(v, sq.right, sq.bottom);
        // The ring reaches r pixels beyond the pin square on every side: at scale 9, r = 4.
        const int r = std::max(2, s / 2);
        c.ellipse({a.x - r, a.y - r, b.x + r + 1, b.y + r + 1});
    }
    for (int t : o.terms) {
        if (t < 0 || t >= static_cast<int>(d.terms.size())) continue;
        const WireTerm& term = d.terms[static_cast<std::size_t>(t)];
        c.ellipse(ringAround(pixelOf(v, term.x, term.y), 2 * s));
    }
    // Only the tester's overlay sets testing, so a findings overlay stops after its rings.
    if (!o.testing) return;

    // Bounded by both sizes, so a shorter ledLit leaves the remaining components unlit.
    for (std::size_t i = 0; i < d.comps.size() && i < o.ledLit.size(); ++i) {
        if (!o.ledLit[i]) continue;
        // A lit LED: its triangle filled red inside a yellow and red glow.
        const WireComp& comp = d.comps[i];
        const Point centre = pixelOf(v, comp.x, comp.y);
        // Same turning as the drawing code's component axis: t runs along the direction, a across
        // it, and any direction other than down, left or right is taken as up. At scale 7, facing
        // right, at(1, 0) lands 7 pixels right of the centre.
        auto at = [&](double t, double a) {
            const int dt = static_cast<int>(std::lround(t * s)), da = static_cast<int>(std::lround(a * s));
            switch (comp.direction) {
                case kDown:
                    return Point{centre.x - da, centre.y + dt};
                case kLeft:
                    return Point{centre.x - dt, centre.y - da};
                case kRight:
                    return Point{centre.x + dt, centre.y + da};
                default:
                    return Point{centre.x + da, centre.y - dt};
            }
        };
        c.setBrush({colors::White, false});
        c.setPen({colors::Yellow, std::max(3, s / 2), corvessa::PenStyle::Solid});
        c.ellipse(ringAround(centre, 2 * s));
        c.setPen({colors::Red, 2, corvessa::PenStyle::Solid});
        // The red ring sits max(2, s/3) pixels outside the yellow one: at scale 9, radii 18 and
        // 21.
        c.ellipse(ringAround(centre, 2 * s + std::max(2, s / 3)));
        c.setBrush({colors::Red, true});
        // These are the same points as the diode triangle in drawComponentBody, so the red fill
        // covers the navy one exactly.
        c.polygon({at(-1, -1.2), at(-1, 1.2), at(1, 0)});
    }
    // The font size is s + 3 with a floor of 7: scale 3 gives 7, scale 11 gives 14.
    c.setFont({"Arial", std::max(7, s + 3), true});
    for (std::size_t t = 0; t < d.terms.size() && t < o.termLevels.size(); ++t) {
        // Terminals without a level (neither an input nor an output) get no mark.
        if (!o.termLevels[t]) continue;
        const WireTerm& term = d.terms[t];
        const Point centre = pixelOf(v, term.x, term.y);
        const Level l = *o.termLevels[t];
        const bool input = t < o.termIsInput.size() && o.termIsInput[t];
        corvessa::Color fill = colors::Gray;
        // Only High picks a colour (lime for an input, red for an output); Low and every other
        // level stay grey.
        if (l == Level::High) fill = input ? colors::Lime : colors::Red;
        c.setPen({input ? colors::Green : colors::Maroon, 2, corvessa::PenStyle::Solid});
        c.setBrush({fill, true});
        if (input) {
            // A switch: a rounded box with its lever up (high) or down (low).
            c.rectangle({centre.x - s, centre.y - s, centre.x + s + 1, centre.y + s + 1});
            c.setPen({colors::Black, 2, corvessa::PenStyle::Solid});
            // The lever runs half a unit right, and a full unit up when high or down otherwise.
            c.line(centre, {centre.x + s / 2, l == Level::High ? centre.y - s : centre.y + s});
        } else {
            c.ellipse(ringAround(centre, s));
        }
        c.text({centre.x + s + 3, centre.y - s / 2 - 2}, std::string(1, levelChar(l)));
    }
}

// Levels are forgotten and then settled, so the first overlay shows levels the simulation has
// computed.
BoardTester::BoardTester(const Diagram& d) : sim_(std::make_unique<BoardSim>(d)) {
    sim_->forgetLevels();
    sim_->settle();
}

// The hit test is a square of one grid unit on each side of the terminal's centre, in fine units.
// Every terminal of every input is tried in order, and the first hit toggles that input. An input
// with several terminals toggles from any of them.
bool BoardTester::click(const WireView& view, Point p) {
    const long long fx = view.fineX(p.x), fy = view.fineY(p.y);
    const BoardTerminals& io = sim_->terminals();
    for (std::size_t i = 0; i < io.inputs.size(); ++i)
        for (int t : io.inputTerms[i]) {
            const WireTerm& term = sim_->diagram().terms[static_cast<std::size_t>(t)];
            if (std::llabs(fx - term.x) <= kFine && std::llabs(fy - term.y) <= kFine) {
                // Going through setInput makes the board settle before the next overlay is read.
                setInput(static_cast<int>(i), !sim_->input(static_cast<int>(i)));
                return true;
            }
        }
    return false;
}

void BoardTester::setInput(int input, bool high) {
    sim_->setInput(input, high);
    sim_->settle();
}

// An input terminal shows the level it is switched to, not its net's level.
BoardOverlay BoardTester::overlay() const {
    BoardOverlay o;
    o.testing = true;
    const Diagram& d = sim_->diagram();
    const BoardTerminals& io = sim_->terminals();
    o.termLevels.resize(d.terms.size());
    o.termIsInput.assign(d.terms.size(), false);
    for (std::size_t i = 0; i < io.inputs.size(); ++i)
        for (int t : io.inputTerms[i]) {
            o.termLevels[static_cast<std::size_t>(t)] = levelOf(sim_->input(static_cast<int>(i)));
            o.termIsInput[static_cast<std::size_t>(t)] = true;
        }
    // Every output terminal shows its net's level, also one sharing its name with another.
    for (std::size_t t = 0; t < d.terms.size(); ++t) {
        // Joiners and input terminals are skipped. A terminal qualifies when its name equals that
        // of any output's first terminal, so every terminal of that name shows the level of its
        // own position.
        if (o.termIsInput[t] || d.terms[t].isJoiner()) continue;
        for (std::size_t k = 0; k < io.outputs.size(); ++k)
            if (d.terms[static_cast<std::size_t>(io.outputTerm[k])].name == d.terms[t].name)
                o.termLevels[t] = sim_->termLevel(static_cast<int>(t));
    }
    // One entry per component in diagram order; ledLit decides which are lit.
    for (std::size_t c = 0; c < d.comps.size(); ++c) o.ledLit.push_back(sim_->ledLit(static_cast<int>(c)));
    return o;
}

}  // namespace lintrove

/*
 * Finds the nets of a wired board with a union-find that holds one node for each rail, chip pin,
 * terminal, component lead end and wire. Chip supply lines become extra conductors already joined
 * to their rail. A wire's points join whatever they lie on or touch: other conductors' segments,
 * the rail rows, and pins, terminals and lead ends looked up in a grid of cells. The roots are
 * then numbered into nets, and each net lists its members. The naming helpers below produce the
 * labels for chips, pins, terminals and leads that the net listing uses.
 */
#include "lintrove/model/board_nets.h"

#include "lintrove/model/catalogue.h"
#include "lintrove/model/diagram_geometry.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace lintrove {

namespace {

// Grid spacing in fine units. A cell is one grid step.
constexpr long long G = kFine;
constexpr long long kTouch = kFine / 2;  // how near a wire point must come to a terminal, lead or pin

long long absl(long long v) {
    return v < 0 ? -v : v;
}

// join makes the smaller root the parent, so the smallest node of a set is always its root. The
// rails, added first as nodes 0 and 1, therefore stay roots.
class UnionFind {
public:
    int add() {
        parent_.push_back(static_cast<int>(parent_.size()));
        return parent_.back();
    }
    int find(int a) {
        // Path halving: each visited node is pointed at its grandparent.
        while (parent_[static_cast<std::size_t>(a)] != a) {
            int& p = parent_[static_cast<std::size_t>(a)];
            p = parent_[static_cast<std::size_t>(p)];
            a = p;
        }
        return a;
    }
    void join(int a, int b) {
        a = find(a);
        b = find(b);
        if (a != b) parent_[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
    }

private:
    std::vector<int> parent_;
};

struct Cell {
    long long x, y;
    bool operator<(const Cell& o) const { return x != o.x ? x < o.x : y < o.y; }
};

Cell cellOf(long long x, long long y) {
    return {roundDiv(x, G), roundDiv(y, G)};
}

// A conductor: a wire, or a chip's supply line (which belongs to a rail).
struct Conductor {
    int node = 0;
    std::vector<FinePoint> points;
    // A supply line skips the rail-row and target tests below.
    bool supply = false;
};

// Something a wire can meet, and whether a point touches it.
struct Target {
    int node = 0;
    long long x = 0, y = 0;  // the point a wire meets it at
    bool square = false;     // a pin: also anywhere inside its square
    FineRect box;
    bool touches(FinePoint p) const {
        // A point touches when it lies within kTouch of the meeting point on both axes, or, for a
        // pin, anywhere inside its square.
        if (absl(p.x - x) <= kTouch && absl(p.y - y) <= kTouch) return true;
        return square && p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
    }
};

bool onSegment(FinePoint p, FinePoint a, FinePoint b) {
    // Ends are included. A zero-length segment is caught here when p equals a.
    if (a.x == b.x && p.x == a.x) return p.y >= std::min(a.y, b.y) && p.y <= std::max(a.y, b.y);
    if (a.y == b.y && p.y == a.y) return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x);
    return p == a || p == b;  // a slanting segment (only in a hand-made file) meets at its ends
}

// Horizontal segments by row and vertical ones by column, so that a point finds what it lies on.
class SegmentIndex {
public:
    void add(int conductor, FinePoint a, FinePoint b) {
        // A single point (a == b) is filed in both maps. A slanting segment is filed only as its
        // two end points, in the rows map.
        if (a.y == b.y) rows_[a.y].push_back({conductor, a, b});
        if (a.x == b.x) cols_[a.x].push_back({conductor, a, b});
        if (a.x != b.x && a.y != b.y) {
            rows_[a.y].push_back({conductor, a, a});
            rows_[b.y].push_back({conductor, b, b});
        }
    }
    template <class F>
    void under(FinePoint p, F f) const {
        // f can be called more than once for the same conductor; joining an already joined pair
        // changes nothing.
        for (const auto* map : {&rows_, &cols_}) {
            const auto it = map->find(map == &rows_ ? p.y : p.x);
            if (it == map->end()) continue;
            for (const Seg& s : it->second)
                if (onSegment(p, s.a, s.b)) f(s.conductor);
        }
    }

private:
    struct Seg {
        int conductor;
        FinePoint a, b;
    };
    std::map<int, std::vector<Seg>> rows_, cols_;
};

bool pinsKnown(const WireChip& c) {
    return boardPinCount(c) > 0;
}

}  // namespace

int boardPinCount(const WireChip& chip) {
    // A chip with more pins than kMostBoardPins gets 0 pins. It then has no pin nodes, no supply
    // lines and an empty pinNet entry.
    const long long n = pinCount(chip);
    return n <= kMostBoardPins ? static_cast<int>(n) : 0;
}

int BoardNets::netOfPin(int chip, int pin) const {
    // Returns -1 for an out-of-range chip or pin, which includes every pin of a chip with 0 board
    // pins.
    if (chip < 0 || chip >= static_cast<int>(pinNet.size())) return -1;
    const auto& pins = pinNet[static_cast<std::size_t>(chip)];
    if (pin < 1 || pin > static_cast<int>(pins.size())) return -1;
    return pins[static_cast<std::size_t>(pin - 1)];
}

BoardNets findNets(const Diagram& d) {
    UnionFind uf;
    // These are nodes 0 and 1, in this order.
    const int vcc = uf.add();
    const int gnd = uf.add();
    std::vector<Target> targets;
    std::map<Cell, std::vector<int>> targetCells;
    auto addTarget = [&](Target t) {
        const int i = static_cast<int>(targets.size());
        // A pin is filed under two cells, its meeting point's and its square's centre, so a wire
        // point near either one is tested against it.
        targetCells[cellOf(t.x, t.y)].push_back(i);
        if (t.square)
            targetCells[cellOf((t.box.left + t.box.right) / 2, (t.box.top + t.box.bottom) / 2)].push_back(i);
        targets.push_back(t);
    };

    std::vector<std::vector<int>> pinNode(d.chips.size());
    for (std::size_t c = 0; c < d.chips.size(); ++c) {
        const WireChip& chip = d.chips[c];
        const int pins = boardPinCount(chip);
        for (int pin = 1; pin <= pins; ++pin) {
            const int node = uf.add();
            pinNode[c].push_back(node);
            const FinePoint at = pinPoint(chip, pin);
            const FineRect sq = pinSquare(chip, pin);
            addTarget({node, at.x, at.y, true, sq});
        }
    }
    std::vector<int> termNode;
    for (const WireTerm& t : d.terms) {
        termNode.push_back(uf.add());
        addTarget({termNode.back(), t.x, t.y, false, {}});
    }
    std::vector<std::array<int, 2>> leadNode;
    for (const WireComp& c : d.comps) {
        std::array<int, 2> n{};
        for (int e = 0; e < 2; ++e) {
            n[static_cast<std::size_t>(e)] = uf.add();
            const FinePoint p = leadEnd(c, e);
            addTarget({n[static_cast<std::size_t>(e)], p.x, p.y, false, {}});
        }
        leadNode.push_back(n);
    }

    std::vector<Conductor> conductors;
    std::vector<int> wireNode;
    for (const WireLine& w : d.wires) {
        wireNode.push_back(uf.add());
        conductors.push_back({wireNode.back(), w.points, false});
    }
    for (std::size_t c = 0; c < d.chips.size(); ++c) {
        const WireChip& chip = d.chips[c];
        if (!pinsKnown(chip)) continue;
        for (bool toVcc : {true, false}) {
            const std::vector<FinePoint> path = supplyPath(chip, toVcc, d.gndRow);
            // Without a path the supply pin is not joined to its rail here.
            if (path.empty()) continue;
            const int rail = toVcc ? vcc : gnd;
            uf.join(rail, pinNode[c][static_cast<std::size_t>((toVcc ? chip.vccPin : chip.gndPin) - 1)]);
            conductors.push_back({rail, path, true});
        }
    }

    // A terminal, joiner or lead end drawn on a rail's row touches the rail.
    for (const Target& t : targets) {
        // Pin squares are skipped, so a pin reaches a rail only through its supply line or a wire.
        if (t.square) continue;
        if (absl(t.y - vccRailY()) <= kTouch) uf.join(t.node, vcc);
        if (absl(t.y - gndRailY(d)) <= kTouch) uf.join(t.node, gnd);
    }

    SegmentIndex segments;
    for (std::size_t i = 0; i < conductors.size(); ++i) {
        const auto& pts = conductors[i].points;
        for (std::size_t k = 0; k + 1 < pts.size(); ++k)
            segments.add(static_cast<int>(i), pts[k], pts[k + 1]);
        if (pts.size() == 1) segments.add(static_cast<int>(i), pts[0], pts[0]);
    }
    const long long vccY = vccRailY();
    const long long gndY = gndRailY(d);
    // Only the points of conductors are tested. A wire end lying on another wire's segment joins
    // them, but two wires that cross where neither has a point stay apart.
    for (const Conductor& c : conductors) {
        for (const FinePoint& p : c.points) {
            segments.under(
                p, [&](int other) { uf.join(c.node, conductors[static_cast<std::size_t>(other)].node); });
            if (c.supply) continue;  // a supply line meets its pin and rail only
            if (absl(p.y - vccY) <= kTouch) uf.join(c.node, vcc);
            if (absl(p.y - gndY) <= kTouch) uf.join(c.node, gnd);
            const Cell cell = cellOf(p.x, p.y);
            // The 3x3 block of cells is searched because a touch distance or a pin square can
            // reach across a cell boundary.
            for (long long dx = -1; dx <= 1; ++dx)
                for (long long dy = -1; dy <= 1; ++dy) {
                    const auto it = targetCells.find({cell.x + dx, cell.y + dy});
                    if (it == targetCells.end()) continue;
                    for (int t : it->second)
                        if (targets[static_cast<std::size_t>(t)].touches(p))
                            uf.join(c.node, targets[static_cast<std::size_t>(t)].node);
                }
        }
    }

    // Number the nets: the rails first, then in the order of pins, terminals, leads and wires.
    BoardNets r;
    std::map<int, int> netOfRoot;
    // A net is created the first time its root is seen, so every node gets a net, even an unwired
    // one.
    auto netOf = [&](int node) {
        const int root = uf.find(node);
        const auto [it, fresh] = netOfRoot.emplace(root, static_cast<int>(r.nets.size()));
        if (fresh) r.nets.emplace_back();
        return it->second;
    };
    // vccNet is 0 and gndNet is 1 unless the rails are shorted. In that case both are 0 and that
    // one net has vcc and gnd set.
    r.vccNet = netOf(vcc);
    r.gndNet = netOf(gnd);
    r.nets[static_cast<std::size_t>(r.vccNet)].vcc = true;
    r.nets[static_cast<std::size_t>(r.gndNet)].gnd = true;
    r.pinNet.resize(d.chips.size());
    for (std::size_t c = 0; c < d.chips.size(); ++c)
        for (std::size_t k = 0; k < pinNode[c].size(); ++k) {
            const int n = netOf(pinNode[c][k]);
            r.pinNet[c].push_back(n);
            r.nets[static_cast<std::size_t>(n)].pins.push_back(
                {static_cast<int>(c), static_cast<int>(k + 1)});
        }
    for (std::size_t t = 0; t < d.terms.size(); ++t) {
        const int n = netOf(termNode[t]);
        r.termNet.push_back(n);
        auto& net = r.nets[static_cast<std::size_t>(n)];
        (d.terms[t].isJoiner() ? net.joiners : net.terms).push_back(static_cast<int>(t));
    }
    for (std::size_t c = 0; c < d.comps.size(); ++c) {
        std::array<int, 2> n{};
        for (int e = 0; e < 2; ++e) {
            n[static_cast<std::size_t>(e)] = netOf(leadNode[c][static_cast<std::size_t>(e)]);
            r.nets[static_cast<std::size_t>(n[static_cast<std::size_t>(e)])].leads.push_back(
                {static_cast<int>(c), e});
        }
        r.leadNet.push_back(n);
    }
    for (std::size_t w = 0; w < d.wires.size(); ++w) {
        const int n = netOf(wireNode[w]);
        r.wireNet.push_back(n);
        r.nets[static_cast<std::size_t>(n)].wires.push_back(static_cast<int>(w));
    }
    return r;
}

// ---- names

std::vector<std::string> chipLabels(const Diagram& d) {
    // The stable sort keeps chips with equal x in diagram order. A name used more than once gets
    // "#k", counted left to right, so of two chips of one name at x 10 and x 3, the one at 3 is
    // "#1". A name used once stays bare.
    std::vector<std::string> labels;
    std::vector<int> order(d.chips.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return d.chips[static_cast<std::size_t>(a)].x < d.chips[static_cast<std::size_t>(b)].x;
    });
    std::map<std::string, int> count, seen;
    for (const WireChip& c : d.chips) ++count[c.name];
    labels.resize(d.chips.size());
    for (int i : order) {
        const std::string& name = d.chips[static_cast<std::size_t>(i)].name;
        labels[static_cast<std::size_t>(i)] =
            count[name] > 1 ? name + " #" + std::to_string(++seen[name]) : name;
    }
    return labels;
}

std::string pinLabel(const Diagram& d, const std::vector<std::string>& labels, PinRef pin) {
    std::string s = labels[static_cast<std::size_t>(pin.chip)] + " pin " + std::to_string(pin.pin);
    const WireChip& c = d.chips[static_cast<std::size_t>(pin.chip)];
    const CatalogueChip* cat = catalogueChip(c.name);
    // A pin name is appended only for a catalogue match with the same pin count and a non-empty
    // name.
    if (cat && cat->pinPairs == c.pinPairs) {
        const std::string name = pinName(*cat, pin.pin);
        if (!name.empty()) s += " (" + name + ")";
    }
    return s;
}

std::string terminalLabel(const WireTerm& t) {
    // An unnamed terminal is named by its grid column and row.
    if (!t.name.empty()) return "terminal \"" + t.name + "\"";
    return "terminal at column " + std::to_string(roundDiv(t.x, G)) + ", row " +
           std::to_string(roundDiv(t.y, G));
}

int anodeEnd(const WireComp& c) {
    // End 0 is the anode for kDown and kRight, and end 1 otherwise.
    return c.direction == kDown || c.direction == kRight ? 0 : 1;
}

std::string leadLabel(const WireComp& c, int end) {
    // kind is a 1-based index into componentNames, and anything out of range reads "Component".
    const auto& kinds = componentNames();
    std::string s = c.kind >= 1 && c.kind <= static_cast<int>(kinds.size())
                        ? kinds[static_cast<std::size_t>(c.kind - 1)]
                        : std::string("Component");
    if (!c.value.empty()) s += " \"" + c.value + "\"";
    if (c.kind == kDiode || c.kind == kLed) return s + (end == anodeEnd(c) ? " anode" : " cathode");
    if (c.vertical()) return s + (end == 0 ? " top lead" : " bottom lead");
    return s + (end == 0 ? " left lead" : " right lead");
}

std::vector<std::string> netListing(const Diagram& d, const BoardNets& nets) {
    const std::vector<std::string> labels = chipLabels(d);
    std::vector<std::string> lines;
    int number = 0;
    // Joiners and wires are not listed. The rails are always listed, even when empty; shorted
    // rails print as "+5V/GND".
    for (const Net& n : nets.nets) {
        std::vector<std::string> items;
        for (int t : n.terms) items.push_back(terminalLabel(d.terms[static_cast<std::size_t>(t)]));
        for (const PinRef& p : n.pins) items.push_back(pinLabel(d, labels, p));
        for (const LeadRef& l : n.leads)
            items.push_back(leadLabel(d.comps[static_cast<std::size_t>(l.comp)], l.end));
        std::string name;
        if (n.vcc) name = "+5V";
        if (n.gnd) name += name.empty() ? "GND" : "/GND";
        if (name.empty()) {
            // An unnamed net is listed only if it has a terminal or at least two items, so a lone
            // pin is skipped and takes no N number.
            if (n.terms.empty() && items.size() < 2) continue;
            name = "N" + std::to_string(++number);
        }
        std::string line = name + ":";
        for (std::size_t i = 0; i < items.size(); ++i) line += (i ? ", " : " ") + items[i];
        lines.push_back(line);
    }
    return lines;
}

}  // namespace lintrove

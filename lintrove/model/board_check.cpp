#include "lintrove/model/board_check.h"

#include "lintrove/model/board_sim.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace lintrove {

namespace {

constexpr int kOutputControlPin = 7;  // the 74251's ~OE

std::string joinedList(const std::vector<std::string>& items) {
    std::string s;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) s += i + 1 == items.size() ? " and " : ", ";
        s += items[i];
    }
    return s;
}

std::string capitalised(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

}  // namespace

std::vector<Finding> checkBoard(const Diagram& d) {
    return checkBoard(BoardSim(d));
}

std::vector<Finding> checkBoard(const BoardSim& board) {
    const Diagram& d = board.diagram();
    const BoardNets& nets = board.nets();
    const std::vector<std::string> labels = chipLabels(d);
    auto label = [&](PinRef p) { return pinLabel(d, labels, p); };
    auto kind = [&](PinRef p) { return board.kinds(p.chip)[static_cast<std::size_t>(p.pin - 1)]; };
    // Chips left to right, as a student reads the board.
    std::vector<int> chipOrder(d.chips.size());
    std::iota(chipOrder.begin(), chipOrder.end(), 0);
    std::stable_sort(chipOrder.begin(), chipOrder.end(), [&](int a, int b) {
        return d.chips[static_cast<std::size_t>(a)].x < d.chips[static_cast<std::size_t>(b)].x;
    });
    std::vector<int> rank(d.chips.size());
    for (std::size_t i = 0; i < chipOrder.size(); ++i)
        rank[static_cast<std::size_t>(chipOrder[i])] = static_cast<int>(i);
    auto byBoardOrder = [&](PinRef a, PinRef b) {
        const int ra = rank[static_cast<std::size_t>(a.chip)], rb = rank[static_cast<std::size_t>(b.chip)];
        return ra != rb ? ra < rb : a.pin < b.pin;
    };
    std::vector<PinRef> pins;
    for (int c : chipOrder)
        for (int p = 1; p <= static_cast<int>(nets.pinNet[static_cast<std::size_t>(c)].size()); ++p)
            pins.push_back({c, p});

    std::vector<Finding> findings;

    // Supply pins off their rails.
    for (int c : chipOrder) {
        if (nets.pinNet[static_cast<std::size_t>(c)].empty()) continue;
        const WireChip& chip = d.chips[static_cast<std::size_t>(c)];
        for (bool vcc : {true, false}) {
            const PinRef p{c, supplyPin(chip, vcc)};
            const int net = nets.netOfPin(p.chip, p.pin);
            if (net == (vcc ? nets.vccNet : nets.gndNet)) continue;
            std::string text = labels[static_cast<std::size_t>(c)] + " pin " + std::to_string(p.pin);
            if (net >= 0) text = label(p);
            findings.push_back({text + " is not connected to " + (vcc ? "+5V." : "GND."),
                                net >= 0 ? std::vector{p} : std::vector<PinRef>{},
                                {}});
        }
    }

    // Outputs wired together.
    for (std::size_t n = 0; n < nets.nets.size(); ++n) {
        const Net& net = nets.nets[n];
        if (net.vcc || net.gnd) continue;
        std::vector<PinRef> drivers;
        for (const PinRef& p : net.pins)
            if (isOutput(kind(p))) drivers.push_back(p);
        if (drivers.size() < 2) continue;
        bool allowed = std::all_of(drivers.begin(), drivers.end(),
                                   [&](PinRef p) { return kind(p) == PinKind::OpenCollector; });
        if (std::all_of(drivers.begin(), drivers.end(),
                        [&](PinRef p) { return kind(p) == PinKind::TriState; })) {
            // Three-state outputs may share a net when they can be enabled one at a time.
            std::set<int> controls;
            int grounded = 0;
            for (const PinRef& p : drivers) {
                const int oe = nets.netOfPin(p.chip, kOutputControlPin);
                controls.insert(oe);
                if (oe == nets.gndNet) ++grounded;
            }
            allowed = controls.size() == drivers.size() && grounded <= 1;
        }
        if (allowed) continue;
        std::sort(drivers.begin(), drivers.end(), byBoardOrder);
        std::vector<std::string> names;
        for (const PinRef& p : drivers) names.push_back(label(p));
        findings.push_back({"Outputs " + joinedList(names) + " are wired together.", drivers, {}});
    }

    // Outputs tied to a rail.
    for (const PinRef& p : pins) {
        if (!isOutput(kind(p))) continue;
        const int net = nets.netOfPin(p.chip, p.pin);
        if (net != nets.vccNet && net != nets.gndNet) continue;
        findings.push_back(
            {"Output " + label(p) + " is tied to " + (net == nets.vccNet ? "+5V." : "GND."), {p}, {}});
    }

    // Inputs left open: nets that no rail, output, opaque pin or terminal drives, directly or
    // through a resistor.
    std::vector<bool> driven(nets.nets.size(), false);
    std::vector<std::size_t> queue;
    for (std::size_t n = 0; n < nets.nets.size(); ++n) {
        const Net& net = nets.nets[n];
        bool drives = net.vcc || net.gnd || !net.terms.empty();
        for (const PinRef& p : net.pins) drives |= isOutput(kind(p)) || kind(p) == PinKind::Opaque;
        if (drives) {
            driven[n] = true;
            queue.push_back(n);
        }
    }
    for (std::size_t q = 0; q < queue.size(); ++q)
        for (const LeadRef& lead : nets.nets[queue[q]].leads) {
            if (d.comps[static_cast<std::size_t>(lead.comp)].kind != kResistor) continue;
            const std::size_t other = static_cast<std::size_t>(
                nets.leadNet[static_cast<std::size_t>(lead.comp)][static_cast<std::size_t>(1 - lead.end)]);
            if (!driven[other]) {
                driven[other] = true;
                queue.push_back(other);
            }
        }
    for (const PinRef& p : pins) {
        if (kind(p) != PinKind::Input || driven[static_cast<std::size_t>(nets.netOfPin(p.chip, p.pin))])
            continue;
        findings.push_back({"Input " + label(p) + " is left open (it reads high).", {p}, {}});
    }

    if (nets.railsShorted()) findings.push_back({"+5V is shorted to GND.", {}, {}});

    // Terminals on no net.
    for (std::size_t t = 0; t < d.terms.size(); ++t) {
        if (d.terms[t].isJoiner()) continue;
        const Net& net = nets.nets[static_cast<std::size_t>(nets.termNet[t])];
        if (net.attachments() > 1) continue;
        findings.push_back(
            {capitalised(terminalLabel(d.terms[t])) + " is not wired.", {}, {static_cast<int>(t)}});
    }
    return findings;
}

}  // namespace lintrove

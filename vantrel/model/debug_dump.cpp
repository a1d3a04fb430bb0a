/*
 * Builds a plain-text listing, one string per line, of the circuit's wires, inputs, outputs,
 * flip-flops and gates, in that fixed order. Each section starts with its name and ends with a
 * line holding a single space. Numbers are right-aligned in three columns, and each item's signal
 * references are indented beneath it.
 */
#include "vantrel/model/debug_dump.h"

#include "vantrel/model/circuit_check.h"

#include <cstdio>

namespace vantrel {

namespace {

// Pads to width 3; a wider number simply takes more characters, and 16 bytes hold any int.
std::string num3(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d", v);
    return buf;
}

// One reference as id, kind and wire, indented under its item.
std::string refLine(const SignalRef& r) {
    return "         Num: " + num3(r.id) + "  Type: " + num3(r.kind) + "  Connector: " + num3(r.wire);
}

}  // namespace

// Every label is 10 characters wide so the columns line up; codes not listed give the "<unknow>"
// label.
std::string debugKindName(int kind) {
    switch (kind) {
        case 1:
            return "Input     ";
        case 2:
            return "Gate      ";
        case 3:
            return "FlipFlop  ";
        case 4:
            return "FlipFlop- ";
        case 10:
            return "Hexdisplay";
        case 20:
            return "Clock     ";
        case 30:
            return "PortOut   ";
        case 40:
            return "PortIn    ";
        case 50:
            return "Counter   ";
        case 60:
            return "MUX       ";
        case 70:
            return "Encoder   ";
        default:
            return "<unknow>  ";
    }
}

std::vector<std::string> debugDump(const Circuit& c) {
    std::vector<std::string> out{"Connectors"};
    for (const SimWire& w : c.wires) {
        out.push_back("Num: " + num3(w.number) + "      From: " + debugKindName(w.sourceKind) +
                      num3(w.sourceId) + "       To: " + debugKindName(w.destKind) + num3(w.destId));
    }
    out.emplace_back(" ");
    out.emplace_back("Inputs");
    for (const SimInput& i : c.inputs) out.push_back("Num: " + num3(i.number));
    out.emplace_back(" ");
    out.emplace_back("Outputs");
    for (const SimOutput& o : c.outputs) {
        out.push_back("Num: " + num3(o.number) + "  Name: " + o.name);
        out.push_back(refLine(o.source));
    }
    out.emplace_back(" ");
    out.emplace_back("FlipFlops");
    for (const SimFlipFlop& f : c.flipFlops) {
        out.push_back("Num: " + num3(f.number) + " Type:" + num3(f.mode));
        // Always prints four references in order J, K, clock, clear, whether connected or not.
        for (const SignalRef* r : {&f.j, &f.k, &f.clk, &f.clr}) out.push_back(refLine(*r));
    }
    out.emplace_back(" ");
    out.emplace_back("Gates");
    for (const SimGate& g : c.gates) {
        out.push_back("Num: " + num3(g.number) + " Type:" + num3(g.type));
        // Only inputs that gatePinConnected accepts are listed, so gates show differing counts.
        for (const SignalRef& r : g.inputs)
            if (gatePinConnected(r)) out.push_back(refLine(r));
    }
    return out;
}

}  // namespace vantrel

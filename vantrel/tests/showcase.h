#pragma once
// Drives the editor as a user would (clicks on cells and pins, dialogs answered) and builds the
// showcase circuit: every kind of item, wired so that it passes the circuit test and runs. Model
// tests, window tests and the screenshots use it.

#include "vantrel/model/sim_document.h"
#include "vantrel/model/sim_editor.h"
#include "vantrel/model/sim_geometry.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace vantrel::testing {

class EditorDriver {
public:
    EditorDriver(SimDocument& doc, SimEditor& editor) : doc_(doc), ed_(editor) {}

    // The pixel whose mouse cell is (x, y), a little inside the cell.
    corvessa::Point cellPixel(int x, int y) const {
        return {(x - ed_.view().sx) * kCellPixels + kGridOrigin + 3,
                (y - ed_.view().sy) * kCellPixels + kGridOrigin + 3};
    }
    corvessa::Point pixel(WirePoint w) const { return pixelOf(w, ed_.view()); }

    SimOutcome press(corvessa::Point p, bool doubleClick = false) {
        corvessa::MouseEvent e;
        e.point = p;
        e.doubleClick = doubleClick;
        last_ = ed_.press(e);
        return last_;
    }
    SimOutcome release(corvessa::Point p) {
        corvessa::MouseEvent e;
        e.point = p;
        return ed_.release(e);
    }
    SimOutcome click(corvessa::Point p) {
        SimOutcome o = press(p);
        release(p);
        return o;
    }
    SimOutcome clickCell(int x, int y) { return click(cellPixel(x, y)); }
    SimOutcome clickAt(WirePoint w) { return click(pixel(w)); }

    // Places with a placing tool on the mouse cell; dialogs answered with their defaults.
    SimOutcome place(ToolMode tool, int x, int y, const FlipFlopValues& ff = {},
                     const std::string& name = "") {
        ed_.setTool(tool);
        SimOutcome o = clickCell(x, y);
        if (dialogOf(o) == SimDialog::FlipFlopMode) o = ed_.acceptFlipFlop(ff);
        if (dialogOf(o) == SimDialog::OutputName) o = ed_.acceptText(name.empty() ? o.request->text : name);
        if (dialogOf(o) == SimDialog::Text) o = ed_.acceptTextItem(name, 2, false);
        return o;
    }

    // A wire from a source pin through corners to a destination pin. Each corner is the one
    // coordinate that changes: an X after a horizontal run, a Y after a vertical one (wires from a
    // rail start vertically).
    SimOutcome wire(WirePoint from, const std::vector<int>& corners, WirePoint to, bool vertical = false) {
        ed_.setTool(ToolMode::Wire);
        SimOutcome o = clickAt(from);
        WirePoint at = from;
        for (int c : corners) {
            at = vertical ? WirePoint{at.x, c} : WirePoint{c, at.y};
            vertical = !vertical;
            o = clickAt(at);
        }
        return clickAt(to);
    }

    // A branch: started on a wire's segment at `on`, then as wire() (a branch off a horizontal
    // segment runs vertically first).
    SimOutcome branch(WirePoint on, bool vertical, const std::vector<int>& corners, WirePoint to) {
        ed_.setTool(ToolMode::Wire);
        SimOutcome o = clickAt(on);
        WirePoint at = on;
        for (int c : corners) {
            at = vertical ? WirePoint{at.x, c} : WirePoint{c, at.y};
            vertical = !vertical;
            o = clickAt(at);
        }
        return clickAt(to);
    }

    // A device from the menu, its dialog answered with the values given.
    SimOutcome device(Device d, int value = 0, int second = 0) {
        SimOutcome o = ed_.deviceCommand(d);
        switch (dialogOf(o)) {
            case SimDialog::ClockPeriod:
                return ed_.acceptText(std::to_string(value == 0 ? 10 : value));
            case SimDialog::Counter:
                return ed_.acceptCounter(value, second);
            case SimDialog::EncoderSize:
                return ed_.acceptEncoder(value);
            case SimDialog::Sound:
                return ed_.acceptSound(value == 0 ? 1000 : value, second == 0 ? 50 : second);
            case SimDialog::Port:
                return ed_.acceptPort(o.request->address);
            default:
                return o;
        }
    }

    // Moves the item under `grab` so that it drops on the mouse cell (x, y).
    SimOutcome moveTo(corvessa::Point grab, int x, int y) {
        ed_.setTool(ToolMode::Move);
        press(grab);
        return release(cellPixel(x, y));
    }

    const SimOutcome& last() const { return last_; }

private:
    SimDocument& doc_;
    SimEditor& ed_;
    SimOutcome last_;
};

inline void expectEdited(const SimOutcome& o, const char* what) {
    if (!o.changed || o.refused())
        throw std::runtime_error(std::string("not placed: ") + what + " " + o.refusal);
}

// The showcase: three input switches feeding the eight gates and, as a number, the decoder, whose
// lines go out through the printer port; a JK flip-flop toggled by the clock with the sound on its
// Q-bar; the counter counting the clock on the hex display and choosing the demultiplexer's line,
// which passes the flip-flop on; the random generator choosing which bit of the port input the
// multiplexer shows; both rails, a text and six outputs. Every item with inputs has them connected,
// so the circuit runs.
inline void buildShowcase(SimDocument& doc, SimEditor& ed) {
    EditorDriver d(doc, ed);
    ed.setAutoName(false);
    ed.view() = SimView{};
    const Circuit& c = doc.circuit();
    auto u = [](double cells) { return static_cast<int>(cells * kWireUnitsPerCell); };
    auto at = [&](double x, double y) { return WirePoint{u(x), u(y)}; };

    // Devices at their places, then moved to where the showcase has them.
    expectEdited(ed.railCommand(1, false), "5V rail");
    expectEdited(ed.railCommand(0, false), "0V rail");
    expectEdited(d.device(Device::Clock, 4), "clock");
    expectEdited(d.device(Device::Counter, 0, 0), "counter");
    expectEdited(d.device(Device::HexDisplay), "hex display");
    expectEdited(d.device(Device::Sound, 880, 40), "sound");
    expectEdited(d.device(Device::Mux), "mux");
    expectEdited(d.device(Device::Demux), "demux");
    expectEdited(d.device(Device::Encoder, 0), "encoder");
    expectEdited(d.device(Device::Random), "random");
    expectEdited(d.device(Device::PortInput), "port input");
    expectEdited(d.device(Device::PortOutput), "port output");
    // Moved one by one, each grabbed at a point of its body that nothing before it in the move
    // tool's order covers.
    auto moveItem = [&](ItemRef item, double gx, double gy, int x, int y) {
        const corvessa::Rect b = itemBounds(c, item);
        const corvessa::Point grab = d.pixel({b.left + u(gx), b.top + u(gy)});
        expectEdited(d.moveTo(grab, x, y), "move");
    };
    moveItem({ItemKind::Clock, 0}, 1.5, 1, 3, 7);        // to (3, 8)
    moveItem({ItemKind::PortOutput, 0}, 4, 1, 28, 43);   // to (28, 43)
    moveItem({ItemKind::PortInput, 0}, 1, 1, 44, 30);    // to (44, 30)
    moveItem({ItemKind::HexDisplay, 0}, 3, 1, 50, 5);    // to (52, 7)
    moveItem({ItemKind::Sound, 0}, 2.5, 0.5, 27, 10);    // to (27, 10)
    moveItem({ItemKind::Counter, 0}, 8, 1, 38, 8);       // to (38, 8)
    moveItem({ItemKind::Mux, 0}, 6, 5, 55, 30);          // to (54, 30)
    moveItem({ItemKind::Demux, 0}, 6, 1, 77, 14);        // to (76, 14)
    moveItem({ItemKind::Encoder, 0}, 6, 1, 15, 42);      // to (14, 42)
    moveItem({ItemKind::Random, 0}, 5, 1, 45, 44);       // to (44, 44)
    moveItem({ItemKind::PowerRail, 0}, 1, 0.5, 6, 2);    // the 5 V rail to (7, 2)
    moveItem({ItemKind::PowerRail, 1}, 1, 0.5, 62, 46);  // the 0 V rail to (63, 46)

    // Input switches, gates, the flip-flop, outputs and a text.
    expectEdited(d.place(ToolMode::Input, 2, 17), "input 1");  // at (2, 18)
    expectEdited(d.place(ToolMode::Input, 2, 21), "input 2");  // at (2, 22)
    expectEdited(d.place(ToolMode::Input, 2, 25), "input 3");  // at (2, 26)
    expectEdited(d.place(ToolMode::And, 12, 17), "AND");
    expectEdited(d.place(ToolMode::Or, 12, 22), "OR");
    expectEdited(d.place(ToolMode::Xor, 20, 17), "XOR");
    expectEdited(d.place(ToolMode::Nand, 20, 22), "NAND");
    expectEdited(d.place(ToolMode::Nor, 12, 27), "NOR");
    expectEdited(d.place(ToolMode::Xnor, 20, 27), "XNOR");
    expectEdited(d.place(ToolMode::Not, 12, 32), "NOT");
    expectEdited(d.place(ToolMode::Buf, 20, 32), "BUF");
    expectEdited(d.place(ToolMode::FlipFlop, 15, 7, {kModeJK, kTie5V, kTie5V}), "flip-flop");  // at (14, 8)
    expectEdited(d.place(ToolMode::Output, 26, 5, {}, "Toggle"), "output 1");                  // at (26, 6)
    expectEdited(d.place(ToolMode::Output, 31, 17, {}, "XOR"), "output 2");                    // at (31, 18)
    expectEdited(d.place(ToolMode::Output, 31, 27, {}, "XNOR"), "output 3");                   // at (31, 28)
    expectEdited(d.place(ToolMode::Output, 31, 32, {}, "BUF"), "output 4");                    // at (31, 33)
    expectEdited(d.place(ToolMode::Output, 67, 29, {}, "Port bit"), "output 5");               // at (67, 30)
    expectEdited(d.place(ToolMode::Output, 90, 12, {}, "Line 5"), "output 6");                 // at (90, 13)
    expectEdited(d.place(ToolMode::Text, 40, 1, {}, "Every kind of item, wired to run"), "text");

    const auto& in = c.inputs;
    const auto& g = c.gates;
    const SimFlipFlop& ff = c.flipFlops[0];
    auto expectWire = [](const SimOutcome& o, const char* what) {
        if (!o.changed || o.refused())
            throw std::runtime_error(std::string("wire refused: ") + what + " " + o.refusal);
    };
    auto gateIn = [&](std::size_t gate, int pin) { return gateInputPin(g[gate], pin); };
    // AND(1, 2), OR(2, 3), XOR(AND, OR), NAND(OR, 3), NOR(1, 3), XNOR(XOR, NAND), NOT(NOR), BUF(NOT).
    expectWire(d.wire(inputSwitchPin(in[0]), {u(10)}, gateIn(0, 1)), "in1-AND");
    expectWire(d.wire(inputSwitchPin(in[1]), {u(9.5)}, gateIn(0, 2)), "in2-AND");
    expectWire(d.wire(inputSwitchPin(in[1]), {u(10.5)}, gateIn(1, 2)), "in2-OR");
    expectWire(d.wire(inputSwitchPin(in[2]), {u(11)}, gateIn(1, 3)), "in3-OR");
    expectWire(d.wire(inputSwitchPin(in[2]), {u(11), u(25.5), u(18.5)}, gateIn(3, 4)), "in3-NAND");
    expectWire(d.wire(inputSwitchPin(in[0]), {u(8.5), u(27.5)}, gateIn(4, 1)), "in1-NOR");
    expectWire(d.wire(inputSwitchPin(in[2]), {u(11)}, gateIn(4, 4)), "in3-NOR");
    expectWire(d.wire(gateOutputPin(g[0]), {u(17.5)}, gateIn(2, 1)), "AND-XOR");
    expectWire(d.wire(gateOutputPin(g[1]), {u(17)}, gateIn(2, 2)), "OR-XOR");
    expectWire(d.wire(gateOutputPin(g[1]), {u(18)}, gateIn(3, 1)), "OR-NAND");
    expectWire(d.wire(gateOutputPin(g[2]), {u(24.5), u(26), u(18.5)}, gateIn(5, 1)), "XOR-XNOR");
    expectWire(d.wire(gateOutputPin(g[3]), {u(25), u(30), u(18.5)}, gateIn(5, 2)), "NAND-XNOR");
    expectWire(d.wire(gateOutputPin(g[4]), {u(16.5), u(31), u(10.5)}, gateIn(6, 1)), "NOR-NOT");
    expectWire(d.wire(gateOutputPin(g[6]), {u(18)}, gateIn(7, 1)), "NOT-BUF");
    expectWire(d.wire(gateOutputPin(g[2]), {}, outputPin(c.outputs[1])), "XOR-out");
    expectWire(d.wire(gateOutputPin(g[5]), {}, outputPin(c.outputs[2])), "XNOR-out");
    expectWire(d.wire(gateOutputPin(g[7]), {}, outputPin(c.outputs[3])), "BUF-out");

    // The flip-flop toggles on the clock; its clear is held high; Q to an output, Q-bar to the sound.
    const ClockSource& clock = *c.clock;
    const PowerRail& v5 = c.rails[0];
    expectWire(d.wire(clockPin(clock), {}, flipFlopPin(ff, FlipFlopPin::Clk)), "clock-FF");
    expectWire(d.wire(railPin(v5), {u(4), u(9.5), u(13.5)}, flipFlopPin(ff, FlipFlopPin::Clr), true),
               "5V-CLR");
    expectWire(d.wire(flipFlopPin(ff, FlipFlopPin::Q), {}, outputPin(c.outputs[0])), "Q-out");
    expectWire(d.wire(flipFlopPin(ff, FlipFlopPin::QBar), {}, soundPin(*c.sound)), "Qbar-sound");
    // The counter counts the clock up (U/D and CLR high) and shows on the hex display.
    const HexCounter& k = *c.counter;
    expectWire(d.wire(clockPin(clock), {u(8), u(15), u(32)}, counterClkPin(k)), "clock-counter");
    expectWire(d.wire(railPin(v5), {u(4), u(32.5)}, counterUpDownPin(k), true), "5V-UD");
    expectWire(d.wire(railPin(v5), {u(4), u(31), u(14.5)}, counterClrPin(k), true), "5V-counterCLR");
    const HexDisplay& hex = *c.hexDisplay;
    const double turn[4] = {46, 46, 46.5, 47};
    for (int a = 1; a <= 4; ++a)
        expectWire(d.wire(counterOutputPin(k, 5 - a), {u(turn[a - 1])}, hexInputPin(hex, a)), "counter-hex");
    // The counter's low lines select the demultiplexer's line (the second and third as branches off
    // their wires to the display); the demultiplexer passes Q on, line 5 to an output.
    const Demultiplexer& demux = *c.demux;
    expectWire(d.wire(counterOutputPin(k, 1), {u(45), u(22.5)}, demuxSelectPin(demux, 1)), "counter-demux 1");
    expectWire(d.branch(at(45.5, 9), true, {u(22)}, demuxSelectPin(demux, 2)), "counter-demux 2");
    expectWire(d.branch(at(46, 7), true, {u(21.5)}, demuxSelectPin(demux, 3)), "counter-demux 3");
    expectWire(d.wire(flipFlopPin(ff, FlipFlopPin::Q), {u(22), u(3), u(73)}, demuxDataPin(demux)), "Q-demux");
    expectWire(d.wire(demuxOutputPin(demux, 6), {}, outputPin(c.outputs[5])), "demux-out");
    // The port input's bits into the multiplexer, whose selects the random generator's low bits set
    // (clocked by the clock); the chosen bit goes to an output.
    const PortInputDevice& pi = *c.portInput;
    const Multiplexer& mux = *c.mux;
    for (int n = 1; n <= 8; ++n) {
        const WirePoint from = portInputPin(pi, n);
        const WirePoint to = muxDataPin(mux, n);
        const double x = to.y > from.y ? 47 + 0.5 * n : from.y == to.y ? 49 : 47 + 0.5 * (9 - n);
        expectWire(d.wire(from, {u(x)}, to), "port-mux");
    }
    const RandomGenerator& rnd = *c.random;
    for (int s = 1; s <= 3; ++s)
        expectWire(d.wire(randomBitPin(rnd, s), {u(59 - s)}, muxSelectPin(mux, s)), "random-mux");
    expectWire(d.wire(muxOutputPin(mux), {}, outputPin(c.outputs[4])), "mux-out");
    expectWire(d.wire(clockPin(clock), {u(8), u(48.5)}, randomClockPin(rnd)), "clock-random");
    // The switches as a number on the decoder (switch 1 the most significant), its lines out
    // through the printer port, line 8 on bit 7.
    const Encoder& dec = *c.encoder;
    for (int s = 1; s <= 3; ++s)
        expectWire(d.wire(inputSwitchPin(in[static_cast<std::size_t>(s - 1)]),
                          {u(5 + 0.5 * (3 - s)), u(45 - (4 - s))}, decoderInputPin(dec, 4 - s)),
                   "switch-decoder");
    const PortOutputDevice& po = *c.portOutput;
    for (int a = 1; a <= 8; ++a)
        expectWire(d.wire(decoderOutputPin(dec, 9 - a), {u(26 - 0.5 * a)}, portOutputInputPin(po, a)),
                   "decoder-port");
}

}  // namespace vantrel::testing

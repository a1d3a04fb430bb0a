// The document: one-level undo through the circuit text, open, save and new, single devices at
// their places, wire deletion with its messages, item deletion with its wires, and the port
// layer's driver check and release.

#include "vantrel/model/sim_document.h"
#include "vantrel_test_util.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;

// Input 1 drives gate 1 by wire 1; gate 1 drives output 1 by wire 2 and flip-flop 1's J by wire 3.
Circuit wired() {
    Circuit c;
    c.inputs = {input(1)};
    c.gates = {gate(1, kNot, {fromInput(1, 1)})};
    c.outputs = {output("Q", 1, fromGate(1, 2))};
    c.flipFlops = {flipFlop(1, kModeData, fromGate(1, 3), {}, {1, kSrcClock, 0}, fromInput(1))};
    c.wires = {{1, 1, kSrcInput, 1, kDstGate, {{90, 40}, {200, 40}}},
               {2, 1, kSrcGate, 1, kDstOutput, {{300, 40}, {400, 40}}},
               {3, 1, kSrcGate, 1, kDstFlipFlop, {{300, 40}, {300, 100}}}};
    return c;
}

TEST(SimDocument, UndoGoesBackOneEdit) {
    SimulatedPort port;
    SimDocument doc(port);
    EXPECT_EQ(doc.fileName(), "Noname.sim");
    EXPECT_EQ(doc.caption(), "Digital Simulator: Noname.sim");
    EXPECT_FALSE(doc.canUndo());
    doc.edit([](Circuit& c) { c = wired(); });
    doc.setModified(false);
    const Circuit before = doc.circuit();
    const auto errors = doc.deleteItem({ItemKind::Gate, 0});
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(doc.circuit().gates.empty());
    EXPECT_TRUE(doc.circuit().wires.empty());
    EXPECT_EQ(doc.circuit().outputs[0].source, SignalRef{});
    EXPECT_EQ(doc.circuit().flipFlops[0].j, SignalRef{});
    EXPECT_TRUE(doc.modified());
    ASSERT_TRUE(doc.canUndo());
    doc.setModified(false);
    EXPECT_TRUE(doc.undo().empty());
    // The item and its wires are back with their numbers; the lists come back reversed, as the
    // text reads them; Modified is left as it was.
    Circuit expected = before;
    std::reverse(expected.wires.begin(), expected.wires.end());
    EXPECT_EQ(doc.circuit(), expected);
    EXPECT_FALSE(doc.modified());
    EXPECT_FALSE(doc.canUndo());
    EXPECT_TRUE(doc.undo().empty());  // a second undo does nothing
    EXPECT_EQ(doc.circuit(), expected);
}

TEST(SimDocument, UndoResetsCountsAndSaveEndsUndo) {
    SimulatedPort port;
    SimDocument doc(port);
    TempDir dir;
    doc.edit([](Circuit& c) { c.addDevice(Device::Counter, 0, 0); });
    doc.runtimeCircuit().counter->count = 7;
    doc.edit([](Circuit& c) { c.pan(1, 0); });
    doc.undo();
    EXPECT_EQ(doc.circuit().counter->count, 0);
    EXPECT_EQ(doc.circuit().counter->x, 7);
    // Save needs a name first; then the snapshot is taken and undo is off.
    doc.edit([](Circuit& c) { c.pan(0, 1); });
    EXPECT_TRUE(doc.save().needsName);
    const std::string path = dir.file("c.sim");
    EXPECT_EQ(doc.saveAs(path), "");
    EXPECT_EQ(doc.caption(), "Digital Simulator: " + path);
    EXPECT_FALSE(doc.canUndo());
    EXPECT_FALSE(doc.modified());
    doc.runtimeCircuit().counter->count = 4;
    std::vector<std::string> messages = doc.open(path);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(doc.circuit().counter->count, 0);
    EXPECT_EQ(doc.circuit().counter->y, 17);
    EXPECT_FALSE(doc.canUndo());
    doc.newCircuit();
    EXPECT_TRUE(doc.circuit().empty());
    EXPECT_EQ(doc.fileName(), "Noname.sim");
}

TEST(SimDocument, OpenWithAFormatErrorLeavesAnEmptyCircuit) {
    SimulatedPort port;
    SimDocument doc(port);
    TempDir dir;
    const std::string path = dir.write("bad.sim", "SIMULATION FILE\r\nDATA\r\n1\r\n2\r\n");
    EXPECT_EQ(doc.open(path), (std::vector<std::string>{"Data has incorrect format, (Incorrect Inputs). "}));
    EXPECT_TRUE(doc.circuit().empty());
    EXPECT_EQ(doc.fileName(), path);
    EXPECT_FALSE(doc.canUndo());
}

TEST(SimDocument, SoundToneFollowsTheDevice) {
    SimulatedPort port;
    SimDocument doc(port);
    EXPECT_EQ(doc.tone().size(), 551u + 46u);
    Circuit c;
    c.sound = SoundDevice{1, 26, 13, 440, 200, kUnknown, false, {}};
    TempDir dir;
    doc.open(dir.write("s.sim", writeSimText(c)));
    EXPECT_EQ(doc.tone().size(), 2205u + 46u);
}

TEST(SimDocument, DevicesAtTheirPlaces) {
    SimulatedPort port;
    SimDocument doc(port);
    struct Place {
        Device device;
        int x, y;
    };
    for (const Place& p :
         {Place{Device::Clock, 5, 10}, Place{Device::HexDisplay, 26, 10}, Place{Device::Sound, 26, 13},
          Place{Device::Counter, 7, 16}, Place{Device::Mux, 13, 22}, Place{Device::Demux, 15, 24},
          Place{Device::Encoder, 9, 18}, Place{Device::Random, 11, 20}, Place{Device::PortInput, 2, 10},
          Place{Device::PortOutput, 18, 10}}) {
        EXPECT_EQ(doc.addDevice(p.device, 3, -2), "");
        EXPECT_EQ(devicePlace(p.device, 3, -2).x, p.x + 3);
        EXPECT_EQ(devicePlace(p.device, 3, -2).y, p.y - 2);
    }
    const Circuit& c = doc.circuit();
    EXPECT_EQ(c.clock->x, 8);
    EXPECT_EQ(c.clock->period, 10);
    EXPECT_EQ(c.portInput->address, 889);
    EXPECT_EQ(c.portInput->number, 2);
    EXPECT_EQ(c.portOutput->address, 888);
    EXPECT_EQ(c.counter->upDown, 1);
    // A new port output device clears its data and control registers.
    EXPECT_EQ(port.writes(), (std::vector<SimulatedPort::Write>{{888, 0}, {890, 0}}));
    EXPECT_TRUE(doc.edit([](Circuit& k) { return k.addRail(1, 0, 0); }));
    EXPECT_FALSE(doc.edit([](Circuit& k) { return k.addRail(1, 0, 0); }));
    EXPECT_TRUE(doc.edit([](Circuit& k) { return k.addRail(0, 0, 0); }));
    EXPECT_EQ(c.rails[1].y, 28);
    EXPECT_EQ(c.rails[1].number, 2);
    EXPECT_STREQ(removeQuestion(Device::Random), "Remove the Random Generator Input ?");

    // The port layer is released when the last port device goes.
    doc.removeDevice(Device::PortInput);
    EXPECT_EQ(port.releases(), 0);
    doc.removeDevice(Device::PortOutput);
    EXPECT_EQ(port.releases(), 1);
}

TEST(SimDocument, PortDevicesNeedTheDriver) {
    SimulatedPort port(false, "Error: Driver could NOT load or Start!");
    SimDocument doc(port);
    EXPECT_EQ(doc.addDevice(Device::PortOutput, 0, 0), "Error: Driver could NOT load or Start!");
    EXPECT_FALSE(doc.circuit().portOutput);
    EXPECT_FALSE(doc.canUndo());
    // A file with a port input device loads everything else and says so once.
    Circuit c;
    c.inputs = {input(1)};
    c.portInput = PortInputDevice{};
    TempDir dir;
    EXPECT_EQ(doc.open(dir.write("p.sim", writeSimText(c))),
              (std::vector<std::string>{"Error: Driver could NOT load or Start!"}));
    EXPECT_EQ(doc.circuit().inputs.size(), 1u);
    EXPECT_FALSE(doc.circuit().portInput);
}

TEST(WireDeletion, ClearsTheDestinationPinOrSaysWhyNot) {
    Circuit c = wired();
    EXPECT_EQ(c.delNumWire(3), "");
    EXPECT_EQ(c.flipFlops[0].j, SignalRef{});
    EXPECT_EQ(c.wires.size(), 2u);
    EXPECT_EQ(c.delNumWire(3), "DATA ERROR: Could not delete wire to component.");

    // A wire whose pin no longer names it: the box, and the wire is gone all the same.
    const std::string head =
        "DATA/FILE ERROR: DELETING WIRE\rWire was located in data, but was not correctly\r"
        "data linked to a corresponding ";
    struct Case {
        int destKind;
        const char* component;
    };
    for (const Case& k : {Case{kDstOutput, "output"}, Case{kDstSound, "output"}, Case{kDstGate, "gate"},
                          Case{kDstFlipFlop, "FlipFlop"}, Case{kDstHexDisplay, "HexDisplay"},
                          Case{kDstPortOutput, "PortOutput"}, Case{kDstCounter, "Counter"},
                          Case{kDstMux, "Multiplexer"}, Case{kDstDemux, "Multiplexer"},
                          Case{kDstDecoder, "Encoder"}, Case{kDstRandom, "Random Gnerator"}}) {
        Circuit d = wired();
        d.wires.push_back({9, 1, kSrcInput, 1, k.destKind, {{0, 0}}});
        EXPECT_EQ(d.delNumWire(9), head + k.component + " component.") << k.destKind;
        EXPECT_EQ(d.wires.size(), 3u);
    }
    // Single devices' pins are cleared; the random generator's clock also forgets its level.
    Circuit d;
    d.random = RandomGenerator{};
    d.random->clock = fromClock(4);
    d.random->prevClock = 1;
    d.wires.push_back({4, 1, kSrcClock, 1, kDstRandom, {{0, 0}}});
    EXPECT_EQ(d.delNumWire(4), "");
    EXPECT_EQ(d.random->clock, SignalRef{});
    EXPECT_EQ(d.random->prevClock, kUnknown);
}

TEST(ItemDeletion, TakesTheWiresInAndOut) {
    Circuit c = wired();
    c.deleteItem({ItemKind::Input, 0});
    EXPECT_EQ(c.gates[0].inputs[0], SignalRef{});
    EXPECT_EQ(c.wires.size(), 2u);
    c.deleteItem({ItemKind::Output, 0});
    EXPECT_TRUE(c.outputs.empty());
    EXPECT_EQ(c.wires.size(), 1u);
    // A gate number and its wires; the pan moves items by cells and wire points by 20 units.
    Circuit p = wired();
    p.pan(-1, 0);
    EXPECT_EQ(p.gates[0].x, 9);
    EXPECT_EQ(p.wires[0].points[0], (WirePoint{70, 40}));
    EXPECT_EQ(p.nextWireNumber(), 4);
    EXPECT_EQ(p.nextGateNumber(), 2);
}

}  // namespace
}  // namespace vantrel

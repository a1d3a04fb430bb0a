#include "vantrel/model/circuit.h"

#include <algorithm>

namespace vantrel {

namespace {

template <class List>
int nextNumber(const List& list) {
    int largest = 0;
    for (const auto& item : list) largest = std::max(largest, item.number);
    return largest + 1;
}

template <class List>
auto* firstByNumber(List& list, int number) {
    for (auto& item : list)
        if (item.number == number) return &item;
    return static_cast<decltype(&list.front())>(nullptr);
}

// Clears the first pin among pins that holds the wire number; false when none does.
template <class Pins>
bool clearPin(Pins& pins, int wire) {
    for (SignalRef& p : pins) {
        if (p.wire == wire) {
            p = {};
            return true;
        }
    }
    return false;
}

std::string wireError(const char* component) {
    return std::string(
               "DATA/FILE ERROR: DELETING WIRE\rWire was located in data, but was not correctly\r"
               "data linked to a corresponding ") +
           component + " component.";
}

}  // namespace

ItemKind itemKindOf(Device d) {
    switch (d) {
        case Device::Clock:
            return ItemKind::Clock;
        case Device::HexDisplay:
            return ItemKind::HexDisplay;
        case Device::Sound:
            return ItemKind::Sound;
        case Device::Counter:
            return ItemKind::Counter;
        case Device::Mux:
            return ItemKind::Mux;
        case Device::Demux:
            return ItemKind::Demux;
        case Device::Encoder:
            return ItemKind::Encoder;
        case Device::Random:
            return ItemKind::Random;
        case Device::PortInput:
            return ItemKind::PortInput;
        case Device::PortOutput:
            return ItemKind::PortOutput;
    }
    return ItemKind::None;
}

bool Circuit::empty() const {
    return inputs.empty() && outputs.empty() && wires.empty() && gates.empty() && flipFlops.empty() &&
           texts.empty() && rails.empty() && !hexDisplay && !portOutput && !clock && !portInput && !counter &&
           !mux && !encoder && !sound && !demux && !random;
}

bool Circuit::hasDevice(Device d) const {
    switch (d) {
        case Device::Clock:
            return clock.has_value();
        case Device::HexDisplay:
            return hexDisplay.has_value();
        case Device::Sound:
            return sound.has_value();
        case Device::Counter:
            return counter.has_value();
        case Device::Mux:
            return mux.has_value();
        case Device::Demux:
            return demux.has_value();
        case Device::Encoder:
            return encoder.has_value();
        case Device::Random:
            return random.has_value();
        case Device::PortInput:
            return portInput.has_value();
        case Device::PortOutput:
            return portOutput.has_value();
    }
    return false;
}

bool Circuit::hasRail(int type) const {
    return std::any_of(rails.begin(), rails.end(), [type](const PowerRail& r) { return r.type == type; });
}

int Circuit::nextInputNumber() const {
    return nextNumber(inputs);
}
int Circuit::nextOutputNumber() const {
    return nextNumber(outputs);
}
int Circuit::nextGateNumber() const {
    return nextNumber(gates);
}
int Circuit::nextFlipFlopNumber() const {
    return nextNumber(flipFlops);
}
int Circuit::nextRailNumber() const {
    return nextNumber(rails);
}
int Circuit::nextWireNumber() const {
    return nextNumber(wires);
}

const SimInput* Circuit::inputByNumber(int number) const {
    return firstByNumber(inputs, number);
}
const SimGate* Circuit::gateByNumber(int number) const {
    return firstByNumber(gates, number);
}
const SimFlipFlop* Circuit::flipFlopByNumber(int number) const {
    return firstByNumber(flipFlops, number);
}
SimWire* Circuit::wireByNumber(int number) {
    return firstByNumber(wires, number);
}

CellPlace devicePlace(Device d, int sx, int sy) {
    switch (d) {
        case Device::Clock:
            return {sx + 5, sy + 10};
        case Device::HexDisplay:
            return {sx + 26, sy + 10};
        case Device::Sound:
            return {sx + 26, sy + 13};
        case Device::Counter:
            return {sx + 7, sy + 16};
        case Device::Mux:
            return {sx + 13, sy + 22};
        case Device::Demux:
            return {sx + 15, sy + 24};
        case Device::Encoder:
            return {sx + 9, sy + 18};
        case Device::Random:
            return {sx + 11, sy + 20};
        case Device::PortInput:
            return {sx + 2, sy + 10};
        case Device::PortOutput:
            return {sx + 18, sy + 10};
    }
    return {sx, sy};
}

CellPlace railPlace(int type, int sx, int sy) {
    return type == 1 ? CellPlace{sx + 8, sy + 8} : CellPlace{sx + 8, sy + 28};
}

const char* removeQuestion(Device d) {
    switch (d) {
        case Device::Clock:
            return "Remove the Clock Input ?";
        case Device::HexDisplay:
            return "Remove the Hex display ?";
        case Device::Sound:
            return "Remove the Sound Output ?";
        case Device::Counter:
            return "Remove the 4 bit Counter ?";
        case Device::Mux:
            return "Remove the Multiplexer ?";
        case Device::Demux:
            return "Remove the De-Multiplexer ?";
        case Device::Encoder:
            return "Remove the Encoder ?";
        case Device::Random:
            return "Remove the Random Generator Input ?";
        case Device::PortInput:
            return "Remove the Input Port Device ?";
        case Device::PortOutput:
            return "Remove the Output Port Device ?";
    }
    return "";
}

bool Circuit::addDevice(Device d, int sx, int sy, int address) {
    if (hasDevice(d)) return false;
    const CellPlace p = devicePlace(d, sx, sy);
    auto place = [&](auto& device) {
        device.emplace();
        device->x = p.x;
        device->y = p.y;
    };
    switch (d) {
        case Device::Clock:
            place(clock);
            break;
        case Device::HexDisplay:
            place(hexDisplay);
            break;
        case Device::Sound:
            place(sound);
            break;
        case Device::Counter:
            place(counter);
            break;
        case Device::Mux:
            place(mux);
            break;
        case Device::Demux:
            place(demux);
            break;
        case Device::Encoder:
            place(encoder);
            break;
        case Device::Random:
            place(random);
            break;
        case Device::PortInput:
            place(portInput);
            if (address != 0) portInput->address = address;
            break;
        case Device::PortOutput:
            place(portOutput);
            if (address != 0) portOutput->address = address;
            break;
    }
    return true;
}

bool Circuit::addRail(int type, int sx, int sy) {
    if (hasRail(type)) return false;
    const CellPlace p = railPlace(type, sx, sy);
    rails.push_back({nextRailNumber(), p.x, p.y, type});
    return true;
}

std::string Circuit::delSpecWire(std::size_t index) {
    if (index >= wires.size()) return {};
    const SimWire w = wires[index];
    wires.erase(wires.begin() + static_cast<std::ptrdiff_t>(index));
    const int n = w.number;
    switch (w.destKind) {
        case kDstOutput:
            for (SimOutput& o : outputs)
                if (o.source.wire == n) {
                    o.source = {};
                    return {};
                }
            return wireError("output");
        case kDstSound:
            if (sound && sound->input.wire == n) {
                sound->input = {};
                return {};
            }
            return wireError("output");
        case kDstGate:
            for (SimGate& g : gates)
                if (clearPin(g.inputs, n)) return {};
            return wireError("gate");
        case kDstFlipFlop:
            for (SimFlipFlop& f : flipFlops) {
                for (SignalRef* p : {&f.j, &f.k, &f.clk, &f.clr}) {
                    if (p->wire == n) {
                        *p = {};
                        return {};
                    }
                }
            }
            return wireError("FlipFlop");
        case kDstHexDisplay:
            if (hexDisplay && clearPin(hexDisplay->inputs, n)) return {};
            return wireError("HexDisplay");
        case kDstPortOutput:
            if (portOutput && clearPin(portOutput->inputs, n)) return {};
            return wireError("PortOutput");
        case kDstCounter:
            if (counter) {
                for (SignalRef* p : {&counter->clk, &counter->clr, &counter->upDownPin}) {
                    if (p->wire == n) {
                        *p = {};
                        return {};
                    }
                }
            }
            return wireError("Counter");
        case kDstMux:
            if (mux && (clearPin(mux->data, n) || clearPin(mux->select, n))) return {};
            return wireError("Multiplexer");
        case kDstDemux:
            if (demux) {
                if (demux->data.wire == n) {
                    demux->data = {};
                    return {};
                }
                if (clearPin(demux->select, n)) return {};
            }
            return wireError("Multiplexer");
        case kDstDecoder:
            if (encoder && clearPin(encoder->inputs, n)) return {};
            return wireError("Encoder");
        case kDstRandom:
            if (random && random->clock.wire == n) {
                random->clock = {};
                random->prevClock = kUnknown;
                return {};
            }
            return wireError("Random Gnerator");
        default:
            return {};
    }
}

std::string Circuit::delNumWire(int number) {
    for (std::size_t i = 0; i < wires.size(); ++i)
        if (wires[i].number == number) return delSpecWire(i);
    return kDelNumWireError;
}

std::vector<SignalRef*> Circuit::inputPins(ItemRef item) {
    std::vector<SignalRef*> pins;
    auto all = [&](auto& array) {
        for (SignalRef& p : array) pins.push_back(&p);
    };
    const std::size_t i = item.index;
    switch (item.kind) {
        case ItemKind::Output:
            if (i < outputs.size()) pins.push_back(&outputs[i].source);
            break;
        case ItemKind::Gate:
            if (i < gates.size()) all(gates[i].inputs);
            break;
        case ItemKind::FlipFlop:
            if (i < flipFlops.size())
                pins = {&flipFlops[i].j, &flipFlops[i].k, &flipFlops[i].clk, &flipFlops[i].clr};
            break;
        case ItemKind::HexDisplay:
            if (hexDisplay) all(hexDisplay->inputs);
            break;
        case ItemKind::PortOutput:
            if (portOutput) all(portOutput->inputs);
            break;
        case ItemKind::PortInput:
            if (portInput) all(portInput->inputs);
            break;
        case ItemKind::Counter:
            if (counter) pins = {&counter->clk, &counter->clr, &counter->upDownPin};
            break;
        case ItemKind::Mux:
            if (mux) {
                all(mux->data);
                all(mux->select);
            }
            break;
        case ItemKind::Demux:
            if (demux) {
                pins.push_back(&demux->data);
                all(demux->select);
            }
            break;
        case ItemKind::Encoder:
            if (encoder) all(encoder->inputs);
            break;
        case ItemKind::Sound:
            if (sound) pins.push_back(&sound->input);
            break;
        case ItemKind::Random:
            if (random) pins.push_back(&random->clock);
            break;
        default:
            break;
    }
    return pins;
}

std::vector<int> Circuit::wiresFrom(ItemRef item) const {
    // The source kinds (and id, where the item has a number) that the item drives.
    std::vector<int> kinds;
    std::optional<int> id;
    const std::size_t i = item.index;
    switch (item.kind) {
        case ItemKind::Input:
            if (i >= inputs.size()) return {};
            kinds = {kSrcInput};
            id = inputs[i].number;
            break;
        case ItemKind::Gate:
            if (i >= gates.size()) return {};
            kinds = {kSrcGate};
            id = gates[i].number;
            break;
        case ItemKind::FlipFlop:
            if (i >= flipFlops.size()) return {};
            kinds = {kSrcFlipFlopQ, kSrcFlipFlopQBar};
            id = flipFlops[i].number;
            break;
        case ItemKind::PowerRail:
            if (i >= rails.size()) return {};
            kinds = {kSrcRail};
            id = rails[i].type + 1;
            break;
        case ItemKind::Clock:
            kinds = {kSrcClock};
            break;
        case ItemKind::PortInput:
            kinds = {kSrcPortInput};
            break;
        case ItemKind::Counter:
            kinds = {kSrcCounter};
            break;
        case ItemKind::Mux:
            kinds = {kSrcMux};
            break;
        case ItemKind::Demux:
            kinds = {kSrcDemux};
            break;
        case ItemKind::Encoder:
            kinds = {kSrcDecoder};
            break;
        case ItemKind::Random:
            kinds = {kSrcRandom};
            break;
        default:
            return {};
    }
    std::vector<int> numbers;
    for (const SimWire& w : wires) {
        if (std::find(kinds.begin(), kinds.end(), w.sourceKind) == kinds.end()) continue;
        if (id && w.sourceId != *id) continue;
        numbers.push_back(w.number);
    }
    return numbers;
}

std::vector<std::string> Circuit::deleteItem(ItemRef item) {
    std::vector<std::string> errors;
    if (item.kind == ItemKind::Wire) {
        if (item.index < wires.size()) {
            std::string e = delSpecWire(item.index);
            if (!e.empty()) errors.push_back(std::move(e));
        }
        return errors;
    }
    std::vector<int> numbers;
    for (SignalRef* p : inputPins(item))
        if (p->wire != 0) numbers.push_back(p->wire);
    for (int n : wiresFrom(item)) numbers.push_back(n);
    for (int n : numbers) {
        // A wire already gone (two pins naming one wire) is passed over.
        for (std::size_t w = 0; w < wires.size(); ++w) {
            if (wires[w].number != n) continue;
            std::string e = delSpecWire(w);
            if (!e.empty()) errors.push_back(std::move(e));
            break;
        }
    }
    auto eraseAt = [&](auto& list) {
        if (item.index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(item.index));
    };
    switch (item.kind) {
        case ItemKind::Output:
            eraseAt(outputs);
            break;
        case ItemKind::PowerRail:
            eraseAt(rails);
            break;
        case ItemKind::Input:
            eraseAt(inputs);
            break;
        case ItemKind::Gate:
            eraseAt(gates);
            break;
        case ItemKind::FlipFlop:
            eraseAt(flipFlops);
            break;
        case ItemKind::Text:
            eraseAt(texts);
            break;
        case ItemKind::Clock:
            clock.reset();
            break;
        case ItemKind::HexDisplay:
            hexDisplay.reset();
            break;
        case ItemKind::Sound:
            sound.reset();
            break;
        case ItemKind::Counter:
            counter.reset();
            break;
        case ItemKind::Mux:
            mux.reset();
            break;
        case ItemKind::Demux:
            demux.reset();
            break;
        case ItemKind::Encoder:
            encoder.reset();
            break;
        case ItemKind::Random:
            random.reset();
            break;
        case ItemKind::PortInput:
            portInput.reset();
            break;
        case ItemKind::PortOutput:
            portOutput.reset();
            break;
        default:
            break;
    }
    return errors;
}

std::vector<std::string> Circuit::removeDevice(Device d) {
    return deleteItem({itemKindOf(d), 0});
}

void Circuit::pan(int dx, int dy) {
    auto move = [&](auto& item) {
        item.x += dx;
        item.y += dy;
    };
    for (auto& i : inputs) move(i);
    for (auto& o : outputs) move(o);
    for (auto& g : gates) move(g);
    for (auto& f : flipFlops) move(f);
    for (auto& r : rails) move(r);
    for (auto& t : texts) {
        t.x += dx * kWireUnitsPerCell;
        t.y += dy * kWireUnitsPerCell;
    }
    for (auto& w : wires) {
        for (auto& p : w.points) {
            p.x += dx * kWireUnitsPerCell;
            p.y += dy * kWireUnitsPerCell;
        }
    }
    auto moveDevice = [&](auto& d) {
        if (d) move(*d);
    };
    moveDevice(hexDisplay);
    moveDevice(portOutput);
    moveDevice(clock);
    moveDevice(portInput);
    moveDevice(counter);
    moveDevice(mux);
    moveDevice(encoder);
    moveDevice(sound);
    moveDevice(demux);
    moveDevice(random);
}

}  // namespace vantrel

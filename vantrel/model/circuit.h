#pragma once
// The simulator's circuit: input switches, outputs, gates, flip-flops, texts, power rails and the
// wires that draw their connections, plus at most one of each single device. Every input pin holds
// a signal reference naming the source that drives it. Run-time fields are set by the engine and
// never written to the file.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

// Logic values: 0 low, 1 high, 3 unknown ("X").
inline constexpr int kLow = 0;
inline constexpr int kHigh = 1;
inline constexpr int kUnknown = 3;

// Source kind codes of a signal reference.
enum SourceKind : int {
    kSrcNone = 0,
    kSrcInput = 1,
    kSrcGate = 2,
    kSrcFlipFlopQ = 3,
    kSrcFlipFlopQBar = 4,
    kSrcClock = 20,
    kSrcPortInput = 40,
    kSrcCounter = 50,
    kSrcMux = 60,
    kSrcDemux = 65,
    kSrcDecoder = 70,
    kSrcRandom = 75,
    kSrcRail = 95,
};

// Source ids of a flip-flop's J or K pin tied to a rail (with kind 1).
inline constexpr int kTied5V = -1;
inline constexpr int kTied0V = -2;

// Destination kind codes of a wire.
enum DestKind : int {
    kDstOutput = 1,
    kDstGate = 2,
    kDstFlipFlop = 3,
    kDstHexDisplay = 10,
    kDstPortOutput = 30,
    kDstCounter = 50,
    kDstMux = 60,
    kDstDemux = 65,
    kDstDecoder = 70,
    kDstRandom = 75,
    kDstSound = 80,
};

enum GateType : int { kNot = 1, kAnd = 2, kOr = 3, kXor = 4, kNand = 5, kNor = 6, kXnor = 7, kBuf = 8 };
enum FlipFlopMode : int { kModeJK = 1, kModeToggle = 2, kModeData = 3 };

// 20 wire units make one cell.
inline constexpr int kWireUnitsPerCell = 20;
inline constexpr int kMaxWirePoints = 10;

struct SignalRef {
    int id = 0;
    int kind = 0;
    int wire = 0;
    friend bool operator==(const SignalRef&, const SignalRef&) = default;
};

struct WirePoint {
    int x = 0, y = 0;
    friend bool operator==(const WirePoint&, const WirePoint&) = default;
};

struct SimWire {
    int number = 0;
    int sourceId = 0;
    int sourceKind = 0;
    int destId = 0;
    int destKind = 0;
    std::vector<WirePoint> points;  // 1..10, first at the source pin, last at the destination pin
    friend bool operator==(const SimWire&, const SimWire&) = default;
};

struct SimInput {
    int number = 0;
    int x = 0, y = 0;
    int value = kLow;  // run time
    friend bool operator==(const SimInput&, const SimInput&) = default;
};

struct SimOutput {
    std::string name;  // at most 10 characters
    int number = 0;
    int x = 0, y = 0;
    int value = kUnknown;  // run time
    SignalRef source;
    friend bool operator==(const SimOutput&, const SimOutput&) = default;
};

struct SimGate {
    int number = 0;
    int x = 0, y = 0;
    int type = kAnd;
    int output = kUnknown;      // run time
    int nextOutput = kUnknown;  // run time
    std::array<SignalRef, 4> inputs{};
    friend bool operator==(const SimGate&, const SimGate&) = default;
};

struct SimFlipFlop {
    int number = 0;
    int x = 0, y = 0;
    int q = kUnknown;      // run time
    int nextQ = kUnknown;  // run time
    SignalRef j, k, clk;
    int prevClock = kUnknown;  // run time
    SignalRef clr;
    int mode = kModeJK;
    friend bool operator==(const SimFlipFlop&, const SimFlipFlop&) = default;
};

struct SimText {
    int x = 0, y = 0;  // wire units, y is the top of the text
    int font = 10;     // (size index + 1) * 10, + 1 for the Symbol font
    std::string text;  // at most 100 characters
    friend bool operator==(const SimText&, const SimText&) = default;
};

struct PowerRail {
    int number = 0;
    int x = 0, y = 0;
    int type = 1;  // 1 = 5 V supply, 0 = 0 V ground
    friend bool operator==(const PowerRail&, const PowerRail&) = default;
};

struct HexDisplay {
    int number = 1;
    int x = 0, y = 0;
    int value = -1;  // run time: -1 before a run, kHexUnknown when an input is not 0 or 1
    bool selected = false;
    std::array<SignalRef, 4> inputs{};  // input 1 has weight 8, input 4 weight 1
    friend bool operator==(const HexDisplay&, const HexDisplay&) = default;
};
inline constexpr int kHexUnknown = 100;

struct PortOutputDevice {
    int number = 1;
    int x = 0, y = 0;
    int address = 888;
    int lastByte = 0;  // run time
    bool selected = false;
    std::array<SignalRef, 8> inputs{};  // input 1 = data bit 7 ... input 8 = data bit 0
    friend bool operator==(const PortOutputDevice&, const PortOutputDevice&) = default;
};

struct ClockSource {
    int number = 1;
    int x = 0, y = 0;
    int level = 0;  // run time
    int period = 10;
    int tickCount = 0;  // run time
    bool selected = false;
    friend bool operator==(const ClockSource&, const ClockSource&) = default;
};

struct PortInputDevice {
    int number = 2;
    int x = 0, y = 0;
    int address = 889;
    int lastByte = 0;  // run time: the byte read this tick
    bool selected = false;
    std::array<SignalRef, 8> inputs{};  // never connected; kept for the file layout
    friend bool operator==(const PortInputDevice&, const PortInputDevice&) = default;
};

struct HexCounter {
    int number = 1;
    int x = 0, y = 0;
    int type = 0;       // 0 = HEX, 1 = DEC
    int upDown = 1;     // 1 when placed, then the last U/D input value
    int count = 0;      // 0..15 (0..9 for DEC); not written to the file
    int nextCount = 0;  // run time
    bool selected = false;
    SignalRef clk;
    int prevClock = kUnknown;  // run time
    SignalRef clr, upDownPin;
    bool decimal() const { return type == 1; }
    friend bool operator==(const HexCounter&, const HexCounter&) = default;
};

struct Multiplexer {
    int number = 1;
    int x = 0, y = 0;
    int output = kUnknown;      // run time
    int nextOutput = kUnknown;  // run time
    bool selected = false;
    std::array<SignalRef, 8> data{};    // data 1..8 = inputs 0..7
    std::array<SignalRef, 3> select{};  // select 1 = A (least significant) .. select 3 = C
    friend bool operator==(const Multiplexer&, const Multiplexer&) = default;
};

// The "ENCODER" of the menus: a binary decoder of 3 or 4 inputs.
struct Encoder {
    int number = 1;
    int x = 0, y = 0;
    int size = 0;        // 0 = 3-bit input, 8 outputs; 1 = 4-bit input, 16 outputs
    int value = -1;      // run time, -1 = none
    int nextValue = -1;  // run time
    bool selected = false;
    std::array<SignalRef, 4> inputs{};  // input 1 least significant; input 4 only for the 4-bit size
    bool fourBit() const { return size == 1; }
    int inputCount() const { return fourBit() ? 4 : 3; }
    int outputCount() const { return fourBit() ? 16 : 8; }
    friend bool operator==(const Encoder&, const Encoder&) = default;
};

struct SoundDevice {
    int number = 1;
    int x = 0, y = 0;
    int frequency = 1000;      // Hz
    int duration = 50;         // ms
    int prevLevel = kUnknown;  // run time
    bool selected = false;
    SignalRef input;
    friend bool operator==(const SoundDevice&, const SoundDevice&) = default;
};

struct Demultiplexer {
    int number = 1;
    int x = 0, y = 0;
    int line = -1;       // run time: 0..7, -1 = unknown
    int nextLine = -1;   // run time
    int dataValue = -1;  // run time
    bool selected = false;
    SignalRef data;
    std::array<SignalRef, 3> select{};  // select 1 least significant
    friend bool operator==(const Demultiplexer&, const Demultiplexer&) = default;
};

struct RandomGenerator {
    int number = 1;
    int x = 0, y = 0;
    int byte = 0;      // run time
    int nextByte = 0;  // run time
    bool selected = false;
    SignalRef clock;
    int prevClock = kUnknown;  // run time
    friend bool operator==(const RandomGenerator&, const RandomGenerator&) = default;
};

// The single devices by the menu's names.
enum class Device { Clock, HexDisplay, Sound, Counter, Mux, Demux, Encoder, Random, PortInput, PortOutput };

// An item of the circuit as the editor and the circuit test name it: a kind and an index into its
// list (0 for single devices).
enum class ItemKind {
    None,
    Wire,
    Output,
    PowerRail,
    Input,
    Gate,
    FlipFlop,
    Text,
    Clock,
    HexDisplay,
    Sound,
    Counter,
    Mux,
    Demux,
    Encoder,
    Random,
    PortInput,
    PortOutput,
};

struct ItemRef {
    ItemKind kind = ItemKind::None;
    std::size_t index = 0;
    friend bool operator==(const ItemRef&, const ItemRef&) = default;
};

ItemKind itemKindOf(Device d);

// What a wire deletion reports when its destination pin cannot be found (the wire is freed anyway).
struct WireDeletion {
    bool found = false;   // a wire of that number existed
    std::string message;  // "" or the error box text
};

inline constexpr const char* kDelNumWireError = "DATA ERROR: Could not delete wire to component.";

class Circuit {
public:
    std::vector<SimInput> inputs;
    std::vector<SimOutput> outputs;
    std::vector<SimWire> wires;
    std::vector<SimGate> gates;
    std::vector<SimFlipFlop> flipFlops;
    std::vector<SimText> texts;
    std::vector<PowerRail> rails;

    std::optional<HexDisplay> hexDisplay;
    std::optional<PortOutputDevice> portOutput;
    std::optional<ClockSource> clock;
    std::optional<PortInputDevice> portInput;
    std::optional<HexCounter> counter;
    std::optional<Multiplexer> mux;
    std::optional<Encoder> encoder;
    std::optional<SoundDevice> sound;
    std::optional<Demultiplexer> demux;
    std::optional<RandomGenerator> random;

    friend bool operator==(const Circuit&, const Circuit&) = default;

    bool empty() const;
    // `DeleteRecs`: frees every item and device.
    void clear() { *this = Circuit{}; }

    bool hasDevice(Device d) const;
    bool hasRail(int type) const;

    // The number a newly placed item of each list takes: the largest in use plus 1 (1 for the first).
    int nextInputNumber() const;
    int nextOutputNumber() const;
    int nextGateNumber() const;
    int nextFlipFlopNumber() const;
    int nextRailNumber() const;
    int nextWireNumber() const;

    // The first item with the number, or nullptr.
    const SimInput* inputByNumber(int number) const;
    const SimGate* gateByNumber(int number) const;
    const SimFlipFlop* flipFlopByNumber(int number) const;
    SimWire* wireByNumber(int number);

    // Adds a single device at its fixed place relative to the scroll offsets (sx, sy), with its
    // defaults; false when it is already there. The port devices take their address.
    bool addDevice(Device d, int sx, int sy, int address = 0);
    // Adds a power rail of the type (1 = 5 V, 0 = 0 V) at its place; false when one is there.
    bool addRail(int type, int sx, int sy);

    // `DelSpecWire`: frees the wire at index and clears the destination pin that holds its
    // number. Returns "" or the error box text when no pin held it (the wire is freed anyway).
    std::string delSpecWire(std::size_t index);
    // `DelNumWire`: deletes the wire with the number; kDelNumWireError when there is none.
    std::string delNumWire(int number);
    // Deletes the item with every wire into its input pins and every wire whose source it is;
    // the error texts of the wire deletions, in order.
    std::vector<std::string> deleteItem(ItemRef item);
    // Removes a single device with its wires ("Remove the ... ?" answered Yes).
    std::vector<std::string> removeDevice(Device d);

    // Every signal reference of the item's input pins.
    std::vector<SignalRef*> inputPins(ItemRef item);
    // Wire numbers that leave the item (the wires whose source it is).
    std::vector<int> wiresFrom(ItemRef item) const;

    // Shifts everything one cell (dx, dy in cells): items by cells, wire points and texts by 20 units.
    void pan(int dx, int dy);
};

// The place a single device is added at, relative to the scroll offsets.
struct CellPlace {
    int x = 0, y = 0;
};
CellPlace devicePlace(Device d, int sx, int sy);
CellPlace railPlace(int type, int sx, int sy);

// The remove question of a device ("Remove the Clock Input ?", ...).
const char* removeQuestion(Device d);

}  // namespace vantrel

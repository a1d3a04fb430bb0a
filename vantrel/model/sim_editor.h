#pragma once
// The simulator's circuit editor: one tool per toolbar button (the eight gates, wire, select,
// flip-flop, output, input switch, text, move) and the run tool that only flips input switches,
// over the plain mouse and key events of the main window. What the tools share (document, view,
// selection, the wire in progress, the dialog an edit waits for) sits in SimEditState. The device
// and rail commands of the menus and the run window, deletion, panning and undo are here too, so
// every rule of editing is reachable without a window.

#include "common/model/editor.h"
#include "vantrel/model/circuit_check.h"
#include "vantrel/model/sim_document.h"
#include "vantrel/model/sim_geometry.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

class Engine;

// Tool modes, as the toolbar buttons' tags number them; 20 while a simulation runs.
enum class ToolMode : int {
    Not = 1,
    And = 2,
    Or = 3,
    Xor = 4,
    Nand = 5,
    Nor = 6,
    Xnor = 7,
    Buf = 8,
    Wire = 9,
    Select = 10,
    FlipFlop = 11,
    Output = 12,
    Input = 13,
    Text = 14,
    Move = 15,
    Running = 20,
};
inline bool isGateTool(ToolMode t) {
    return static_cast<int>(t) >= 1 && static_cast<int>(t) <= 8;
}

inline constexpr const char* kOutsideBoundary = "OUTSIDE  GATE  BOUNDARY";
inline constexpr const char* kConnectorLimit = "LIMIT  REACHED  ON  CONNECTOR  LENGTH";
inline constexpr const char* kOutputConnected = "OUTPUT  ALREADY  HAS  A  CONNECTION";
inline constexpr const char* kGateInputLimit = "LIMIT  REACHED  ON  GATE  INPUTS";
inline constexpr const char* kFlipFlopConnected = "FLIP-FLOP  ALREADY  HAS  THAT  INPUT  CONNECTED";
inline constexpr const char* kHexConnected = "THE  HEX  INPUT  ALREADY  HAS  A  CONNECTION";
inline constexpr const char* kPortConnected = "THE  PORT  INPUT  ALREADY  HAS  A  CONNECTION";
inline constexpr const char* kCounterConnected = "THE  HEX  COUNTER  CLEAR  ALREADY  HAS  A  CONNECTION";
inline constexpr const char* kMuxConnected = "THE  MUX  INPUT  ALREADY  HAS  A  CONNECTION";
inline constexpr const char* kDemuxConnected = "THE  DeMUX  INPUT  ALREADY  HAS  A  CONNECTION";
inline constexpr const char* kEncoderConnected = "THE  ENCODER  INPUT  ALREADY  HAS  A  CONNECTION";
inline constexpr const char* kRandomConnected =
    "THE  RANDOM GENERATOR  CLOCK  INPUT  ALREADY  HAS  A  CONNECTION";
inline constexpr const char* kSoundConnected = "SOUND DEVICE  ALREADY  HAS  A  CONNECTION";

inline constexpr const char* kFlipFlopWiresAttached =
    "Wires are still attached to Flip-Flop inputs.\rDelete J and K input wires before modifiying Flip-Flop.";
inline constexpr const char* kRailOnCircuit =
    "Power Rail is already on the circuit!\r(Select and Deleted to remove power rails)";
inline constexpr const char* k5VRailOnCircuit =
    "5V Power Rail is already on the circuit!\r(Select and Deleted to remove power rails)";
inline constexpr const char* kGndRailOnCircuit =
    "Gnd Power Rail is already on the circuit!\r(Select and Deleted to remove power rails)";

// Placing is allowed on cells 1..200; a wire's corners on cells 1..205.
inline constexpr int kPlaceMax = 200;
inline constexpr int kWireCellMax = 205;
// A wire in progress takes corners until it holds this many points.
inline constexpr int kWireCornerLimit = 8;

// A J or K pin as the flip-flop dialog sets it: tied to 0 V, to 5 V, or left for a wire.
enum PinTie : int { kTie0V = 0, kTie5V = 1, kTieGate = 2 };

struct FlipFlopValues {
    int mode = kModeJK;
    int j = kTieGate;
    int k = kTieGate;
    friend bool operator==(const FlipFlopValues&, const FlipFlopValues&) = default;
};
// The dialog's values of a flip-flop, and the flip-flop with them applied (J and K references).
FlipFlopValues flipFlopValuesOf(const SimFlipFlop& f);
void applyFlipFlopValues(SimFlipFlop& f, const FlipFlopValues& v);

enum class SimDialog {
    None,
    FlipFlopMode,  // "Enter Flip-Flop Mode:" when placing, "Alter Flip-Flop Modes" when editing
    OutputName,    // "Enter Output Name", "Name ="
    Text,          // the text picker
    ClockPeriod,   // "Set Clock Delay Value", "Period of Clock ="
    Counter,       // "Alter Synchronous Counter Mode"
    EncoderSize,   // "Enter the Encoder Size"
    Sound,         // "Enter Sound Properties"
    Port,          // "Computer Printer Port Settings"
    Question,      // a Yes/No question
    Messages,      // boxes to show, nothing to answer
};

enum class MessageBox { Error, Information };
struct SimMessage {
    MessageBox box = MessageBox::Error;
    std::string text;
    friend bool operator==(const SimMessage&, const SimMessage&) = default;
};

// A dialog an edit waits for, with the values it opens with.
struct SimRequest {
    SimDialog dialog = SimDialog::None;
    bool placing = false;
    FlipFlopValues flipFlop;
    std::string text;  // output name, clock period, question, text item
    int sizeIndex = 2;
    bool symbol = false;
    int counterType = 0;  // counter type (0 HEX, 1 DEC), or the encoder size (0 3-bit, 1 4-bit)
    int count = 0;
    int frequency = 1000;
    int duration = 50;
    bool portOutput = true;
    int address = 0;
    std::vector<SimMessage> messages;
};

using SimOutcome = corvessa::EditOutcome<SimRequest>;

inline SimDialog dialogOf(const SimOutcome& o) {
    return o.request ? o.request->dialog : SimDialog::None;
}

// What the drawing shows besides the circuit.
struct CircuitOverlay {
    ItemRef selected;
    std::vector<TestFailure> failures;
    // The wire in progress (wire units) and the mouse pixel its rubber band runs to.
    std::vector<WirePoint> wire;
    std::optional<corvessa::Point> rubberTo;
    // A dragged item's outline at the place it would drop (wire units).
    std::optional<corvessa::Rect> ghost;
};

// What the tools share.
struct SimEditState {
    explicit SimEditState(SimDocument& d) : doc(d) {}

    enum class Pending {
        None,
        PlaceFlipFlop,
        PlaceOutput,
        PlaceText,
        EditFlipFlop,
        EditOutput,
        EditText,
        EditClock,
        EditCounter,
        EditSound,
        EditPort,
        AddDevice,
        RemoveDevice,
    };

    SimDocument& doc;
    SimView view;
    ItemRef selected;
    std::vector<TestFailure> failures;
    bool autoName = false;
    TextMeasure measure;
    Engine* engine = nullptr;

    // The wire in progress.
    std::vector<WirePoint> wire;
    int wireSourceId = 0;
    int wireSourceKind = 0;
    int wireDirection = 1;  // 1 the next segment is horizontal, 2 vertical
    std::optional<corvessa::Point> mouse;

    Pending pending = Pending::None;
    Cell placeCell;
    WirePoint placePoint;
    std::size_t pendingIndex = 0;
    Device pendingDevice = Device::Clock;
    std::string proposedName;

    const Circuit& circuit() const { return doc.circuit(); }
    WirePoint at(corvessa::Point p) const { return wireOfPixel(p, view); }
    Cell cellAt(corvessa::Point p) const { return mouseCell(p, view); }
    void dropWire();
    // An outcome that shows the texts as boxes of one kind (none: no request); changed: the
    // circuit was edited.
    SimOutcome messages(MessageBox box, const std::vector<std::string>& texts, bool changed);
};

// One tool of the main window.
class SimTool : public corvessa::EditorTool<SimOutcome> {
public:
    explicit SimTool(SimEditState& state) : s_(state) {}

protected:
    SimEditState& s_;
};

class SimEditor {
public:
    explicit SimEditor(SimDocument& doc);
    ~SimEditor();

    SimView& view() { return state_.view; }
    const SimView& view() const { return state_.view; }
    // "&Automatically Assign Output names".
    void setAutoName(bool on) { state_.autoName = on; }
    bool autoName() const { return state_.autoName; }
    // How the window measures text items (for clicks on them).
    void setTextMeasure(TextMeasure measure) { state_.measure = std::move(measure); }

    ToolMode tool() const { return tool_; }
    // Choosing a tool drops a wire in progress and clears the selection.
    SimOutcome setTool(ToolMode tool);

    // The document was replaced (New, Open) or rebuilt (Undo): nothing refers to the old circuit.
    void documentReplaced(bool selectTool);

    // Mouse events in client pixels; only the left button edits. A press that is the second click
    // of a double click edits the selected item (select tool).
    SimOutcome press(const corvessa::MouseEvent& e);
    SimOutcome move(const corvessa::MouseEvent& e);
    SimOutcome release(const corvessa::MouseEvent& e);
    // Escape cancels a wire in progress; Delete cancels it and deletes the selected item.
    SimOutcome key(const corvessa::KeyEvent& e);

    // The dialog of the last outcome was closed: OK with its values, or Cancel.
    SimOutcome acceptFlipFlop(const FlipFlopValues& values);
    // The output name or the clock period typed.
    SimOutcome acceptText(const std::string& text);
    SimOutcome acceptTextItem(const std::string& text, int sizeIndex, bool symbol);
    SimOutcome acceptCounter(int type, int count);
    SimOutcome acceptEncoder(int size);
    SimOutcome acceptSound(int frequency, int duration);
    SimOutcome acceptPort(int address);
    SimOutcome answer(bool yes);
    SimOutcome cancelDialog();

    bool wireInProgress() const { return !state_.wire.empty(); }
    // "End Connector - DEL".
    SimOutcome cancelWire();
    ItemRef selection() const { return state_.selected; }
    bool canDelete() const { return state_.selected.kind != ItemKind::None; }
    // The delete button, "&Delete Selected Item".
    SimOutcome deleteSelection();
    SimOutcome undo();
    // A pan arrow: the whole circuit one cell that way.
    SimOutcome pan(int dx, int dy);

    // A device item of the "&Component" menu or the run window: absent, its dialog then added;
    // present, the remove question.
    SimOutcome deviceCommand(Device d);
    // "&5V Supply Input" (type 1) and "&0V Gnd  Input" (type 0); fromRunWindow: the run window's
    // buttons, whose message names the rail and deletes nothing.
    SimOutcome railCommand(int type, bool fromRunWindow);

    // "&Test Circuit" and a refused start: the failures drawn beside their items until the next
    // click or edit.
    void showFailures(std::vector<TestFailure> failures);

    // A run: the run tool flips input switches through the engine; stop returns to the select tool.
    void startRunning(Engine* engine);
    void stopRunning();
    bool running() const { return tool_ == ToolMode::Running; }

    CircuitOverlay overlay() const;

private:
    SimTool& currentTool();
    SimOutcome finishPending(SimOutcome o);

    SimEditState state_;
    std::array<std::unique_ptr<SimTool>, 16> tools_;  // by tool mode 1..15; 0 is the run tool
    ToolMode tool_ = ToolMode::Select;
};

}  // namespace vantrel

/*
 * Routes the main window's mouse, key and menu commands to the current tool or to the document,
 * and carries dialogs through a pending state. A command that needs input records what is pending
 * (device, cell, index) in the shared SimEditState and returns a request. The matching accept,
 * answer or cancel call checks that pending state, applies the change and resets it to None on
 * each path. The tools are built once, indexed by tool mode, and all share the same state. While
 * running, the editing commands return an empty outcome.
 */
#include "vantrel/model/sim_editor.h"

#include "vantrel/model/engine.h"
#include "vantrel/model/sim_dialog_rules.h"
#include "vantrel/model/sim_tools.h"

namespace vantrel {

using corvessa::Key;
using corvessa::KeyEvent;
using corvessa::MouseButton;
using corvessa::MouseEvent;
using Pending = SimEditState::Pending;

namespace {

SignalRef tieRef(int tie) {
    // A tie is stored as an input reference with a reserved id; any other tie code gives an empty
    // reference.
    if (tie == kTie0V) return {kTied0V, kSrcInput, 0};
    if (tie == kTie5V) return {kTied5V, kSrcInput, 0};
    return {};
}

int tieOf(const SignalRef& r) {
    // Any reference other than the two reserved inputs, whether wired or empty, reads as kTieGate.
    if (r.kind == kSrcInput && r.id == kTied0V) return kTie0V;
    if (r.kind == kSrcInput && r.id == kTied5V) return kTie5V;
    return kTieGate;
}

bool isTie(const SignalRef& r) {
    return tieOf(r) != kTieGate;
}

// A pin the dialog sets: a tie replaces what is there; "Gate Input" frees a tied pin and leaves a
// wired one alone.
void setTie(SignalRef& pin, int tie) {
    if (tie != kTieGate)
        pin = tieRef(tie);
    else if (isTie(pin))
        pin = {};
}

}  // namespace

FlipFlopValues flipFlopValuesOf(const SimFlipFlop& f) {
    // K is shown as Gate Input unless the mode is kModeJK, whatever the pin holds.
    return {f.mode, tieOf(f.j), f.mode == kModeJK ? tieOf(f.k) : kTieGate};
}

void applyFlipFlopValues(SimFlipFlop& f, const FlipFlopValues& v) {
    f.mode = v.mode;
    setTie(f.j, v.j);
    // Outside JK mode K receives kTieGate, which frees a tied K pin but leaves a wired one in
    // place.
    setTie(f.k, v.mode == kModeJK ? v.k : kTieGate);
}

void SimEditState::dropWire() {
    wire.clear();
    // Source and direction return to their starting values, ready for the next wire.
    wireSourceId = wireSourceKind = 0;
    wireDirection = 1;
}

SimOutcome SimEditState::messages(MessageBox box, const std::vector<std::string>& texts, bool changed) {
    // changed picks edited, which marks the document, or redraw. Each text becomes one box of the
    // given kind, and with no texts there is no request.
    SimOutcome o = changed ? SimOutcome::edited() : SimOutcome::redraw();
    if (!texts.empty()) {
        SimRequest r;
        r.dialog = SimDialog::Messages;
        for (const std::string& t : texts) r.messages.push_back({box, t});
        o.request = r;
    }
    return o;
}

SimEditor::SimEditor(SimDocument& doc) : state_(doc) {
    // Index 0 is the run tool, 1..8 place the gate of the same type number, and 9..15 match the
    // tool modes; currentTool and overlay rely on this order.
    tools_[0] = std::make_unique<RunTool>(state_);
    for (int type = 1; type <= 8; ++type)
        tools_[static_cast<std::size_t>(type)] = std::make_unique<PlaceGateTool>(state_, type);
    tools_[9] = std::make_unique<WireTool>(state_);
    tools_[10] = std::make_unique<SelectTool>(state_);
    tools_[11] = std::make_unique<PlaceFlipFlopTool>(state_);
    tools_[12] = std::make_unique<PlaceOutputTool>(state_);
    tools_[13] = std::make_unique<PlaceInputTool>(state_);
    tools_[14] = std::make_unique<PlaceTextTool>(state_);
    tools_[15] = std::make_unique<MoveTool>(state_);
}

SimEditor::~SimEditor() = default;

SimTool& SimEditor::currentTool() {
    const int t = static_cast<int>(tool_);
    // A mode outside 1..15 falls back to the run tool at index 0.
    return *tools_[t >= 1 && t <= 15 ? static_cast<std::size_t>(t) : 0];
}

SimOutcome SimEditor::setTool(ToolMode tool) {
    // Choosing a tool is ignored while running, and Running can only be entered through
    // startRunning.
    if (running() || tool == ToolMode::Running) return {};
    // The old tool is put down before the switch, and selection and any pending dialog are
    // cleared, so nothing carries over to the new tool.
    currentTool().putDown();
    tool_ = tool;
    state_.selected = {};
    state_.pending = Pending::None;
    return SimOutcome::redraw();
}

void SimEditor::documentReplaced(bool selectTool) {
    currentTool().putDown();
    state_.dropWire();
    state_.selected = {};
    state_.failures.clear();
    state_.pending = Pending::None;
    // Undo passes false so the current tool stays in place.
    if (selectTool && !running()) tool_ = ToolMode::Select;
}

SimOutcome SimEditor::press(const MouseEvent& e) {
    if (e.button != MouseButton::Left) return {};
    // Failure marks go away on any left press; when some were shown, the outcome forces a repaint
    // even if the tool draws nothing.
    const bool hadFailures = !state_.failures.empty();
    state_.failures.clear();
    SimOutcome o = corvessa::pressOrDoubleClick(currentTool(), e);
    if (hadFailures) o.repaint = true;
    return o;
}

SimOutcome SimEditor::move(const MouseEvent& e) {
    // The point is kept before the tool sees it, so the overlay's rubber band follows the cursor.
    state_.mouse = e.point;
    return currentTool().move(e);
}

SimOutcome SimEditor::release(const MouseEvent& e) {
    if (e.button != MouseButton::Left) return {};
    return currentTool().release(e);
}

SimOutcome SimEditor::key(const KeyEvent& e) {
    if (running()) return {};
    if (e.key == Key::Escape) return cancelWire();
    if (e.key == Key::Delete) {
        // Delete drops any wire in progress first; with nothing to delete it still redraws, so the
        // dropped wire vanishes.
        state_.dropWire();
        if (canDelete()) return deleteSelection();
        return SimOutcome::redraw();
    }
    return {};
}

SimOutcome SimEditor::cancelWire() {
    if (state_.wire.empty()) return {};
    state_.dropWire();
    return SimOutcome::redraw();
}

SimOutcome SimEditor::deleteSelection() {
    if (running() || !canDelete()) return {};
    const ItemRef item = state_.selected;
    // Selection is cleared before deleting so it does not point at a removed item; deletion errors
    // come back as error boxes.
    state_.selected = {};
    return state_.messages(MessageBox::Error, state_.doc.deleteItem(item), true);
}

SimOutcome SimEditor::undo() {
    if (running() || !state_.doc.canUndo()) return {};
    // Tool, wire, selection and pending state are reset before the circuit is rebuilt, since they
    // refer to the old circuit.
    documentReplaced(false);
    return state_.messages(MessageBox::Error, state_.doc.undo(), true);
}

SimOutcome SimEditor::pan(int dx, int dy) {
    if (running()) return {};
    state_.dropWire();
    // Panning goes through edit, so it can be undone and marks the document modified.
    state_.doc.edit([&](Circuit& c) { c.pan(dx, dy); });
    return SimOutcome::edited();
}

SimOutcome SimEditor::deviceCommand(Device d) {
    if (running()) return {};
    state_.dropWire();
    // pendingDevice is set before either branch, so answer and the accept calls know which device
    // the dialog was for.
    state_.pendingDevice = d;
    SimRequest r;
    // A device already present turns the command into a remove question, which answer finishes.
    if (state_.circuit().hasDevice(d)) {
        state_.pending = Pending::RemoveDevice;
        r.dialog = SimDialog::Question;
        r.text = removeQuestion(d);
        return SimOutcome::ask(r, false);
    }
    if (d == Device::PortInput || d == Device::PortOutput) {
        // Port devices are checked before their address dialog opens, so a driver problem shows at
        // once and nothing is left pending.
        if (const std::string problem = state_.doc.portCheck(); !problem.empty())
            return state_.messages(MessageBox::Error, {problem}, false);
    }
    r.placing = true;
    switch (d) {
        case Device::Clock:
            r.dialog = SimDialog::ClockPeriod;
            // The period query proposes 10, the same value that cancelling or unreadable text
            // gives.
            r.text = "10";
            break;
        case Device::Counter:
            r.dialog = SimDialog::Counter;
            break;
        case Device::Encoder:
            r.dialog = SimDialog::EncoderSize;
            break;
        case Device::Sound:
            r.dialog = SimDialog::Sound;
            break;
        case Device::PortInput:
        case Device::PortOutput:
            r.dialog = SimDialog::Port;
            r.portOutput = d == Device::PortOutput;
            r.address = r.portOutput ? kDefaultPortOutput : kDefaultPortInput;
            break;
        default: {
            // A device with no settings is added at once at the view's sx, sy, with no dialog.
            state_.doc.addDevice(d, state_.view.sx, state_.view.sy);
            return SimOutcome::edited();
        }
    }
    state_.pending = Pending::AddDevice;
    return SimOutcome::ask(r, false);
}

SimOutcome SimEditor::railCommand(int type, bool fromRunWindow) {
    if (running()) return {};
    state_.dropWire();
    if (state_.circuit().hasRail(type)) {
        // From the run window only the rail-specific notice is shown. From the editor the general
        // notice is followed by deleting the selection, with any deletion errors appended to the
        // same request, which exists because one message was passed.
        if (fromRunWindow)
            return state_.messages(MessageBox::Information,
                                   {type == 1 ? k5VRailOnCircuit : kGndRailOnCircuit}, false);
        SimOutcome o = state_.messages(MessageBox::Information, {kRailOnCircuit}, false);
        if (canDelete()) {
            SimOutcome d = deleteSelection();
            if (d.request)
                o.request->messages.insert(o.request->messages.end(), d.request->messages.begin(),
                                           d.request->messages.end());
            o.changed = true;
        }
        return o;
    }
    // A new rail goes through edit, so it can be undone.
    state_.doc.edit([&](Circuit& c) { c.addRail(type, state_.view.sx, state_.view.sy); });
    return SimOutcome::edited();
}

SimOutcome SimEditor::finishPending(SimOutcome o) {
    state_.pending = Pending::None;
    return o;
}

SimOutcome SimEditor::acceptFlipFlop(const FlipFlopValues& v) {
    SimDocument& doc = state_.doc;
    if (state_.pending == Pending::PlaceFlipFlop) {
        // A new flip-flop takes the circuit's next number and its pins from the dialog values,
        // inside a snapshot.
        const Cell at = state_.placeCell;
        doc.edit([&](Circuit& c) {
            SimFlipFlop f;
            f.number = c.nextFlipFlopNumber();
            f.x = at.x;
            f.y = at.y;
            applyFlipFlopValues(f, v);
            c.flipFlops.push_back(f);
        });
        return finishPending(SimOutcome::edited());
    }
    // An edit checks pendingIndex against the current list, so a stale index does nothing; the
    // change goes through runtimeCircuit and takes no snapshot.
    if (state_.pending == Pending::EditFlipFlop && state_.pendingIndex < doc.circuit().flipFlops.size()) {
        applyFlipFlopValues(doc.runtimeCircuit().flipFlops[state_.pendingIndex], v);
        doc.setModified();
        return finishPending(SimOutcome::edited());
    }
    return finishPending({});
}

SimOutcome SimEditor::acceptText(const std::string& text) {
    SimDocument& doc = state_.doc;
    switch (state_.pending) {
        case Pending::PlaceOutput: {
            const Cell at = state_.placeCell;
            doc.edit([&](Circuit& c) {
                SimOutput o;
                // Names are cut to 10 characters, so "Accumulator" becomes "Accumulato".
                o.name = cutOutputName(text);
                o.number = c.nextOutputNumber();
                o.x = at.x;
                o.y = at.y;
                c.outputs.push_back(o);
            });
            return finishPending(SimOutcome::edited());
        }
        case Pending::EditOutput:
            if (state_.pendingIndex < doc.circuit().outputs.size()) {
                doc.runtimeCircuit().outputs[state_.pendingIndex].name = cutOutputName(text);
                doc.setModified();
                return finishPending(SimOutcome::edited());
            }
            break;
        case Pending::AddDevice:
            if (state_.pendingDevice == Device::Clock) {
                // The clock is added with a snapshot and its period set afterwards without one;
                // unreadable text gives 10.
                doc.addDevice(Device::Clock, state_.view.sx, state_.view.sy);
                if (doc.circuit().clock) doc.runtimeCircuit().clock->period = clockPeriodOf(text);
                return finishPending(SimOutcome::edited());
            }
            break;
        case Pending::EditClock:
            if (doc.circuit().clock) {
                doc.runtimeCircuit().clock->period = clockPeriodOf(text);
                doc.setModified();
                return finishPending(SimOutcome::edited());
            }
            break;
        default:
            break;
    }
    return finishPending({});
}

SimOutcome SimEditor::acceptTextItem(const std::string& text, int sizeIndex, bool symbol) {
    // Empty text is handled as a cancel.
    if (text.empty()) return cancelDialog();
    // The text is cut to kTextLength characters, and its font code is built once for both
    // branches.
    const SimText item{0, 0, textFontCode(sizeIndex, symbol), text.substr(0, kTextLength)};
    if (state_.pending == Pending::PlaceText) {
        const WirePoint at = state_.placePoint;
        state_.doc.edit([&](Circuit& c) {
            SimText t = item;
            t.x = at.x;
            t.y = at.y;
            c.texts.push_back(t);
        });
        return finishPending(SimOutcome::edited());
    }
    // Unlike the other edits, changing a text goes through edit, so it takes a snapshot and can be
    // undone.
    if (state_.pending == Pending::EditText && state_.pendingIndex < state_.circuit().texts.size()) {
        const std::size_t i = state_.pendingIndex;
        state_.doc.edit([&](Circuit& c) {
            c.texts[i].font = item.font;
            c.texts[i].text = item.text;
        });
        return finishPending(SimOutcome::edited());
    }
    return finishPending({});
}

SimOutcome SimEditor::acceptCounter(int type, int count) {
    SimDocument& doc = state_.doc;
    // A new counter is added first, an edit applies to the existing one, and any other pending
    // state ends here.
    if (state_.pending == Pending::AddDevice && state_.pendingDevice == Device::Counter)
        doc.addDevice(Device::Counter, state_.view.sx, state_.view.sy);
    else if (state_.pending != Pending::EditCounter)
        return finishPending({});
    if (!doc.circuit().counter) return finishPending({});
    HexCounter& k = *doc.runtimeCircuit().counter;
    k.type = type;
    k.count = k.nextCount = count;
    doc.setModified();
    return finishPending(SimOutcome::edited());
}

SimOutcome SimEditor::acceptEncoder(int size) {
    SimDocument& doc = state_.doc;
    if (state_.pending != Pending::AddDevice || state_.pendingDevice != Device::Encoder)
        return finishPending({});
    doc.addDevice(Device::Encoder, state_.view.sx, state_.view.sy);
    // Any size other than 1 is stored as 0.
    if (doc.circuit().encoder) doc.runtimeCircuit().encoder->size = size == 1 ? 1 : 0;
    return finishPending(SimOutcome::edited());
}

SimOutcome SimEditor::acceptSound(int frequency, int duration) {
    SimDocument& doc = state_.doc;
    if (state_.pending == Pending::AddDevice && state_.pendingDevice == Device::Sound)
        doc.addDevice(Device::Sound, state_.view.sx, state_.view.sy);
    else if (state_.pending != Pending::EditSound)
        return finishPending({});
    if (!doc.circuit().sound) return finishPending({});
    SoundDevice& s = *doc.runtimeCircuit().sound;
    s.frequency = frequency;
    s.duration = duration;
    // The tone is rebuilt right after the numbers change, so the next play uses them.
    doc.rebuildTone();
    doc.setModified();
    return finishPending(SimOutcome::edited());
}

SimOutcome SimEditor::acceptPort(int address) {
    SimDocument& doc = state_.doc;
    const Device d = state_.pendingDevice;
    if (d != Device::PortInput && d != Device::PortOutput) return finishPending({});
    if (state_.pending == Pending::AddDevice) {
        // A failed driver check gives one error box and a plain redraw, since nothing was added;
        // success gives an edited outcome with no request.
        const std::string problem = doc.addDevice(d, state_.view.sx, state_.view.sy, address);
        return finishPending(
            state_.messages(MessageBox::Error,
                            problem.empty() ? std::vector<std::string>{} : std::vector<std::string>{problem},
                            problem.empty()));
    }
    if (state_.pending == Pending::EditPort) {
        // Changing an address goes through runtimeCircuit and takes no snapshot.
        Circuit& c = doc.runtimeCircuit();
        if (d == Device::PortOutput && c.portOutput) c.portOutput->address = address;
        if (d == Device::PortInput && c.portInput) c.portInput->address = address;
        doc.setModified();
        return finishPending(SimOutcome::edited());
    }
    return finishPending({});
}

SimOutcome SimEditor::answer(bool yes) {
    if (state_.pending != Pending::RemoveDevice) return finishPending({});
    // Pending is cleared before the answer is checked, so No just closes the question.
    state_.pending = Pending::None;
    if (!yes) return {};
    state_.selected = {};
    // removeDevice uses pendingDevice, which deviceCommand set when it asked.
    return state_.messages(MessageBox::Error, state_.doc.removeDevice(state_.pendingDevice), true);
}

SimOutcome SimEditor::cancelDialog() {
    // The name and period queries give back what they proposed when cancelled.
    if (state_.pending == Pending::PlaceOutput) return acceptText(state_.proposedName);
    // A cancelled clock query still adds the clock, with the proposed period 10.
    if (state_.pending == Pending::AddDevice && state_.pendingDevice == Device::Clock)
        return acceptText("10");
    return finishPending({});
}

void SimEditor::showFailures(std::vector<TestFailure> failures) {
    state_.failures = std::move(failures);
}

void SimEditor::startRunning(Engine* engine) {
    // Before running, the tool is put down, all edit state is cleared and the engine pointer is
    // stored in the shared state.
    currentTool().putDown();
    state_.dropWire();
    state_.selected = {};
    state_.failures.clear();
    state_.pending = Pending::None;
    state_.engine = engine;
    tool_ = ToolMode::Running;
}

void SimEditor::stopRunning() {
    // Stopping always returns to Select, whatever tool was chosen before running.
    state_.engine = nullptr;
    state_.selected = {};
    tool_ = ToolMode::Select;
}

CircuitOverlay SimEditor::overlay() const {
    CircuitOverlay o;
    o.selected = state_.selected;
    o.failures = state_.failures;
    o.wire = state_.wire;
    // The rubber band to the mouse is drawn only while a wire is in progress.
    if (!state_.wire.empty()) o.rubberTo = state_.mouse;
    // tools_[15] is the MoveTool built in the constructor, so this downcast matches it.
    if (tool_ == ToolMode::Move) o.ghost = static_cast<const MoveTool&>(*tools_[15]).ghost();
    return o;
}

}  // namespace vantrel

#pragma once
// The tools of the simulator's main window.

#include "vantrel/model/sim_editor.h"

namespace vantrel {

// Whether a pin's reference is free for a wire.
inline bool pinFree(const SignalRef& r) {
    return r.id == 0 && r.kind == 0;
}

// The place an item goes when dropped by the move tool on a cell (texts take the point instead).
Cell dropPlace(ItemKind kind, Cell cell);
// Moves the item to (x, y) (a text to the point in wire units) and re-routes every wire attached to
// it as four points: its end at the item's new pin, the far end kept, a dog-leg between.
void moveItem(Circuit& c, ItemRef item, Cell to, WirePoint textAt);
// The text item's place for a click at a pixel: the pixel in wire units, 16 units higher.
WirePoint textPlace(corvessa::Point pixel, const SimView& view);

// NOT .. BUF (tools 1..8): a click places a gate of the tool's type on the mouse cell.
class PlaceGateTool : public SimTool {
public:
    PlaceGateTool(SimEditState& state, int type) : SimTool(state), type_(type) {}
    SimOutcome press(const corvessa::MouseEvent& e) override;

private:
    int type_;
};

// Flip-flop (tool 11): a click asks for the mode; OK places it at (x - 1, y + 1).
class PlaceFlipFlopTool : public SimTool {
public:
    using SimTool::SimTool;
    SimOutcome press(const corvessa::MouseEvent& e) override;
};

// Input switch (tool 13): a click places one at (x, y + 1).
class PlaceInputTool : public SimTool {
public:
    using SimTool::SimTool;
    SimOutcome press(const corvessa::MouseEvent& e) override;
};

// Output (tool 12): a click places one at (x, y + 1), named at once or after the name query.
class PlaceOutputTool : public SimTool {
public:
    using SimTool::SimTool;
    SimOutcome press(const corvessa::MouseEvent& e) override;
};

// Text (tool 14): a click asks for the text; a non-empty one is placed at the click.
class PlaceTextTool : public SimTool {
public:
    using SimTool::SimTool;
    SimOutcome press(const corvessa::MouseEvent& e) override;
};

// Wire (tool 9): starts on a source pin or branches off a wire, turns a corner at every click,
// and ends on a destination pin under its rules.
class WireTool : public SimTool {
public:
    using SimTool::SimTool;
    SimOutcome press(const corvessa::MouseEvent& e) override;
    SimOutcome move(const corvessa::MouseEvent& e) override;
    void putDown() override { s_.dropWire(); }

private:
    SimOutcome start(const corvessa::MouseEvent& e);
    SimOutcome finish(const DestPin& pin);
};

// Select (tool 10): a click selects the first item under the mouse; a double click on the
// selected item opens its dialog.
class SelectTool : public SimTool {
public:
    using SimTool::SimTool;
    SimOutcome press(const corvessa::MouseEvent& e) override;
    SimOutcome doubleClick(const corvessa::MouseEvent& e) override;
};

// Move (tool 15): press picks an item, release drops it on the mouse cell.
class MoveTool : public SimTool {
public:
    using SimTool::SimTool;
    SimOutcome press(const corvessa::MouseEvent& e) override;
    SimOutcome move(const corvessa::MouseEvent& e) override;
    SimOutcome release(const corvessa::MouseEvent& e) override;
    void putDown() override { dragged_ = {}; }
    std::optional<corvessa::Rect> ghost() const;

private:
    ItemRef dragged_;
    corvessa::Point at_;
};

// While running (tool mode 20): a click on an input switch flips it.
class RunTool : public SimTool {
public:
    using SimTool::SimTool;
    SimOutcome press(const corvessa::MouseEvent& e) override;
};

}  // namespace vantrel

#pragma once
// The tools of the circuit window, one class each.

#include "pelicor/circuit/model/circuit_editor.h"

namespace pelicor {

// Tools 1..7: a click places a gate of the tool's kind on the clicked cell, unless the limit, the
// boundary, another gate or the output says no (the last two flash what is in the way).
class PlaceGateTool : public CircuitToolBase {
public:
    PlaceGateTool(CircuitEditState& state, int kind) : CircuitToolBase(state), kind_(kind) {}
    CircuitOutcome press(const corvessa::MouseEvent& e) override;

private:
    int kind_;
};

// Tool 8: drags a gate, the output symbol or a text item; the gates' and the output's wires are
// rebuilt where they land.
class MoveTool : public CircuitToolBase {
public:
    using CircuitToolBase::CircuitToolBase;
    CircuitOutcome press(const corvessa::MouseEvent& e) override;
    CircuitOutcome move(const corvessa::MouseEvent& e) override;
    CircuitOutcome release(const corvessa::MouseEvent& e) override;
    void putDown() override { moving_ = CircuitOverlay::Moving::None; }
    void addOverlay(CircuitOverlay& o) const override;

private:
    CircuitOutcome drop(corvessa::Point cell, corvessa::Point fine);
    CircuitOverlay::Moving moving_ = CircuitOverlay::Moving::None;
    int index_ = 0;
    corvessa::Point pressCell_;
    corvessa::Point pressFine_;
    corvessa::Point cell_;
    corvessa::Point fine_;
};

// Tool 9: a wire from an input rail, a gate's output or a branch of another wire, corner by corner,
// to a gate input or the output.
class WireTool : public CircuitToolBase {
public:
    using CircuitToolBase::CircuitToolBase;
    CircuitOutcome press(const corvessa::MouseEvent& e) override;
    CircuitOutcome move(const corvessa::MouseEvent& e) override;
    void putDown() override;
    void addOverlay(CircuitOverlay& o) const override;
    bool drawingWire() const override { return !points_.empty(); }

private:
    CircuitOutcome start(corvessa::Point cell, corvessa::Point fine, corvessa::Point snapped);
    CircuitOutcome corner(corvessa::Point cell, corvessa::Point snapped);
    CircuitOutcome attach(int destination, int slot, corvessa::Point pin);
    CircuitOutcome abandon(const char* why);
    corvessa::Point bandPoint(corvessa::Point snapped) const;

    std::vector<corvessa::Point> points_;
    int source_ = kNoSource;
    bool horizontalNext_ = true;
    std::optional<corvessa::Point> mouse_;
};

// Tool 10: a click selects the next wire under it, else a gate and, with it, a text item; a double
// click on a selected text item opens the text picker.
class SelectTool : public CircuitToolBase {
public:
    using CircuitToolBase::CircuitToolBase;
    CircuitOutcome press(const corvessa::MouseEvent& e) override;
    CircuitOutcome doubleClick(const corvessa::MouseEvent& e) override;
};

// Tool 11: a click opens the text picker; OK places the text there.
class TextTool : public CircuitToolBase {
public:
    using CircuitToolBase::CircuitToolBase;
    CircuitOutcome press(const corvessa::MouseEvent& e) override;
};

// Hit tests the tools share, in cells and fine units.
// The first wire (looking from the one after `after`, wrapping round) with a segment within 5 fine
// units of the point, strictly between the segment's ends; 0 when none. segment: its number (1 is
// points 1 to 2).
int wireNear(const Circuit& circuit, corvessa::Point fine, int after, int* segment = nullptr);
// The first gate whose box [x − 1, x + 2] × [y − 1, y + 1] holds the cell, or 0.
int gateAtCell(const Circuit& circuit, corvessa::Point cell);
// The first gate whose output area [x + 1, x + 2] × [y − 1, y + 1] holds the cell, or 0.
int gateOutputAt(const Circuit& circuit, corvessa::Point cell);

}  // namespace pelicor

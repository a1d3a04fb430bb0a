#pragma once
// The tools of the wiring diagram editor.

#include "lintrove/model/wiring_editor.h"

namespace lintrove {

// Select (1): a click selects the first item under the mouse (wires first, stepping through
// overlapping wires on repeated clicks; then chips, terminals and joiners, texts, components);
// a double click edits the selection.
class SelectTool : public WiringTool {
public:
    using WiringTool::WiringTool;
    EditOutcome press(const corvessa::MouseEvent& e) override;
    EditOutcome doubleClick(const corvessa::MouseEvent& e) override;
};

// Move (4): mouse down picks a text, a terminal or joiner, a terminal's name, a component, its
// value label, a chip or the ground rail; mouse up drops it.
class MoveTool : public WiringTool {
public:
    using WiringTool::WiringTool;
    EditOutcome press(const corvessa::MouseEvent& e) override;
    EditOutcome move(const corvessa::MouseEvent& e) override;
    EditOutcome release(const corvessa::MouseEvent& e) override;
    void putDown() override { mode_ = DragMode::None; }
    void addOverlay(Overlay& o) const override;
    DragMode mode() const { return mode_; }

private:
    EditOutcome drop(corvessa::Point p);
    EditOutcome dropChip(int dx, int dy);
    EditOutcome dropRail(int dy);
    DragMode mode_ = DragMode::None;
    int index_ = -1;
    corvessa::Point down_;
    corvessa::Point current_;
};

// Wire (6): a click on a terminal, joiner, lead end or pin starts a wire; each further click ends
// it on an item or a rail, or adds a corner; the rubber band follows the mouse.
class WireTool : public WiringTool {
public:
    using WiringTool::WiringTool;
    EditOutcome press(const corvessa::MouseEvent& e) override;
    EditOutcome move(const corvessa::MouseEvent& e) override;
    void putDown() override { points_.clear(); }
    void addOverlay(Overlay& o) const override;
    bool inProgress() const { return !points_.empty(); }

private:
    EditOutcome finish(FinePoint end);
    // The corner that turns from the last point toward p, in the direction due next.
    FinePoint cornerToward(FinePoint p, bool& horizontal) const;
    std::vector<FinePoint> points_;
    // The direction of the next segment; unset while the first one is free.
    std::optional<bool> horizontal_;
    FinePoint mouse_;
};

// The placing tools: chip (5), component (9), terminal (8), joiner (10) and text (7).
class PlaceTool : public WiringTool {
public:
    PlaceTool(WiringState& s, Tool kind) : WiringTool(s), kind_(kind) {}
    EditOutcome press(const corvessa::MouseEvent& e) override;

private:
    Tool kind_;
};

}  // namespace lintrove

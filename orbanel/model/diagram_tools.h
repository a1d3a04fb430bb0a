#pragma once
// The four tools of the state diagram window.

#include "orbanel/model/diagram_editor.h"

namespace orbanel {

// Puts a link's text half way from its state to its target, in columns and rows.
void textHalfWay(Machine& m, LinkRef ref);

// Select (tool 1): a click selects a link (its text box, the arc of a self-loop or the line's
// direction) or a state; a double click opens the selection's dialog.
class SelectTool : public DiagramTool {
public:
    using DiagramTool::DiagramTool;
    EditOutcome press(const corvessa::MouseEvent& e) override;
    EditOutcome doubleClick(const corvessa::MouseEvent& e) override;
};

// Place State (tool 2): a click asks for the new state's values; OK places it on the clicked cell.
class PlaceStateTool : public DiagramTool {
public:
    using DiagramTool::DiagramTool;
    EditOutcome press(const corvessa::MouseEvent& e) override;
};

// Add Link (tool 3): a drag from a state to a state (the same one for a self-loop) asks for the
// link's conditions.
class AddLinkTool : public DiagramTool {
public:
    using DiagramTool::DiagramTool;
    EditOutcome press(const corvessa::MouseEvent& e) override;
    EditOutcome move(const corvessa::MouseEvent& e) override;
    EditOutcome release(const corvessa::MouseEvent& e) override;
    DragFeedback feedback() const override;

private:
    void trackTarget(corvessa::Point p);
    corvessa::Point current_;
};

// Move (tool 4): drags a link's end, start or text, a Moore state's output label, or a state.
class MoveTool : public DiagramTool {
public:
    using DiagramTool::DiagramTool;
    EditOutcome press(const corvessa::MouseEvent& e) override;
    EditOutcome move(const corvessa::MouseEvent& e) override;
    EditOutcome release(const corvessa::MouseEvent& e) override;
    DragFeedback feedback() const override;

private:
    EditOutcome drop(corvessa::Point p);
    void trackTarget(corvessa::Point p);
    LinkRef dragLink_;    // the link whose end, start or text is moved
    int dragState_ = -1;  // the state moved, or whose label is moved
    int target_ = -1;     // the state under a dragged link end
    OutlineSpot endSpot_;
    corvessa::Point anchor_;
    corvessa::Point current_;
    corvessa::Point downPoint_;
    int labelWidth_ = 0;
};

}  // namespace orbanel

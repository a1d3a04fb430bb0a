#pragma once
// The multiplexer's design mode: two tools over plain mouse events in window pixels. The arrow tool
// selects a wired data input (which Delete then unconnects); the wire tool drags a rubber band from a
// rail to a data input and wires it. Every event returns an EditOutcome for the window to act on.

#include "common/model/editor.h"
#include "pelicor/views/model/mux.h"
#include "pelicor/views/model/mux_geometry.h"

#include <array>
#include <memory>

namespace pelicor {

enum class MuxTool { Arrow = 1, Wire = 2 };

using MuxOutcome = corvessa::EditOutcome<>;

// The wire being dragged: its source, where the band starts and where it ends now.
struct MuxDrag {
    bool dragging = false;
    MuxSource source = MuxSource::Unconnected;
    corvessa::Point start;
    corvessa::Point end;
};

// What the window draws over the picture: the selected input's wire and the rubber band.
struct MuxOverlay {
    int selected = -1;
    MuxDrag drag;
};

// What the tools share.
struct MuxEditState {
    explicit MuxEditState(MuxDocument& d) : doc(d) {}
    MuxDocument& doc;
    MuxUnits units{16, 17};
    int selected = -1;
    MuxDrag drag;
};

class MuxToolBase : public corvessa::EditorTool<MuxOutcome> {
public:
    explicit MuxToolBase(MuxEditState& state) : s_(state) {}

protected:
    MuxEditState& s_;
};

// Selects the wired data input whose band holds the pointer, left of 10w.
class MuxArrowTool : public MuxToolBase {
public:
    using MuxToolBase::MuxToolBase;
    MuxOutcome press(const corvessa::MouseEvent& e) override;
};

// Drags a wire from the rail pressed on to the data input it is released on.
class MuxWireTool : public MuxToolBase {
public:
    using MuxToolBase::MuxToolBase;
    MuxOutcome press(const corvessa::MouseEvent& e) override;
    MuxOutcome move(const corvessa::MouseEvent& e) override;
    MuxOutcome release(const corvessa::MouseEvent& e) override;
    void putDown() override;
};

class MuxEditor {
public:
    explicit MuxEditor(MuxDocument& doc);
    ~MuxEditor();

    // The picture's units; the window measures them once and sets them before any event.
    MuxUnits& units() { return state_.units; }

    MuxTool tool() const { return tool_; }
    // Choosing a tool drops the selection (Delete is disabled) and any drag.
    MuxOutcome setTool(MuxTool tool);

    // Mouse events in window pixels; only the left button edits, and only in design mode.
    MuxOutcome press(const corvessa::MouseEvent& e);
    MuxOutcome move(const corvessa::MouseEvent& e);
    MuxOutcome release(const corvessa::MouseEvent& e);
    // Delete unconnects the selected input.
    MuxOutcome key(const corvessa::KeyEvent& e);

    // The delete button is enabled while a data input is selected.
    bool canDelete() const { return state_.selected >= 0; }
    MuxOutcome deleteSelection();

    int selected() const { return state_.selected; }
    const MuxDrag& drag() const { return state_.drag; }
    MuxOverlay overlay() const { return {state_.selected, state_.drag}; }

private:
    bool editable() const { return state_.doc.mode() == MuxMode::Design; }
    MuxToolBase& currentTool() { return *tools_[static_cast<std::size_t>(tool_) - 1]; }

    MuxEditState state_;
    std::array<std::unique_ptr<MuxToolBase>, 2> tools_;
    MuxTool tool_ = MuxTool::Arrow;
};

}  // namespace pelicor

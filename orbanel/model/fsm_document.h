#pragma once
// The open machine with everything the main window keeps about it: modified flag, file name,
// FSM string, the run and the check highlights. The machine is read through machine(); it is
// changed only through DiagramEditor and the file commands here, and every change stops a run
// that is shown, so no highlight can name a state or link that is gone.

#include "common/model/document_state.h"
#include "orbanel/model/fsm_check.h"
#include "orbanel/model/fsm_file.h"
#include "orbanel/model/fsm_run.h"
#include "orbanel/model/fsm_string.h"
#include "orbanel/model/machine.h"

#include <optional>
#include <string>
#include <vector>

namespace orbanel {

inline constexpr const char* kAppCaption = "Finite State Machines";
inline constexpr const char* kSavePrompt = "Save Current Data?";
inline constexpr const char* kSaveBeforeClosingPrompt = "Save Current Data before Closing?";
inline constexpr const char* kFsmFilter = "State Machine Files (*.FSM)|*.FSM|All Files (*.*)|*.*";
inline constexpr const char* kNoDocumentHint =
    "Start a new Finite State Machine (FSM) by selecting FILE - NEW menu item.";

// What the last check left on the diagram: highlighted clashes, or "Initial Check Okay".
struct CheckDisplay {
    bool shown = false;
    bool okay = false;
    std::vector<LinkRef> clashes;
};

class FsmDocument {
public:
    const Machine& machine() const { return machine_; }
    bool hasStates() const { return !machine_.empty(); }
    bool isOpen() const { return open_; }  // a machine was created or read (its windows exist)
    bool modified() const { return state_.modified(); }
    // The path once the machine was read or saved; "" before.
    const std::string& fileName() const { return state_.name(); }
    // Counts every change of the machine (edits, undo, new, open, close).
    int revision() const { return revision_; }

    // "Finite State Machines", ": Moore Machine" / ": Mealy Machine", and " - path" once named.
    std::string caption() const;

    // New with a kind: frees the machine, stops a run, clears modified and the file name.
    void newMachine(bool moore);
    // Open: frees the machine, stops a run, clears the FSM string; reads path. Returns "" or the
    // error message; on failure no document is open and the file name is empty.
    std::string openFile(const std::string& path);
    // Save: false in needsName when the machine has no file name yet (run Save As); otherwise
    // writes. error is "" or kFileAccessError (modified then stays set).
    struct SaveResult {
        bool needsName = false;
        std::string error;
    };
    SaveResult save();
    // Save As with the chosen path: it becomes the file name, then the machine is written.
    std::string saveAs(const std::string& path);
    // Close FSM: frees the machine, stops a run, clears the FSM string, file name and modified.
    void close();

    // The FSM string of the entry dialog (kept across New, cleared by Open and Close).
    FsmString& fsmString() { return string_; }
    const FsmString& fsmString() const { return string_; }

    // "&Check FSM Conditions": runs the check and keeps its highlights for the diagram (until
    // the next edit, run or clearCheckDisplay). Nothing happens without states.
    CheckResult check();
    const CheckDisplay& checkDisplay() const { return check_; }
    void clearCheckDisplay() { check_ = {}; }

    // "&Run FSM": stops a shown run, checks, starts. Nothing happens without states.
    FsmRun::StartResult startRun();
    // The space bar in the run dialog.
    std::optional<Message> stepRun();
    // "&Stop FSM " and hiding the run dialog in any way.
    void stopRun();
    const FsmRun& run() const { return run_; }

private:
    friend struct DiagramEditState;
    // Every edit goes through here: stops a shown run, clears the check highlights, sets
    // modified. Returns true when a shown run was stopped.
    bool noteEdited();
    void markModified() { state_.setModified(); }
    Machine& editMachine() { return machine_; }
    void replaceMachine(Machine m);

    Machine machine_;
    bool open_ = false;
    corvessa::DocumentState state_;
    int revision_ = 0;
    FsmString string_;
    FsmRun run_;
    CheckDisplay check_;
};

}  // namespace orbanel

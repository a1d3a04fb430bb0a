#pragma once
// The open circuit with what the main window keeps about it: file name and "Modified", the
// one-level undo snapshot (the circuit text taken before every edit), the sound device's tone and
// the port layer the port devices use. The editor changes the circuit through edit(), which takes
// the snapshot first.

#include "common/model/document_state.h"
#include "common/model/undo_snapshot.h"
#include "vantrel/model/circuit.h"
#include "vantrel/model/port_access.h"
#include "vantrel/model/sim_file.h"

#include <string>
#include <vector>

namespace vantrel {

inline constexpr const char* kSimCaption = "Digital Simulator";
inline constexpr const char* kUntitledSim = "Noname.sim";
inline constexpr const char* kSimFilter = "Simulated Circuit (*.SIM)|*.SIM|All Files (*.*)|*.*";
inline constexpr const char* kSaveQuestion = "File is not Saved. Do you wish to save file?";

class SimDocument {
public:
    explicit SimDocument(PortAccess& port);

    const Circuit& circuit() const { return circuit_; }
    // The circuit for the engine's run-time fields and for edits that take no snapshot (a
    // flip-flop's mode, a clock period, an output name, a counter, a sound device or a port
    // address changed by double-click).
    Circuit& runtimeCircuit() { return circuit_; }
    const std::string& fileName() const { return state_.name(); }
    bool modified() const { return state_.modified(); }
    void setModified(bool m = true) { state_.setModified(m); }
    // "Digital Simulator: " and the file name.
    std::string caption() const;
    bool canUndo() const { return undo_.canUndo(); }
    // The tone the sound device plays (1000 Hz, 50 ms until a device says otherwise).
    const std::string& tone() const { return tone_; }
    void rebuildTone();

    // `StoreCirc`: the snapshot of the circuit as it is, and "&Undo" enabled.
    void storeCirc();
    // Takes the snapshot, lets change alter the circuit and shows "Modified".
    template <class Change>
    auto edit(Change change) {
        storeCirc();
        state_.setModified(true);
        return change(circuit_);
    }

    // "&Undo": the circuit rebuilt from the snapshot; undo disabled. The messages shown while
    // reading (port driver errors, then a format error).
    std::vector<std::string> undo();
    // "&New...": an empty circuit named "Noname.sim".
    void newCircuit();
    // "&Open...": clears the circuit, keeps the file's lines as the snapshot (undo disabled) and
    // restores from them; the messages shown.
    std::vector<std::string> open(const std::string& path);
    // "&Save": needsName when the circuit has no file name yet (run "Save &As..."); otherwise the
    // snapshot is taken, undo disabled and the file written ("" or the failure).
    struct SaveResult {
        bool needsName = false;
        std::string error;
    };
    SaveResult save();
    std::string saveAs(const std::string& path);

    // The port driver check before a port device is added: "" or the error box text.
    std::string portCheck() const { return port_.check(); }
    // A single device added at its place (port devices after the driver check passes: its message
    // otherwise); "" when added. A port output device clears its registers.
    std::string addDevice(Device d, int sx, int sy, int address = 0);
    // Removes the device with its wires; the wire deletion errors. The port layer is released when
    // neither port device remains.
    std::vector<std::string> removeDevice(Device d);
    // Deletes an item (and its wires) after a snapshot.
    std::vector<std::string> deleteItem(ItemRef item);

private:
    std::vector<std::string> restore(const std::vector<std::string>& lines);
    void releasePortIfUnused();

    PortAccess& port_;
    Circuit circuit_;
    corvessa::DocumentState state_;
    corvessa::UndoSnapshot undo_;
    std::string tone_;
};

}  // namespace vantrel

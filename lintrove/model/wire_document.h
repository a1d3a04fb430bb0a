#pragma once
// The open diagram with what the main window keeps about it: the file name, the "Modified" mark,
// and the diagram text that holds the one-level undo snapshot. Every change takes a snapshot first
// (storeData); Undo reads the diagram back from it (recallData).

#include "common/model/undo_snapshot.h"
#include "lintrove/model/diagram.h"

#include <string>
#include <vector>

namespace lintrove {

inline constexpr const char* kAppCaption = "Wiring Diagram";
inline constexpr const char* kCaptionSeparator = ": ";
inline constexpr const char* kWirFilter = "Wiring Diagram (*.wir)|*.wir|All Files (*.*)|*.*";
inline constexpr const char* kWirExtension = "wir";
inline constexpr const char* kSavePrompt = "File is not Saved.\rDo you wish to Save Changes?";

// A save that could not write the file.
std::string cannotWriteMessage(const std::string& path);

class WireDocument {
public:
    const Diagram& diagram() const { return diagram_; }
    const std::string& fileName() const { return fileName_; }
    bool modified() const { return modified_; }
    void setModified(bool on = true) { modified_ = on; }
    // "Wiring Diagram", or "Wiring Diagram: " and the file name.
    std::string caption() const;
    // Counts every replacement of the diagram (new, open, undo), so the editor drops what pointed
    // into the old one.
    int revision() const { return revision_; }

    // ClearMem: no items, GND row 47, the chip row the largest multiple of scale that is at most 20.
    void clearMem(int scale);
    // "&New...": an empty diagram, no file name, GND row 35, chip row 14, not modified, no undo.
    void newDiagram();
    // "&Open..." (after the scale went back to "Normal"): the file is read into the diagram text and
    // the diagram restored from it. Returns "" or the reader's message; after a failure the
    // diagram is cleared, and the file name stays as the caption shows it.
    std::string openFile(const std::string& path, int scale);

    // "&Save": needsName when the file name is shorter than 4 characters (run "Save &As...").
    struct SaveResult {
        bool needsName = false;
        std::string error;
    };
    SaveResult save();
    // "Save &As..." with the chosen name; "" or the message.
    std::string saveAs(const std::string& path);

    // StoreData before a change: the snapshot, and Undo enabled.
    void storeData();
    bool canUndo() const { return undo_.canUndo(); }
    // Undo: RecallData from the snapshot; Undo is disabled afterwards. The diagram is modified.
    void undo(int scale);
    // The diagram text as it stands (the snapshot's lines).
    const std::vector<std::string>& diagramText() const { return undo_.lines(); }

    // The editor's way in: every change goes through edit() after storeData().
    Diagram& edit() { return diagram_; }

private:
    void recallData(int scale);
    // Takes the snapshot (Undo stays as it was), writes the file, clears "Modified".
    std::string write();

    Diagram diagram_;
    std::string fileName_;
    bool modified_ = false;
    corvessa::UndoSnapshot undo_;
    int revision_ = 0;
};

}  // namespace lintrove

/*
 * Keeps the open Diagram together with its file name, its Modified flag, a revision counter and
 * the one-level undo snapshot. Each replacement of the diagram bumps revision_, so the editor can
 * notice it. storeData snapshots the diagram's lines before a change, and undo rebuilds the
 * diagram by reading those lines back as .wir text.
 */
#include "lintrove/model/wire_document.h"

#include "lintrove/model/wir_file.h"

namespace lintrove {

std::string cannotWriteMessage(const std::string& path) {
    return "File " + path + " could not be written.";
}

std::string WireDocument::caption() const {
    return fileName_.empty() ? std::string(kAppCaption)
                             : std::string(kAppCaption) + kCaptionSeparator + fileName_;
}

void WireDocument::clearMem(int scale) {
    diagram_ = clearedDiagram(scale);
    ++revision_;
}

void WireDocument::newDiagram() {
    diagram_ = Diagram{};
    fileName_.clear();
    modified_ = false;
    undo_.clear();
    ++revision_;
}

std::string WireDocument::openFile(const std::string& path, int scale) {
    // The name is set before the read, so a failed open still shows it in the caption. On failure
    // the diagram is cleared a second time.
    clearMem(scale);
    modified_ = false;
    fileName_ = path;
    undo_.clear();
    const WirReadResult r = readWirFile(path);
    if (!r.ok()) {
        clearMem(scale);
        return r.message;
    }
    diagram_ = r.document;
    // The diagram text now holds the file; Undo stays off until the first change.
    undo_.take(wirLines(diagram_), false);
    ++revision_;
    return {};
}

WireDocument::SaveResult WireDocument::save() {
    // A name such as "a.w" is too short, and the caller must ask for one.
    if (fileName_.size() < 4) return {true, {}};
    return {false, write()};
}

std::string WireDocument::write() {
    // The snapshot is rewritten with the saved text, but Undo keeps its on/off state. A failed
    // write drops the writer's reason and leaves Modified set.
    const bool undoOn = undo_.canUndo();
    undo_.take(wirLines(diagram_), undoOn);
    if (!writeWirFile(fileName_, diagram_).empty()) return cannotWriteMessage(fileName_);
    modified_ = false;
    return {};
}

std::string WireDocument::saveAs(const std::string& path) {
    fileName_ = path;
    return write();
}

void WireDocument::storeData() {
    undo_.take(wirLines(diagram_), true);
}

void WireDocument::recallData(int scale) {
    const std::vector<std::string> lines = undo_.takeBack();
    // The clear comes before the read, so a snapshot that fails to parse leaves a cleared diagram.
    clearMem(scale);
    const WirReadResult r = readWirLines(lines);
    if (r.ok()) diagram_ = r.document;
    ++revision_;
}

void WireDocument::undo(int scale) {
    if (!undo_.canUndo()) return;
    // The lines are copied before recallData, then put back with Undo turned off.
    const std::vector<std::string> lines = undo_.lines();
    recallData(scale);
    // The diagram text keeps what it holds; only the button goes off.
    undo_.take(lines, false);
    modified_ = true;
}

}  // namespace lintrove

/*
 * Keeps the circuit, its file state, the undo snapshot and the tone in step across new, open,
 * undo, save and device edits. Every path that replaces the circuit clears it and releases the
 * port first. Open and undo share restore, which hands the reader the driver check as a callback.
 * Adding a port output clears its registers, and removing the last port device releases the port.
 */
#include "vantrel/model/sim_document.h"

#include "common/model/line_file.h"
#include "vantrel/model/wave_tone.h"

namespace vantrel {

SimDocument::SimDocument(PortAccess& port) : port_(port) {
    state_.startUntitled(kUntitledSim);
    rebuildTone();
}

std::string SimDocument::caption() const {
    return std::string(kSimCaption) + ": " + state_.name();
}

void SimDocument::rebuildTone() {
    // Without a sound device the default 1000 Hz, 50 ms tone is built.
    tone_ =
        circuit_.sound ? makeTone(circuit_.sound->frequency, circuit_.sound->duration) : makeTone(1000, 50);
}

void SimDocument::storeCirc() {
    undo_.take(writeCircuitLines(circuit_));
}

std::vector<std::string> SimDocument::restore(const std::vector<std::string>& lines) {
    circuit_.clear();
    port_.release();
    // The reader's port messages come first in the list, ahead of any format error.
    auto r = readCircuitLines(lines, [this] { return port_.check(); });
    std::vector<std::string> messages = std::move(r.document.portMessages);
    // On a format error the circuit stays cleared and only the messages come back.
    if (!r.ok()) {
        messages.push_back(r.message);
    } else {
        circuit_ = std::move(r.document.circuit);
        // A restored port output clears its registers just as a newly added one does.
        if (circuit_.portOutput) clearPortOutput(port_, circuit_.portOutput->address);
    }
    rebuildTone();
    return messages;
}

std::vector<std::string> SimDocument::undo() {
    if (!undo_.canUndo()) return {};
    return restore(undo_.takeBack());
}

void SimDocument::newCircuit() {
    circuit_.clear();
    port_.release();
    undo_.clear();
    state_.startUntitled(kUntitledSim);
    rebuildTone();
}

std::vector<std::string> SimDocument::open(const std::string& path) {
    circuit_.clear();
    port_.release();
    state_.setPath(path);
    // Path and the unmodified state are set before reading, so a file that cannot be read still
    // names the document.
    state_.setModified(false);
    const auto file = corvessa::readFileBytes(path);
    if (!file.ok) {
        undo_.clear();
        rebuildTone();
        return {corvessa::couldNotBeReadMessage(path)};
    }
    const auto lines = corvessa::splitLines(file.bytes);
    undo_.take(lines, false);
    return restore(lines);
}

SimDocument::SaveResult SimDocument::save() {
    // With no name, nothing is written and the caller runs Save As, which sets the path and comes
    // back here.
    if (state_.needsName()) return {true, {}};
    storeCirc();
    undo_.setEnabled(false);
    const std::string e = writeSimFile(state_.name(), circuit_);
    // Modified stays set when writing fails.
    if (e.empty()) state_.setModified(false);
    return {false, e};
}

std::string SimDocument::saveAs(const std::string& path) {
    state_.setPath(path);
    return save().error;
}

std::string SimDocument::addDevice(Device d, int sx, int sy, int address) {
    // A device already present is ignored and reported as added, with empty text.
    if (circuit_.hasDevice(d)) return {};
    if (d == Device::PortInput || d == Device::PortOutput) {
        if (std::string problem = port_.check(); !problem.empty()) return problem;
    }
    edit([&](Circuit& c) { return c.addDevice(d, sx, sy, address); });
    if (d == Device::PortOutput) clearPortOutput(port_, circuit_.portOutput->address);
    if (d == Device::Sound) rebuildTone();
    return {};
}

void SimDocument::releasePortIfUnused() {
    if (!circuit_.portInput && !circuit_.portOutput) port_.release();
}

std::vector<std::string> SimDocument::removeDevice(Device d) {
    if (!circuit_.hasDevice(d)) return {};
    auto errors = edit([&](Circuit& c) { return c.removeDevice(d); });
    // Only the removal of a port device can free the ports; other removals leave them held.
    if (d == Device::PortInput || d == Device::PortOutput) releasePortIfUnused();
    return errors;
}

std::vector<std::string> SimDocument::deleteItem(ItemRef item) {
    auto errors = edit([&](Circuit& c) { return c.deleteItem(item); });
    if (item.kind == ItemKind::PortInput || item.kind == ItemKind::PortOutput) releasePortIfUnused();
    return errors;
}

}  // namespace vantrel

/*
 * Keeps the workspace's editing state (the table, its cell cursor, the minimised result, the shown
 * view and output tab, and two scroll positions) and applies each menu command to it. Most
 * commands that change the table first call clearMem to drop the result, then tableReinitialised,
 * which rebuilds the truth data and only then resets the cursor to the new row count. Opening
 * dispatches on the upper-cased extension to the PLA reader or the truth-table import. Free
 * helpers size and paint a whole circuit picture and compute the circuit's scroll range.
 */
#include "stellune/model/workspace.h"

#include "common/model/line_file.h"
#include "common/model/program_run.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace stellune {

namespace {

// A dot counts only after the last slash or backslash, so "dir.x/file" yields "" instead of
// ".X/FILE"; the result keeps its dot, e.g. "a.pla" gives ".PLA".
std::string upperExtension(const std::string& path) {
    const auto separator = path.find_last_of("/\\");
    const auto dot = path.rfind('.');
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) return {};
    std::string ext = path.substr(dot);
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext;
}

// The error_code overload makes a missing or unreadable path give false instead of throwing; an
// empty name is rejected before the filesystem is asked.
bool fileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

OpenKind openKind(const std::string& path) {
    const std::string ext = upperExtension(path);
    if (ext == ".PLA") return OpenKind::Pla;
    if (ext == ".TRT") return OpenKind::TruthTable;
    return OpenKind::Other;
}

std::string minimisedFilePath(const std::string& fileName) {
    return corvessa::minimiser::resultPath(fileName);
}

// Example: 3 terms, U = 10, client height 100 gives ((12 + 11) x 10 - 100) / 10 = 13; U is raised
// to at least 1 so the division cannot be by zero.
int circuitScrollRange(int outputTerms, int unit, int clientHeight) {
    unit = std::max(1, unit);
    return std::max(1, ((4 * outputTerms + 11) * unit - clientHeight) / unit);
}

PictureSize wholeCircuitSize(corvessa::Canvas& metrics, const corvessa::MiniCircuit& circuit,
                             const TableUnits& units) {
    corvessa::MiniView v;
    v.unit = units.u;
    const corvessa::MiniCircuitResult r =
        corvessa::measureMiniCircuit(metrics, corvessa::MiniHost::Workspace, circuit, v);
    // The picture is one H taller than the measured circuit.
    return {r.width, r.height + units.h};
}

void paintWholeCircuit(corvessa::Canvas& canvas, corvessa::MiniForm form,
                       const corvessa::MiniCircuit& circuit, const TableUnits& units) {
    // Measures on the same canvas it then paints to, and sets the visible height to the whole
    // height so the drawing starts at its top.
    const PictureSize size = wholeCircuitSize(canvas, circuit, units);
    corvessa::MiniView v;
    v.unit = units.u;
    v.visibleHeight = size.height;
    v.area = {0, 0, size.width, size.height};
    corvessa::paintMiniCircuit(canvas, corvessa::MiniHost::Workspace, form, circuit, v);
}

Workspace::Workspace() {
    // Until setVisibleLines is called, the cursor uses the default room of 16 lines.
    cursor_.init(table_.rowCount, visibleLines_);
}

std::string Workspace::caption() const {
    if (table_.fileName.empty()) return kAppTitle;
    return std::string(kAppTitle) + ": " + table_.fileName;
}

std::vector<std::string> Workspace::tabCaptions() const {
    std::vector<std::string> tabs;
    for (int k = 0; k < table_.outputCount; ++k)
        tabs.push_back("OUTPUT " + std::string(1, table_.outputNames[static_cast<std::size_t>(k)]));
    return tabs;
}

int Workspace::termsOfOutput(int output) const {
    // An index outside the output array counts no terms instead of reading past the flags.
    if (output < 0 || output >= kMaxMultiOutputs) return 0;
    return static_cast<int>(std::count_if(result_.begin(), result_.end(), [output](const PlaTerm& t) {
        return t.outputs[static_cast<std::size_t>(output)] == 1;
    }));
}

corvessa::MiniCircuit Workspace::circuit() const {
    corvessa::MiniCircuit c;
    c.n = table_.inputCount;
    // The clamp keeps the copy inside inputNames even if inputCount were out of range.
    c.names.assign(table_.inputNames.begin(),
                   table_.inputNames.begin() + std::clamp(c.n, 0, kMaxMultiInputs));
    c.terms = toMiniTerms(result_, table_.inputCount, table_.outputCount);
    c.output = output_;
    c.outputName = table_.outputNames[static_cast<std::size_t>(std::clamp(output_, 0, kMaxMultiOutputs - 1))];
    return c;
}

bool Workspace::listSavedEnabled() const {
    return fileExists(table_.fileName);
}

bool Workspace::listMinimisedEnabled() const {
    // An empty name skips the minimiser's path lookup and leaves the command disabled.
    return !table_.fileName.empty() && fileExists(minimisedFilePath(table_.fileName));
}

void Workspace::setVisibleLines(int lines) {
    visibleLines_ = std::max(1, lines);
    cursor_.setVisibleLines(visibleLines_);
}

void Workspace::tableReinitialised() {
    table_.initTruth();
    // The cursor is reset after initTruth so it takes the row count of the rebuilt table.
    cursor_.init(table_.rowCount, visibleLines_);
}

void Workspace::clearMem() {
    hasResult_ = false;
    result_.clear();
    output_ = 0;
    circuitScroll_ = 0;
    equationScroll_ = 0;
}

void Workspace::newTable() {
    table_.fileName.clear();
    table_.inputCount = 4;
    table_.outputCount = 1;
    table_.clearTruth();
    // The new table starts unmodified, so the next drop does not ask to save.
    table_.modified = false;
    clearMem();
    cursor_.setColumn(1);
    tableReinitialised();
    view_ = WorkspaceView::Table;
}

std::string Workspace::openBytes(const std::string& path, const std::string& bytes) {
    // The old result is dropped and the busy view set before the read, so no stale circuit is
    // offered meanwhile.
    clearMem();
    view_ = WorkspaceView::Busy;
    std::string message;
    switch (openKind(path)) {
        case OpenKind::Pla: {
            // Only the PLA reader gets the path as the table's name beforehand; the truth-table
            // import receives the table with whatever name it had.
            table_.fileName = path;
            auto r = openMultiPla(std::move(table_), path, bytes);
            table_ = std::move(r.document);
            message = r.message;
            break;
        }
        case OpenKind::TruthTable: {
            auto r = importTruthFile(std::move(table_), path, bytes);
            table_ = std::move(r.document);
            message = r.message;
            break;
        }
        // An unknown extension reads nothing and returns "", yet the table is still reinitialised
        // below.
        case OpenKind::Other:
            break;
    }
    view_ = WorkspaceView::Table;
    cursor_.setColumn(1);
    tableReinitialised();
    return message;
}

std::string Workspace::open(const std::string& path) {
    const OpenKind kind = openKind(path);
    // Paths of unknown type never touch the disk.
    if (kind == OpenKind::Other) return openBytes(path, {});
    const corvessa::FileBytes file = corvessa::readFileBytes(path);
    if (file.ok) return openBytes(path, file.bytes);
    // A file that cannot be read leaves the table as it was (a truth-table import still drops the
    // name, as its note says).
    clearMem();
    if (kind == OpenKind::Pla)
        table_.fileName = path;
    else
        table_.fileName.clear();
    view_ = WorkspaceView::Table;
    cursor_.setColumn(1);
    tableReinitialised();
    return corvessa::couldNotBeReadMessage(path);
}

std::string Workspace::save() {
    return saveMultiPla(table_, table_.fileName);
}

std::string Workspace::saveAs(const std::string& path) {
    table_.fileName = path;
    return save();
}

bool Workspace::key(const corvessa::KeyEvent& key) {
    if (view_ != WorkspaceView::Table) return false;
    const TableKeyResult r = typeTableKey(table_, cursor_, key);
    // Writing a cell invalidates the minimised result, while cursor moves keep it.
    if (r.written) clearMem();
    return r.handled;
}

void Workspace::click(corvessa::Point p, const TableUnits& units) {
    if (view_ != WorkspaceView::Table) return;
    cursor_.click(p, units, table_.inputCount, table_.outputCount);
}

void Workspace::fill(MultiFill fill, corvessa::RandomSource& random) {
    // The fill targets the output column under the cursor, so it must be read before the cursor is
    // reset.
    fillMultiTable(table_, fill, cursor_.column(), random);
    cursor_.setColumn(1);
    cursor_.init(table_.rowCount, visibleLines_);
    clearMem();
}

void Workspace::showTable() {
    view_ = WorkspaceView::Table;
    cursor_.setTop(0);
}

bool Workspace::showCircuit(bool nand) {
    if (!hasResult_) return false;
    equationScroll_ = 0;
    // The equation scroll is always reset, but the circuit scroll only for NAND, so the AND view
    // keeps its position.
    if (nand) circuitScroll_ = 0;
    view_ = nand ? WorkspaceView::NandCircuit : WorkspaceView::AndCircuit;
    return true;
}

void Workspace::selectOutput(int output) {
    // The max keeps the upper bound at least 0, so a table with no outputs still clamps to tab 0.
    output_ = std::clamp(output, 0, std::max(0, table_.outputCount - 1));
    equationScroll_ = 0;
}

void Workspace::setResult(std::vector<PlaTerm> terms) {
    result_ = std::move(terms);
    hasResult_ = true;
    output_ = 0;
    equationScroll_ = 0;
    circuitScroll_ = 0;
    view_ = WorkspaceView::AndCircuit;
}

void Workspace::applyVariables(int inputs, int outputs, const std::array<char, kMaxMultiInputs>& inputNames,
                               const std::array<char, kMaxMultiOutputs>& outputNames) {
    inputs = std::clamp(inputs, 2, kMaxMultiInputs);
    outputs = std::clamp(outputs, 1, kMaxMultiOutputs);
    // New counts change what the file will hold; names are not part of it.
    if (inputs != table_.inputCount || outputs != table_.outputCount) table_.modified = true;
    table_.inputCount = inputs;
    table_.outputCount = outputs;
    table_.inputNames = inputNames;
    table_.outputNames = outputNames;
    clearMem();
    // A column beyond the new output count is pulled back, e.g. column 5 becomes 3 when the
    // outputs drop to 3.
    cursor_.setColumn(std::min(cursor_.column(), table_.outputCount));
    tableReinitialised();
    view_ = WorkspaceView::Table;
}

void Workspace::applyEquation(int inputs, const std::vector<std::uint8_t>& values) {
    table_.inputCount = std::clamp(inputs, 2, kMaxMultiInputs);
    table_.outputCount = 1;
    // Every row is written, so rows the values vector does not cover become 0 instead of keeping
    // old values.
    for (int r = 0; r < kMultiRows; ++r)
        table_.setValue(
            1, r, static_cast<std::size_t>(r) < values.size() ? values[static_cast<std::size_t>(r)] : 0);
    // The table holds what was typed, not what its file holds.
    table_.modified = true;
    clearMem();
    cursor_.setColumn(1);
    tableReinitialised();
    view_ = WorkspaceView::Table;
}

}  // namespace stellune

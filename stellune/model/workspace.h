#pragma once
// The workspace's own rules: the table it edits, the minimised result, which view it shows (table,
// AND or NAND circuit, or busy), the cell cursor, the output tab and the scroll positions, what the
// commands do to them and which commands that leaves enabled. Qt-free; TMainWin mirrors it.

#include "common/model/editor.h"
#include "common/model/mini_circuit.h"
#include "common/model/random_source.h"
#include "stellune/model/multi_table.h"
#include "stellune/model/read_output.h"
#include "stellune/model/table_view.h"

#include <array>
#include <string>
#include <vector>

namespace stellune {

inline constexpr const char* kAppTitle = "Stellune";
inline constexpr const char* kSaveQuestion = "Do you wish to save the current file?";
inline constexpr const char* kOpenFilter =
    "PLA Files (*.PLA)|*.PLA|TruthTable (*.TRT)|*.TRT|All Files (*.*)|*.*";
inline constexpr const char* kSaveFilter = "PLA Files (*.PLA)|*.PLA|All Files (*.*)|*.*";
inline constexpr const char* kImageTooLarge = "Image is too large!\rOut of system resources.";
inline constexpr const char* kHelpFile = "STELLUNE.HLP";
inline constexpr const char* kAnimationFile = "Stellune.avi";

enum class WorkspaceView { Busy = 0, Table = 1, AndCircuit = 2, NandCircuit = 3 };

// How "&Open ..." reads a path, by its extension in upper case.
enum class OpenKind { Pla, TruthTable, Other };
OpenKind openKind(const std::string& path);

// The ".OUT" file "List &Minimised File" shows for a table file.
std::string minimisedFilePath(const std::string& fileName);

// The circuit's vertical scroll range: ((4 x terms of the output + 11)U - client height) / U, at
// least 1.
int circuitScrollRange(int outputTerms, int unit, int clientHeight);

// The whole circuit of an output for copies, prints and rendered files: the drawing's width and its
// height plus H, drawn from its top with the equation unscrolled.
PictureSize wholeCircuitSize(corvessa::Canvas& metrics, const corvessa::MiniCircuit& circuit,
                             const TableUnits& units);
void paintWholeCircuit(corvessa::Canvas& canvas, corvessa::MiniForm form,
                       const corvessa::MiniCircuit& circuit, const TableUnits& units);

class Workspace {
public:
    Workspace();

    MultiTruthTable& table() { return table_; }
    const MultiTruthTable& table() const { return table_; }
    TableCursor& cursor() { return cursor_; }
    const TableCursor& cursor() const { return cursor_; }
    WorkspaceView view() const { return view_; }
    bool hasResult() const { return hasResult_; }
    const std::vector<PlaTerm>& result() const { return result_; }

    // The output whose circuit is shown (0-based, the tab), and the scroll positions of the
    // circuit (units) and of its equation (letter positions).
    int shownOutput() const { return output_; }
    int circuitScroll() const { return circuitScroll_; }
    int equationScroll() const { return equationScroll_; }
    void setCircuitScroll(int v) { circuitScroll_ = v < 0 ? 0 : v; }
    void setEquationScroll(int v) { equationScroll_ = v < 0 ? 0 : v; }

    // "Stellune", or "Stellune: " and the file name.
    std::string caption() const;
    // The captions of the output tabs: "OUTPUT " and each output's name, in output order.
    std::vector<std::string> tabCaptions() const;
    // The terms of the result that belong to an output (0-based).
    int termsOfOutput(int output) const;
    // The shown output's circuit as the drawing takes it.
    corvessa::MiniCircuit circuit() const;

    // Enabling rules.
    bool circuitsEnabled() const { return hasResult_; }
    bool tableShown() const { return view_ == WorkspaceView::Table; }
    bool enterEquationEnabled() const { return tableShown(); }
    bool fillsEnabled() const { return tableShown(); }
    bool listSavedEnabled() const;      // the table's file exists
    bool listMinimisedEnabled() const;  // its ".OUT" file exists
    // Commands that drop the table ask kSaveQuestion first when it is modified.
    bool asksToSave() const { return table_.modified; }

    // The window's room for rows (its client height less the heading).
    void setVisibleLines(int lines);

    // ClearMem: the minimised result is discarded and the circuit views are no longer offered.
    void clearMem();
    // "&New": an unnamed table of 4 inputs and 1 output, all 0, shown from row 0 with the cursor
    // in the first column.
    void newTable();
    // "&Open ...": the busy view and no result while the file is read; afterwards the table view
    // from row 0. Returns the error box text of the read ("" when read); a path that is neither
    // ".PLA" nor ".TRT" reads nothing. The caller shows kTrtImportNote before a truth-table file.
    std::string open(const std::string& path);
    // The reader's outcome from bytes (tests and callers that read the file themselves).
    std::string openBytes(const std::string& path, const std::string& bytes);
    // "&Save" to the table's file name; "" or the error box text. The name must not be empty.
    std::string save();
    // "Save &As ...": the path becomes the file name, then the table is written.
    std::string saveAs(const std::string& path);

    // A key in the table view; true when it was one of the view's keys (repaint).
    bool key(const corvessa::KeyEvent& key);
    // A left click in the table view.
    void click(corvessa::Point p, const TableUnits& units);
    // A fill of the popup menu (the caller asked kModifyOutputsQuestion when modified).
    void fill(MultiFill fill, corvessa::RandomSource& random);

    // "Show &Truth Table", "Show &AND Circuit", "Show &NAND Circuit" (the circuit views only while
    // a result exists; false otherwise).
    void showTable();
    bool showCircuit(bool nand);
    void showBusy() { view_ = WorkspaceView::Busy; }
    // A tab was chosen: its output's circuit from the top of its equation.
    void selectOutput(int output);

    // A minimisation succeeded (or found no highs): the result, the first output's tab, the AND view.
    void setResult(std::vector<PlaTerm> terms);
    // The table replaced after a run (a reload from its file) or by the run's clean-up.
    void replaceTable(MultiTruthTable table) { table_ = std::move(table); }

    // "&Modify Number and Names ...": the counts and names taken over; the values stay.
    void applyVariables(int inputs, int outputs, const std::array<char, kMaxMultiInputs>& inputNames,
                        const std::array<char, kMaxMultiOutputs>& outputNames);
    // "Enter Boolean Function ...": n inputs, one output holding values (rows from 2^n on are 0).
    void applyEquation(int inputs, const std::vector<std::uint8_t>& values);

private:
    void tableReinitialised();

    MultiTruthTable table_;
    TableCursor cursor_;
    int visibleLines_ = 16;
    WorkspaceView view_ = WorkspaceView::Table;
    bool hasResult_ = false;
    std::vector<PlaTerm> result_;
    int output_ = 0;
    int circuitScroll_ = 0;
    int equationScroll_ = 0;
};

}  // namespace stellune

#pragma once
// Running a machine over the FSM string one symbol per space press, with the run dialog's
// 11-cell output window, and the drawing of the dialog's input and output rows.

#include "common/model/canvas.h"
#include "orbanel/model/fsm_check.h"
#include "orbanel/model/fsm_string.h"
#include "orbanel/model/machine.h"

#include <optional>
#include <string>
#include <vector>

namespace orbanel {

inline constexpr const char* kNoInputString = "No Input String Defined";
inline constexpr const char* kNoFirstMatch = "No Link conditions match First Input!";
inline constexpr const char* kNoMatch = "No Link Conditions match input!";
inline constexpr const char* kEndOfInput = "End of Input String!";
inline constexpr int kRunColumns = 11;  // input and output cells shown at once while stepping
inline constexpr int kRunDialogWidth = 502;
inline constexpr int kRunDialogHeight = 70;
inline constexpr const char* kRunCaption = "Running State";

struct OutputCell {
    std::string text;
    bool symbol = false;
    friend bool operator==(const OutputCell&, const OutputCell&) = default;
};

// One run: shown (the dialog is up) from start() until stop(); finished once it has ended.
class FsmRun {
public:
    struct StartResult {
        bool shown = false;             // the run dialog is to be shown
        std::vector<Message> messages;  // the check's, or the run's own, in order
        CheckResult check;              // the check that was run (its clashes are highlighted)
    };

    // Stops any run, checks the machine and starts on the string (copied in).
    StartResult start(const Machine& machine, const FsmString& string);
    // One space press; returns the message box the step ends with, if any. Nothing happens
    // when no run is shown or it has finished.
    std::optional<Message> step(const Machine& machine);
    // Ends the run: current state and link emptied, dialog to be hidden.
    void stop();

    bool shown() const { return shown_; }
    bool finished() const { return finished_; }
    int column() const { return column_; }
    int scroll() const { return scroll_; }
    int currentIndex() const { return column_ + scroll_; }
    const std::vector<OutputCell>& cells() const { return cells_; }     // what the dialog shows
    const std::vector<OutputCell>& allOutputs() const { return all_; }  // every cell ever opened
    const std::vector<StringSymbol>& input() const { return input_; }
    int currentState() const { return currentState_; }    // -1 when empty
    LinkRef currentLink() const { return currentLink_; }  // its source may differ after the last step

private:
    void addCell(OutputCell cell);
    bool shown_ = false;
    bool finished_ = false;
    int column_ = 0;
    int scroll_ = 0;
    std::vector<OutputCell> cells_;
    std::vector<OutputCell> all_;
    std::vector<StringSymbol> input_;
    int currentState_ = -1;
    LinkRef currentLink_;
};

// Index of the first link of the state whose input equals text exactly; -1 when none.
int findLink(const Machine& machine, int state, const std::string& text);

// w of the run dialog: half the text height of "W" in 12-point bold "Times New Roman".
int measureRunUnit(corvessa::Canvas& canvas);
// The dialog's client area below its two framed labels: cleared row areas, input symbols,
// output cells and the input marker.
void drawRunRows(corvessa::Canvas& canvas, const FsmRun& run, int w);

}  // namespace orbanel

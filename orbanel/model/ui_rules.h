#pragma once
// Rules of the designer's windows that need no toolkit: which commands are enabled, which save
// question a command asks, where the child windows and the run dialog go, the run dialog's
// frames, and the file dialogs' filter and default extension. The windows only apply them.

#include "common/model/canvas.h"
#include "common/model/window_layout.h"

#include <string>
#include <vector>

namespace orbanel {

using corvessa::WindowRect;

class FsmDocument;

inline constexpr const char* kPrintSelectHeading = "Print the following data:";
inline constexpr const char* kCopySelectHeading = "Copy the following data:";

// Enabled state of every command whose enabling depends on the document. Commands not listed
// ("&New", "&Open ...", "&Undo", "&Redraw", the scale and window items ...) are always enabled;
// "&Undo" then does nothing unless the diagram has a change to take back.
struct CommandEnabling {
    // "&File": "&Save", "Save &As ...", both print items; "&Close FSM".
    bool save = false;
    bool printItems = false;
    bool closeFsm = false;
    // "&Edit": both copy items.
    bool copyItems = false;
    // "&Solve": check, enter input and run; "&Stop FSM " and the table window's "Stop".
    bool solveItems = false;
    bool stop = false;
    // Tool bar: "Save FSM", "Print FSM", "Copy Display".
    bool documentButtons = false;
};
// childWindows: an MDI child exists; bothWindows: the diagram and the table window exist.
CommandEnabling commandEnabling(const FsmDocument& doc, bool childWindows, bool bothWindows);

// The question asked before a command drops the machine: "Save Current Data?" for New, Open
// and Close FSM when modified; "Save Current Data before Closing?" when leaving the program and
// the machine has states and is modified. nullptr when nothing is to be asked.
const char* saveQuestion(const FsmDocument& doc, bool leaving);

// "&New" frees the machine (and stops a run) before the type dialog; the FSM string stays for
// the next machine.
void freeMachineKeepingString(FsmDocument& doc);

// "Tile &Default" (and the places the windows take when created): the table at (0, 0), 290
// wide; the diagram at (290, 0), client width - 295 wide; both client height - 33 high.
struct DefaultTiling {
    WindowRect table;
    WindowRect diagram;
};
DefaultTiling defaultTiling(int clientWidth, int clientHeight);
// The run dialog's place when it is first shown: its top 22 pixels below the main window's top,
// its right edge on the main window's right edge.
corvessa::Point runDialogOrigin(const corvessa::Rect& mainFrame, int dialogWidth);
// The run dialog's two framed rows with their purple "INPUT:" and "OUTPUT:" labels, drawn
// before drawRunRows on a client area of width by height.
void drawRunDialogFrame(corvessa::Canvas& canvas, int width, int height);

// OK is refused while a name holds a character the file's code page has no byte for (a Greek
// letter typed on the keyboard): the text follows the character in quotes.
inline constexpr const char* kNoByteForCharacter =
    " cannot be kept in the file.\rFor Greek letters and other signs tick \"Symbol\" and pick them with the "
    "\"...\" button.";

// A character from the single-character picker is inserted when its code is above 32.
bool insertsPickedChar(int code);

}  // namespace orbanel

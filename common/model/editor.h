#pragma once
// The shape every editor of the suite has: the window turns its mouse and key events into the plain
// events below, hands them to the editor's current tool, and acts on the EditOutcome it gets back
// (repaint, mark the document modified, show a refusal in red with a beep, open a dialog and hand
// its answer back). Tools with rules of their own are classes of their own.

#include "common/model/canvas.h"

#include <optional>
#include <string>
#include <utility>

namespace corvessa {

enum class MouseButton { None, Left, Right, Middle };

enum Modifier : unsigned { NoModifier = 0, ShiftModifier = 1, ControlModifier = 2, AltModifier = 4 };

struct MouseEvent {
    Point point;                             // window pixels
    MouseButton button = MouseButton::Left;  // the button that was pressed or released (None: a move)
    bool leftHeld = false;                   // the left button is down (during moves)
    unsigned modifiers = NoModifier;
    bool doubleClick = false;  // the press is the second click of a double click

    bool shift() const { return (modifiers & ShiftModifier) != 0; }
    bool control() const { return (modifiers & ControlModifier) != 0; }
};

enum class Key {
    Character,  // a printable character: see KeyEvent::character
    Enter,
    Escape,
    Tab,
    Backspace,
    Delete,
    Insert,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Other
};

struct KeyEvent {
    Key key = Key::Other;
    char character = 0;  // Key::Character: the Windows-1252 byte typed
    unsigned modifiers = NoModifier;
};

// An editor with no dialogs of its own uses this as its request type.
struct NoRequest {};

// What the window does after an event. Request is the editor's own description of a dialog to open
// (its kind and the values it opens with); the window opens it modally and hands the answer back.
template <class Request = NoRequest>
struct EditOutcome {
    bool repaint = false;
    bool changed = false;  // the document changed: mark it modified, redraw every view of it
    bool beep = false;
    std::string refusal;  // a short red status text ("OUTSIDE  GATE  BOUNDARY"); comes with a beep
    std::optional<Request> request;

    bool refused() const { return !refusal.empty(); }

    static EditOutcome redraw() {
        EditOutcome o;
        o.repaint = true;
        return o;
    }
    static EditOutcome edited() {
        EditOutcome o;
        o.repaint = true;
        o.changed = true;
        return o;
    }
    // A plain warning beep without a text (a click on nothing).
    static EditOutcome beeped(bool repaint = false) {
        EditOutcome o;
        o.beep = true;
        o.repaint = repaint;
        return o;
    }
    // A rule said no: nothing changed; the text shows in red with a beep and the view is redrawn.
    static EditOutcome refuse(std::string text) {
        EditOutcome o;
        o.repaint = true;
        o.beep = true;
        o.refusal = std::move(text);
        return o;
    }
    static EditOutcome ask(Request request, bool repaint = true) {
        EditOutcome o;
        o.repaint = repaint;
        o.request = std::move(request);
        return o;
    }
};

// One tool of an editor. A press that is the second click of a double click goes to doubleClick()
// (see pressOrDoubleClick), which does nothing unless the tool has a rule for it.
template <class Outcome>
class EditorTool {
public:
    virtual ~EditorTool() = default;
    virtual Outcome press(const MouseEvent&) { return {}; }
    virtual Outcome move(const MouseEvent&) { return {}; }
    virtual Outcome release(const MouseEvent&) { return {}; }
    virtual Outcome doubleClick(const MouseEvent&) { return {}; }
    virtual Outcome key(const KeyEvent&) { return {}; }
    // The tool is put down (another was chosen, or the document was replaced): it drops whatever it
    // was in the middle of.
    virtual void putDown() {}
};

// Routes a press to the tool: press(), or doubleClick() for the second click of a double click.
template <class Outcome>
Outcome pressOrDoubleClick(EditorTool<Outcome>& tool, const MouseEvent& e) {
    return e.doubleClick ? tool.doubleClick(e) : tool.press(e);
}

}  // namespace corvessa

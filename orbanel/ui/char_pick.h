#pragma once
// The single-character picker as the state, link and string dialogs call it: preset the
// "Symbol Font" box, show it modally, return the chosen code (0 when cancelled) and the box's
// final state.

class QWidget;

namespace orbanel {

int pickCharacter(QWidget* parent, bool& symbolFont);

}  // namespace orbanel

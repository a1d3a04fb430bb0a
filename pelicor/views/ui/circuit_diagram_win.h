#pragma once
// TBoolCirc: "Circuit Diagram", the modal window the equation window's "Circuit &Diagram" opens with
// the checked equation.

#include "pelicor/views/model/hand_over.h"

class QWidget;

namespace pelicor {

// Shows the window modally for the equation; it frees itself when closed.
void showCircuitDiagram(QWidget* parent, const DiagramHandOver& equation);

}  // namespace pelicor

#pragma once
// TKMapWin: the Karnaugh map window, modal, opened by "Solve by &K-Map" and "Truth Table and K-Map"
// of the document windows with the function they hand over.

#include "pelicor/views/model/hand_over.h"

class QWidget;

namespace pelicor {

// Shows the window modally for the function; it frees itself when closed.
void showKMapWindow(QWidget* parent, const FunctionHandOver& function);

}  // namespace pelicor

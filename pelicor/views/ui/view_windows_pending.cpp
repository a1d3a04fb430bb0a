// The K-map and circuit diagram windows are being written; until they land their entry points say so.

#include "common/ui/messages.h"
#include "pelicor/views/ui/circuit_diagram_win.h"
#include "pelicor/views/ui/kmap_win.h"

namespace pelicor {

void showKMapWindow(QWidget* parent, const FunctionHandOver&) {
    corvessa::showInformation(parent, std::string("The Karnaugh map window is not part of this build yet."));
}

void showCircuitDiagram(QWidget* parent, const DiagramHandOver&) {
    corvessa::showInformation(parent,
                              std::string("The circuit diagram window is not part of this build yet."));
}

}  // namespace pelicor

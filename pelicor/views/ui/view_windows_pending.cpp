// The circuit diagram window is being written; until it lands its entry point says so.

#include "common/ui/messages.h"
#include "pelicor/views/ui/circuit_diagram_win.h"

namespace pelicor {

void showCircuitDiagram(QWidget* parent, const DiagramHandOver&) {
    corvessa::showInformation(parent,
                              std::string("The circuit diagram window is not part of this build yet."));
}

}  // namespace pelicor

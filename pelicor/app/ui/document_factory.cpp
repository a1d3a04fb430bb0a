/*
 * Turns a request into the window for its document kind, handing the same request and parent to
 * that window's constructor; a kind that none of the four cases matches falls out of the switch
 * and gets nullptr.
 */
#include "pelicor/app/ui/document_factory.h"

#include "pelicor/circuit/ui/circuit_win.h"
#include "pelicor/views/ui/document_win.h"
#include "pelicor/views/ui/equ_win.h"
#include "pelicor/views/ui/mux_win.h"
#include "pelicor/views/ui/truth_win.h"

namespace pelicor {

TDocumentWin* createDocumentWindow(const DocumentRequest& request, QWidget* parent) {
    switch (request.kind) {
        case DocumentKind::Equation:
            return new TEquWin(request, parent);
        case DocumentKind::TruthTable:
            return new TQMcWin(request, parent);
        case DocumentKind::Multiplexer:
            return new TMUXWin(request, parent);
        case DocumentKind::Circuit:
            return new TCircuitWin(request, parent);
    }
    return nullptr;
}

}  // namespace pelicor

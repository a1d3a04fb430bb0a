#include "pelicor/app/ui/document_factory.h"

#include "pelicor/views/ui/document_win.h"
#include "pelicor/views/ui/equ_win.h"
#include "pelicor/views/ui/mux_win.h"

namespace pelicor {

TDocumentWin* createDocumentWindow(const DocumentRequest& request, QWidget* parent) {
    switch (request.kind) {
        case DocumentKind::Equation:
            return new TEquWin(request, parent);
        case DocumentKind::Circuit:
        case DocumentKind::TruthTable:
            break;
        case DocumentKind::Multiplexer:
            return new TMUXWin(request, parent);
    }
    (void)parent;
    return nullptr;
}

}  // namespace pelicor

#include "pelicor/app/ui/document_factory.h"

#include "pelicor/views/ui/document_win.h"
#include "pelicor/views/ui/truth_win.h"

namespace pelicor {

TDocumentWin* createDocumentWindow(const DocumentRequest& request, QWidget* parent) {
    switch (request.kind) {
        case DocumentKind::TruthTable:
            return new TQMcWin(request, parent);
        case DocumentKind::Circuit:
        case DocumentKind::Equation:
        case DocumentKind::Multiplexer:
            break;
    }
    (void)parent;
    return nullptr;
}

}  // namespace pelicor

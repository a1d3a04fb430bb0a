// The K-map window is being written; until it lands its entry point says so.

#include "common/ui/messages.h"
#include "pelicor/views/ui/kmap_win.h"

namespace pelicor {

void showKMapWindow(QWidget* parent, const FunctionHandOver&) {
    corvessa::showInformation(parent, std::string("The Karnaugh map window is not part of this build yet."));
}

}  // namespace pelicor

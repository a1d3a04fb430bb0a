#pragma once
// The batch command `pelicor render FILE --view VIEW --out OUT`: a document's view written as PNG,
// SVG or PDF (by OUT's extension), drawn exactly as its window draws it. Needs the toolkit's fonts,
// so it lives with the windows; it opens no window and needs no display.

#include "common/model/cli.h"

namespace pelicor {

corvessa::Subcommand renderSubcommand();

}  // namespace pelicor

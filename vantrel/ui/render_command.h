#pragma once
// The batch command `vantrel render FILE.SIM --out OUT`: the circuit as the editor draws it (the
// picture "&Copy Circuit Image" gives), written as PNG, SVG or PDF by OUT's extension. It needs
// the toolkit's fonts, so it lives with the windows; it opens no window and needs no display.

#include "common/model/cli.h"

namespace vantrel {

corvessa::Subcommand renderSubcommand();

}  // namespace vantrel

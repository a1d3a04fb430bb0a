#pragma once
// `lintrove render FILE.wir [--scale ...] [--internal] --out OUT`: the diagram drawn as the
// editor copies it, written as PNG, SVG or PDF, headless.

#include "common/model/cli.h"

namespace lintrove {

corvessa::Subcommand renderSubcommand();

}  // namespace lintrove

#pragma once
// The face both Quine-McCluskey views of the truth-table window write in.

#include "common/model/canvas.h"

namespace pelicor {

inline corvessa::Font qmViewFont(corvessa::Color color, bool bold = false) {
    return {"Courier New", 10, bold, false, false, color};
}

}  // namespace pelicor

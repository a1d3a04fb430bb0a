#pragma once
// The face both Quine-McCluskey views of the truth-table window write in.

#include "common/model/canvas.h"

namespace pelicor {

inline corvessa::Font qmViewFont(corvessa::Color color, bool bold = false) {
    corvessa::Font f;
    f.family = "Courier New";
    f.pointSize = 10;
    f.bold = bold;
    f.color = color;
    return f;
}

}  // namespace pelicor

#pragma once
// `pelicor render FILE --view VIEW --out OUT`: which views a document has and how each is drawn, by
// the same drawing functions its window uses. Qt-free; the command writes the picture.

#include "common/model/canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace pelicor {

// The views of a document of this file's type (by its extension); empty for a type without views.
std::vector<std::string> renderViewsFor(const std::string& path);

// One picture to write.
struct RenderJob {
    int width = 0;
    int height = 0;
    std::function<void(corvessa::Canvas&)> draw;
    std::string title;
};

struct RenderPlan {
    int exitCode = 0;   // 0: job is ready; otherwise the command's exit code
    std::string error;  // what to print on standard error (box texts with CR as new lines)
    RenderJob job;
};

// Reads the document as its window does and plans the view's picture at its natural size; metrics
// measures text as the output canvas will. An unknown view is a usage error naming the valid ones.
RenderPlan planRender(const std::string& path, const std::string& view, corvessa::Canvas& metrics);

}  // namespace pelicor

#pragma once
// Where a printed picture and its title go on the page: the margin is one inch (the printer's
// pixels per inch); the picture fills the page width less the margins, keeping its proportions,
// on a page taller than wide, else the page height less the margins; a picture that would then run
// off the page is shrunk to fit it. The title sits just above the picture.

#include "common/model/canvas.h"

namespace corvessa {

struct PrintLayout {
    Rect picture;  // where the picture is drawn, in printer pixels
    Point title;   // top-left corner of the title text
};

PrintLayout printLayout(int pageWidth, int pageHeight, int pixelsPerInch, int imageWidth, int imageHeight,
                        int titleHeight);

}  // namespace corvessa

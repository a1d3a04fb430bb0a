#include "common/model/print_layout.h"

namespace corvessa {

PrintLayout printLayout(int pageWidth, int pageHeight, int pixelsPerInch, int imageWidth, int imageHeight,
                        int titleHeight) {
    const int m = pixelsPerInch;
    PrintLayout out;
    const long long roomW = pageWidth - 2LL * m, roomH = pageHeight - 2LL * m;
    long long w = 0, h = 0;
    if (imageWidth > 0 && imageHeight > 0) {
        if (pageHeight > pageWidth) {
            w = roomW;
            h = w * imageHeight / imageWidth;
        } else {
            h = roomH;
            w = h * imageWidth / imageHeight;
        }
        // A picture whose proportions would carry it off the page is shrunk to fit the other way.
        if (h > roomH) {
            h = roomH;
            w = h * imageWidth / imageHeight;
        }
        if (w > roomW) {
            w = roomW;
            h = w * imageHeight / imageWidth;
        }
    }
    out.picture = {m, m, m + static_cast<int>(w), m + static_cast<int>(h)};
    out.title = {m, m - titleHeight};
    return out;
}

}  // namespace corvessa

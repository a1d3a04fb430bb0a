#pragma once
// The natural size of a view's picture: what a window shows and what batch rendering draws.

namespace pelicor {

struct PictureSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

}  // namespace pelicor

/*
 * Pixel geometry shared by the drawing and the editor. Picture positions scale with MuxUnits. The
 * hit tests take window pixels, and muxDataInputHit shifts the rows by kMuxPictureOrigin.y. The x
 * tests work from a multiplexer left edge of 0, which is design mode's muxLeft.
 */
#include "pelicor/views/model/mux_geometry.h"

#include <algorithm>
#include <cmath>

namespace pelicor {

using corvessa::Point;

namespace {

int px(double units, int unit) {
    return static_cast<int>(std::lround(units * unit));
}

}  // namespace

MuxUnits muxUnits(corvessa::Canvas& canvas) {
    // The font is set only for measuring and then restored, so the caller's canvas state is
    // unchanged.
    const corvessa::Font saved = canvas.font();
    canvas.setFont({"Times New Roman", 12, true, false, false, corvessa::colors::Black});
    const MuxUnits u{canvas.textWidth("W"), canvas.textHeight("H")};
    canvas.setFont(saved);
    return u;
}

int muxLeft(MuxMode mode) {
    // Solution mode shifts the multiplexer 230 pixels right to leave room for the table at x = 10.
    return mode == MuxMode::Design ? 0 : 230;
}

Point muxTableOrigin(MuxMode mode) {
    return mode == MuxMode::Design ? Point{380, 50} : Point{10, 50};
}

int muxRailX(MuxSource source, int x0, MuxUnits u) {
    switch (source) {
        case MuxSource::Variable:
            return x0 + 13;
        case MuxSource::Inverted:
            return x0 + u.w + 13;
        case MuxSource::High:
            return x0 + 4 * u.w;
        case MuxSource::Low:
            return x0 + 6 * u.w;
        case MuxSource::Unconnected:
            break;
    }
    return x0;
}

int muxBodyLeft(int x0, MuxUnits u) {
    return x0 + px(8.5, u.w);
}

int muxDataRowY(int input, MuxUnits u) {
    return (input + 4) * u.h;
}

MuxSource muxSourceHit(int x, MuxUnits u) {
    // The tests run in order: everything left of w + 13 counts as the D rail at 13, and the
    // inverted rail at w + 13 is accepted up to w + 32.
    if (x < u.w + 13) return MuxSource::Variable;
    if (x < u.w + 33) return MuxSource::Inverted;
    // Each supply rail is accepted from its x to 20 pixels to the right.
    if (x >= 4 * u.w && x <= 4 * u.w + 20) return MuxSource::High;
    if (x >= 6 * u.w && x <= 6 * u.w + 20) return MuxSource::Low;
    return MuxSource::Unconnected;
}

int muxDataInputHit(int y, MuxUnits u) {
    for (int k = 0; k < 8; ++k) {
        const int row = muxDataRowY(k, u) + kMuxPictureOrigin.y;
        // Each row accepts 7 pixels either way: at h = 17 with an origin y of 0, input 0 at 68
        // accepts 61 to 75.
        if (y > row - 8 && y < row + 8) return k;
    }
    return -1;
}

bool muxDropHit(int x, MuxUnits u) {
    // The drop column is 21 pixels wide, starting at the body's left edge in design mode.
    const int left = px(8.5, u.w);
    return x >= left && x <= left + 20;
}

bool muxSelectHit(int x, MuxUnits u) {
    return x < 10 * u.w;
}

Point muxBandStart(MuxSource source, Point pressed, MuxUnits u) {
    return {muxRailX(source, 0, u) + kMuxPictureOrigin.x, pressed.y};
}

Point muxBandEnd(Point pointer, MuxUnits u) {
    // With w = 16 and h = 17, the end stays at x ≤ 352 and 119 ≤ y ≤ 255.
    return {std::min(pointer.x, 22 * u.w), std::clamp(pointer.y, 7 * u.h, 15 * u.h)};
}

}  // namespace pelicor

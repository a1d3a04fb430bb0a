#pragma once
// The truth-table window's Minimal Cover view: the prime-implicant chart with the chosen cover
// marked, its scroll maxima and the throttle of its repaints on scrolling; and the cover as the
// AND / NAND circuit views draw it.

#include "common/model/canvas.h"
#include "common/model/mini_circuit.h"
#include "pelicor/core/quine_mccluskey.h"
#include "pelicor/views/model/truth_window.h"

#include <vector>

namespace pelicor {

// The chart with the cover marked, scrolled by hScroll characters and vScroll text lines (whole
// rows of two lines). Returns the chart it drew.
QmChart paintMini(corvessa::Canvas& canvas, const QuineMcCluskey& qm, int width, int height, int hScroll,
                  int vScroll);

// The picture that shows the whole chart: every column and every prime row.
ViewSize coverViewSize(corvessa::Canvas& canvas, const QuineMcCluskey& qm);

// Scroll maxima of the view set by InitMini: 4 per minterm beyond 14, 2 per prime beyond 10.
int coverScrollMaxH(const QuineMcCluskey& qm);
int coverScrollMaxV(const QuineMcCluskey& qm);

// The view's repaint on scrolling: the window's 400 ms timer asks for a repaint when the scroll
// positions differ from those last drawn; the request is honoured only 300 ms or more after the
// last drawing and never during one.
class CoverRepaintThrottle {
public:
    bool wantsRepaint(int hScroll, int vScroll) const { return hScroll != lastH_ || vScroll != lastV_; }
    bool mayRepaint(long long nowMs, bool painting) const { return !painting && nowMs - lastPaintMs_ >= 300; }
    void painted(int hScroll, int vScroll, long long nowMs) {
        lastH_ = hScroll;
        lastV_ = vScroll;
        lastPaintMs_ = nowMs;
    }

private:
    int lastH_ = 0;
    int lastV_ = 0;
    long long lastPaintMs_ = -1000000;
};

// The cover as the minimised-circuit drawing takes it: one literal per rail, the most significant
// input first (0 complemented, 1 plain, 3 absent).
std::vector<corvessa::MiniTerm> coverMiniTerms(const std::vector<TImplicant>& cover, int n);

}  // namespace pelicor

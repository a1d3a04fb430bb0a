#pragma once
// The truth-table window's Prime Implicants view: the combined lists side by side, list 1 with its
// row numbers, a tick after every combined term.

#include "common/model/canvas.h"
#include "pelicor/core/quine_mccluskey.h"
#include "pelicor/views/model/truth_window.h"

namespace pelicor {

// The view is scrolled down by scrollLine text lines; returns the vertical scroll maximum (the
// largest number of lines of one list minus 25, at least 0).
int paintPrime(corvessa::Canvas& canvas, const QuineMcCluskey& qm, int width, int height, int scrollLine);

// The picture that shows every list whole: all columns side by side, as tall as the longest list.
ViewSize primeViewSize(corvessa::Canvas& canvas, const QuineMcCluskey& qm);

// The view's scroll bar is enabled when some list has two or more groups.
bool primeScrollEnabled(const QuineMcCluskey& qm);

}  // namespace pelicor

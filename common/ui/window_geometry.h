#pragma once
// Placing a top-level window by its frame as the user sees it, title bar and borders included.
// A window manager puts its frame around the client area it is given, so a client rectangle that
// covers the screen leaves the title bar above the screen, where the window cannot be grabbed.

#include <QMargins>
#include <QRect>

class QWidget;

namespace corvessa {

// Makes the window's frame cover `frame`: placed by its frame and given that size before it is
// shown, then, once the window manager has framed it, sized again by the frame margins. Call
// before show(); one correction is made, the user may move and size the window freely after it.
void setFrameGeometry(QWidget* window, const QRect& frame);

// The client rectangle whose frame, with these margins, covers `frame`.
QRect clientRectForFrame(const QRect& frame, const QMargins& margins);

}  // namespace corvessa

#pragma once
// Plain mouse events for the editors' model tests: the left button pressed, dragged with it held,
// released, and a double click.

#include "common/model/editor.h"

namespace corvessa::testing {

inline MouseEvent down(Point p) {
    return {p, MouseButton::Left, true};
}
inline MouseEvent drag(Point p) {
    return {p, MouseButton::None, true};
}
inline MouseEvent up(Point p) {
    return {p, MouseButton::Left, false};
}
inline MouseEvent doubleClick(Point p = {}) {
    MouseEvent e = down(p);
    e.doubleClick = true;
    return e;
}

}  // namespace corvessa::testing

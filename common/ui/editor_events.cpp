#include "common/ui/editor_events.h"

#include "common/model/encoding.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace corvessa {

namespace {

unsigned modifiersOf(Qt::KeyboardModifiers m) {
    unsigned out = NoModifier;
    if (m & Qt::ShiftModifier) out |= ShiftModifier;
    if (m & Qt::ControlModifier) out |= ControlModifier;
    if (m & Qt::AltModifier) out |= AltModifier;
    return out;
}

MouseButton buttonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        default:
            return MouseButton::None;
    }
}

}  // namespace

MouseEvent toMouseEvent(const QMouseEvent* event, bool doubleClick) {
    MouseEvent e;
    const QPoint p = event->position().toPoint();
    e.point = {p.x(), p.y()};
    e.button = buttonOf(event->button());
    e.leftHeld = (event->buttons() & Qt::LeftButton) != 0;
    e.modifiers = modifiersOf(event->modifiers());
    e.doubleClick = doubleClick;
    return e;
}

KeyEvent toKeyEvent(const QKeyEvent* event) {
    KeyEvent k;
    k.modifiers = modifiersOf(event->modifiers());
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            k.key = Key::Enter;
            return k;
        case Qt::Key_Escape:
            k.key = Key::Escape;
            return k;
        case Qt::Key_Tab:
            k.key = Key::Tab;
            return k;
        case Qt::Key_Backspace:
            k.key = Key::Backspace;
            return k;
        case Qt::Key_Delete:
            k.key = Key::Delete;
            return k;
        case Qt::Key_Insert:
            k.key = Key::Insert;
            return k;
        case Qt::Key_Left:
            k.key = Key::Left;
            return k;
        case Qt::Key_Right:
            k.key = Key::Right;
            return k;
        case Qt::Key_Up:
            k.key = Key::Up;
            return k;
        case Qt::Key_Down:
            k.key = Key::Down;
            return k;
        case Qt::Key_Home:
            k.key = Key::Home;
            return k;
        case Qt::Key_End:
            k.key = Key::End;
            return k;
        case Qt::Key_PageUp:
            k.key = Key::PageUp;
            return k;
        case Qt::Key_PageDown:
            k.key = Key::PageDown;
            return k;
        default:
            break;
    }
    const QString text = event->text();
    if (text.size() == 1 && text[0].isPrint()) {
        const unsigned char byte = unicodeToCp1252(text[0].unicode());
        if (byte != 0) {
            k.key = Key::Character;
            k.character = static_cast<char>(byte);
        }
    }
    return k;
}

}  // namespace corvessa

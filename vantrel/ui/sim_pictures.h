#pragma once
// The simulator's pictures, drawn at run time: the tool buttons' pictures and cursors, the device
// and rail buttons of the run window, and the green and red lights of the start button.

#include "vantrel/model/circuit.h"
#include "vantrel/model/sim_editor.h"

#include <QCursor>
#include <QPixmap>

namespace vantrel {

// The picture of a tool button (24 by 24).
QPixmap toolPicture(ToolMode tool);
// The cursor of a tool (the pointer with the tool's mark).
QCursor toolCursor(ToolMode tool);
// The run window's device buttons (24 by 24); the rails by type (1 = 5 V, 0 = 0 V).
QPixmap devicePicture(Device d);
QPixmap railPicture(int type);
// The start button's light: green while stopped, red while running.
QPixmap lightPicture(bool running);

}  // namespace vantrel

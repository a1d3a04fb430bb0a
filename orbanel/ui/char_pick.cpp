#include "orbanel/ui/char_pick.h"

#include "common/ui/char_win.h"

namespace orbanel {

int pickCharacter(QWidget* parent, bool& symbolFont) {
    corvessa::TCharWin picker(corvessa::TCharWin::Form::SingleCharacter, parent);
    picker.setSymbolFont(symbolFont);
    picker.exec();
    symbolFont = picker.symbolFont();
    return picker.code();
}

}  // namespace orbanel

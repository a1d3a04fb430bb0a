#include "orbanel/model/ui_rules.h"

#include "orbanel/model/fsm_document.h"

namespace orbanel {

CommandEnabling commandEnabling(const FsmDocument& doc, bool childWindows, bool bothWindows) {
    CommandEnabling e;
    const bool states = doc.hasStates();
    e.save = states;
    e.printItems = states;
    e.closeFsm = childWindows;
    e.copyItems = states && bothWindows;
    e.solveItems = states;
    e.stop = doc.run().shown();
    e.documentButtons = doc.isOpen();
    return e;
}

const char* saveQuestion(const FsmDocument& doc, bool leaving) {
    if (!doc.modified()) return nullptr;
    if (!leaving) return kSavePrompt;
    return doc.hasStates() ? kSaveBeforeClosingPrompt : nullptr;
}

void freeMachineKeepingString(FsmDocument& doc) {
    const FsmString keep = doc.fsmString();
    doc.close();
    doc.fsmString() = keep;
}

DefaultTiling defaultTiling(int clientWidth, int clientHeight) {
    return {{0, 0, 290, clientHeight - 33}, {290, 0, clientWidth - 295, clientHeight - 33}};
}

corvessa::Point runDialogOrigin(const corvessa::Rect& mainFrame, int dialogWidth) {
    return {mainFrame.right - dialogWidth, mainFrame.top + 22};
}

void drawRunDialogFrame(corvessa::Canvas& canvas, int width, int height) {
    const corvessa::Color face{192, 192, 192};
    canvas.fillRect({0, 0, width, height}, face);
    canvas.setPen({{128, 128, 128}, 1});
    canvas.setBrush({face, false});
    canvas.rectangle({3, 3, width - 3, 34});
    canvas.rectangle({3, 38, width - 3, 67});
    canvas.setFont({"Courier New", 10, true, false, false, corvessa::colors::Purple});
    canvas.text({8, 11}, "INPUT:");
    canvas.text({8, 45}, "OUTPUT:");
}

bool insertsPickedChar(int code) {
    return code > 32;
}

}  // namespace orbanel

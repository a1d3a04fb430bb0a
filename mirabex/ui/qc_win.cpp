/*
 * Connects the Quine-McCluskey tutor model to the shared tutor window. The overrides that TutorWin
 * calls for painting, sizing, finishing the table and setting values forward to the QmTutor
 * member. NextScreen and PrevScreen change the model and then refresh, so the window follows the
 * model's state.
 */
#include "mirabex/ui/qc_win.h"

#include "mirabex/model/qm_drawing.h"

namespace mirabex {

TQCWin::TQCWin(const TutorValues& values, bool random, bool entryMode, corvessa::THelpWin* hint,
               QWidget* parent)
    : TutorWin(QStringLiteral("Quine-McCluskey Tutor"), 400, hint, parent),
      tutor_(values, random, entryMode) {
    setObjectName(QStringLiteral("TQCWin"));
    // finishSetup comes last, so the model overrides it may call already have a tutor to forward
    // to.
    finishSetup();
}

void TQCWin::NextScreen() {
    // Only "Next" stops the blinking marker before the step changes.
    stopBlinking();
    tutor_.NextScreen();
    refresh();
}

void TQCWin::PrevScreen() {
    tutor_.PrevScreen();
    refresh();
}

void TQCWin::modelFinish() {
    tutor_.finishTable();
}

void TQCWin::modelSetValues(const TutorValues& values) {
    tutor_.setValues(values);
}

void TQCWin::paintModel(corvessa::Canvas& canvas, bool markerOn) const {
    // Paints the model's current frame, with the marker shown or hidden as the base asks.
    paintQmTutor(canvas, tutor_, tutor_.frame(), markerOn);
}

corvessa::Point TQCWin::modelPictureSize(const TutorUnits& u) const {
    return qmPictureSize(u);
}

}  // namespace mirabex

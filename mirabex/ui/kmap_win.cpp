/*
 * Connects the Karnaugh-map tutor model to the shared tutor window. TutorWin calls the overrides
 * here for painting, sizing, finishing the table and setting values, and each forwards to the
 * KMapTutor member. The screen-changing methods update the model first and then call refresh, so
 * the window shows the model's new state.
 */
#include "mirabex/ui/kmap_win.h"

#include "mirabex/model/kmap_drawing.h"

namespace mirabex {

TKMapWin::TKMapWin(const TutorValues& values, bool random, bool entryMode, corvessa::THelpWin* hint,
                   QWidget* parent)
    : TutorWin(QStringLiteral("Karnaugh Map Tutor"), 500, hint, parent), tutor_(values, random, entryMode) {
    setObjectName(QStringLiteral("TKMapWin"));
    // finishSetup runs after tutor_ exists, since the base's setup can call the model overrides.
    finishSetup();
}

void TKMapWin::NextScreen() {
    // Blinking stops before the model moves on; PrevScreen skips this step.
    stopBlinking();
    tutor_.NextScreen();
    refresh();
}

void TKMapWin::PrevScreen() {
    tutor_.PrevScreen();
    refresh();
}

void TKMapWin::modelFinish() {
    tutor_.finishTable();
}

void TKMapWin::modelSetValues(const TutorValues& values) {
    tutor_.setValues(values);
}

void TKMapWin::paintModel(corvessa::Canvas& canvas, bool markerOn) const {
    // The marker flag from the base decides whether the blinking marker is drawn on this paint.
    paintKMapTutor(canvas, tutor_, tutor_.frame(), markerOn);
}

corvessa::Point TKMapWin::modelPictureSize(const TutorUnits& u) const {
    return kmapPictureSize(u);
}

}  // namespace mirabex

#pragma once
// TQCWin, "Quine-McCluskey Tutor": the tabular minimisation of the truth table, one comparison,
// prime, min term, column or chosen prime a "Next", then the equation and its circuit.

#include "mirabex/model/qm_tutor.h"
#include "mirabex/ui/tutor_win.h"

namespace mirabex {

class TQCWin : public TutorWin {
    Q_OBJECT
public:
    TQCWin(const TutorValues& values, bool random, bool entryMode, corvessa::THelpWin* hint,
           QWidget* parent = nullptr);

    void NextScreen() override;
    void PrevScreen() override;
    const QmTutor& tutor() const { return tutor_; }

protected:
    bool entering() const override { return tutor_.entering(); }
    bool modelTypeChar(char c) override { return tutor_.typeChar(c); }
    bool modelUp() override { return tutor_.keyUp(); }
    bool modelDown() override { return tutor_.keyDown(); }
    bool modelClick(int y, int lineHeight) override { return tutor_.click(y, lineHeight); }
    void modelFinish() override;
    const TutorValues& modelValues() const override { return tutor_.values(); }
    void modelSetValues(const TutorValues& values) override;
    std::string modelCaption() const override { return tutor_.caption(); }
    bool modelNextEnabled() const override { return tutor_.nextEnabled(); }
    bool modelPreviousEnabled() const override { return tutor_.previousEnabled(); }
    void paintModel(corvessa::Canvas& canvas, bool markerOn) const override;
    corvessa::Point modelPictureSize(const TutorUnits& u) const override;

private:
    QmTutor tutor_;
};

}  // namespace mirabex

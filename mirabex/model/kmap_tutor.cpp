/*
 * Runs the Karnaugh map demonstration as a numbered step machine. Step 0 is table entry, 1–2
 * introduce the map, and 3–18 fill one row each. Steps 19–24 are the loop phase, 25–26 the final
 * function and 27 the circuit. NextScreen and PrevScreen move step_, write the caption and call
 * updateBmp. For steps 20–24, updateBmp's loopScreen uses advance_ to show one more loop or move
 * the step on, so a "Next" takes effect while the frame is being built. recompute keeps loops_ in
 * step with values_ whenever the values change.
 */
#include "mirabex/model/kmap_tutor.h"

#include <algorithm>

namespace mirabex {

namespace {

const char* stepText(int step) {
    switch (step) {
        case 1:
            return "Now that a Truth Table has been obtained, a Karnaugh Map must now be Drawn.\r\rThis will "
                   "be shown Next.";
        case 2:
            return "Once the Karnaugh Map is obtained,\rlogic values are now entered to the \rMap.";
        case 19:
            return "Now that the truth table variables have been entered to the Karnaugh Map, the grouping "
                   "of logic high patterns are performed. ";
        case 20:
            return "Firstly, the Karnaugh Map is checked to determine if a group of 16 highs can be "
                   "grouped.\rNote the group must be a full rectangular block, thus NO diagonal loops.";
        case 21:
            return "Next, the Karnaugh Map is checked to determine if a group of 8 highs can be "
                   "looped.\rNote "
                   "that Don't care states can be incorporated in the loop. ";
        case 22:
            return "Next, the Karnaugh Map is checked to determine if a group of 4 highs can be "
                   "looped.\rNote "
                   "only unlinked logic highs need to be linked, and use Don't cares.";
        case 23:
            return "Next, the Karnaugh Map is checked to determine if a group of 2 highs can be "
                   "looped.\rNote "
                   "only unlinked logic highs need to be linked, and use Don't cares.";
        case 24:
            return "Finally, any remaining unlinked logic highs are looped.\rNote ONLY unlinked logic highs "
                   "need to be linked.";
        case 25:
        case 26:
            return "Now, all logic high values have at least  one loop.\rHence the resulting function is the "
                   "simplified function of the Truth Table.";
        default:
            // Steps without their own text show the caption already stored.
            return nullptr;
    }
}

// The block size a loop step looks for: step 21 = size 3 (8 cells) ... 24 = size 0 (one cell).
int sizeOfStep(int step) {
    // Step 20 gives size 4, the whole-map block, although loopScreen never matches a loop at step
    // 20.
    return 24 - step;
}

std::string blockCount(int step) {
    // 1 << size gives the cell count: step 22 → 4, step 24 → 1.
    return std::to_string(1 << sizeOfStep(step));
}

}  // namespace

std::string circuitCaption(int circuitStep, int m) {
    const std::string first =
        "Now the final circuit diagram of the resulting simplified function can be determined.";
    // With m = 3 loops: step 0 shows the opening sentence, 1–3 mention AND gates, 4 the OR gate,
    // and 5 or more the finished text.
    if (circuitStep <= 0) return first;
    if (circuitStep <= m) return first + "\rThe first part of the function represent AND gates.";
    if (circuitStep == m + 1) return first + "\rThe next part of the function represent the OR gate.";
    return "Now the Final circuit diagram of the resulting simplified function has now been determined.";
}

KMapTutor::KMapTutor(const TutorValues& values, bool random, bool entryMode)
    : values_(values), random_(random) {
    recompute();
    if (entryMode) {
        // The demonstration waits for the finished table: "Next" stays off until then.
        nextEnabled_ = false;
    } else {
        // finishTable calls updateBmp itself; the call below redraws again, which also covers
        // entry mode.
        finishTable();
    }
    updateBmp();
}

void KMapTutor::recompute() {
    loops_ = computeKMapLoops(values_);
    // Clearing the latch lets loopScreen decide afresh whether new values fill the whole map.
    wholeMap_ = false;
}

bool KMapTutor::typeChar(char c) {
    if (!entering()) return false;
    const bool used = entry_.typeChar(c, values_);
    // Values that did not change leave the loops as they are.
    if (used) recompute();
    return used;
}

bool KMapTutor::keyUp() {
    if (!entering()) return false;
    entry_.up();
    return true;
}

bool KMapTutor::keyDown() {
    if (!entering()) return false;
    entry_.down();
    return true;
}

bool KMapTutor::click(int y, int lineHeight) {
    if (!entering()) return false;
    entry_.click(y, lineHeight);
    return true;
}

void KMapTutor::finishTable() {
    step_ = 1;
    nextEnabled_ = true;
    previousEnabled_ = false;
    recompute();
    writeCaption();
    updateBmp();
}

void KMapTutor::setValues(const TutorValues& values) {
    values_ = values;
    recompute();
    shownLoops_ = 0;
    advance_ = false;
    // Steps before the loop phase only show values, so they can stay where they are.
    if (step_ >= 20) {
        step_ = 19;
        circuitStep_ = 0;
        nextEnabled_ = true;
        writeCaption();
    }
    updateBmp();
}

std::string KMapTutor::ShowHCaption() const {
    if (step_ == 0) return caption_;
    // Step 3 names table position 0 and step 18 position 15.
    if (step_ >= 3 && step_ <= 18)
        return "Logic values are now being entered to \rthe Map,\r\rTruth Table position " +
               std::to_string(step_ - 3) + " is entered here.";
    if (step_ == 27) return circuitCaption(circuitStep_, loopCount());
    const char* text = stepText(step_);
    return text ? text : caption_;
}

void KMapTutor::writeCaption() {
    caption_ = ShowHCaption();
}

void KMapTutor::NextScreen() {
    if (!nextEnabled_) return;
    advance_ = false;
    previousEnabled_ = true;
    // Only loop-phase presses set advance_; loopScreen consumes it during updateBmp below.
    if (step_ >= 20 && step_ <= 24) advance_ = true;
    // Hides the truth table from the loop phase on (frame.table needs tableShown_ == 1).
    if (step_ == 19) tableShown_ = 2;
    // From step 20 the press lands on 21 and is handled there with advance_ set. Steps 21–24 move
    // only through loopScreen.
    if (step_ <= 20) ++step_;
    if (step_ == 25) step_ = 26;
    // Steps 25 and 26 both lead into the circuit at circuitStep 0, after the pre-increment below.
    if (step_ == 26) {
        step_ = 27;
        circuitStep_ = -1;
    }
    if (step_ == 27) {
        ++circuitStep_;
        // With m loops, "Next" switches off once circuitStep reaches m + 2, the finished-circuit
        // text.
        if (circuitStep_ > loopCount() + 1) nextEnabled_ = false;
    }
    writeCaption();
    updateBmp();
}

void KMapTutor::PrevScreen() {
    if (!previousEnabled_) return;
    shownLoops_ = 0;
    nextEnabled_ = true;
    if (step_ < 26) {
        const int was = step_;
        step_ = std::max(1, step_ - 1);
        // Any loop screen, or the final screen, restarts the loop phase at step 20, matching
        // shownLoops_ = 0 above.
        if (was >= 21) step_ = 20;
    }
    // A constant function has no loops to step back through: the loop phase and the circuit both
    // lead back to the filled map.
    if ((loops_.noPrime() || loops_.firstIsWholeMap()) && step_ >= 20) step_ = 19;
    // This runs after the constant-function check, so a constant function at step 27 goes to 19
    // without touching circuitStep_.
    if (step_ == 27) {
        --circuitStep_;
        // Stepping back past the first circuit step returns to the start of the loop phase.
        if (circuitStep_ <= 0) step_ = 20;
    }
    if (step_ < 19) tableShown_ = 1;
    if (step_ <= 1) previousEnabled_ = false;
    writeCaption();
    updateBmp();
}

KMapFrame KMapTutor::updateBmp() {
    // The loops follow the values whenever they change (recompute), so a redraw finds them current.
    KMapFrame f;
    f.step = step_;
    f.table = tableShown_ == 1;
    f.mapFrame = step_ >= 2 && step_ <= 26;
    if (step_ >= 3 && step_ <= 18) {
        // Step 3 writes one value and draws the arrow from row 0; step 18 writes all 16.
        f.valuesShown = step_ - 2;
        f.arrowRow = step_ - 3;
    } else if (step_ >= 19 && step_ <= 26) {
        f.valuesShown = kRows;
    }
    // loopScreen may set step_ to 25. The next check then reads the new step, so the press that
    // ends the loop phase shows the final screen, while f.step keeps the earlier step.
    if (step_ >= 20 && step_ <= 24) loopScreen(f);
    if (step_ == 25 || step_ == 26) {
        f.finalScreen = true;
        // The case is decided here only when loopScreen did not already set it in this call.
        if (f.loopCase == KMapFrame::LoopCase::None)
            f.loopCase = loops_.noPrime()                          ? KMapFrame::LoopCase::NoPrime
                         : (wholeMap_ || loops_.firstIsWholeMap()) ? KMapFrame::LoopCase::WholeMap
                                                                   : KMapFrame::LoopCase::Loops;
        if (f.loopCase == KMapFrame::LoopCase::WholeMap) wholeMap_ = true;
        if (f.loopCase == KMapFrame::LoopCase::Loops) f.shownLoops = loopCount();
    }
    if (step_ == 27) {
        f.circuit = true;
        // Keeps the drawn circuit step within 0..m + 2 even though circuitStep_ starts at -1 after
        // step 26.
        f.circuitStep = std::clamp(circuitStep_, 0, loopCount() + 2);
    }
    frame_ = f;
    return f;
}

void KMapTutor::loopScreen(KMapFrame& f) {
    if (loops_.noPrime()) {
        f.loopCase = KMapFrame::LoopCase::NoPrime;
        f.messages = {"There are NO logic high values", "the output function is therefore",
                      "always a logic zero, (grounded)"};
        if (advance_) step_ = 25;
    } else if (loops_.firstIsWholeMap() || wholeMap_) {
        // The latch keeps the whole-map outcome for later frames until recompute clears it.
        wholeMap_ = true;
        f.loopCase = KMapFrame::LoopCase::WholeMap;
        f.messages = {"There are logic high values in ", "ALL K-Map positions.",
                      "The output function is therefore", "always a logic high,", "(connected to 5V)."};
        if (advance_) step_ = 25;
    } else {
        f.loopCase = KMapFrame::LoopCase::Loops;
        int& k = shownLoops_;
        const int step = step_;
        // The loops run in one size order, so k walks through them and each step shows the loops
        // of its own size before moving on.
        const bool nextFits = k < loopCount() && step >= 21 &&
                              loops_.loops[static_cast<std::size_t>(k)].size() == sizeOfStep(step);
        // True when a loop of this size was already shown; it chooses the "NO more" wording over
        // "NOT a block".
        const bool lastFits =
            k > 0 && step >= 21 && loops_.loops[static_cast<std::size_t>(k - 1)].size() == sizeOfStep(step);
        if (step == 20) {
            f.messages = {"There are NOT 16 logic high ", "values."};
        } else if (nextFits) {
            // Only a "Next" adds the loop, so a repaint shows the same loop again without counting
            // it twice.
            if (advance_) ++k;
            if (step == 24)
                f.messages = {"There is an unlinked logic ", "high at this location."};
            else
                f.messages = {"There is a block of " + blockCount(step) + " unlinked ",
                              "logic high values at this location."};
            f.messages.push_back("The output function is therefore:");
            f.newLoop = k;
        } else if (step <= 23) {
            if (lastFits)
                f.messages = {"There are NO more " + blockCount(step) + " logic highs",
                              "in an unlinked blocked group."};
            else
                f.messages = {"There is NOT a block of " + blockCount(step) + " logic",
                              "highs, that are not already linked."};
            // One press both tells that no block of this size is left and moves to the next size,
            // handled on the following press.
            if (advance_) ++step_;
        } else {
            if (!lastFits)
                f.messages = {"There are NO unlinked logic highs", "left in the K-Map."};
            else
                f.messages = {"There are NO more unliked logic", "highs left in the K-Map."};
            if (advance_) step_ = 25;
        }
        f.shownLoops = k;
    }
    // Cleared so that a later repaint cannot move the step or the loop count again.
    advance_ = false;
}

}  // namespace mirabex

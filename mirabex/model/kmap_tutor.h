#pragma once
// The Karnaugh map tutor's demonstration as a step machine: the truth table, the map filled row by
// row, the loop phase (blocks of 16, 8, 4, 2 and single cells, one loop or one message a "Next"),
// the final function and the AND/OR circuit built up gate by gate. The window calls NextScreen and
// PrevScreen from the hint window's buttons, shows caption() in it and draws the frame updateBmp()
// returns.

#include "mirabex/model/kmap_loops.h"
#include "mirabex/model/tutor_values.h"

#include <string>
#include <vector>

namespace mirabex {

inline constexpr int kKMapLastStep = 27;
// The hint window's first text, before the table is finished.
inline constexpr const char* kFirstHintText =
    "Now that a Truth Table has been obtained, a Karnaugh Map must now be Drawn.";

// What one redraw shows (the loop screen may have moved the step on while making it).
struct KMapFrame {
    enum class LoopCase { None, NoPrime, WholeMap, Loops };

    int step = 0;           // the step the picture was drawn for
    bool table = true;      // the truth table beside the map
    bool mapFrame = false;  // the map's grid and headings
    int valuesShown = 0;    // rows 0..valuesShown-1 written into the map
    int arrowRow = -1;      // the row an arrow runs from into its cell (-1: none)
    LoopCase loopCase = LoopCase::None;
    std::vector<std::string> messages;  // the loop screen's lines (at 2H, 3H, 5H; five lines for the
                                        // whole map at 2H..6H)
    int shownLoops = 0;                 // loops drawn and listed in the function
    int newLoop = 0;                    // 1-based index of the loop explained as new (0: none)
    bool finalScreen = false;           // every loop and the whole function
    bool circuit = false;
    int circuitStep = 0;  // clamped to 0..m + 2
};

class KMapTutor {
public:
    // entryMode: the table is typed first (step 0); otherwise the demonstration starts at step 1.
    KMapTutor(const TutorValues& values, bool random, bool entryMode);

    const TutorValues& values() const { return values_; }
    const KMapLoops& loops() const { return loops_; }
    int loopCount() const { return static_cast<int>(loops_.loops.size()); }
    bool random() const { return random_; }
    int step() const { return step_; }
    int circuitStep() const { return circuitStep_; }
    int tableShown() const { return tableShown_; }
    int shownLoops() const { return shownLoops_; }
    bool wholeMap() const { return wholeMap_; }
    bool advance() const { return advance_; }
    bool entering() const { return step_ == 0 && tableShown_ == 1; }
    bool nextEnabled() const { return nextEnabled_; }
    bool previousEnabled() const { return previousEnabled_; }
    // The hint text as last written by ShowHCaption.
    const std::string& caption() const { return caption_; }

    TableEntry& entry() { return entry_; }
    const TableEntry& entry() const { return entry_; }
    // Entry keys and clicks; ignored once the step is above 0 or the table is no longer shown.
    bool typeChar(char c);
    bool keyUp();
    bool keyDown();
    bool click(int y, int lineHeight);

    // "&Finished Truth Table": step 1, the loops computed, the caption written.
    void finishTable();
    // A file's values (or any new values): the loops follow them; a demonstration past the map
    // goes back to the filled map so that the loop phase is redone for the new values.
    void setValues(const TutorValues& values);

    void NextScreen();
    void PrevScreen();
    // The caption of the current step (ShowHCaption).
    std::string ShowHCaption() const;
    // Redraw: the loop screen's messages and the state it moves on, kept as frame() for repaints.
    KMapFrame updateBmp();
    const KMapFrame& frame() const { return frame_; }

private:
    void recompute();
    void writeCaption();
    void loopScreen(KMapFrame& f);

    TutorValues values_;
    KMapLoops loops_;
    TableEntry entry_;
    bool random_ = false;
    int step_ = 0;
    int circuitStep_ = 0;
    int tableShown_ = 1;
    bool advance_ = false;
    int shownLoops_ = 0;
    bool wholeMap_ = false;
    bool nextEnabled_ = true;
    bool previousEnabled_ = false;
    std::string caption_ = kFirstHintText;
    KMapFrame frame_;
};

// The four circuit-step texts shared with the Quine-McCluskey tutor (m: number of terms).
std::string circuitCaption(int circuitStep, int m);

}  // namespace mirabex

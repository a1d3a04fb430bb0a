/*
 * Turns mouse points into grid-snapped loop rectangles, turns each rectangle's edges into a
 * four-character code, solves the map with pelicor::solveKMap and judges the student's codes
 * against that solution. SolveMapQuiz keeps the placed loops, a 1-based selection, the score and
 * the checked flag. press, drag and release build a loop, and selectAt and deleteSelected edit the
 * list. check() judges the loops and sets checked_, after which press, selectAt and deleteSelected
 * do nothing until nextQuestion or startSet clears the question.
 */
#include "mirabex/model/quiz.h"

#include "pelicor/core/kmap_solver.h"

#include <algorithm>
#include <cmath>

namespace mirabex {

namespace {

// Round as the placement rule was written: halves go to the even neighbour.
int roundHalfEven(double v) {
    // std::nearbyint follows the current rounding mode, which by default is round-to-nearest-even,
    // so 0.5 becomes 0 and 1.5 becomes 2.
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace

int snapX(int x) {
    // Example: x = 120 gives 27/48 = 0.5625, which rounds to 1, so the result is 141; x = 117
    // gives exactly 0.5, which rounds to 0, so the result is 93.
    return roundHalfEven((x - kQuizLeft) / static_cast<double>(kQuizCellWidth)) * kQuizCellWidth + kQuizLeft;
}

int snapY(int y) {
    return roundHalfEven((y - kQuizTop) / static_cast<double>(kQuizCellHeight)) * kQuizCellHeight + kQuizTop;
}

// Only the listed pairs of grid lines have a code: one cell, two neighbouring cells, or all four
// (93..285). The 45 and 333 lines lie one cell past either edge, so 45..141 and 237..333 both give
// "-0". Any other span, such as three cells, gives "EE".
std::string columnCode(int left, int right) {
    if (left == 45 && right == 141) return "-0";
    if (left == 93 && right == 141) return "00";
    if (left == 93 && right == 189) return "0-";
    if (left == 93 && right == 285) return "--";
    if (left == 141 && right == 189) return "01";
    if (left == 141 && right == 237) return "-1";
    if (left == 189 && right == 237) return "11";
    if (left == 189 && right == 285) return "1-";
    if (left == 237 && right == 285) return "10";
    if (left == 237 && right == 333) return "-0";
    return "EE";
}

// Same scheme vertically with 38-pixel rows: 104 is one row above the grid and 332 one row below.
// So the wrapped-only row 104..142 reads "10", and 294..332 reads "00".
std::string rowCode(int top, int bottom) {
    if (top == 104 && bottom == 142) return "10";
    if (top == 104 && bottom == 180) return "-0";
    if (top == 142 && bottom == 180) return "00";
    if (top == 142 && bottom == 218) return "0-";
    if (top == 142 && bottom == 294) return "--";
    if (top == 180 && bottom == 218) return "01";
    if (top == 180 && bottom == 256) return "-1";
    if (top == 218 && bottom == 256) return "11";
    if (top == 218 && bottom == 294) return "1-";
    if (top == 256 && bottom == 294) return "10";
    if (top == 256 && bottom == 332) return "-0";
    if (top == 294 && bottom == 332) return "00";
    return "EE";
}

std::string loopCode(const LoopRect& loop) {
    // An "EE" from either half leaves an 'E' in the code, which presentVariables and codeCovers
    // both test for.
    return rowCode(loop.top, loop.bottom) + columnCode(loop.left, loop.right);
}

std::string errorLoopLine(int placement) {
    return "Loop " + std::to_string(placement) + " is in Error - Only link 2^n size.";
}

int presentVariables(const std::string& code) {
    // 8 is larger than any real count (at most 4), so an error loop can never be matched against a
    // solution loop in judgeLoops. Example: "01-1" gives 3.
    if (code.find('E') != std::string::npos) return 8;
    return static_cast<int>(
        std::count_if(code.begin(), code.end(), [](char c) { return c == '0' || c == '1'; }));
}

bool codeCovers(const std::string& code, int row) {
    if (code.size() != 4 || code.find('E') != std::string::npos) return false;
    for (int v = 1; v <= 4; ++v) {
        const char c = code[static_cast<std::size_t>(v - 1)];
        // Character v-1 must equal variableBit(v, row) unless it is '-', which matches either bit.
        if (c != '-' && c - '0' != variableBit(v, row)) return false;
    }
    return true;
}

QuizSolution solveQuiz(const TutorValues& values) {
    std::string codes;
    // Any value that is neither kLow nor kHigh is passed to the solver as 'X'.
    for (const auto v : values) codes += v == kLow ? '0' : v == kHigh ? '1' : 'X';
    const pelicor::KMapSolution s = pelicor::solveKMap(codes, 4);
    QuizSolution out;
    for (const auto& p : s.primes) {
        Term t;
        t.codes = p.literals;
        out.primes.push_back(t);
        // The whole-map solution keeps its one loop: it is judged like any other.
        if (p.selected) out.loops.push_back(t);
    }
    out.loopCount = static_cast<int>(out.loops.size());
    // Each loop adds 4 - size(), the same measure judgeLoops compares with presentVariables.
    for (const Term& t : out.loops) out.literalCount += 4 - t.size();
    return out;
}

Judgement judgeLoops(const TutorValues& values, const std::vector<std::string>& codes) {
    Judgement j;
    j.solution = solveQuiz(values);
    // Error loops, as the function lists the loops: the most recently placed first.
    for (std::size_t i = codes.size(); i-- > 0;) {
        if (codes[i].find('E') == std::string::npos) continue;
        j.lines.push_back(errorLoopLine(static_cast<int>(i) + 1));
        j.coverCorrect = false;
    }
    bool covered = true;
    // The scan stops at the first failing row. A row fails if it is high and no code covers it, or
    // low and some code covers it; other values accept either.
    for (int r = 0; r < kRows && covered; ++r) {
        const bool any =
            std::any_of(codes.begin(), codes.end(), [r](const std::string& c) { return codeCovers(c, r); });
        const std::uint8_t v = values[static_cast<std::size_t>(r)];
        if ((v == kHigh && !any) || (v == kLow && any)) covered = false;
    }
    if (!covered) {
        j.lines.push_back(kCoverWrong);
        j.coverCorrect = false;
    }
    // Every student loop must find a loop of the solution with as many variables; all loops take
    // part, however many were placed.
    std::vector<bool> matched(codes.size(), false);
    // A greedy pairing: each solution loop claims the first unclaimed student code with the same
    // variable count. Example: solution counts 2 and 3 against student counts 2, 2 and 3 leave the
    // second 2 unclaimed, so the loops are judged not minimal.
    for (const Term& loop : j.solution.loops) {
        const int present = 4 - loop.size();
        for (std::size_t i = 0; i < codes.size(); ++i)
            if (!matched[i] && presentVariables(codes[i]) == present) {
                matched[i] = true;
                break;
            }
    }
    if (std::find(matched.begin(), matched.end(), false) != matched.end()) {
        j.lines.push_back(kNotMinimal);
        j.minimal = false;
    }
    return j;
}

std::string quizHintText(int step) {
    // Steps 1 to 5 have their own texts; any other value, including 6, gets the last one. '\r'
    // separates lines.
    switch (step) {
        case 1:
            return "Minimise the given Karnaugh Map, utilising the \"Don't Cares\" as necessary.\r\rSelect "
                   "the "
                   "\"LOOP\" button to begin \rplacing loops.";
        case 2:
            return "Activate the \"SELECT\" button to select placed loops. \r\rThe selected loop can be "
                   "deleted by "
                   "the \"DEL\" button.";
        case 3:
            return "Once the loops have been located at the user desired positions, the program can check "
                   "for "
                   "the users accuracy in the minimisation.";
        case 4:
            return "Select the \"CHECK QUESTION\" button, on the bottom tool bar, to get the program to "
                   "automatically solve the Karnaugh Map, and compare this solution to the users entered "
                   "solution.";
        case 5:
            return "NOTE: The user entered Karnaugh Map may be slightly different to the programs generated "
                   "solution. \rThis is expected, and the reason for words \"ONE POSSIBLE SOLUTION\".";
        default:
            return "Choose the \"NEXT QUESTION\" to get another question.\rChoose the \"FINISH QUESTIONS\" "
                   "to end "
                   "the testing.";
    }
}

TestModeEntry testModeValues(const std::string& text) {
    std::string kept;
    // Spaces are dropped so that grouped input such as four blocks of four still counts as 16
    // values.
    for (const char c : text)
        if (c != ' ') kept += c;
    TestModeEntry e;
    TutorValues v{};
    if (!valuesFromCodes(kept, v)) {
        // The message repeats the text as typed, spaces included, and values stays empty.
        e.message = "There must be 16 values in the Truth Table!\rZ = " + text;
        return e;
    }
    e.values = v;
    return e;
}

SolveMapQuiz::SolveMapQuiz(const TutorValues& values) : values_(values) {}

std::vector<std::string> SolveMapQuiz::loopCodes() const {
    std::vector<std::string> codes;
    for (const auto& l : loops_) codes.push_back(loopCode(l));
    return codes;
}

bool SolveMapQuiz::press(corvessa::Point p) {
    if (checked_ || tool_ != QuizTool::Loop) return false;
    // The accepted area starts a little outside the grid (x 91, y 139), and snapping pulls those
    // points onto the first grid lines.
    if (p.x < 91 || p.x >= 287 || p.y < 139 || p.y >= 294) return false;
    anchor_ = {snapX(p.x), snapY(p.y)};
    dragPoint_ = p;
    dragging_ = true;
    return true;
}

void SolveMapQuiz::drag(corvessa::Point p) {
    if (dragging_) dragPoint_ = p;
}

bool SolveMapQuiz::release(corvessa::Point p) {
    if (!dragging_) return false;
    dragging_ = false;
    int x1 = anchor_.x, y1 = anchor_.y;
    int x2 = snapX(p.x), y2 = snapY(p.y);
    // The shift happens only when both corners lie past the same edge, so a loop straddling an
    // edge is kept as drawn and coded with the 45/333 or 104/332 lines.
    if (x1 < 95 && x2 < 95) {
        x1 += kWrapAcross;
        x2 += kWrapAcross;
    }
    if (x1 >= 281 && x2 >= 281) {
        x1 -= kWrapAcross;
        x2 -= kWrapAcross;
    }
    if (y1 < 145 && y2 < 145) {
        y1 += kWrapDownPlacing;
        y2 += kWrapDownPlacing;
    }
    if (y1 >= 286 && y2 >= 286) {
        y1 -= kWrapDownPlacing;
        y2 -= kWrapDownPlacing;
    }
    // The limits are below one cell (48 by 38), so a single cell passes but a zero-width or
    // zero-height drag is dropped.
    if (std::abs(x2 - x1) < kMinLoopWidth || std::abs(y2 - y1) < kMinLoopHeight) return false;
    loops_.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
    checkEnabled_ = true;
    return true;
}

bool SolveMapQuiz::selectAt(corvessa::Point p) {
    if (checked_ || tool_ != QuizTool::Select || loops_.empty()) return false;
    const int n = static_cast<int>(loops_.size());
    const auto inside = [](const LoopRect& l, int x, int y) {
        return x > l.left && x < l.right && y > l.top && y < l.bottom;
    };
    for (int step = 1; step <= n; ++step) {
        // With selected_ 1-based, step 1 gives index selected_ % n, the loop after the current
        // one. Example: 3 loops with loop 2 selected try indices 2, 0, 1.
        const int index = (selected_ + step - 1) % n;  // 0-based, starting after the selected loop
        const LoopRect& l = loops_[static_cast<std::size_t>(index)];
        // The test is strict, so a point exactly on a loop's edge does not select it. Nine shifted
        // copies of the point are tried, covering wraps across, down, and both.
        for (const int dx : {0, kWrapAcross, -kWrapAcross})
            for (const int dy : {0, kWrapDown, -kWrapDown})
                if (inside(l, p.x + dx, p.y + dy)) {
                    selected_ = index + 1;
                    return true;
                }
    }
    return false;
}

bool SolveMapQuiz::deleteSelected() {
    if (selected_ <= 0 || checked_) return false;
    // Swap-and-pop: the last loop takes the deleted loop's place, so placement numbers in later
    // error lines change.
    loops_[static_cast<std::size_t>(selected_ - 1)] = loops_.back();
    loops_.pop_back();
    selected_ = 0;
    if (loops_.empty()) checkEnabled_ = false;
    return true;
}

void SolveMapQuiz::check() {
    if (!checkEnabled_ || checked_) return;
    ++checkedCount_;
    nextQuestionEnabled_ = true;
    checkEnabled_ = false;
    judgement_ = judgeLoops(values_, loopCodes());
    if (judgement_.correct()) ++correct_;
    checked_ = true;
    // checked_ is set after judging, so press, selectAt and deleteSelected all refuse until
    // clearQuestion runs.
    selected_ = 0;  // the map is frozen: nothing stays selected for DEL
}

void SolveMapQuiz::clearQuestion() {
    loops_.clear();
    selected_ = 0;
    checked_ = false;
    dragging_ = false;
    judgement_ = {};
}

void SolveMapQuiz::nextQuestion(const TutorValues& values) {
    values_ = values;
    ++question_;
    clearQuestion();
    nextQuestionEnabled_ = false;
    // Unlike startSet, check is enabled here before any loop is placed.
    checkEnabled_ = true;
}

void SolveMapQuiz::startSet(const TutorValues& values) {
    values_ = values;
    question_ = 1;
    correct_ = 0;
    checkedCount_ = 0;
    clearQuestion();
    nextQuestionEnabled_ = false;
    checkEnabled_ = false;
}

void SolveMapQuiz::hintNext() {
    // The step is clamped to 1..kQuizHintSteps.
    hintStep_ = std::min(kQuizHintSteps, hintStep_ + 1);
}

void SolveMapQuiz::hintPrevious() {
    hintStep_ = std::max(1, hintStep_ - 1);
}

}  // namespace mirabex

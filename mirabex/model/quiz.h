#pragma once
// The Karnaugh map quiz: a random map, the student's loops placed with the mouse and snapped to the
// grid, selected and deleted, the program's own solution (the map solver of the Boolean core, with
// its queue of equal choices), the judging of the loops, the score and the test mode.

#include "common/model/canvas.h"
#include "mirabex/model/kmap_loops.h"
#include "mirabex/model/tutor_values.h"

#include <optional>
#include <string>
#include <vector>

namespace mirabex {

// The map's grid in the window, pixels.
inline constexpr int kQuizLeft = 93;
inline constexpr int kQuizTop = 142;
inline constexpr int kQuizCellWidth = 48;
inline constexpr int kQuizCellHeight = 38;
inline constexpr int kQuizRight = kQuizLeft + 4 * kQuizCellWidth;   // 285
inline constexpr int kQuizBottom = kQuizTop + 4 * kQuizCellHeight;  // 294
// How far a loop is shifted to show it wrapped round the map.
inline constexpr int kWrapAcross = 193;
inline constexpr int kWrapDownPlacing = 150;
inline constexpr int kWrapDown = 151;
inline constexpr int kMinLoopWidth = 41;
inline constexpr int kMinLoopHeight = 31;

// A placed loop: left <= right, top <= bottom, on grid lines.
struct LoopRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const LoopRect&, const LoopRect&) = default;
};

// The pair codes of a loop's edges: "00", "01", "11", "10", "0-", "1-", "-0", "-1", "--" or "EE".
std::string columnCode(int left, int right);
std::string rowCode(int top, int bottom);
// The loop's code over D, C, B, A: the row code then the column code.
std::string loopCode(const LoopRect& loop);

inline constexpr const char* kCoverWrong = "The loops do NOT cover the required logic.";
inline constexpr const char* kNotMinimal = "The loops are NOT in the most minimised form.";
inline constexpr const char* kCorrectText = "Correct!";
inline constexpr const char* kIncorrectText = "InCorrect!";
std::string errorLoopLine(int placement);

// The program's solution: prime implicants as the tutor makes them, the essential ones, then the
// cover completed greedily with every equal choice queued and tried; the fewest loops, then the
// fewest variables, the first found among equals. Its loops in prime-list order.
struct QuizSolution {
    std::vector<Term> primes;
    std::vector<Term> loops;
    int loopCount = 0;
    int literalCount = 0;
    bool noPrime() const { return primes.empty(); }
    bool wholeMap() const { return primes.size() == 1 && primes.front().size() == 4; }
};
QuizSolution solveQuiz(const TutorValues& values);

// The judgement of the student's loops, given as codes in placement order.
struct Judgement {
    std::vector<std::string> lines;  // the text area's lines, in order
    bool coverCorrect = true;
    bool minimal = true;
    bool correct() const { return coverCorrect && minimal; }
    QuizSolution solution;
};
Judgement judgeLoops(const TutorValues& values, const std::vector<std::string>& codes);

// A code's present variables; an error loop counts as 8.
int presentVariables(const std::string& code);
bool codeCovers(const std::string& code, int row);

// The six instruction texts of the hint window.
std::string quizHintText(int step);
inline constexpr int kQuizHintSteps = 6;

// Test mode: the marker file that enables it, the input box and its answer.
inline constexpr const char* kTestModeFile = "507293.dat";
inline constexpr const char* kTestModeTitle = "Enter Truth Table:";
inline constexpr const char* kTestModePrompt = "Z = ";
inline constexpr const char* kTestModeDefault = "0X85 0XD0 63A7 4ZJ8";
struct TestModeEntry {
    std::optional<TutorValues> values;
    std::string message;  // the box text when the count is wrong
};
TestModeEntry testModeValues(const std::string& text);

enum class QuizTool { Select = 1, Loop = 2 };

class SolveMapQuiz {
public:
    explicit SolveMapQuiz(const TutorValues& values);

    const TutorValues& values() const { return values_; }
    const std::vector<LoopRect>& loops() const { return loops_; }
    int selectedLoop() const { return selected_; }  // 1-based, 0 = none
    QuizTool tool() const { return tool_; }
    void setTool(QuizTool tool) { tool_ = tool; }
    int question() const { return question_; }
    int correctCount() const { return correct_; }
    int checkedCount() const { return checkedCount_; }
    bool checked() const { return checked_; }
    const Judgement& judgement() const { return judgement_; }
    bool checkEnabled() const { return checkEnabled_; }
    bool nextQuestionEnabled() const { return nextQuestionEnabled_; }
    bool deleteEnabled() const { return selected_ > 0; }
    std::string questionLabel() const { return "Question " + std::to_string(question_); }
    std::string scoreLabel() const {
        return "Correct " + std::to_string(correct_) + " of " + std::to_string(checkedCount_);
    }
    // The codes of the loops in placement order.
    std::vector<std::string> loopCodes() const;

    // LOOP tool: a press on the map starts a loop at the nearest grid corner; the drag shows it;
    // the release snaps the other corner, wraps a loop lying wholly past an edge back over the map
    // and keeps it when it is big enough. Ignored once checked.
    bool press(corvessa::Point p);
    void drag(corvessa::Point p);
    bool release(corvessa::Point p);
    bool dragging() const { return dragging_; }
    corvessa::Point anchor() const { return anchor_; }
    corvessa::Point dragPoint() const { return dragPoint_; }

    // SELECT tool: the next loop (after the selected one, wrapping round) containing the point or
    // one of its wrapped copies.
    bool selectAt(corvessa::Point p);
    // DEL: the selected loop is replaced by the last one.
    bool deleteSelected();

    // "Check Question".
    void check();
    // "Next Question" with the next question's values.
    void nextQuestion(const TutorValues& values);
    // The test mode's table, over the current question.
    void setValues(const TutorValues& values) { values_ = values; }
    // A new set of questions (a worksheet's): question 1 again, the score cleared.
    void startSet(const TutorValues& values);

    int hintStep() const { return hintStep_; }
    void hintNext();
    void hintPrevious();

private:
    void clearQuestion();

    TutorValues values_;
    std::vector<LoopRect> loops_;
    int selected_ = 0;
    QuizTool tool_ = QuizTool::Select;
    int question_ = 1;
    int correct_ = 0;
    int checkedCount_ = 0;
    bool checked_ = false;
    bool checkEnabled_ = false;
    bool nextQuestionEnabled_ = false;
    Judgement judgement_;
    bool dragging_ = false;
    corvessa::Point anchor_;
    corvessa::Point dragPoint_;
    int hintStep_ = 1;
};

// The grid line nearest to a coordinate.
int snapX(int x);
int snapY(int y);

}  // namespace mirabex

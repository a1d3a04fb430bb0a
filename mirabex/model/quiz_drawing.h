#pragma once
// The quiz's picture: the map with its headings and values, the student's loops (wrapped round the
// edges), the rubber band of a loop being drawn, and after a check the student's function, the
// program's solution on a second map and the verdict. The worksheet draws its maps the same way.

#include "common/model/canvas.h"
#include "mirabex/model/quiz.h"

#include <vector>

namespace mirabex {

// W and H of the quiz: the width and the height plus 1 of "H" in 16-point bold Times New Roman.
struct QuizUnits {
    int W = 10;
    int H = 22;
};
QuizUnits quizUnits(corvessa::Canvas& canvas);

// Where the solution's map lies: the student's map shifted this far right.
inline constexpr int kSolutionShift = 320;

// The map at the window's place shifted by (dx, dy): grid, headings and values.
void drawQuizMap(corvessa::Canvas& canvas, const TutorValues& values, int dx = 0, int dy = 0);
// The map's rectangle (the loops' clip) shifted by (dx, dy).
corvessa::Rect quizMapRect(int dx = 0, int dy = 0);
// A loop's ellipses: the loop and its copies shifted round the map, clipped to it.
void drawQuizLoop(corvessa::Canvas& canvas, const LoopRect& loop, const corvessa::Pen& pen, int dx = 0,
                  int dy = 0);
// The rectangle of a term as a loop on the map (a wrapping term reaches past the edge).
LoopRect termRect(const Term& term);
// A sum of products written on one line from x, with overbars; returns the x after it.
int drawProducts(corvessa::Canvas& canvas, corvessa::Point at, const std::vector<Term>& terms);

// The verdict's picture (index 0 correct, 1 incorrect), 40 pixels square at (x, y).
void drawVerdictPicture(corvessa::Canvas& canvas, int x, int y, bool correct);

// The whole quiz picture over a client area of width by height.
void paintQuiz(corvessa::Canvas& canvas, const SolveMapQuiz& quiz, int width, int height);

}  // namespace mirabex

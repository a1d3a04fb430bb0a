#pragma once
// Worksheets for a class: N four-input Karnaugh map exercises made as the quiz makes its questions,
// from a seed, printed with room for the loops and the answer, then an answer key with each map's
// loops and sum of products as the quiz's solver finds them. The same seed gives the same sheet.

#include "common/model/canvas.h"
#include "mirabex/model/quiz.h"

#include <cstdint>
#include <vector>

namespace mirabex {

inline constexpr int kMaxWorksheetExercises = 200;

struct WorksheetExercise {
    TutorValues values{};
    QuizSolution solution;
};

struct Worksheet {
    std::uint64_t seed = 0;
    std::vector<WorksheetExercise> exercises;
};

// The exercises of a seed: question after question from one generator seeded once.
std::vector<TutorValues> worksheetValues(int count, std::uint64_t seed);
Worksheet makeWorksheet(int count, std::uint64_t seed);

// Pages: A4 at 96 dots per inch, six exercises a page, the answer key on pages of its own.
inline constexpr int kWorksheetPageWidth = 794;
inline constexpr int kWorksheetPageHeight = 1123;
inline constexpr int kWorksheetPerPage = 6;
int worksheetExercisePages(const Worksheet& sheet);
int worksheetPageCount(const Worksheet& sheet);
void paintWorksheetPage(corvessa::Canvas& canvas, const Worksheet& sheet, int page);

}  // namespace mirabex

/*
 * Builds printable Karnaugh map worksheets and paints them page by page. makeWorksheet draws each
 * exercise's table from one seeded generator and stores it with solveQuiz's answer, so the same
 * count and seed give the same sheet. paintWorksheetPage paints any page index: the first
 * worksheetExercisePages pages show blank maps with answer lines, and the same number of pages
 * after them repeat those exercises as the answer key, with the solution's loops and sum of
 * products. Each page has a header and up to kWorksheetPerPage exercises in a two-column grid of
 * slots.
 */
#include "mirabex/model/worksheet.h"

#include "common/model/random_source.h"
#include "mirabex/model/quiz_drawing.h"
#include "mirabex/model/tutor_drawing.h"

#include <algorithm>

namespace mirabex {

using namespace corvessa;

namespace {

// kMargin is the blank border on every side of the page; kHeaderHeight is the band above the first
// row of slots.
constexpr int kMargin = 48;
constexpr int kHeaderHeight = 96;

// The top-left corner of exercise slot s (0..5) on a page.
Point slotOrigin(int slot) {
    // Two columns and three rows of slots fill the page inside the margins and below the header.
    // Example: cellWidth = (794 - 96) / 2 = 349 and cellHeight = (1123 - 96 - 96) / 3 = 310, so
    // slot 3 (column 1, row 1) starts at {397, 454}.
    const int cellWidth = (kWorksheetPageWidth - 2 * kMargin) / 2;
    const int cellHeight = (kWorksheetPageHeight - 2 * kMargin - kHeaderHeight) / 3;
    return {kMargin + (slot % 2) * cellWidth, kMargin + kHeaderHeight + (slot / 2) * cellHeight};
}

// Shifts that put the quiz's map (labels included) into a slot.
Point mapShift(Point origin) {
    // The quiz map is drawn at the quiz's own coordinates, so this offset is added to them: the
    // quiz point (kQuizLeft - 52, kQuizTop - 42) lands 64 right of and 40 below the slot's corner.
    return {origin.x + 64 - (kQuizLeft - 52), origin.y + 40 - (kQuizTop - 42)};
}

void drawHeader(Canvas& canvas, const Worksheet& sheet, int page, bool key) {
    canvas.setFont(tutorFont(20, colors::Navy));
    canvas.text({kMargin, kMargin}, key ? "Karnaugh Map Worksheet - Answer Key" : "Karnaugh Map Worksheet");
    canvas.setFont(tutorFont(11, colors::Black, false));
    // page is 0-based, so it is shown plus one, and the total counts the answer key pages too.
    const std::string line = "Seed " + std::to_string(sheet.seed) + "    " +
                             std::to_string(sheet.exercises.size()) + " exercises    Page " +
                             std::to_string(page + 1) + " of " + std::to_string(worksheetPageCount(sheet));
    canvas.text({kMargin, kMargin + 34}, line);
    // The name line and the instructions go only on exercise pages, not on the key.
    if (!key) {
        canvas.text({kMargin, kMargin + 58},
                    "Name: ______________________     Loop the 1s (X is a don't care) and write the "
                    "minimal sum of products.");
    }
    // The rule sits 12 above the bottom of the header band, so it never touches slot 0's title.
    canvas.setPen({colors::Navy, 1, PenStyle::Solid});
    canvas.moveLine(kMargin, kMargin + kHeaderHeight - 12, kWorksheetPageWidth - kMargin,
                    kMargin + kHeaderHeight - 12);
}

// number is the exercise's 1-based place in the whole sheet; slot is its 0..5 position on this
// page.
void drawExercise(Canvas& canvas, const WorksheetExercise& e, int number, int slot, bool key) {
    const Point o = slotOrigin(slot);
    canvas.setFont(tutorFont(13, colors::Black));
    canvas.text({o.x, o.y}, "Exercise " + std::to_string(number));
    const Point s = mapShift(o);
    drawQuizMap(canvas, e.values, s.x, s.y);
    // The answer lines start 22 below the bottom of the map, measured in the same shifted
    // coordinates as the map.
    const int below = kQuizBottom + s.y + 22;
    canvas.setFont(tutorFont(14, colors::Navy));
    // Exercise pages get "Z =" and two blank rules and stop here, so no loop or answer is drawn.
    if (!key) {
        canvas.text({o.x + 12, below}, "Z =");
        canvas.setPen({colors::Gray, 1, PenStyle::Solid});
        canvas.moveLine(o.x + 50, below + 22, o.x + 330, below + 22);
        canvas.moveLine(o.x + 12, below + 56, o.x + 330, below + 56);
        return;
    }
    // The key draws each solution loop on the map with the same shift, so the loops line up with
    // the cells.
    for (const Term& t : e.solution.loops)
        drawQuizLoop(canvas, termRect(t), {colors::Maroon, 2, PenStyle::Solid}, s.x, s.y);
    canvas.text({o.x + 12, below}, "Z =");
    const int x = o.x + 12 + canvas.textWidth("Z = ");
    // An empty solution is written as Z = 0.
    if (e.solution.loops.empty()) {
        canvas.text({x, below}, "0");
        return;
    }
    // Long sums wrap after three terms a line.
    std::vector<Term> line;
    int y = below;
    // Terms are flushed three at a time, and the remainder at the last term. Example: with four
    // loops, i = 2 draws the first three and " +", then i = 3 draws the fourth 28 lower, with no "
    // +".
    for (std::size_t i = 0; i < e.solution.loops.size(); ++i) {
        line.push_back(e.solution.loops[i]);
        if (line.size() == 3 || i + 1 == e.solution.loops.size()) {
            const int end = drawProducts(canvas, {x, y}, line);
            // drawProducts returns the x where its text ended, so " +" follows the last term of a
            // line only when more terms come.
            if (i + 1 < e.solution.loops.size()) canvas.text({end, y}, " +");
            line.clear();
            y += 28;
        }
    }
}

}  // namespace

// One RandomSource serves every question, so exercise i depends on the seed and on all the draws
// before it; a count of 0 or less gives an empty list.
std::vector<TutorValues> worksheetValues(int count, std::uint64_t seed) {
    RandomSource random(seed);
    std::vector<TutorValues> out;
    for (int i = 0; i < count; ++i) out.push_back(randomQuizValues(random));
    return out;
}

Worksheet makeWorksheet(int count, std::uint64_t seed) {
    Worksheet sheet;
    sheet.seed = seed;
    // The count is clamped to 0..kMaxWorksheetExercises, so a negative count makes an empty sheet.
    // The seed is kept for the header.
    for (const auto& v : worksheetValues(std::clamp(count, 0, kMaxWorksheetExercises), seed))
        sheet.exercises.push_back({v, solveQuiz(v)});
    return sheet;
}

int worksheetExercisePages(const Worksheet& sheet) {
    const int n = static_cast<int>(sheet.exercises.size());
    // Rounds up, with at least one page. Example: 13 exercises give (13 + 5) / 6 = 3 pages, and 0
    // exercises still give one page.
    return std::max(1, (n + kWorksheetPerPage - 1) / kWorksheetPerPage);
}

int worksheetPageCount(const Worksheet& sheet) {
    // Each exercise page has one key page, so the total is always even and at least 2.
    return 2 * worksheetExercisePages(sheet);
}

void paintWorksheetPage(Canvas& canvas, const Worksheet& sheet, int page) {
    // The page is filled white first, so nothing the canvas held before shows through.
    canvas.fillRect({0, 0, kWorksheetPageWidth, kWorksheetPageHeight}, colors::White);
    const int exercisePages = worksheetExercisePages(sheet);
    const bool key = page >= exercisePages;
    drawHeader(canvas, sheet, page, key);
    // Key pages map back to the same exercises. Example: with 13 exercises and 3 exercise pages,
    // page 4 is a key page starting at (4 - 3) * 6 = 6, which holds exercises 7 to 12.
    const int first = (key ? page - exercisePages : page) * kWorksheetPerPage;
    for (int slot = 0; slot < kWorksheetPerPage; ++slot) {
        const int i = first + slot;
        // The last page may be partly filled; the loop stops at the first slot with no exercise.
        if (i >= static_cast<int>(sheet.exercises.size())) break;
        drawExercise(canvas, sheet.exercises[static_cast<std::size_t>(i)], i + 1, slot, key);
    }
}

}  // namespace mirabex

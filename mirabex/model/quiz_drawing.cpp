/*
 * Paints the map quiz. paintQuiz fills the background and draws the student's map and loops, plus
 * the rubber band while a loop is being dragged. After a check it adds the student's function, a
 * second map shifted right by kSolutionShift with the solution's loops and function, and the
 * verdict. drawQuizMap places row r's value through kGray, so the cells follow the Gray-ordered
 * headings. termRect turns a term's codes into a loop rectangle, and drawQuizLoop redraws a loop
 * that reaches past an edge, shifted in from the opposite side and clipped to the map. Pens,
 * brushes and fonts stay as each helper last set them; only quizUnits restores its font.
 */
#include "mirabex/model/quiz_drawing.h"

#include "mirabex/model/tutor_drawing.h"

#include <cmath>

namespace mirabex {

using namespace corvessa;

namespace {

// Pairs in map order, so neighbouring positions differ in one bit.
const char* const kPairCodes[4] = {"00", "01", "11", "10"};
// Position of a two-bit pair value in that order: value 2 (10) goes to position 3, and value 3
// (11) to position 2.
constexpr int kGray[4] = {0, 1, 3, 2};

// The list of a function, one loop a line at y = (1.1k + 11.5)H: the student's (letters at
// 2(c + 4)W) or the solution's ("Z   =" and " +" before the letters).
void drawUserFunction(Canvas& canvas, const QuizUnits& u, const std::vector<std::string>& codes) {
    const char* letters = "DCBA";
    canvas.setFont(tutorFont(16, colors::Navy));
    int k = 0;
    // Walks the codes from last to first, so the last code is on the top line. Lines are 1.1H
    // apart starting at 12.6H, e.g. y = 277 and 301 for H = 22.
    for (std::size_t i = codes.size(); i-- > 0;) {
        ++k;
        const int y = static_cast<int>(std::lround((1.1 * k + 11.5) * u.H));
        canvas.text({k == 1 ? 6 * u.W : 8 * u.W, y}, k == 1 ? "Z  =" : "+");
        const std::string& code = codes[i];
        // An error loop still takes its line and prefix; the font goes back to navy for the next
        // line.
        if (code.find('E') != std::string::npos) {
            canvas.setFont(tutorFont(16, colors::Red));
            canvas.text({10 * u.W, y}, "(Error Loop)");
            canvas.setFont(tutorFont(16, colors::Navy));
            continue;
        }
        int c = 0;
        // Positions 0..3 are D, C, B, A, and each code needs all four. '-' skips a letter, '0'
        // overbars it, and the letters shown pack from 10W in steps of 2W.
        for (int v = 0; v < 4; ++v) {
            if (code[static_cast<std::size_t>(v)] == '-') continue;
            ++c;
            drawLetter(canvas, {2 * (c + 4) * u.W, y}, letters[v], code[static_cast<std::size_t>(v)] == '0',
                       14);
        }
        // A code of only '-' restricts nothing and reads as 1.
        if (c == 0) canvas.text({10 * u.W, y}, "1");
    }
}

void drawSolutionFunction(Canvas& canvas, const QuizUnits& u, const QuizSolution& s) {
    const char* letters = "DCBA";
    const int dx = kSolutionShift;
    canvas.setFont(tutorFont(16, colors::Navy));
    // Equal to the first loop line: (1.1 + 11.5)H.
    const int firstY = static_cast<int>(std::lround(12.6 * u.H));
    if (s.loops.empty()) {
        canvas.text({6 * u.W + dx, firstY}, "Z   =   0");
        return;
    }
    if (s.wholeMap()) {
        canvas.text({6 * u.W + dx, firstY}, "Z   =   1");
        return;
    }
    // Solution loops go in their stored order, with prefixes one W left of the student's.
    for (std::size_t t = 0; t < s.loops.size(); ++t) {
        const int k = static_cast<int>(t) + 1;
        const int y = static_cast<int>(std::lround((1.1 * k + 11.5) * u.H));
        canvas.text({(k == 1 ? 5 * u.W : 7 * u.W) + dx, y}, k == 1 ? "Z   =" : " +");
        int c = 0;
        for (int v = 0; v < 4; ++v) {
            const int code = s.loops[t].codes[static_cast<std::size_t>(v)];
            if (code == kAbsent) continue;
            ++c;
            drawLetter(canvas, {2 * (c + 4) * u.W + dx, y}, letters[v], code == 0, 14);
        }
        if (c == 0) canvas.text({10 * u.W + dx, y}, "1");
    }
}

}  // namespace

QuizUnits quizUnits(Canvas& canvas) {
    const Font saved = canvas.font();
    canvas.setFont(tutorFont(16, colors::Navy));
    QuizUnits u;
    // At least 1, so positions built from W never collapse to zero; the caller's font is restored
    // below.
    u.W = std::max(1, canvas.textWidth("H"));
    u.H = canvas.textHeight("H") + 1;
    canvas.setFont(saved);
    return u;
}

Rect quizMapRect(int dx, int dy) {
    return {kQuizLeft + dx, kQuizTop + dy, kQuizRight + dx + 1, kQuizBottom + dy + 1};
}

void drawQuizMap(Canvas& canvas, const TutorValues& values, int dx, int dy) {
    const int left = kQuizLeft + dx;
    const int top = kQuizTop + dy;
    canvas.setPen({colors::Green, 2, PenStyle::Solid});
    for (int j = 0; j <= 4; ++j)
        canvas.moveLine(left + j * kQuizCellWidth, top, left + j * kQuizCellWidth, top + 4 * kQuizCellHeight);
    for (int i = 0; i <= 4; ++i)
        canvas.moveLine(left, top + i * kQuizCellHeight, left + 4 * kQuizCellWidth,
                        top + i * kQuizCellHeight);
    // The corner diagonal, with "BA" above it for the column pairs, "DC" below it for the row
    // pairs, and "Z" past its end.
    canvas.moveLine(left - 33, top - 32, left, top);
    canvas.setFont(tutorFont(14, colors::Blue));
    canvas.text({left - 52, top - 42}, "Z");
    canvas.setFont(tutorFont(11, colors::Maroon));
    canvas.text({left - 18, top - 38}, "BA");
    canvas.text({left - 50, top - 20}, "DC");
    canvas.setFont(tutorFont(11, colors::Black));
    // Column headings are centred over their cells, 3 pixels above the grid; row headings end 6
    // pixels left of it and are centred on each row.
    const int th = canvas.textHeight("00");
    for (int j = 0; j < 4; ++j) {
        const int w = canvas.textWidth(kPairCodes[j]);
        canvas.text({left + j * kQuizCellWidth + (kQuizCellWidth - w) / 2, top - th - 3}, kPairCodes[j]);
    }
    for (int i = 0; i < 4; ++i)
        canvas.text(
            {left - canvas.textWidth("00") - 6, top + i * kQuizCellHeight + (kQuizCellHeight - th) / 2},
            kPairCodes[i]);
    canvas.setFont(tutorFont(14, colors::Navy));
    const int vh = canvas.textHeight("1");
    // DC = r / 4 picks the map row and BA = r % 4 the column: r = 6 (0110) lands in row 1, column
    // 3, under heading "10". Low values are grey.
    for (int r = 0; r < kRows; ++r) {
        const std::uint8_t v = values[static_cast<std::size_t>(r)];
        const std::string s = valueText(v);
        canvas.setFont(tutorFont(14, v == kLow ? colors::Gray : colors::Navy));
        const int i = kGray[r / 4];
        const int j = kGray[r % 4];
        canvas.text({left + j * kQuizCellWidth + (kQuizCellWidth - canvas.textWidth(s)) / 2,
                     top + i * kQuizCellHeight + (kQuizCellHeight - vh) / 2},
                    s);
    }
}

void drawQuizLoop(Canvas& canvas, const LoopRect& loop, const Pen& pen, int dx, int dy) {
    canvas.setClip(quizMapRect(dx, dy));
    canvas.setPen(pen);
    canvas.setBrush({colors::White, false});
    // A loop reaching past an edge comes back in from the opposite edge.
    std::vector<int> across{0};
    std::vector<int> down{0};
    if (loop.left < kQuizLeft) across.push_back(kWrapAcross);
    if (loop.right > kQuizRight) across.push_back(-kWrapAcross);
    if (loop.top < kQuizTop) down.push_back(kWrapDown);
    if (loop.bottom > kQuizBottom) down.push_back(-kWrapDown);
    // Every shift pair is drawn, so a loop past a corner gets four ellipses, the diagonal copy
    // included; the clip drops whatever falls outside the map.
    for (const int sx : across)
        for (const int sy : down)
            canvas.ellipse(
                {loop.left + sx + dx, loop.top + sy + dy, loop.right + sx + dx, loop.bottom + sy + dy});
    canvas.clearClip();
}

LoopRect termRect(const Term& term) {
    // Cells of a pair in map order, one cell past the edge for a wrapping pair.
    const auto span = [](int p, int q, int& first, int& last) {
        // p and q are the codes of the first and second variable, and anything but 0 or 1 means
        // absent. The pair 00/10 is split in map order, so p absent with q = 0 gives 3..4,
        // reaching one cell past the last position.
        if (p == 0 && q == 0)
            first = last = 0;
        else if (p == 0 && q == 1)
            first = last = 1;
        else if (p == 0)
            first = 0, last = 1;
        else if (p == 1 && q == 0)
            first = last = 3;
        else if (p == 1 && q == 1)
            first = last = 2;
        else if (p == 1)
            first = 2, last = 3;
        else if (q == 0)
            first = 3, last = 4;
        else if (q == 1)
            first = 1, last = 2;
        else
            first = 0, last = 3;
    };
    int r1 = 0, r2 = 0, c1 = 0, c2 = 0;
    span(term.codes[0], term.codes[1], r1, r2);
    span(term.codes[2], term.codes[3], c1, c2);
    // D and C give the rows, B and A the columns; right and bottom lie one cell past the last
    // position covered.
    return {kQuizLeft + c1 * kQuizCellWidth, kQuizTop + r1 * kQuizCellHeight,
            kQuizLeft + (c2 + 1) * kQuizCellWidth, kQuizTop + (r2 + 1) * kQuizCellHeight};
}

int drawProducts(Canvas& canvas, Point at, const std::vector<Term>& terms) {
    const char* letters = "DCBA";
    int x = at.x;
    // Terms are joined by " + " and letters by one pixel, each with an overbar as wide as the
    // letter. A term without letters is "1", and an empty list returns at.x.
    for (std::size_t t = 0; t < terms.size(); ++t) {
        if (t > 0) {
            canvas.text({x, at.y}, " + ");
            x += canvas.textWidth(" + ");
        }
        bool any = false;
        for (int v = 0; v < 4; ++v) {
            const int code = terms[t].codes[static_cast<std::size_t>(v)];
            if (code == kAbsent) continue;
            any = true;
            x = drawLetter(canvas, {x, at.y}, letters[v], code == 0) + 1;
        }
        if (!any) {
            canvas.text({x, at.y}, "1");
            x += canvas.textWidth("1");
        }
    }
    return x;
}

void drawVerdictPicture(Canvas& canvas, int x, int y, bool correct) {
    const Color c = correct ? colors::Green : colors::Red;
    canvas.setPen({c, 3, PenStyle::Solid});
    canvas.setBrush({colors::White, true});
    canvas.ellipse({x + 2, y + 2, x + 38, y + 38});
    if (correct) {
        canvas.polyline({{x + 10, y + 20}, {x + 17, y + 28}, {x + 30, y + 11}});
    } else {
        canvas.moveLine(x + 12, y + 12, x + 28, y + 28);
        canvas.moveLine(x + 28, y + 12, x + 12, y + 28);
    }
}

void paintQuiz(Canvas& canvas, const SolveMapQuiz& quiz, int width, int height) {
    canvas.fillRect({0, 0, width, height}, colors::Silver);
    const QuizUnits u = quizUnits(canvas);
    drawQuizMap(canvas, quiz.values());
    const auto& loops = quiz.loops();
    for (std::size_t i = 0; i < loops.size(); ++i) {
        // selectedLoop counts from 1, so a value below 1 selects no loop.
        const bool selected = static_cast<int>(i) + 1 == quiz.selectedLoop();
        drawQuizLoop(canvas, loops[i],
                     {selected ? colors::Red : colors::Maroon, selected ? 3 : 2, PenStyle::Solid});
    }
    if (quiz.dragging()) {
        // The band and its copies shifted round the map; the copies show only where they fall on it.
        const Point a = quiz.anchor();
        const Point b = quiz.dragPoint();
        canvas.setPen({colors::Lime, 1, PenStyle::Solid});
        canvas.setBrush({colors::White, false});
        // Normalised so the band works whichever way the pointer moves from the anchor; it is
        // drawn before the clip is set.
        const Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        canvas.ellipse(r);
        canvas.setClip(quizMapRect());
        // Copies of the band shift vertically by kWrapDownPlacing rather than kWrapDown; the
        // unshifted band is skipped.
        for (const int sx : {0, kWrapAcross, -kWrapAcross})
            for (const int sy : {0, kWrapDownPlacing, -kWrapDownPlacing})
                if (sx != 0 || sy != 0)
                    canvas.ellipse({r.left + sx, r.top + sy, r.right + sx, r.bottom + sy});
        canvas.clearClip();
    }
    if (!quiz.checked()) return;

    const Judgement& j = quiz.judgement();
    drawUserFunction(canvas, u, quiz.loopCodes());
    canvas.setFont(tutorFont(14, colors::Maroon));
    // The heading, the map and the solution loops all shift right by kSolutionShift.
    canvas.text({kQuizLeft + kSolutionShift - 40, kQuizTop - 80}, "ONE POSSIBLE SOLUTION:");
    drawQuizMap(canvas, quiz.values(), kSolutionShift, 0);
    for (const Term& t : j.solution.loops)
        drawQuizLoop(canvas, termRect(t), {colors::Maroon, 2, PenStyle::Solid}, kSolutionShift, 0);
    drawSolutionFunction(canvas, u, j.solution);
    // The 40-pixel picture ends at x = 40, clear of the verdict text at x = 65.
    drawVerdictPicture(canvas, 0, 45, j.correct());
    canvas.setFont(tutorFont(36, j.correct() ? colors::Green : colors::Red));
    canvas.text({65, 54}, j.correct() ? kCorrectText : kIncorrectText);
}

}  // namespace mirabex

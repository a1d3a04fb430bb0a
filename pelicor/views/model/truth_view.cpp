/*
 * Lays out and draws the Truth Table view. truthColumns measures the columns in the 14-point bold
 * face, and truthViewLayout derives the row height and the visible row count from the client
 * height. paintTruth draws the headings, the rows from the cursor's top row onward, and the cursor
 * frame. truthViewSize uses the same two measures, so its picture holds all 2^n rows with the same
 * 90 pixels reserved that the layout takes off the client height.
 */
#include "pelicor/views/model/truth_view.h"

#include <algorithm>

namespace pelicor {

namespace {
corvessa::Font truthFont(bool bold, corvessa::Color color) {
    corvessa::Font f;
    f.family = "Times New Roman";
    f.pointSize = 14;
    f.bold = bold;
    f.color = color;
    return f;
}
corvessa::Font headingFont() {
    corvessa::Font f = truthFont(true, corvessa::colors::Black);
    f.pointSize = 10;
    return f;
}
// The columns DEC, ONES, the inputs (n leftmost) and OUTPUT, in the 14-point face.
struct Columns {
    int cw = 0;
    int xDec = 10;
    int xOnes = 0;
    int xInputs = 0;
    int inputStep = 0;
    int xOutput = 0;
    int right = 0;
};

Columns truthColumns(corvessa::Canvas& canvas, int n) {
    canvas.setFont(truthFont(true, corvessa::colors::Black));
    Columns c;
    c.cw = canvas.textWidth("0");
    // Each column starts two characters past the text of the column before it.
    c.xOnes = c.xDec + canvas.textWidth("DEC") + 2 * c.cw;
    c.xInputs = c.xOnes + canvas.textWidth("ONES") + 2 * c.cw;
    c.inputStep = 2 * c.cw;
    // OUTPUT starts two characters after the n input digits, which stand two characters apart, or
    // after the INPUTS heading if that is wider. Example: with cw = 8 and n = 4, the digits need
    // 64 + 16 = 80 pixels past xInputs.
    c.xOutput =
        std::max(c.xInputs + n * c.inputStep + 2 * c.cw, c.xInputs + canvas.textWidth("INPUTS") + 2 * c.cw);
    // One character of margin follows the OUTPUT heading.
    c.right = c.xOutput + canvas.textWidth("OUTPUT") + c.cw;
    return c;
}

}  // namespace

ViewSize truthViewSize(corvessa::Canvas& canvas, const TTruthTable& table) {
    const Columns c = truthColumns(canvas, table.inputCount);
    const int rh = truthViewLayout(canvas, 0).rowHeight;
    // Every row visible: (height - 90) / row height = 2^n.
    return {c.right + c.xDec, 90 + (1 << table.inputCount) * rh};
}

TruthViewLayout truthViewLayout(corvessa::Canvas& canvas, int clientHeight) {
    canvas.setFont(truthFont(true, corvessa::colors::Black));
    TruthViewLayout l;
    l.rowHeight = canvas.textHeight("H") + 1;
    // Example: client height 410 and row height 20 give (410 - 90) / 20 = 16 rows. A client
    // smaller than 90 still gets one row.
    l.visibleRows = std::max(1, (clientHeight - 90) / l.rowHeight);
    return l;
}

void paintTruth(corvessa::Canvas& canvas, const TTruthTable& table, const TruthCursor& cursor, int width,
                int height, bool showCursor) {
    using namespace corvessa;
    const TruthViewLayout layout = truthViewLayout(canvas, height);
    const int rh = layout.rowHeight;
    const int n = table.inputCount;
    canvas.fillRect({0, 0, width, height}, colors::White);

    const Columns col = truthColumns(canvas, n);
    const int cw = col.cw;
    const int xDec = col.xDec;
    const int xOnes = col.xOnes;
    const int xInputs = col.xInputs;
    const int inputStep = col.inputStep;
    const int xOutput = col.xOutput;
    const int right = col.right;
    // Rows start two row heights below y = 20 (the click rule counts from there); the two heading
    // lines go in a smaller face between the button bar and the first row.
    const int yRows = 20 + 2 * rh;
    canvas.setFont(headingFont());
    const int hh = canvas.textHeight("H");
    // The second heading line sits just above the first row, but never under the button strip. The
    // first heading line is one heading height above it.
    const int yHead2 = std::max(kButtonStripHeight + hh, yRows - hh - 1);
    const int yHead1 = yHead2 - hh;

    canvas.text({xOnes, yHead1}, "NUM");
    canvas.text({xInputs, yHead1}, "INPUTS");
    canvas.text({xOutput, yHead1}, "OUTPUT");
    canvas.text({xDec, yHead2}, "DEC");
    canvas.text({xOnes, yHead2}, "ONES");
    for (int k = n; k >= 1; --k)
        canvas.text({xInputs + (n - k) * inputStep, yHead2}, std::string(1, table.name(k)));
    canvas.text({xOutput + cw, yHead2}, std::string(1, table.outputName()));

    const int rows = 1 << n;
    // At most visibleRows rows are drawn from the top row, stopping at the table's end.
    const int last = std::min(rows, cursor.topRow() + layout.visibleRows);
    canvas.setPen({colors::Green, 1, PenStyle::Solid});
    for (int r = cursor.topRow(); r < last; ++r) {
        const int y = yRows + (r - cursor.topRow()) * rh;
        // A green rule over every fourth row marks the rows off in fours.
        if (r % 4 == 0) canvas.moveLine(xDec, y, right, y);
        canvas.setFont(truthFont(true, colors::Blue));
        canvas.text({xDec, y}, std::to_string(r));
        canvas.setFont(truthFont(true, colors::Gray));
        canvas.text({xOnes + cw, y}, std::to_string(onesCount(r)));
        canvas.setFont(truthFont(true, colors::Blue));
        for (int k = n; k >= 1; --k)
            canvas.text({xInputs + (n - k) * inputStep, y}, ((r >> (k - 1)) & 1) ? "1" : "0");
        canvas.setFont(truthFont(true, colors::Navy));
        const std::uint8_t c = table.code(r);
        canvas.text({xOutput + cw, y}, c == kCodeDontCare ? "X" : std::string(1, static_cast<char>('0' + c)));
    }
    // The closing rule under the last row is drawn only when the table's end is in sight.
    if (last == rows) {
        const int y = yRows + (last - cursor.topRow()) * rh;
        canvas.moveLine(xDec, y, right, y);
    }
    if (showCursor) {
        const int y = yRows + cursor.cursorOffset() * rh;
        canvas.setPen({colors::Red, 2, PenStyle::Solid});
        canvas.setBrush({colors::White, false});
        // The frame encloses the output column on the cursor's row: two characters wide, starting
        // half a character right of xOutput.
        canvas.rectangle({xOutput + cw / 2, y, xOutput + 2 * cw + cw / 2, y + rh});
    }
}

}  // namespace pelicor

#include "pelicor/core/truth_table.h"

#include "common/model/line_file.h"
#include "common/model/text_reader.h"
#include "pelicor/core/pla_file.h"

#include <algorithm>
#include <bit>

namespace pelicor {

int onesCount(int row) {
    return std::popcount(static_cast<unsigned>(row) & 0xFFFu);
}

TTruthTable::TTruthTable() {
    for (int i = 0; i < 12; ++i) names[static_cast<std::size_t>(i)] = static_cast<char>('A' + i);
    names[12] = 'Z';
}

std::string TTruthTable::newFileName(int documentCounter) {
    if (documentCounter >= 100) return "Noname.TRT";
    return "Noname" + std::to_string(documentCounter) + ".TRT";
}

bool TTruthTable::needsSaveAs() const {
    if (fileName.empty()) return true;
    std::string head = fileName.substr(0, 6);
    for (char& c : head) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return head == "NONAME";
}

std::string TTruthTable::outputString() const {
    std::string s;
    for (int r = 0; r < 16; ++r) s += static_cast<char>('0' + codes[static_cast<std::size_t>(r)]);
    return s;
}

bool TTruthTable::hasOnRow() const {
    const int rows = 1 << inputCount;
    for (int r = 0; r < rows; ++r)
        if (code(r) == kCodeHigh) return true;
    return false;
}

void TTruthTable::setInputCount(int n) {
    inputCount = std::clamp(n, kMinTruthInputs, kMaxTruthInputs);
    initTruth();
}

void TTruthTable::setVariableNames(const std::string& nine) {
    for (std::size_t i = 0; i < 8 && i < nine.size(); ++i) names[i] = nine[i];
    if (nine.size() >= 9) names[12] = nine[8];
    modified = true;
}

// ---- The truth-table file -----------------------------------------------------------------------

std::string truthFileBytes(const TTruthTable& table) {
    std::string out = std::string(kTruthHeader) + "\r\n" + std::to_string(table.inputCount) + "\r\n";
    const int rows = 1 << table.inputCount;
    // A code is written as the character it was read from, so odd codes from a file survive a save.
    for (int r = 0; r < rows; ++r) out += static_cast<char>('0' + table.code(r));
    out += "\r\n";
    out.append(table.names.begin(), table.names.end());
    out += "\r\n";
    return out;
}

namespace {

// Reads a text file the way the table's reader walks it: characters one by one and lines to their
// end (CR, LF or CR LF).
class TextCursor {
public:
    explicit TextCursor(const std::string& bytes) : bytes_(bytes) {}
    bool eof() const { return pos_ >= bytes_.size(); }
    std::string readLine() {
        std::string line;
        while (pos_ < bytes_.size() && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') line += bytes_[pos_++];
        skipLineEnd();
        return line;
    }
    void skipLine() { readLine(); }
    // The next character of the line; at a line end or the end of the file a control character
    // stands in, as a text file reader gives.
    char readChar() {
        if (pos_ >= bytes_.size()) return '\x1a';
        const char c = bytes_[pos_];
        if (c == '\r' || c == '\n') return c;  // stays at the line end
        ++pos_;
        return c;
    }

private:
    void skipLineEnd() {
        if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    }
    const std::string& bytes_;
    std::size_t pos_ = 0;
};

std::string incorrectFormat(const std::string& path) {
    return corvessa::incorrectFormatMessage(path);
}

// The first blank-separated token of a line as the number a Pascal-style integer read would take.
std::optional<long long> firstNumber(const std::string& line) {
    std::size_t b = 0;
    while (b < line.size() && (line[b] == ' ' || line[b] == '\t')) ++b;
    std::size_t e = b;
    while (e < line.size() && line[e] != ' ' && line[e] != '\t') ++e;
    return corvessa::parseDecimal(std::string_view(line).substr(b, e - b));
}

bool readTruthBody(TTruthTable& table, const std::string& bytes) {
    TextCursor in(bytes);
    if (in.readLine() != kTruthHeader || in.eof()) return false;
    const auto n = firstNumber(in.readLine());
    if (!n || *n < kMinTruthInputs || *n > kMaxTruthInputs || in.eof()) return false;
    const int rows = 1 << *n;
    for (int r = 0; r < rows; ++r) {
        const char c = in.readChar();
        if (static_cast<unsigned char>(c) < '0' || in.eof()) return false;
        table.setCode(r, static_cast<std::uint8_t>(static_cast<unsigned char>(c) - '0'));
    }
    in.skipLine();
    if (!in.eof()) {
        for (int i = 0; i < kTruthNames; ++i)
            table.names[static_cast<std::size_t>(i)] = static_cast<char>('A' + i);
        const std::string line = in.readLine();
        if (line.empty() || line.size() > static_cast<std::size_t>(kTruthNames)) return false;
        std::copy(line.begin(), line.end(), table.names.begin());
    }
    table.inputCount = static_cast<int>(*n);
    return true;
}

}  // namespace

TruthReadResult parseTruthFile(TTruthTable& table, const std::string& path, const std::string& bytes) {
    table.fileName = path;
    TruthReadResult result;
    result.ok = readTruthBody(table, bytes);
    if (!result.ok) result.message = incorrectFormat(path);
    table.initTruth();
    return result;
}

TruthReadResult readTruthFile(TTruthTable& table, const std::string& path) {
    const auto file = corvessa::readFileBytes(path);
    if (!file.ok) {
        table.fileName = path;
        return {false, "File " + path + " Could not be Read."};
    }
    return parseTruthFile(table, path, file.bytes);
}

std::string writeTruthFile(TTruthTable& table, const std::string& path) {
    if (!corvessa::writeFileAtomic(path, truthFileBytes(table)).empty()) return kTruthWriteError;
    table.modified = false;
    return {};
}

// ---- PLA import ---------------------------------------------------------------------------------

PlaImportResult importPla(TTruthTable& table, const std::string& path, const std::string& bytes) {
    table.fileName.clear();
    const auto lines = corvessa::splitLines(bytes);
    PlaImportResult result;
    auto fail = [&](const std::string& reason) {
        result.message = incorrectFormat(path) + "\r" + reason;
        table.initTruth();
        return result;
    };
    if (lines.empty()) return fail("File is Empty!");

    const auto inputs = plaKeyword(lines, "i");
    if (!inputs.value) return fail("Error in read of number of inputs.");
    if (*inputs.value < kMinTruthInputs || *inputs.value > kMaxTruthInputs)
        return fail("Error in number of inputs, (Has " + std::to_string(*inputs.value) +
                    ", but maximum is 8).");
    const int n = static_cast<int>(*inputs.value);
    table.inputCount = n;

    const auto outputs = plaKeyword(lines, "o");
    if (!outputs.value || *outputs.value < 0) return fail("Error in read of number of outputs.");
    const auto terms = plaKeyword(lines, "p");
    if (!terms.value || *terms.value < 2 || *terms.value > 256)
        return fail("Error in read of number of terms in table.");

    PlaTermLines termLines(lines);
    const int p = static_cast<int>(*terms.value);
    for (int r = 0; r < p; ++r) {
        const std::string* line = termLines.next();
        const std::size_t at = line ? plaOutputStart(*line, n) : 0;
        if (!line || line->size() < static_cast<std::size_t>(n) + 2 || at >= line->size())
            return fail("Error in read of input number: " + std::to_string(r + 3));
        table.setCode(r, plaValue((*line)[at]));
    }
    table.initTruth();
    result.ok = true;
    if (*outputs.value >= 2) result.note = kPlaMultiOutputNote;
    return result;
}

PlaImportResult importPlaFile(TTruthTable& table, const std::string& path) {
    const auto file = corvessa::readFileBytes(path);
    if (!file.ok) {
        table.fileName.clear();
        return {false, "File " + path + " Could not be Read.", {}};
    }
    return importPla(table, path, file.bytes);
}

// ---- Fills and undo -----------------------------------------------------------------------------

void fillTruthTable(TTruthTable& table, TruthFill fill, corvessa::RandomSource& random) {
    table.modified = true;
    for (int r = 0; r < kTruthRows; ++r) {
        table.undoCodes[static_cast<std::size_t>(r)] = table.code(r);
        int c = 0;
        switch (fill) {
            case TruthFill::Zeros:
                c = 0;
                break;
            case TruthFill::Ones:
                c = 1;
                break;
            case TruthFill::DontCares:
                c = 3;
                break;
            case TruthFill::Random:
                c = random.below(3);
                if (c == 2) c = random.below(2);
                break;
            case TruthFill::RandomX:
                c = random.below(4);
                if (c == 2) c = random.below(2);
                break;
            case TruthFill::Alternate:
                c = r % 2;
                break;
            case TruthFill::Parity:
                c = onesCount(r) % 2;
                break;
        }
        table.setCode(r, static_cast<std::uint8_t>(c));
    }
    table.initTruth();
}

void undoFill(TTruthTable& table) {
    table.codes = table.undoCodes;
    table.initTruth();
}

// ---- Text copy ----------------------------------------------------------------------------------

std::string truthTableText(const TTruthTable& table) {
    const int n = table.inputCount;
    std::string out = "\t\tINPUTS\tOUTPUTS\r\nDEC\tONES";
    for (int k = n; k >= 1; --k) (out += '\t') += table.name(k);
    (out += '\t') += table.outputName();
    out += "\r\n";
    for (int r = 0; r < (1 << n); ++r) {
        out += std::to_string(r) + '\t' + std::to_string(onesCount(r));
        for (int k = n; k >= 1; --k) (out += '\t') += ((r >> (k - 1)) & 1) ? '1' : '0';
        const std::uint8_t c = table.code(r);
        out += '\t';
        out += c == kCodeDontCare ? 'X' : static_cast<char>('0' + c);
        out += "\r\n";
    }
    return out;
}

// ---- Typing and the cursor ----------------------------------------------------------------------

void TruthCursor::init(int rowCount, int visibleRows) {
    rows_ = std::max(1, rowCount);
    visible_ = std::max(1, std::min(visibleRows, rows_));
    top_ = 0;
    offset_ = 0;
}

int TruthCursor::scrollMax() const {
    return std::max(0, rows_ - visible_);
}

void TruthCursor::setTopRow(int top) {
    top_ = std::clamp(top, 0, scrollMax());
    offset_ = std::clamp(offset_, 0, visible_ - 1);
}

void TruthCursor::down() {
    if (row() >= rows_ - 1) return;
    if (offset_ < visible_ - 1)
        ++offset_;
    else
        ++top_;
}

void TruthCursor::up() {
    if (offset_ > 0)
        --offset_;
    else if (top_ > 0)
        --top_;
}

void TruthCursor::click(int y, int rowHeight) {
    if (rowHeight <= 0) return;
    offset_ = std::clamp((y - 20) / rowHeight - 2, 0, visible_ - 1);
}

bool typeTruthKey(TTruthTable& table, TruthCursor& cursor, char key) {
    const int r = cursor.row();
    switch (key) {
        case 'X':
        case 'x':
            table.setCode(r, kCodeDontCare);
            break;
        case '1':
            table.setCode(r, kCodeHigh);
            break;
        case '0':
            table.setCode(r, kCodeLow);
            break;
        case ' ':
            table.setCode(r, table.code(r) == kCodeHigh ? kCodeLow : kCodeHigh);
            break;
        case '8':
            cursor.up();
            return true;
        default:
            return false;
    }
    table.modified = true;
    cursor.down();
    return true;
}

// ---- The Truth Table view -----------------------------------------------------------------------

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
}  // namespace

TruthViewLayout truthViewLayout(corvessa::Canvas& canvas, int clientHeight) {
    canvas.setFont(truthFont(true, corvessa::colors::Black));
    TruthViewLayout l;
    l.rowHeight = canvas.textHeight("H") + 1;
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

    canvas.setFont(truthFont(true, colors::Black));
    const int cw = canvas.textWidth("0");
    // Columns: DEC, ONES, the inputs (n leftmost), OUTPUT.
    const int xDec = 10;
    const int xOnes = xDec + canvas.textWidth("DEC") + 2 * cw;
    const int xInputs = xOnes + canvas.textWidth("ONES") + 2 * cw;
    const int inputStep = 2 * cw;
    const int xOutput =
        std::max(xInputs + n * inputStep + 2 * cw, xInputs + canvas.textWidth("INPUTS") + 2 * cw);
    const int right = xOutput + canvas.textWidth("OUTPUT") + cw;
    // Rows start two row heights below y = 20 (the click rule counts from there); the two heading
    // lines go in a smaller face between the button bar and the first row.
    const int yRows = 20 + 2 * rh;
    canvas.setFont(headingFont());
    const int hh = canvas.textHeight("H");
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
    const int last = std::min(rows, cursor.topRow() + layout.visibleRows);
    canvas.setPen({colors::Green, 1, PenStyle::Solid});
    for (int r = cursor.topRow(); r < last; ++r) {
        const int y = yRows + (r - cursor.topRow()) * rh;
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
    if (last == rows) {
        const int y = yRows + (last - cursor.topRow()) * rh;
        canvas.moveLine(xDec, y, right, y);
    }
    if (showCursor) {
        const int y = yRows + cursor.cursorOffset() * rh;
        canvas.setPen({colors::Red, 2, PenStyle::Solid});
        canvas.setBrush({colors::White, false});
        canvas.rectangle({xOutput + cw / 2, y, xOutput + 2 * cw + cw / 2, y + rh});
    }
}

}  // namespace pelicor

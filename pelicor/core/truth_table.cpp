/*
 * Holds the truth-table operations: the text file of header, input count, codes and names with its
 * reader and writer, import of the first output column of a PLA file, whole-table fills with a
 * one-step undo, and small helpers for names and counts. Readers take the table as it was, work on
 * that copy, and on failure return it with whatever they had already read plus a message, so the
 * caller always gets a usable table. Parsing, importing and filling each end with initTruth so
 * values derived from inputCount match the count the table ends with. PLA imports, read or not,
 * drop the file name but keep the modified flag.
 */
#include "pelicor/core/truth_table.h"

#include "common/model/line_file.h"
#include "common/model/text_reader.h"
#include "pelicor/core/pla_file.h"

#include <algorithm>
#include <bit>

namespace pelicor {

// Counts ones in the low twelve bits, enough for any row index below 4096; the parity fill uses
// it.
int onesCount(int row) {
    return std::popcount(static_cast<unsigned>(row) & 0xFFFu);
}

TTruthTable::TTruthTable() {
    // Defaults are A..L then Z, giving ABCDEFGHIJKLZ, which differs from the A..M reset a
    // truth-file read applies.
    for (int i = 0; i < 12; ++i) names[static_cast<std::size_t>(i)] = static_cast<char>('A' + i);
    names[12] = 'Z';
}

std::string TTruthTable::outputString() const {
    std::string s;
    // Always the first sixteen codes, one digit each, regardless of inputCount.
    for (int r = 0; r < 16; ++r) s += static_cast<char>('0' + codes[static_cast<std::size_t>(r)]);
    return s;
}

bool TTruthTable::hasOnRow() const {
    // Looks only at the rows inputCount uses; codes stored beyond them do not count.
    const int rows = 1 << inputCount;
    for (int r = 0; r < rows; ++r)
        if (code(r) == kCodeHigh) return true;
    return false;
}

void TTruthTable::setInputCount(int n) {
    // Out-of-range counts are clamped rather than refused: 9 becomes 8.
    inputCount = std::clamp(n, kMinTruthInputs, kMaxTruthInputs);
    initTruth();
}

void TTruthTable::setVariableNames(const std::string& nine) {
    // Up to eight characters replace names 0..7 and a ninth goes to names[12]; names 8..11 are
    // never touched, a shorter string changes only that many, and the table is marked modified
    // even when nothing changed.
    for (std::size_t i = 0; i < 8 && i < nine.size(); ++i) names[i] = nine[i];
    if (nine.size() >= 9) names[12] = nine[8];
    document.setModified();
}

// ---- The truth-table file -----------------------------------------------------------------------

std::string truthFileBytes(const TTruthTable& table) {
    // For two inputs with codes 0, 1, 3, 9 this yields the header, "2", "0139" and the thirteen
    // names, each line ended by CR LF.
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

// Reads the table's lines into table; false at the first thing that does not read.
bool readTruthBody(TTruthTable& table, const std::string& bytes) {
    corvessa::TextReader in(bytes);
    // The header must match exactly and must not be the last line, since a count has to follow.
    if (in.readLine() != kTruthHeader || in.eof()) return false;
    const auto n = in.readLineNumber();
    // The count must read as a number, lie in the allowed range and have more text after it.
    if (!n || *n < kMinTruthInputs || *n > kMaxTruthInputs || in.eof()) return false;
    const int rows = 1 << *n;
    for (int r = 0; r < rows; ++r) {
        const char c = in.readChar();
        // A byte below '0', such as a blank or CR, ends the read, and so does reaching the end
        // with this character, so a file must go on past its last code. Codes already stored stay;
        // with n = 2 and text ending in "0000", rows 0..2 are stored and row 3 is not.
        if (static_cast<unsigned char>(c) < '0' || in.eof()) return false;
        table.setCode(r, static_cast<std::uint8_t>(static_cast<unsigned char>(c) - '0'));
    }
    // Extra characters on the codes line are skipped; if the text ends here the names stay as they
    // were.
    in.skipLine();
    if (!in.eof()) {
        // Names are reset to A..M before the line is checked, so a bad names line leaves the
        // defaults, not the previous names.
        for (int i = 0; i < kTruthNames; ++i)
            table.names[static_cast<std::size_t>(i)] = static_cast<char>('A' + i);
        const std::string line = in.readLine();
        if (line.empty() || line.size() > static_cast<std::size_t>(kTruthNames)) return false;
        // A line shorter than the array overwrites only its first entries: XYZ gives
        // XYZDEFGHIJKLM.
        std::copy(line.begin(), line.end(), table.names.begin());
    }
    // inputCount is assigned only here, so any failure keeps the previous count.
    table.inputCount = static_cast<int>(*n);
    return true;
}

// An imported table is not a file yet: it loses its name, so "Save" asks for one; whether it was
// modified stays as it was.
void dropFileName(corvessa::DocumentState& document) {
    // The flag is read before startUntitled and put back after, so dropping the name leaves it as
    // it was whatever startUntitled does to it.
    const bool modified = document.modified();
    document.startUntitled();
    document.setModified(modified);
}

}  // namespace

TruthReadResult parseTruthFile(TTruthTable before, const std::string& path, const std::string& bytes) {
    TTruthTable table = std::move(before);
    // Set before reading so a failed read still carries the path, and the message names it.
    table.document.setPath(path);
    const bool ok = readTruthBody(table, bytes);
    // Runs in both outcomes, so the table matches whatever inputCount it ends with.
    table.initTruth();
    if (!ok) return TruthReadResult::failure(std::move(table), corvessa::incorrectFormatMessage(path));
    return TruthReadResult::success(std::move(table));
}

TruthReadResult readTruthFile(TTruthTable before, const std::string& path) {
    const auto file = corvessa::readFileBytes(path);
    if (!file.ok) {
        // Only the path changes; the passed-in table's count, codes, names and modified flag come
        // back as they were.
        before.document.setPath(path);
        return TruthReadResult::failure(std::move(before), corvessa::couldNotBeReadMessage(path));
    }
    return parseTruthFile(std::move(before), path, file.bytes);
}

std::string writeTruthFile(TTruthTable& table, const std::string& path) {
    // A non-empty result from writeFileAtomic means failure; it is reported as kTruthWriteError
    // and the modified flag stays set.
    if (!corvessa::writeFileAtomic(path, truthFileBytes(table)).empty()) return kTruthWriteError;
    table.document.setModified(false);
    return {};
}

// ---- PLA import ---------------------------------------------------------------------------------

PlaImportResult importPla(TTruthTable before, const std::string& path, const std::string& bytes) {
    TTruthTable table = std::move(before);
    // The name is dropped before any check, so even a failed import leaves the table untitled.
    dropFileName(table.document);
    const auto lines = corvessa::splitLines(bytes);
    auto fail = [&](const std::string& reason) {
        // Each failure recomputes the table for its current inputCount and returns the format
        // message, a carriage return, then the reason.
        table.initTruth();
        return PlaImportResult::failure(std::move(table),
                                        corvessa::incorrectFormatMessage(path) + "\r" + reason);
    };
    if (lines.empty()) return fail("File is Empty!");

    const auto inputs = plaKeyword(lines, "i");
    if (!inputs.value) return fail("Error in read of number of inputs.");
    if (*inputs.value < kMinTruthInputs || *inputs.value > kMaxTruthInputs)
        return fail("Error in number of inputs, (Has " + std::to_string(*inputs.value) +
                    ", but maximum is 8).");
    const int n = static_cast<int>(*inputs.value);
    // Taken as soon as it passes, so later failures keep it: .o -1 after .i 2 leaves two inputs.
    table.inputCount = n;

    const auto outputs = plaKeyword(lines, "o");
    if (!outputs.value || *outputs.value < 0) return fail("Error in read of number of outputs.");
    const auto terms = plaKeyword(lines, "p");
    // Between 2 and 256 terms; 256 is the row count of eight inputs.
    if (!terms.value || *terms.value < 2 || *terms.value > 256)
        return fail("Error in read of number of terms in table.");

    PlaTermLines termLines(lines);
    const int p = static_cast<int>(*terms.value);
    for (int r = 0; r < p; ++r) {
        const std::string* line = termLines.next();
        // Row r takes the output character of the r-th term line; the input part is not read, so
        // terms fill rows in file order.
        const std::size_t at = line ? plaOutputStart(*line, n) : 0;
        // A missing line, one shorter than the inputs plus two, or an output position past its end
        // fails with r + 3: the fourth term (r = 3) reports 6.
        if (!line || line->size() < static_cast<std::size_t>(n) + 2 || at >= line->size())
            return fail("Error in read of input number: " + std::to_string(r + 3));
        table.setCode(r, plaValue((*line)[at]));
    }
    table.initTruth();
    // Files with two or more outputs still import, only their first output column, with a note.
    return PlaImportResult::success(std::move(table), *outputs.value >= 2 ? kPlaMultiOutputNote : "");
}

PlaImportResult importPlaFile(TTruthTable before, const std::string& path) {
    const auto file = corvessa::readFileBytes(path);
    if (!file.ok) {
        // Unlike an unreadable truth file, the table loses its name here instead of taking the new
        // path.
        dropFileName(before.document);
        return PlaImportResult::failure(std::move(before), corvessa::couldNotBeReadMessage(path));
    }
    return importPla(std::move(before), path, file.bytes);
}

// ---- Fills and undo -----------------------------------------------------------------------------

void fillTruthTable(TTruthTable& table, TruthFill fill, corvessa::RandomSource& random) {
    // Marked modified first; every row up to kTruthRows is filled whatever inputCount is.
    table.document.setModified();
    for (int r = 0; r < kTruthRows; ++r) {
        // Each row's old code is saved just before it is overwritten, so undoCodes holds the table
        // as it was before this fill only.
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
                // Draws 0..2 and redraws a 2 as 0 or 1, so 0 and 1 each come out half the time and
                // 3 never does.
                c = random.below(3);
                if (c == 2) c = random.below(2);
                break;
            case TruthFill::RandomX:
                // Draws 0..3 and redraws a 2, so 0 and 1 each come out 3/8 of the time and 3 comes
                // out 1/4.
                c = random.below(4);
                if (c == 2) c = random.below(2);
                break;
            case TruthFill::Alternate:
                c = r % 2;
                break;
            case TruthFill::Parity:
                // 1 when the row index has an odd number of ones: row 7 gives 1, row 3 gives 0.
                c = onesCount(r) % 2;
                break;
        }
        table.setCode(r, static_cast<std::uint8_t>(c));
    }
    table.initTruth();
}

void undoFill(TTruthTable& table) {
    // Copies all saved codes back without marking the table modified; a second undo gives the same
    // codes again, since undoCodes is left unchanged.
    table.codes = table.undoCodes;
    table.initTruth();
}

}  // namespace pelicor

/*
 * Converts a Diagram to and from its one-value-a-line text, and reads or writes that text as a
 * file. wirLines writes a header, the two row numbers, then five sections in order: chips,
 * components, terminals, wires and texts, each closed by its end keyword. readWirLines walks the
 * same order with a LineCursor and readSection, and stops at the first section that goes wrong.
 * Version 1 text has no font line in components, terminals and texts, so the reader fills those
 * fonts with kTimesFont.
 */
#include "lintrove/model/wir_file.h"

#include "common/model/line_file.h"

#include <climits>
#include <optional>

namespace lintrove {

namespace {

std::string num(int v) {
    return std::to_string(v);
}

// A numeric line: a whole 32-bit number with blanks around it, else 0.
int numberOf(const std::string& line) {
    const auto v = corvessa::parseDecimal(line);
    if (!v || *v < INT_MIN || *v > INT_MAX) return 0;
    return static_cast<int>(*v);
}

// Only the space character is stripped, so a header with a tab or CR still on it matches no
// version. An all-space line gives "".
std::string trimSpaces(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// Walks the lines of the diagram text.
class LineCursor {
public:
    explicit LineCursor(const std::vector<std::string>& lines) : lines_(lines) {}
    bool atEnd() const { return pos_ >= lines_.size(); }
    std::size_t left() const { return lines_.size() - pos_; }
    const std::string& next() { return lines_[pos_++]; }
    int number() { return numberOf(next()); }
    // A longer name line is cut to length, not refused.
    std::string text(std::size_t length) { return next().substr(0, length); }

private:
    const std::vector<std::string>& lines_;
    std::size_t pos_ = 0;
};

// Reads the records of one section up to its end keyword. readRecord gets the cursor after the
// record's first line has been taken (first) and returns false when the record is wrong.
template <class ReadRecord>
bool readSection(LineCursor& in, const char* keyword, std::size_t linesPerRecord, ReadRecord readRecord) {
    // Running out of lines before the keyword fails the section. A record whose first line equals
    // the keyword ends the section instead of being read.
    for (;;) {
        if (in.atEnd()) return false;
        const std::string& first = in.next();
        if (first == keyword) return true;
        // linesPerRecord counts the line already taken. A chip record of 6 lines needs 5 more, so
        // 4 remaining lines fail the section.
        if (in.left() < linesPerRecord - 1) return false;
        if (!readRecord(first)) return false;
    }
}

}  // namespace

int wirVersion(const std::string& firstLine) {
    // The header is compared after trimming, so " WIRING DIAGRAM FILE 2 " reads as version 2.
    const std::string h = trimSpaces(firstLine);
    if (h == kHeaderV2) return 2;
    if (h == kHeaderV1) return 1;
    return 0;
}

std::vector<std::string> wirLines(const Diagram& d) {
    // The version 2 header is always written, so every component, terminal and text gets its font
    // line. The section order and the line order within each record are exactly what readWirLines
    // expects.
    std::vector<std::string> out{kHeaderV2, num(d.gndRow), num(d.chipRow)};
    for (const WireChip& c : d.chips) {
        for (int v : {c.x, c.y, c.pinPairs, c.vccPin, c.gndPin}) out.push_back(num(v));
        out.push_back(c.name);
    }
    out.push_back(kEndChip);
    for (const WireComp& c : d.comps) {
        for (int v : {c.x, c.y, c.labelDx, c.labelDy, c.kind, c.direction, c.valueFont})
            out.push_back(num(v));
        out.push_back(c.value);
    }
    out.push_back(kEndComp);
    for (const WireTerm& t : d.terms) {
        for (int v : {t.x, t.y, t.labelDx, t.labelDy, t.nameFont}) out.push_back(num(v));
        out.push_back(t.name);
    }
    out.push_back(kEndTerm);
    for (const WireLine& w : d.wires) {
        // A wire is its point count followed by an x line and a y line for each point, so a
        // two-point wire takes 5 lines.
        out.push_back(num(static_cast<int>(w.points.size())));
        for (const FinePoint& p : w.points) {
            out.push_back(num(p.x));
            out.push_back(num(p.y));
        }
    }
    out.push_back(kEndWire);
    for (const WireText& t : d.texts) {
        for (int v : {t.x, t.y, t.font}) out.push_back(num(v));
        out.push_back(t.text);
    }
    out.push_back(kEndFile);
    return out;
}

std::string writeWirText(const Diagram& d) {
    return corvessa::joinCrlf(wirLines(d));
}

WirReadResult readWirLines(const std::vector<std::string>& lines) {
    auto fail = [](const char* message) { return WirReadResult::failure({}, message); };
    // This floor is checked before the header, so shorter text gives kTooShort whatever it holds.
    if (lines.size() < 4) return fail(kTooShort);
    const int version = wirVersion(lines[0]);
    if (version == 0) return fail(kBadHeader);
    const bool fonts = version == 2;

    Diagram d;
    LineCursor in(lines);
    // Skips the header, which was already checked.
    in.next();
    d.gndRow = in.number();
    // Only negative rows fail. A 0, or a line that is not a number (which numberOf turns into 0),
    // passes.
    if (d.gndRow < 0) return fail(kBadGndRow);
    d.chipRow = in.number();
    if (d.chipRow < 0) return fail(kBadChipRow);

    // readSection has already consumed each record's first line, so the record readers parse that
    // line through this and not through the cursor.
    auto first = [](const std::string& line) { return numberOf(line); };

    const bool chipsOk = readSection(in, kEndChip, 6, [&](const std::string& line) {
        WireChip c;
        c.x = first(line);
        c.y = in.number();
        c.pinPairs = in.number();
        c.vccPin = in.number();
        c.gndPin = in.number();
        c.name = in.text(kNameLength);
        d.chips.push_back(std::move(c));
        return true;
    });
    if (!chipsOk) return fail(kBadChips);

    // fonts picks both the record size (8 or 7 lines) and whether a font line is read.
    const bool compsOk = readSection(in, kEndComp, fonts ? 8 : 7, [&](const std::string& line) {
        WireComp c;
        c.x = first(line);
        c.y = in.number();
        c.labelDx = in.number();
        c.labelDy = in.number();
        c.kind = in.number();
        c.direction = in.number();
        c.valueFont = fonts ? in.number() : kTimesFont;
        c.value = in.text(kNameLength);
        d.comps.push_back(std::move(c));
        return true;
    });
    if (!compsOk) return fail(kBadComps);

    const bool termsOk = readSection(in, kEndTerm, fonts ? 6 : 5, [&](const std::string& line) {
        WireTerm t;
        t.x = first(line);
        t.y = in.number();
        t.labelDx = in.number();
        t.labelDy = in.number();
        t.nameFont = fonts ? in.number() : kTimesFont;
        t.name = in.text(kNameLength);
        d.terms.push_back(std::move(t));
        return true;
    });
    if (!termsOk) return fail(kBadTerms);

    // A wire's length is its own: the count line says how many pairs follow.
    const bool wiresOk = readSection(in, kEndWire, 1, [&](const std::string& line) {
        const int n = first(line);
        // A count outside 1..kMaxWirePoints fails the whole wires section, as does having fewer
        // than 2n lines left; n = 3 needs 6 more lines.
        if (n < 1 || n > kMaxWirePoints) return false;
        if (in.left() < 2 * static_cast<std::size_t>(n)) return false;
        WireLine w;
        for (int i = 0; i < n; ++i) {
            FinePoint p;
            p.x = in.number();
            p.y = in.number();
            w.points.push_back(p);
        }
        d.wires.push_back(std::move(w));
        return true;
    });
    if (!wiresOk) return fail(kBadWires);

    // Lines after ENDFILE are never looked at.
    const bool textsOk = readSection(in, kEndFile, fonts ? 4 : 3, [&](const std::string& line) {
        WireText t;
        t.x = first(line);
        t.y = in.number();
        t.font = fonts ? in.number() : kTimesFont;
        t.text = in.text(kTextLength);
        d.texts.push_back(std::move(t));
        return true;
    });
    if (!textsOk) return fail(kBadTexts);

    return WirReadResult::success(std::move(d));
}

WirReadResult readWirText(const std::string& bytes) {
    return readWirLines(corvessa::splitLines(bytes));
}

WirReadResult readWirFile(const std::string& path) {
    const corvessa::FileBytes f = corvessa::readFileBytes(path);
    // Only a file that cannot be read gets this message. A file with bad content gets the reader's
    // message instead.
    if (!f.ok) return WirReadResult::failure({}, corvessa::couldNotBeReadMessage(path));
    return readWirText(f.bytes);
}

Diagram clearedDiagram(int scale) {
    Diagram d;
    d.gndRow = 47;
    // Scale 3 gives 18 and scale 7 gives 14. A scale above 20 gives 0, and 0 or a negative scale
    // gives kDefaultChipRow.
    d.chipRow = scale > 0 ? (20 / scale) * scale : kDefaultChipRow;
    return d;
}

std::string writeWirFile(const std::string& path, const Diagram& d) {
    // Returns writeFileAtomic's string unchanged.
    return corvessa::writeFileAtomic(path, writeWirText(d));
}

}  // namespace lintrove

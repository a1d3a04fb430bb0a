#include "orbanel/model/fsm_file.h"

#include "common/model/line_file.h"
#include "common/model/text_reader.h"

#include <charconv>
#include <cstdio>
#include <initializer_list>

namespace orbanel {

namespace {

// Numbers right-aligned in 5 characters each. A number that fills its field or more gets a
// space before it when a number precedes it on the line, so that the two never run together
// and the line reads back.
std::string fields5(std::initializer_list<int> values) {
    std::string line;
    for (int v : values) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%5d", v);
        if (!line.empty() && buf[0] != ' ') line += ' ';
        line += buf;
    }
    return line;
}

const char* flag(bool b) {
    return b ? "1" : "0";
}

// A number of the file into v; false when it does not read.
bool readInto(corvessa::TextReader& r, int& v) {
    const auto n = r.readInt();
    if (!n) return false;
    v = *n;
    return true;
}

// A text line (cut to its kept length) that more of the file must follow.
bool readText(corvessa::TextReader& r, std::string& text) {
    text = cutText(r.readLine());
    return !r.eof();
}

// A symbol-font flag on a line of its own (any number above 0 sets it) that more must follow.
bool readFlag(corvessa::TextReader& r, bool& flag) {
    int f = 0;
    if (!readInto(r, f)) return false;
    r.skipLine();
    flag = f > 0;
    return !r.eof();
}

bool readBody(corvessa::TextReader& r, Machine& m) {
    int n = 0;
    if (!readInto(r, n)) return false;
    r.skipLine();
    if (r.eof() || n < 1) return false;
    for (int i = 0; i < n; ++i) {
        State s;
        if (!readText(r, s.name) || !readText(r, s.output)) return false;
        if (!readFlag(r, s.nameSymbol) || !readFlag(r, s.outputSymbol)) return false;
        for (int* v : {&s.kind, &s.outputX, &s.outputY, &s.x, &s.y}) {
            if (!readInto(r, *v)) return false;
            if (r.eof()) return false;
        }
        r.skipLine();
        if (r.eof()) return false;
        m.appendState(std::move(s));
    }
    for (int i = 0; i < n; ++i) {
        if (r.eof()) return false;
        int count = 0;
        if (!readInto(r, count)) return false;
        r.skipLine();
        for (int k = 0; k < count; ++k) {
            Link l;
            if (r.eof()) return false;
            if (!readText(r, l.input) || !readText(r, l.output)) return false;
            if (!readFlag(r, l.inputSymbol) || !readFlag(r, l.outputSymbol)) return false;
            for (int* v : {&l.startOffset, &l.startSide, &l.endOffset, &l.endSide, &l.textX, &l.textY}) {
                if (r.eof()) return false;
                if (!readInto(r, *v)) return false;
            }
            r.skipLine();
            if (r.eof()) return false;
            int target = 0;
            if (!readInto(r, target)) return false;
            r.skipLine();
            l.target = m.stateAtNumber(target);
            if (l.target < 0) return false;  // a number that names no state
            m.appendLink(i, std::move(l));
        }
    }
    return true;
}

bool parseInt(const std::string& s, int& v) {
    if (s.empty()) return false;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    const auto r = std::from_chars(first, last, v);
    return r.ec == std::errc() && r.ptr == last;
}

}  // namespace

namespace {

enum class Layout { File, Snapshot };

// The machine's values after the header. The file puts a state's four positions and a link's six
// numbers on one line each; the undo snapshot puts every value on a line of its own.
std::vector<std::string> valueLines(const Machine& m, Layout layout) {
    std::vector<std::string> lines;
    auto numbers = [&](std::initializer_list<int> values) {
        if (layout == Layout::File) {
            lines.push_back(fields5(values));
            return;
        }
        for (int v : values) lines.push_back(std::to_string(v));
    };
    lines.push_back(std::to_string(m.stateCount()));
    for (const auto& s : m.states) {
        lines.push_back(s.name);
        lines.push_back(s.output);
        lines.emplace_back(flag(s.nameSymbol));
        lines.emplace_back(flag(s.outputSymbol));
        lines.push_back(std::to_string(s.kind));
        numbers({s.outputX, s.outputY, s.x, s.y});
    }
    for (const auto& s : m.states) {
        lines.push_back(std::to_string(s.links.size()));
        for (const auto& l : s.links) {
            lines.push_back(l.input);
            lines.push_back(l.output);
            lines.emplace_back(flag(l.inputSymbol));
            lines.emplace_back(flag(l.outputSymbol));
            numbers({l.startOffset, l.startSide, l.endOffset, l.endSide, l.textX, l.textY});
            lines.push_back(std::to_string(Machine::stateNumber(l.target)));
        }
    }
    return lines;
}

}  // namespace

std::string writeFsmText(const Machine& m) {
    std::vector<std::string> lines{m.moore ? kMooreHeader : kMealyHeader};
    const std::vector<std::string> values = valueLines(m, Layout::File);
    lines.insert(lines.end(), values.begin(), values.end());
    return corvessa::joinCrlf(lines);
}

FsmReadResult readFsmText(const std::string& bytes, const std::string& path) {
    corvessa::TextReader r(bytes);
    const std::string header = r.readLine();
    Machine machine;
    bool ok = !r.eof() && header.rfind("Finite State Machines", 0) == 0;
    if (ok) {
        machine.moore = header == kMooreHeader;
        ok = readBody(r, machine);
    }
    // A machine that does not read whole is not kept.
    if (!ok) return FsmReadResult::failure({}, corvessa::incorrectFormatMessage(path));
    return FsmReadResult::success(std::move(machine));
}

FsmReadResult readFsmFile(const std::string& path) {
    if (path.empty()) return {};  // a cancelled dialog: nothing read, nothing to say
    const auto file = corvessa::readFileBytes(path);
    if (!file.ok) return FsmReadResult::failure({}, corvessa::incorrectFormatMessage(path));
    return readFsmText(file.bytes, path);
}

std::string writeFsmFile(const std::string& path, const Machine& machine) {
    if (machine.empty()) return {};
    if (!corvessa::writeFileAtomic(path, writeFsmText(machine)).empty()) return kFileAccessError;
    return {};
}

std::vector<std::string> snapshotLines(const Machine& m) {
    return valueLines(m, Layout::Snapshot);
}

bool restoreSnapshot(const std::vector<std::string>& lines, Machine& machine) {
    std::size_t at = 0;
    auto text = [&](std::string& out) {
        if (at >= lines.size()) return false;
        out = lines[at++];
        return true;
    };
    auto number = [&](int& out) { return at < lines.size() && parseInt(lines[at++], out); };
    Machine m;
    m.moore = machine.moore;
    int n = 0;
    if (!number(n) || n < 0) return false;
    for (int i = 0; i < n; ++i) {
        State s;
        int f1 = 0, f2 = 0;
        if (!text(s.name) || !text(s.output) || !number(f1) || !number(f2)) return false;
        s.nameSymbol = f1 > 0;
        s.outputSymbol = f2 > 0;
        for (int* v : {&s.kind, &s.outputX, &s.outputY, &s.x, &s.y})
            if (!number(*v)) return false;
        m.appendState(std::move(s));
    }
    for (int i = 0; i < n; ++i) {
        int count = 0;
        if (!number(count)) return false;
        for (int k = 0; k < count; ++k) {
            Link l;
            int f1 = 0, f2 = 0, target = 0;
            if (!text(l.input) || !text(l.output) || !number(f1) || !number(f2)) return false;
            l.inputSymbol = f1 > 0;
            l.outputSymbol = f2 > 0;
            for (int* v : {&l.startOffset, &l.startSide, &l.endOffset, &l.endSide, &l.textX, &l.textY})
                if (!number(*v)) return false;
            if (!number(target) || (l.target = m.stateAtNumber(target)) < 0) return false;
            m.appendLink(i, std::move(l));
        }
    }
    machine = std::move(m);
    return true;
}

}  // namespace orbanel

/*
 * Turns a circuit into the lines of its file and reads those lines back. Writing emits, in order:
 * the header, the gate count and one line per gate (kind, four sources, four wires, x, y), the
 * wire count and one line per wire (point count, destination, coordinates), the output source and
 * wire, the output position, the names, and text items between STARTTEXT and ENDTEXT. Reading
 * takes the numbers of the body one integer at a time. The names and text items are then read a
 * line at a time, and the text positions come from fixed columns. A count over its limit adds a
 * reason to the format message, and any failure yields an empty circuit.
 */
#include "pelicor/circuit/model/circuit_file.h"

#include "common/model/line_file.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <system_error>

namespace pelicor {

std::string circuitNotFoundMessage(const std::string& path) {
    return "File " + path + " Could not be found.";
}

std::string circuitNotAssignedMessage(const std::string& path) {
    return "File " + path + " Could not be assigned.";
}

std::string tooManyGatesReason(long long count) {
    return "Too many gates, (Has " + std::to_string(count) + ", but maximum is 50).";
}

std::string tooManyWiresReason(long long count) {
    return "Too many connectors, (Has " + std::to_string(count) + ", but maximum is 200).";
}

std::string tooManyPointsReason(int wire, long long count) {
    return "Connector " + std::to_string(wire) + " has too many points, (Has " + std::to_string(count) +
           ", but maximum is 12).";
}

namespace {

// One field of six: right-aligned. A number that fills its field gets a blank before it when a
// number precedes it on the line, so the two never run together and the line reads back.
void field6(std::string& line, long long v) {
    // For example, 123456, 5 and -12345 become "123456", "     5" and " -12345". The last gets a
    // blank because it fills its field. A number longer than six characters also gets the blank.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%6lld", v);
    if (!line.empty() && buf[0] != ' ') line += ' ';
    line += buf;
}

std::string fields6(std::initializer_list<long long> values) {
    std::string line;
    for (long long v : values) field6(line, v);
    return line;
}

// A value written as one line of the file: line breaks inside it would shift the lines after it.
std::string oneLine(const std::string& value) {
    // Both CR and LF are dropped, so a value written this way takes exactly one line.
    std::string out;
    for (char c : value)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

}  // namespace

// Text items are written in list order. parseCircuitFile puts each one in front as it reads, so a
// save followed by a read reverses their order.
std::string circuitFileBytes(const Circuit& c) {
    std::vector<std::string> lines{kCircuitHeader, fields6({c.gateCount()})};
    for (const Gate& g : c.gates) {
        std::string line;
        field6(line, g.kind);
        for (int s : g.source) field6(line, s);
        for (int w : g.wire) field6(line, w);
        field6(line, g.x);
        field6(line, g.y);
        lines.push_back(line);
    }
    lines.push_back(fields6({c.wireCount()}));
    for (const Wire& w : c.wires) {
        std::string line;
        field6(line, static_cast<long long>(w.points.size()));
        field6(line, w.destination);
        for (const corvessa::Point& p : w.points) {
            field6(line, p.x);
            field6(line, p.y);
        }
        lines.push_back(line);
    }
    lines.push_back(fields6({c.outputSource, c.outputWire}));
    lines.push_back(fields6({c.outputX, c.outputY}));
    lines.push_back(oneLine(c.names));
    lines.push_back("STARTTEXT");
    for (const TextItem& t : c.texts) {
        // Read back by columns 1-6, 7-12 and 13-18: each value is kept to its six characters.
        const auto six = [](int v) { return std::clamp(v, -99999, 999999); };
        // The clamp keeps each %6d value to six characters, from -99999 to 999999, because
        // textPosition reads fixed columns. For example, an x of 1234567 is written as 999999.
        char buf[64];
        std::snprintf(buf, sizeof buf, "%6d%6d%6d", six(t.x), six(t.y), six(t.style));
        lines.push_back(buf);
        lines.push_back(oneLine(t.text));
    }
    lines.push_back("ENDTEXT");
    return corvessa::joinCrlf(lines);
}

namespace {

// The reason stays empty unless a count limit was exceeded. parseCircuitFile adds a reason to the
// message only when one was set.
struct Reading {
    corvessa::TextReader in;
    std::string reason;  // a limit's reason after the format message

    bool value(int& v) {
        const auto n = in.readInt();
        if (!n) return false;
        v = *n;
        return true;
    }
};

// A text item's line: x, y and style code from columns 1-6, 7-12 and 13-18.
bool textPosition(const std::string& line, TextItem& t) {
    // A column that starts beyond the end of the line is parsed as an empty string. A value
    // outside the int range rejects the line.
    int* into[] = {&t.x, &t.y, &t.style};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string column = i * 6 < line.size() ? line.substr(i * 6, 6) : std::string();
        const auto v = corvessa::parseDecimal(column);
        if (!v || *v < INT_MIN || *v > INT_MAX) return false;
        *into[i] = static_cast<int>(*v);
    }
    return true;
}

// Each count is checked to be non-negative and within its limit before the vector is resized, so
// the fields below fill entries in place. Wire numbers in the reason count from 1.
bool readBody(Reading& r, Circuit& c) {
    int count = 0;
    if (!r.value(count) || count < 0) return false;
    if (count > kMaxGates) {
        r.reason = tooManyGatesReason(count);
        return false;
    }
    c.gates.resize(static_cast<std::size_t>(count));
    for (Gate& g : c.gates) {
        if (!r.value(g.kind)) return false;
        for (int& s : g.source)
            if (!r.value(s)) return false;
        for (int& w : g.wire)
            if (!r.value(w)) return false;
        if (!r.value(g.x) || !r.value(g.y)) return false;
    }
    if (!r.value(count) || count < 0) return false;
    if (count > kMaxWires) {
        r.reason = tooManyWiresReason(count);
        return false;
    }
    c.wires.resize(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < c.wires.size(); ++i) {
        Wire& w = c.wires[i];
        int n = 0;
        if (!r.value(n) || n < 0) return false;
        if (n > kMaxWirePoints) {
            r.reason = tooManyPointsReason(static_cast<int>(i + 1), n);
            return false;
        }
        if (!r.value(w.destination)) return false;
        w.points.resize(static_cast<std::size_t>(n));
        for (corvessa::Point& p : w.points)
            if (!r.value(p.x) || !r.value(p.y)) return false;
    }
    return r.value(c.outputSource) && r.value(c.outputWire) && r.value(c.outputX) && r.value(c.outputY);
}

// The names line and the text items that may follow the output position.
bool readTail(Reading& r, Circuit& c) {
    // This drops the rest of the output position line. From here on, the file is read a line at a
    // time.
    r.in.skipLine();
    // A file may end after the output position or after the names, or it may lack STARTTEXT, and
    // the read still succeeds. Once STARTTEXT is seen, a missing ENDTEXT or a bad item fails the
    // read. A names line shorter than five characters leaves the default names.
    if (r.in.eof()) return true;
    const std::string names = r.in.readLine();
    if (names.size() >= 5) c.names = names.substr(0, 5);
    if (r.in.eof()) return true;
    if (r.in.readLine() != "STARTTEXT") return true;
    for (;;) {
        if (r.in.eof()) return false;
        const std::string line = r.in.readLine();
        if (line == "ENDTEXT") return true;
        TextItem t;
        if (!textPosition(line, t) || r.in.eof()) return false;
        t.text = r.in.readLine().substr(0, kMaxTextLength);
        c.texts.insert(c.texts.begin(), std::move(t));
    }
}

}  // namespace

// The checks short-circuit in order, so circuitValuesValid runs only on a fully read file. A
// failure returns an empty circuit rather than the partly filled one.
CircuitReadResult parseCircuitFile(const std::string& path, const std::string& bytes) {
    Reading r{corvessa::TextReader(bytes), {}};
    Circuit c;
    const bool ok =
        r.in.readLine() == kCircuitHeader && readBody(r, c) && readTail(r, c) && circuitValuesValid(c);
    if (!ok) {
        std::string message = corvessa::incorrectFormatMessage(path);
        if (!r.reason.empty()) message += "\r" + r.reason;
        return CircuitReadResult::failure({}, message);
    }
    return CircuitReadResult::success(std::move(c));
}

// The error_code form of exists does not throw, so a missing file gives the not-found message and
// an unreadable one gives the not-assigned message.
CircuitReadResult readCircuitFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return CircuitReadResult::failure({}, circuitNotFoundMessage(path));
    const corvessa::FileBytes file = corvessa::readFileBytes(path);
    if (!file.ok) return CircuitReadResult::failure({}, circuitNotAssignedMessage(path));
    return parseCircuitFile(path, file.bytes);
}

// Any detail from writeFileAtomic is replaced by the one fixed message.
std::string writeCircuitFile(const std::string& path, const Circuit& circuit) {
    const std::string error = corvessa::writeFileAtomic(path, circuitFileBytes(circuit));
    return error.empty() ? std::string() : std::string(kCircuitWriteError);
}

}  // namespace pelicor

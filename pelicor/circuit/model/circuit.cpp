/*
 * Implements the circuit model's helpers: arithmetic on source codes that maps rail codes to
 * inputs and grid columns, gate and output pin positions in fine units, and the undo snapshot with
 * its checking reader. Pin positions multiply grid coordinates by kFineUnits in 64 bits and
 * saturate the result back into int. circuitSnapshot writes values one per line in a fixed order,
 * and circuitFromSnapshot reads them back in that same order. The reader rejects short,
 * non-numeric or out-of-range input and finishes with circuitValuesValid, so a rebuilt circuit can
 * be indexed through gate() and wire() without going out of range.
 */
#include "pelicor/circuit/model/circuit.h"

#include "common/model/text_reader.h"

#include <algorithm>
#include <climits>

namespace pelicor {

using corvessa::Point;

int saturate(long long value) {
    // Clamps before narrowing, so kFineUnits times a huge stored x stays INT_MAX instead of
    // wrapping.
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// ---- Source codes ----------------------------------------------------------------------------------

bool isGateSource(int code) {
    return code >= 1 && code <= kMaxGates;
}

bool isRailSource(int code) {
    // Only the eight multiples of 50 from 100 to 450 count: 100, 150, ..., 400, 450.
    return code >= 100 && code <= 450 && code % 50 == 0;
}

int railInput(int code) {
    // Integer division drops the complement's 50: 250 and 200 both give input 2.
    return code / 100;
}

bool railComplement(int code) {
    return code % 100 == 50;
}

int railSourceForColumn(int column) {
    // Worked: column 1 gives 4*100 + 0 = 400 (input 4), column 2 gives 450, and column 8 gives
    // (4-3)*100 + 50 = 150. Columns outside 1..8 give codes that are not rails.
    return (4 - (column - 1) / 2) * 100 + ((column - 1) % 2) * 50;
}

int railColumn(int code) {
    // Inverse of railSourceForColumn: 150 gives (4-1)*2 + 1 + 1 = 8.
    return (4 - railInput(code)) * 2 + 1 + (railComplement(code) ? 1 : 0);
}

std::string railLiteral(int code) {
    const std::string letter(1, static_cast<char>('A' + railInput(code) - 1));
    return railComplement(code) ? "[" + letter + "]" : letter;
}

// ---- Gates and texts -------------------------------------------------------------------------------

corvessa::GateKind Gate::gateKind() const {
    // An unknown kind number falls back to And here; circuitValuesValid is what rejects such kinds
    // in a snapshot.
    return corvessa::gateKindFromNumber(kind).value_or(corvessa::GateKind::And);
}

int Gate::connectedInputs() const {
    // Counts only slots with a non-zero source code; a wire number in a slot does not count.
    return static_cast<int>(
        std::count_if(source.begin(), source.end(), [](int s) { return s != kNoSource; }));
}

int TextItem::sizeIndex() const {
    // Integer division drops the font digit, so 30 and 31 both give index 2; style 5 gives -1,
    // which is clamped to 0.
    return std::clamp(style / 10 - 1, 0, 6);
}

int textStyleCode(int sizeIndex, bool symbol) {
    // Inverse of sizeIndex: index 2 with the Symbol font gives 31.
    return 10 * (std::clamp(sizeIndex, 0, 6) + 1) + (symbol ? 1 : 0);
}

// ---- Pins ------------------------------------------------------------------------------------------

int wirableSlots(int kind) {
    const auto k = corvessa::gateKindFromNumber(kind);
    // Unknown kinds are treated as four-slot gates.
    return k ? corvessa::gateInputs(*k).slotCount : 4;
}

Point gateOutputPin(const Gate& gate) {
    // 2.6 units right of the input side, or 3.45 past the inversion bubble.
    const long long offset = corvessa::invertsOutput(gate.gateKind()) ? 69 : 52;
    // The y coordinate is 20 fine units, one grid unit, below the gate's reference row.
    return {saturate(kFineUnits * static_cast<long long>(gate.x) + offset),
            saturate(kFineUnits * static_cast<long long>(gate.y) + 20)};
}

Point gateInputPin(const Gate& gate, int slot) {
    const long long left = kFineUnits * static_cast<long long>(gate.x);
    const long long top = kFineUnits * static_cast<long long>(gate.y);
    // Worked offsets from the top: one slot sits at 20; two slots sit at 10 and 30; four slots
    // fall through to 10*slot - 5, giving 5, 15, 25 and 35.
    switch (wirableSlots(gate.kind)) {
        case 1:
            return {saturate(left), saturate(top + 20)};
        case 2:
            return {saturate(left), saturate(top + 20LL * slot - 10)};
        default:
            break;
    }
    long long x = left;
    // The OR outlines' curved back: the middle pins lie deeper in it than the outer ones.
    const auto kind = gate.gateKind();
    if (kind == corvessa::GateKind::Or || kind == corvessa::GateKind::Nor)
        x += (slot == 2 || slot == 3) ? 10 : 5;
    return {saturate(x), saturate(top + 10LL * slot - 5)};
}

Point outputPin(const Circuit& circuit) {
    // Half a grid unit right of and one unit below the output position, which is where
    // outputOutline's flag starts.
    return {saturate(kFineUnits * static_cast<long long>(circuit.outputX) + 10),
            saturate(kFineUnits * static_cast<long long>(circuit.outputY) + 20)};
}

std::optional<int> wireSource(const Circuit& c, int wire) {
    if (!c.hasWire(wire)) return std::nullopt;
    const int dest = c.wire(wire).destination;
    // A wire into the output takes the output's source without comparing it against outputWire.
    if (dest == kOutputDestination) return c.outputSource;
    if (!c.hasGate(dest)) return std::nullopt;
    const Gate& g = c.gate(dest);
    // The wire is matched by number against the destination gate's slots; the first matching slot
    // wins.
    for (std::size_t s = 0; s < 4; ++s)
        if (g.wire[s] == wire) return g.source[s];
    return std::nullopt;
}

// ---- Undo snapshot ---------------------------------------------------------------------------------

std::vector<std::string> circuitSnapshot(const Circuit& c) {
    std::vector<std::string> out;
    const auto put = [&out](long long v) { out.push_back(std::to_string(v)); };
    put(c.gateCount());
    for (const Gate& g : c.gates) {
        put(g.kind);
        // Kind, four sources and four wire numbers make up the nine record values.
        for (int s : g.source) put(s);
        for (int w : g.wire) put(w);
        put(g.x);
        put(g.y);
    }
    put(c.wireCount());
    for (const Wire& w : c.wires) {
        put(static_cast<long long>(w.points.size()));
        put(w.destination);
        for (const Point& p : w.points) {
            put(p.x);
            put(p.y);
        }
    }
    put(c.outputSource);
    put(c.outputWire);
    put(c.outputX);
    put(c.outputY);
    // The output name is written before the input names, the order in which nameAt reads them
    // back.
    out.push_back(std::string(1, c.outputName()));
    for (int k = 1; k <= 4; ++k) out.push_back(std::string(1, c.inputName(k)));
    // Text items are enclosed by marker lines rather than preceded by a count.
    out.push_back("STARTTEXT");
    for (const TextItem& t : c.texts) {
        put(t.x);
        put(t.y);
        put(t.style);
        out.push_back(t.text);
    }
    out.push_back("ENDTEXT");
    return out;
}

std::optional<Circuit> circuitFromSnapshot(const std::vector<std::string>& lines) {
    std::size_t at = 0;
    // Reads one line and fails at the end of the lines, on a non-decimal value, or outside the int
    // range.
    const auto number = [&](int& v) {
        if (at >= lines.size()) return false;
        const auto n = corvessa::parseDecimal(lines[at++]);
        if (!n || *n < INT_MIN || *n > INT_MAX) return false;
        v = static_cast<int>(*n);
        return true;
    };
    Circuit c;
    int count = 0;
    // The counts are bounded before resize, so a corrupt count cannot force a huge allocation.
    if (!number(count) || count < 0 || count > kMaxGates) return std::nullopt;
    c.gates.resize(static_cast<std::size_t>(count));
    for (Gate& g : c.gates) {
        if (!number(g.kind)) return std::nullopt;
        for (int& s : g.source)
            if (!number(s)) return std::nullopt;
        for (int& w : g.wire)
            if (!number(w)) return std::nullopt;
        if (!number(g.x) || !number(g.y)) return std::nullopt;
    }
    if (!number(count) || count < 0 || count > kMaxWires) return std::nullopt;
    c.wires.resize(static_cast<std::size_t>(count));
    for (Wire& w : c.wires) {
        int n = 0;
        if (!number(n) || n < 0 || n > kMaxWirePoints || !number(w.destination)) return std::nullopt;
        w.points.resize(static_cast<std::size_t>(n));
        for (Point& p : w.points)
            if (!number(p.x) || !number(p.y)) return std::nullopt;
    }
    if (!number(c.outputSource) || !number(c.outputWire) || !number(c.outputX) || !number(c.outputY))
        return std::nullopt;
    // Five names plus STARTTEXT must remain, so the direct indexing below stays in range.
    if (at + 6 > lines.size()) return std::nullopt;
    // The output name comes first, then inputs 1..4; an empty line keeps the default name.
    const auto nameAt = [&](std::size_t i, std::size_t into) {
        // Only the first character of a name line is used.
        if (!lines[i].empty()) c.names[into] = lines[i][0];
    };
    nameAt(at, 4);
    for (std::size_t k = 0; k < 4; ++k) nameAt(at + 1 + k, k);
    at += 5;
    if (lines[at++] != "STARTTEXT") return std::nullopt;
    while (at < lines.size() && lines[at] != "ENDTEXT") {
        TextItem t;
        // The final check makes sure a text line follows the three numbers.
        if (!number(t.x) || !number(t.y) || !number(t.style) || at >= lines.size()) return std::nullopt;
        t.text = lines[at++].substr(0, kMaxTextLength);
        c.texts.push_back(std::move(t));
    }
    // A missing ENDTEXT rejects the snapshot; lines after it are not read.
    if (at >= lines.size()) return std::nullopt;
    // Runs last because the gates' wire numbers can only be checked once every wire has been read.
    if (!circuitValuesValid(c)) return std::nullopt;
    return c;
}

// Every value the model looks up by is in range: kinds, source codes (gates that exist, rails),
// and the wire numbers of slots and output. Positions and wire destinations may be anything.
bool circuitValuesValid(const Circuit& c) {
    const auto validSource = [&c](int s) { return s == kNoSource || c.hasGate(s) || isRailSource(s); };
    // Wire number 0 means no wire.
    const auto validWire = [&c](int w) { return w == 0 || c.hasWire(w); };
    for (const Gate& g : c.gates) {
        if (!corvessa::gateKindFromNumber(g.kind)) return false;
        for (int s : g.source)
            if (!validSource(s)) return false;
        for (int w : g.wire)
            if (!validWire(w)) return false;
    }
    return validSource(c.outputSource) && validWire(c.outputWire);
}

}  // namespace pelicor

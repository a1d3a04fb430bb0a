/*
 * Converts a circuit to and from its line-based text form. writeCircuitLines emits two header
 * lines, then each section's records followed by its end keyword in a fixed order, then "ENDDATA";
 * the Reader walks the same order with one cursor into the line list. Sections from Inputs through
 * Clock must be present; from the port input device on, "ENDDATA" where a section would begin ends
 * the circuit early. Numbers go through lineValue, records are length-checked before a Record
 * cursor consumes them, and port device sections pass the caller's driver check first. The file
 * helpers only add CRLF joining, line splitting and file access around these two.
 */
#include "vantrel/model/sim_file.h"

#include "common/model/line_file.h"

#include <climits>

namespace vantrel {

namespace {

// Output names are cut to this many characters when read; the writer emits them unchanged.
constexpr std::size_t kOutputNameLength = 10;
// Text items are cut to this many characters when read.
constexpr std::size_t kTextLength = 100;
constexpr const char* kEndData = "ENDDATA";

// One section's end keyword and the failure message a read reports when that section is malformed.
struct SectionInfo {
    const char* keyword;
    const char* message;
};

// Indexed by the Section enum's value, so entries must stay in the enum's order; this is also the
// order the writer emits and the reader expects.
constexpr SectionInfo kSections[] = {
    {"ENDINPUT", "Data has incorrect format, (Incorrect Inputs). "},
    {"ENDOUTPUT", "Data has incorrect format, (Incorrect Outputs). "},
    {"ENDWIRE", "Data has incorrect format, (Incorrect Connectors). "},
    {"ENDGATES", "Data has incorrect format, (Incorrect Gates). "},
    {"ENDFLIPFLOP", "Data has incorrect format, (Incorrect Flip-flops). "},
    {"ENDHEXDISP", "Data has incorrect format, (Incorrect Hex Display). "},
    {"ENDPORTDEV", "Data has incorrect format, (Incorrect Port Output Device). "},
    {"ENDCLOCK", "Data has incorrect format, (Incorrect Clock Input). "},
    {"ENDPORTINPUT", "Data has incorrect format, (Incorrect Port Input Device). "},
    {"ENDHEXCOUNTER", "Data has incorrect format, (Incorrect Hex Counter Device). "},
    {"ENDMUX", "Data has incorrect format, (Incorrect MUX Device). "},
    {"ENDENCODER", "Data has incorrect format, (Incorrect Encoder Device). "},
    {"ENDTEXT", "Data has incorrect format, (Incorrect Text List). "},
    {"ENDSOUND", "Data has incorrect format, (Incorrect Sound Device). "},
    {"ENDPOWERRAILS", "Data has incorrect format, (Incorrect Power Rails). "},
    {"ENDDEMUX", "Data has incorrect format, (Incorrect DeMultiplexer). "},
    {"ENDRANDOM", "Data has incorrect format, (Incorrect Random Generator). "},
};

// Lines of one record of each section (a wire: its six leading lines).
constexpr std::size_t kRecordLines[] = {3, 7, 6, 16, 16, 15, 28, 4, 28, 14, 36, 16, 4, 8, 4, 15, 6};

// Maps a section to its table row; the cast relies on Section values running 0..16 in table order.
const SectionInfo& info(Section s) {
    return kSections[static_cast<int>(s)];
}

// The circuit text being written.
class Writer {
public:
    void line(std::string s) { lines_.push_back(std::move(s)); }
    // Every number takes its own line, in decimal.
    void num(int v) { lines_.push_back(std::to_string(v)); }
    // A signal reference takes three lines: id, kind, wire; Record::ref reads them back in the
    // same order.
    void ref(const SignalRef& r) {
        num(r.id);
        num(r.kind);
        num(r.wire);
    }
    template <class Pins>
    void refs(const Pins& pins) {
        for (const SignalRef& r : pins) ref(r);
    }
    // Each section closes with its keyword even when it holds no records, so the reader always
    // finds all of them.
    void end(Section s) { line(info(s).keyword); }
    // Moves the lines out, leaving the writer empty.
    std::vector<std::string> take() { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
};

// A cursor over the lines of one record whose length was checked before.
class Record {
public:
    // Holds a reference to the reader's position, so every line read here advances the Reader
    // itself. Callers check beforehand that enough lines remain; no bounds check happens here.
    Record(const std::vector<std::string>& lines, std::size_t& at) : lines_(lines), at_(at) {}
    const std::string& text() { return lines_[at_++]; }
    // Unparsable or out-of-range lines read as 0 (see lineValue) rather than failing the record.
    int num() { return lineValue(lines_[at_++]); }
    SignalRef ref() {
        SignalRef r;
        r.id = num();
        r.kind = num();
        r.wire = num();
        return r;
    }
    template <class Pins>
    void refs(Pins& pins) {
        for (SignalRef& r : pins) r = ref();
    }

private:
    const std::vector<std::string>& lines_;
    std::size_t& at_;
};

class Reader {
public:
    // Keeps references to the lines and the check; both must outlive the reader.
    Reader(const std::vector<std::string>& lines, const DriverCheck& check) : lines_(lines), check_(check) {}

    CircuitReadResult read() {
        // Fewer than four lines cannot hold the two header lines plus anything after them.
        if (lines_.size() < 4) return fail(kNoHeader);
        if (lines_[0] != kSimHeader || lines_[1] != kSimData) return fail(kWrongHeader);
        // Sections start right after the two header lines.
        at_ = 2;
        Circuit& c = result_.circuit;
        // Required sections.
        if (!section(Section::Inputs, [&](Record& r) {
                SimInput i;
                i.number = r.num();
                i.x = r.num();
                i.y = r.num();
                // Inserted at the front, so inputs end up in the reverse of their file order;
                // gates, flip-flops, wires, texts and rails are read the same way, while outputs
                // are appended in file order.
                c.inputs.insert(c.inputs.begin(), i);
            }))
            return fail(Section::Inputs);
        if (!section(Section::Outputs, [&](Record& r) {
                SimOutput o;
                o.name = r.text().substr(0, kOutputNameLength);
                o.number = r.num();
                o.x = r.num();
                o.y = r.num();
                o.source = r.ref();
                c.outputs.push_back(std::move(o));
            }))
            return fail(Section::Outputs);
        if (!wireSection()) return fail(Section::Wires);
        if (!section(Section::Gates, [&](Record& r) {
                SimGate g;
                g.number = r.num();
                g.x = r.num();
                g.y = r.num();
                g.type = r.num();
                r.refs(g.inputs);
                c.gates.insert(c.gates.begin(), g);
            }))
            return fail(Section::Gates);
        if (!section(Section::FlipFlops, [&](Record& r) {
                SimFlipFlop f;
                f.number = r.num();
                f.x = r.num();
                f.y = r.num();
                f.j = r.ref();
                f.k = r.ref();
                f.clk = r.ref();
                f.clr = r.ref();
                f.mode = r.num();
                c.flipFlops.insert(c.flipFlops.begin(), f);
            }))
            return fail(Section::FlipFlops);
        if (!section(Section::HexDisplay, [&](Record& r) {
                HexDisplay h;
                h.number = r.num();
                h.x = r.num();
                h.y = r.num();
                r.refs(h.inputs);
                // A single device: each record in the section overwrites the previous one, so the
                // last record is what the circuit keeps.
                c.hexDisplay = h;
            }))
            return fail(Section::HexDisplay);
        // Port devices go through portSection so a failing driver check skips them instead of
        // failing the whole read.
        if (!portSection(Section::PortOutput, [&](Record& r) {
                PortOutputDevice p;
                p.number = r.num();
                p.x = r.num();
                p.y = r.num();
                p.address = r.num();
                r.refs(p.inputs);
                c.portOutput = p;
            }))
            return fail(Section::PortOutput);
        if (!section(Section::Clock, [&](Record& r) {
                ClockSource k;
                k.number = r.num();
                k.x = r.num();
                k.y = r.num();
                k.period = r.num();
                c.clock = k;
            }))
            return fail(Section::Clock);

        // Optional sections: "ENDDATA" where one would begin ends the circuit.
        if (endOfData()) return done();
        // Each optional section is preceded by an ENDDATA test; a text that ends with neither
        // ENDDATA nor the next section's keyword fails in section() because the lines run out.
        if (!portSection(Section::PortInput, [&](Record& r) {
                PortInputDevice p;
                p.number = r.num();
                p.x = r.num();
                p.y = r.num();
                p.address = r.num();
                r.refs(p.inputs);
                c.portInput = p;
            }))
            return fail(Section::PortInput);
        if (endOfData()) return done();
        if (!section(Section::Counter, [&](Record& r) {
                HexCounter h;
                h.number = r.num();
                h.x = r.num();
                h.y = r.num();
                h.type = r.num();
                h.upDown = r.num();
                h.clk = r.ref();
                h.clr = r.ref();
                h.upDownPin = r.ref();
                c.counter = h;
            }))
            return fail(Section::Counter);
        if (endOfData()) return done();
        if (!section(Section::Mux, [&](Record& r) {
                Multiplexer m;
                m.number = r.num();
                m.x = r.num();
                m.y = r.num();
                r.refs(m.data);
                r.refs(m.select);
                c.mux = m;
            }))
            return fail(Section::Mux);
        if (endOfData()) return done();
        if (!section(Section::Encoder, [&](Record& r) {
                Encoder e;
                e.number = r.num();
                e.x = r.num();
                e.y = r.num();
                e.size = r.num();
                r.refs(e.inputs);
                c.encoder = e;
            }))
            return fail(Section::Encoder);
        if (endOfData()) return done();
        if (!section(Section::Texts, [&](Record& r) {
                SimText t;
                t.x = r.num();
                t.y = r.num();
                t.font = r.num();
                t.text = r.text().substr(0, kTextLength);
                c.texts.insert(c.texts.begin(), std::move(t));
            }))
            return fail(Section::Texts);
        if (endOfData()) return done();
        if (!section(Section::Sound, [&](Record& r) {
                SoundDevice s;
                s.number = r.num();
                s.x = r.num();
                s.y = r.num();
                s.frequency = r.num();
                s.duration = r.num();
                s.input = r.ref();
                c.sound = s;
            }))
            return fail(Section::Sound);
        if (endOfData()) return done();
        if (!section(Section::PowerRails, [&](Record& r) {
                PowerRail p;
                p.number = r.num();
                p.x = r.num();
                p.y = r.num();
                p.type = r.num();
                c.rails.insert(c.rails.begin(), p);
            }))
            return fail(Section::PowerRails);
        if (endOfData()) return done();
        if (!section(Section::Demux, [&](Record& r) {
                Demultiplexer d;
                d.number = r.num();
                d.x = r.num();
                d.y = r.num();
                d.data = r.ref();
                r.refs(d.select);
                c.demux = d;
            }))
            return fail(Section::Demux);
        if (endOfData()) return done();
        if (!section(Section::Random, [&](Record& r) {
                RandomGenerator g;
                g.number = r.num();
                g.x = r.num();
                g.y = r.num();
                g.clock = r.ref();
                c.random = g;
            }))
            return fail(Section::Random);
        // All seventeen sections were read; anything after the random generator's keyword, ENDDATA
        // included, is not examined.
        return done();
    }

private:
    // Reads records until the section's keyword; false when the text ends first or a record is
    // cut short.
    template <class ReadRecord>
    bool section(Section s, ReadRecord readRecord) {
        // Lines per record for this section; wires, whose length varies, use wireSection instead.
        const std::size_t length = kRecordLines[static_cast<int>(s)];
        for (;;) {
            // Running off the end before the keyword means the section was never closed.
            if (at_ >= lines_.size()) return false;
            // The keyword is consumed so at_ points at the next section's first line; an empty
            // section is just its keyword.
            if (lines_[at_] == info(s).keyword) {
                ++at_;
                return true;
            }
            // A partial record at the end of the text fails here before Record would index past
            // the end. Example: an input record needs 3 lines, so with 2 lines left the read
            // fails.
            if (lines_.size() - at_ < length) return false;
            Record r(lines_, at_);
            readRecord(r);
        }
    }

    // A port device section: its records are kept only when the driver check passes; otherwise the
    // check's message is kept and the lines are skipped to the keyword (the port input device's
    // also stop at "ENDDATA").
    template <class ReadRecord>
    bool portSection(Section s, ReadRecord readRecord) {
        // The check runs only when the section has at least one record; an empty section or the
        // end of the text goes straight to section().
        if (at_ < lines_.size() && lines_[at_] != info(s).keyword) {
            // An empty check function counts as passing, as does an empty message.
            const std::string problem = check_ ? check_() : std::string();
            if (!problem.empty()) {
                // The message survives even if the read later fails, because fail() carries
                // portMessages over.
                result_.portMessages.push_back(problem);
                for (; at_ < lines_.size(); ++at_) {
                    if (lines_[at_] == info(s).keyword) {
                        ++at_;
                        return true;
                    }
                    // at_ is left on ENDDATA so the caller's endOfData() sees it and finishes the
                    // circuit; the port output section has no such stop.
                    if (s == Section::PortInput && lines_[at_] == kEndData) return true;
                }
                // The text ended before the keyword.
                return false;
            }
        }
        return section(s, readRecord);
    }

    // Wires vary in length: six fixed lines ending with a point count n, then 2n coordinate lines.
    // A wire with 3 points takes 6 + 6 = 12 lines.
    bool wireSection() {
        Circuit& c = result_.circuit;
        for (;;) {
            if (at_ >= lines_.size()) return false;
            if (lines_[at_] == info(Section::Wires).keyword) {
                ++at_;
                return true;
            }
            if (lines_.size() - at_ < kRecordLines[static_cast<int>(Section::Wires)]) return false;
            Record r(lines_, at_);
            SimWire w;
            w.number = r.num();
            w.sourceId = r.num();
            w.sourceKind = r.num();
            w.destId = r.num();
            w.destKind = r.num();
            const int n = r.num();
            // A count outside 1..kMaxWirePoints fails the whole Wires section.
            if (n < 1 || n > kMaxWirePoints) return false;
            // Checks that the coordinate lines are present before reading them, since Record does
            // not check.
            if (lines_.size() - at_ < static_cast<std::size_t>(2 * n)) return false;
            w.points.resize(static_cast<std::size_t>(n));
            for (WirePoint& p : w.points) {
                p.x = r.num();
                p.y = r.num();
            }
            // Front insertion again, so wires are held in reverse file order.
            c.wires.insert(c.wires.begin(), std::move(w));
        }
    }

    // Does not consume the line; the caller returns right away.
    bool endOfData() const { return at_ < lines_.size() && lines_[at_] == kEndData; }

    // Moves the accumulated circuit and port messages out; the reader serves one read only.
    CircuitReadResult done() { return CircuitReadResult::success(std::move(result_)); }
    // A failed read keeps only the driver-check messages; the partly read circuit is dropped.
    CircuitReadResult fail(const char* message) {
        CircuitRead kept;
        kept.portMessages = std::move(result_.portMessages);
        return CircuitReadResult::failure(std::move(kept), message);
    }
    CircuitReadResult fail(Section s) { return fail(info(s).message); }

    const std::vector<std::string>& lines_;
    const DriverCheck& check_;
    std::size_t at_ = 0;
    CircuitRead result_;
};

}  // namespace

const char* endKeyword(Section s) {
    return info(s).keyword;
}

const char* sectionMessage(Section s) {
    return info(s).message;
}

// Parses a decimal line; text that does not parse, or a value outside int's range, gives 0.
int lineValue(const std::string& line) {
    const auto v = corvessa::parseDecimal(line);
    if (!v || *v < INT_MIN || *v > INT_MAX) return 0;
    return static_cast<int>(*v);
}

// Emits sections in the order the Reader expects; vectors are written in container order, so
// reading the output back reverses the lists the Reader front-inserts.
std::vector<std::string> writeCircuitLines(const Circuit& c) {
    Writer w;
    w.line(kSimHeader);
    w.line(kSimData);
    for (const SimInput& i : c.inputs) {
        w.num(i.number);
        w.num(i.x);
        w.num(i.y);
    }
    w.end(Section::Inputs);
    for (const SimOutput& o : c.outputs) {
        w.line(o.name);
        w.num(o.number);
        w.num(o.x);
        w.num(o.y);
        w.ref(o.source);
    }
    w.end(Section::Outputs);
    for (const SimWire& wire : c.wires) {
        w.num(wire.number);
        w.num(wire.sourceId);
        w.num(wire.sourceKind);
        w.num(wire.destId);
        w.num(wire.destKind);
        // The point count precedes the points so the reader can check that 2n lines remain.
        w.num(static_cast<int>(wire.points.size()));
        for (const WirePoint& p : wire.points) {
            w.num(p.x);
            w.num(p.y);
        }
    }
    w.end(Section::Wires);
    for (const SimGate& g : c.gates) {
        w.num(g.number);
        w.num(g.x);
        w.num(g.y);
        w.num(g.type);
        w.refs(g.inputs);
    }
    w.end(Section::Gates);
    for (const SimFlipFlop& f : c.flipFlops) {
        w.num(f.number);
        w.num(f.x);
        w.num(f.y);
        w.ref(f.j);
        w.ref(f.k);
        w.ref(f.clk);
        w.ref(f.clr);
        w.num(f.mode);
    }
    w.end(Section::FlipFlops);
    // An absent device writes no record, leaving its section as only its keyword.
    if (const auto& h = c.hexDisplay) {
        w.num(h->number);
        w.num(h->x);
        w.num(h->y);
        w.refs(h->inputs);
    }
    w.end(Section::HexDisplay);
    if (const auto& p = c.portOutput) {
        w.num(p->number);
        w.num(p->x);
        w.num(p->y);
        w.num(p->address);
        w.refs(p->inputs);
    }
    w.end(Section::PortOutput);
    if (const auto& k = c.clock) {
        w.num(k->number);
        w.num(k->x);
        w.num(k->y);
        w.num(k->period);
    }
    w.end(Section::Clock);
    if (const auto& p = c.portInput) {
        w.num(p->number);
        w.num(p->x);
        w.num(p->y);
        w.num(p->address);
        w.refs(p->inputs);
    }
    w.end(Section::PortInput);
    if (const auto& h = c.counter) {
        w.num(h->number);
        w.num(h->x);
        w.num(h->y);
        w.num(h->type);
        w.num(h->upDown);
        w.ref(h->clk);
        w.ref(h->clr);
        w.ref(h->upDownPin);
    }
    w.end(Section::Counter);
    if (const auto& m = c.mux) {
        w.num(m->number);
        w.num(m->x);
        w.num(m->y);
        w.refs(m->data);
        w.refs(m->select);
    }
    w.end(Section::Mux);
    if (const auto& e = c.encoder) {
        w.num(e->number);
        w.num(e->x);
        w.num(e->y);
        w.num(e->size);
        w.refs(e->inputs);
    }
    w.end(Section::Encoder);
    for (const SimText& t : c.texts) {
        w.num(t.x);
        w.num(t.y);
        w.num(t.font);
        w.line(t.text);
    }
    w.end(Section::Texts);
    if (const auto& s = c.sound) {
        w.num(s->number);
        w.num(s->x);
        w.num(s->y);
        w.num(s->frequency);
        w.num(s->duration);
        w.ref(s->input);
    }
    w.end(Section::Sound);
    for (const PowerRail& r : c.rails) {
        w.num(r.number);
        w.num(r.x);
        w.num(r.y);
        w.num(r.type);
    }
    w.end(Section::PowerRails);
    if (const auto& d = c.demux) {
        w.num(d->number);
        w.num(d->x);
        w.num(d->y);
        w.ref(d->data);
        w.refs(d->select);
    }
    w.end(Section::Demux);
    if (const auto& g = c.random) {
        w.num(g->number);
        w.num(g->x);
        w.num(g->y);
        w.ref(g->clock);
    }
    w.end(Section::Random);
    // The reader tests for this only between optional sections, so after the random generator's
    // keyword it is not read.
    w.line(kEndData);
    return w.take();
}

// The lines joined with CRLF separators.
std::string writeSimText(const Circuit& c) {
    return corvessa::joinCrlf(writeCircuitLines(c));
}

// A fresh Reader per call, so position and partial results never carry over between reads.
CircuitReadResult readCircuitLines(const std::vector<std::string>& lines, const DriverCheck& driverCheck) {
    return Reader(lines, driverCheck).read();
}

// Splits the raw bytes into lines before parsing.
CircuitReadResult readSimText(const std::string& bytes, const DriverCheck& driverCheck) {
    return readCircuitLines(corvessa::splitLines(bytes), driverCheck);
}

CircuitReadResult readSimFile(const std::string& path, const DriverCheck& driverCheck) {
    const auto file = corvessa::readFileBytes(path);
    // An unreadable file fails with an empty circuit and a message naming the path; the driver
    // check never runs.
    if (!file.ok) return CircuitReadResult::failure({}, corvessa::couldNotBeReadMessage(path));
    return readSimText(file.bytes, driverCheck);
}

// Returns whatever writeFileAtomic returns for the written text.
std::string writeSimFile(const std::string& path, const Circuit& c) {
    return corvessa::writeFileAtomic(path, writeSimText(c));
}

}  // namespace vantrel

/*
 * Runs the batch subcommands. runCommand parses options into RunOptions, reads the circuit, checks
 * that every --set and --toggle input number exists, starts the engine and applies the sets. Each
 * tick it then clicks that tick's toggles, writes its port byte, and appends the record to the log
 * and the Value Change Dump. test and info read the circuit and print the test's failures or the
 * debug dump; vantrelCli joins the three, with namesCircuit deciding when a bare argument is a
 * circuit.
 */
#include "vantrel/model/vantrel_cli.h"

#include "common/model/encoding.h"
#include "common/model/line_file.h"
#include "common/model/text_reader.h"
#include "vantrel/model/circuit_check.h"
#include "vantrel/model/debug_dump.h"
#include "vantrel/model/engine.h"
#include "vantrel/model/run_log.h"
#include "vantrel/model/sim_file.h"

#include <climits>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>

namespace vantrel {

namespace {

// vantrelCli skips the leading "run " with kRunUsage + 4, since the subcommand's name is given on
// its own.
constexpr const char* kRunUsage =
    "run FILE.SIM --ticks N [--inputs X|0|1] [--gates X|0|1] [--flipflops X|0|1] [--set K=V ...] "
    "[--toggle T:K ...] [--port-in T:BYTE ...] [--seed S] [--vcd FILE]";

// Returns the usage exit code; an empty what prints only the usage line.
int usage(std::ostream& err, const std::string& what, const std::string& form) {
    if (!what.empty()) err << "vantrel: " << what << "\n";
    err << "usage: vantrel " << form << "\n";
    return corvessa::kExitUsage;
}

std::optional<long long> number(const std::string& text) {
    return corvessa::parseDecimal(text);
}

// Reads the circuit as a batch run sees it: the simulated port is always ready.
bool readCircuit(const std::string& path, Circuit& circuit, std::ostream& err) {
    // A read error is printed in its batch form; only the circuit is kept from the document.
    auto r = readSimFile(path);
    if (!r.ok()) {
        err << corvessa::batchMessage(r.message) << "\n";
        return false;
    }
    circuit = std::move(r.document.circuit);
    return true;
}

// The form "KIND N: TEXT" that the test subcommand's help promises.
std::string failureLine(const TestFailure& f) {
    return f.kind + " " + std::to_string(f.number) + ": " + f.text;
}

// ticks stays -1 when --ticks is absent, which parseRun rejects. The multimap keeps several
// toggles of one tick in the order given; the map keeps one byte per tick, a later --port-in for
// the same tick replacing the earlier.
struct RunOptions {
    std::string path;
    long long ticks = -1;
    InitialValues initial;
    std::vector<std::pair<int, int>> sets;  // input number, value
    std::multimap<long long, int> toggles;  // tick, input number (in given order)
    std::map<long long, int> portIn;        // from tick, byte
    std::optional<unsigned long long> seed;
    std::optional<std::string> vcd;
};

// "X", "0" or "1" as a starting value.
std::optional<int> choice(const std::string& v) {
    // Only these four spellings are accepted.
    if (v == "X" || v == "x") return kUnknown;
    if (v == "0") return kLow;
    if (v == "1") return kHigh;
    return std::nullopt;
}

// "A<sep>B" as two integers.
std::optional<std::pair<long long, long long>> pair(const std::string& v, char sep) {
    // Splits at the first separator; both sides must parse as decimal numbers, so "3=1" gives (3,
    // 1).
    const auto at = v.find(sep);
    if (at == std::string::npos) return std::nullopt;
    const auto a = number(v.substr(0, at));
    const auto b = number(v.substr(at + 1));
    if (!a || !b) return std::nullopt;
    return std::make_pair(*a, *b);
}

std::optional<long long> byteValue(const std::string& v) {
    // "0x" with at least one digit is hex; a bare "0x" falls through to decimal. Stopping once n
    // passes 255 keeps n from overflowing: "0x1FF" returns 511, which the caller rejects, and
    // "0x1000" fails at its fourth digit.
    if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
        long long n = 0;
        for (std::size_t i = 2; i < v.size(); ++i) {
            const char c = v[i];
            int d = -1;
            if (c >= '0' && c <= '9') d = c - '0';
            if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            if (d < 0 || n > 255) return std::nullopt;
            n = n * 16 + d;
        }
        return n;
    }
    return number(v);
}

// Parses the run's arguments; the usage error's text, or "" when they read.
std::string parseRun(const std::vector<std::string>& args, RunOptions& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i];
        // The one word not starting with "--" is the circuit's path; a second such word is an
        // error.
        if (a.rfind("--", 0) != 0) {
            if (!o.path.empty()) return "unexpected argument \"" + a + "\"";
            o.path = a;
            continue;
        }
        std::string value;
        // A value comes after "=" or is the next argument, which is taken even when it starts with
        // "--".
        if (const auto eq = a.find('='); eq != std::string::npos) {
            value = a.substr(eq + 1);
            a = a.substr(0, eq);
        } else {
            if (i + 1 >= args.size()) return "option \"" + a + "\" needs a value";
            value = args[++i];
        }
        if (a == "--ticks") {
            const auto n = number(value);
            // Stored as long long but kept within int.
            if (!n || *n < 0 || *n > INT_MAX) return "--ticks takes a number of ticks, 0 or more";
            o.ticks = *n;
        } else if (a == "--inputs" || a == "--gates" || a == "--flipflops") {
            const auto c = choice(value);
            if (!c) return a + " takes X, 0 or 1";
            (a == "--inputs"  ? o.initial.inputs
             : a == "--gates" ? o.initial.gates
                              : o.initial.flipFlops) = *c;
        } else if (a == "--set") {
            const auto p = pair(value, '=');
            if (!p || p->first < INT_MIN || p->first > INT_MAX || (p->second != 0 && p->second != 1))
                return "--set takes K=V with an input number K and V 0 or 1";
            o.sets.emplace_back(static_cast<int>(p->first), static_cast<int>(p->second));
        } else if (a == "--toggle") {
            const auto p = pair(value, ':');
            // Ticks are counted from 1; a toggle at a tick past --ticks never fires.
            if (!p || p->first < 1 || p->second < INT_MIN || p->second > INT_MAX)
                return "--toggle takes T:K with a tick T of 1 or more and an input number K";
            o.toggles.emplace(p->first, static_cast<int>(p->second));
        } else if (a == "--port-in") {
            const auto at = value.find(':');
            const auto t = at == std::string::npos ? std::nullopt : number(value.substr(0, at));
            const auto b = at == std::string::npos ? std::nullopt : byteValue(value.substr(at + 1));
            // Both the tick and the byte must parse, the byte in decimal or "0x" hex.
            if (!t || !b || *t < 1 || *b < 0 || *b > 255)
                return "--port-in takes T:BYTE with a tick T of 1 or more and a byte 0..255";
            o.portIn[*t] = static_cast<int>(*b);
        } else if (a == "--seed") {
            const auto s = number(value);
            if (!s || *s < 0) return "--seed takes a number, 0 or more";
            o.seed = static_cast<unsigned long long>(*s);
        } else if (a == "--vcd") {
            // "--vcd=" with nothing after it is rejected.
            if (value.empty()) return "--vcd takes a file name";
            o.vcd = value;
        } else {
            return "unknown option \"" + a + "\"";
        }
    }
    // Both checks follow the loop, so the options may come in any order.
    if (o.path.empty()) return "no circuit file given";
    if (o.ticks < 0) return "--ticks N is required";
    return {};
}

// The list index of the first input switch with the number.
std::optional<std::size_t> inputIndex(const Circuit& c, int number) {
    // The first match wins, so a later switch with the same number is never reached.
    for (std::size_t i = 0; i < c.inputs.size(); ++i)
        if (c.inputs[i].number == number) return i;
    return std::nullopt;
}

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    RunOptions o;
    if (const std::string e = parseRun(args, o); !e.empty()) return usage(err, e, kRunUsage);
    Circuit circuit;
    if (!readCircuit(o.path, circuit, err)) return corvessa::kExitFailed;
    // Input numbers are checked against the circuit before the engine starts, so a wrong number is
    // a usage error, not a failed run.
    for (const auto& [k, v] : o.sets)
        if (!inputIndex(circuit, k))
            return usage(err, "the circuit has no input switch " + std::to_string(k), kRunUsage);
    for (const auto& [t, k] : o.toggles)
        if (!inputIndex(circuit, k))
            return usage(err, "the circuit has no input switch " + std::to_string(k), kRunUsage);

    // A seed makes the random source, and so the run, repeatable. port and random are declared
    // before engine, so both outlive it.
    SimulatedPort port;
    std::unique_ptr<corvessa::RandomSource> random = o.seed
                                                         ? std::make_unique<corvessa::RandomSource>(*o.seed)
                                                         : std::make_unique<corvessa::RandomSource>();
    Engine engine(&port, random.get());
    const auto failures = engine.start(circuit, o.initial);
    if (!failures.empty()) {
        for (const auto& f : failures) err << failureLine(f) << "\n";
        return corvessa::kExitFailed;
    }
    // Sets are applied after start, in the order given.
    for (const auto& [k, v] : o.sets) engine.setInput(*inputIndex(circuit, k), v);

    std::optional<VcdWriter> vcd;
    if (o.vcd) {
        std::vector<std::string> names;
        // Output names are converted from CP1252 to UTF-8 for the dump; the flag says whether the
        // circuit has a hex display.
        for (const SimOutput& output : circuit.outputs) names.push_back(corvessa::cp1252ToUtf8(output.name));
        vcd.emplace(circuit.hexDisplay.has_value(), std::move(names), "Digital Simulator run of " + o.path);
    }
    // Without a port input device the bytes go to address 0.
    const int portAddress = circuit.portInput ? circuit.portInput->address : 0;
    std::string log = logHeaderLine(engine.header());
    // Within a tick, toggles are clicked and the port byte set before engine.tick produces that
    // tick's record.
    for (long long t = 1; t <= o.ticks; ++t) {
        const auto [first, last] = o.toggles.equal_range(t);
        for (auto it = first; it != last; ++it) engine.clickInput(*inputIndex(circuit, it->second));
        if (const auto p = o.portIn.find(t); p != o.portIn.end())
            port.setByte(portAddress, static_cast<std::uint8_t>(p->second));
        const std::string& record = engine.tick();
        log += logRecordLine(record);
        if (vcd) vcd->add(record);
    }
    // The log is printed only after the whole run; the dump is written afterwards, so a write
    // failure still leaves the log on out but exits failed.
    engine.stop();
    out << log;
    if (vcd) {
        if (const std::string e = corvessa::writeFileAtomic(*o.vcd, vcd->text()); !e.empty()) {
            err << "vantrel: cannot write " << *o.vcd << ": " << e << "\n";
            return corvessa::kExitFailed;
        }
    }
    return corvessa::kExitOk;
}

int testCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Takes exactly one argument, which must not look like an option.
    if (args.size() != 1 || args[0].rfind("--", 0) == 0) return usage(err, "", "test FILE.SIM");
    Circuit circuit;
    if (!readCircuit(args[0], circuit, err)) return corvessa::kExitFailed;
    // Failures go to out, not err; any failure gives the failed exit code.
    const auto failures = testCircuit(circuit);
    for (const auto& f : failures) out << failureLine(f) << "\n";
    return failures.empty() ? corvessa::kExitOk : corvessa::kExitFailed;
}

int infoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1 || args[0].rfind("--", 0) == 0) return usage(err, "", "info FILE.SIM");
    Circuit circuit;
    if (!readCircuit(args[0], circuit, err)) return corvessa::kExitFailed;
    // The dump's lines are converted from CP1252 to UTF-8.
    for (const std::string& line : debugDump(circuit)) out << corvessa::cp1252ToUtf8(line) << "\n";
    return corvessa::kExitOk;
}

}  // namespace

// Only ASCII letters are lowered, so ".SIM" and ".Sim" both match even for an absent file;
// otherwise a regular file must exist, and an error in the check gives false.
bool namesCircuit(const std::string& argument) {
    const std::size_t n = argument.size();
    if (n >= 4) {
        std::string ext = argument.substr(n - 4);
        for (char& ch : ext) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
        if (ext == ".sim") return true;
    }
    std::error_code ec;
    return std::filesystem::is_regular_file(argument, ec);
}

corvessa::ProgramCli vantrelCli() {
    corvessa::ProgramCli cli;
    cli.name = "vantrel";
    cli.title = "Digital Simulator";
    cli.subcommands = {
        {"run", kRunUsage + 4,
         "run the circuit for N ticks and print its log: the trace header as one line, then one record "
         "line per tick (CR LF); --vcd also writes the run as a Value Change Dump",
         runCommand},
        {"test", "FILE.SIM",
         "print the circuit test's failures, one per line as KIND N: TEXT; exit 0 when it passes",
         testCommand},
        {"info", "FILE.SIM", "print the circuit's debug information", infoCommand},
    };
    // The program also takes a circuit document, recognised by namesCircuit.
    cli.takesDocument = true;
    cli.namesDocument = namesCircuit;
    return cli;
}

}  // namespace vantrel

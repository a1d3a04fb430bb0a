/*
 * Implements the batch commands of the Boolean Evaluator's command line. Each handler checks its
 * arguments, loads the file through the same readers the windows use, and writes results to out
 * and messages to err. loadTable turns any of the four file types into a truth table, plus an
 * input count when the K-map line applies; runTable and runMinimise print from that table.
 * loadCircuit serves the two circuit-only commands, runFunction and runCheck. Each handler returns
 * an exit code: kExitUsage for bad arguments or an unknown file type, kExitFailed when reading or
 * solving fails, 3 from check for a wrong circuit, and kExitOk otherwise.
 */
#include "pelicor/app/model/pelicor_cli.h"

#include "common/model/encoding.h"
#include "pelicor/circuit/model/circuit_file.h"
#include "pelicor/circuit/model/circuit_solve.h"
#include "pelicor/core/equation.h"
#include "pelicor/core/quine_mccluskey.h"
#include "pelicor/core/truth_table.h"
#include "pelicor/views/model/kmap_texts.h"
#include "pelicor/views/model/truth_table_text.h"

#include <algorithm>
#include <optional>
#include <ostream>

namespace pelicor {

namespace {

// A file loaded for a batch command: the table and, for an equation, the input count the equation
// hands to the K-map window.
struct LoadedTable {
    TTruthTable table;
    std::optional<int> kmapInputs;  // set when the K-map line applies
};

// Returns the text from the last dot on, with ASCII letters upper-cased, so "dir/a.trt" gives
// ".TRT". It returns empty when there is no dot or the last dot lies in a directory part: in
// "v1.2/table" the dot at index 2 comes before the slash at index 4.
std::string upperExtension(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); });
    return ext;
}

// Reads the file as the window of its type does; on failure writes the message and returns nothing.
std::optional<LoadedTable> loadTable(const std::string& path, std::ostream& err, int& exitCode) {
    // Preset to the failure code so every read, check or evaluation error below returns it. Only
    // the unknown-extension branch changes it, and on success the caller ignores it.
    exitCode = corvessa::kExitFailed;
    LoadedTable loaded;
    TTruthTable& table = loaded.table;
    const std::string ext = upperExtension(path);
    // A note from either reader goes to err as a warning, and loading continues with the document.
    if (ext == ".TRT" || ext == ".PLA") {
        const auto r = ext == ".TRT" ? readTruthFile(table, path) : importPlaFile(table, path);
        if (!r.ok()) {
            err << corvessa::batchMessage(r.message) << "\n";
            return std::nullopt;
        }
        if (!r.note.empty()) err << corvessa::batchMessage(r.note) << "\n";
        table = r.document;
    } else if (ext == ".EQU") {
        const auto file = readEquationFile(path);
        if (!file.ok()) {
            err << corvessa::batchMessage(file.message) << "\n";
            return std::nullopt;
        }
        const std::string& names = file.document.names;
        // The text is checked against the file's names before evaluation; on failure,
        // kEquationHasErrors is printed ahead of the checker's own message.
        const auto check = checkEquation(file.document.text, names);
        if (!check.ok()) {
            err << kEquationHasErrors << "\n" << corvessa::batchMessage(check.message) << "\n";
            return std::nullopt;
        }
        const auto eval = evaluatePostfix(check.postfix);
        if (!eval.ok) {
            err << corvessa::batchMessage(eval.error) << "\n";
            return std::nullopt;
        }
        // The equation's result is laid out as a four-input table whatever its own input count.
        // Its 16 output characters become the codes of rows 0..15, and the real input count is
        // kept apart in kmapInputs.
        table.inputCount = 4;
        table.initTruth();
        for (int r = 0; r < 16; ++r)
            table.setCode(r, eval.outputs[static_cast<std::size_t>(r)] == '1' ? 1 : 0);
        // Copies only as many names as the file has, up to four. A fifth name goes to name slot
        // 13, the slot the .CIR branch fills with the circuit's output name.
        for (int k = 1; k <= 4 && k <= static_cast<int>(names.size()); ++k)
            table.setName(k, names[static_cast<std::size_t>(k - 1)]);
        if (names.size() >= 5) table.setName(13, names[4]);
        loaded.kmapInputs = eval.inputCount();
    } else if (ext == ".CIR") {
        // As "&Truth Table && K-Map" hands the circuit over: its output string over four inputs.
        const auto file = readCircuitFile(path);
        if (!file.ok()) {
            err << corvessa::batchMessage(file.message) << "\n";
            return std::nullopt;
        }
        const Circuit& circuit = file.document;
        // Whatever the "&Truth Table && K-Map" command would refuse stops the load here, with the
        // refusal text written to err without batchMessage.
        const std::string refusal = solveRefusal(circuit, SolveCommand::TruthTableKMap);
        if (!refusal.empty()) {
            err << refusal << "\n";
            return std::nullopt;
        }
        const CircuitEvaluation eval = evaluateCircuit(circuit);
        table.inputCount = 4;
        table.initTruth();
        for (int r = 0; r < 16; ++r)
            table.setCode(r, eval.outputs[static_cast<std::size_t>(r)] == '1' ? 1 : 0);
        for (int k = 1; k <= 4; ++k) table.setName(k, circuit.inputName(k));
        table.setName(13, circuit.outputName());
        loaded.kmapInputs = eval.inputCount();
    } else {
        // An unknown extension is a usage error, so the exit code switches from failed to usage.
        err << "pelicor: " << path << ": the file type is told by its extension: .TRT, .PLA, .EQU or .CIR\n";
        exitCode = corvessa::kExitUsage;
        return std::nullopt;
    }
    // The .TRT and .PLA branches set no K-map count, so those tables get their own input count
    // when it is at most 4. A 6-input .TRT file leaves kmapInputs empty, and minimise then prints
    // no kmap line.
    if (!loaded.kmapInputs && table.inputCount <= 4) loaded.kmapInputs = table.inputCount;
    return loaded;
}

// True only for exactly one argument; zero or two arguments print the usage line naming the
// command.
bool oneFile(const std::vector<std::string>& args, std::ostream& err, const char* command) {
    if (args.size() == 1) return true;
    err << "pelicor " << command << ": expects one FILE (.TRT, .PLA, .EQU or .CIR)\n";
    return false;
}

int runTable(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!oneFile(args, err, "table")) return corvessa::kExitUsage;
    int code = 0;
    const auto loaded = loadTable(args[0], err, code);
    if (!loaded) return code;
    // The table text is converted from Windows-1252 to UTF-8 on its way to out.
    out << corvessa::cp1252ToUtf8(truthTableText(loaded->table));
    return corvessa::kExitOk;
}

int runMinimise(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!oneFile(args, err, "minimise")) return corvessa::kExitUsage;
    int code = 0;
    const auto loaded = loadTable(args[0], err, code);
    if (!loaded) return code;
    const TTruthTable& table = loaded->table;
    // A table with no on row has no implicants. The message naming the output goes to out, and the
    // command still succeeds.
    if (!table.hasOnRow()) {
        out << corvessa::cp1252ToUtf8(corvessa::batchMessage(noLogicHighMessage(table.outputName()))) << "\n";
        return corvessa::kExitOk;
    }
    QuineMcCluskey qm;
    // The primes are built first and the cover second, the same order tableView uses.
    qm.initPrime(table);
    qm.initMini();
    const int n = table.inputCount;
    for (const auto& p : qm.primes()) out << "prime " << p.text(n) << "\n";
    for (const auto& p : qm.minimalCover()) out << "cover " << p.text(n) << "\n";
    if (loaded->kmapInputs) {
        // The K-map uses kmapInputs rather than the table's width, so a 3-input equation gives a
        // 3-input map. Trailing line breaks are stripped from the equation text so the kmap line
        // ends with exactly one newline.
        std::string text = solveKMapEquationText(table.outputString(), *loaded->kmapInputs,
                                                 table.inputNames4(), table.outputName());
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        out << "kmap " << corvessa::cp1252ToUtf8(text) << "\n";
    }
    return corvessa::kExitOk;
}

// A circuit file for "function" and "check"; on failure writes the message (or the usage) and gives
// the exit code in code.
std::optional<Circuit> loadCircuit(const std::vector<std::string>& args, std::ostream& err,
                                   const char* command, int& code) {
    // The extension test is case-insensitive through upperExtension, so "adder.cir" passes. A
    // wrong count or type is a usage error; a read failure is a failed one.
    if (args.size() != 1 || upperExtension(args[0]) != ".CIR") {
        err << "pelicor " << command << ": expects one FILE.CIR\n";
        code = corvessa::kExitUsage;
        return std::nullopt;
    }
    auto file = readCircuitFile(args[0]);
    if (!file.ok()) {
        err << corvessa::batchMessage(file.message) << "\n";
        code = corvessa::kExitFailed;
        return std::nullopt;
    }
    return std::move(file.document);
}

int runFunction(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    int code = 0;
    const auto circuit = loadCircuit(args, err, "function", code);
    if (!circuit) return code;
    // A circuit that the Boolean function command would refuse ends here with that refusal and the
    // failed code, before anything is written to out.
    const std::string refusal = solveRefusal(*circuit, SolveCommand::BooleanFunction);
    if (!refusal.empty()) {
        err << refusal << "\n";
        return corvessa::kExitFailed;
    }
    out << booleanFunctionString(*circuit) << "\n";
    // A circuit without gates prints only its function string. The output line and one line per
    // gate follow only when there are gates.
    if (!circuit->gates.empty()) {
        const CircuitFunctions f = circuitFunctions(*circuit);
        out << f.outputLine << "\n";
        for (const std::string& line : f.gateLines) out << line << "\n";
    }
    return corvessa::kExitOk;
}

// Exit code of "check" when it finds faults.
constexpr int kExitCheckFailed = 3;

int runCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    int code = 0;
    const auto circuit = loadCircuit(args, err, "check", code);
    if (!circuit) return code;
    // wrongGates yields 1-based gate numbers, hence the n - 1 index into faults.
    const CircuitCheck check = testCirc(*circuit);
    if (check.noOutput) out << kNoOutputLabel << "\n";
    for (int n : check.wrongGates())
        out << "gate " << n << ": " << gateFaultLabel(check.faults[static_cast<std::size_t>(n - 1)]) << "\n";
    // The exit code follows check.correct alone, not the number of lines printed above.
    return check.correct ? corvessa::kExitOk : kExitCheckFailed;
}

}  // namespace

// Registers the four commands under the program name, each with its argument pattern, help line
// and handler.
corvessa::ProgramCli pelicorCli() {
    return {
        "pelicor",
        "Boolean Evaluator",
        {{"table", "FILE.TRT|FILE.PLA|FILE.EQU|FILE.CIR",
          "print the truth table as \"Copy Truth table as text\" copies it", runTable},
         {"minimise", "FILE.TRT|FILE.PLA|FILE.EQU|FILE.CIR",
          "print the prime implicants, the minimal cover and (up to 4 inputs) the K-map equation",
          runMinimise},
         {"function", "FILE.CIR",
          "print the circuit's Boolean function, then the output's and every gate's function line",
          runFunction},
         {"check", "FILE.CIR",
          "print \"No Output!\" and every wrong gate as \"gate N: LABEL\"; exit 3 when the circuit is wrong",
          runCheck}}};
}

}  // namespace pelicor

#include "orbanel/model/orbanel_cli.h"

#include "common/model/encoding.h"
#include "orbanel/model/fsm_file.h"
#include "orbanel/model/fsm_run.h"
#include "orbanel/model/state_table.h"

#include <ostream>

namespace orbanel {

namespace {

using corvessa::cp1252ToUtf8;

bool readMachine(const std::string& path, Machine& machine, std::ostream& err) {
    auto r = readFsmFile(path);
    if (!r.ok()) {
        err << corvessa::batchMessage(r.message) << "\n";
        return false;
    }
    machine = std::move(r.document);
    return true;
}

int usage(std::ostream& err, const std::string& text) {
    err << "usage: orbanel " << text << "\n";
    return corvessa::kExitUsage;
}

int tableCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) return usage(err, "table FILE.FSM");
    Machine m;
    if (!readMachine(args[0], m, err)) return corvessa::kExitFailed;
    out << cp1252ToUtf8(stateTableText(m));
    return corvessa::kExitOk;
}

int checkCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) return usage(err, "check FILE.FSM");
    Machine m;
    if (!readMachine(args[0], m, err)) return corvessa::kExitFailed;
    const CheckResult r = checkMachine(m);
    if (r.ok) {
        out << kCheckOkay << "\n";
        return corvessa::kExitOk;
    }
    for (const auto& msg : r.messages) out << msg.text << "\n";
    return kExitRunMessage;
}

std::vector<StringSymbol> splitSymbols(const std::string& list) {
    std::vector<StringSymbol> symbols;
    std::string item;
    for (char c : list) {
        if (c == ',') {
            symbols.push_back({item, '0'});
            item.clear();
        } else {
            item += c;
        }
    }
    symbols.push_back({item, '0'});
    return symbols;
}

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const char* form = "run FILE.FSM FILE.FSS | run FILE.FSM --symbols S1,S2,...";
    FsmString string;
    Machine m;
    if (args.size() == 3 && args[1] == "--symbols") {
        const auto symbols = splitSymbols(corvessa::utf8ToCp1252(args[2]));
        if (symbols.size() > static_cast<std::size_t>(kStringEntries)) {
            err << "orbanel: at most " << kStringEntries << " symbols\n";
            return corvessa::kExitUsage;
        }
        if (!readMachine(args[0], m, err)) return corvessa::kExitFailed;
        string.setSymbols(symbols);
    } else if (args.size() == 2 && args[1].rfind("--", 0) != 0) {
        if (!readMachine(args[0], m, err)) return corvessa::kExitFailed;
        const std::string e = string.loadFss(args[1]);
        if (!e.empty()) {
            err << e << "\n";
            return corvessa::kExitFailed;
        }
    } else {
        return usage(err, form);
    }
    FsmRun run;
    const auto start = run.start(m, string);
    std::vector<Message> messages = start.messages;
    // Every press takes one symbol or ends the run; the bound only guards against a press that
    // could not act.
    for (int press = 0; run.shown() && !run.finished() && press <= kStringEntries; ++press) {
        if (auto msg = run.step(m)) messages.push_back(*msg);
    }
    for (const auto& cell : run.allOutputs()) out << "output " << cp1252ToUtf8(cell.text) << "\n";
    for (const auto& msg : messages) out << "message " << msg.text << "\n";
    if (m.hasState(run.currentState()))
        out << "state " << cp1252ToUtf8(m.states[static_cast<std::size_t>(run.currentState())].name) << "\n";
    return messages.empty() ? corvessa::kExitOk : kExitRunMessage;
}

}  // namespace

corvessa::ProgramCli orbanelCli() {
    corvessa::ProgramCli cli;
    cli.name = "orbanel";
    cli.title = "the Finite State Machines designer";
    cli.subcommands = {
        {"table", "FILE.FSM",
         "print the state table, one tab-separated line per row (present state, input, next state, output)",
         tableCommand},
        {"check", "FILE.FSM", "check the machine's conditions; exit 0 when it passes, 3 when it does not",
         checkCommand},
        {"run", "FILE.FSM (FILE.FSS | --symbols S1,S2,...)",
         "run the machine over the whole string: output lines, the closing message, the final state; "
         "exit 0 when it ends silently in a final state, 3 when it ends with a message",
         runCommand},
    };
    return cli;
}

}  // namespace orbanel

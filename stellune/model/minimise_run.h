#pragma once
// "Minimise by &Espresso" around the minimiser's process: what is done before the run (the check
// for highs, the temporary name of an unnamed table, the save, the old result removed) and after it
// (the failure messages, the result read, the reload after a bad result, the clean-up of the
// temporary files). The window and the batch command drive the same two steps around their
// corvessa::ProgramRunner. Qt-free.

#include "common/model/program_run.h"
#include "stellune/model/multi_table.h"
#include "stellune/model/read_output.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace stellune {

struct MinimisePlan {
    enum class Kind {
        NoHighs,     // nothing to minimise: the result is noHighResult(), the run is not made
        Constant,    // a table without inputs: its constant outputs are the result, no run is needed
        Run,         // run `command`
        SaveFailed,  // messages hold the save's box and kSaveFailed
    };
    Kind kind = Kind::Run;
    std::string plaPath;
    std::string resultPath;
    bool temporary = false;      // the table had no name: plaPath is a temporary file
    bool savedModified = false;  // its modified flag before the run
    corvessa::minimiser::Command command;
    std::vector<std::string> messages;
    std::vector<PlaTerm> result;  // NoHighs and Constant
};

// Where the temporary name comes from: a folder, whether a path is taken, and the millisecond tick.
struct TemporaryNames {
    std::string folder;
    std::function<bool(const std::string&)> exists;
    std::function<std::uint64_t()> tick;
};
TemporaryNames systemTemporaryNames(const std::string& folder);

// The steps before the run: no highs, the temporary name, the save, the old result file removed.
// A table of no inputs is a constant, which the minimiser (it needs one input at least) is not asked
// about: one term without literals for the outputs that are 1.
MinimisePlan planMinimise(MultiTruthTable& table, const std::string& programFolder,
                          const TemporaryNames& names);

struct MinimiseFinish {
    std::optional<std::vector<PlaTerm>> result;  // the terms read, when the run gave a readable result
    std::vector<std::string> messages;           // error boxes, in order
    bool reloaded = false;                       // the table was read again from its PLA file
};

// The steps after the run: a negative outcome gives its message; else the result file is read (a
// missing one gives resultMissingMessage, an unreadable one its reader's message and the table read
// again from its file). An unnamed table loses its temporary files and name and gets its modified
// flag back, also after a failed run.
MinimiseFinish finishMinimise(MultiTruthTable& table, const MinimisePlan& plan,
                              const corvessa::RunOutcome& outcome);

// The batch form of the result: one line per output, "NAME = " and its sum of products. Literals run
// from the most significant input down, joined by "*", a complemented one as "[NAME]"; terms are
// joined by " + " in the result's order; a term without literals is "1", an output without terms "0".
std::string sumOfProducts(const std::vector<PlaTerm>& terms, const MultiTruthTable& table, int output);
std::vector<std::string> resultLines(const std::vector<PlaTerm>& terms, const MultiTruthTable& table);

}  // namespace stellune

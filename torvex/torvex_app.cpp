#include "torvex/torvex_app.h"

#include "common/model/line_file.h"
#include "torvex/exact.h"
#include "torvex/heuristic.h"
#include "torvex/pla.h"
#include "torvex/verify.h"

#include <chrono>
#include <csignal>
#include <ctime>
#include <iomanip>
#include <ostream>

#include <unistd.h>

namespace torvex {

namespace {

constexpr const char* kUsage =
    "usage: torvex [--exact] [--stats] IN.pla OUT\n"
    "       torvex --verify IN.pla OUT\n"
    "Writes to OUT a minimised sum-of-products cover of the PLA IN.\n"
    "  --exact   a cover with the fewest terms (all primes and an exact covering search)\n"
    "  --stats   terms, literals and time on standard error\n"
    "  --verify  checks that the cover OUT implements IN (exit 0 when it does)\n";

extern "C" void onStopSignal(int sig) {
    static const char message[] = "torvex: stopped\n";
    ssize_t ignored = write(STDERR_FILENO, message, sizeof message - 1);
    (void)ignored;
    _exit(128 + sig);
}

// Keeps the stop signals away while the result file is written, so it is never half there.
class SignalBlock {
public:
    SignalBlock() {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGTERM);
        sigaddset(&set, SIGINT);
        sigprocmask(SIG_BLOCK, &set, &old_);
    }
    ~SignalBlock() { sigprocmask(SIG_SETMASK, &old_, nullptr); }
    SignalBlock(const SignalBlock&) = delete;
    SignalBlock& operator=(const SignalBlock&) = delete;

private:
    sigset_t old_;
};

int verifyCommand(const std::string& in, const std::string& outPath, std::ostream& out, std::ostream& err) {
    PlaReadResult pla = readPlaFile(in);
    if (!pla.ok) {
        err << "torvex: " << in << ": " << pla.error << "\n";
        return 1;
    }
    PlaReadResult res = readPlaFile(outPath);
    if (!res.ok) {
        err << "torvex: " << outPath << ": " << res.error << "\n";
        return 1;
    }
    if (res.pla.inputs != pla.pla.inputs || res.pla.outputs != pla.pla.outputs) {
        err << "torvex: " << outPath << ": the cover has " << res.pla.inputs << " inputs and "
            << res.pla.outputs << " outputs, expected " << pla.pla.inputs << " and " << pla.pla.outputs
            << "\n";
        return 1;
    }
    VerifyResult v = verifyCover(pla.pla, res.pla.on);
    if (!v.ok) {
        err << "torvex: " << outPath << " does not implement " << in << ": " << v.error << "\n";
        return 1;
    }
    out << "torvex: " << outPath << " implements " << in << "\n";
    return 0;
}

}  // namespace

void installStopHandlers() {
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

int runTorvex(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool exact = false, stats = false, verify = false;
    std::vector<std::string> files;
    for (const std::string& a : args) {
        if (a == "--exact")
            exact = true;
        else if (a == "--stats")
            stats = true;
        else if (a == "--verify")
            verify = true;
        else if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        } else if (a.size() > 1 && a[0] == '-') {
            err << "torvex: unknown option " << a << "\n" << kUsage;
            return 2;
        } else
            files.push_back(a);
    }
    if (files.size() != 2) {
        err << kUsage;
        return 2;
    }
    if (verify) return verifyCommand(files[0], files[1], out, err);

    auto start = std::chrono::steady_clock::now();
    std::clock_t cpuStart = std::clock();
    PlaReadResult pla = readPlaFile(files[0]);
    if (!pla.ok) {
        err << "torvex: " << files[0] << ": " << pla.error << "\n";
        return 1;
    }
    Problem problem = makeProblem(pla.pla);
    Cover result(problem.space.words());
    bool proven = false;
    if (exact) {
        ExactResult r = minimiseExact(problem);
        result = std::move(r.cover);
        proven = r.proven;
    } else {
        result = minimiseHeuristic(problem);
    }
    std::string text = formatResult(problem.space, result);
    std::string error;
    {
        SignalBlock block;
        error = corvessa::writeFileAtomic(files[1], text);
    }
    if (!error.empty()) {
        err << "torvex: " << files[1] << ": " << error << "\n";
        return 1;
    }
    if (stats) {
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        CoverCost c = coverCost(problem.space, result);
        double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        err << "terms " << c.cubes << " literals " << c.literals << " seconds " << std::fixed
            << std::setprecision(3) << seconds << " cpu " << cpu;
        if (exact) err << (proven ? " minimum" : " not proven minimum");
        err << "\n";
    }
    return 0;
}

}  // namespace torvex

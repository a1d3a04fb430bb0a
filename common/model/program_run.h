#pragma once
// One run of an outside program under a time-out, as a state machine without a clock or a process
// of its own: a window and a batch command feed it what happened (started, a second passed, the
// child ended, ...) and it answers with the countdown text, what to do to the child now and, at the
// end, the outcome with the exact message for a failure. Also what the multi-output front end
// needs around its minimiser run: its texts, the command, the result file and the temporary name.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace corvessa {

// Why a program could not be started.
enum class RunFailure {
    NotFound,   // no such file
    Corrupted,  // the file is there but is no program the system can run
    NotLoaded,  // a program, but the system had not the memory to load it
    Other,
};

// The failure for a start the system refused: whether the program file exists, whether it is an
// executable file, and the system's error for the attempt when known.
RunFailure startFailureKind(bool fileExists, bool executableFile, std::optional<std::errc> error);

// The texts of one program's runs. Failure messages are built around `program`, the name the user
// knows the program by, e.g. Espresso Library "TORVEX.EXE" (quotes included).
struct RunTexts {
    std::string_view program;
    std::string_view countdownPrefix = "Time out in: ";
    std::string_view countdownSuffix = " s";
};

std::string countdownText(const RunTexts& texts, int count);
std::string failureMessage(const RunTexts& texts, RunFailure failure);  // "... NOT found." etc.
std::string timedOutMessage(const RunTexts& texts);                     // "... Timed Out."

// What to do to the child now.
enum class ChildAction { None, Terminate, Kill };

enum class RunEnd { Exited, Crashed, CouldNotStart, TimedOut };

struct RunOutcome {
    RunEnd end = RunEnd::Exited;
    int code = 0;         // the exit code, or one of the negative codes of ProgramRun
    std::string message;  // the error box text; empty when the program ran to its end
};

// The answer to one event.
struct RunStep {
    std::string countdown;  // the countdown label after the event
    ChildAction action = ChildAction::None;
};

// The run's protocol. The count starts at the time-out T and goes down by one each second and when
// the child ends; once it is below zero the run has timed out, even when it was the child's end
// that took it there. A timed-out child is asked to end; if it has not ended when the grace period
// is over, it is killed. Events that do not fit the state (a second before the start, a grace
// period that was not started) are ignored and change nothing.
class ProgramRun {
public:
    static constexpr int kCouldNotStart = -1;
    static constexpr int kTimedOut = -666;
    // A child ended by a signal or a crash has no exit code of its own; this stands in for it, negative
    // like a crashed program's status, so callers that look only at the sign see a failure.
    static constexpr int kCrashed = -2;

    ProgramRun(RunTexts texts, int timeOutSeconds);

    RunStep started();
    RunStep failedToStart(RunFailure failure);
    RunStep secondPassed();
    RunStep childEnded(int exitCode);
    RunStep childCrashed();
    RunStep graceOver();

    int count() const { return count_; }
    const std::string& countdown() const { return countdown_; }
    // Known from the time-out on, or when the child ended or could not start.
    const std::optional<RunOutcome>& outcome() const { return outcome_; }
    // The outcome is known and there is no child left to wait for.
    bool finished() const { return state_ == State::Done; }

private:
    enum class State { NotStarted, Running, Stopping, Killing, Done };

    RunStep step(ChildAction action = ChildAction::None) const { return {countdown_, action}; }
    void setCount(int count);
    // A second passed or the child ended: one count down. True when that was the time-out.
    bool countDown();
    RunStep childGone(RunOutcome ended);

    RunTexts texts_;
    int count_;
    std::string countdown_;
    State state_ = State::NotStarted;
    std::optional<RunOutcome> outcome_;
};

// The multi-output front end's run of its minimiser, and the texts it shows around it.
namespace minimiser {

inline constexpr RunTexts kRunTexts{"Espresso Library \"TORVEX.EXE\""};
inline constexpr int kDefaultTimeOut = 90;  // seconds, until the settings say otherwise
// The minimiser's executable, in the front end's own folder ("torvex.exe" where programs need one).
inline constexpr std::string_view kExecutable = "torvex";
// The status box shown while the minimiser runs: caption and text.
inline constexpr std::string_view kStatusCaption = "Status";
inline constexpr std::string_view kStatusText = "Performing Espresso Minimisation";
// When the table could not be saved for the run.
inline constexpr std::string_view kSaveFailed = "Error in Saving";
// When the run ended without writing its result file.
std::string resultMissingMessage(const std::string& resultPath);

// The result file of a PLA file: its extension replaced by ".OUT" (added when it has none).
std::string resultPath(const std::string& plaPath);

struct Command {
    std::string program;
    std::vector<std::string> arguments;
};
// The minimiser in `programFolder` (the front end's own folder) on the PLA file, writing its
// result file. Arguments are passed as they stand, so paths need no quotes.
Command command(const std::string& programFolder, const std::string& plaPath);

// A name for the PLA file of a table without a name: "PLA" + the millisecond tick + ".tmp" in
// `tempFolder` (blanks trimmed, a separator added). Asks `tick` again until `exists` says the
// name is free, so the tick source must advance.
std::string temporaryPlaPath(std::string tempFolder, const std::function<bool(const std::string&)>& exists,
                             const std::function<std::uint64_t()>& tick);

}  // namespace minimiser

}  // namespace corvessa

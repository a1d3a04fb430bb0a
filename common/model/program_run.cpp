#include "common/model/program_run.h"

namespace corvessa {

RunFailure startFailureKind(bool fileExists, bool executableFile, std::optional<std::errc> error) {
    if (!fileExists) return RunFailure::NotFound;
    if (!executableFile) return RunFailure::Corrupted;
    if (!error) return RunFailure::Other;
    switch (*error) {
        // A file the system cannot execute, or a script whose interpreter is missing.
        case std::errc::executable_format_error:
        case std::errc::no_such_file_or_directory:
        case std::errc::permission_denied:
            return RunFailure::Corrupted;
        case std::errc::not_enough_memory:
        case std::errc::argument_list_too_long:
            return RunFailure::NotLoaded;
        default:
            return RunFailure::Other;
    }
}

std::string countdownText(const RunTexts& texts, int count) {
    return std::string(texts.countdownPrefix) + std::to_string(count) + std::string(texts.countdownSuffix);
}

std::string failureMessage(const RunTexts& texts, RunFailure failure) {
    const std::string program(texts.program);
    switch (failure) {
        case RunFailure::NotFound:
            return program + " NOT found.";
        case RunFailure::Corrupted:
            return program + " is corrupted.";
        case RunFailure::NotLoaded:
            return program + " could NOT be loaded.";
        case RunFailure::Other:
            break;
    }
    return "Error executing the " + program + ".";
}

std::string timedOutMessage(const RunTexts& texts) {
    return std::string(texts.program) + " Timed Out.";
}

ProgramRun::ProgramRun(RunTexts texts, int timeOutSeconds) : texts_(texts) {
    setCount(timeOutSeconds);
}

void ProgramRun::setCount(int count) {
    count_ = count;
    countdown_ = countdownText(texts_, count);
}

bool ProgramRun::countDown() {
    setCount(count_ - 1);
    if (count_ >= 0) return false;
    outcome_ = RunOutcome{RunEnd::TimedOut, kTimedOut, timedOutMessage(texts_)};
    return true;
}

RunStep ProgramRun::started() {
    if (state_ != State::NotStarted) return step();
    state_ = State::Running;
    return step();
}

RunStep ProgramRun::failedToStart(RunFailure failure) {
    if (state_ != State::NotStarted) return step();
    state_ = State::Done;
    outcome_ = RunOutcome{RunEnd::CouldNotStart, kCouldNotStart, failureMessage(texts_, failure)};
    return step();
}

RunStep ProgramRun::secondPassed() {
    if (state_ != State::Running) return step();
    if (!countDown()) return step();
    state_ = State::Stopping;
    return step(ChildAction::Terminate);
}

RunStep ProgramRun::childGone(RunOutcome ended) {
    switch (state_) {
        case State::Running:
            state_ = State::Done;
            if (!countDown()) outcome_ = std::move(ended);
            return step();
        case State::Stopping:
        case State::Killing:
            // Ended after the time-out: the outcome stays the time-out.
            state_ = State::Done;
            return step();
        case State::NotStarted:
        case State::Done:
            break;
    }
    return step();
}

RunStep ProgramRun::childEnded(int exitCode) {
    return childGone({RunEnd::Exited, exitCode, ""});
}

RunStep ProgramRun::childCrashed() {
    return childGone({RunEnd::Crashed, kCrashed, failureMessage(texts_, RunFailure::Other)});
}

RunStep ProgramRun::graceOver() {
    if (state_ != State::Stopping) return step();
    state_ = State::Killing;
    return step(ChildAction::Kill);
}

namespace minimiser {

std::string resultMissingMessage(const std::string& resultPath) {
    return "File does NOT exists: " + resultPath;
}

std::string resultPath(const std::string& plaPath) {
    const auto separator = plaPath.find_last_of("/\\");
    const auto dot = plaPath.rfind('.');
    const bool hasExtension = dot != std::string::npos && (separator == std::string::npos || dot > separator);
    return (hasExtension ? plaPath.substr(0, dot) : plaPath) + ".OUT";
}

Command command(const std::string& programFolder, const std::string& plaPath) {
    std::string program = programFolder;
    if (!program.empty() && program.back() != '/' && program.back() != '\\') program += '/';
    program += kExecutable;
    return {program, {plaPath, resultPath(plaPath)}};
}

std::string temporaryPlaPath(std::string tempFolder, const std::function<bool(const std::string&)>& exists,
                             const std::function<std::uint64_t()>& tick) {
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!tempFolder.empty() && blank(tempFolder.back())) tempFolder.pop_back();
    std::size_t first = 0;
    while (first < tempFolder.size() && blank(tempFolder[first])) ++first;
    tempFolder.erase(0, first);
    if (tempFolder.empty() || (tempFolder.back() != '/' && tempFolder.back() != '\\')) tempFolder += '/';
    for (;;) {
        std::string path = tempFolder + "PLA" + std::to_string(tick()) + ".tmp";
        if (!exists(path)) return path;
    }
}

}  // namespace minimiser

}  // namespace corvessa

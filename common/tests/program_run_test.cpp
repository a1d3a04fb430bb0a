#include "common/model/program_run.h"

#include <gtest/gtest.h>

#include <set>

using namespace corvessa;

namespace {

// One event fed to the run, with what the run must answer.
struct Event {
    enum Kind { Started, FailedToStart, Second, Ended, Crashed, Grace } kind;
    int value = 0;  // exit code or RunFailure
    int count;      // the count after it; the label is "Time out in: " + count + " s"
    ChildAction action = ChildAction::None;
};

struct RunCase {
    const char* name;
    int timeOut;
    std::vector<Event> events;
    int code;
    std::string message;
    bool finished = true;
    friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
};

const std::string kTimedOut = "Espresso Library \"TORVEX.EXE\" Timed Out.";
const std::string kExecError = "Error executing the Espresso Library \"TORVEX.EXE\".";
constexpr auto T = ChildAction::Terminate;
constexpr auto K = ChildAction::Kill;
constexpr int kNotFound = static_cast<int>(RunFailure::NotFound);
constexpr int kCorrupted = static_cast<int>(RunFailure::Corrupted);
constexpr int kNotLoaded = static_cast<int>(RunFailure::NotLoaded);
constexpr int kOther = static_cast<int>(RunFailure::Other);

RunStep feed(ProgramRun& run, const Event& e) {
    switch (e.kind) {
        case Event::Started:
            return run.started();
        case Event::FailedToStart:
            return run.failedToStart(static_cast<RunFailure>(e.value));
        case Event::Second:
            return run.secondPassed();
        case Event::Ended:
            return run.childEnded(e.value);
        case Event::Crashed:
            return run.childCrashed();
        case Event::Grace:
            return run.graceOver();
    }
    return {};
}

class ProgramRunProtocol : public ::testing::TestWithParam<RunCase> {};

TEST_P(ProgramRunProtocol, CountsDownActsAndEnds) {
    const RunCase& c = GetParam();
    ProgramRun run(minimiser::kRunTexts, c.timeOut);
    EXPECT_EQ(run.countdown(), "Time out in: " + std::to_string(c.timeOut) + " s");
    for (std::size_t i = 0; i < c.events.size(); ++i) {
        const Event& e = c.events[i];
        const RunStep step = feed(run, e);
        EXPECT_EQ(step.countdown, "Time out in: " + std::to_string(e.count) + " s") << "event " << i;
        EXPECT_EQ(step.action, e.action) << "event " << i;
    }
    EXPECT_EQ(run.finished(), c.finished);
    ASSERT_TRUE(run.outcome().has_value());
    EXPECT_EQ(run.outcome()->code, c.code);
    EXPECT_EQ(run.outcome()->message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramRunProtocol,
    ::testing::Values(
        RunCase{"endsAtOnce", 90, {{Event::Started, 0, 90}, {Event::Ended, 0, 89}}, 0, ""},
        RunCase{"endsWithItsCodeAfterTwoSeconds",
                3,
                {{Event::Started, 0, 3}, {Event::Second, 0, 2}, {Event::Second, 0, 1}, {Event::Ended, 3, 0}},
                3,
                ""},
        // The child's end counts too: ending in the last second takes the count below zero.
        RunCase{"endInTheLastSecondIsATimeOut",
                1,
                {{Event::Started, 0, 1}, {Event::Second, 0, 0}, {Event::Ended, 0, -1}},
                ProgramRun::kTimedOut,
                kTimedOut},
        RunCase{"zeroTimeOutAndAQuickChild",
                0,
                {{Event::Started, 0, 0}, {Event::Ended, 0, -1}},
                ProgramRun::kTimedOut,
                kTimedOut},
        RunCase{"timeOutChildObeys",
                1,
                {{Event::Started, 0, 1},
                 {Event::Second, 0, 0},
                 {Event::Second, 0, -1, T},
                 {Event::Crashed, 0, -1}},
                ProgramRun::kTimedOut,
                kTimedOut},
        RunCase{"timeOutChildIgnoresTheRequestAndIsKilled",
                0,
                {{Event::Started, 0, 0},
                 {Event::Second, 0, -1, T},
                 {Event::Second, 0, -1},
                 {Event::Grace, 0, -1, K},
                 {Event::Grace, 0, -1},
                 {Event::Crashed, 0, -1}},
                ProgramRun::kTimedOut,
                kTimedOut},
        RunCase{"timedOutChildStillThere",
                0,
                {{Event::Started, 0, 0}, {Event::Second, 0, -1, T}},
                ProgramRun::kTimedOut,
                kTimedOut,
                false},
        RunCase{"negativeTimeOutEndsAfterOneSecond",
                -5,
                {{Event::Started, 0, -5}, {Event::Second, 0, -6, T}, {Event::Ended, 0, -6}},
                ProgramRun::kTimedOut,
                kTimedOut},
        RunCase{
            "crash", 5, {{Event::Started, 0, 5}, {Event::Crashed, 0, 4}}, ProgramRun::kCrashed, kExecError},
        RunCase{"notFound",
                90,
                {{Event::FailedToStart, kNotFound, 90}},
                -1,
                "Espresso Library \"TORVEX.EXE\" NOT found."},
        RunCase{"corrupted",
                90,
                {{Event::FailedToStart, kCorrupted, 90}},
                -1,
                "Espresso Library \"TORVEX.EXE\" is corrupted."},
        RunCase{"notLoaded",
                90,
                {{Event::FailedToStart, kNotLoaded, 90}},
                -1,
                "Espresso Library \"TORVEX.EXE\" could NOT be loaded."},
        RunCase{"otherStartFailure", 90, {{Event::FailedToStart, kOther, 90}}, -1, kExecError},
        // Events out of turn (a late timer, a second start) change nothing.
        RunCase{"eventsOutOfTurnAreIgnored",
                2,
                {{Event::Second, 0, 2},
                 {Event::Grace, 0, 2},
                 {Event::Started, 0, 2},
                 {Event::Started, 0, 2},
                 {Event::FailedToStart, kNotFound, 2},
                 {Event::Grace, 0, 2},
                 {Event::Ended, 7, 1},
                 {Event::Second, 0, 1},
                 {Event::Crashed, 0, 1}},
                7,
                ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ProgramRun, NoOutcomeWhileRunning) {
    ProgramRun run(minimiser::kRunTexts, 2);
    run.started();
    run.secondPassed();
    EXPECT_FALSE(run.outcome().has_value());
    EXPECT_FALSE(run.finished());
}

TEST(ProgramRun, TextsOfAnotherProgram) {
    const RunTexts texts{"Packer \"PK\"", "Left: ", " sec"};
    EXPECT_EQ(countdownText(texts, 7), "Left: 7 sec");
    EXPECT_EQ(timedOutMessage(texts), "Packer \"PK\" Timed Out.");
    EXPECT_EQ(failureMessage(texts, RunFailure::Other), "Error executing the Packer \"PK\".");
}

struct StartCase {
    bool exists, executable;
    std::optional<std::errc> error;
    RunFailure failure;
};

TEST(ProgramRun, StartFailureKinds) {
    const std::vector<StartCase> cases{
        {false, false, std::errc::no_such_file_or_directory, RunFailure::NotFound},
        {false, false, std::nullopt, RunFailure::NotFound},
        {true, false, std::errc::permission_denied, RunFailure::Corrupted},
        {true, true, std::errc::executable_format_error, RunFailure::Corrupted},
        {true, true, std::errc::no_such_file_or_directory,
         RunFailure::Corrupted},  // its interpreter is missing
        {true, true, std::errc::permission_denied, RunFailure::Corrupted},
        {true, true, std::errc::not_enough_memory, RunFailure::NotLoaded},
        {true, true, std::errc::argument_list_too_long, RunFailure::NotLoaded},
        {true, true, std::errc::resource_unavailable_try_again, RunFailure::Other},
        {true, true, std::nullopt, RunFailure::Other},
    };
    for (const StartCase& c : cases)
        EXPECT_EQ(startFailureKind(c.exists, c.executable, c.error), c.failure)
            << c.exists << c.executable << (c.error ? static_cast<int>(*c.error) : 0);
}

TEST(Minimiser, CommandAndResultFile) {
    const auto c = minimiser::command("/opt/corvessa/bin", "/home/u/My Tables/adder.pla");
    EXPECT_EQ(c.program, "/opt/corvessa/bin/torvex");
    EXPECT_EQ(c.arguments,
              (std::vector<std::string>{"/home/u/My Tables/adder.pla", "/home/u/My Tables/adder.OUT"}));
    EXPECT_EQ(minimiser::command("/opt/bin/", "a.PLA").program, "/opt/bin/torvex");

    EXPECT_EQ(minimiser::resultPath("/tmp/PLA123.tmp"), "/tmp/PLA123.OUT");
    EXPECT_EQ(minimiser::resultPath("/a.b/table"), "/a.b/table.OUT");  // a dot in a folder is no extension
    EXPECT_EQ(minimiser::resultPath("C:\\x.y\\table"), "C:\\x.y\\table.OUT");
    EXPECT_EQ(minimiser::resultPath("t.v1.pla"), "t.v1.OUT");
    EXPECT_EQ(minimiser::resultMissingMessage("/tmp/t.OUT"), "File does NOT exists: /tmp/t.OUT");
}

TEST(Minimiser, TemporaryNameSkipsNamesInUse) {
    const std::set<std::string> taken{"/tmp/PLA100.tmp", "/tmp/PLA101.tmp"};
    std::uint64_t now = 100;
    std::vector<std::string> asked;
    const auto exists = [&](const std::string& p) {
        asked.push_back(p);
        return taken.count(p) > 0;
    };
    EXPECT_EQ(minimiser::temporaryPlaPath("  /tmp \t", exists, [&] { return now++; }), "/tmp/PLA102.tmp");
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(minimiser::temporaryPlaPath("/var/t/", exists, [] { return 7; }), "/var/t/PLA7.tmp");
}

}  // namespace

// The judge command's output, byte for byte, its exit codes and its usage errors.

#include "mirabex/model/mirabex_cli.h"

#include <gtest/gtest.h>

#include <sstream>

namespace mirabex {
namespace {

struct CommandRun {
    int code;
    std::string out;
    std::string err;
};

// Puts the "judge" command name in front of the arguments, runs them through the real command
// table with string streams for standard output and standard error, and returns the exit code with
// both texts.
CommandRun judge(std::vector<std::string> args) {
    args.insert(args.begin(), "judge");
    std::ostringstream out, err;
    const auto r = corvessa::dispatchCli(mirabexCli(), args, out, err);
    return {r.exitCode, out.str(), err.str()};
}

TEST(JudgeCommand, CorrectLoops) {
    const CommandRun r = judge({"--values", "1100110000000000", "--loops", "0-0-"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "Correct!\nsolution 0-0-\n");
}

TEST(JudgeCommand, IncorrectLoopsWithAnErrorLoop) {
    // The options may come in any order. "EEEE" is named as loop 1 by its place in the listing,
    // and exit code 3 means the answer was judged incorrect.
    const CommandRun r = judge({"--loops", "EEEE,0-0-,000-", "--values", "1100110000000000"});
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.out,
              "Loop 1 is in Error - Only link 2^n size.\n"
              "The loops are NOT in the most minimised form.\n"
              "InCorrect!\n"
              "solution 0-0-\n");
}

TEST(JudgeCommand, SolutionLinesInPrimeListOrder) {
    // An empty --loops covers none of the 1s; the solution is printed one loop per line, in the
    // order the lines show.
    const CommandRun r = judge({"--values", "1101X1100X11000X", "--loops", ""});
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.out,
              "The loops do NOT cover the required logic.\n"
              "InCorrect!\n"
              "solution 01-0\n"
              "solution 101-\n"
              "solution 0-0-\n"
              "solution -0-1\n");
}

TEST(JudgeCommand, NoOneAndNoLoops) {
    // Spaces between the values are accepted. With no 1 and no --loops the answer is correct, and
    // no solution line is printed.
    const CommandRun r = judge({"--values", "0X0X 0000 0000 0000"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "Correct!\n");
}

TEST(JudgeCommand, UsageErrors) {
    // Exit code 2 covers every usage error: no options, fewer than 16 values (the message repeats
    // what was given), a three-character loop code, a lowercase x in a loop code, an unknown
    // option and a repeated option.
    EXPECT_EQ(judge({}).code, 2);
    EXPECT_EQ(judge({"--values", "0101"}).err, "There must be 16 values in the Truth Table!\nZ = 0101\n");
    EXPECT_EQ(judge({"--values", "0101"}).code, 2);
    EXPECT_EQ(judge({"--values", "1100110000000000", "--loops", "0-0"}).code, 2);
    EXPECT_EQ(judge({"--values", "1100110000000000", "--loops", "0-0x"}).code, 2);
    EXPECT_EQ(judge({"--values", "1100110000000000", "--bogus", "1"}).code, 2);
    EXPECT_EQ(judge({"--values", "1100110000000000", "--values", "1100110000000000"}).code, 2);
}

}  // namespace
}  // namespace mirabex

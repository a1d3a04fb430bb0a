/*
 * Checks the two calls that surround a run of the external minimiser. planMinimise looks at a
 * MultiTruthTable and either answers at once (no highs, no inputs, failed save) or saves the table
 * to its own name or to a fresh temporary PLA file and returns the command and the result path.
 * finishMinimise then takes the run's outcome, reads the result file into PlaTerm terms, removes
 * temporary files and drops a temporary name from the table. resultLines turns terms into one
 * equation line per output. Each test writes the result file itself where the program would,
 * between the two calls.
 */
#include "stellune/model/minimise_run.h"

#include "common/model/line_file.h"
#include "common/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace stellune;
using corvessa::RunEnd;
using corvessa::RunOutcome;

namespace {

namespace fs = std::filesystem;

// Two inputs and two outputs, called as setValue(output, row, value): output 1 is high on row 3,
// and output 2 is high on row 1 and don't-care (3) on row 2.
MultiTruthTable twoOutputs() {
    MultiTruthTable t;
    t.inputCount = 2;
    t.outputCount = 2;
    t.initTruth();
    t.setValue(1, 3, 1);
    t.setValue(2, 1, 1);
    t.setValue(2, 2, 3);
    return t;
}

// Names in the folder from a counting tick.
TemporaryNames namesIn(const corvessa::testing::TempFolder& dir) {
    TemporaryNames names = systemTemporaryNames(dir.path().string());
    // The counter starts at 41, so the first name tried ends in 42; the unnamed-table test relies
    // on this to predict PLA43 after taking PLA42.
    names.tick = [n = std::uint64_t{41}]() mutable { return ++n; };
    return names;
}

// Literal and output codes are copied in list order from position 0, where 1 is true, 0 is false
// and 3 is don't-care; positions not listed keep the PlaTerm's default values.
PlaTerm term(std::initializer_list<int> literals, std::initializer_list<int> outputs) {
    PlaTerm t;
    std::size_t i = 0;
    for (int v : literals) t.literals[i++] = static_cast<std::uint8_t>(v);
    i = 0;
    for (int v : outputs) t.outputs[i++] = static_cast<std::uint8_t>(v);
    return t;
}

}  // namespace

// Neither value counts as a high. The 3 is a don't-care, and the 1 sits on row 7 while a two-input
// table has only rows 0..3. Planning stops with the fixed no-high result, names nothing and writes
// no file.
TEST(MinimiseRun, ATableWithoutHighsIsNotRun) {
    const corvessa::testing::TempFolder dir("stellune_run");
    MultiTruthTable t = twoOutputs();
    t.clearTruth();
    t.setValue(1, 0, 3);
    t.setValue(2, 7, 1);  // beyond the table's rows
    const MinimisePlan plan = planMinimise(t, "/bin", namesIn(dir));
    EXPECT_EQ(plan.kind, MinimisePlan::Kind::NoHighs);
    EXPECT_EQ(plan.result, noHighResult());
    EXPECT_TRUE(t.fileName.empty());
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// With no inputs the outputs are constants and nothing runs. Outputs default to Z, Y, X. Output
// 1's 1 prints as "Z = 1", the untouched output 2 prints as "Y = 0", and output 3's don't-care
// prints as 0.
TEST(MinimiseRun, ATableWithoutInputsIsAConstant) {
    const corvessa::testing::TempFolder dir("stellune_run");
    MultiTruthTable t;
    t.inputCount = 0;
    t.outputCount = 3;
    t.initTruth();
    t.setValue(1, 0, 1);
    t.setValue(3, 0, 3);
    const MinimisePlan plan = planMinimise(t, "/bin", namesIn(dir));
    EXPECT_EQ(plan.kind, MinimisePlan::Kind::Constant);
    EXPECT_EQ(resultLines(plan.result, t), (std::vector<std::string>{"Z = 1", "Y = 0", "X = 0"}));
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(MinimiseRun, AnUnnamedTableRunsFromATemporaryFileThatGoesAfterwards) {
    const corvessa::testing::TempFolder dir("stellune_run");
    MultiTruthTable t = twoOutputs();
    t.modified = true;
    // Occupying PLA42.tmp makes the planner skip to the next tick, so the files become PLA43.tmp
    // and PLA43.OUT.
    dir.write("PLA42.tmp", "taken");
    const MinimisePlan plan = planMinimise(t, "/opt/suite", namesIn(dir));
    ASSERT_EQ(plan.kind, MinimisePlan::Kind::Run);
    EXPECT_TRUE(plan.temporary);
    EXPECT_TRUE(plan.savedModified);
    EXPECT_EQ(plan.plaPath, dir.file("PLA43.tmp"));
    EXPECT_EQ(plan.resultPath, dir.file("PLA43.OUT"));
    EXPECT_EQ(t.fileName, plan.plaPath);
    // The program path is the given folder plus "/torvex". The named-table test shows a trailing
    // slash on the folder gives the same path.
    EXPECT_EQ(plan.command.program, "/opt/suite/torvex");
    EXPECT_EQ(plan.command.arguments, (std::vector<std::string>{plan.plaPath, plan.resultPath}));
    // The temporary file holds exactly the table's PLA text.
    EXPECT_EQ(corvessa::readFileBytes(plan.plaPath).bytes, multiPlaText(t));

    // The result is read in file order. "11 10" becomes literals {1,1} with outputs {1,0}, and "-1
    // 01" becomes {3,1} with {0,1}, where '-' reads as 3.
    dir.write("PLA43.OUT", ".i 2\r\n.o 2\r\n.p 2\r\n11 10\r\n-1 01\r\n.e\r\n");
    const MinimiseFinish finish = finishMinimise(t, plan, {RunEnd::Exited, 0, ""});
    EXPECT_TRUE(finish.messages.empty());
    ASSERT_TRUE(finish.result);
    EXPECT_EQ(*finish.result, (std::vector<PlaTerm>{term({1, 1}, {1, 0}), term({3, 1}, {0, 1})}));
    // Finishing drops the temporary name but leaves modified set, because the table was never
    // saved under a name of its own; plan.savedModified records that it was set.
    EXPECT_TRUE(t.fileName.empty());
    EXPECT_TRUE(t.modified);
    EXPECT_FALSE(fs::exists(plan.plaPath));
    EXPECT_FALSE(fs::exists(plan.resultPath));
}

// A named table is saved under its own name, which clears modified. Its stale .OUT file is deleted
// before the run, so an old result cannot be read back as the new one.
TEST(MinimiseRun, ANamedTableIsSavedAndItsOldResultRemoved) {
    const corvessa::testing::TempFolder dir("stellune_run");
    MultiTruthTable t = twoOutputs();
    t.fileName = dir.file("two.pla");
    t.modified = true;
    dir.write("two.OUT", "old result");
    const MinimisePlan plan = planMinimise(t, "/opt/suite/", namesIn(dir));
    ASSERT_EQ(plan.kind, MinimisePlan::Kind::Run);
    EXPECT_FALSE(plan.temporary);
    EXPECT_FALSE(t.modified);
    EXPECT_FALSE(fs::exists(dir.file("two.OUT")));
    EXPECT_EQ(plan.command.program, "/opt/suite/torvex");
    // A run that writes nothing: the message names the result file; the table keeps its name.
    const MinimiseFinish finish = finishMinimise(t, plan, {RunEnd::Exited, 0, ""});
    // With no result file the message carries the .OUT path, and result stays empty.
    EXPECT_EQ(finish.messages, (std::vector<std::string>{"File does NOT exists: " + dir.file("two.OUT")}));
    EXPECT_FALSE(finish.result);
    EXPECT_EQ(t.fileName, dir.file("two.pla"));
    EXPECT_TRUE(fs::exists(t.fileName));
}

// Each of the three failure ends returns its outcome message unchanged. The table's values, name
// and modified flag stay as before, and the folder is empty again, so the temporary PLA file
// written by planning is removed too.
TEST(MinimiseRun, FailedRunsGiveTheirMessageAndLeaveTheTable) {
    const corvessa::testing::TempFolder dir("stellune_run");
    for (const RunOutcome& outcome :
         {RunOutcome{RunEnd::TimedOut, -666, "Espresso Library \"TORVEX.EXE\" Timed Out."},
          RunOutcome{RunEnd::CouldNotStart, -1, "Espresso Library \"TORVEX.EXE\" NOT found."},
          RunOutcome{RunEnd::Crashed, -2, "Error executing the Espresso Library \"TORVEX.EXE\"."}}) {
        MultiTruthTable t = twoOutputs();
        t.modified = true;
        const MultiTruthTable before = t;
        const MinimisePlan plan = planMinimise(t, "/bin", namesIn(dir));
        const MinimiseFinish finish = finishMinimise(t, plan, outcome);
        EXPECT_EQ(finish.messages, (std::vector<std::string>{outcome.message}));
        EXPECT_FALSE(finish.result);
        EXPECT_EQ(t.values, before.values);
        EXPECT_TRUE(t.fileName.empty());
        EXPECT_TRUE(t.modified);
        EXPECT_TRUE(fs::is_empty(dir.path()));
    }
}

// The table is changed after planning. The result then claims 3 inputs against the saved 2, so
// finishing reports the format error and reloads the table from two.PLA. That restores the value
// and the output count as they stood when planned.
TEST(MinimiseRun, AnUnreadableResultReloadsTheTableFromItsFile) {
    const corvessa::testing::TempFolder dir("stellune_run");
    MultiTruthTable t = twoOutputs();
    t.fileName = dir.file("two.PLA");
    const MinimisePlan plan = planMinimise(t, "/bin", namesIn(dir));
    t.setValue(1, 0, 1);  // what the reload must undo
    t.outputCount = 1;
    dir.write("two.OUT", ".i 3\r\n.o 2\r\n.p 0\r\n");
    const MinimiseFinish finish = finishMinimise(t, plan, {RunEnd::Exited, 0, ""});
    EXPECT_EQ(finish.messages, (std::vector<std::string>{"File " + dir.file("two.OUT") +
                                                         " has incorrect format.\rError in read of number "
                                                         "of inputs."}));
    EXPECT_TRUE(finish.reloaded);
    EXPECT_EQ(t.value(1, 0), 0);
    EXPECT_EQ(t.outputCount, 2);
    EXPECT_EQ(t.fileName, dir.file("two.PLA"));
}

// Saving into a folder that does not exist gives kind SaveFailed with two messages, and modified
// stays set.
TEST(MinimiseRun, ASaveThatFailsStopsTheRun) {
    MultiTruthTable t = twoOutputs();
    t.fileName = "/no/such/folder/t.PLA";
    t.modified = true;
    const MinimisePlan plan = planMinimise(t, "/bin", systemTemporaryNames("/tmp"));
    EXPECT_EQ(plan.kind, MinimisePlan::Kind::SaveFailed);
    EXPECT_EQ(plan.messages,
              (std::vector<std::string>{"Unable to Save to /no/such/folder/t.PLA\rThe file or disk may be "
                                        "read only!\rSave file to a New name, or to another disk drive.",
                                        "Error in Saving"}));
    EXPECT_TRUE(t.modified);
}

// Literal position 0 belongs to the most significant input, here input 3 renamed K. A complemented
// literal is shown in brackets, products are joined by '*' and terms by " + ". An output with no
// term reads 0, and a term of all don't-cares reads 1. For {1,0,3} the result is K*[B], and for
// {3,3,1} it is A.
TEST(MinimiseRun, SumsOfProductsListLiteralsFromTheMostSignificantInput) {
    MultiTruthTable t;
    t.inputCount = 3;
    t.outputCount = 3;
    t.outputNames[2] = 'Q';
    t.inputNames[2] = 'K';
    const std::vector<PlaTerm> terms{term({1, 0, 3}, {1, 0, 0}), term({3, 3, 1}, {1, 0, 0}),
                                     term({3, 3, 3}, {0, 0, 1})};
    EXPECT_EQ(resultLines(terms, t), (std::vector<std::string>{"Z = K*[B] + A", "Y = 0", "Q = 1"}));
    EXPECT_EQ(resultLines(noHighResult(), t), (std::vector<std::string>{"Z = 0", "Y = 0", "Q = 0"}));
    t.outputCount = 0;
    // With zero outputs there are no lines at all.
    EXPECT_TRUE(resultLines(terms, t).empty());
}

#pragma once
// One "Minimise by &Espresso" with a real child process: the plan and the finish of the model
// around a corvessa::ProgramRunner, whose folder holds the temporary files of an unnamed table.
// Qt Core only: the window and the batch command both use it.

#include "common/ui/program_runner.h"
#include "stellune/model/minimise_run.h"

#include <QString>

#include <functional>

namespace stellune {

// The folder the minimiser is started from: STELLUNE_MINIMISER_DIR when it is set (tests point it
// at stand-in programs), else the front end's own folder.
QString minimiserFolder();

class MinimiserRun {
public:
    explicit MinimiserRun(corvessa::ProgramRunner::Timing timing = {});

    // Before the run: see planMinimise. An unnamed table's temporary file goes in the run's folder.
    MinimisePlan plan(MultiTruthTable& table);
    // The run itself; countdown gets the status label's text as it changes.
    corvessa::RunOutcome run(const MinimisePlan& plan, int timeOutSeconds,
                             std::function<void(const QString&)> countdown = {});
    // After the run: see finishMinimise.
    MinimiseFinish finish(MultiTruthTable& table, const MinimisePlan& plan,
                          const corvessa::RunOutcome& outcome);

    corvessa::ProgramRunner& runner() { return runner_; }

private:
    corvessa::ProgramRunner runner_;
};

}  // namespace stellune

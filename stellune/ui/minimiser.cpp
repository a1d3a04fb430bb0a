/*
 * Wraps one minimiser run in three calls made in this order. plan builds the command and the
 * temporary file names from the table, run starts the program through the held ProgramRunner and
 * waits up to the time-out, and finish hands the outcome back to the model together with the same
 * plan.
 */
#include "stellune/ui/minimiser.h"

#include "common/ui/startup.h"

#include <QDir>

namespace stellune {

QString minimiserFolder() {
    // An unset variable and an empty one both give an empty string, so either falls back to the
    // program's own folder.
    const QString injected = qEnvironmentVariable("STELLUNE_MINIMISER_DIR");
    return injected.isEmpty() ? corvessa::programDirectory() : injected;
}

MinimiserRun::MinimiserRun(corvessa::ProgramRunner::Timing timing)
    : runner_(corvessa::minimiser::kRunTexts, timing) {}

MinimisePlan MinimiserRun::plan(MultiTruthTable& table) {
    // Without a folder of its own the run still names its file in the system's temporary folder.
    const QString folder = runner_.folder().isEmpty() ? QDir::tempPath() : runner_.folder();
    // Both folders are converted to native separators before they become std::string for the
    // model's planner.
    return planMinimise(table, QDir::toNativeSeparators(minimiserFolder()).toStdString(),
                        systemTemporaryNames(QDir::toNativeSeparators(folder).toStdString()));
}

corvessa::RunOutcome MinimiserRun::run(const MinimisePlan& plan, int timeOutSeconds,
                                       std::function<void(const QString&)> countdown) {
    runner_.onCountdown(std::move(countdown));
    QStringList arguments;
    for (const std::string& a : plan.command.arguments) arguments << QString::fromStdString(a);
    return runner_.RunAndWait(QString::fromStdString(plan.command.program), arguments, timeOutSeconds);
}

MinimiseFinish MinimiserRun::finish(MultiTruthTable& table, const MinimisePlan& plan,
                                    const corvessa::RunOutcome& outcome) {
    return finishMinimise(table, plan, outcome);
}

}  // namespace stellune

#pragma once
// Runs an outside program under a time-out with a real child process (Qt Core only, so a batch
// command under QCoreApplication uses it as a window does). The protocol is ProgramRun's; this
// adds the process, the clock and a folder of the run's own for its files.

#include "common/model/program_run.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

class QTemporaryDir;

namespace corvessa {

// One runner per run: its folder is made with it and removed with it (or by removeFolder()), so
// the caller can write the program's input there before the run and read its result after.
// While waiting, events keep running in a local loop: a window stays painted and its countdown
// label follows; the caller disables what must not be used meanwhile.
class ProgramRunner {
public:
    struct Timing {
        std::chrono::milliseconds second{1000};  // one count of the countdown
        std::chrono::milliseconds grace{2000};   // from asking a timed-out child to end to killing it
    };

    explicit ProgramRunner(RunTexts texts, Timing timing);
    explicit ProgramRunner(RunTexts texts) : ProgramRunner(texts, Timing{}) {}
    ~ProgramRunner();
    ProgramRunner(const ProgramRunner&) = delete;
    ProgramRunner& operator=(const ProgramRunner&) = delete;

    // The run's folder, where the child starts; empty when it could not be made or was removed.
    QString folder() const;
    void removeFolder();

    // Called with the countdown label's text when the program has started and after each change.
    void onCountdown(std::function<void(const QString&)> show) { showCountdown_ = std::move(show); }
    // Forwards every line the child writes, as `prefix` + the line with the folder's path masked,
    // to `sink` (standard error when there is none).
    void forwardOutput(const QString& prefix, std::function<void(const QString&)> sink = {});

    // Starts `program` with `arguments` and waits for it to end or for the time-out. The outcome's
    // code is the exit code, ProgramRun::kCouldNotStart, ProgramRun::kTimedOut or
    // ProgramRun::kCrashed; its message is the error box text of a failure. A timed-out child is
    // asked to end and killed after the grace period; the call returns once it is gone.
    RunOutcome RunAndWait(const QString& program, const QStringList& arguments, int timeOutSeconds);

    // What the child of the last run wrote, as it wrote it.
    const QByteArray& standardOutput() const { return stdout_; }
    const QByteArray& standardError() const { return stderr_; }

    // `text` with the folder's path replaced by "<run-folder>", so logs read the same on every run.
    QString masked(QString text) const;

private:
    void forward(QByteArray& pending, const QByteArray& data, bool flush);

    RunTexts texts_;
    Timing timing_;
    std::unique_ptr<QTemporaryDir> folder_;
    QStringList folderNames_;  // the folder's path as made and as the system resolves it
    std::function<void(const QString&)> showCountdown_;
    bool forwarding_ = false;
    QString prefix_;
    std::function<void(const QString&)> sink_;
    QByteArray stdout_, stderr_;
    bool running_ = false;
};

// Why QProcess could not start `program`, from the file itself and QProcess's error text.
RunFailure startFailure(const QString& program, const QString& errorString);

}  // namespace corvessa

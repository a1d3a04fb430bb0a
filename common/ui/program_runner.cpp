#include "common/ui/program_runner.h"

#include "common/model/encoding.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace corvessa {

namespace {

const char* const kFolderMask = "<run-folder>";

QString fromText(const std::string& text) {
    return QString::fromStdString(cp1252ToUtf8(text));
}

// QProcess tells why a start failed only as text ending in the system's wording of the error;
// the same wording from this process gives the error back.
std::optional<std::errc> systemError(const QString& errorString) {
    for (const std::errc e : {std::errc::no_such_file_or_directory, std::errc::permission_denied,
                              std::errc::executable_format_error, std::errc::not_enough_memory,
                              std::errc::argument_list_too_long, std::errc::text_file_busy,
                              std::errc::too_many_files_open, std::errc::resource_unavailable_try_again}) {
        const QString wording = qt_error_string(static_cast<int>(e));
        if (!wording.isEmpty() && errorString.endsWith(wording)) return e;
    }
    return std::nullopt;
}

}  // namespace

RunFailure startFailure(const QString& program, const QString& errorString) {
    const QFileInfo file(program);
    return startFailureKind(file.exists(), file.isFile() && file.isExecutable(), systemError(errorString));
}

ProgramRunner::ProgramRunner(RunTexts texts, Timing timing)
    : texts_(texts),
      timing_(timing),
      folder_(std::make_unique<QTemporaryDir>(QDir::temp().filePath("corvessa-run-XXXXXX"))) {
    if (!folder_->isValid()) {
        folder_.reset();
        return;
    }
    // Longest first, so that masking never leaves part of a longer spelling behind.
    folderNames_ << QFileInfo(folder_->path()).canonicalFilePath() << QDir::cleanPath(folder_->path());
    folderNames_.removeDuplicates();
    folderNames_.removeAll(QString());
    std::sort(folderNames_.begin(), folderNames_.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

ProgramRunner::~ProgramRunner() = default;

QString ProgramRunner::folder() const {
    return folder_ ? folder_->path() : QString();
}

void ProgramRunner::removeFolder() {
    folder_.reset();
}

void ProgramRunner::forwardOutput(const QString& prefix, std::function<void(const QString&)> sink) {
    forwarding_ = true;
    prefix_ = prefix;
    sink_ = std::move(sink);
}

QString ProgramRunner::masked(QString text) const {
    for (const QString& name : folderNames_) text.replace(name, kFolderMask);
    return text;
}

void ProgramRunner::forward(QByteArray& pending, const QByteArray& data, bool flush) {
    if (!forwarding_) return;
    pending += data;
    qsizetype start = 0;
    for (;;) {
        qsizetype end = pending.indexOf('\n', start);
        const bool unended = end < 0;  // the rest, without a line end: forwarded only at the end
        if (unended) {
            if (!flush || start >= pending.size()) break;
            end = pending.size();
        }
        QByteArray line = pending.mid(start, end - start);
        if (line.endsWith('\r')) line.chop(1);
        const QString text = prefix_ + masked(QString::fromLocal8Bit(line));
        if (sink_)
            sink_(text);
        else
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        start = end + 1;
        if (unended) break;
    }
    pending.remove(0, std::min(start, pending.size()));
}

RunOutcome ProgramRunner::RunAndWait(const QString& program, const QStringList& arguments,
                                     int timeOutSeconds) {
    // One run at a time: a second call from inside the wait (a window's event) is refused.
    if (running_)
        return {RunEnd::CouldNotStart, ProgramRun::kCouldNotStart, failureMessage(texts_, RunFailure::Other)};
    running_ = true;
    ProgramRun run(texts_, timeOutSeconds);
    stdout_.clear();
    stderr_.clear();
    QByteArray pendingOut, pendingErr;

    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (folder_) process.setWorkingDirectory(folder_->path());
    process.setStandardInputFile(QProcess::nullDevice());

    QEventLoop loop;
    // Precise timers: coarse ones may fire a little early, and a grace period must not be cut short.
    QTimer second;
    second.setTimerType(Qt::PreciseTimer);
    second.setInterval(timing_.second);
    QTimer grace;
    grace.setTimerType(Qt::PreciseTimer);
    grace.setSingleShot(true);
    grace.setInterval(timing_.grace);

    const auto apply = [&](const RunStep& step, bool countdownChanged) {
        if (countdownChanged && showCountdown_) showCountdown_(fromText(step.countdown));
        switch (step.action) {
            case ChildAction::None:
                break;
            case ChildAction::Terminate:
                second.stop();
                process.terminate();
                grace.start();
                break;
            case ChildAction::Kill:
                process.kill();
                break;
        }
        if (run.finished()) loop.quit();
    };
    QObject::connect(&process, &QProcess::started, &loop, [&] {
        apply(run.started(), true);
        second.start();
    });
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            apply(run.failedToStart(startFailure(program, process.errorString())), false);
    });
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&] {
        const QByteArray data = process.readAllStandardOutput();
        stdout_ += data;
        forward(pendingOut, data, false);
    });
    QObject::connect(&process, &QProcess::readyReadStandardError, &loop, [&] {
        const QByteArray data = process.readAllStandardError();
        stderr_ += data;
        forward(pendingErr, data, false);
    });
    QObject::connect(&process, &QProcess::finished, &loop, [&](int exitCode, QProcess::ExitStatus status) {
        second.stop();
        grace.stop();
        const int before = run.count();
        const RunStep step = status == QProcess::NormalExit ? run.childEnded(exitCode) : run.childCrashed();
        apply(step, run.count() != before);
    });
    QObject::connect(&second, &QTimer::timeout, &loop, [&] {
        const int before = run.count();
        const RunStep step = run.secondPassed();
        apply(step, run.count() != before);
    });
    QObject::connect(&grace, &QTimer::timeout, &loop, [&] { apply(run.graceOver(), false); });

    process.start();
    if (!run.finished()) loop.exec();
    if (!run.finished()) {
        // The wait was cut short (the application is quitting): do not leave the child behind.
        second.stop();
        grace.stop();
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    const QByteArray lastOut = process.readAllStandardOutput(), lastErr = process.readAllStandardError();
    stdout_ += lastOut;
    stderr_ += lastErr;
    forward(pendingOut, lastOut, true);
    forward(pendingErr, lastErr, true);
    running_ = false;
    if (run.outcome()) return *run.outcome();
    return {RunEnd::CouldNotStart, ProgramRun::kCouldNotStart, failureMessage(texts_, RunFailure::Other)};
}

}  // namespace corvessa

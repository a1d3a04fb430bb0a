// The runner with real children: small shell scripts the test writes into a folder of its own.

#include "common/ui/program_runner.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <csignal>

using namespace corvessa;
using namespace std::chrono_literals;

class ProgramRunnerTest : public QObject {
    Q_OBJECT

    QTemporaryDir scripts_;

    // A script in the test's folder; executable unless told otherwise.
    QString script(const QString& name, const QByteArray& body, bool executable = true) {
        const QString path = scripts_.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
        f.write(body);
        f.close();
        QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
        if (executable) p |= QFile::ExeOwner;
        f.setPermissions(p);
        return path;
    }

    static const RunTexts& texts() { return minimiser::kRunTexts; }

private slots:
    void initTestCase() {
#ifndef Q_OS_UNIX
        QSKIP("the test's children are shell scripts");
#endif
        QVERIFY(scripts_.isValid());
    }

    void aChildWritesItsResultInTheRunFolder() {
        // Named like the minimiser so the front end's command finds it.
        // It copies its first file to its second; its last line has no line end.
        script("torvex",
               "#!/bin/sh\n"
               "cp \"$1\" \"$2\" || exit 9\n"
               "echo \"wrote $2 in $(pwd)\"\n"
               "echo 'a note' >&2\n"
               "printf last\n");
        QStringList labels, forwarded;
        QString folder;
        {
            ProgramRunner runner(texts(), {10s, 2s});
            folder = runner.folder();
            QVERIFY(!folder.isEmpty() && QDir(folder).exists());
            runner.onCountdown([&](const QString& label) { labels << label; });
            runner.forwardOutput("torvex: ", [&](const QString& line) { forwarded << line; });

            const QString pla = folder + "/in.PLA";
            QFile in(pla);
            QVERIFY(in.open(QIODevice::WriteOnly));
            in.write(".i 2\r\n.o 1\r\n.e\r\n");
            in.close();
            const auto command = minimiser::command(scripts_.path().toStdString(), pla.toStdString());
            QStringList arguments;
            for (const std::string& a : command.arguments) arguments << QString::fromStdString(a);

            const RunOutcome outcome =
                runner.RunAndWait(QString::fromStdString(command.program), arguments, 5);
            QCOMPARE(outcome.code, 0);
            QCOMPARE(outcome.end, RunEnd::Exited);
            QCOMPARE(outcome.message, std::string());
            QCOMPARE(labels, QStringList({"Time out in: 5 s", "Time out in: 4 s"}));

            QFile out(folder + "/in.OUT");
            QVERIFY(out.open(QIODevice::ReadOnly));
            QCOMPARE(out.readAll(), QByteArray(".i 2\r\n.o 1\r\n.e\r\n"));
            QVERIFY(runner.standardOutput().startsWith("wrote " + (folder + "/in.OUT").toLocal8Bit()));
            QCOMPARE(runner.standardError(), QByteArray("a note\n"));
            // Forwarded lines hide the folder, which the child saw as its working folder too.
            forwarded.sort();
            QCOMPARE(forwarded, QStringList({"torvex: a note", "torvex: last",
                                             "torvex: wrote <run-folder>/in.OUT in <run-folder>"}));
        }
        QVERIFY2(!QDir(folder).exists(), "the run folder goes with the runner");
    }

    void theMinimiserOnATable() {
        const QString binDir = QString(CORVESSA_BINARY_DIR) + "/bin";
        if (!QFileInfo(binDir + "/torvex").isExecutable()) QSKIP("the minimiser is not built");
        ProgramRunner runner(minimiser::kRunTexts);
        const QString pla = runner.folder() + "/" + "PLA1.tmp";
        QFile in(pla);
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write(".i 2\r\n.o 1\r\n.p 3\r\n01 1\r\n10 1\r\n11 1\r\n.e\r\n");
        in.close();
        const auto command = minimiser::command(binDir.toStdString(), pla.toStdString());
        const RunOutcome outcome = runner.RunAndWait(
            QString::fromStdString(command.program),
            {QString::fromStdString(command.arguments[0]), QString::fromStdString(command.arguments[1])},
            minimiser::kDefaultTimeOut);
        QCOMPARE(outcome.code, 0);
        QFile out(runner.folder() + "/PLA1.OUT");
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray result =
            out.readAll();  // A + B: two terms, in whatever order the minimiser finds them
        QVERIFY2(result.startsWith(".i 2\r\n.o 1\r\n.p 2\r\n"), result.constData());
    }

    void exitStatus_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("timeOut");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("exit code") << QByteArray("exit 3") << 5 << 3 << ""
                                   << QStringList{"Time out in: 5 s", "Time out in: 4 s"};
        QTest::newRow("crash") << QByteArray("kill -SEGV $$") << 5 << ProgramRun::kCrashed
                               << "Error executing the Espresso Library \"TORVEX.EXE\"."
                               << QStringList{"Time out in: 5 s", "Time out in: 4 s"};
        // With no time at all even a child that ends at once takes the count below zero.
        QTest::newRow("zero time-out") << QByteArray("exit 0") << 0 << ProgramRun::kTimedOut
                                       << "Espresso Library \"TORVEX.EXE\" Timed Out."
                                       << QStringList{"Time out in: 0 s", "Time out in: -1 s"};
    }

    void exitStatus() {
        QFETCH(QByteArray, body);
        QFETCH(int, timeOut);
        const QString program = script("child", "#!/bin/sh\n" + body + "\n");
        ProgramRunner runner(texts(), {10s, 2s});
        QStringList labels;
        runner.onCountdown([&](const QString& label) { labels << label; });
        const RunOutcome outcome = runner.RunAndWait(program, {}, timeOut);
        QTEST(outcome.code, "code");
        QTEST(QString::fromStdString(outcome.message), "message");
        QTEST(labels, "labels");
    }

    void aTimedOutChildIsEnded_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("graceMs");
        QTest::addColumn<bool>("killed");
        QTest::newRow("ends when asked") << QByteArray("exec sleep 30") << 5000 << false;
        // The ignored signal stays ignored across exec, so the sleeping process itself ignores it.
        QTest::newRow("ignores the request") << QByteArray("trap '' TERM\nexec sleep 30") << 300 << true;
    }

    void aTimedOutChildIsEnded() {
        QFETCH(QByteArray, body);
        QFETCH(int, graceMs);
        QFETCH(bool, killed);
        const QString pidFile = scripts_.filePath("child.pid");
        QFile::remove(pidFile);
        const QString program =
            script("child", "#!/bin/sh\necho $$ > \"" + pidFile.toLocal8Bit() + "\"\n" + body + "\n");
        QString folder;
        QStringList labels;
        bool eventsRan = false;
        QElapsedTimer clock;
        {
            ProgramRunner runner(texts(), {500ms, std::chrono::milliseconds(graceMs)});
            folder = runner.folder();
            runner.onCountdown([&](const QString& label) { labels << label; });
            QTimer::singleShot(100, [&] { eventsRan = true; });
            clock.start();
            const RunOutcome outcome = runner.RunAndWait(program, {}, 0);
            QCOMPARE(outcome.code, ProgramRun::kTimedOut);
            QCOMPARE(outcome.end, RunEnd::TimedOut);
            QCOMPARE(outcome.message, std::string("Espresso Library \"TORVEX.EXE\" Timed Out."));
        }
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(labels, QStringList({"Time out in: 0 s", "Time out in: -1 s"}));
        QVERIFY2(eventsRan, "events run while the child is waited for");
        if (killed)
            QVERIFY2(elapsed >= 500 + graceMs && elapsed < 20000,
                     "killed after the grace period, not waited for");
        else
            QVERIFY2(elapsed < 500 + graceMs, "ended on the request, without waiting for the grace period");
        QFile f(pidFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const pid_t pid = f.readAll().trimmed().toInt();
        QVERIFY(pid > 0);
        QVERIFY2(::kill(pid, 0) == -1 && errno == ESRCH, "the child is gone");
        QVERIFY(!QDir(folder).exists());
    }

    void startFailures_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("message");
        const QString notFound = "Espresso Library \"TORVEX.EXE\" NOT found.";
        const QString corrupted = "Espresso Library \"TORVEX.EXE\" is corrupted.";
        QTest::newRow("missing") << scripts_.filePath("missing") << notFound;
        QTest::newRow("missing folder") << scripts_.filePath("none/torvex") << notFound;
        QTest::newRow("not executable") << script("plain", "#!/bin/sh\nexit 0\n", false) << corrupted;
        QTest::newRow("not a program") << script("garbage",
                                                 "\x7f"
                                                 "ELF garbage\n")
                                       << corrupted;
        QTest::newRow("interpreter missing") << script("orphan", "#!/nonexistent/sh\n") << corrupted;
        QDir(scripts_.path()).mkpath("folder");
        QTest::newRow("a folder") << scripts_.filePath("folder") << corrupted;
    }

    void startFailures() {
        QFETCH(QString, program);
        QStringList labels;
        ProgramRunner runner(texts());
        runner.onCountdown([&](const QString& label) { labels << label; });
        const RunOutcome outcome = runner.RunAndWait(program, {}, 90);
        QCOMPARE(outcome.code, ProgramRun::kCouldNotStart);
        QCOMPARE(outcome.end, RunEnd::CouldNotStart);
        QTEST(QString::fromStdString(outcome.message), "message");
        QVERIFY2(labels.isEmpty(), "no countdown for a program that never started");
    }
};

QTEST_GUILESS_MAIN(ProgramRunnerTest)
#include "program_runner_test.moc"

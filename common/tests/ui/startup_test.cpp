// The start-up protocol with real processes: command line, display, launcher check, single
// instance, settings. Every process a test starts is ended by its id, and nothing of theirs is
// left in the temporary folder.

#include "common/ui/startup.h"
#include "common/model/line_file.h"
#include "common/tests/process_watch.h"
#include "common/ui/placeholder_window.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace corvessa;
using corvessa::testing::listenerPid;
using corvessa::testing::processGone;

class StartupTest : public QObject {
    Q_OBJECT

    QString bin(const QString& exe) const { return QString(CORVESSA_BINARY_DIR) + "/bin/" + exe; }

    static bool answers(const QString& published) {
        QLocalSocket s;
        s.connectToServer(localSocketName(published));
        return s.waitForConnected(500);
    }

    static bool waitFor(const std::function<bool()>& condition, int ms = 8000) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            if (condition()) return true;
            QTest::qWait(50);
        }
        return condition();
    }

    // An environment in which no display can be found.
    QProcessEnvironment headless() const {
        QProcessEnvironment e = env_;
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
            e.remove(name);
        return e;
    }

    // Asks a program to end as a user's session would, and checks that it ended cleanly and took
    // its single-instance socket with it.
    static void endCleanly(QProcess& p, const QString& published) {
        p.terminate();
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(!QFile::exists(localSocketPath(published)));
        QVERIFY(!QFile::exists(instanceLockPath(published)));
    }

    // Makes sure a launcher runs for the programs: the one the first test's program started, else
    // one of our own.
    void needLauncher() {
        if (answers("Corvessa")) return;
        ownLauncher_.setProcessEnvironment(env_);
        ownLauncher_.start(bin("tessaly"));
        QVERIFY(waitFor([] { return answers("Corvessa"); }));
    }

    QTemporaryDir iniDir_;
    QTemporaryDir runtimeDir_;
    QProcessEnvironment env_;
    QString session_;
    qint64 launcherPid_ = 0;
    QProcess ownLauncher_;

private slots:
    void initTestCase() {
        QVERIFY(iniDir_.isValid());
        // A session of our own so nothing else on the machine answers.
        session_ = QString("startup-test-%1").arg(QCoreApplication::applicationPid());
        qputenv("CORVESSA_SESSION", session_.toLocal8Bit());
        qputenv("CORVESSA_INI_DIR", iniDir_.path().toLocal8Bit());
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("QT_QPA_PLATFORM", "offscreen");
        // The programs' runtime folder, so that they neither make one in /tmp nor warn about it.
        QVERIFY(runtimeDir_.isValid());
        env_.insert("XDG_RUNTIME_DIR", runtimeDir_.path());
    }

    void withoutTheLauncherAProgramStartsItAndEnds() {
        QVERIFY(!answers("Corvessa"));
        QProcess program;
        program.setProcessEnvironment(env_);
        program.start(bin("vantrel"));
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(!answers("Vantrel83"));  // it showed no window of its own and is gone
        QVERIFY2(waitFor([] { return answers("Corvessa"); }), "the launcher was started");
        // The launcher it started is ours to end when the tests are done.
        launcherPid_ = listenerPid("Corvessa");
        QVERIFY(launcherPid_ > 0);
    }

    void aSecondStartRaisesTheFirstAndEnds() {
        needLauncher();
        QProcess first;
        first.setProcessEnvironment(env_);
        first.start(bin("vantrel"));
        QVERIFY(first.waitForStarted());
        QVERIFY(waitFor([] { return answers("Vantrel83"); }));

        QProcess second;
        second.setProcessEnvironment(env_);
        second.start(bin("vantrel"));
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);
        QVERIFY(answers("Vantrel83"));
        endCleanly(first, "Vantrel83");
    }

    void aKilledInstanceDoesNotBlockTheNextStart() {
        needLauncher();
        QProcess killed;
        killed.setProcessEnvironment(env_);
        killed.start(bin("vantrel"));
        QVERIFY(waitFor([] { return answers("Vantrel83"); }));
        killed.kill();
        QVERIFY(killed.waitForFinished());
        QVERIFY(QFile::exists(localSocketPath("Vantrel83")));  // left behind by the killed one
        QProcess again;
        again.setProcessEnvironment(env_);
        again.start(bin("vantrel"));
        QVERIFY(again.waitForStarted());
        QVERIFY(waitFor([] { return answers("Vantrel83"); }));
        QCOMPARE(listenerPid("Vantrel83"), again.processId());
        endCleanly(again, "Vantrel83");
    }

    void twoStartsInTheSameInstantLeaveOneRunning() {
        needLauncher();
        // Between looking for a running instance and listening, each start pauses, so two starts
        // in the same instant both look before either listens, unless one waits for the other.
        QProcessEnvironment e = env_;
        e.insert("CORVESSA_TEST_PUBLISH_PAUSE_MS", "300");
        for (int round = 0; round < 3; ++round) {
            QProcess a, b;
            a.setProcessEnvironment(e);
            b.setProcessEnvironment(e);
            a.start(bin("vantrel"));
            b.start(bin("vantrel"));
            QVERIFY(a.waitForStarted() && b.waitForStarted());
            const bool oneEnded = waitFor(
                [&] { return a.state() == QProcess::NotRunning || b.state() == QProcess::NotRunning; },
                10000);
            if (!oneEnded) {
                a.terminate();
                b.terminate();
                a.waitForFinished();
                b.waitForFinished();
                QFAIL(qPrintable(QString("round %1: both starts kept running").arg(round)));
            }
            QTest::qWait(200);
            QProcess& ended = a.state() == QProcess::NotRunning ? a : b;
            QProcess& survivor = &ended == &a ? b : a;
            QCOMPARE(ended.exitCode(), 0);
            QCOMPARE(survivor.state(), QProcess::Running);
            QCOMPARE(listenerPid("Vantrel83"), survivor.processId());
            endCleanly(survivor, "Vantrel83");
        }
    }

    void theCommandLineIsReadWithoutADisplay() {
        struct Case {
            QString program;
            QStringList args;
            int code;
            QString errStart;
        };
        const Case cases[] = {
            {"vantrel", {"--version"}, 0, ""},
            {"vantrel", {"no-such-command"}, 2, "vantrel: unknown command \"no-such-command\"\n"},
            {"tessaly", {"--bogus"}, 2, "tessaly: unknown option \"--bogus\"\nUsage:\n"},
            {"orbanel", {"--bogus"}, 2, "orbanel: unknown option \"--bogus\"\nUsage:\n"},
            {"mirabex", {"nonsense"}, 2, "mirabex: unknown command \"nonsense\"\nUsage:\n"},
            {"orbanel", {"a.FSM", "b.FSM"}, 2, "orbanel: unexpected argument \"b.FSM\"\nUsage:\n"},
            {"pelicor", {"-platform"}, 2, "pelicor: option \"-platform\" needs a value\nUsage:\n"},
            {"tessaly", {"-platform", "offscreen", "--help"}, 0, ""},
        };
        for (const Case& c : cases) {
            QProcess p;
            p.setProcessEnvironment(headless());
            p.start(bin(c.program), c.args);
            QVERIFY(p.waitForFinished(5000));
            const QString err = QString::fromLocal8Bit(p.readAllStandardError());
            const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            QVERIFY2(p.exitCode() == c.code, qPrintable(c.program + " " + c.args.join(' ') + ": " + err));
            QVERIFY2(c.errStart.isEmpty() || err.startsWith(c.errStart),
                     qPrintable(c.program + " " + c.args.join(' ') + ": " + err));
            if (c.code == 0) QVERIFY(out.startsWith(c.program + (c.args.contains("--help") ? " - " : " ")));
            if (c.code == 2) QCOMPARE(out, QString());
        }
    }

    void withoutADisplayAProgramSaysSoAndEnds() {
        struct Case {
            QString program;
            QStringList args;
            QString display;
            QString line;
        };
        // Displays that no X server here serves.
        QVERIFY(!QFile::exists("/tmp/.X11-unix/X9999") && !QFile::exists("/tmp/.X11-unix/X9998"));
        const Case cases[] = {
            {"tessaly", {}, "", "tessaly: no display can be opened (DISPLAY is not set)\n"},
            {"vantrel", {}, "", "vantrel: no display can be opened (DISPLAY is not set)\n"},
            {"orbanel", {}, ":9999", "orbanel: no display can be opened (cannot connect to display :9999)\n"},
            {"tessaly",
             {"-display", ":9998"},
             "",
             "tessaly: no display can be opened (cannot connect to display :9998)\n"},
            {"pelicor",
             {"-platform", "nosuch"},
             "",
             "pelicor: no display can be opened (the platform \"nosuch\" cannot be used)\n"},
        };
        for (const Case& c : cases) {
            QProcessEnvironment e = headless();
            if (!c.display.isEmpty()) e.insert("DISPLAY", c.display);
            QProcess p;
            p.setProcessEnvironment(e);
            p.start(bin(c.program), c.args);
            QVERIFY(p.waitForFinished(10000));
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);  // no abort
            QCOMPARE(p.exitCode(), 1);
            // Our one line, without the toolkit's own.
            QCOMPARE(QString::fromLocal8Bit(p.readAllStandardError()), c.line);
        }
    }

    void aProgramThatCannotFindTheLauncherSaysSo() {
        // A copy of the program in a folder of its own, with nothing on the search path.
        QTemporaryDir alone;
        const QString copy = alone.filePath("vantrel");
        QVERIFY(QFile::copy(bin("vantrel"), copy));
        QProcessEnvironment e = env_;
        e.insert("PATH", alone.filePath("empty"));
        e.insert("CORVESSA_SESSION", session_ + "-alone");
        QProcess p;
        p.setProcessEnvironment(e);
        p.start(copy);
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(
            QString::fromLocal8Bit(p.readAllStandardError()),
            QString("vantrel: Digital Simulator runs only beside the suite launcher \"tessaly\", which is "
                    "neither in %1 nor on the search path.\n")
                .arg(alone.path()));
    }

    void onAScreenTheMissingLauncherIsToldInABox() {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty()) QSKIP("Xvfb is not installed (./test installs it)");
        QProcess server;
        server.start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "800x600x24"});
        QVERIFY(server.waitForStarted());
        const auto stopServer = qScopeGuard([&server] {
            server.terminate();
            server.waitForFinished(10000);
        });
        QVERIFY(waitFor([&] { return server.canReadLine(); }, 10000));
        const QString display = ":" + QString::fromLatin1(server.readLine()).trimmed();

        QTemporaryDir alone;
        const QString copy = alone.filePath("vantrel");
        QVERIFY(QFile::copy(bin("vantrel"), copy));
        QProcessEnvironment e = headless();
        e.insert("DISPLAY", display);
        e.insert("QT_QPA_PLATFORM", "xcb");
        e.insert("PATH", alone.filePath("empty"));
        e.insert("CORVESSA_SESSION", session_ + "-alone");
        QProcess p;
        p.setProcessEnvironment(e);
        p.start(copy);
        // It waits for the user to read the box rather than ending at once.
        QVERIFY(p.waitForStarted());
        QVERIFY(!p.waitForFinished(1500));
        p.terminate();
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(p.readAllStandardError().startsWith("vantrel: Digital Simulator runs only beside"));
    }

    void settingsGetDefaultsAndAreWrittenOnCloseKeepingOtherPrograms() {
        const QString path = settingsFilePath();
        QCOMPARE(path, iniDir_.filePath("Quillon.ini"));
        QFile::remove(path);
        {
            PlaceholderWindow w("Boolean Evaluator",
                                {{"Options", "ShowHelp", "1"}, {"Options", "MaxWindows", "0"}});
            w.show();
            // Another program writes its own section while this one runs.
            QVERIFY(writeFileAtomic(path.toStdString(), "[WirePosition]\r\nLeft=12\r\n").empty());
            w.close();
        }
        QCOMPARE(QString::fromStdString(readFileBytes(path.toStdString()).bytes),
                 QString("[WirePosition]\r\nLeft=12\r\n\r\n[Options]\r\nShowHelp=1\r\nMaxWindows=0\r\n"));
    }

    // A build keeps its settings beside the executables; an installed tree (share/corvessa beside
    // bin) keeps them in the user's folder, which starts as a copy of the site's file, and finds
    // its data in share/corvessa.
    void dataAndSettingsOfABuildAndOfAnInstalledTree() {
        QTemporaryDir root;
        const QString build = root.filePath("build/bin");
        const QString bin = root.filePath("usr/bin");
        const QString share = root.filePath("usr/share/corvessa");
        for (const QString& dir : {build, bin, share}) QVERIFY(QDir().mkpath(dir));
        const std::string site = "[Options]\r\nShowHelp=0\r\n";
        QVERIFY(writeFileAtomic((share + "/Quillon.ini").toStdString(), site).empty());
        const QByteArray iniDir = qgetenv("CORVESSA_INI_DIR");
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("CORVESSA_INI_DIR", iniDir);
            if (configHome.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", configHome);
        });
        qunsetenv("CORVESSA_INI_DIR");
        qputenv("XDG_CONFIG_HOME", root.filePath("config").toLocal8Bit());

        QVERIFY(!runsInstalled(build));
        QCOMPARE(settingsFilePath(build), build + "/Quillon.ini");
        QCOMPARE(dataDirectories(build).value(0), build);
        QVERIFY(!dataDirectories(build).contains(share));

        QVERIFY(runsInstalled(bin));
        QCOMPARE(dataDirectories(bin).mid(0, 2), (QStringList{bin, share}));
        const QString user = root.filePath("config/Corvessa/Quillon.ini");
        QCOMPARE(settingsFilePath(bin), user);
        QCOMPARE(readFileBytes(user.toStdString()).bytes, site);
        // The user's own settings are never replaced by the site's again.
        QVERIFY(writeFileAtomic(user.toStdString(), "[Options]\r\nShowHelp=1\r\n").empty());
        QCOMPARE(settingsFilePath(bin), user);
        QCOMPARE(readFileBytes(user.toStdString()).bytes, std::string("[Options]\r\nShowHelp=1\r\n"));
    }

    void theAnimationPlayerIsLookedForAndItsFailuresTold() {
        QTemporaryDir path;
        const QByteArray savedPath = qgetenv("PATH");
        qputenv("PATH", path.path().toLocal8Bit());
        QCOMPARE(startAnimationPlayer("Circuit.avi"), std::optional(AnimationFailure::NotFound));
        // Executable, but nothing the system can load.
        QFile bogus(path.filePath("Flickon.exe"));
        QVERIFY(bogus.open(QIODevice::WriteOnly));
        bogus.write("\x01\x02 not a program");
        bogus.close();
        bogus.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(startAnimationPlayer("Circuit.avi"), std::optional(AnimationFailure::Corrupted));
        // A real one starts and is not waited for.
        QFile good(path.filePath("Flickon"));
        QFile::remove(bogus.fileName());
        QVERIFY(good.open(QIODevice::WriteOnly));
        good.write("#!/bin/sh\nexit 0\n");
        good.close();
        good.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(startAnimationPlayer("Circuit.avi"), std::nullopt);
        qputenv("PATH", savedPath);
    }

    void cleanupTestCase() {
        // The launcher our first start brought up: asked to end, it takes its socket with it.
        if (launcherPid_ > 0) {
            ::kill(static_cast<pid_t>(launcherPid_), SIGTERM);
            QVERIFY(waitFor([this] { return processGone(launcherPid_); }, 10000));
        }
        if (ownLauncher_.state() != QProcess::NotRunning) endCleanly(ownLauncher_, "Corvessa");
        const QStringList left =
            QDir(QDir::tempPath())
                .entryList({"corvessa-" + session_ + "*"}, QDir::AllEntries | QDir::System | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"

// The start-up protocol with real processes: launcher check, single instance, settings.

#include "common/ui/startup.h"
#include "common/model/line_file.h"
#include "common/ui/placeholder_window.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>
#include <csignal>

using namespace corvessa;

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
            QTest::qWait(100);
        }
        return false;
    }

    QTemporaryDir iniDir_;
    QProcessEnvironment env_;

private slots:
    void initTestCase() {
        QVERIFY(iniDir_.isValid());
        // A session of our own so nothing else on the machine answers.
        qputenv("CORVESSA_SESSION",
                QByteArray("startup-test-") + QByteArray::number(QCoreApplication::applicationPid()));
        qputenv("CORVESSA_INI_DIR", iniDir_.path().toLocal8Bit());
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("QT_QPA_PLATFORM", "offscreen");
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
    }

    void aSecondStartRaisesTheFirstAndEnds() {
        QVERIFY(waitFor([] { return answers("Corvessa"); }));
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
        first.kill();
        first.waitForFinished();
    }

    void aCrashedInstanceDoesNotBlockTheNextStart() {
        // The first instance was killed above; its socket file may remain. A new start must run.
        QProcess again;
        again.setProcessEnvironment(env_);
        again.start(bin("vantrel"));
        QVERIFY(again.waitForStarted());
        QVERIFY(waitFor([] { return answers("Vantrel83"); }));
        again.kill();
        again.waitForFinished();
    }

    void batchModeNeedsNoLauncherAndNoDisplay() {
        QProcess p;
        QProcessEnvironment e = env_;
        e.insert("CORVESSA_SESSION", "nobody-here");
        e.remove("QT_QPA_PLATFORM");
        e.remove("DISPLAY");
        p.setProcessEnvironment(e);
        p.start(bin("vantrel"), {"--version"});
        QVERIFY(p.waitForFinished(5000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(p.readAllStandardOutput().startsWith("vantrel "));
        p.start(bin("vantrel"), {"no-such-command"});
        QVERIFY(p.waitForFinished(5000));
        QCOMPARE(p.exitCode(), 2);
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
        // Stop the launcher this test's programs started: the one whose session is ours.
        const QByteArray mine = "CORVESSA_SESSION=" + qgetenv("CORVESSA_SESSION");
        for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
            QFile env("/proc/" + pid + "/environ");
            if (pid.toInt() > 0 && env.open(QIODevice::ReadOnly) &&
                env.readAll().split('\0').contains(mine) &&
                QFile::symLinkTarget("/proc/" + pid + "/exe").endsWith("/tessaly"))
                ::kill(pid.toInt(), SIGTERM);
        }
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"

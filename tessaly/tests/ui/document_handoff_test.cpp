// A document opened from the file manager while the launcher is not running: the program starts
// the launcher with "--then PROGRAM DOCUMENT" and ends, and the launcher starts the program again
// with the document once its window is up. Real processes in a session of this test's own; every
// process a test starts is ended by its id, and nothing of theirs is left in the temporary folder.

#include "common/tests/process_watch.h"
#include "common/ui/startup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace corvessa;
using corvessa::testing::listenerPid;
using corvessa::testing::processGone;

namespace {

QString bin(const QString& exe) {
    return QString(CORVESSA_BINARY_DIR) + "/bin/" + exe;
}

bool answers(const QString& published) {
    QLocalSocket s;
    s.connectToServer(localSocketName(published));
    return s.waitForConnected(500);
}

bool waitFor(const std::function<bool()>& condition, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (condition()) return true;
        QTest::qWait(50);
    }
    return condition();
}

// The command line a process was started with.
QStringList commandLine(qint64 pid) {
    QFile f(QString("/proc/%1/cmdline").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList args;
    for (const QByteArray& a : f.readAll().split('\0'))
        if (!a.isEmpty()) args << QString::fromLocal8Bit(a);
    return args;
}

// Asks a process that is not our child to end, and waits until it has.
bool endByPid(qint64 pid) {
    if (pid <= 0) return true;
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    return waitFor([pid] { return processGone(pid); });
}

}  // namespace

class DocumentHandoffTest : public QObject {
    Q_OBJECT

    QTemporaryDir iniDir_;
    QTemporaryDir runtimeDir_;
    QTemporaryDir documents_;
    QProcessEnvironment env_;
    QString session_;
    qint64 launcherPid_ = 0;

    QString document(const QString& name, const QByteArray& bytes) {
        const QString path = documents_.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

    // Runs a start that must end by itself, and gives its exit code.
    int runToEnd(const QString& program, const QStringList& args, QProcessEnvironment env = {}) {
        QProcess p;
        p.setProcessEnvironment(env.isEmpty() ? env_ : env);
        p.start(bin(program), args);
        if (!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

private slots:
    void initTestCase() {
        QVERIFY(iniDir_.isValid() && runtimeDir_.isValid() && documents_.isValid());
        session_ = QString("handoff-test-%1").arg(QCoreApplication::applicationPid());
        qputenv("CORVESSA_SESSION", session_.toLocal8Bit());
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("CORVESSA_SESSION", session_);
        env_.insert("CORVESSA_INI_DIR", iniDir_.path());
        env_.insert("QT_QPA_PLATFORM", "offscreen");
        env_.insert("XDG_RUNTIME_DIR", runtimeDir_.path());
    }

    void aDocumentOpenedWithoutTheLauncherStillReachesTheProgram() {
        QVERIFY(!answers("Corvessa"));
        const QString machine = document("Parity.FSM",
                                         "Finite State Machines: Moore Machine\r\n1\r\n"
                                         "A\r\n0\r\n0\r\n0\r\n1\r\n    0   -3    6    6\r\n0\r\n");
        // Started as the file manager starts it: the program finds no launcher, starts it, ends.
        QCOMPARE(runToEnd("orbanel", {machine}), 0);
        QVERIFY2(waitFor([] { return answers("Corvessa"); }), "the launcher was started");
        launcherPid_ = listenerPid("Corvessa");
        QVERIFY(launcherPid_ > 0);
        QCOMPARE(commandLine(launcherPid_), QStringList({bin("tessaly"), "--then", "orbanel", machine}));
        // The launcher starts the program again, from its own folder, with the document.
        QVERIFY2(waitFor([] { return answers("Orbanel83"); }), "the program was started again");
        const qint64 program = listenerPid("Orbanel83");
        QCOMPARE(commandLine(program), QStringList({bin("orbanel"), machine}));
        QVERIFY(endByPid(program));
        QVERIFY(!QFile::exists(localSocketPath("Orbanel83")));
    }

    void aRelativeDocumentIsHandedOnAsAnAbsolutePath() {
        QVERIFY(endByPid(std::exchange(launcherPid_, 0)));
        QVERIFY(!answers("Corvessa"));
        const QString table = document("t.TRT", "BOOLEAN TRUTH TABLE\r\n2\r\n0110\r\nA\r\nB\r\nF\r\n");
        QProcess start;
        start.setProcessEnvironment(env_);
        start.setWorkingDirectory(documents_.path());
        start.start(bin("pelicor"), {"t.TRT"});
        QVERIFY(start.waitForFinished(10000));
        QCOMPARE(start.exitCode(), 0);
        QVERIFY(waitFor([] { return answers("Corvessa"); }));
        launcherPid_ = listenerPid("Corvessa");
        QVERIFY(waitFor([] { return answers("Pelicor83"); }));
        const qint64 program = listenerPid("Pelicor83");
        QCOMPARE(commandLine(program), QStringList({bin("pelicor"), table}));
        QVERIFY(endByPid(program));
    }

    void aSecondLauncherAskedToStartAProgramLeavesItToTheRunningOne() {
        QVERIFY(answers("Corvessa"));
        const QString machine = document("Other.FSM", "Finite State Machines: Mealy Machine\r\n");
        // Two documents opened at once: the second start of the launcher finds the first one
        // running, starts the program itself and ends.
        QCOMPARE(runToEnd("tessaly", {"--then", "orbanel", machine}), 0);
        QVERIFY(waitFor([] { return answers("Orbanel83"); }));
        const qint64 program = listenerPid("Orbanel83");
        QCOMPARE(commandLine(program), QStringList({bin("orbanel"), machine}));
        QVERIFY(endByPid(program));
        QCOMPARE(listenerPid("Corvessa"), launcherPid_);
    }

    void onlyTheSuitesProgramsAreStarted() {
        // Refused before any window: nothing is started, in a session where no launcher runs.
        QProcessEnvironment e = env_;
        e.insert("CORVESSA_SESSION", session_ + "-refused");
        for (const QStringList& args :
             {QStringList{"--then", "torvex"}, QStringList{"--then", "/bin/sh"},
              QStringList{"--then", "../sh"}, QStringList{"--then", "orbanel", "relative.FSM"}})
            QVERIFY2(runToEnd("tessaly", args, e) == 2, qPrintable(args.join(' ')));
        QVERIFY(QDir(QDir::tempPath())
                    .entryList({"corvessa-" + session_ + "-refused*"}, QDir::AllEntries | QDir::System)
                    .isEmpty());
    }

    void cleanupTestCase() {
        QVERIFY(endByPid(launcherPid_));
        const QStringList left =
            QDir(QDir::tempPath())
                .entryList({"corvessa-" + session_ + "*"}, QDir::AllEntries | QDir::System | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
    }
};

QTEST_MAIN(DocumentHandoffTest)
#include "document_handoff_test.moc"

// The launcher window starts the chosen program, brings a running one forward, and says so when it
// cannot start it. The programs it starts here are ended by their process id, nothing else.

#include "common/tests/process_watch.h"
#include "common/ui/startup.h"
#include "tessaly/launcher_window.h"

#include <QFile>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <csignal>

using corvessa::LauncherWindow;

using corvessa::testing::processGone;

namespace {
// True when something is listening on the local socket for `published` within 200 ms; the tests
// use it to tell whether a program's server is up.
bool answers(const QString& published) {
    QLocalSocket s;
    s.connectToServer(corvessa::localSocketName(published));
    return s.waitForConnected(200);
}
}  // namespace

class LauncherTest : public QObject {
    Q_OBJECT

    QTemporaryDir ini_;

private slots:
    // Points the settings folder at a temporary directory and names the session after this test's
    // process id, so the window and the programs it starts use neither the user's settings nor
    // another test run's session.
    void initTestCase() {
        QVERIFY(ini_.isValid());
        qputenv("CORVESSA_INI_DIR", ini_.path().toLocal8Bit());
        qputenv("CORVESSA_SESSION",
                QByteArray("launcher-test-") + QByteArray::number(QCoreApplication::applicationPid()));
    }

    void listsTheSixProgramsAndStartsTheChosenOne() {
        LauncherWindow w(QString(CORVESSA_BINARY_DIR) + "/bin");
        QCOMPARE(w.windowTitle(), QString("Corvessa"));
        QCOMPARE(w.list()->topLevelItemCount(), 6);
        QCOMPARE(w.list()->topLevelItem(5)->text(0), QString("State Machines"));
        // The test plays the launcher's server part: the started program must find it and stay.
        QLocalServer launcher;
        QVERIFY(launcher.listen(corvessa::localSocketName("Corvessa")));
        // Row 1 is the Digital Simulator, whose single-instance server is published as
        // "Vantrel83".
        w.list()->setCurrentItem(w.list()->topLevelItem(1));
        w.findChild<QPushButton*>("start")->click();
        QCOMPARE(w.status()->text(), QString("Started Digital Simulator."));
        const qint64 pid = w.lastStartedPid();
        QVERIFY(pid > 0);
        // Polls for up to 10 seconds until the started program's server answers.
        QTRY_VERIFY_WITH_TIMEOUT(answers("Vantrel83"), 10000);
        // Asked to end, it ends cleanly and takes its socket with it.
        QCOMPARE(::kill(static_cast<pid_t>(pid), SIGTERM), 0);
        // The launched program is not a child of this test, so its end is detected by polling
        // `processGone` on its id.
        QTRY_VERIFY_WITH_TIMEOUT(processGone(pid), 10000);
        QVERIFY(!QFile::exists(corvessa::localSocketPath("Vantrel83")));
        QVERIFY(!QFile::exists(corvessa::instanceLockPath("Vantrel83")));
    }

    void aRunningProgramIsBroughtForwardNotStarted() {
        LauncherWindow w(QString(CORVESSA_BINARY_DIR) + "/bin");
        // The test plays the running program's single-instance server.
        QLocalServer running;
        QVERIFY(running.listen(corvessa::localSocketName("Vantrel83")));
        QByteArray request;
        // `request` is captured by reference and gathers every byte the window's client writes,
        // over however many reads.
        connect(&running, &QLocalServer::newConnection, this, [&] {
            QLocalSocket* s = running.nextPendingConnection();
            connect(s, &QLocalSocket::readyRead, this, [&request, s] { request += s->readAll(); });
        });
        QVERIFY(w.startProgram(1));
        QCOMPARE(w.status()->text(), QString("Brought Digital Simulator to the front."));
        // A pid of 0 means no new process was started.
        QCOMPARE(w.lastStartedPid(), qint64(0));
        // QTRY_COMPARE runs the event loop, so the server can accept the connection and read the
        // request.
        QTRY_COMPARE(request, QByteArray("raise\n"));
    }

    void everyDescriptionShowsInFullAtTheDefaultSize() {
        LauncherWindow w(QString(CORVESSA_BINARY_DIR) + "/bin");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTreeWidget* list = w.list();
        const QRect viewport = list->viewport()->rect();
        // Each row is checked in both of its columns: the text's preferred width must fit the
        // cell, and the cell must lie inside the viewport. On failure the cell's text is printed.
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            for (int c = 0; c < 2; ++c) {
                const QModelIndex index = list->model()->index(r, c);
                const QRect cell = list->visualRect(index);
                QVERIFY2(list->sizeHintForIndex(index).width() <= cell.width(),
                         qPrintable(list->topLevelItem(r)->text(c)));
                QVERIFY2(viewport.contains(cell), qPrintable(list->topLevelItem(r)->text(c)));
            }
        }
    }

    void aMissingProgramIsReportedInRed() {
        QTemporaryDir empty;
        // An empty folder holds no executables, so starting any program fails.
        LauncherWindow w(empty.path());
        QVERIFY(!w.startProgram(0));
        // Row 0's executable is "pelicor".
        QVERIFY(w.status()->text().contains("Cannot start \"pelicor\""));
        QVERIFY(w.status()->styleSheet().contains("red"));
        QCOMPARE(w.lastStartedPid(), qint64(0));
    }
};

QTEST_MAIN(LauncherTest)
#include "launcher_test.moc"

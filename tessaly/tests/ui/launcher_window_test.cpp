// The launcher window starts the chosen program by a click, Enter or a double-click, brings a
// running one forward, says so when it cannot start it, and shows every program's name and
// description in full at its default size and when resized. The programs it starts here are ended
// by their process id, nothing else.

#include "tessaly/launcher_window.h"
#include "common/tests/process_watch.h"
#include "common/ui/startup.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using corvessa::LauncherWindow;
using corvessa::ProgramTile;
using corvessa::testing::processGone;

namespace {

bool answers(const QString& published) {
    QLocalSocket s;
    s.connectToServer(corvessa::localSocketName(published));
    return s.waitForConnected(200);
}

// Plays a running program's single-instance server and keeps the lines it is sent.
struct RunningProgram {
    QLocalServer server;
    QByteArray requests;
    explicit RunningProgram(const QString& published) {
        server.listen(corvessa::localSocketName(published));
        QObject::connect(&server, &QLocalServer::newConnection, &server, [this] {
            QLocalSocket* s = server.nextPendingConnection();
            QObject::connect(s, &QLocalSocket::readyRead, s, [this, s] { requests += s->readAll(); });
        });
    }
};

}  // namespace

class LauncherWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir ini_;
    const QString bin_ = QString(CORVESSA_BINARY_DIR) + "/bin";

    // Every name and description shows in full, and no tile reaches past the visible width.
    static void checkNothingIsCutOff(LauncherWindow& w, bool allTilesVisible) {
        const QWidget* viewport = w.scrollArea()->viewport();
        for (ProgramTile* tile : w.tiles()) {
            QVERIFY2(tile->x() >= 0 && tile->geometry().right() < viewport->width(),
                     qPrintable(tile->executable()));
            for (QLabel* label : {tile->nameLabel(), tile->descriptionLabel()}) {
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->text()));
                QVERIFY2(label->mapTo(tile, QPoint(label->width(), 0)).x() <= tile->width(),
                         qPrintable(label->text()));
            }
            if (allTilesVisible)
                QVERIFY2(viewport->rect().contains(QRect(tile->mapTo(viewport, QPoint(0, 0)), tile->size())),
                         qPrintable(tile->executable()));
        }
    }

    static void saveScreenshot(QWidget& w, const QString& name) {
        const QString dir = qEnvironmentVariable("TESSALY_SCREENSHOT_DIR");
        if (!dir.isEmpty()) QVERIFY(w.grab().save(QDir(dir).filePath(name)));
    }

private slots:
    void initTestCase() {
        QVERIFY(ini_.isValid());
        qputenv("CORVESSA_INI_DIR", ini_.path().toLocal8Bit());
        qputenv("CORVESSA_SESSION",
                QByteArray("launcher-test-") + QByteArray::number(QCoreApplication::applicationPid()));
    }

    void listsTheSixProgramsAndAClickStartsOne() {
        LauncherWindow w(bin_);
        QCOMPARE(w.windowTitle(), QString("Corvessa"));
        QCOMPARE(w.tiles().size(), 6);
        const QStringList names = {"Pelicor",  "Digital Simulator", "Karnaugh Map and Quine-McCluskey Tutor",
                                   "Stellune", "Wiring Diagram",    "State Machines"};
        for (int r = 0; r < 6; ++r) {
            QCOMPARE(w.tiles()[r]->nameLabel()->text(), names[r]);
            QVERIFY(!w.tiles()[r]->descriptionLabel()->text().isEmpty());
            QVERIFY(!w.tiles()[r]->descriptionLabel()->text().startsWith(names[r] + ":"));
            QVERIFY(!w.tiles()[r]->findChild<QLabel*>()->pixmap().isNull());
        }
        QCOMPARE(w.rowOf("orbanel"), 5);
        QCOMPARE(w.rowOf("torvex"), -1);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The test plays the launcher's server part: the started program must find it and stay.
        QLocalServer launcher;
        QVERIFY(launcher.listen(corvessa::localSocketName("Corvessa")));
        QTest::mouseClick(w.tiles()[1], Qt::LeftButton);
        QCOMPARE(w.status()->text(), QString("Started Digital Simulator."));
        const qint64 pid = w.lastStartedPid();
        QVERIFY(pid > 0);
        QTRY_VERIFY_WITH_TIMEOUT(answers("Vantrel83"), 10000);
        // Asked to end, it ends cleanly and takes its socket with it.
        QCOMPARE(::kill(static_cast<pid_t>(pid), SIGTERM), 0);
        QTRY_VERIFY_WITH_TIMEOUT(processGone(pid), 10000);
        QVERIFY(!QFile::exists(corvessa::localSocketPath("Vantrel83")));
        QVERIFY(!QFile::exists(corvessa::instanceLockPath("Vantrel83")));
    }

    void enterAndADoubleClickStartOnceARunningProgramIsBroughtForward() {
        LauncherWindow w(bin_);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        RunningProgram running("Orbanel83");
        ProgramTile* tile = w.tiles()[5];
        QTest::keyClick(tile, Qt::Key_Return);
        QCOMPARE(w.status()->text(), QString("Brought State Machines to the front."));
        QCOMPARE(w.lastStartedPid(), qint64(0));
        QTRY_COMPARE(running.requests, QByteArray("raise\n"));
        running.requests.clear();
        w.status()->clear();
        QTest::mouseDClick(tile, Qt::LeftButton);
        QCOMPARE(w.status()->text(), QString("Brought State Machines to the front."));
        QTest::qWait(200);
        QCOMPARE(running.requests, QByteArray("raise\n"));
        // A document for it is handed over with the request.
        running.requests.clear();
        QVERIFY(w.startProgram(5, "/tmp/Parity.FSM"));
        QTRY_COMPARE(running.requests, QByteArray("open /tmp/Parity.FSM\nraise\n"));
        // The arrow keys go from tile to tile.
        tile->setFocus();
        QTest::keyClick(tile, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), w.tiles()[4]);
    }

    void everyNameAndDescriptionShowsInFullAtTheDefaultSizeAndResized() {
        LauncherWindow w(bin_);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.size(), w.sizeHint());
        QVERIFY(w.width() >= 500 && w.width() <= 800);
        checkNothingIsCutOff(w, true);
        QVERIFY(!w.scrollArea()->verticalScrollBar()->isVisible());
        saveScreenshot(w, "launcher-default.png");

        // Narrow: the descriptions wrap onto more lines, nothing is cut at the side.
        w.resize(340, 520);
        QTest::qWait(50);
        checkNothingIsCutOff(w, false);
        QVERIFY(w.scrollArea()->horizontalScrollBar()->maximum() == 0 ||
                !w.scrollArea()->horizontalScrollBar()->isVisible());
        saveScreenshot(w, "launcher-narrow.png");

        QCOMPARE(w.columns(), 1);
        // Wide: the tiles stand side by side; low: they scroll up and down, still in full across.
        w.resize(1200, 260);
        QTest::qWait(50);
        QCOMPARE(w.columns(), 2);
        checkNothingIsCutOff(w, false);
        QVERIFY(w.scrollArea()->verticalScrollBar()->isVisible());
        saveScreenshot(w, "launcher-wide.png");
        w.resize(1200, 560);
        QTest::qWait(50);
        checkNothingIsCutOff(w, true);
        saveScreenshot(w, "launcher-wide-tall.png");
    }

    void aMissingProgramIsReportedInRed() {
        QTemporaryDir empty;
        LauncherWindow w(empty.path());
        QVERIFY(!w.startProgram(0));
        QVERIFY(w.status()->text().contains("Cannot start \"pelicor\""));
        QVERIFY(w.status()->styleSheet().contains("red"));
        QCOMPARE(w.lastStartedPid(), qint64(0));
    }
};

QTEST_MAIN(LauncherWindowTest)
#include "launcher_window_test.moc"

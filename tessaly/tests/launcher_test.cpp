// The launcher window starts the chosen program and says so when it cannot.

#include "common/ui/startup.h"
#include "tessaly/launcher_window.h"

#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using corvessa::LauncherWindow;

class LauncherTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheSixProgramsAndStartsTheChosenOne() {
        QTemporaryDir ini;
        qputenv("CORVESSA_INI_DIR", ini.path().toLocal8Bit());
        qputenv("CORVESSA_SESSION", QByteArray("launcher-test-") + QByteArray::number(QCoreApplication::applicationPid()));
        LauncherWindow w(QString(CORVESSA_BINARY_DIR) + "/bin");
        QCOMPARE(w.windowTitle(), QString("Corvessa"));
        QCOMPARE(w.list()->topLevelItemCount(), 6);
        QCOMPARE(w.list()->topLevelItem(5)->text(0), QString("State Machines"));
        // The test plays the launcher's server part: the started program must find it and stay.
        QLocalServer server;
        QVERIFY(server.listen(corvessa::localSocketName("Corvessa")));
        w.list()->setCurrentItem(w.list()->topLevelItem(1));
        w.findChild<QPushButton*>("start")->click();
        QVERIFY2(w.status()->text().startsWith("Started Digital Simulator"), qPrintable(w.status()->text()));
        QLocalSocket program;
        QTRY_VERIFY_WITH_TIMEOUT((program.connectToServer(corvessa::localSocketName("Vantrel83")),
                                  program.waitForConnected(200)), 10000);
        QProcess::execute("pkill", {"-f", QString(CORVESSA_BINARY_DIR) + "/bin/vantrel"});
    }

    void aMissingProgramIsReportedInRed() {
        QTemporaryDir empty;
        LauncherWindow w(empty.path());
        QVERIFY(!w.startProgram(0));
        QVERIFY(w.status()->text().contains("Cannot start \"pelicor\""));
        QVERIFY(w.status()->styleSheet().contains("red"));
    }
};

QTEST_MAIN(LauncherTest)
#include "launcher_test.moc"

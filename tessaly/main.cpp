// The suite launcher: every program of the suite runs only while this window is open.
// It publishes the local server named after its title, which the programs look for at start.

#include "common/model/cli.h"
#include "common/model/program_table.h"
#include "common/ui/startup.h"
#include "tessaly/launcher_window.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <csignal>

int main(int argc, char** argv) {
    const corvessa::ProgramCli cli{"tessaly", "the Corvessa suite launcher", {}};
    const auto batch = corvessa::dispatchCli(cli, argc, argv);
    if (batch.handled) return batch.exitCode;

    std::signal(SIGPIPE, SIG_IGN);  // see runProgram
    QApplication app(argc, argv);
    QApplication::setApplicationName(corvessa::kLauncherTitle);
    const QString name = corvessa::localSocketName(corvessa::kLauncherTitle);

    // One launcher at a time: a second start brings the first to the front.
    {
        QLocalSocket probe;
        probe.connectToServer(name);
        if (probe.waitForConnected(1000)) {
            probe.write("raise\n");
            probe.waitForBytesWritten(1000);
            return 0;
        }
    }
    QLocalServer::removeServer(name);  // left behind by a launcher that crashed
    QLocalServer server;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(name)) {
        qWarning("tessaly: cannot publish %s: %s", qPrintable(name), qPrintable(server.errorString()));
        return 1;
    }
    corvessa::LauncherWindow window(corvessa::programDirectory());
    QObject::connect(&server, &QLocalServer::newConnection, &window, [&] {
        while (QLocalSocket* s = server.nextPendingConnection()) {
            QObject::connect(s, &QLocalSocket::readyRead, s, [s, &window] {
                if (s->readAll().contains("raise")) {
                    window.showNormal();
                    window.raise();
                    window.activateWindow();
                }
            });
            QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    window.show();
    if (const QString shot = qEnvironmentVariable("CORVESSA_SNAPSHOT"); !shot.isEmpty())
        QTimer::singleShot(500, &window, [&window, shot] {
            window.grab().save(shot);
            QApplication::quit();
        });
    return app.exec();
}

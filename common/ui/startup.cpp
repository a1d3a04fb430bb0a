#include "common/ui/startup.h"

#include "common/ui/messages.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <csignal>
#include <memory>
#include <optional>

#include <unistd.h>

namespace corvessa {

namespace {

constexpr int kConnectTimeoutMs = 1000;
const char* const kRaiseRequest = "raise\n";

QString sessionPart() {
    const QByteArray s = qgetenv("CORVESSA_SESSION");
    if (!s.isEmpty()) return QString::fromLocal8Bit(s);
    return QString::number(::getuid());
}

bool serverAnswers(const QString& publishedName) {
    QLocalSocket socket;
    socket.connectToServer(localSocketName(publishedName));
    return socket.waitForConnected(kConnectTimeoutMs);
}

// A program's executable: from this program's own folder first, then the search path.
QString findExecutable(const QString& name) {
    const QString local = QDir(programDirectory()).filePath(name);
    if (QFileInfo(local).isExecutable()) return local;
    return QStandardPaths::findExecutable(name);
}

// Brings a top-level window to the front, restored from minimised.
void bringToFront(QWidget* w) {
    if (!w) return;
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}

// Asks the running instance to come to the front.
void askToRaise(const QString& publishedName) {
    QLocalSocket socket;
    socket.connectToServer(localSocketName(publishedName));
    if (!socket.waitForConnected(kConnectTimeoutMs)) return;
    socket.write(kRaiseRequest);
    socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
}

// The splash: the program's title lines on top of everything while the main window is built.
QWidget* showSplash(const ProgramInfo& info) {
    auto* splash =
        new QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->setFixedSize(360, 140);
    splash->setStyleSheet("background:#000080; color:white;");
    auto* label = new QLabel(QString("<div align=center><h2>%1</h2><p>Corvessa digital logic suite</p></div>")
                                 .arg(QString::fromStdString(info.appTitle).toHtmlEscaped()),
                             splash);
    label->setGeometry(0, 0, 360, 140);
    label->setAlignment(Qt::AlignCenter);
    splash->show();
    // Keep the interface responsive for 800 ms when it is first shown.
    QTimer timer;
    timer.setSingleShot(true);
    QEventLoop loop;
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(800);
    loop.exec();
    return splash;
}

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {}

bool SingleInstance::publish(const QString& name) {
    const QString full = localSocketName(name);
    // Ask first: listening with access options replaces an existing socket file silently.
    if (serverAnswers(name)) {
        askToRaise(name);
        return false;
    }
    // Whatever socket is left now belongs to an instance that crashed: take it over.
    QLocalServer::removeServer(full);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(full)) {
        failed_ = true;
        qWarning("cannot publish %s: %s", qPrintable(full), qPrintable(server_->errorString()));
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_->nextPendingConnection()) {
            connect(s, &QLocalSocket::readyRead, s, [this, s] {
                if (s->readAll().contains("raise")) bringToFront(window_);
            });
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    return true;
}

// CORVESSA_SNAPSHOT=file.png: save the main window to a PNG once it is shown, then quit.
// This is how windows are looked at on the offscreen platform and under Xvfb.
void scheduleSnapshot(QWidget* w) {
    const QString path = qEnvironmentVariable("CORVESSA_SNAPSHOT");
    if (path.isEmpty() || !w) return;
    const int delay = qEnvironmentVariableIntValue("CORVESSA_SNAPSHOT_DELAY_MS");
    QTimer::singleShot(delay > 0 ? delay : 500, w, [w, path] {
        w->grab().save(path);
        QApplication::quit();
    });
}

bool startDetachedQuiet(const QString& program, const QStringList& arguments,
                        const QString& workingDirectory) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingDirectory.isEmpty()) process.setWorkingDirectory(workingDirectory);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

QString programDirectory() {
    return QCoreApplication::applicationDirPath();
}

QString localSocketName(const QString& publishedName) {
    return QString("corvessa-%1-%2").arg(sessionPart(), publishedName);
}

QString settingsFilePath() {
    const QString overridden = qEnvironmentVariable("CORVESSA_INI_DIR");
    if (!overridden.isEmpty()) {
        QDir().mkpath(overridden);
        return QDir(overridden).filePath("Quillon.ini");
    }
    const QString dir = programDirectory();
    const QFileInfo info(dir);
    if (info.isDir() && info.isWritable()) return QDir(dir).filePath("Quillon.ini");
    const QString config =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Corvessa";
    QDir().mkpath(config);
    return QDir(config).filePath("Quillon.ini");
}

void openHelpContents(QWidget* parent, const QString& helpFile) {
    const QString path = QDir(programDirectory()).filePath(helpFile);
    if (!QFileInfo::exists(path)) {
        showWarning(parent,
                    QString("The help file \"%1\" was not found in %2.").arg(helpFile, programDirectory()));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        showWarning(parent, QString("No help viewer could open \"%1\".").arg(path));
}

std::optional<AnimationFailure> startAnimationPlayer(const QString& videoFile) {
    // The player runs detached; we do not wait for it. Its file name keeps the suite's spelling,
    // and a build of it for this platform without the extension is accepted too.
    QString player;
    for (const QString& name : {QString(kAnimationPlayer), QString("Flickon"), QString("flickon")}) {
        player = findExecutable(name);
        if (!player.isEmpty()) break;
    }
    if (player.isEmpty()) return AnimationFailure::NotFound;
    const QString video = QDir(programDirectory()).filePath("ANIMATION/" + videoFile);
    if (startDetachedQuiet(player, {video})) return std::nullopt;
    // It is there and executable, yet the system would not run it: not a program it can load.
    return AnimationFailure::Corrupted;
}

void playAnimation(QWidget* parent, const QString& videoFile) {
    if (const auto failure = startAnimationPlayer(videoFile))
        showError(parent, animationPlayerMessage(*failure));
}

int runProgram(int argc, char** argv, ProgramId id, const ProgramCli& cli,
               const std::function<QWidget*()>& createMainWindow) {
    const CliOutcome batch = dispatchCli(cli, argc, argv);
    if (batch.handled) return batch.exitCode;

    // A window program must not die because the terminal or pipe it was started from went away.
    std::signal(SIGPIPE, SIG_IGN);
    QApplication app(argc, argv);
    const ProgramInfo& info = programInfo(id);

    // 1. Every program runs only beside the launcher; without it, start the launcher and end.
    if (!serverAnswers(kLauncherTitle)) {
        const QString launcher = findExecutable(kLauncherExecutable);
        if (launcher.isEmpty() || !startDetachedQuiet(launcher, {}, programDirectory()))
            qWarning("%s: the launcher \"%s\" could not be started", info.executable.c_str(),
                     kLauncherExecutable);
        return 0;
    }

    // 2. At most one instance: a second start raises the first and ends.
    auto* instance = new SingleInstance(&app);
    if (!instance->publish(QString::fromStdString(info.mutexName))) return 0;

    // 3. Title, help file, splash, forms, event loop.
    QWidget* splash = info.splash ? showSplash(info) : nullptr;
    QApplication::setApplicationName(QString::fromStdString(info.appTitle));
    app.setProperty("helpFile", QString::fromStdString(info.helpFile));
    QWidget* mainWindow = createMainWindow();
    instance->setWindow(mainWindow);
    if (mainWindow) {
        mainWindow->setAttribute(Qt::WA_DeleteOnClose);
        mainWindow->show();
    }
    if (splash) QTimer::singleShot(500, splash, &QWidget::close);
    scheduleSnapshot(mainWindow);
    return app.exec();
}

}  // namespace corvessa

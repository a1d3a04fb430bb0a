#include "common/ui/startup.h"

#include "common/ui/messages.h"
#include "common/ui/program_icons.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QScreen>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace corvessa {

namespace {

constexpr int kConnectTimeoutMs = 1000;
// A start waits this long for another start of the same program to finish its check; a lock
// older than kStaleLockMs belongs to a start that hangs and is taken over.
constexpr int kLockWaitMs = 10000;
constexpr int kStaleLockMs = 5000;
const char* const kRaiseRequest = "raise\n";

QString sessionPart() {
    const QByteArray s = qgetenv("CORVESSA_SESSION");
    if (!s.isEmpty()) return QString::fromLocal8Bit(s);
    return QString::number(::getuid());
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

// ---- Opening the display ----

// While the application is constructed, the toolkit's messages wait here: a fatal one (no
// platform could be opened) becomes our one line and the end of the process; the others are
// passed on once construction succeeded.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage>* heldMessages = nullptr;
const std::string* noDisplayLine = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The toolkit aborts after this handler returns: end here, without a core dump.
        const std::string& line = *noDisplayLine;
        [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
        ::_exit(kExitFailed);
    }
    heldMessages->push_back({type, QByteArray(context.category ? context.category : "default"), text});
}

void passOn(const HeldMessage& m) {
    const QMessageLogger logger(nullptr, 0, nullptr, m.category.constData());
    switch (m.type) {
        case QtDebugMsg:
            logger.debug("%s", qUtf8Printable(m.text));
            break;
        case QtInfoMsg:
            logger.info("%s", qUtf8Printable(m.text));
            break;
        case QtWarningMsg:
            logger.warning("%s", qUtf8Printable(m.text));
            break;
        case QtCriticalMsg:
        case QtFatalMsg:
            logger.critical("%s", qUtf8Printable(m.text));
            break;
    }
}

// ---- Termination signals ----

int signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t terminationSignalled = 0;

void onTerminationSignal(int) {
    terminationSignalled = 1;
    const char byte = 't';
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {}

SingleInstance::~SingleInstance() {
    // Closing a listening server removes its socket file; a start that only asked removes nothing.
    server_->close();
}

bool SingleInstance::publish(const QString& name, const QString& document) {
    const QString full = localSocketName(name);
    // Two starts in the same instant would both find no instance and both listen: the lock lets
    // one of them check, clear and listen before the other looks.
    QLockFile lock(instanceLockPath(name));
    lock.setStaleLockTime(kStaleLockMs);
    if (!lock.tryLock(kLockWaitMs)) {
        failed_ = true;
        error_ = lock.error() == QLockFile::LockFailedError
                     ? QString("another start of it holds %1").arg(instanceLockPath(name))
                     : QString("the lock file %1 cannot be made").arg(instanceLockPath(name));
        return false;
    }
    // Ask first: listening with access options replaces an existing socket file silently.
    if (instanceAnswers(name)) {
        askToComeForward(name, document);
        return false;
    }
    // Tests widen the moment between looking and listening, where two starts would both get in.
    if (const int pause = qEnvironmentVariableIntValue("CORVESSA_TEST_PUBLISH_PAUSE_MS"); pause > 0)
        QThread::msleep(static_cast<unsigned long>(pause));
    // Whatever socket is left now belongs to an instance that crashed: take it over.
    QLocalServer::removeServer(full);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(full)) {
        failed_ = true;
        error_ =
            QString("the socket %1 cannot be made: %2").arg(localSocketPath(name), server_->errorString());
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_->nextPendingConnection()) {
            // Requests are lines: "open PATH" hands over a document, "raise" asks for the front.
            connect(s, &QLocalSocket::readyRead, s, [this, s] {
                while (s->canReadLine()) {
                    const QByteArray line = s->readLine().chopped(1);
                    if (line == "raise") {
                        bringToFront(window_);
                    } else if (line.startsWith("open ") && openDocument_) {
                        const QString path = QString::fromUtf8(line.mid(5));
                        // After the window came forward, as a later "raise" line would bring it.
                        QTimer::singleShot(0, this, [this, path] {
                            if (openDocument_) openDocument_(path);
                        });
                    }
                }
            });
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    return true;
}

bool instanceAnswers(const QString& publishedName) {
    QLocalSocket socket;
    socket.connectToServer(localSocketName(publishedName));
    return socket.waitForConnected(kConnectTimeoutMs);
}

bool askToComeForward(const QString& publishedName, const QString& document) {
    QLocalSocket socket;
    socket.connectToServer(localSocketName(publishedName));
    if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
    if (!document.isEmpty()) socket.write("open " + QFileInfo(document).absoluteFilePath().toUtf8() + "\n");
    socket.write(kRaiseRequest);
    const bool sent = socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    return sent;
}

QString noDisplayReason(const WindowArguments& arguments) {
    QString platform = QString::fromStdString(arguments.platform);
    if (platform.isEmpty()) platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    platform = platform.section(':', 0, 0);  // "name:options"
    const bool x11 = platform.isEmpty() || platform.contains("xcb");
    if (!x11 && platform.contains("wayland")) {
        const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
        return wayland.isEmpty() ? QString("WAYLAND_DISPLAY is not set")
                                 : QString("cannot connect to the Wayland display %1").arg(wayland);
    }
    if (!x11) return QString("the platform \"%1\" cannot be used").arg(platform);
    const QString display = arguments.display.empty() ? qEnvironmentVariable("DISPLAY")
                                                      : QString::fromStdString(arguments.display);
    if (display.isEmpty()) return QString("DISPLAY is not set");
    return QString("cannot connect to display %1").arg(display);
}

std::unique_ptr<QApplication> openApplication(int& argc, char** argv, const std::string& program,
                                              const WindowArguments& arguments) {
    // A window program must not die because the terminal or pipe it was started from went away.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string line =
        program + ": no display can be opened (" + noDisplayReason(arguments).toStdString() + ")\n";
    std::vector<HeldMessage> held;
    noDisplayLine = &line;
    heldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    heldMessages = nullptr;
    noDisplayLine = nullptr;
    for (const HeldMessage& m : held) passOn(m);
    return app;
}

void quitOnTerminationSignals() {
    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char buffer[16];
        while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
        }
        // exit, not quit: a window that asks before closing must not keep the program alive.
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool terminationRequested() {
    return terminationSignalled != 0;
}

bool displayIsVisible() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal" && platform != "minimalegl";
}

void tellStartFailure(const std::string& program, const QString& text) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), qPrintable(QString(text).replace('\r', ' ')));
    std::fflush(stderr);
    if (displayIsVisible()) showError(nullptr, text);
}

namespace {

// The splash: the program's title lines on top of everything while the main window is built.
QWidget* showSplash(const ProgramInfo& info, const std::string& titleLines) {
    auto* splash =
        new QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->setFixedSize(360, 140);
    splash->setStyleSheet("background:#000080; color:white;");
    QStringList lines = fromModelText(titleLines).split('\r', Qt::SkipEmptyParts);
    if (lines.isEmpty()) lines = {QString::fromStdString(info.appTitle), "Corvessa digital logic suite"};
    QString html = "<div align=center><h2>" + lines.takeFirst().toHtmlEscaped() + "</h2>";
    for (const QString& line : lines) html += line.toHtmlEscaped() + "<br>";
    auto* label = new QLabel(html + "</div>", splash);
    label->setGeometry(0, 0, 360, 140);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        splash->move(screen->availableGeometry().center() - QPoint(180, 70));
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

bool startDetachedQuiet(const QString& program, const QStringList& arguments, const QString& workingDirectory,
                        qint64* pid) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingDirectory.isEmpty()) process.setWorkingDirectory(workingDirectory);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached(pid);
}

QString programDirectory() {
    return QCoreApplication::applicationDirPath();
}

QString localSocketName(const QString& publishedName) {
    return QString("corvessa-%1-%2").arg(sessionPart(), publishedName);
}

QString localSocketPath(const QString& publishedName) {
    // Where the local server puts a socket given by a plain name.
    return QDir(QDir::tempPath()).filePath(localSocketName(publishedName));
}

QString instanceLockPath(const QString& publishedName) {
    return localSocketPath(publishedName) + ".lock";
}

bool runsInstalled(const QString& programFolder) {
    return QFileInfo(QDir(programFolder).filePath(CORVESSA_INSTALLED_DATA_DIR)).isDir();
}

bool runsInstalled() {
    return runsInstalled(programDirectory());
}

QStringList dataDirectories(const QString& programFolder) {
    QStringList dirs{programFolder};
    const QString installed = QDir(programFolder).filePath(CORVESSA_INSTALLED_DATA_DIR);
    if (QFileInfo(installed).isDir()) dirs << QDir::cleanPath(installed);
    for (const QString& system : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString dir = QDir::cleanPath(system + "/corvessa");
        if (QFileInfo(dir).isDir() && !dirs.contains(dir)) dirs << dir;
    }
    return dirs;
}

QStringList dataDirectories() {
    return dataDirectories(programDirectory());
}

QString findDataFile(const QString& name) {
    for (const QString& dir : dataDirectories()) {
        const QString path = QDir(dir).filePath(name);
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

QString settingsFilePath(const QString& programFolder) {
    const QString overridden = qEnvironmentVariable("CORVESSA_INI_DIR");
    if (!overridden.isEmpty()) {
        QDir().mkpath(overridden);
        return QDir(overridden).filePath("Quillon.ini");
    }
    // Beside the executables of a build or an unpacked copy; never inside an installed tree, which
    // is shared by every user (and writable to root alone).
    const QFileInfo info(programFolder);
    if (!runsInstalled(programFolder) && info.isDir() && info.isWritable())
        return QDir(programFolder).filePath("Quillon.ini");
    const QString config =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Corvessa";
    QDir().mkpath(config);
    const QString path = QDir(config).filePath("Quillon.ini");
    // A user's first settings are the site's, when the data folders hold any.
    if (!QFileInfo::exists(path)) {
        for (const QString& data : dataDirectories(programFolder).mid(1)) {
            const QString site = QDir(data).filePath("Quillon.ini");
            if (QFileInfo::exists(site) && QFile::copy(site, path)) {
                QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
                break;
            }
        }
    }
    return path;
}

QString settingsFilePath() {
    return settingsFilePath(programDirectory());
}

void openHelpContents(QWidget* parent, const QString& helpFile) {
    const QString path = findDataFile(helpFile);
    if (path.isEmpty()) {
        showWarning(parent, QString("The help file \"%1\" was not found in %2.")
                                .arg(helpFile, dataDirectories().join(" or ")));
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
    // The video where the data folders hold it; otherwise the player is told the program folder's
    // path and says itself that it is missing.
    QString video = findDataFile("ANIMATION/" + videoFile);
    if (video.isEmpty()) video = QDir(programDirectory()).filePath("ANIMATION/" + videoFile);
    if (startDetachedQuiet(player, {video})) return std::nullopt;
    // It is there and executable, yet the system would not run it: not a program it can load.
    return AnimationFailure::Corrupted;
}

void playAnimation(QWidget* parent, const QString& videoFile) {
    if (const auto failure = startAnimationPlayer(videoFile))
        showError(parent, animationPlayerMessage(*failure));
}

int runProgram(int argc, char** argv, ProgramId id, const ProgramCli& cli,
               const std::function<QWidget*(const QString& document)>& createMainWindow) {
    // The whole command line is read before anything needs a display.
    const CliOutcome parsed = dispatchCli(cli, argc, argv);
    if (parsed.handled) return parsed.exitCode;

    const auto app = openApplication(argc, argv, cli.name, parsed.windows);
    quitOnTerminationSignals();
    const ProgramInfo& info = programInfo(id);
    const QString title = QString::fromStdString(info.appTitle);
    // The caption of a box that tells why the program cannot start.
    QApplication::setApplicationName(title);
    const QString executable = QString::fromStdString(info.executable);
    setProgramIdentity(executable);
    const QString document = QString::fromStdString(parsed.windows.document.value_or(""));

    // 1. Every program runs only beside the launcher; without it, start the launcher and end. A
    //    document named on the command line is not lost: the launcher is asked to start the
    //    program again with it once its window is up.
    if (!instanceAnswers(kLauncherTitle)) {
        const QString launcher = findExecutable(kLauncherExecutable);
        if (launcher.isEmpty()) {
            tellStartFailure(cli.name, QString("%1 runs only beside the suite launcher \"%2\", which is "
                                               "neither in %3 nor on the search path.")
                                           .arg(title, kLauncherExecutable, programDirectory()));
            return kExitFailed;
        }
        const QStringList then = document.isEmpty() ? QStringList()
                                                    : QStringList{kLauncherThenOption, executable,
                                                                  QFileInfo(document).absoluteFilePath()};
        if (!startDetachedQuiet(launcher, then, programDirectory())) {
            tellStartFailure(cli.name, QString("%1 runs only beside the suite launcher, and %2 could not "
                                               "be started.")
                                           .arg(title, launcher));
            return kExitFailed;
        }
        return kExitOk;
    }

    // 2. At most one instance: a second start raises the first and ends.
    auto* instance = new SingleInstance(app.get());
    if (!instance->publish(QString::fromStdString(info.mutexName), document)) {
        if (!instance->failed()) return kExitOk;
        tellStartFailure(cli.name, QString("%1 cannot start: %2.").arg(title, instance->error()));
        return kExitFailed;
    }

    // 3. Title, help file, splash, forms, event loop.
    QWidget* splash = info.splash ? showSplash(info, cli.splashLines) : nullptr;
    app->setProperty("helpFile", QString::fromStdString(info.helpFile));
    QWidget* mainWindow =
        createMainWindow(document.isEmpty() ? document : QFileInfo(document).absoluteFilePath());
    instance->setWindow(mainWindow);
    if (auto* host = dynamic_cast<DocumentHost*>(mainWindow))
        instance->setDocumentHandler([host](const QString& path) { host->openDocument(path); });
    if (mainWindow) {
        mainWindow->setAttribute(Qt::WA_DeleteOnClose);
        mainWindow->show();
    }
    if (splash) QTimer::singleShot(500, splash, &QWidget::close);
    scheduleSnapshot(mainWindow);
    if (terminationRequested()) return kExitOk;
    return app->exec();
}

int runProgram(int argc, char** argv, ProgramId id, const ProgramCli& cli,
               const std::function<QWidget*()>& createMainWindow) {
    return runProgram(argc, argv, id, cli, std::function<QWidget*(const QString&)>([&](const QString&) {
                          return createMainWindow();
                      }));
}

}  // namespace corvessa

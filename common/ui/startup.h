#pragma once
// The start-up protocol every program's main() goes through, and the services around it:
// where Quillon.ini lives, the help contents and the animation player.
//
// How it maps onto this platform (there are no named application windows or named mutexes):
//  - The launcher publishes a local server named after its title "Corvessa". A program that
//    cannot connect to it starts the launcher (from its own folder, else the search path) and
//    ends without a window.
//  - A running program publishes a local server named after its mutex name ("Orbanel83"...).
//    A second start connects to it, hands over the document named on its command line (if any),
//    asks the first to come to the front restored, and ends. A main window that is a DocumentHost
//    opens what is handed over.
//  - Socket names carry a per-user session part (CORVESSA_SESSION, else the user id), so users
//    and parallel test runs do not see each other's programs.
//  - Looking for a running instance, clearing a dead one's socket and listening happen under a lock
//    file beside the socket, so two starts in the same instant cannot both run
//    (CORVESSA_TEST_PUBLISH_PAUSE_MS lets a test widen that moment).
//  - The socket is removed when the program ends, after its last window closed or on SIGTERM/SIGINT.

#include "common/model/cli.h"
#include "common/model/program_table.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QApplication;
class QLocalServer;
class QWidget;

namespace corvessa {

// A main window that opens documents named on the command line, also those a second start of the
// program hands over to the running instance.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    // Opens the document as "&Open..." would (path is absolute).
    virtual void openDocument(const QString& path) = 0;
};

// Holds a published name for the running instance. A start that finds the name taken by a live
// instance asks that one to come to the front restored and gets false. The socket goes with the
// object (and so with the application that owns it).
class SingleInstance : public QObject {
public:
    explicit SingleInstance(QObject* parent);
    ~SingleInstance() override;
    // A later start that names a document hands it over (see askToComeForward); the running instance
    // passes it to handler once it has come to the front.
    bool publish(const QString& name, const QString& document = {});
    void setWindow(QWidget* w) { window_ = w; }  // the window a later start brings to the front
    void setDocumentHandler(std::function<void(const QString&)> handler) {
        openDocument_ = std::move(handler);
    }
    bool failed() const { return failed_; }   // the name could not be published at all
    QString error() const { return error_; }  // why, when it failed

private:
    QLocalServer* server_;
    QWidget* window_ = nullptr;
    std::function<void(const QString&)> openDocument_;
    bool failed_ = false;
    QString error_;
};

// CORVESSA_SNAPSHOT=file.png: saves the window to a PNG once it is shown, then quits.
void scheduleSnapshot(QWidget* w);

// Runs batch mode or the protocol, then createMainWindow() (the first of the program's forms),
// shows it and runs the event loop. Returns the exit code. A program whose command line takes a
// document gets its path ("" when none was given) through the second form.
int runProgram(int argc, char** argv, ProgramId id, const ProgramCli& cli,
               const std::function<QWidget*()>& createMainWindow);
int runProgram(int argc, char** argv, ProgramId id, const ProgramCli& cli,
               const std::function<QWidget*(const QString& document)>& createMainWindow);

// Constructs the application for the windows. When no display can be opened it says so on
// standard error ("PROGRAM: no display can be opened (DISPLAY is not set)") and ends the process
// with exit code 1, instead of the toolkit's abort. `argc` must outlive the application.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv, const std::string& program,
                                              const WindowArguments& arguments);
// Why no display could be opened, for that line: from the platform and display asked for on the
// command line, else from the environment.
QString noDisplayReason(const WindowArguments& arguments);

// From now on SIGTERM and SIGINT end the event loops at once (no window is asked whether it may
// close), so the program returns from main and cleans up (its single-instance socket) instead of
// dying where it stands.
void quitOnTerminationSignals();
// True once such a signal came (the event loop must not be entered any more).
bool terminationRequested();

// Tells why a program cannot start: a line "PROGRAM: text" on standard error and, where a person
// sees the screen (not on the offscreen platform), an error box.
void tellStartFailure(const std::string& program, const QString& text);
// Whether the windows appear on a screen that a person sees.
bool displayIsVisible();

// Whether a running instance answers on its published name; asking it to come to the front.
bool instanceAnswers(const QString& publishedName);
bool askToComeForward(const QString& publishedName, const QString& document = {});

// The folder of the running executable.
QString programDirectory();
// Whether the executables run from an installed tree: the suite's data folder stands beside their
// folder (share/corvessa next to bin), as the install puts it.
bool runsInstalled();
bool runsInstalled(const QString& programFolder);
// The folders a data file (help file, animation folder, site settings) is looked for in, in
// order: the executable's own folder, the installed data folder, then share/corvessa under each
// of the system's data folders.
QStringList dataDirectories();
QStringList dataDirectories(const QString& programFolder);
// The first path of name (a file or a folder) in those folders; "" when none holds it.
QString findDataFile(const QString& name);
// The full name of the local socket for a published name, with this user's session part; the
// path of that socket's file and of the lock file beside it.
QString localSocketName(const QString& publishedName);
QString localSocketPath(const QString& publishedName);
QString instanceLockPath(const QString& publishedName);
// Quillon.ini: beside the executables when that folder is writable and not an installed tree,
// otherwise in the user's configuration folder, which starts as a copy of the data folders'
// Quillon.ini when there is one. CORVESSA_INI_DIR overrides both (tests).
QString settingsFilePath();
// The same for executables in programFolder.
QString settingsFilePath(const QString& programFolder);

// Starts a program detached from this one, its output thrown away, so that it neither dies with
// our terminal or pipes nor keeps them open. False when it could not be started; else its process
// id goes to *pid when asked for.
bool startDetachedQuiet(const QString& program, const QStringList& arguments,
                        const QString& workingDirectory = {}, qint64* pid = nullptr);

// Opens the contents of a help file from the data folders; a missing file gets a message box.
void openHelpContents(QWidget* parent, const QString& helpFile);
// Starts the animation player on ANIMATION/<video> of the data folders, without waiting;
// a failure shows its message box.
void playAnimation(QWidget* parent, const QString& videoFile);
// The same without the box: nothing when the player started, else why not.
std::optional<AnimationFailure> startAnimationPlayer(const QString& videoFile);

}  // namespace corvessa

#pragma once
// The start-up protocol every program's main() goes through, and the services around it:
// where Quillon.ini lives, the help contents and the animation player.
//
// How it maps onto this platform (there are no named application windows or named mutexes):
//  - The launcher publishes a local server named after its title "Corvessa". A program that
//    cannot connect to it starts the launcher (from its own folder, else the search path) and
//    ends without a window.
//  - A running program publishes a local server named after its mutex name ("Orbanel83"...).
//    A second start connects to it, asks the first to come to the front restored, and ends.
//  - Socket names carry a per-user session part (CORVESSA_SESSION, else the user id), so users
//    and parallel test runs do not see each other's programs.

#include "common/model/cli.h"
#include "common/model/program_table.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QLocalServer;
class QWidget;

namespace corvessa {

// Holds a published name for the running instance. A start that finds the name taken by a live
// instance asks that one to come to the front restored and gets false.
class SingleInstance : public QObject {
public:
    explicit SingleInstance(QObject* parent);
    bool publish(const QString& name);
    void setWindow(QWidget* w) { window_ = w; }  // the window a later start brings to the front
    bool failed() const { return failed_; }      // the name could not be published at all

private:
    QLocalServer* server_;
    QWidget* window_ = nullptr;
    bool failed_ = false;
};

// CORVESSA_SNAPSHOT=file.png: saves the window to a PNG once it is shown, then quits.
void scheduleSnapshot(QWidget* w);

// Runs batch mode or the protocol, then createMainWindow() (the first of the program's forms),
// shows it and runs the event loop. Returns the exit code.
int runProgram(int argc, char** argv, ProgramId id, const ProgramCli& cli,
               const std::function<QWidget*()>& createMainWindow);

// The folder of the running executable.
QString programDirectory();
// The full name of the local socket for a published name, with this user's session part.
QString localSocketName(const QString& publishedName);
// Quillon.ini: beside the executables when that folder is writable, otherwise in the user's
// configuration folder. CORVESSA_INI_DIR overrides both (tests).
QString settingsFilePath();

// Starts a program detached from this one, its output thrown away, so that it neither dies with
// our terminal or pipes nor keeps them open. False when it could not be started.
bool startDetachedQuiet(const QString& program, const QStringList& arguments,
                        const QString& workingDirectory = {});

// Opens the contents of a help file from the program's folder; a missing file gets a message box.
void openHelpContents(QWidget* parent, const QString& helpFile);
// Starts the animation player on ANIMATION/<video> of the program's folder, without waiting;
// a failure shows its message box.
void playAnimation(QWidget* parent, const QString& videoFile);
// The same without the box: nothing when the player started, else why not.
std::optional<AnimationFailure> startAnimationPlayer(const QString& videoFile);

}  // namespace corvessa

// The suite launcher: every program of the suite runs only while this window is open.
// It publishes the local server named after its title, which the programs look for at start.
// "--then PROGRAM [DOCUMENT]" starts a program once the window is up: a program that found no
// launcher asks for it so, and its document is not lost.

#include "common/model/program_table.h"
#include "common/ui/program_icons.h"
#include "common/ui/startup.h"
#include "tessaly/launcher_window.h"
#include "tessaly/model/launcher_cli.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

int main(int argc, char** argv) {
    // The whole command line is read before anything needs a display.
    const tessaly::LauncherCommandLine parsed = tessaly::readLauncherCommandLine(argc, argv);
    if (parsed.cli.handled) return parsed.cli.exitCode;
    const std::string name = tessaly::launcherCli().name;

    const auto app = corvessa::openApplication(argc, argv, name, parsed.cli.windows);
    corvessa::quitOnTerminationSignals();
    QApplication::setApplicationName(corvessa::kLauncherTitle);
    corvessa::setProgramIdentity(corvessa::kLauncherExecutable);
    const QString thenProgram = parsed.then ? QString::fromStdString(parsed.then->program) : QString();
    const QString thenDocument = parsed.then ? QString::fromStdString(parsed.then->document) : QString();

    // One launcher at a time: a second start brings the first to the front.
    auto* instance = new corvessa::SingleInstance(app.get());
    if (!instance->publish(corvessa::kLauncherTitle)) {
        if (!instance->failed()) {
            // A launcher came up meanwhile (two documents opened at once): the program finds it now.
            if (!thenProgram.isEmpty()) {
                const QString folder = corvessa::programDirectory();
                corvessa::startDetachedQuiet(
                    QDir(folder).filePath(thenProgram),
                    thenDocument.isEmpty() ? QStringList() : QStringList{thenDocument}, folder);
            }
            return corvessa::kExitOk;
        }
        corvessa::tellStartFailure(name, QString("The launcher cannot start: %1.").arg(instance->error()));
        return corvessa::kExitFailed;
    }
    corvessa::LauncherWindow window(corvessa::programDirectory());
    instance->setWindow(&window);
    window.show();
    if (!thenProgram.isEmpty()) {
        QTimer::singleShot(0, &window, [&window, thenProgram, thenDocument] {
            window.startProgram(window.rowOf(thenProgram), thenDocument);
        });
    }
    corvessa::scheduleSnapshot(&window);
    if (corvessa::terminationRequested()) return corvessa::kExitOk;
    return app->exec();
}

// The suite launcher: every program of the suite runs only while this window is open.
// It publishes the local server named after its title, which the programs look for at start.

#include "common/model/cli.h"
#include "common/model/program_table.h"
#include "common/ui/startup.h"
#include "tessaly/launcher_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    const corvessa::ProgramCli cli{"tessaly", "the Corvessa suite launcher", {}};
    // The whole command line is read before anything needs a display.
    const auto parsed = corvessa::dispatchCli(cli, argc, argv);
    if (parsed.handled) return parsed.exitCode;

    const auto app = corvessa::openApplication(argc, argv, cli.name, parsed.windows);
    corvessa::quitOnTerminationSignals();
    QApplication::setApplicationName(corvessa::kLauncherTitle);

    // One launcher at a time: a second start brings the first to the front.
    auto* instance = new corvessa::SingleInstance(app.get());
    if (!instance->publish(corvessa::kLauncherTitle)) {
        if (!instance->failed()) return corvessa::kExitOk;
        corvessa::tellStartFailure(cli.name,
                                   QString("The launcher cannot start: %1.").arg(instance->error()));
        return corvessa::kExitFailed;
    }
    corvessa::LauncherWindow window(corvessa::programDirectory());
    instance->setWindow(&window);
    window.show();
    corvessa::scheduleSnapshot(&window);
    if (corvessa::terminationRequested()) return corvessa::kExitOk;
    return app->exec();
}

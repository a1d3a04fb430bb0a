// The suite launcher: every program of the suite runs only while this window is open.
// It publishes the local server named after its title, which the programs look for at start.

#include "common/model/cli.h"
#include "common/model/program_table.h"
#include "common/ui/startup.h"
#include "tessaly/launcher_window.h"

#include <QApplication>

#include <csignal>

int main(int argc, char** argv) {
    const corvessa::ProgramCli cli{"tessaly", "the Corvessa suite launcher", {}};
    const auto batch = corvessa::dispatchCli(cli, argc, argv);
    if (batch.handled) return batch.exitCode;

    std::signal(SIGPIPE, SIG_IGN);  // see runProgram
    QApplication app(argc, argv);
    QApplication::setApplicationName(corvessa::kLauncherTitle);

    // One launcher at a time: a second start brings the first to the front.
    auto* instance = new corvessa::SingleInstance(&app);
    if (!instance->publish(corvessa::kLauncherTitle)) return instance->failed() ? 1 : 0;
    corvessa::LauncherWindow window(corvessa::programDirectory());
    instance->setWindow(&window);
    window.show();
    corvessa::scheduleSnapshot(&window);
    return app.exec();
}

// Entry of pelicor: batch commands first, then the suite's start-up protocol and the main window,
// which opens a document named on the command line as "&Open..." would.

#include "common/ui/startup.h"
#include "pelicor/app/model/pelicor_cli.h"
#include "pelicor/app/model/workspace.h"
#include "pelicor/app/ui/bool_main.h"
#include "pelicor/app/ui/render_command.h"

#include <QTimer>

int main(int argc, char** argv) {
    corvessa::ProgramCli cli = pelicor::pelicorCli();
    cli.takesDocument = true;
    cli.splashLines = std::string(pelicor::kAboutTitle) + "\r" + pelicor::kAboutLines;
    cli.subcommands.push_back(pelicor::renderSubcommand());
    return corvessa::runProgram(argc, argv, corvessa::ProgramId::Pelicor, cli, [](const QString& document) {
        auto* main = new pelicor::TBoolMain;
        if (!document.isEmpty())
            QTimer::singleShot(0, main, [main, document] { main->openDocument(document); });
        return main;
    });
}

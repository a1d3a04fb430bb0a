// Entry of lintrove: batch commands first, then the suite's start-up protocol and the main window,
// which opens a diagram named on the command line as "&Open..." would.

#include "common/ui/startup.h"
#include "lintrove/model/lintrove_cli.h"
#include "lintrove/ui/main_win.h"
#include "lintrove/ui/render_command.h"

#include <QTimer>

int main(int argc, char** argv) {
    corvessa::ProgramCli cli = lintrove::lintroveCli();
    cli.subcommands.push_back(lintrove::renderSubcommand());
    return corvessa::runProgram(argc, argv, corvessa::ProgramId::Lintrove, cli, [](const QString& document) {
        auto* main = new lintrove::TMainWin;
        if (!document.isEmpty())
            QTimer::singleShot(0, main, [main, document] { main->openDocument(document); });
        return main;
    });
}

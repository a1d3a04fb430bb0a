// Entry of vantrel: batch commands first (`render` among them, drawn headless), then the suite's
// start-up protocol and the main window, which opens a circuit named on the command line as
// "&Open..." would.

#include "common/ui/startup.h"
#include "vantrel/model/vantrel_cli.h"
#include "vantrel/ui/render_command.h"
#include "vantrel/ui/trace_win.h"

#include <QTimer>

int main(int argc, char** argv) {
    corvessa::ProgramCli cli = vantrel::vantrelCli();
    cli.subcommands.push_back(vantrel::renderSubcommand());
    return corvessa::runProgram(argc, argv, corvessa::ProgramId::Vantrel, cli, [](const QString& document) {
        auto* main = new vantrel::TTraceWin;
        if (!document.isEmpty())
            QTimer::singleShot(0, main, [main, document] { main->openDocument(document); });
        return main;
    });
}

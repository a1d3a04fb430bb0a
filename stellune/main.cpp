// Entry of stellune: batch commands first, then the suite's start-up protocol and the main window,
// which opens a file named on the command line as "&Open ..." would.

#include "common/ui/startup.h"
#include "stellune/ui/main_win.h"
#include "stellune/ui/stellune_cli.h"

#include <QTimer>

int main(int argc, char** argv) {
    corvessa::ProgramCli cli = stellune::stelluneCli();
    cli.takesDocument = true;
    return corvessa::runProgram(argc, argv, corvessa::ProgramId::Stellune, cli, [](const QString& document) {
        auto* main = new stellune::TMainWin;
        if (!document.isEmpty())
            QTimer::singleShot(0, main, [main, document] { main->openDocument(document); });
        return main;
    });
}

// Entry of orbanel: batch commands first, then the suite's start-up protocol and the main window,
// which opens a document named on the command line (.FSM as "&Open ..." does, .FSS as the string
// dialog's recall does).

#include "common/ui/startup.h"
#include "orbanel/model/orbanel_cli.h"
#include "orbanel/ui/state_win.h"

int main(int argc, char** argv) {
    corvessa::ProgramCli cli = orbanel::orbanelCli();
    cli.takesDocument = true;
    return corvessa::runProgram(argc, argv, corvessa::ProgramId::Orbanel, cli, [](const QString& document) {
        auto* main = new orbanel::TStateWin;
        main->setStartDocument(document);
        return main;
    });
}

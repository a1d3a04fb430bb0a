// Entry of orbanel: batch commands first, then the suite's start-up protocol and the main window.

#include "common/ui/startup.h"
#include "orbanel/model/orbanel_cli.h"
#include "orbanel/ui/state_win.h"

int main(int argc, char** argv) {
    const corvessa::ProgramCli cli = orbanel::orbanelCli();
    return corvessa::runProgram(argc, argv, corvessa::ProgramId::Orbanel, cli,
                                [] { return new orbanel::TStateWin; });
}

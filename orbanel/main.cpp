// Entry of orbanel: batch commands first, then the suite's start-up protocol and the main window.

#include "common/ui/placeholder_window.h"
#include "common/ui/startup.h"

int main(int argc, char** argv) {
    const corvessa::ProgramCli cli{"orbanel", "State Machines", {}};
    return corvessa::runProgram(argc, argv, corvessa::ProgramId::Orbanel, cli, [] {
        return new corvessa::PlaceholderWindow("Finite State Machines", {{"Options", "ShowHelp", "1"}});
    });
}

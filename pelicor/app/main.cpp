// Entry of pelicor: batch commands first, then the suite's start-up protocol and the main window.

#include "common/ui/placeholder_window.h"
#include "common/ui/startup.h"
#include "pelicor/app/model/pelicor_cli.h"

int main(int argc, char** argv) {
    const corvessa::ProgramCli cli = pelicor::pelicorCli();
    return corvessa::runProgram(argc, argv, corvessa::ProgramId::Pelicor, cli, [] {
        return new corvessa::PlaceholderWindow(
            "Boolean Evaluator",
            {{"Options", "ShowHelp", "1"}, {"Options", "DrawGrid", "1"}, {"Options", "MaxWindows", "0"}});
    });
}

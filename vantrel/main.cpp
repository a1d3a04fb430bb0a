// Entry of vantrel: batch commands first, then the suite's start-up protocol and the main window.

#include "common/ui/placeholder_window.h"
#include "common/ui/startup.h"
#include "vantrel/model/vantrel_cli.h"

int main(int argc, char** argv) {
    const corvessa::ProgramCli cli = vantrel::vantrelCli();
    return corvessa::runProgram(argc, argv, corvessa::ProgramId::Vantrel, cli, [] {
        return new corvessa::PlaceholderWindow("Digital Simulator", {{"Options", "DrawGrid", "1"},
                                                                     {"Options", "ShowNames", "0"},
                                                                     {"OutVals", "AutoName", "0"},
                                                                     {"OutVals", "ShowName", "1"}});
    });
}

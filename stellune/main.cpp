// Entry of stellune: batch commands first, then the suite's start-up protocol and the main window.

#include "common/ui/placeholder_window.h"
#include "common/ui/startup.h"

int main(int argc, char** argv) {
    const corvessa::ProgramCli cli{"stellune", "Stellune", {}};
    return corvessa::runProgram(argc, argv, corvessa::ProgramId::Stellune, cli, [] {
        return new corvessa::PlaceholderWindow("Stellune", {{"Espresso", "Left", "-1"},
                                                            {"Espresso", "Top", "-1"},
                                                            {"Espresso", "Width", "-1"},
                                                            {"Espresso", "Height", "-1"},
                                                            {"Espresso", "TimeOut", "90"},
                                                            {"Options", "ShowHelp", "1"}});
    });
}

// Entry of lintrove: batch commands first, then the suite's start-up protocol and the main window.

#include "common/ui/placeholder_window.h"
#include "common/ui/startup.h"

int main(int argc, char** argv) {
    const corvessa::ProgramCli cli{"lintrove", "Wiring Diagram", {}};
    return corvessa::runProgram(argc, argv, corvessa::ProgramId::Lintrove, cli, [] {
        return new corvessa::PlaceholderWindow("Wiring Diagram", {{"WirePosition", "Left", "-1"},
                                                                  {"WirePosition", "Top", "-1"},
                                                                  {"WirePosition", "Width", "-1"},
                                                                  {"WirePosition", "Height", "-1"},
                                                                  {"Options", "DrawGrid", "1"},
                                                                  {"Options", "ShowHelp", "1"}});
    });
}

// Entry of mirabex: batch commands first, then the suite's start-up protocol and the main window.

#include "common/ui/placeholder_window.h"
#include "common/ui/startup.h"

int main(int argc, char** argv) {
    const corvessa::ProgramCli cli{"mirabex", "Karnaugh Map and Quine-McCluskey Tutor", {}};
    return corvessa::runProgram(argc, argv, corvessa::ProgramId::Mirabex, cli, [] {
        return new corvessa::PlaceholderWindow("Karnaugh Map and Quine-McCluskey Tutor", {});
    });
}

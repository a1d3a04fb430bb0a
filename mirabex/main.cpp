// Entry of mirabex: batch commands first, then the suite's start-up protocol and the selection
// dialog, which keeps the hint window.

#include "common/ui/startup.h"
#include "mirabex/ui/batch_pictures.h"
#include "mirabex/ui/startup_dlg.h"

int main(int argc, char** argv) {
    return corvessa::runProgram(argc, argv, corvessa::ProgramId::Mirabex, mirabex::fullCli(),
                                [] { return new mirabex::TStartUpDlg; });
}

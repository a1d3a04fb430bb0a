// The two-level minimiser run by the multi-output front end: `torvex IN OUT`.

#include "torvex/torvex_app.h"

#include <iostream>

int main(int argc, char** argv) {
    torvex::installStopHandlers();
    std::vector<std::string> args(argv + 1, argv + argc);
    return torvex::runTorvex(args, std::cout, std::cerr);
}

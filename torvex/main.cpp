// The two-level minimiser run by the multi-output front end: `torvex IN OUT`.

#include "torvex/torvex_app.h"

#include <iostream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // The minimiser frees and reallocates large covers all the time; returning memory to the system
    // after each free and faulting it back in cost up to a sixth of the run. Keep it.
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
#endif
    torvex::installStopHandlers();
    std::vector<std::string> args(argv + 1, argv + argc);
    return torvex::runTorvex(args, std::cout, std::cerr);
}

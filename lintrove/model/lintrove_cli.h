#pragma once
// The batch commands: `convert IN.wir OUT.wir` brings a diagram of either version to the file the
// editor saves (version 2, CR LF); `render` (its window-free part here: the arguments and the
// reading) draws a diagram as the editor's copy picture.

#include "common/model/cli.h"
#include "lintrove/model/diagram.h"

#include <string>
#include <variant>
#include <vector>

namespace lintrove {

inline constexpr const char* kRenderUsage =
    "render FILE.wir [--scale tiny|small|normal|large|huge] [--internal] --out OUT.png|OUT.svg|OUT.pdf";
inline constexpr const char* kConvertUsage = "convert IN.wir OUT.wir";

struct RenderArgs {
    std::string file;
    std::string out;
    int scale = 7;
    bool internal = false;
};

// The render command's arguments, or why they are wrong (the usage error's first line).
std::variant<RenderArgs, std::string> parseRenderArgs(const std::vector<std::string>& args);
// The scale of a --scale word ("tiny" .. "huge", any case); 0 for another word.
int scaleOfWord(const std::string& word);

// Prints a usage error as `lintrove COMMAND: why` and the usage line; returns the usage exit code.
int renderUsageError(std::ostream& err, const std::string& why);

// Reads the diagram a batch command works on; on failure prints the reader's message on err.
bool readDiagramFor(const std::string& path, Diagram& d, std::ostream& err);

// The program's batch commands without render (which needs the toolkit's fonts; see ui/).
corvessa::ProgramCli lintroveCli();
int convertCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace lintrove

/*
 * Parses the batch command arguments, reads diagram files and builds the command table.
 * parseRenderArgs returns either RenderArgs or an error text, and renderUsageError prints that
 * text. convertCommand reads through readDiagramFor and writes with writeWirFile. lintroveCli
 * lists convert ahead of the board subcommands.
 */
#include "lintrove/model/lintrove_cli.h"

#include "lintrove/model/board_cli.h"
#include "lintrove/model/wir_file.h"

#include <cctype>
#include <ostream>

namespace lintrove {

namespace {

std::string lower(std::string s) {
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

int scaleOfWord(const std::string& word) {
    const std::string w = lower(word);
    if (w == "tiny") return 3;
    if (w == "small") return 5;
    if (w == "normal") return 7;
    if (w == "large") return 9;
    if (w == "huge") return 11;
    // The values match kScales; 0 marks an unknown word.
    return 0;
}

std::variant<RenderArgs, std::string> parseRenderArgs(const std::vector<std::string>& args) {
    RenderArgs r;
    bool haveFile = false, haveOut = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--out" || a == "--scale") {
            if (i + 1 >= args.size()) return a + " needs a value";
            // The value is consumed by advancing i. If an option is repeated, its last value wins.
            const std::string& value = args[++i];
            if (a == "--out") {
                r.out = value;
                haveOut = true;
            } else {
                r.scale = scaleOfWord(value);
                if (r.scale == 0)
                    return "unknown scale \"" + value + "\"; the scales are tiny, small, normal, large, huge";
            }
        } else if (a == "--internal") {
            r.internal = true;
        } else if (!a.empty() && a[0] == '-') {
            return "unknown option \"" + a + "\"";
        } else if (!haveFile) {
            r.file = a;
            haveFile = true;
        } else {
            return "one FILE.wir only";
        }
    }
    if (!haveFile || !haveOut) return "FILE.wir and --out are needed";
    // The extension is checked in any case, but r.out keeps the spelling as given.
    const std::string out = lower(r.out);
    if (!endsWith(out, ".png") && !endsWith(out, ".svg") && !endsWith(out, ".pdf"))
        return "OUT must end in .png, .svg or .pdf";
    return r;
}

int renderUsageError(std::ostream& err, const std::string& why) {
    err << "lintrove render: " << why << "\nusage: lintrove " << kRenderUsage << "\n";
    return corvessa::kExitUsage;
}

bool readDiagramFor(const std::string& path, Diagram& d, std::ostream& err) {
    const WirReadResult r = readWirFile(path);
    if (!r.ok()) {
        err << corvessa::batchMessage(r.message) << "\n";
        return false;
    }
    // d is assigned only on success; on failure it is left untouched.
    d = r.document;
    return true;
}

int convertCommand(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    // Exactly two non-empty paths are allowed, and neither may begin with '-', so an option cannot
    // pass as a path.
    if (args.size() != 2 || args[0].empty() || args[1].empty() || args[0][0] == '-' || args[1][0] == '-') {
        err << "usage: lintrove " << kConvertUsage << "\n";
        return corvessa::kExitUsage;
    }
    Diagram d;
    if (!readDiagramFor(args[0], d, err)) return corvessa::kExitFailed;
    const std::string error = writeWirFile(args[1], d);
    // writeWirFile returns an empty string on success and an error text otherwise.
    if (!error.empty()) {
        err << "lintrove convert: cannot write " << args[1] << ": " << error << "\n";
        return corvessa::kExitFailed;
    }
    return corvessa::kExitOk;
}

corvessa::ProgramCli lintroveCli() {
    corvessa::ProgramCli cli;
    cli.name = "lintrove";
    cli.title = "the Wiring Diagram editor";
    cli.takesDocument = true;
    cli.subcommands = {
        {"convert", "IN.wir OUT.wir",
         "read a diagram of either version and write it as the editor saves it (version 2, CR LF)",
         convertCommand},
    };
    // The board subcommands are moved out of the returned vector and appended after convert.
    for (corvessa::Subcommand& c : boardSubcommands()) cli.subcommands.push_back(std::move(c));
    return cli;
}

}  // namespace lintrove

/*
 * Reads a program's arguments into either a finished outcome or the arguments for starting its
 * windows. A finished outcome is help, version, a subcommand's result or a usage error. When the
 * first argument names a subcommand, the rest of the line goes to that subcommand's run function.
 * Otherwise each argument is a document path, a help or version request, or a toolkit option
 * checked against two fixed lists, and only the platform and display values are kept. usageError
 * prints a message and the usage text and returns exit code 2. batchMessage stands apart: it turns
 * CR line breaks into newlines.
 */
#include "common/model/cli.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <string_view>

namespace corvessa {

namespace {

// The toolkit's documented options that the windows accept, with or without a value. Each may be
// written with one dash or two, a value after a space or after '='.
constexpr std::array<std::string_view, 21> kValueOptions = {"platform",
                                                            "platformpluginpath",
                                                            "platformtheme",
                                                            "plugin",
                                                            "qwindowgeometry",
                                                            "qwindowicon",
                                                            "qwindowtitle",
                                                            "session",
                                                            "display",
                                                            "geometry",
                                                            "name",
                                                            "title",
                                                            "style",
                                                            "stylesheet",
                                                            "fontengine",
                                                            "dialogs",
                                                            "qmljsdebugger",
                                                            "visual",
                                                            "ncols",
                                                            "im",
                                                            "inputstyle"};
// These options take no value: "-reverse=1" is a usage error, while "-reverse" is accepted and
// ignored.
constexpr std::array<std::string_view, 7> kFlagOptions = {"reverse", "widgetcount", "nograb",     "dograb",
                                                          "sync",    "cmap",        "testability"};

// The match is exact and case-sensitive, made on the key after the dashes and any "=value" are
// removed.
bool isOneOf(std::string_view key, auto const& list) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// handled is true so the program exits with 2, and the window arguments stay empty.
CliOutcome usageError(const ProgramCli& p, const std::string& what, std::ostream& err) {
    err << p.name << ": " << what << "\n";
    printUsage(p, err);
    return {true, kExitUsage, {}};
}

}  // namespace

void printUsage(const ProgramCli& p, std::ostream& out) {
    // The document placeholder appears only for programs that take a document.
    const std::string doc = p.takesDocument ? " [FILE]" : "";
    out << "Usage:\n"
        << "  " << p.name << doc << " [TOOLKIT OPTIONS]\n"
        << "      start the program's windows" << (p.takesDocument ? " with the document FILE" : "")
        << "; the toolkit's own\n"
        << "      options are accepted, such as -platform NAME, -display NAME, -style NAME, -reverse\n";
    for (const auto& o : p.windowOptions)
        out << "  " << p.name << " " << o.usage << "\n      " << o.summary << "\n";
    out << "  " << p.name << " --help          show this text\n"
        << "  " << p.name << " --version       show the version\n";
    // A subcommand with an empty usage gets no space after its name.
    for (const auto& s : p.subcommands) {
        out << "  " << p.name << " " << s.name << (s.usage.empty() ? "" : " ") << s.usage << "\n"
            << "      " << s.summary << "\n";
    }
    out << "\nExit codes: 0 success, 1 the document or command failed, 2 usage error.\n";
}

CliOutcome dispatchCli(const ProgramCli& program, const std::vector<std::string>& args, std::ostream& out,
                       std::ostream& err) {
    // Subcommands are matched only at args[0] and before any option parsing, so ["NAME", "--help"]
    // runs that subcommand with ["--help"].
    if (!args.empty()) {
        for (const auto& s : program.subcommands) {
            if (s.name == args[0]) {
                const std::vector<std::string> rest(args.begin() + 1, args.end());
                return {true, s.run(rest, out, err), {}};
            }
        }
    }
    CliOutcome outcome;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Only the first "--" ends the options, and later words are all plain: in "-- -x", "-x" is
        // taken as the document.
        if (!optionsEnded && a == "--") {
            optionsEnded = true;
            continue;
        }
        // A lone "-" is too short to be an option, so it is handled as a plain word.
        if (optionsEnded || a.size() < 2 || a[0] != '-') {
            // Only the first accepted word becomes the document, so a second plain word is an
            // unexpected argument.
            if (program.takesDocument && !outcome.windows.document &&
                (!program.namesDocument || program.namesDocument(a))) {
                outcome.windows.document = a;
                continue;
            }
            // A plain word in first place is reported as an unknown command only when the program
            // has subcommands.
            if (i == 0 && !program.subcommands.empty())
                return usageError(program, "unknown command \"" + a + "\"", err);
            return usageError(program, "unexpected argument \"" + a + "\"", err);
        }
        // Help and version end parsing at once, and any arguments after them are not checked.
        if (a == "--help" || a == "-h") {
            out << program.name << " - " << program.title << "\n\n";
            printUsage(program, out);
            return {true, kExitOk, {}};
        }
        if (a == "--version" || a == "-v") {
            out << program.name << " " << CORVESSA_VERSION << "\n";
            return {true, kExitOk, {}};
        }
        std::string_view key(a);
        // One or two dashes are stripped, so "--platform=xcb" gives the key "platform" and the
        // value "xcb".
        key.remove_prefix(a[1] == '-' ? 2 : 1);
        std::optional<std::string> value;
        if (const auto eq = key.find('='); eq != std::string_view::npos) {
            value = std::string(key.substr(eq + 1));
            key = key.substr(0, eq);
        }
        // Flags are checked first, so a flag with "=value" is reported as taking no value rather
        // than as unknown.
        if (isOneOf(key, kFlagOptions)) {
            if (value) return usageError(program, "option \"" + a + "\" takes no value", err);
            continue;
        }
        if (!isOneOf(key, kValueOptions)) return usageError(program, "unknown option \"" + a + "\"", err);
        if (!value) {
            // The next argument is taken as the value even if it starts with a dash: "-display
            // --help" sets display to "--help".
            if (i + 1 >= args.size()) return usageError(program, "option \"" + a + "\" needs a value", err);
            value = args[++i];
        }
        // Every other value option is checked and consumed, but its value is dropped.
        if (key == "platform") outcome.windows.platform = *value;
        if (key == "display") outcome.windows.display = *value;
    }
    return outcome;
}

// argv[0], the program name, is skipped, and output goes to the standard streams.
CliOutcome dispatchCli(const ProgramCli& program, int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return dispatchCli(program, args, std::cout, std::cerr);
}

std::string batchMessage(const std::string& boxText) {
    std::string out;
    for (std::size_t i = 0; i < boxText.size(); ++i) {
        // CR LF and a lone CR each become one newline, while a lone LF is kept: "a\r\nb\rc" gives
        // "a\nb\nc".
        if (boxText[i] == '\r') {
            out += '\n';
            if (i + 1 < boxText.size() && boxText[i + 1] == '\n') ++i;
        } else {
            out += boxText[i];
        }
    }
    return out;
}

}  // namespace corvessa

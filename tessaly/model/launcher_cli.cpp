#include "tessaly/model/launcher_cli.h"

#include "common/model/program_table.h"

#include <algorithm>
#include <iostream>

namespace tessaly {

namespace {

std::string programNames() {
    std::string names;
    for (const auto& p : corvessa::programTable()) names += (names.empty() ? "" : ", ") + p.executable;
    return names;
}

bool isSuiteProgram(const std::string& name) {
    const auto& table = corvessa::programTable();
    return std::any_of(table.begin(), table.end(), [&](const auto& p) { return p.executable == name; });
}

LauncherCommandLine usageError(const corvessa::ProgramCli& cli, const std::string& what, std::ostream& err) {
    err << cli.name << ": " << what << "\n";
    corvessa::printUsage(cli, err);
    return {{true, corvessa::kExitUsage, {}}, std::nullopt};
}

}  // namespace

corvessa::ProgramCli launcherCli() {
    corvessa::ProgramCli cli{"tessaly", "the Corvessa suite launcher", {}};
    cli.windowOptions.push_back(
        {std::string(corvessa::kLauncherThenOption) + " PROGRAM [DOCUMENT]",
         "once the window is up, start PROGRAM (" + programNames() + ") with DOCUMENT, an absolute path"});
    return cli;
}

LauncherCommandLine readLauncherCommandLine(const std::vector<std::string>& args, std::ostream& out,
                                            std::ostream& err) {
    const corvessa::ProgramCli cli = launcherCli();
    const auto then = std::find(args.begin(), args.end(), corvessa::kLauncherThenOption);
    const std::vector<std::string> options(args.begin(), then);
    LauncherCommandLine result{corvessa::dispatchCli(cli, options, out, err), std::nullopt};
    if (result.cli.handled || then == args.end()) return result;

    const std::vector<std::string> rest(then + 1, args.end());
    const std::string option = corvessa::kLauncherThenOption;
    if (rest.empty()) return usageError(cli, "option \"" + option + "\" needs a program", err);
    if (rest.size() > 2)
        return usageError(cli, "option \"" + option + "\" takes a program and at most one document", err);
    if (!isSuiteProgram(rest[0]))
        return usageError(cli, "\"" + rest[0] + "\" is not a program of the suite (" + programNames() + ")",
                          err);
    ThenRequest request{rest[0], rest.size() == 2 ? rest[1] : ""};
    if (rest.size() == 2 && (request.document.empty() || request.document[0] != '/'))
        return usageError(cli, "the document \"" + request.document + "\" is not an absolute path", err);
    result.then = request;
    return result;
}

LauncherCommandLine readLauncherCommandLine(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return readLauncherCommandLine(args, std::cout, std::cerr);
}

}  // namespace tessaly

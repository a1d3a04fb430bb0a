#include "common/model/cli.h"

#include <iostream>

namespace corvessa {

namespace {

void printHelp(const ProgramCli& p, std::ostream& out) {
    out << p.name << " - " << p.title << "\n\n"
        << "Usage:\n"
        << "  " << p.name << "                 start the program's windows (needs the launcher)\n"
        << "  " << p.name << " --help          show this text\n"
        << "  " << p.name << " --version       show the version\n";
    for (const auto& s : p.subcommands) {
        out << "  " << p.name << " " << s.name << (s.usage.empty() ? "" : " ") << s.usage << "\n"
            << "      " << s.summary << "\n";
    }
    out << "\nExit codes: 0 success, 1 the document or command failed, 2 usage error.\n";
}

}  // namespace

CliOutcome dispatchCli(const ProgramCli& program, const std::vector<std::string>& args,
                       std::ostream& out, std::ostream& err) {
    if (args.empty()) return {};
    const std::string& first = args[0];
    if (first == "--help" || first == "-h") {
        printHelp(program, out);
        return {true, kExitOk};
    }
    if (first == "--version") {
        out << program.name << " " << CORVESSA_VERSION << "\n";
        return {true, kExitOk};
    }
    if (!first.empty() && first[0] == '-') return {};  // toolkit options such as -platform
    for (const auto& s : program.subcommands) {
        if (s.name == first) {
            const std::vector<std::string> rest(args.begin() + 1, args.end());
            return {true, s.run(rest, out, err)};
        }
    }
    err << program.name << ": unknown command \"" << first << "\" (try --help)\n";
    return {true, kExitUsage};
}

CliOutcome dispatchCli(const ProgramCli& program, int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return dispatchCli(program, args, std::cout, std::cerr);
}

std::string batchMessage(const std::string& boxText) {
    std::string out;
    for (std::size_t i = 0; i < boxText.size(); ++i) {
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
